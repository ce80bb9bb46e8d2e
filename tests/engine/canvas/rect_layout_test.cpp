#include "engine/canvas/rect_layout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A 1080 x 1920 parent with its pivot at the centre.
const Rect kParent{{-540, -960}, {1080, 1920}};

struct PlaceCase {
  const char* name;
  RectAnchors anchors;
  glm::vec2 pivotPosition;
  Rect rect;
};

class PlaceRectTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceRectTest, PlacesPivotAndRect) {
  const RectPlacement p = PlaceRect(kParent, GetParam().anchors);
  EXPECT_EQ(p.pivotPosition, GetParam().pivotPosition);
  EXPECT_EQ(p.rect, GetParam().rect);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, PlaceRectTest,
    testing::Values(
        // A point anchor at the centre: the anchored position moves the pivot from the centre.
        PlaceCase{"centre",
                  {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {200, 100}},
                  {10, 20},
                  {{-100, -50}, {200, 100}}},
        // Top-right corner, pivot at its own top right, pushed 40 in from each edge.
        PlaceCase{"corner", {{1, 1}, {1, 1}, {1, 1}, {-40, -40}, {124, 124}}, {500, 920}, {{-124, -124}, {124, 124}}},
        // Stretched over the whole parent with 30 inset on each side.
        PlaceCase{"stretch", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-60, -60}}, {0, 0}, {{-510, -930}, {1020, 1860}}},
        // Stretched across the top band, 112 high, pivot at its top.
        PlaceCase{"band", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -384}, {0, 112}}, {0, 576}, {{-540, -112}, {1080, 112}}},
        // A stretched pivot at the left edge: the anchored position is measured from the anchors' left.
        PlaceCase{
            "stretch pivot", {{0.25f, 0}, {0.75f, 1}, {0, 0}, {5, 0}, {0, 0}}, {-265, -960}, {{0, 0}, {540, 1920}}}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

TEST(RectLayout, OffsetsMoveOneCornerAndKeepTheOther) {
  RectAnchors a{{0, 0}, {1, 1}, {0.25f, 0.75f}, {3, 4}, {-20, -30}};
  const glm::vec2 max = OffsetMax(a);
  SetOffsetMin(a, {12, 18});
  EXPECT_EQ(OffsetMin(a), glm::vec2(12, 18));
  EXPECT_EQ(OffsetMax(a), max);
  const glm::vec2 min = OffsetMin(a);
  SetOffsetMax(a, {-7, -9});
  EXPECT_EQ(OffsetMax(a), glm::vec2(-7, -9));
  EXPECT_EQ(OffsetMin(a), min);
  // Placed, the corners sit at the anchors plus the offsets.
  const RectPlacement p = PlaceRect(kParent, a);
  EXPECT_EQ(p.pivotPosition + p.rect.min, kParent.min + glm::vec2(12, 18));
  EXPECT_EQ(p.pivotPosition + p.rect.Max(), kParent.Max() + glm::vec2(-7, -9));
}

TEST(RectLayout, SizeWithCurrentAnchorsAbsorbsTheSpan) {
  RectAnchors a{{0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  SetSizeWithCurrentAnchors(a, kParent, 0, 300);
  EXPECT_FLOAT_EQ(PlaceRect(kParent, a).rect.Width(), 300);
}

TEST(RectLayout, IntersectionAndAspectFit) {
  const Rect a{{0, 0}, {100, 100}};
  EXPECT_EQ(a.Intersection({{50, 60}, {100, 100}}), (Rect{{50, 60}, {50, 40}}));
  EXPECT_EQ(a.Intersection({{200, 0}, {10, 10}}).size, glm::vec2(0, 0));
  EXPECT_EQ(FitPreservingAspect({{0, 0}, {200, 100}}, {50, 50}), (Rect{{50, 0}, {100, 100}}));
}

}  // namespace
}  // namespace engine
