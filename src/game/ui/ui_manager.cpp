/*
 * Routes panel changes through Show and Hide, which also clear the event system's selection and
 * call the bindings that belong to the change. The back action and the close-all pass build on
 * these two and walk allPanels, so a panel missing from that list is not closed by either. Toasts
 * reuse a fixed set of views by rotating the messages vector, whose order is therefore the order
 * of age. The cut-out fitting runs once, from Awake, and later slides of the currency bar read the
 * safe-area offset it leaves behind.
 */
#include "game/ui/ui_manager.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/input/keys.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/bonus_overlay.h"
#include "game/ui/button_animate.h"
#include "game/ui/message.h"
#include "game/ui/panel.h"

namespace paw {

bool UIManager::IsOpen(const Panel* panel) { return panel != nullptr && panel->IsOpen(); }

// Looks at the object and its parents, where IsOpen asks the panel itself. The two answers can
// differ, and PressBack relies on both.
bool UIManager::IsActive(const Panel* panel) { return panel != nullptr && panel->GetObject().ActiveInHierarchy(); }

void UIManager::AdoptPanels(std::vector<Panel*> panels) {
  allPanels = std::move(panels);
  // The list must hold no null entries: this loop and CurrencyButtonsHeld dereference them
  // unchecked.
  for (Panel* panel : allPanels) panel->uiManager = this;
}

void UIManager::Awake() { HandleCutouts(); }

void UIManager::Update(float dt) {
  (void)dt;
  if (const engine::Keys* keys = engine::Keys::Current(); keys != nullptr && keys->BackWentDown()) PressBack();
}

void UIManager::ClearSelected() {
  if (engine::EventSystem* events = engine::EventSystem::Current()) events->SetSelected(nullptr);
}

bool UIManager::FtueDone() const { return !tutorial.ftueDone || tutorial.ftueDone(); }

void UIManager::SetWorldVisibility(bool visible) {
  if (worldVisibility) worldVisibility(visible);
}

void UIManager::Show(Panel* panel) {
  if (panel == nullptr) return;
  // A refused HUD returns before anything is touched, so the selection stays and no event is sent.
  if (panel == panelInGame && tutorial.hasShown && !tutorial.hasShown(kHudStep)) return;
  ClearSelected();
  panel->Show();
  if (panel != panelInGame && designEvent) {
    designEvent(GameManager::JoinStrings("UI:PanelView:", GameManager::RemoveWhitespace(panel->GetObject().Name())));
  }
}

// Works on a closed panel too: the clean-up for panelChoice runs on each call, whether or not it
// was open. HideAllPanels and PressBack test IsOpen first for their list.
void UIManager::Hide(Panel* panel) {
  if (panel == nullptr) return;
  panel->Hide();
  ClearSelected();
  if (panel == panelChoice && cleanUpChoice) cleanUpChoice();
}

void UIManager::HideAllPanels() {
  // Unlike the back action, this ignores `dismissable`, takes the HUD down as well and leaves
  // panelBefore as it was.
  for (Panel* panel : allPanels) {
    if (IsOpen(panel)) Hide(panel);
  }
}

void UIManager::PressBack() {
  const bool overlayUp = (tutorial.object != nullptr && tutorial.object->ActiveInHierarchy()) ||
                         IsActive(panelBranding) ||
                         (bonusOverlay != nullptr && bonusOverlay->GetObject().ActiveInHierarchy());
  if (overlayUp) return;
  if (IsActive(panelInGame)) {
    // A press while the HUD is still fading in is swallowed, without a sound and without the quit
    // panel.
    if (panelInGame->Group().Alpha() < kHudShownAlpha) return;
    Hide(panelInGame);
    Show(panelQuit);
  } else {
    bool keptOpen = false;
    // The loop runs to the end even after meeting a panel that must stay, so the dismissable ones
    // around it still close.
    for (Panel* panel : allPanels) {
      if (!IsOpen(panel)) continue;
      if (panel->dismissable) {
        Hide(panel);
      } else {
        keptOpen = true;
      }
    }
    // With a panel left open, the return slot keeps its value for a later press and no sound
    // plays.
    if (keptOpen) return;
    Show(panelBefore != nullptr ? panelBefore : panelInGame);
    // Emptied after one use: with panelBefore set to the store, one press returns to the store and
    // the next leads to the HUD, unless the slot is filled again.
    panelBefore = nullptr;
  }
  if (AudioManager::instance != nullptr) AudioManager::instance->SoundButtonLow();
}

void UIManager::ShowMessage(const std::string& txt) {
  if (messages.empty()) return;
  // The back view is the one the previous call hid, so it can be reused. With views A, B, C the
  // order becomes C, A, B: C shows the text at -170, A moves to -280 at scale 0.9, and B heads for
  // -390 at 0.8 while it is hidden.
  Message* newest = messages.back();
  messages.pop_back();
  messages.insert(messages.begin(), newest);
  engine::RectTransform& rect = newest->Rect();
  // A slide left over from the view's time as an older toast would otherwise pull it away from the
  // position set next.
  engine::KillTweens(rect);
  rect.SetAnchoredPosition({0, messagesDefaultPosY});
  newest->Show(txt);
  for (size_t k = 1; k < messages.size(); ++k) {
    engine::RectTransform& older = messages[k]->Rect();
    engine::KillTweens(older);
    const float step = static_cast<float>(k);
    // The target comes from the index, not from the current position, so a toast interrupted
    // halfway still ends in its proper slot. Unscaled keeps the stack moving while game time is
    // slowed or stopped.
    engine::AnchorMoveY(older, messagesDefaultPosY - kToastStepY * step, kToastMoveSeconds)
        .Ease(engine::Ease::OutCubic)
        .Unscaled();
    engine::Scale(older, 1 - kToastStepScale * step, kToastMoveSeconds).Ease(engine::Ease::OutCubic).Unscaled();
  }
  // The oldest view drops out; so a single view hides the toast it has just shown.
  messages.back()->Hide();
}

void UIManager::ShowStaffHired() {
  for (auto* boxes : {&boxesHiredPermanentX2Boost, &boxesHiredAwayProfitsBoost}) {
    for (engine::Object* box : *boxes) {
      if (box != nullptr) box->SetActive(true);
    }
  }
  if (awayTimeText != nullptr) awayTimeText->SetText(std::string(kAwayTimeText));
  SwitchAdWatchButtons();
}

void UIManager::ShowCurrencyIndicator() {
  if (currencyIndicator == nullptr) return;
  // Showing and hiding tween the same Y, so the earlier slide has to go before the opposite one
  // starts.
  engine::KillTweens(*currencyIndicator);
  engine::AnchorMoveY(*currencyIndicator, kCurrencyShownY, kCurrencySlideSeconds).Ease(engine::Ease::OutCubic);
}

void UIManager::HideCurrencyIndicator() {
  if (currencyIndicator == nullptr) return;
  engine::KillTweens(*currencyIndicator);
  // Below a notch the bar starts lower, so it goes up further to leave the screen.
  const float drop = safeAreaRT != nullptr ? -safeAreaRT->OffsetMax().y : 0;
  // With a top offset of -55 the drop is 55, and the bar goes to 155 instead of 100.
  engine::AnchorMoveY(*currencyIndicator, kCurrencyHiddenY + drop, kCurrencySlideSeconds).Ease(engine::Ease::OutCubic);
}

void UIManager::SetCurrencyIndicatorButtons(bool status) {
  // A request to switch the buttons on has no effect until the first-time tutorial is done; a
  // request to switch them off works at any time.
  const bool on = status && FtueDone();
  if (buttonCash != nullptr) buttonCash->SetInteractable(on);
  if (buttonGem != nullptr) buttonGem->SetInteractable(on);
  if (buttonCashPlus != nullptr) buttonCashPlus->SetActive(on);
  if (buttonGemPlus != nullptr) buttonGemPlus->SetActive(on);
}

bool UIManager::CurrencyButtonsHeld(const Panel* except) const {
  for (const Panel* panel : allPanels) {
    if (panel != except && panel->disableCurrencyButtons && panel->IsShowing()) return true;
  }
  return false;
}

void UIManager::SwitchAdWatchButtons() {
  for (RewardButtonGroup& group : rewardButtonGroups) {
    if (group.claim != nullptr) group.claim->SetActive(true);
  }
}

// Every placement is granted at once, so availability does not change what shows.
void UIManager::SwitchAdWatchButtons(bool adAvailable) {
  (void)adAvailable;
  SwitchAdWatchButtons();
}

namespace {
engine::Routine SwitchAdWatchButtonsRoutine(UIManager* manager) {
  manager->SwitchAdWatchButtons();
  co_return;
}
}  // namespace

void UIManager::SwitchAdWatchButtonsAsync() {
  // Repeated calls replace the earlier routine, so the handle refers to the latest one.
  if (switchAdWatchButtonsRoutine) engine::World::Current().Routines().Kill(switchAdWatchButtonsRoutine);
  switchAdWatchButtonsRoutine = StartRoutine(SwitchAdWatchButtonsRoutine(this));
}

void UIManager::SwitchMissionButtonIcon(bool missionCompleted) {
  if (missionCompleted && missionButton != nullptr) missionButton->Pop();
  if (missionButtonIcon != nullptr) missionButtonIcon->SetText(missionCompleted ? iconCheckmark : iconMission);
  if (missionButtonBackground != nullptr) {
    missionButtonBackground->SetStyle(missionCompleted ? iconCircleGreen : iconCircleRed);
  }
}

void UIManager::SwitchQuizButton(bool state) {
  // Compares the object's own flag, so a hidden parent does not make an unchanged state look like
  // a change.
  if (buttonQuiz != nullptr && buttonQuiz->ActiveSelf() != state) buttonQuiz->SetActive(state);
}

engine::Rect UIManager::GetScreenRect(const engine::RectTransform& uiElement) const {
  // The interface canvas's world space is the game's screen units.
  auto corners = uiElement.WorldCorners();
  // Corners 0 and 2 lie diagonally opposite, so their difference is the rectangle's size.
  glm::vec2 first(corners[0]), second(corners[2]);
  return {first, second - first};
}

float UIManager::CutoutDrop(float interfaceHeight, float safeHeight, float screenHeight) {
  if (screenHeight <= 0) return 0;
  // The clear height is scaled to interface units first. For an interface of 1000 with 1900 of
  // 2000 pixels clear, 950 - 1000 = -50, times 1.1 is -55, which gives a drop of 55. A fully clear
  // screen gives 0.
  return -std::round((interfaceHeight * safeHeight / screenHeight - interfaceHeight) * kCutoutMargin);
}

void UIManager::HandleCutouts() {
  // The bindings have to be set before this component wakes, as nothing calls this again later.
  if (!screenCutouts || safeAreaRT == nullptr || !screenSafeArea || !screenHeight) return;
  // Measured as laid out: the scene wakes before its canvas has placed anything.
  if (auto* canvas = GetObject().GetComponent<engine::Canvas>()) canvas->Refresh();
  cutouts = screenCutouts();
  bool overlaps = false;
  for (const engine::Rect& cutout : cutouts) {
    for (const engine::RectTransform* element : noGoInterfaceElements) {
      if (element != nullptr && cutout.Overlaps(GetScreenRect(*element))) overlaps = true;
    }
  }
  // A cut-out that touches none of the listed elements leaves the layout as it is.
  if (!overlaps) return;
  const float h = safeAreaRT->Size().y;
  const float s = screenSafeArea().Height();
  const float screen = screenHeight();
  // The top offset grows upwards, so a drop of 55 becomes -55 here; the elements below subtract b
  // to move back up by the same amount.
  const float b = -CutoutDrop(h, s, screen);
  safeAreaRT->SetOffsetMax({safeAreaRT->OffsetMax().x, b});
  for (engine::RectTransform* element : offsetCompensationElements) {
    if (element == nullptr) continue;
    constexpr float kNearZero = 1e-4f;
    // An element anchored at the bottom gets its top edge raised, overwriting its old top offset.
    // Others are shifted from where they stand, so a second run would shift them again.
    if (std::abs(element->AnchorMin().y) < kNearZero) {
      element->SetOffsetMax({element->OffsetMax().x, -b});
    } else {
      element->SetAnchoredPositionY(element->AnchoredPosition().y - b);
    }
  }
}

}  // namespace paw
