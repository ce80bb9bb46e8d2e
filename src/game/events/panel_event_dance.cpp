// PanelEvent's dancing game, the challenge "dancing": the game shows a sequence of arrows, the player
// repeats it with swipes and the dog dances each move. Every completed sequence comes back one random move
// longer; a wrong swipe ends the game and the sequence of eight wins it.
#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "game/events/panel_event.h"
#include "game/presentation/audio_manager.h"

namespace paw {

namespace {

// An arrow slides for 0.7 s while its fade waits 0.3 s and then takes 0.7 s, so it is gone after 1
// s, before the next cue comes at 1.25 s.
constexpr float kArrowSlide = 0.7f, kArrowFadeDelay = 0.3f;
constexpr float kCueSeconds = 1.25f;
const glm::vec3 kDanceSpot{-3.5f, -1.5f, -0.2f};
const glm::vec4 kGreen{0.45f, 1, 0.65f, 1}, kRed{0.9f, 0.3f, 0.35f, 1};
const glm::vec4 kBoxColour{0, 0, 0, 0.2f}, kAreaColour{0, 0.13f, 0.55f, 0.4f};

// Turn about z in degrees, counted from an arrow picture that points right at 0. The cue box and
// the flying arrow both use it, so the two agree.
float ArrowAngle(DanceMove move) {
  switch (move) {
    case DanceMove::Right: return 0;
    case DanceMove::Left: return 180;
    case DanceMove::Up: return 90;
    case DanceMove::Down: return 270;
  }
  return 0;
}

// Shows words, holds them and fades them out, then switches the object off. With fadeIn 0 the text
// stands at full alpha at once. Tweens of an earlier prompt are killed first, or its late fade
// would hide the new words. With 0.5, 1 and 1 the text lasts 2.5 s, the wait ShowDanceArrows makes
// after it.
void Prompt(engine::Text* text, const std::string& words, glm::vec2 at, float fadeIn, float hold, float fadeOut) {
  if (text == nullptr) return;
  engine::RectTransform& rect = *engine::RectOf(text->GetObject());
  engine::KillTweens(*text);
  text->GetObject().SetActive(true);
  text->SetText(words);
  rect.SetAnchoredPosition(at);
  engine::Object* o = &text->GetObject();
  if (fadeIn > 0) {
    text->SetColor({1, 1, 1, 0});
    engine::Fade(*text, 1, fadeIn).Then([text, o, hold, fadeOut] {
      engine::Fade(*text, 0, fadeOut).Delay(hold).Then([o] { o->SetActive(false); });
    });
  } else {
    text->SetColor(glm::vec4(1));
    engine::Fade(*text, 0, fadeOut).Delay(hold).Then([o] { o->SetActive(false); });
  }
}

// Shows the sequence one arrow at a time over its boxes, then hands over to the player.
engine::Routine ShowDanceArrows(PanelEvent* panel, std::vector<DanceMove> sequence) {
  // The sequence came in by value, so the routine keeps its own copy across the waits even when
  // the panel's sequence is replaced.
  PanelEvent::Dance& dance = panel->dance;
  // Swipes stay off for the whole show and come back on the last line, so a routine killed halfway
  // leaves them off until its successor ends.
  panel->touches.danceInputEnabled = false;
  const bool single = sequence.size() == 1;
  if (single) {
    Prompt(dance.danceDescriptionText, "REPEAT\n<size=75%><alpha=#aa>THE MOVE</size>", {0, -40}, 0.5f, 1, 1);
    co_await engine::Seconds(2.5);
  } else {
    co_await engine::Seconds(1);
  }
  // Shows as many boxes as the round has moves and puts back the neutral colour over the green or
  // red of the last round. With dancingStep 3, boxes 0 to 2 show and the rest are hidden.
  for (size_t i = 0; i < dance.danceBoxes.size(); ++i) {
    engine::RectTransform* box = dance.danceBoxes[i];
    const bool shown = static_cast<int>(i) < dance.dancingStep;
    box->GetObject().SetActive(shown);
    if (!shown) continue;
    box->SetAnchoredPosition({DanceBoxX(dance.dancingStep, static_cast<int>(i)), box->AnchoredPosition().y});
    if (auto* image = box->GetObject().GetComponent<engine::Graphic>()) image->SetColor(kBoxColour);
  }
  co_await engine::Seconds(1);
  for (size_t k = 0; k < sequence.size(); ++k) {
    panel->ShowDanceArrowCue(sequence[k], k);
    co_await engine::Seconds(kCueSeconds);
  }
  Prompt(dance.danceDescriptionText, "<size=75%><alpha=#aa>YOUR TURN</size>\nSWIPE!", {0, single ? 20.0f : -40.0f}, 0,
         0.5f, 1);
  // A one-move round leaves a still arrow under the prompt as a hint. Angle 0 points right, which
  // fits because StartDance makes the first move Right.
  if (single && dance.arrowDancingCue != nullptr) {
    engine::KillTweens(*dance.arrowDancingCue);
    dance.arrowDancingCue->SetLocalEulerAngles(glm::vec3(0));
    dance.arrowDancingCue->SetAnchoredPosition({0, -150});
    if (dance.arrowImage != nullptr) {
      engine::KillTweens(*dance.arrowImage);
      dance.arrowImage->SetColor(glm::vec4(1));
      engine::Fade(*dance.arrowImage, 0, 1).Delay(0.5f);
    }
  }
  panel->touches.danceInputEnabled = true;
}

}  // namespace

// A fresh run resets score, pace and length. A second chance keeps them along with the sequence,
// and the player repeats it from its first move.
void PanelEvent::StartDance(bool isSecondChance) {
  if (!isSecondChance) {
    run.score = {};
    run.currentSpeed = 1;
    dance.dancingStep = 1;
    if (hooks.designEvent) hooks.designEvent("DogShow:Start:Dancing");
  }
  dance.dancingSequenceStep = 0;
  ShowGroup(dance.parts);
  if (engine::Transform* dog = stage.eventPlayerTransform) {
    engine::KillTweens(*dog);
    dog->SetLocalPosition(kDanceSpot);
    dog->SetLocalEulerAngles({0, -90, 0});
  }
  DogPlay("Idle", 0, 0.5f);
  HideProps(true, true, true);
  for (engine::RectTransform* box : dance.danceBoxes) box->GetObject().SetActive(false);
  // A second chance replays the sequence that was lost and makes a new one only if there is none.
  if (!isSecondChance || dance.dancingSequence.empty()) {
    CreateDanceSequence();
    dance.dancingSequence[0] = DanceMove::Right;  // every run opens with one swipe to the right
  }
  // Two of these routines at once would both move the arrow and switch the input, so the old one
  // goes first.
  GetWorld().Routines().Kill(dance.showRoutine);
  dance.showRoutine = StartRoutine(ShowDanceArrows(this, dance.dancingSequence));
  state = State::Dancing;
  SnapCamera();
}

// Builds the next sequence from the current one, dancingStep and one random number. Callers must
// set dancingStep first: StartDance to 1, DoDanceMove to one more than before.
void PanelEvent::CreateDanceSequence() {
  dance.dancingSequence = GrowDanceSequence(dance.dancingSequence, dance.dancingStep, RandomInt(0, 4));
}

// Flies the one arrow across the middle in the move's direction, for example from x -150 to 150
// for Right. The cues use it in white and the player's swipes in green or red.
void PanelEvent::ShowDanceArrow(DanceMove move, glm::vec4 colour) {
  engine::RectTransform* arrow = dance.arrowDancingCue;
  if (arrow == nullptr) return;
  engine::KillTweens(*arrow);
  arrow->SetLocalEulerAngles({0, 0, ArrowAngle(move)});
  glm::vec2 from{0}, to{0};
  switch (move) {
    case DanceMove::Right: from = {-150, 0}, to = {150, 0}; break;
    case DanceMove::Left: from = {150, 0}, to = {-150, 0}; break;
    case DanceMove::Up: from = {0, -100}, to = {0, 100}; break;
    case DanceMove::Down: from = {0, 100}, to = {0, -100}; break;
  }
  arrow->SetAnchoredPosition(from);
  engine::AnchorMove(*arrow, to, kArrowSlide);
  if (dance.arrowImage != nullptr) {
    // A fade left from the last arrow would pull the new colour's alpha down again, so it is
    // killed before the colour is set.
    engine::KillTweens(*dance.arrowImage);
    dance.arrowImage->SetColor(colour);
    engine::Fade(*dance.arrowImage, 0, kArrowSlide).Delay(kArrowFadeDelay);
  }
}

// Plays one step of the show: the flying arrow, plus a cue on box k. If k is past the last box,
// only the arrow plays. The boxes must be laid out already, since the cue copies the box's
// position.
void PanelEvent::ShowDanceArrowCue(DanceMove move, size_t k) {
  ShowDanceArrow(move, glm::vec4(1));
  engine::RectTransform* cue = dance.danceCueBox;
  if (cue == nullptr || k >= dance.danceBoxes.size()) return;
  engine::KillTweens(*cue);
  cue->GetObject().SetActive(true);
  cue->SetAnchoredPosition(dance.danceBoxes[k]->AnchoredPosition());
  cue->SetLocalEulerAngles({0, 0, ArrowAngle(move)});
  if (auto* cg = cue->GetObject().GetComponent<engine::CanvasGroup>()) {
    engine::KillTweens(*cg);
    cg->SetAlpha(1);
    engine::Object* o = &cue->GetObject();
    // The wait of 0.5 s and the fade of 0.75 s add up to kCueSeconds, so the cue fades out just as
    // the next one is due.
    engine::Fade(*cg, 0, 0.75f).Delay(0.5f).Then([o] { o->SetActive(false); });
  }
}

// Judges one swipe against the move at dancingSequenceStep. It does not look at danceInputEnabled
// itself; that check belongs to the caller.
void PanelEvent::DoDanceMove(DanceMove thisMove) {
  if (dance.dancingSequence.empty()) return;
  // The empty check above keeps the upper bound at 0 or more, as clamp needs. A sequence of three
  // gives steps 0 to 2.
  const size_t step =
      static_cast<size_t>(std::clamp(dance.dancingSequenceStep, 0, static_cast<int>(dance.dancingSequence.size()) - 1));
  const bool right = thisMove == dance.dancingSequence[step];
  const glm::vec4 colour = right ? kGreen : kRed;
  if (dance.danceDescriptionText != nullptr) dance.danceDescriptionText->GetObject().SetActive(false);
  engine::RectTransform* box = step < dance.danceBoxes.size() ? dance.danceBoxes[step] : nullptr;
  if (box != nullptr) {
    if (auto* image = box->GetObject().GetComponent<engine::Graphic>()) image->SetColor(colour);
  }
  if (engine::Graphic* area = dance.danceGameAreaImage) {
    engine::KillTweens(*area);
    area->SetColor({colour.r, colour.g, colour.b, 0.5f});
    engine::ColorTo(*area, kAreaColour, 1.5f);
  }
  // The glow and the widening ring over the box, in the verdict's colour.
  engine::Tween ring;
  // Both effects take the verdict's colour and fade in 1 s, but only danceCorrectEffectRT widens.
  // Its tween is kept in ring to time the end of the game, and ring stays empty if that effect is
  // missing.
  for (engine::RectTransform* effect : {dance.danceGlowRT, dance.danceCorrectEffectRT}) {
    if (effect == nullptr) continue;
    engine::KillTweens(*effect);
    effect->GetObject().SetActive(true);
    if (box != nullptr) effect->SetAnchoredPosition(box->AnchoredPosition());
    effect->SetLocalScale(glm::vec3(1));
    if (engine::Graphic* image = effect->GetObject().GetComponent<engine::Graphic>()) {
      engine::KillTweens(*image);
      image->SetColor(colour);
      engine::Object* o = &effect->GetObject();
      engine::Fade(*image, 0, 1).Then([o] { o->SetActive(false); });
    }
    if (effect == dance.danceCorrectEffectRT) ring = engine::Scale(*effect, 1.75f, 1);
  }
  if (!right) {
    ShowDanceArrow(thisMove, kRed);
    run.score.combo = 0;
    if (dance.parts.scoreText != nullptr) dance.parts.scoreText->SetColor({0, 0, 0, 1});
    // Turned off at once, so no further swipe is judged while the ring widens.
    touches.danceInputEnabled = false;
    if (AudioManager::instance != nullptr) AudioManager::instance->SoundWrongBuzzer(1);
    // The game ends once the ring has widened; the state stays Dancing until then.
    if (ring) {
      ring.Then([this] { FinishGame(); });
    } else {
      FinishGame();
    }
    return;
  }
  ScreenShake(0.5f);
  ShowDanceArrow(thisMove, kGreen);
  if (AudioManager::instance != nullptr) AudioManager::instance->VibrateLight();
  // A right swipe has no half measure, so it scores as a perfect hit. It comes before
  // CurrentCombo() is read for the label.
  ScoreHit(true, dance.parts);
  const float x = box != nullptr ? box->AnchoredPosition().x : 0;
  ShowCombo(dance.parts, {x, 75}, x, 175,
            "x" + std::to_string(CurrentCombo()) + " <size=65%><color=#FFCC40>COMBO</color></size>");
  dance.dancingSequenceStep += 1;
  DogPlay(DanceAnimation(thisMove), 0.1f);
  // Moves are left in this round, so the state stays as it is and the next swipe is awaited.
  if (dance.dancingSequenceStep < static_cast<int>(dance.dancingSequence.size())) return;
  // The longest sequence is done. Leaving State::Dancing makes GameRunning() false while the group
  // waits 0.5 s and fades for 0.5 s, and then the run finishes.
  if (dance.dancingStep >= kDanceLongest) {
    touches.danceInputEnabled = false;
    state = State::ScoreDancing;
    if (dance.parts.groupCG != nullptr) {
      engine::Fade(*dance.parts.groupCG, 0, 0.5f).Delay(0.5f).Then([this] { FinishGame(); });
    } else {
      FinishGame();
    }
    DogPlay("Idle", 0.4f);
    return;
  }
  // The next round starts over from the first move. After a round of three, dancingStep becomes 4
  // before CreateDanceSequence reads it, and the new routine turns the swipes off while it shows
  // the arrows.
  dance.dancingSequenceStep = 0;
  dance.dancingStep += 1;
  CreateDanceSequence();
  GetWorld().Routines().Kill(dance.showRoutine);
  dance.showRoutine = StartRoutine(ShowDanceArrows(this, dance.dancingSequence));
}

}  // namespace paw
