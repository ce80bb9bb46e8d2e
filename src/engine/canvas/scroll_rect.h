// ScrollRect: a view that a finger drags to move its content, horizontally, vertically or both. After
// the finger lifts, the content keeps its speed and slows down (inertia); past the ends it stretches
// like rubber and springs back (elastic), or stops dead (clamped). Its position runs 0..1 on each axis
// (0 = left and bottom). The content is a RectTransform inside the viewport, which should carry a Mask.
// Lives as long as its component; it moves on unscaled time.
#pragma once

#include <glm/glm.hpp>

#include "engine/canvas/event_system.h"
#include "engine/canvas/rect_layout.h"
#include "engine/input/listeners.h"
#include "engine/scene/component.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public DragHandler {
 public:
  enum class Movement : std::uint8_t { kUnrestricted, kElastic, kClamped };

  Listeners<glm::vec2> onValueChanged;  // the normalized position, whenever it moved

  bool horizontal = true;
  bool vertical = true;
  Movement movement = Movement::kElastic;
  // Seconds the elastic spring takes, roughly, to bring the content back.
  float elasticity = 0.1f;
  bool inertia = true;
  // The share of its speed the content keeps after one second.
  float decelerationRate = 0.135f;

  void SetContent(RectTransform* content);
  RectTransform* Content() const { return content_; }
  // The rectangle the content is seen through; the scroll view's own when unset.
  void SetViewport(RectTransform* viewport);
  RectTransform& Viewport() const;

  glm::vec2 Velocity() const { return velocity_; }
  void SetVelocity(glm::vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool Dragging() const { return dragging_; }

  glm::vec2 NormalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position) { SetNormalized(position, true); }
  // Moves the content without reporting the move to onValueChanged.
  void SetNormalizedPositionWithoutNotify(glm::vec2 position) { SetNormalized(position, false); }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
  // Content and viewport in the viewport's space.
  engine::Rect ContentBounds() const;
  engine::Rect ViewBounds() const;

  // Moves the content by one frame of inertia and spring (dt in seconds); LateUpdate calls it.
  void Step(float dt);

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  // How far the content must move so that it no longer leaves the view empty (zero when it is inside).
  glm::vec2 CalculateOffset(glm::vec2 delta) const;
  void SetContentPosition(glm::vec2 position);
  void SetNormalized(glm::vec2 position, bool notify);
  bool PointerInView(glm::vec2 screen, glm::vec2& local) const;

  RectTransform* content_ = nullptr;
  RectTransform* viewport_ = nullptr;
  glm::vec2 velocity_{0};
  bool dragging_ = false;
  glm::vec2 pointerStart_{0};
  glm::vec2 contentStart_{0};
  glm::vec2 previousPosition_{0};
  glm::vec2 reportedPosition_{-1};
};

}  // namespace engine
