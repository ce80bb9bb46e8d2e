/*
 * Works out how large layout groups need to be and where their children go. Enabled components
 * enter themselves in their object's CanvasParts, where PreferredSize, MinSize and FlexibleSize
 * look up what a child asks for. CalculateSizes stores a group's needs in preferred_ and minimum_,
 * which the parent group reads through those functions, so children must be calculated before
 * their parent. ArrangeChildren starts from the group's own rectangle and writes through
 * PlaceChild, so a parent must be arranged before its children.
 */
#include "engine/canvas/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas_changes.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

float PaddingOn(const Padding& p, int axis) { return axis == 0 ? p.left + p.right : p.top + p.bottom; }

}  // namespace

void LayoutController::OnEnable() {
  if (CanvasParts* parts = PartsOf(GetObject())) parts->layouts.push_back(this);
  MarkCanvasChanged();
  MarkCanvasLayoutsChanged();
}

void LayoutController::OnDisable() {
  // Takes out just this controller; others on the same object stay listed.
  if (CanvasParts* parts = PartsOf(GetObject())) std::erase(parts->layouts, this);
  MarkCanvasChanged();
  MarkCanvasLayoutsChanged();
}
void LayoutController::MarkChanged() { MarkCanvasChanged(); }
void LayoutElement::OnEnable() {
  // One slot per object: the element enabled last is the one the layout reads.
  if (CanvasParts* parts = PartsOf(GetObject())) parts->element = this;
  MarkCanvasChanged();
}

void LayoutElement::OnDisable() {
  // Clears the slot only if it still holds this element, so disabling an earlier one does not
  // remove its successor.
  if (CanvasParts* parts = PartsOf(GetObject()); parts && parts->element == this) parts->element = nullptr;
  MarkCanvasChanged();
}

void LayoutElement::SetDirty() { MarkCanvasChanged(); }

void LayoutGroup::OnEnable() {
  // The base call enters the group in the list of controllers; layoutGroup is a separate slot
  // through which size queries find it. OnDisable undoes both in reverse order.
  LayoutController::OnEnable();
  if (CanvasParts* parts = PartsOf(GetObject())) parts->layoutGroup = this;
}

void LayoutGroup::OnDisable() {
  if (CanvasParts* parts = PartsOf(GetObject()); parts && parts->layoutGroup == this) parts->layoutGroup = nullptr;
  LayoutController::OnDisable();
}

float PreferredSize(const RectTransform& child, int axis) {
  const CanvasParts& parts = child.Parts();
  // Zero counts as a set size; only a negative one falls through to the group, then to the
  // graphics.
  if (parts.element != nullptr && parts.element->preferredSize[axis] >= 0) return parts.element->preferredSize[axis];
  // Reads the stored result and calculates nothing, so it is current only once the child group's
  // CalculateSizes has run.
  if (parts.layoutGroup != nullptr) return parts.layoutGroup->Preferred()[axis];
  // The first graphic that reports a size of zero or more decides, and a negative answer passes to
  // the next. With none, the child's present size stands.
  for (Graphic* graphic : parts.graphics) {
    const float size = graphic->PreferredSize()[axis];
    if (size >= 0) return size;
  }
  return child.Size()[axis];
}

// Unlike PreferredSize, this asks no graphics and ends at 0, so a child with neither element nor
// group may be counted as nothing.
float MinSize(const RectTransform& child, int axis) {
  const CanvasParts& parts = child.Parts();
  if (parts.element != nullptr && parts.element->minSize[axis] >= 0) return parts.element->minSize[axis];
  if (parts.layoutGroup != nullptr) return parts.layoutGroup->Minimum()[axis];
  return 0;
}

float FlexibleSize(const RectTransform& child, int axis) {
  const LayoutElement* element = child.Parts().element;
  return element != nullptr && element->flexibleSize[axis] > 0 ? element->flexibleSize[axis] : 0;
}

RectTransform& LayoutGroup::Rect() const { return *RectOf(GetObject()); }

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y, glm::vec2 size) {
  RectAnchors anchors = child.Anchors();
  anchors.anchorMin = anchors.anchorMax = {0, 1};
  anchors.sizeDelta = size;
  // Canvas y grows upwards while the layout counts down from the top, hence the minus signs. A 100
  // by 40 child with a centred pivot at x 10, y 20 gets the position (60, -40).
  anchors.anchoredPosition = {x + anchors.pivot.x * size.x, -y - (1 - anchors.pivot.y) * size.y};
  // Writes only on a difference, so a pass over a settled layout leaves its children untouched.
  if (anchors.anchorMin != child.AnchorMin() || anchors.anchorMax != child.AnchorMax() ||
      anchors.sizeDelta != child.SizeDelta() || anchors.anchoredPosition != child.AnchoredPosition()) {
    child.SetAnchors(anchors);
  }
}

