// PanelEvent's hold game, the challenge "jumping": the player holds a finger down while a bar grows and lets
// go when its top is in the zone; the dog then jumps through the hoop, higher the longer the bar.
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/scenery_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "game/events/panel_event.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/sparkle.h"

namespace paw {

namespace {

constexpr float kBarSide = 75;
// The factor below runs from 0.8 to 1.2, so the zone's centre lies between 240 and 360.
constexpr float kZoneHeight = 300;  // the zone's centre once the pace varies it
constexpr float kZoneLowest = 0.8f, kZoneHighest = 1.2f;
// The hoop stands 3 ahead of the dog. A full jump of 7 lands 4 beyond it, and a short one of 2
// stops 1 before it.
constexpr float kJumpLength = 7, kShortJump = 2;
constexpr float kHoopAhead = 3, kHoopTurnBack = 5;
// The shadow's resting alpha, to which every dip returns.
constexpr float kShadowAlpha = 0.45f;
constexpr float kRingRadius = 0.8f, kRingGrowth = 3, kRingSeconds = 0.65f;  // world units; it widens threefold
const glm::vec3 kJumpStart{-4, -1.5f, -7};
const glm::vec4 kGreen{0.45f, 1, 0.65f, 1}, kRed{0.9f, 0.3f, 0.35f, 1};

}  // namespace

// Sets up a run of jumps. A second chance keeps the score and the pace, which ActivateSecondChance
// has already lowered.
void PanelEvent::StartJump(bool isSecondChance) {
  if (!isSecondChance) {
    run.score = {};
    run.currentSpeed = 1;
    if (hooks.designEvent) hooks.designEvent("DogShow:Start:Jumping");
  }
  // ResetHoldTarget below raises this to 1. The last judged number is -1, so the first bar counts
  // as not yet judged.
  touches.targetCurrent = 0;
  touches.targetLastInteracted = -1;
  ShowGroup(hold.parts);
  ResetHoldTarget(run.currentSpeed);
  if (engine::Transform* dog = stage.eventPlayerTransform) {
    // A jump still running would drag the dog away from the start. The dog must also stand in
    // place before RepositionHoops, which measures from it.
    engine::KillTweens(*dog);
    dog->SetLocalPosition(kJumpStart);
    dog->SetLocalEulerAngles(glm::vec3(0));
  }
  RepositionHoops();
  DogPlay("Idle", 0, 0.5f);
  state = State::Jumping;
  SnapCamera();
}

// Brings a fresh bar and gives it a new number, which is what lets HoldRelease judge again. The
// number rises even when there is no bar to reset.
void PanelEvent::ResetHoldTarget(float speed) {
  touches.targetCurrent += 1;
  if (hold.holdTargetRT == nullptr) return;
  engine::KillTweens(*hold.holdTargetRT);
  if (hold.holdTargetImage != nullptr) {
    engine::KillTweens(*hold.holdTargetImage);
    hold.holdTargetImage->SetColor(glm::vec4(1));
  }
  // Up to kShowVaryingPace the zone stays where it is. Beyond that, zone and hoop share one random
  // factor: 0.8 puts the zone at 240 and shrinks the hoop to 80%.
  if (speed > kShowVaryingPace && hold.holdIndicatorZone != nullptr) {
    const float r = Random(kZoneLowest, kZoneHighest);
    hold.holdIndicatorZone->SetAnchoredPosition({0, kZoneHeight * r});
    if (stage.hoopTransform != nullptr)
      stage.hoopTransform->SetLocalScale(glm::vec3(r));  // a higher zone, a bigger hoop
  }
  hold.holdTargetRT->SetLocalScale(glm::vec3(1));
  hold.holdTargetRT->SetSizeDelta({kBarSide, kBarSide});
}

// Judges the bar when the finger lifts and starts the jump that fits. The valid flag is cleared
// before anything else, so one press gives at most one verdict, and a bar whose number was already
// judged is ignored.
void PanelEvent::HoldRelease() {
  const bool valid = touches.holdValid;
  touches.holdValid = false;
  if (!valid || hold.parts.group == nullptr || !hold.parts.group->ActiveInHierarchy() ||
      touches.targetCurrent == touches.targetLastInteracted || hold.holdTargetRT == nullptr ||
      hold.holdIndicatorZone == nullptr) {
    return;
  }
  const float h = hold.holdTargetRT->SizeDelta().y;
  const float y = hold.holdIndicatorZone->AnchoredPosition().y;
  const float zone = hold.holdIndicatorZone->SizeDelta().y;
  const HoldVerdict verdict = JudgeHold(h, y, zone, run.currentSpeed);
  engine::Transform* dog = stage.eventPlayerTransform;
  // The shadow fades while the dog is in the air and comes back as it lands.
  float* shadow = stage.eventPlayerShadow;
  // Fades the shadow out, waits and fades it back in just as long. A good jump takes 0.3 + 0.4 +
  // 0.3 = 1 s, the length of the jump; the two misses end 0.05 s before landing.
  auto dipShadow = [this, shadow](float out, float delay) {
    if (shadow == nullptr) return;
    engine::Tween dip = engine::To(*this, shadow, 0.0f, out);
    PanelEvent* self = this;
    dip.Then([self, shadow, out, delay] { engine::To(*self, shadow, kShadowAlpha, out).Delay(delay); });
  };
  auto jump = [this, dog](float length, float height, float seconds) -> engine::Tween {
    if (dog == nullptr) return {};
    // Two jumps at once would both set the dog's position, so the earlier one ends first.
    hold.jumpTween.Kill();
    const glm::vec3 to = dog->Position() + dog->Forward() * length;
    hold.jumpTween = engine::Jump(*dog, to, height, 1, seconds).Ease(engine::Ease::Linear);
    return hold.jumpTween;
  };
  if (IsHoldSuccess(verdict)) {
    const bool perfect = verdict == HoldVerdict::Perfect;
    // Marks this bar as judged. It must happen before ResetHoldTarget gives the next bar its
    // number.
    touches.targetLastInteracted = touches.targetCurrent;
    // Raised before CorrectHold, so the next bar is already set up at the new pace.
    run.currentSpeed += kShowPaceStep;
    DogPlay("JumpEvent", 0, 1);
    dipShadow(0.3f, 0.4f);
    // The bar's height sets the jump's: 340 gives a height of 2. The next hoop is placed only on
    // landing, because it is measured from where the dog then stands.
    jump(kJumpLength, h / 170, 1).Then([this] {
      RepositionHoops();
      ScreenShake(1);
      ShowLandingRing();
      if (AudioManager::instance != nullptr) AudioManager::instance->SoundScore();
      DogSpeed(1);
    });
    ScoreHit(perfect, hold.parts);
    if (perfect) {
      ShowCombo(hold.parts, {270, 90}, 400, 90,
                "x" + std::to_string(CurrentCombo()) + " <size=65%><color=#FFCC40>COMBO</color></size>");
    }
    CorrectHold(perfect);
    return;
  }
  // These two verdicts only give advice. The dog does not jump, the run goes on, and the new bar
  // gets a new number.
  if (verdict == HoldVerdict::HoldMore || verdict == HoldVerdict::HoldLess) {
    ShowCombo(
        hold.parts, {270, 90}, 400, 90,
        verdict == HoldVerdict::HoldMore ? "<color=#FFCC40>HOLD MORE!</color>" : "<color=#FFCC40>HOLD LESS!</color>");
    ResetHoldTarget(run.currentSpeed);  // a fresh bar, no penalty while learning
    return;
  }
  touches.targetLastInteracted = touches.targetCurrent;
  // A miss jumps too high or too short. A bar of 450 held too long gives a height of 6. The
  // animation speed is one over the jump's seconds, 1 / 1.25 = 0.8 and 1 / 0.75 = 4/3, so clip and
  // flight keep step.
  if (verdict == HoldVerdict::TooLong) {
    dipShadow(0.3f, 0.6f);
    jump(kJumpLength, h / 75, 1.25f);
    DogSpeed(0.8f);
  } else {
    dipShadow(0.2f, 0.3f);
    jump(kShortJump, h / 250, 0.75f);
    DogSpeed(4.0f / 3);
  }
  DogPlay("JumpEvent", 0);
  WrongHold();
}

// Puts the ring where the dog is now and widens it from 0.8 to 2.4 while it fades. Tweens of an
// earlier landing are killed, or they would go on changing the same radii and alpha.
void PanelEvent::ShowLandingRing() {
  engine::Blob* ring = stage.circleEffect;
  if (ring == nullptr || stage.eventPlayerTransform == nullptr) return;
  const engine::TweenTarget target(ring, &GetObject());
  engine::KillTweens(target);
  ring->centre = stage.eventPlayerTransform->Position();
  ring->radii = glm::vec2(kRingRadius);
  ring->alpha = 1;
  engine::To(target, &ring->radii, glm::vec2(kRingRadius * kRingGrowth), kRingSeconds).Ease(engine::Ease::OutCubic);
  engine::To(target, &ring->alpha, 0.0f, kRingSeconds);
}

// Plays the reward for a good hold and brings the next bar. HoldRelease has already made sure that
// holdTargetRT is there.
void PanelEvent::CorrectHold(bool perfectHold) {
  if (perfectHold && hold.holdStarEffect != nullptr) {
    hold.holdStarEffect->GetObject().SetActive(true);
    hold.holdStarEffect->Animate();
  }
  engine::RectTransform& bar = *hold.holdTargetRT;
  engine::KillTweens(bar);
  engine::Scale(bar, 1.5f, 1).Ease(engine::Ease::OutCubic);
  if (hold.holdTargetImage != nullptr) {
    engine::KillTweens(*hold.holdTargetImage);
    hold.holdTargetImage->SetColor(kGreen);
    // The next bar comes only after this fade of 1 s. Until then the bar's number equals the last
    // judged one, so releases are ignored.
    engine::Fade(*hold.holdTargetImage, 0, 1).Ease(engine::Ease::OutCubic).Then([this] {
      ResetHoldTarget(run.currentSpeed);
    });
  } else {
    ResetHoldTarget(run.currentSpeed);
  }
  if (hold.holdGlow != nullptr) {
    engine::KillTweens(*hold.holdGlow);
    hold.holdGlow->GetObject().SetActive(true);
    hold.holdGlow->SetAlpha(1);
    engine::Fade(*hold.holdGlow, 0, 1).Ease(engine::Ease::OutCubic);
  }
  ScreenShake(0.5f);
  if (AudioManager::instance != nullptr) {
    AudioManager::instance->SoundBreak();
    AudioManager::instance->VibrateLight();
  }
}

// Blinks the bar red and then ends the run. The state stays Jumping during the blink and changes
// to ScoreJumping in finish.
void PanelEvent::WrongHold() {
  if (AudioManager::instance != nullptr) AudioManager::instance->SoundFailure();
  engine::CanvasGroup* group = hold.parts.groupCG;
  auto finish = [this, group] {
    state = State::ScoreJumping;
    if (group == nullptr) {
      FinishGame();
      return;
    }
    engine::Fade(*group, 0, 0.5f).Delay(0.5f).Then([this] { FinishGame(); });
  };
  engine::Graphic* image = hold.holdTargetImage;
  if (hold.holdTargetRT != nullptr) engine::KillTweens(*hold.holdTargetRT);
  if (image == nullptr) {
    finish();
    return;
  }
  engine::KillTweens(*image);
  image->SetColor(kRed);
  // Five passes of 0.25 s take 1.25 s. The odd number makes the yoyo end at alpha 0, with the bar
  // gone.
  engine::Fade(*image, 0, 0.25f).Ease(engine::Ease::Linear).Loops(5, engine::Loop::Yoyo).Then(finish);
}

// Puts the hoop 3 ahead of the dog and turns the dog to face that way. It runs at the start and
// after each good landing.
void PanelEvent::RepositionHoops() {
  engine::Transform* hoop = stage.hoopTransform;
  engine::Transform* dog = stage.eventPlayerTransform;
  if (hoop == nullptr || dog == nullptr) return;
  // This is the place of the hoop just used, so it is read before the hoop moves. One left at z 10
  // is past 5 and sends the next the other way; between -5 and 5 the direction is kept.
  const float z = hoop->LocalPosition().z;
  if (z > kHoopTurnBack) {
    stage.hoopGoesLeft = false;
  } else if (z < -kHoopTurnBack) {
    stage.hoopGoesLeft = true;
  }
  hoop->SetPosition(dog->Position() + (stage.hoopGoesLeft ? 1.0f : -1.0f) * hoop->Forward() * kHoopAhead);
  hoop->GetObject().SetActive(true);
  HideProps(false, true, true);
  dog->SetLocalEulerAngles(stage.hoopGoesLeft ? glm::vec3(0) : glm::vec3(0, 180, 0));
}

}  // namespace paw
