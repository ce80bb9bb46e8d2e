// PanelEvent's tap game, the challenge "running": a target slides along a track towards the mark and the
// player taps when it is on it. Each hit speeds the game up and the dog runs faster round the stage.
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "game/events/panel_event.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/sparkle.h"

namespace paw {

namespace {

constexpr float kTrackEnd = 150;     // where a target that is not tapped ends up
// A journey takes this divided by the speed, so a target at speed 2 crosses in 2.5 seconds.
constexpr float kTravelSeconds = 5;  // from the track's left end at pace 1
constexpr float kPaceJitter = 0.25f;
constexpr int kNarrowest = 100, kWidest = 200;
constexpr float kHalvesSeconds = 0.65f;
const glm::vec3 kRunStart{-4, -1.5f, -13};
const glm::vec4 kGreen{0.45f, 1, 0.65f, 1}, kRed{0.9f, 0.3f, 0.35f, 1};

}  // namespace

// A second chance keeps run.score and run.currentSpeed as they stand, while the target counters,
// the dog and the stage are put back in both cases.
void PanelEvent::StartRun(bool isSecondChance) {
  if (!isSecondChance) {
    run.score = {};
    run.currentSpeed = 1;
    if (hooks.designEvent) hooks.designEvent("DogShow:Start:Running");
  }
  // ResetTapTarget below raises this to 1 for the first target, and -1 matches no target's number,
  // so nothing counts as answered yet.
  touches.targetCurrent = 0;
  touches.targetLastInteracted = -1;
  stage.currentWalkingWaypoint = 0;
  ShowGroup(tap.parts);
  // The pace has to be set before this call, which reads run.currentSpeed to choose how the target
  // behaves.
  ResetTapTarget(run.currentSpeed);
  if (engine::Transform* dog = stage.eventPlayerTransform) {
    engine::KillTweens(*dog);
    dog->SetLocalPosition(kRunStart);
    dog->SetLocalEulerAngles(glm::vec3(0));
  }
  HideProps(true, true, true);
  DogPlay("Idle", 0, 0.5f);
  state = State::Running;
  SnapCamera();
}

// run.currentSpeed decides the kind of target; the speed argument sets just its travel time. From
// pace 1 in steps of 0.2, targets at 1 and 1.2 stop on the mark, those at 1.4 run past it, and
// from 1.6 on width and timing vary too.
void PanelEvent::ResetTapTarget(float speed) {
  touches.targetCurrent += 1;
  if (tap.tapTargetRT == nullptr || tap.tapMeterRT == nullptr) return;
  engine::RectTransform& target = *tap.tapTargetRT;
  float destination = kTrackEnd;
  if (run.currentSpeed < kShowLearningPace) {
    destination = 0;  // the learning pace: the target stops on the mark
  } else if (run.currentSpeed > kShowVaryingPace) {
    // The jitter changes the local copy, so it does not build up in the run's pace. At 1.6 the
    // speed lies between 1.35 and 1.85, a journey of about 3.7 to 2.7 seconds.
    speed += Random(-kPaceJitter, kPaceJitter);
    target.SetSizeDelta({static_cast<float>(RandomInt(kNarrowest, kWidest)), target.SizeDelta().y});
  }
  // After a hit the growth to scale 2 lasts a second, but the next target is set up after half of
  // that. Without this the old tween would go on enlarging the new target.
  engine::KillTweens(target);
  if (tap.tapTargetImage != nullptr) {
    engine::KillTweens(*tap.tapTargetImage);
    tap.tapTargetImage->SetColor(glm::vec4(1));
  }
  target.SetLocalScale(glm::vec3(1));
  if (CurrentScore() != 0) {
    target.SetAnchoredPosition({-tap.tapMeterRT->SizeDelta().x / 2, 0});
    const float halfWidth = target.SizeDelta().x / 2;
    // The time does not depend on the distance, so a learning target that stops at 0 moves more
    // slowly than one bound for 150 at the same speed.
    engine::AnchorMoveX(target, destination, kTravelSeconds / speed)
        .Ease(engine::Ease::Linear)
        .Then([this, destination, halfWidth] {
          // Running out is a miss when the target ends clear of the mark: at width 200 the half is
          // 100, less than 150. A learning target ends at 0 and waits there for a tap.
          if (destination > halfWidth) MissedTap();
        });
  } else {
    target.SetAnchoredPosition({0, 0});  // the first target of a run waits on the mark
  }
}

void PanelEvent::TapJudgement() {
  if (tap.tapTargetRT == nullptr) return;
  if (tap.tapIndicator != nullptr) engine::KillTweens(*tap.tapIndicator);
  const float x = tap.tapTargetRT->AnchoredPosition().x;
  const float w = tap.tapTargetRT->SizeDelta().x;
  auto popMark = [this] {
    if (tap.tapIndicator == nullptr) return;
    tap.tapIndicator->SetLocalScale(glm::vec3(1));
    engine::RectTransform* mark = tap.tapIndicator;
    engine::Scale(*mark, 1.3f, 0.1f).Ease(engine::Ease::OutBack).Then([mark] { engine::Scale(*mark, 1, 0.2f); });
  };
  // Judged at the pace the target was sent out with, before a hit raises it below.
  const TapVerdict verdict = JudgeTap(x, w, run.currentSpeed);
  if (verdict == TapVerdict::Perfect || verdict == TapVerdict::Hit) {
    const bool perfect = verdict == TapVerdict::Perfect;
    touches.targetLastInteracted = touches.targetCurrent;
    run.currentSpeed += kShowPaceStep;
    // The last argument follows the raised pace: 0.6 after a first hit takes it to 1.2, and at
    // most 1.5.
    DogPlay("Walk", 0.4f, std::min(run.currentSpeed, 3.0f) * 0.5f);
    popMark();
    ScreenShake(0.5f);
    ScoreHit(perfect, tap.parts);
    if (perfect) {
      ShowCombo(tap.parts, {250, 3}, 400, 3,
                "x" + std::to_string(CurrentCombo()) + " <size=65%><color=#FFCC40>COMBO</color></size>");
    }
    // Comes after the pace and score updates, because without an image it sets up the next target
    // at once, and that reads both.
    CorrectTap(perfect);
  } else if (verdict == TapVerdict::NotYet) {
    // The target is not marked as answered and its travel goes on, so the player can still hit
    // this same one.
    ShowCombo(tap.parts, {250, 3}, 400, 3, "<color=#FFCC40>NOT YET!</color>");
    if (engine::Graphic* image = tap.tapTargetImage) {
      engine::KillTweens(*image);
      image->SetColor(glm::vec4(1));
      engine::ColorTo(*image, stage.comboColor, 0.35f).Then([image] { engine::ColorTo(*image, glm::vec4(1), 0.35f); });
    }
  } else {
    touches.targetLastInteracted = touches.targetCurrent;
    DogPlay("Idle", 0.4f, 1);
    popMark();
    WrongTap();
  }
}

// Needs tap.tapTargetRT to be set; TapJudgement returns before this call when it is null.
void PanelEvent::CorrectTap(bool perfectTap) {
  engine::RectTransform& target = *tap.tapTargetRT;
  // Left running, the slide would pull against the hit's animation and at its end report a miss
  // for a target already hit.
  engine::KillTweens(target);
  if (tap.tapTargetImage != nullptr) {
    engine::KillTweens(*tap.tapTargetImage);
    // A perfect hit hides the whole target at once, since the two broken halves take its place.
    tap.tapTargetImage->SetColor(perfectTap ? glm::vec4(kGreen.r, kGreen.g, kGreen.b, 0) : kGreen);
  }
  if (tap.tapGlow != nullptr) {
    engine::KillTweens(*tap.tapGlow);
    tap.tapGlow->GetObject().SetActive(true);
    tap.tapGlow->SetAlpha(1);
    engine::Fade(*tap.tapGlow, 0, 1).Ease(engine::Ease::OutCubic);
  }
  engine::Scale(target, 2, 1).Ease(engine::Ease::OutCubic);
  engine::AnchorMoveY(target, 100, 0.5f).Ease(engine::Ease::OutCubic);
  if (tap.tapTargetImage != nullptr) {
    // This fade is also the timer for the next target, half a second after the hit. It runs even
    // after a perfect hit, where the alpha is 0 already.
    engine::Fade(*tap.tapTargetImage, 0, 0.5f).Ease(engine::Ease::OutCubic).Then([this] {
      ResetTapTarget(run.currentSpeed);
    });
  } else {
    ResetTapTarget(run.currentSpeed);
  }
  if (perfectTap) {
    // The target breaks in two halves that fly apart, and sparkles.
    const glm::vec2 at = target.AnchoredPosition();
    // The sign mirrors the halves. For a hit at x 10, the left one turns from 90 to 110 degrees
    // and ends at x -40, the right one from -90 to -110 and ends at 60.
    const float sides[] = {1, -1};
    engine::RectTransform* halves[] = {tap.tapTargetBrokenLeftRT, tap.tapTargetBrokenRightRT};
    for (int i = 0; i < 2; ++i) {
      engine::RectTransform* half = halves[i];
      if (half == nullptr) continue;
      engine::Graphic* image = half->GetObject().GetComponent<engine::Graphic>();
      engine::KillTweens(*half);
      half->GetObject().SetActive(true);
      half->SetAnchoredPosition(at);
      half->SetLocalScale(glm::vec3(1));
      half->SetLocalEulerAngles({0, 0, 90 * sides[i]});
      engine::AnchorMove(*half, {at.x - 50 * sides[i], 150}, kHalvesSeconds).Ease(engine::Ease::OutCubic);
      engine::Scale(*half, 2, kHalvesSeconds).Ease(engine::Ease::OutCubic);
      engine::LocalRotate(*half, {0, 0, 110 * sides[i]}, kHalvesSeconds).Ease(engine::Ease::OutCubic);
      if (image != nullptr) {
        // An earlier fade still running would switch the half off in the middle of this flight.
        engine::KillTweens(*image);
        image->SetAlpha(1);
        engine::Object* o = &half->GetObject();
        // Delay and fade add up to 0.65 seconds, the length of the flight, so the half is switched
        // off just as it arrives.
        engine::Fade(*image, 0, 0.5f).Delay(0.15f).Ease(engine::Ease::OutCubic).Then([o] { o->SetActive(false); });
      }
    }
    if (tap.tapStarEffect != nullptr) {
      tap.tapStarEffect->GetObject().SetActive(true);
      tap.tapStarEffect->Animate();
    }
  }
  state = State::Running;
  if (AudioManager::instance != nullptr) {
    AudioManager::instance->SoundBreak();
    AudioManager::instance->VibrateLight();
  }
}

void PanelEvent::WrongTap() {
  // Lets one failure end the run once: the state changes right after, so a further call does
  // nothing.
  if (state != State::Running) return;
  state = State::ScoreRunning;
  // Stops the slide, whose end would otherwise call MissedTap.
  if (tap.tapTargetRT != nullptr) engine::KillTweens(*tap.tapTargetRT);
  if (AudioManager::instance != nullptr) {
    AudioManager::instance->SoundFailure();
    AudioManager::instance->VibrateLight();
  }
  DogPlay("Idle", 0.4f);
  engine::Graphic* image = tap.tapTargetImage;
  engine::CanvasGroup* group = tap.parts.groupCG;
  // Captures by value because it runs from a tween after this function has returned. Without a
  // group to fade, the game finishes immediately.
  auto finish = [this, group] {
    if (group == nullptr) {
      FinishGame();
      return;
    }
    engine::Fade(*group, 0, 0.5f).Delay(0.5f).Then([this] { FinishGame(); });
  };
  if (image == nullptr) {
    finish();
    return;
  }
  engine::KillTweens(*image);
  image->SetColor(kRed);
  // An odd number of back-and-forth passes leaves the target invisible, and the group fades after
  // the last one.
  engine::Fade(*image, 0, 0.25f).Ease(engine::Ease::Linear).Loops(5, engine::Loop::Yoyo).Then(finish);
}

void PanelEvent::MissedTap() {
  touches.targetLastInteracted = touches.targetCurrent;
  WrongTap();
}

}  // namespace paw
