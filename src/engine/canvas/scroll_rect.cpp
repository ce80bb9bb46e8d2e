/*
 * Moves the content by rewriting its anchored position, from drag events and from a step each
 * frame. A drag places the content directly while Step samples its speed; once dragging_ clears,
 * Step spends that speed as inertia or springs the content back. Both ask CalculateOffset how far
 * a position would leave the view uncovered, measured on bounds in the viewport's space. Step ends
 * by comparing the position with the last one reported, and tells the listeners if it differs.
 */
#include "engine/canvas/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas_changes.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Below this speed (units a second) the content stops.
constexpr float kRestSpeed = 1.0f;
// How strongly a pull past the end is damped: the stretch shown for an overshoot of d in a view of
// size v is (1 - 1 / (d * k / v + 1)) * v.
constexpr float kRubberStiffness = 0.55f;

// Keeps the sign of the overshoot and stays below the view's size however far the pull goes: 100
// units past the end of a 200 unit view show as about 43.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(overStretching) * kRubberStiffness / viewSize + 1)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring toward target (the same curve a camera follow uses).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps the division below finite when the elasticity is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never past the target.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = dt > 0 ? (output - target) / dt : 0;
  }
  return output;
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
  content_ = content;
  // Starts the speed sampling from the new content's place; otherwise the distance between the old
  // and new contents would count as movement in a drag.
  if (content_ != nullptr) previousPosition_ = content_->AnchoredPosition();
}

void ScrollRect::SetViewport(RectTransform* viewport) { viewport_ = viewport; }

// Without a viewport set, the object itself must have a RectTransform, because the result is
// dereferenced.
RectTransform& ScrollRect::Viewport() const { return viewport_ != nullptr ? *viewport_ : *RectOf(GetObject()); }

engine::Rect ScrollRect::ViewBounds() const { return Viewport().GetRect(); }

engine::Rect ScrollRect::ContentBounds() const {
  if (content_ == nullptr) return {};
  const RectTransform& view = Viewport();
  const auto corners = content_->WorldCorners();
  glm::vec2 lo{1e30f};
  glm::vec2 hi{-1e30f};
  for (const glm::vec3& c : corners) {
    const glm::vec2 p(view.InverseTransformPoint(c));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Content smaller than the view acts as if it filled it, held at its pivot's side.
  const engine::Rect viewRect = view.GetRect();
  glm::vec2 size = hi - lo;
  glm::vec2 centre = (lo + hi) * 0.5f;
  const glm::vec2 pivot = content_->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = viewRect.size[axis] - size[axis];
    if (excess > 0) {
      // Shifts the centre so that the pivot's side stays put while the size grows. For a view 100
      // wide and content 60 wide with pivot 0, the centre moves by +20 and the left edge does not
      // move.
      centre[axis] -= excess * (pivot[axis] - 0.5f);
      size[axis] = viewRect.size[axis];
    }
  }
  return engine::Rect{centre - size * 0.5f, size};
}

// delta is a move not made yet, so callers can test a position before writing it. ContentBounds is
// at least as large as the view, so a gap opens on one side of an axis at a time. With a view from
// -50 to 50 and content from -30 to 170, the result is -20.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset{0};
  if (movement == Movement::kUnrestricted || content_ == nullptr) return offset;
  const engine::Rect content = ContentBounds();
  const engine::Rect view = ViewBounds();
  const glm::vec2 lo = content.min + delta;
  const glm::vec2 hi = content.Max() + delta;
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
    if (lo[axis] > view.min[axis]) {
      offset[axis] = view.min[axis] - lo[axis];
    } else if (hi[axis] < view.Max()[axis]) {
      offset[axis] = view.Max()[axis] - hi[axis];
    }
  }
  return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
  if (content_ == nullptr) return;
  glm::vec2 p = content_->AnchoredPosition();
  if (horizontal) p.x = position.x;
  if (vertical) p.y = position.y;
  content_->SetAnchoredPosition(p);
}

// Converts to the viewport's space without testing the edges: a point outside the view also gives
// true, which lets a drag go on beyond it.
bool ScrollRect::PointerInView(glm::vec2 screen, glm::vec2& local) const {
  return Viewport().ScreenToLocal(screen, local);
}

