// HoleEffect: the spotlight. A ring whose inner part is clear (`myImage`, on `myTransform`, whose scale sizes
// the hole) with frame pieces (`images`) that fill the rest of the screen, so that everything but the hole
// is dimmed; once it has scaled in it can catch every touch but those on the touch area in its middle
// (`centerButton`). The tutorial's steps focus it on their targets, the game scene opens on its reveal (an
// iris widening from a covered screen); Show is the general animation that a dimming round a focused object
// can use too. One component on each spotlight's object, alive as long as the game scene.
//
// Anchored positions are in the coordinates of the canvas the spotlight draws in (origin at its centre):
// the spotlight's parent fills that canvas. A world target is followed every frame while it is shown, so a
// camera that is still settling leaves the hole on it.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace engine {
class Graphic;
class Image;
class Object;
class RectTransform;
}  // namespace engine

namespace paw {

class HoleEffect : public engine::Component {
 public:
  static constexpr float kOffScreen = 5000;    // where the hole waits during a focus's delay
  static constexpr float kFocusScaleFrom = 5;  // a focus shrinks onto its target from this many times its size
  static constexpr float kOpenScale = 30;      // the hole's scale once it has opened past the screen's edges
  static constexpr float kRevealFadeSeconds = 0.3f, kRevealSeconds = 1;
  static constexpr float kHideScaleSeconds = 0.8f, kHideFadeSeconds = 0.7f;

  engine::Image* myImage = nullptr;
  engine::RectTransform* myTransform = nullptr;
  engine::Graphic* cover = nullptr;         // the full-screen cover that the reveal fades away
  std::vector<engine::Graphic*> images;     // the frame pieces around the hole
  engine::Graphic* centerButton = nullptr;  // the touch area inside the hole, or none
  engine::Graphic* rim = nullptr;           // the glow round the hole's edge, or none; fades with the hole
  // A rectangle kept at the middle of the hole's top edge but not scaled with it, or none: what points at
  // the target (the tutorial's arrow) hangs from it.
  engine::RectTransform* companion = nullptr;
  // A world point in the canvas's coordinates (the hub's camera conversion); without it world targets are
  // placed at the centre.
  std::function<glm::vec2(glm::vec3 world)> worldToCanvas;

  void Reveal();
  // The step spotlight: off screen for `delay` seconds, then shrinking onto `target` while the dimming fades
  // to `colorTo` over `time`. A later Focus, Show, Hide or CancelPending stops a focus still waiting.
  void Focus(engine::Object* target, glm::vec4 colorTo, float time, float delay);
  void Show(glm::vec3 scaleFrom, glm::vec3 scaleTo, glm::vec4 colorFrom, glm::vec4 colorTo, float time,
            engine::Ease easeType, bool makeRaycastTarget);
  void Hide(float delay);
  // Places the hole on a world object (scale kWorldHoleScale) or round an interface element.
  void SetTarget(engine::Object* target);
  void SetRaycastTargetStatus(bool status);
  // Stops a focus still waiting for its delay, so that it never lands on a step that has gone.
  void CancelPending();
  bool FocusPending() const;
  // The scale SetTarget gave last.
  glm::vec3 TargetScale() const { return targetScale_; }

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  static engine::Routine FocusRoutine(HoleEffect* self, engine::Object* target, glm::vec4 colorTo, float time,
                                      float delay);
  void KillPieceTweens();
  void ForEachPiece(const std::function<void(engine::Graphic&)>& action) const;
  glm::vec2 WorldPoint(const engine::Object& target) const;

  engine::RoutineHandle focusRoutine_;
  engine::Object* followed_ = nullptr;  // a world target the hole stays on
  glm::vec3 targetScale_{1};
};

}  // namespace paw