glm::vec2 LayoutGroup::AlignmentFraction() const {
  // The alignments run left to right, then top to bottom, three to a row.
  const int index = static_cast<int>(childAlignment);
  const int column = index % 3, row = index / 3;
  return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

template <class F>
void LayoutGroup::ForEachLaidOutChild(F&& f) const {
  // Sizing and arranging both count children through this filter, so they agree on the number. The
  // reversed walk in LinearLayoutGroup::ArrangeChildren repeats the same tests and must be kept in
  // step.
  for (Object* child : GetObject().Children()) {
    if (!child->ActiveInHierarchy()) continue;
    RectTransform* rect = RectOf(*child);
    if (rect == nullptr) continue;
    if (const LayoutElement* element = rect->Parts().element; element && element->ignoreLayout) continue;
    f(*rect);
  }
}

// --- Rows and columns -------------------------------------------------------------------------------

void LinearLayoutGroup::CalculateSizes() {
  const int main = vertical_ ? 1 : 0;
  const int cross = 1 - main;
  glm::vec2 preferred{0};
  glm::vec2 minimum{0};
  int count = 0;
  ForEachLaidOutChild([&](RectTransform& child) {
    // Sizes add up along the main axis, while across it the largest child decides. A column of
    // heights 30 and 50 with spacing 10 and padding 5 above and below needs 100.
    preferred[main] += PreferredSize(child, main);
    minimum[main] += MinSize(child, main);
    preferred[cross] = std::max(preferred[cross], PreferredSize(child, cross));
    minimum[cross] = std::max(minimum[cross], MinSize(child, cross));
    ++count;
  });
  if (count > 1) {
    preferred[main] += spacing * static_cast<float>(count - 1);
    minimum[main] += spacing * static_cast<float>(count - 1);
  }
  const glm::vec2 pad{PaddingOn(padding, 0), PaddingOn(padding, 1)};
  preferred_ = preferred + pad;
  minimum_ = minimum + pad;
}

void LinearLayoutGroup::ArrangeChildren() {
  const int main = vertical_ ? 1 : 0;
  const int cross = 1 - main;
  const bool controlMain = vertical_ ? controlChildHeight : controlChildWidth;
  const bool controlCross = vertical_ ? controlChildWidth : controlChildHeight;
  const bool expandMain = vertical_ ? forceExpandHeight : forceExpandWidth;
  const bool expandCross = vertical_ ? forceExpandWidth : forceExpandHeight;
  const glm::vec2 available = Rect().Size() - glm::vec2(PaddingOn(padding, 0), PaddingOn(padding, 1));
  const glm::vec2 align = AlignmentFraction();

  float total = 0;
  float flexibleSum = 0;
  int count = 0;
  ForEachLaidOutChild([&](RectTransform& child) {
    total += controlMain ? PreferredSize(child, main) : child.Size()[main];
    // Forced expansion gives every child a weight of at least 1. It has an effect only when the
    // group also controls that axis.
    const float flexible = expandMain ? std::max(FlexibleSize(child, main), 1.0f) : FlexibleSize(child, main);
    flexibleSum += flexible;
    ++count;
  });
  if (count == 0) return;
  total += spacing * static_cast<float>(count - 1);
  // Negative when the children do not fit; they are then not shrunk but start at the padding and
  // run over the far end.
  const float extra = available[main] - total;
  const bool grows = controlMain && extra > 0 && flexibleSum > 0;
  // Growing children use up all the free space, so alignment matters only when none grow: 100
  // spare and centred starts at 50.
  float position = grows ? 0 : std::max(0.0f, extra) * align[main];

  // The children in order (or reversed) without a list: walk twice when reversed.
  auto place = [&](RectTransform& child) {
    glm::vec2 size = child.Size();
    if (controlMain) {
      size[main] = PreferredSize(child, main);
      if (grows) {
        const float flexible = expandMain ? std::max(FlexibleSize(child, main), 1.0f) : FlexibleSize(child, main);
        // With 300 available, children of 100 and 80 and spacing 20, extra is 100; weights 1 and 3
        // make them 125 and 155, which fills the 300.
        size[main] += extra * flexible / flexibleSum;
      }
    }
    if (controlCross) {
      size[cross] = (expandCross || FlexibleSize(child, cross) > 0)
                        ? available[cross]
                        : std::min(PreferredSize(child, cross), available[cross]);
    }
    // Goes negative for an uncontrolled child larger than the space: 120 in 100, centred, starts
    // at -10 and overhangs both sides.
    const float crossOffset = (available[cross] - size[cross]) * align[cross];
    if (vertical_) {
      PlaceChild(child, padding.left + crossOffset, padding.top + position, size);
    } else {
      PlaceChild(child, padding.left + position, padding.top + crossOffset, size);
    }
    // The running position is shared between calls, so the order of the calls is the order on
    // screen.
    position += size[main] + spacing;
  };
  if (!reverseArrangement) {
    ForEachLaidOutChild(place);
  } else {
    const auto children = GetObject().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      Object* child = *it;
      if (!child->ActiveInHierarchy()) continue;
      RectTransform* rect = RectOf(*child);
      if (rect == nullptr) continue;
      if (const LayoutElement* element = rect->Parts().element; element && element->ignoreLayout) continue;
      place(*rect);
    }
  }
}

