/*
 * Animates the spotlight with tweens and one delayed routine. Focus clears the picture and starts
 * FocusRoutine, which after its delay places the hole with SetTarget and passes the resulting
 * scale to Show. Reveal and Hide go the other way, widening the hole to kOpenScale and then
 * switching the object off. Focus, Show and Hide kill the running tweens first, because these
 * would go on writing the same colours and scale. Between calls, LateUpdate keeps the hole on a
 * followed world target and the companion on the hole's edge.
 */
#include "game/ui/hole_effect.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "game/ui/canvas_space.h"
#include "game/ui/tutorial_rules.h"

namespace paw {

namespace {

constexpr glm::vec4 kClear{0, 0, 0, 0};

void SetActive(engine::Object& object, bool on) {
  if (object.ActiveSelf() != on) object.SetActive(on);
}

}  // namespace

// The rim and centerButton are left out: the rim is faded by its alpha separately, and the touch
// area's colour is never changed here.
void HoleEffect::ForEachPiece(const std::function<void(engine::Graphic&)>& action) const {
  for (engine::Graphic* piece : images)
    if (piece != nullptr) action(*piece);
  if (cover != nullptr) action(*cover);
  if (myImage != nullptr) action(*myImage);
}

void HoleEffect::KillPieceTweens() {
  if (myTransform != nullptr) engine::KillTweens(*myTransform);
  ForEachPiece([](engine::Graphic& piece) { engine::KillTweens(piece); });
  if (rim != nullptr) engine::KillTweens(*rim);
}

void HoleEffect::CancelPending() {
  if (focusRoutine_) GetWorld().Routines().Kill(focusRoutine_);
  focusRoutine_ = {};
}

// A handle can outlive its routine, since nothing clears it when a focus runs to its end; hence
// the question to the scheduler.
bool HoleEffect::FocusPending() const { return focusRoutine_ && GetWorld().Routines().IsRunning(focusRoutine_); }

void HoleEffect::Reveal() {
  CancelPending();
  followed_ = nullptr;
  SetActive(GetObject(), true);
  if (cover != nullptr) {
    engine::KillTweens(*cover);
    // The cover is gone after 0.3 seconds while the frame pieces take a full second, so the
    // opening hole shows for most of the reveal.
    engine::Fade(*cover, 0, kRevealFadeSeconds);
  }
  if (myTransform == nullptr) return;
  engine::KillTweens(*myTransform);
  // The dimming thins out as the hole opens, so that nothing is left when it goes.
  for (engine::Graphic* piece : images)
    if (piece != nullptr) engine::Fade(*piece, 0, kRevealSeconds).Ease(engine::Ease::InCubic);
  if (myImage != nullptr) engine::Fade(*myImage, 0, kRevealSeconds).Ease(engine::Ease::InCubic);
  engine::Object* self = &GetObject();
  engine::Scale(*myTransform, glm::vec3(kOpenScale), kRevealSeconds).Then([self] { self->SetActive(false); });
}

void HoleEffect::Focus(engine::Object* target, glm::vec4 colorTo, float time, float delay) {
  CancelPending();
  followed_ = nullptr;
  SetActive(GetObject(), true);
  KillPieceTweens();
  // Clears the previous step's dimming at once, so that it does not stand on the screen during the
  // delay.
  ForEachPiece([](engine::Graphic& piece) { piece.SetColor(kClear); });
  if (rim != nullptr) rim->SetAlpha(0);
  focusRoutine_ = StartRoutine(FocusRoutine(this, target, colorTo, time, delay));
}

// Static, with its arguments taken by value, so that the coroutine still holds them after the
// wait. Of the target only the pointer is kept: the object must still exist when the delay ends.
engine::Routine HoleEffect::FocusRoutine(HoleEffect* self, engine::Object* target, glm::vec4 colorTo, float time,
                                         float delay) {
  if (self->myTransform != nullptr) self->myTransform->SetAnchoredPosition({kOffScreen, kOffScreen});
  co_await engine::Seconds(delay);
  // Must run before targetScale_ is read. With a null target the hole stays parked off screen and
  // the scale of the previous target is used again.
  self->SetTarget(target);
  const glm::vec3 scale = self->targetScale_;
  self->Show(scale * kFocusScaleFrom, scale, kClear, colorTo, time, engine::Ease::OutCubic, true);
}

// When FocusRoutine calls this, Current() equals focusRoutine_, so the routine does not kill
// itself halfway; from elsewhere a waiting focus is cancelled. followed_ is left alone, so a world
// target given to SetTarget beforehand is still followed.
void HoleEffect::Show(glm::vec3 scaleFrom, glm::vec3 scaleTo, glm::vec4 colorFrom, glm::vec4 colorTo, float time,
                      engine::Ease easeType, bool makeRaycastTarget) {
  // A focus waiting for its delay would land over this one.
  if (engine::RoutineScheduler& routines = GetWorld().Routines(); routines.Current() != focusRoutine_) CancelPending();
  SetActive(GetObject(), true);
  KillPieceTweens();
  ForEachPiece([colorFrom](engine::Graphic& piece) { piece.SetColor(colorFrom); });
  // The cover would hide the hole itself: it stays clear while the spotlight shows.
  if (cover != nullptr) cover->SetColor(kClear);
  ForEachPiece([this, colorTo, time](engine::Graphic& piece) {
    if (&piece != cover) engine::ColorTo(piece, colorTo, time);
  });
  if (rim != nullptr) {
    rim->SetAlpha(0);
    engine::Fade(*rim, 1, time);
  }
  if (myTransform == nullptr) return;
  myTransform->SetLocalScale(scaleFrom);
  auto scaling = engine::Scale(*myTransform, scaleTo, time).Ease(easeType);
  // Touches are caught only once the hole has reached its size. Passing false leaves the flags as
  // they were; it does not turn them off.
  if (makeRaycastTarget) scaling.Then([this] { SetRaycastTargetStatus(true); });
}

// The fades last 0.7 seconds and the scaling 0.8 after the same delay, so the object is switched
// off only once the dimming has gone. Without myTransform the pieces fade but the object stays
// active.
void HoleEffect::Hide(float delay) {
  CancelPending();
  KillPieceTweens();
  if (myTransform != nullptr) {
    engine::Object* self = &GetObject();
    engine::Scale(*myTransform, glm::vec3(kOpenScale), kHideScaleSeconds).Delay(delay).Then([self] {
      self->SetActive(false);
    });
  }
  ForEachPiece([delay](engine::Graphic& piece) { engine::Fade(piece, 0, kHideFadeSeconds).Delay(delay); });
  if (rim != nullptr) engine::Fade(*rim, 0, kHideFadeSeconds).Delay(delay);
}

glm::vec2 HoleEffect::WorldPoint(const engine::Object& target) const {
  return worldToCanvas ? worldToCanvas(target.GetTransform().Position()) : glm::vec2(0);
}

void HoleEffect::SetTarget(engine::Object* target) {
  followed_ = nullptr;
  if (target == nullptr || myTransform == nullptr) return;
  if (const engine::RectTransform* element = engine::RectOf(*target)) {
    const engine::RectTransform* root = UiRoot(GetObject());
    // Outside any canvas the position and the last scale stay unchanged.
    if (root == nullptr) return;
    myTransform->SetAnchoredPosition(RootPosition(*root, *element));
    const glm::vec2 size = RootSize(*root, *element);
    targetScale_ = tutorial::HoleScaleFor(glm::abs(size));
  } else {
    myTransform->SetAnchoredPosition(WorldPoint(*target));
    targetScale_ = glm::vec3(tutorial::kWorldHoleScale, tutorial::kWorldHoleScale, 1);
    // Only world targets are followed; an interface element is measured once, so a later move of
    // it needs another SetTarget.
    followed_ = target;
  }
  myTransform->SetLocalScale(targetScale_);
}

void HoleEffect::SetRaycastTargetStatus(bool status) {
  for (engine::Graphic* piece : images)
    if (piece != nullptr) piece->SetRaycastTarget(status);
  // The cover is not included, so its own raycast setting stays untouched.
  if (myImage != nullptr) myImage->SetRaycastTarget(status);
  if (centerButton != nullptr) centerButton->SetRaycastTarget(status);
}

void HoleEffect::LateUpdate() {
  if (myTransform == nullptr) return;
  // Suspended while a focus waits, so that the parking position is not overwritten.
  if (followed_ != nullptr && !FocusPending()) myTransform->SetAnchoredPosition(WorldPoint(*followed_));
  if (companion != nullptr) {
    // Uses the final scale, not the animated one, so the companion does not ride on the edge while
    // the hole shrinks. At scale 2 the offset is one whole kHoleDesignSize.
    const float top = targetScale_.y * tutorial::kHoleDesignSize / 2;
    companion->SetAnchoredPosition(myTransform->AnchoredPosition() + glm::vec2(0, top));
  }
}

// Keeps a waiting focus from showing the spotlight again after it was switched off, and drops the
// pointer to the followed target.
void HoleEffect::OnDisable() {
  CancelPending();
  followed_ = nullptr;
}

}  // namespace paw
