/*
 * Checks how layout groups place and size children, and how a content size fitter then sizes the
 * group's own rectangle. Each test builds a small tree under the fixture's canvas, sets the
 * group's fields directly, and calls Refresh or GetDrawList before it reads any geometry, since
 * that is when the layout is brought up to date. Expected places are written from the parent's
 * top-left corner with y downwards, the way padding and rows are counted, and TopLeft converts to
 * that from the canvas's upward y.
 */
#include "engine/canvas/layout.h"

#include "canvas_fixture.h"
#include "engine/scene/object.h"

namespace engine::testing {
namespace {

class LayoutTest : public CanvasTest {
 protected:
  // A child of `parent` with a preferred height (and width) stated by a layout element.
  RectTransform& Entry(Object& parent, const char* name, glm::vec2 preferred) {
    // Starts at 10 x 10, unlike the sizes the tests expect, so a right size can only have come
    // from the layout.
    RectTransform& rect = MakeRect(name, {0, 0}, {10, 10}, &parent);
    rect.GetObject().AddComponent<LayoutElement>().preferredSize = preferred;
    return rect;
  }
  // Top-left corner of a rectangle, in its parent's space measured from the parent's top-left.
  static glm::vec2 TopLeft(const RectTransform& rect) {
    const Rect parent = rect.ParentRect();
    // The local position is that of the pivot and GetRect is measured from the pivot, so their sum
    // is the corner. For a 200 x 100 child with its pivot centred at (-158, 0) in a centred 1000 x
    // 200 parent, the corner is (-258, 50), which comes out as (242, 50).
    const glm::vec2 local = glm::vec2(rect.LocalPosition()) + glm::vec2(rect.GetRect().min.x, rect.GetRect().Max().y);
    return {local.x - parent.min.x, parent.Max().y - local.y};
  }
};

TEST_F(LayoutTest, AColumnStacksWithPaddingAndSpacingAndItsFitterTakesTheHeight) {
  RectTransform& list = MakeRect("List", {0, 0}, {600, 100});
  VerticalLayoutGroup& column = list.GetObject().AddComponent<VerticalLayoutGroup>();
  // Left, right, top, bottom: the unequal 32 and 16 would show up a top and bottom that were
  // swapped.
  column.padding = {24, 24, 32, 16};
  column.spacing = 20;
  column.controlChildWidth = column.controlChildHeight = true;
  column.forceExpandWidth = true;
  ContentSizeFitter& fitter = list.GetObject().AddComponent<ContentSizeFitter>();
  fitter.verticalFit = ContentSizeFitter::Fit::kPreferredSize;
  RectTransform& a = Entry(list.GetObject(), "A", {-1, 100});
  RectTransform& b = Entry(list.GetObject(), "B", {-1, 150});
  RectTransform& hidden = Entry(list.GetObject(), "Hidden", {-1, 500});
  hidden.GetObject().SetActive(false);
  canvas->Refresh();

  // 318 in all: the inactive entry adds neither its 500 nor a second spacing.
  EXPECT_FLOAT_EQ(list.Size().y, 32 + 100 + 20 + 150 + 16);
  EXPECT_EQ(TopLeft(a), glm::vec2(24, 32));
  EXPECT_EQ(TopLeft(b), glm::vec2(24, 32 + 100 + 20));
  // The width is stretched to the 600 of the list less 24 on each side, 552, while the height is
  // the preferred 150.
  EXPECT_EQ(b.Size(), glm::vec2(600 - 48, 150));

  // Showing the hidden entry lays the column out again on the next refresh.
  hidden.GetObject().SetActive(true);
  canvas->Refresh();
  EXPECT_FLOAT_EQ(list.Size().y, 32 + 100 + 20 + 150 + 20 + 500 + 16);
  EXPECT_EQ(TopLeft(hidden), glm::vec2(24, 32 + 100 + 20 + 150 + 20));
}

TEST_F(LayoutTest, ARowCentresChildrenThatDoNotFillIt) {
  RectTransform& bar = MakeRect("Bar", {0, 0}, {1000, 200});
  HorizontalLayoutGroup& row = bar.GetObject().AddComponent<HorizontalLayoutGroup>();
  row.spacing = 16;
  row.childAlignment = ChildAlignment::kMiddleCenter;
  RectTransform& a = MakeRect("A", {0, 0}, {200, 100}, &bar.GetObject());
  RectTransform& b = MakeRect("B", {0, 0}, {300, 120}, &bar.GetObject());
  canvas->Refresh();
  // 516 wide in all, so 242 free on each side; each child centred on the row's height.
  EXPECT_EQ(TopLeft(a), glm::vec2(242, 50));
  // B is 120 high in a 200 high bar, which leaves 40 above it.
  EXPECT_EQ(TopLeft(b), glm::vec2(242 + 200 + 16, 40));
  EXPECT_EQ(b.Size(), glm::vec2(300, 120));  // sizes left alone
}

TEST_F(LayoutTest, AGridFillsRowsFromTheTopLeft) {
  RectTransform& gallery = MakeRect("Gallery", {0, 0}, {1000, 100});
  GridLayoutGroup& grid = gallery.GetObject().AddComponent<GridLayoutGroup>();
  grid.cellSize = {310, 430};
  grid.spacing = {16, 24};
  grid.padding = {10, 10, 20, 20};
  grid.constraint = GridLayoutGroup::Constraint::kFixedColumnCount;
  grid.constraintCount = 3;
  gallery.GetObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::kPreferredSize;
  RectTransform* cards[5];
  for (int i = 0; i < 5; ++i) cards[i] = &MakeRect("Card", {0, 0}, {1, 1}, &gallery.GetObject());
  canvas->Refresh();
  // Five cards in three columns need two rows, so the height is 924, whatever the 100 it began
  // with.
  EXPECT_FLOAT_EQ(gallery.Size().y, 20 + 430 + 24 + 430 + 20);
  EXPECT_EQ(TopLeft(*cards[2]), glm::vec2(10 + 2 * (310 + 16), 20));
  // Index 4 is row 1, column 1: one cell and one gap past the padding each way, at (336, 474).
  EXPECT_EQ(TopLeft(*cards[4]), glm::vec2(10 + 310 + 16, 20 + 430 + 24));
  EXPECT_EQ(cards[4]->Size(), glm::vec2(310, 430));
}

TEST_F(LayoutTest, ALayoutThatComesOrGoesAfterTheFirstRefreshIsTakenOrLeft) {
  RectTransform& bar = MakeRect("Bar", {0, 0}, {1000, 200});
  RectTransform& a = MakeRect("A", {0, 0}, {200, 100}, &bar.GetObject());
  RectTransform& b = MakeRect("B", {0, 0}, {300, 120}, &bar.GetObject());
  canvas->Refresh();
  HorizontalLayoutGroup& row = bar.GetObject().AddComponent<HorizontalLayoutGroup>();
  row.childAlignment = ChildAlignment::kUpperLeft;
  canvas->Refresh();
  // No spacing is set, so B starts right where the 200 wide A ends.
  EXPECT_EQ(TopLeft(b), glm::vec2(200, 0));

  // Gone, it no longer places its children: a moved one stays where it was put.
  row.SetEnabled(false);
  a.SetAnchoredPosition({5, 5});
  canvas->Refresh();
  EXPECT_EQ(a.AnchoredPosition(), glm::vec2(5, 5));
}

TEST_F(LayoutTest, ALaidOutCanvasSettlesAndIsNotRebuiltEveryFrame) {
  RectTransform& list = MakeRect("List", {0, 0}, {600, 100});
  list.GetObject().AddComponent<VerticalLayoutGroup>().controlChildHeight = true;
  Entry(list.GetObject(), "A", {-1, 100});
  canvas->GetDrawList();
  // Taken after the first list is built, so only rebuilds caused by a layout that keeps changing
  // something would raise it.
  const auto rebuilds = canvas->Rebuilds();
  for (int i = 0; i < 3; ++i) canvas->GetDrawList();
  EXPECT_EQ(canvas->Rebuilds(), rebuilds);
}

}  // namespace
}  // namespace engine::testing
