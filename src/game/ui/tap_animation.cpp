/*
 * Drives the tapping finger from one endless scale tween: the end of each half-cycle calls
 * HalfCycleEnded, whose count decides whether the finger fades in, or fades out while the ring
 * pops. Enabling starts the loop from a reset state and disabling stops it. SetTarget places the
 * whole object, and LateUpdate keeps it on a world target.
 */
#include "game/ui/tap_animation.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "game/ui/canvas_space.h"
#include "game/ui/tutorial_rules.h"

namespace paw {

void TapAnimation::ResetParts() {
  // Tweens stop before the values are set, or a running one would write over them. The press loop
  // never ends by itself, so OnDisable relies on these kills.
  if (fingerRT != nullptr) engine::KillTweens(*fingerRT);
  if (popRT != nullptr) engine::KillTweens(*popRT);
  if (fingerImage != nullptr) engine::KillTweens(*fingerImage);
  if (popImage != nullptr) engine::KillTweens(*popImage);
  const bool world = type == Type::World;
  if (fingerRT != nullptr) {
    fingerRT->SetAnchoredPosition(world ? kWorldFingerOffset : glm::vec2(0));
    fingerRT->SetLocalScale(glm::vec3(kFingerScale));
  }
  if (popRT != nullptr) {
    popRT->SetAnchoredPosition(world ? kWorldPopOffset : glm::vec2(0));
    popRT->SetLocalScale(glm::vec3(1));
  }
}

void TapAnimation::OnEnable() {
  ResetParts();
  loopCount = 0;
  if (popImage != nullptr) {
    popImage->SetAlpha(0);
    popImage->SetEnabled(true);
  }
  // The finger stays unseen through its first press and starts to fade in at 0.5 s, when loopCount
  // becomes 1.
  if (fingerImage != nullptr) fingerImage->SetAlpha(0);
  if (fingerRT == nullptr) return;
  engine::Scale(*fingerRT, kPressedScale, kPressSeconds)
      .Ease(engine::Ease::InSine)
      .Loops(-1, engine::Loop::Yoyo)
      .OnStepComplete([this] { HalfCycleEnded(); });
}

void TapAnimation::HalfCycleEnded() {
  ++loopCount;
  const bool world = type == Type::World;
  // Counts 1 and 2 fade the finger in; 3, at 1.5 s, is the first pop, then even counts fade in and
  // odd ones pop. fingerRT's tweens are left alone, since its loop drives this method.
  if (tutorial::FingerPops(loopCount)) {
    if (popImage != nullptr && popRT != nullptr) {
      engine::KillTweens(*popImage);
      engine::KillTweens(*popRT);
      popImage->SetAlpha(1);
      popRT->SetLocalScale(glm::vec3(1));
      engine::Fade(*popImage, 0, kPopSeconds).Ease(engine::Ease::OutCubic);
      engine::Scale(*popRT, glm::vec3(world ? kPopScaleWorld : kPopScaleUI), kPopSeconds).Ease(engine::Ease::OutCubic);
    }
    if (fingerImage != nullptr) {
      engine::KillTweens(*fingerImage);
      engine::Fade(*fingerImage, 0, world ? kFingerFadeWorld : kFingerFadeUI).Ease(engine::Ease::Linear);
    }
  } else if (fingerImage != nullptr) {
    engine::KillTweens(*fingerImage);
    engine::Fade(*fingerImage, 1, kPressSeconds).Ease(engine::Ease::Linear);
  }
}

void TapAnimation::OnDisable() {
  ResetParts();
  followed_ = nullptr;
}

void TapAnimation::SetTarget(engine::Object* target) {
  followed_ = nullptr;
  if (target == nullptr) return;
  auto& rect = *engine::RectOf(GetObject());
  // An interface element is placed once, for either kind, and not followed afterwards.
  if (const engine::RectTransform* element = engine::RectOf(*target)) {
    if (const engine::RectTransform* root = UiRoot(GetObject()))
      rect.SetAnchoredPosition(RootPosition(*root, *element));
    return;
  }
  if (type != Type::World) return;
  followed_ = target;
  if (worldToCanvas) rect.SetAnchoredPosition(worldToCanvas(target->GetTransform().Position()));
}

void TapAnimation::LateUpdate() {
  if (followed_ != nullptr && worldToCanvas)
    engine::RectOf(GetObject())->SetAnchoredPosition(worldToCanvas(followed_->GetTransform().Position()));
}

}  // namespace paw
