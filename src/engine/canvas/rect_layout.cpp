/*
 * Does the arithmetic of anchored rectangles: PlaceRect turns anchors into a placement, and the
 * setters change an edge or size by rewriting sizeDelta and anchoredPosition.
 */
#include "engine/canvas/rect_layout.h"

#include <algorithm>

namespace engine {

// Rectangles that only touch at an edge count as overlapping.
bool Rect::Overlaps(const Rect& other) const {
  const glm::vec2 a = Max();
  const glm::vec2 b = other.Max();
  return min.x <= b.x && other.min.x <= a.x && min.y <= b.y && other.min.y <= a.y;
}

Rect Rect::Intersection(const Rect& other) const {
  const glm::vec2 lo{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
  const glm::vec2 hi{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
  if (hi.x < lo.x || hi.y < lo.y) return Rect{lo, {0, 0}};
  return FromMinMax(lo, hi);
}

RectPlacement PlaceRect(const Rect& parent, const RectAnchors& a) {
  const glm::vec2 anchorLow = parent.min + a.anchorMin * parent.size;
  const glm::vec2 anchorHigh = parent.min + a.anchorMax * parent.size;
  const glm::vec2 size = (anchorHigh - anchorLow) + a.sizeDelta;
  const glm::vec2 reference = anchorLow + (anchorHigh - anchorLow) * a.pivot;
  RectPlacement placement;
  placement.pivotPosition = reference + a.anchoredPosition;
  // Relative to the pivot: size 100 by 40 with pivot (0.5, 0) has its lower left at (-50, 0).
  placement.rect = Rect{-a.pivot * size, size};
  return placement;
}

glm::vec2 OffsetMin(const RectAnchors& a) { return a.anchoredPosition - a.sizeDelta * a.pivot; }
glm::vec2 OffsetMax(const RectAnchors& a) { return a.anchoredPosition + a.sizeDelta * (glm::vec2(1) - a.pivot); }

void SetOffsetMin(RectAnchors& a, glm::vec2 offsetMin) {
  const glm::vec2 change = offsetMin - OffsetMin(a);
  // Holds the opposite edge: with pivot 0.5, a change of 10 takes 10 off the size and moves the
  // position by 5.
  a.sizeDelta -= change;
  a.anchoredPosition += change * (glm::vec2(1) - a.pivot);
}

void SetOffsetMax(RectAnchors& a, glm::vec2 offsetMax) {
  const glm::vec2 change = offsetMax - OffsetMax(a);
  a.sizeDelta += change;
  a.anchoredPosition += change * a.pivot;
}

void SetSizeWithCurrentAnchors(RectAnchors& a, const Rect& parent, int axis, float size) {
  // Anchors from 0.25 to 0.75 of a 400 parent already give 200, so a size of 150 stores -50.
  a.sizeDelta[axis] = size - parent.size[axis] * (a.anchorMax[axis] - a.anchorMin[axis]);
}

Rect FitPreservingAspect(const Rect& box, glm::vec2 content) {
  if (content.x <= 0 || content.y <= 0 || box.size.x <= 0 || box.size.y <= 0) return box;
  // The smaller ratio keeps all the content inside the box.
  const float scale = std::min(box.size.x / content.x, box.size.y / content.y);
  const glm::vec2 size = content * scale;
  return Rect{box.Center() - size * 0.5f, size};
}

}  // namespace engine
