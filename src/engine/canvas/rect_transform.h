// RectTransform: the transform of every object on a canvas. It places a rectangle in its parent's
// rectangle by anchors, a pivot, an anchored position and a size delta (rect_layout.h) and writes the
// pivot's place into the local position, so that rotation, scale and the world matrix work as for any
// transform. It is put on an object with Object::ReplaceTransform<RectTransform>() and lives as long as
// the object. A change is applied at once to this rectangle and the ones below it; nothing is
// recomputed while nothing changes. Moving the local position from outside (a tween of it) moves the
// anchored position with it.
#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/canvas/rect_layout.h"
#include "engine/scene/transform.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class GraphicRaycaster;
class LayoutController;
class LayoutElement;
class LayoutGroup;
class Mask;
class MeshShadow;
class UiGradient;

// The canvas components on one object, kept up to date by the components themselves (they must be
// added after the object's RectTransform), so that the canvas's walk never searches an object's
// components.
struct CanvasParts {
  std::vector<Graphic*> graphics;          // enabled, in the order they were enabled
  std::vector<LayoutController*> layouts;  // enabled
  CanvasGroup* group = nullptr;            // enabled
  Mask* mask = nullptr;                    // enabled
  Canvas* canvas = nullptr;                // present, enabled or not
  GraphicRaycaster* raycaster = nullptr;   // present, enabled or not
  LayoutGroup* layoutGroup = nullptr;      // enabled
  LayoutElement* element = nullptr;        // enabled
  UiGradient* gradient = nullptr;          // enabled
  MeshShadow* shadow = nullptr;            // enabled
};

class RectTransform : public Transform {
 public:
  explicit RectTransform(Object& object);

  const RectAnchors& Anchors() const { return anchors_; }
  glm::vec2 AnchorMin() const { return anchors_.anchorMin; }
  glm::vec2 AnchorMax() const { return anchors_.anchorMax; }
  glm::vec2 Pivot() const { return anchors_.pivot; }
  glm::vec2 AnchoredPosition() const { return anchors_.anchoredPosition; }
  glm::vec2 SizeDelta() const { return anchors_.sizeDelta; }
  glm::vec2 OffsetMin() const { return engine::OffsetMin(anchors_); }
  glm::vec2 OffsetMax() const { return engine::OffsetMax(anchors_); }

  void SetAnchors(const RectAnchors& anchors);
  void SetAnchorMin(glm::vec2 value);
  void SetAnchorMax(glm::vec2 value);
  void SetPivot(glm::vec2 value);
  void SetAnchoredPosition(glm::vec2 value);
  void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchors_.anchoredPosition.y}); }
  void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchors_.anchoredPosition.x, y}); }
  void SetSizeDelta(glm::vec2 value);
  void SetOffsetMin(glm::vec2 value);
  void SetOffsetMax(glm::vec2 value);
  // Sets the width (axis 0) or height (axis 1) whatever the anchors span.
  void SetSizeWithCurrentAnchors(int axis, float size);
  // Fills the parent: anchors 0..1 and no offsets.
  void Stretch();

  // The rectangle in this transform's own space (origin at the pivot).
  const Rect& GetRect() const { return rect_; }
  glm::vec2 Size() const { return rect_.size; }
  // The parent's rectangle, or an empty one at the origin for a root.
  Rect ParentRect() const;
  RectTransform* ParentRectTransform() const;
  // Corners in world space (game units for a screen canvas): lower left, upper left, upper right,
  // lower right.
  std::array<glm::vec3, 4> WorldCorners() const;
  // The axis-aligned box around the world corners, in x and y.
  Rect WorldBounds() const;
  // A world point on the rectangle's plane seen along z, in its own space; false when edge-on.
  bool ScreenToLocal(glm::vec2 screen, glm::vec2& local) const;

  CanvasParts& Parts() { return parts_; }
  const CanvasParts& Parts() const { return parts_; }

 protected:
  void OnChanged() override;

 private:
  // Recomputes the rectangle from the anchors and the parent, writes the local position and passes a
  // changed rectangle on to the children.
  void Place();
  glm::vec2 ReferencePoint(const Rect& parent) const;

  RectAnchors anchors_;
  Rect rect_;
  CanvasParts parts_;
  glm::vec2 placedPivot_{0};
  const Transform* placedParent_ = nullptr;
  bool writing_ = false;
  bool adopting_ = false;
};

// The rectangle transform of an object on a canvas, or null.
RectTransform* RectOf(const Object& object);
// The canvas parts of an object, or null when it has no RectTransform.
CanvasParts* PartsOf(const Object& object);

}  // namespace engine
