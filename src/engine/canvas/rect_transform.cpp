/*
 * Keeps two descriptions of a rectangle in step: the anchors, and the local position that the base
 * transform works with. The setters change the anchors and call Place, which computes the
 * rectangle, writes the local position and carries a changed rectangle down the tree. A move made
 * elsewhere arrives in OnChanged, which works it back into the anchored position. placedPivot_ and
 * placedParent_ hold what was last applied, so that OnChanged can tell what differs.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas_changes.h"
#include "engine/scene/object.h"

namespace engine {

RectTransform::RectTransform(Object& object) : Transform(object) {
  MarkCanvasLayoutsChanged();
  placedParent_ = Parent();
  Place();
  // The object copies its old transform's local values in next; those say nothing of the anchors.
  adopting_ = true;
}

RectTransform* RectOf(const Object& object) { return dynamic_cast<RectTransform*>(&object.GetTransform()); }

CanvasParts* PartsOf(const Object& object) {
  RectTransform* rect = RectOf(object);
  return rect != nullptr ? &rect->Parts() : nullptr;
}

RectTransform* RectTransform::ParentRectTransform() const { return dynamic_cast<RectTransform*>(Parent()); }

Rect RectTransform::ParentRect() const {
  const RectTransform* parent = ParentRectTransform();
  return parent != nullptr ? parent->GetRect() : Rect{};
}

// The anchors' point picked out by the pivot, in the parent's space. With a parent from -50 to 50
// and anchors 0 and 1, a pivot of 0.5 gives 0 and a pivot of 0 gives -50.
glm::vec2 RectTransform::ReferencePoint(const Rect& parent) const {
  const glm::vec2 low = parent.min + anchors_.anchorMin * parent.size;
  const glm::vec2 high = parent.min + anchors_.anchorMax * parent.size;
  return low + (high - low) * anchors_.pivot;
}

void RectTransform::Place() {
  const RectPlacement placement = PlaceRect(ParentRect(), anchors_);
  const bool rectChanged = placement.rect != rect_;
  rect_ = placement.rect;
  placedPivot_ = placement.pivotPosition;
  const glm::vec3 local = LocalPosition();
  if (local.x != placedPivot_.x || local.y != placedPivot_.y) {
    // Tells OnChanged that this move comes from the anchors, so it must not be added to the
    // anchored position again.
    writing_ = true;
    SetLocalPosition({placedPivot_, local.z});
    writing_ = false;
  }
  // Children are placed from this rectangle in its own space, so a move of the pivot alone leaves
  // them as they are and the walk down stops here.
  if (rectChanged) {
    MarkCanvasChanged();
    for (Object* child : GetObject().Children()) {
      if (RectTransform* rect = RectOf(*child)) rect->Place();
    }
  }
}

void RectTransform::OnChanged() {
  MarkCanvasChanged();
  if (writing_) return;
  if (adopting_) {
    adopting_ = false;
    placedParent_ = Parent();
    Place();
    return;
  }
  const glm::vec3 local = LocalPosition();
  const Transform* parent = Parent();
  if (parent != placedParent_) {
    // A new parent: keep where the local position puts the pivot and take the new parent's size.
    placedParent_ = parent;
    // Solved so that Place lands on the same pivot: with a local x of 10 and a reference of -50
    // the anchored x becomes 60.
    anchors_.anchoredPosition = glm::vec2(local) - ReferencePoint(ParentRect());
    Place();
  } else if (local.x != placedPivot_.x || local.y != placedPivot_.y) {
    // Adding the difference is enough, as a move changes neither size nor pivot. From a placed x
    // of 10 to a local x of 25, an anchored x of 40 becomes 55.
    anchors_.anchoredPosition += glm::vec2(local) - placedPivot_;
    placedPivot_ = glm::vec2(local);
  }
}

void RectTransform::SetAnchors(const RectAnchors& anchors) {
  anchors_ = anchors;
  Place();
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
  if (value == anchors_.anchorMin) return;
  anchors_.anchorMin = value;
  Place();
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
  if (value == anchors_.anchorMax) return;
  anchors_.anchorMax = value;
  Place();
}

void RectTransform::SetPivot(glm::vec2 value) {
  if (value == anchors_.pivot) return;
  anchors_.pivot = value;
  Place();
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
  if (value == anchors_.anchoredPosition) return;
  anchors_.anchoredPosition = value;
  Place();
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
  if (value == anchors_.sizeDelta) return;
  anchors_.sizeDelta = value;
  Place();
}

void RectTransform::SetOffsetMin(glm::vec2 value) {
  engine::SetOffsetMin(anchors_, value);
  Place();
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
  engine::SetOffsetMax(anchors_, value);
  Place();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  engine::SetSizeWithCurrentAnchors(anchors_, ParentRect(), axis, size);
  Place();
}

void RectTransform::Stretch() {
  anchors_.anchorMin = {0, 0};
  anchors_.anchorMax = {1, 1};
  anchors_.anchoredPosition = {0, 0};
  anchors_.sizeDelta = {0, 0};
  Place();
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
  const glm::mat4& m = LocalToWorld();
  const glm::vec2 lo = rect_.min;
  const glm::vec2 hi = rect_.Max();
  return {glm::vec3(m * glm::vec4(lo.x, lo.y, 0, 1)), glm::vec3(m * glm::vec4(lo.x, hi.y, 0, 1)),
          glm::vec3(m * glm::vec4(hi.x, hi.y, 0, 1)), glm::vec3(m * glm::vec4(hi.x, lo.y, 0, 1))};
}

Rect RectTransform::WorldBounds() const {
  const auto corners = WorldCorners();
  glm::vec2 lo(corners[0]);
  glm::vec2 hi(corners[0]);
  // Rotation or a negative scale can make any corner the extreme one, so all of them are compared.
  for (const glm::vec3& c : corners) {
    lo = glm::min(lo, glm::vec2(c));
    hi = glm::max(hi, glm::vec2(c));
  }
  return Rect::FromMinMax(lo, hi);
}

bool RectTransform::ScreenToLocal(glm::vec2 screen, glm::vec2& local) const {
  const glm::mat4& m = LocalToWorld();
  // Solve origin + x * u + y * v = screen in the screen's plane (the view looks along z).
  const glm::vec2 x(m[0]);
  const glm::vec2 y(m[1]);
  const glm::vec2 origin(m[3]);
  // The area spanned by the two axes on the screen; near zero they have collapsed to a line and
  // cannot be inverted, and local is left unwritten.
  const float det = x.x * y.y - x.y * y.x;
  if (std::abs(det) < 1e-8f) return false;
  const glm::vec2 d = screen - origin;
  // Cramer's rule: with axes (2, 0) and (0, 4) det is 8, and d = (6, 8) gives (3, 2).
  local = {(d.x * y.y - d.y * y.x) / det, (x.x * d.y - x.y * d.x) / det};
  return true;
}

}  // namespace engine
