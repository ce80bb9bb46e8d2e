// Automatic layout: groups that line up their children (horizontally, vertically or in a grid) with
// padding, spacing and an alignment, a fitter that sizes a rectangle to what its group needs, and an
// element that states a child's own sizes. The canvas runs them only when something changed: sizes
// from the leaves up, then places from the root down. They live as long as their components.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

class RectTransform;

class LayoutController : public Component {
 public:
  // Bottom-up: work out the sizes this controller needs or sets (children are done first).
  virtual void CalculateSizes() {}
  // Top-down: place and size the children (this rectangle is final).
  virtual void ArrangeChildren() {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void MarkChanged();
};

// A child's own wishes; a negative size means "not set". An ignored child keeps its own rectangle.
// The layout reads its fields when it runs; after changing them, call SetDirty.
class LayoutElement : public Component {
 public:
  glm::vec2 minSize{-1};
  glm::vec2 preferredSize{-1};
  glm::vec2 flexibleSize{-1};
  bool ignoreLayout = false;

  void SetDirty();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

enum class ChildAlignment : std::uint8_t {
  kUpperLeft,
  kUpperCenter,
  kUpperRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kLowerLeft,
  kLowerCenter,
  kLowerRight,
};

// The size a child asks of a layout on one axis: its element's preferred size, else the preferred
// size of its own group, else its rectangle's size. Min and flexible likewise (flexible 0 when unset).
float PreferredSize(const RectTransform& child, int axis);
float MinSize(const RectTransform& child, int axis);
float FlexibleSize(const RectTransform& child, int axis);

class LayoutGroup : public LayoutController {
 public:
  Padding padding;
  ChildAlignment childAlignment = ChildAlignment::kUpperLeft;

  // What the group needs to hold its children, padding included (after CalculateSizes).
  glm::vec2 Preferred() const { return preferred_; }
  glm::vec2 Minimum() const { return minimum_; }
  void SetDirty() { MarkChanged(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  RectTransform& Rect() const;
  // Places a child with its top-left corner at (x, y) below the group's top-left, with a size.
  static void PlaceChild(RectTransform& child, float x, float y, glm::vec2 size);
  // How far along the free space an alignment puts the children: 0, 0.5 or 1 on each axis (y from top).
  glm::vec2 AlignmentFraction() const;
  template <class F>
  void ForEachLaidOutChild(F&& f) const;

  glm::vec2 preferred_{0};
  glm::vec2 minimum_{0};
};

// A row (horizontal) or a column (vertical).
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool controlChildWidth = false;
  bool controlChildHeight = false;
  bool forceExpandWidth = false;
  bool forceExpandHeight = false;
  bool reverseArrangement = false;

  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
  void CalculateSizes() override;
  void ArrangeChildren() override;

 private:
  bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

// Cells of one size, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint : std::uint8_t { kFlexible, kFixedColumnCount, kFixedRowCount };
  glm::vec2 cellSize{100};
  glm::vec2 spacing{0};
  Constraint constraint = Constraint::kFlexible;
  int constraintCount = 2;

  void CalculateSizes() override;
  void ArrangeChildren() override;

 private:
  int Columns(int children, float width) const;
};

// Sizes its own rectangle to the preferred (or minimum) size of the group on the same object, or of
// the text there.
class ContentSizeFitter : public LayoutController {
 public:
  enum class Fit : std::uint8_t { kUnconstrained, kMinSize, kPreferredSize };
  Fit horizontalFit = Fit::kUnconstrained;
  Fit verticalFit = Fit::kUnconstrained;

  void CalculateSizes() override;
};

}  // namespace engine