// Clears leftover speed ahead of the drag, since Step blends the drag's speed into whatever
// velocity_ holds.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!IsActiveAndEnabled() || content_ == nullptr) return;
  if (!PointerInView(data.position, pointerStart_)) return;
  contentStart_ = content_->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || content_ == nullptr) return;
  glm::vec2 local;
  if (!PointerInView(data.position, local)) return;
  // Measured from the start of the drag and not from the last event, so the damped stretch never
  // feeds back into the next position.
  glm::vec2 position = contentStart_ + (local - pointerStart_);
  const glm::vec2 offset = CalculateOffset(position - content_->AnchoredPosition());
  position += offset;
  if (movement == Movement::kElastic) {
    const glm::vec2 view = ViewBounds().size;
    for (int axis = 0; axis < 2; ++axis) {
      // position already sits at the end here; this lets it out again by the damped amount. offset
      // points back inside, hence the minus: an offset of -100 in a 200 unit view moves it about
      // 43 outward.
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view[axis]);
    }
  }
  SetContentPosition(position);
}

// velocity_ is left as sampled, for Step to continue from.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnEnable() { MarkCanvasChanged(); }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {0, 0};
  MarkCanvasChanged();
}

void ScrollRect::OnDestroy() {
  if (EventSystem* events = EventSystem::Current()) events->Forget(GetObject());
}

void ScrollRect::LateUpdate() { Step(World::Current().GetClock().UnscaledDeltaTime()); }

void ScrollRect::Step(float dt) {
  // The drag's speed is a distance divided by dt, so a zero step must not get through.
  if (content_ == nullptr || dt <= 0) return;
  const glm::vec2 offset = CalculateOffset({0, 0});
  if (!dragging_ && (offset != glm::vec2(0) || velocity_ != glm::vec2(0))) {
    glm::vec2 position = content_->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // Decided for each axis: one may spring back while the other still glides.
      if (movement == Movement::kElastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
        if (std::abs(speed) < kRestSpeed) speed = 0;
        velocity_[axis] = speed;
      } else if (inertia) {
        // Raising to dt makes the slowdown independent of the frame rate: at a rate of 0.135, 1000
        // units a second become 135 after one second, in however many steps.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[axis]) < kRestSpeed) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movement == Movement::kClamped) {
      const glm::vec2 clamp = CalculateOffset(position - content_->AnchoredPosition());
      position += clamp;
      // Stopped at an end: no speed is left to push against it.
      for (int axis = 0; axis < 2; ++axis) {
        if (clamp[axis] != 0) velocity_[axis] = 0;
      }
    }
    SetContentPosition(position);
  }
  if (dragging_ && inertia) {
    const glm::vec2 moved = (content_->AnchoredPosition() - previousPosition_) / dt;
    // Blends in part of the newest speed, a sixth at 60 frames a second, so one uneven frame does
    // not decide the throw. The cap keeps a step longer than 0.1 s from overshooting the measured
    // speed.
    velocity_ += (moved - velocity_) * std::min(1.0f, dt * 10);
  }
  const glm::vec2 now = content_->AnchoredPosition();
  // Has to follow the speed sample above, which needs the position of the step before.
  previousPosition_ = now;
  if (now != reportedPosition_) {
    reportedPosition_ = now;
    onValueChanged.Invoke(NormalizedPosition());
  }
}

glm::vec2 ScrollRect::NormalizedPosition() const {
  const engine::Rect content = ContentBounds();
  const engine::Rect view = ViewBounds();
  glm::vec2 result{0};
  for (int axis = 0; axis < 2; ++axis) {
    const float room = content.size[axis] - view.size[axis];
    if (room <= 0) {
      // Content that fits: 0 when it sits past the start, else 1.
      result[axis] = view.min[axis] > content.min[axis] ? 1.0f : 0.0f;
      continue;
    }
    // Not limited to 0..1, so stretched content reports values outside it. With a view starting at
    // -50, content starting at -100 and 200 units of room, the result is 0.25.
    result[axis] = (view.min[axis] - content.min[axis]) / room;
  }
  return result;
}

void ScrollRect::SetNormalized(glm::vec2 position, bool notify) {
  if (content_ == nullptr) return;
  const engine::Rect content = ContentBounds();
  const engine::Rect view = ViewBounds();
  glm::vec2 anchored = content_->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    const float room = content.size[axis] - view.size[axis];
    if (room <= 0) continue;
    // The inverse of NormalizedPosition: 0.25 of 200 units of room in a view starting at -50 wants
    // the content to start at -100. An axis without room keeps its position.
    const float wantedMin = view.min[axis] - position[axis] * room;
    anchored[axis] += wantedMin - content.min[axis];
  }
  content_->SetAnchoredPosition(anchored);
  velocity_ = {0, 0};
  // The next step reports a move it has not reported yet; a silent move counts as reported.
  if (!notify) reportedPosition_ = previousPosition_ = anchored;
}

}  // namespace engine
