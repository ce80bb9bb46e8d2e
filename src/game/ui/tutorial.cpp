/*
 * Runs the overlay from one piece of state, currentInstruction, a copy of the step on screen. Show
 * by tag finds the step and either queues it in `waiting` or brings it up, runs its start actions,
 * starts the spotlight and finger, and records it. Taps run the step's action lists, which may
 * call Show or Hide again. Hide empties currentInstruction at once but fades out first;
 * HideImmediate then switches the overlay off and lets the next waiting step in.
 */
#include "game/ui/tutorial.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/cache.h"
#include "game/ui/button_animate.h"
#include "game/ui/hole_effect.h"
#include "game/ui/tap_animation.h"
#include "game/ui/tutorial_rules.h"

namespace paw {

namespace {

constexpr std::string_view kShownKey = "InstructionsShown";
constexpr float kCardTintAt = 0.15f;  // a card step's colour holds from the top to here

// Null when there is no step, no target or no ButtonAnimate on the target, so callers need only
// the one check.
ButtonAnimate* ButtonOf(const Tutorial::Instruction* step) {
  if (step == nullptr || step->target == nullptr) return nullptr;
  return step->target->GetComponent<ButtonAnimate>();
}

}  // namespace

// Without a group the overlay counts as fully faded in, so taps still pass the alpha test.
float Tutorial::Alpha() const { return myCanvasGroup != nullptr ? myCanvasGroup->Alpha() : 1; }

// Stays true during a fade-out, when currentInstruction is already empty.
bool Tutorial::Up() const { return GetObject().ActiveInHierarchy(); }

int Tutorial::GetInstructionIndex(std::string_view instructionTag) const {
  for (size_t i = 0; i < instructions.size(); ++i)
    if (instructions[i].tag == instructionTag) return static_cast<int>(i);
  return -1;
}

bool Tutorial::HasShown(std::string_view instructionTag) const {
  return std::find(instructionsShown.begin(), instructionsShown.end(), instructionTag) != instructionsShown.end();
}

void Tutorial::Show(std::string_view instructionTag) {
  const int index = GetInstructionIndex(instructionTag);
  if (index < 0) return;
  // A later step never cuts into another step or the first-time tutorial: it waits for the overlay to close.
  if (tutorial::IsLaterStep(instructionTag) &&
      (!ftueDone || (currentInstruction && currentInstruction->tag != instructionTag))) {
    // A tag waits only once, however often it is asked for.
    if (std::find(waiting.begin(), waiting.end(), instructionTag) == waiting.end())
      waiting.emplace_back(instructionTag);
    return;
  }
  // A later step asked for during a fade-out also gets here, since Hide has already emptied
  // currentInstruction; showing it stops that fade.
  Show(instructions[static_cast<size_t>(index)]);
}

void Tutorial::ShowTinted(std::string_view instructionTag, glm::vec4 colour) {
  const int index = GetInstructionIndex(instructionTag);
  if (index < 0 || HasShown(instructionTag)) return;
  // The tint goes into the table's own step, not a copy, so it is still there if Show puts the tag
  // in the queue and ShowWaiting shows it later.
  Instruction& step = instructions[static_cast<size_t>(index)];
  std::vector<engine::UiGradient::Key>& keys = step.backgroundGradient;
  if (keys.size() < 2) keys.resize(2);
  keys[0] = {0, colour};
  keys[1] = {kCardTintAt, colour};
  Show(instructionTag);
}

void Tutorial::CancelPending() {
  // The routine would otherwise wake after its delay and put a finger on the target of a step that
  // is gone.
  if (hintRoutine_) GetWorld().Routines().Kill(hintRoutine_);
  hintRoutine_ = {};
  if (focusEffect != nullptr) focusEffect->CancelPending();
}

void Tutorial::Show(const Instruction& instruction) {
  CancelPending();
  // 1. The step and its tint.
  currentInstruction = instruction;
  const Instruction& step = *currentInstruction;
  if (backgroundGradient != nullptr && !step.backgroundGradient.empty())
    backgroundGradient->SetKeys(step.backgroundGradient);
  // 2. Up, whatever it was doing: a fade-out still running is stopped with its HideImmediate.
  if (myCanvasGroup != nullptr) engine::KillTweens(*myCanvasGroup);
  GetObject().SetActive(true);
  if (canvas != nullptr) canvas->SetEnabled(true);
  if (raycaster != nullptr) raycaster->SetEnabled(true);
  // 3. Its pieces.
  if (dialogueBox != nullptr) dialogueBox->GetObject().SetActive(step.hasText);
  if (avatarImage != nullptr) avatarImage->SetEnabled(step.hasAvatar);
  if (avatar != nullptr) avatar->SetActive(step.hasAvatar);
  if (arrow != nullptr) arrow->GetObject().SetActive(step.hasArrow);
  // 4. Fading in.
  if (myCanvasGroup != nullptr) {
    myCanvasGroup->SetBlocksRaycasts(step.blocksRaycasts);
    // Taps wait for alpha above 0.9, which this ease-out passes about 0.27 s into the 0.5 s fade.
    myCanvasGroup->SetAlpha(0);
    engine::Fade(*myCanvasGroup, 1, kFadeSeconds).Ease(engine::Ease::OutCubic);
  }
  // 5. Its start actions, which may already move on to another step.
  const std::string tag = step.tag;
  // `step` refers into currentInstruction, which an action may replace or empty, so the tag was
  // copied first. If A's start action shows B, the inner Show sets up and records B; then A is
  // recorded here and the rest of its setup is skipped, or it would draw over B.
  if (step.hasActionOnStart) {
    Invoke(step.actionOnStart);
    if (!currentInstruction || currentInstruction->tag != tag) {
      MarkInstructionAsSeen(tag);
      return;
    }
  }
  // 6. The spotlight.
  if (focusEffect != nullptr) {
    focusEffect->SetRaycastTargetStatus(false);
    if (step.hasFocusOverlay) {
      focusEffect->Focus(step.target, step.colorFocus, kFocusSeconds, step.focusDelay);
    } else {
      focusEffect->GetObject().SetActive(false);
    }
  }
  // 7. The finger, after its delay.
  for (TapAnimation* hint : {tapAnimationUI, tapAnimationWorld})
    if (hint != nullptr) hint->GetObject().SetActive(false);
  // Both fingers are off by now, so the one the routine turns on starts its animation from the
  // first press.
  hintRoutine_ = StartRoutine(TapAnimationRoutine(this, step));
  // 8. The words.
  if (step.hasText && dialogueText != nullptr) dialogueText->SetText(step.text);
  // 9. The host.
  if (step.hasAvatar) {
    if (avatarImage != nullptr && step.avatarIndex >= 0 && static_cast<size_t>(step.avatarIndex) < avatarSprites.size())
      avatarImage->SetSprite(avatarSprites[static_cast<size_t>(step.avatarIndex)]);
    if (avatarNameText != nullptr) avatarNameText->SetText(step.avatarName);
    if (dialogueBox != nullptr) dialogueBox->SetAnchoredPosition({0, static_cast<float>(step.avatarPositionY)});
    const int voices = hooks.voiceCount ? hooks.voiceCount() : 0;
    // The draw is made for every step with a host, but VoiceFor uses it only for index 1000.
    // Without a random hook it stays 0, the first voice.
    const int draw = hooks.random && voices > 0 ? hooks.random(voices) : 0;
    const int voice = tutorial::VoiceFor(step.avatarSoundIndex, voices, draw);
    if (voice >= 0 && hooks.playVoice) hooks.playVoice(voice);
  }
  // 10. The arrow bobs.
  if (step.hasArrow && arrow != nullptr) {
    // The bob loops forever, so the last one is killed before the arrow goes back to its start at
    // y -40.
    engine::KillTweens(*arrow);
    if (arrowImage != nullptr) arrowImage->SetEnabled(true);
    arrow->SetAnchoredPosition(kArrowFrom);
    engine::AnchorMoveY(*arrow, kArrowToY, kArrowSeconds).Ease(engine::Ease::InOutSine).Loops(-1, engine::Loop::Yoyo);
  }
  if (hooks.shown) hooks.shown(step);
  // 11. Recorded.
  MarkInstructionAsSeen(tag);
}

// The step is taken by value: the coroutine outlives the call, and currentInstruction may change
// while it waits.
engine::Routine Tutorial::TapAnimationRoutine(Tutorial* self, Instruction step) {
  co_await engine::Seconds(step.tapAnimationDelay);
  if (step.target == nullptr) co_return;
  TapAnimation* hint = nullptr;
  if (step.tapAnimationType == TapAnimationType::World) hint = self->tapAnimationWorld;
  if (step.tapAnimationType == TapAnimationType::UI) hint = self->tapAnimationUI;
  if (hint == nullptr) co_return;
  // Placed before it is activated, so it never appears at its old spot. The target survives
  // activation because TapAnimation clears it on disable, not on enable.
  hint->SetTarget(step.target);
  hint->GetObject().SetActive(true);
}

void Tutorial::MarkInstructionAsSeen(const std::string& key) {
  instructionsShown.push_back(key);
  Cache::SaveStringList(kShownKey, instructionsShown);
  // Set before the hook runs, so `recorded` already gets true for the last step. Waiting steps
  // still hold until HideImmediate.
  if (key == tutorial::kLastStep) ftueDone = true;
  if (hooks.recorded) hooks.recorded(instructionsShown, ftueDone);
}

void Tutorial::Hide() {
  CancelPending();
  if (myCanvasGroup != nullptr) {
    engine::KillTweens(*myCanvasGroup);
    // HideImmediate runs only if the fade reaches its end; a Show in between kills the tween and
    // the overlay stays up.
    engine::Fade(*myCanvasGroup, 0, kFadeSeconds).Then([this] { HideImmediate(); });
  }
  // Must come before the reset, which drops the tag and type. A second Hide during the fade finds
  // no step and sends no second event. HideImmediate, or a Show that replaces a step directly,
  // sends none either.
  if (currentInstruction && hooks.stepCompleted) hooks.stepCompleted(currentInstruction->tag, currentInstruction->type);
  currentInstruction.reset();
  if (myCanvasGroup == nullptr) HideImmediate();
}

void Tutorial::HideImmediate() {
  CancelPending();
  currentInstruction.reset();
  if (myCanvasGroup != nullptr) {
    engine::KillTweens(*myCanvasGroup);
    myCanvasGroup->SetAlpha(0);
  }
  if (canvas != nullptr) canvas->SetEnabled(false);
  if (raycaster != nullptr) raycaster->SetEnabled(false);
  GetObject().SetActive(false);
  // Must stay last: it may show a step, and the lines above would switch that step off again.
  ShowWaiting();
}

void Tutorial::ShowWaiting() {
  if (!ftueDone || currentInstruction) return;
  while (!waiting.empty()) {
    const std::string tag = waiting.front();
    // Taken off the queue before Show. With [A, B] waiting and A already shown, A is dropped and B
    // shows; anything behind B waits for the next close.
    waiting.erase(waiting.begin());
    if (HasShown(tag)) continue;
    Show(tag);
    return;
  }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): see below
void Tutorial::Invoke(std::vector<Action> actions) {
  // A copy: an action that shows the next step replaces the list it came from.
  for (const Action& action : actions)
    if (action) action();
}

void Tutorial::TapAnywhere() {
  const bool wants = currentInstruction && currentInstruction->hasActionOnTapAnywhere;
  // TapActs is false without a current step, which makes the access below valid. Taps during a
  // fade-out end here too.
  if (!tutorial::TapActs(Alpha(), currentInstruction.has_value(), wants)) return;
  Invoke(currentInstruction->actionOnTapAnywhere);
}

void Tutorial::TapCenter() {
  const bool wants = currentInstruction && currentInstruction->hasActionOnTapCenter;
  if (!tutorial::TapActs(Alpha(), currentInstruction.has_value(), wants)) return;
  Invoke(currentInstruction->actionOnTapCenter);
}

void Tutorial::TapOutsideCenter() {
  const bool wants = currentInstruction && currentInstruction->hasActionOnTapOutsideCenter;
  if (!tutorial::TapActs(Alpha(), currentInstruction.has_value(), wants)) return;
  Invoke(currentInstruction->actionOnTapOutsideCenter);
}

void Tutorial::PressTargetedButton() {
  ButtonAnimate* button = ButtonOf(currentInstruction ? &*currentInstruction : nullptr);
  if (button == nullptr) return;
  // The button is looked up once, so if the press moves on to another step, the hover exit still
  // reaches the button that was pressed.
  button->Press();
  button->ForceHoverExit();
}

void Tutorial::SoundButton() {
  if (!currentInstruction) return;
  if (ButtonOf(&*currentInstruction) != nullptr) return;  // a real button makes its own click
  if (hooks.soundButton) hooks.soundButton();
}

void Tutorial::OnCenterHoverEnter() {
  if (ButtonAnimate* button = ButtonOf(currentInstruction ? &*currentInstruction : nullptr)) button->OnFingerDown();
}

void Tutorial::OnCenterHoverExit() {
  if (ButtonAnimate* button = ButtonOf(currentInstruction ? &*currentInstruction : nullptr)) button->OnFingerUp();
}

void TutorialButton::OnPointerEnter(engine::PointerEventData&) {
  if (tutorial != nullptr) tutorial->OnCenterHoverEnter();
}

void TutorialButton::OnPointerExit(engine::PointerEventData&) {
  if (tutorial != nullptr) tutorial->OnCenterHoverExit();
}

}  // namespace paw
