// TapAnimation: the tapping finger that shows a player where to press. While its object is active the
// finger presses and releases (a squash of its scale, half a second each way), and from its second press on
// every press pops a ring that grows and fades. Two kinds: `UI` sits on an interface element, `World` on an
// object in the world, which it follows on screen as the camera moves (it is drawn on the interface too,
// its pop ring larger). One component on each finger's object, alive as long as the game scene.
#pragma once

#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace engine {
class Graphic;
class Object;
class RectTransform;
}  // namespace engine

namespace paw {

class TapAnimation : public engine::Component {
 public:
  enum class Type { UI = 0, World = 1 };

  static constexpr float kPressSeconds = 0.5f;  // one half-cycle, a press or a release
  static constexpr float kFingerScale = 1.25f;
  static constexpr glm::vec3 kPressedScale{1, 0.75f, 1};
  static constexpr float kPopSeconds = 0.5f;
  static constexpr float kPopScaleUI = 4, kPopScaleWorld = 7;
  static constexpr float kFingerFadeUI = 0.4f, kFingerFadeWorld = 0.3f;
  // Where the World kind's finger and ring sit from the target's point, canvas units: the finger's tip a
  // little off the ring's middle, as if it had just lifted.
  static constexpr glm::vec2 kWorldFingerOffset{-22, -38}, kWorldPopOffset{19, 32};

  Type type = Type::UI;
  engine::Graphic* fingerImage = nullptr;
  engine::RectTransform* fingerRT = nullptr;
  engine::Graphic* popImage = nullptr;
  engine::RectTransform* popRT = nullptr;
  int loopCount = 0;
  // A world point in the canvas's coordinates (the hub's camera conversion).
  std::function<glm::vec2(glm::vec3 world)> worldToCanvas;

  // Places the finger on a target: an interface element (either kind) or a world object (World kind only;
  // a UI finger is not moved by one).
  void SetTarget(engine::Object* target);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void ResetParts();
  void HalfCycleEnded();
  engine::Object* followed_ = nullptr;
};

}  // namespace paw