// --- Grid -------------------------------------------------------------------------------------------

int GridLayoutGroup::Columns(int children, float width) const {
  switch (constraint) {
    case Constraint::kFixedColumnCount: return std::max(1, constraintCount);
    case Constraint::kFixedRowCount: {
      const int rows = std::max(1, constraintCount);
      // Division rounded up: 7 children in 3 rows need 3 columns.
      return std::max(1, (children + rows - 1) / rows);
    }
    case Constraint::kFlexible: break;
  }
  // A row of n cells has n - 1 gaps, so one gap is added before dividing: 320 wide, cells of 100
  // and gaps of 10 give 330 / 110 = 3. The small term in the floor keeps rounding error from
  // losing a column.
  const float usable = width - padding.left - padding.right + spacing.x;
  return std::max(1, static_cast<int>(std::floor(usable / (cellSize.x + spacing.x) + 1e-4f)));
}

void GridLayoutGroup::CalculateSizes() {
  int count = 0;
  ForEachLaidOutChild([&](RectTransform&) { ++count; });
  // An empty grid counts as one column and no rows: it asks for one cell's width and no height
  // beyond the padding.
  const int columns = std::min(std::max(count, 1), Columns(count, Rect().Size().x));
  const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
  auto extent = [](int cells, float cell, float gap) { return cells == 0 ? 0 : cells * cell + (cells - 1) * gap; };
  preferred_ = {extent(columns, cellSize.x, spacing.x) + padding.left + padding.right,
                extent(rows, cellSize.y, spacing.y) + padding.top + padding.bottom};
  minimum_ = preferred_;
}

void GridLayoutGroup::ArrangeChildren() {
  int count = 0;
  ForEachLaidOutChild([&](RectTransform&) { ++count; });
  // Also keeps columns from being 0 in the divisions below.
  if (count == 0) return;
  const glm::vec2 size = Rect().Size();
  const int columns = std::min(count, Columns(count, size.x));
  const int rows = (count + columns - 1) / columns;
  const glm::vec2 grid{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
  const glm::vec2 available = size - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
  // Aligns the block of cells as a whole, so a part-filled last row still starts at the left. A
  // grid too large for the space starts at the padding.
  const glm::vec2 offset = glm::max(available - grid, glm::vec2(0)) * AlignmentFraction();
  int index = 0;
  ForEachLaidOutChild([&](RectTransform& child) {
    const int column = index % columns;
    const int row = index / columns;
    PlaceChild(child, padding.left + offset.x + column * (cellSize.x + spacing.x),
               padding.top + offset.y + row * (cellSize.y + spacing.y), cellSize);
    ++index;
  });
}

// --- Fitter -----------------------------------------------------------------------------------------

void ContentSizeFitter::CalculateSizes() {
  RectTransform* rect = RectOf(GetObject());
  if (rect == nullptr) return;
  LayoutGroup* group = rect->Parts().layoutGroup;
  // The group on this object may not have been calculated yet in this pass, so it is done here
  // before its sizes are read.
  if (group != nullptr) group->CalculateSizes();
  for (int axis = 0; axis < 2; ++axis) {
    const Fit fit = axis == 0 ? horizontalFit : verticalFit;
    if (fit == Fit::kUnconstrained) continue;
    float size = 0;
    if (group != nullptr) {
      // Asks the group directly, so a LayoutElement on the same object does not override the fit;
      // without a group, it does.
      size = fit == Fit::kPreferredSize ? group->Preferred()[axis] : group->Minimum()[axis];
    } else {
      size = fit == Fit::kPreferredSize ? PreferredSize(*rect, axis) : MinSize(*rect, axis);
    }
    // The tolerance stops rounding differences from resizing the rectangle again on each pass.
    if (std::abs(rect->Size()[axis] - size) > 1e-4f) rect->SetSizeWithCurrentAnchors(axis, size);
  }
}

}  // namespace engine
