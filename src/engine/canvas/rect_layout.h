// The arithmetic of the canvas's rectangles, as plain functions of plain values so that it can be
// tested and reused without objects. A rectangle is placed in its parent's rectangle by two anchors
// (fractions of the parent), a pivot (a fraction of itself), an anchored position (of its pivot from
// the point of the anchors that the pivot names) and a size delta (its size less the anchors' span).
// Units are the canvas's, which are the game's screen units.
#pragma once

#include <glm/vec2.hpp>

namespace engine {

struct Rect {
  glm::vec2 min{0};
  glm::vec2 size{0};

  static Rect FromMinMax(glm::vec2 min, glm::vec2 max) { return {min, max - min}; }
  glm::vec2 Max() const { return min + size; }
  glm::vec2 Center() const { return min + size * 0.5f; }
  float Width() const { return size.x; }
  float Height() const { return size.y; }
  // Edges included, so that rectangles that share an edge both hold a point on it.
  bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
  bool Overlaps(const Rect& other) const;
  // The common part; a zero size when they do not meet.
  Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

struct RectAnchors {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0};
  glm::vec2 sizeDelta{100};
};

struct RectPlacement {
  // Where the pivot sits, in the parent's space (whose origin is the parent's pivot).
  glm::vec2 pivotPosition{0};
  // The rectangle in its own space, whose origin is its pivot.
  Rect rect;
};

// The parent's rectangle is given in the parent's own space (origin at its pivot).
RectPlacement PlaceRect(const Rect& parent, const RectAnchors& anchors);

// Offsets of the lower-left and upper-right corners from their anchors, and the inverse: setting one
// keeps the other corner where it is.
glm::vec2 OffsetMin(const RectAnchors& anchors);
glm::vec2 OffsetMax(const RectAnchors& anchors);
void SetOffsetMin(RectAnchors& anchors, glm::vec2 offsetMin);
void SetOffsetMax(RectAnchors& anchors, glm::vec2 offsetMax);

// Sets the size along one axis (0 = x, 1 = y) whatever the anchors: the size delta absorbs the span.
void SetSizeWithCurrentAnchors(RectAnchors& anchors, const Rect& parent, int axis, float size);

// Scale to fit content of `content` size inside `box` without distortion, and the rectangle it takes,
// centred; for images that preserve their aspect.
Rect FitPreservingAspect(const Rect& box, glm::vec2 content);

}  // namespace engine
