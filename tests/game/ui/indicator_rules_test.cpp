/*
 * Pins down the numbers behind the floating signs: how each kind moves over its lifetime, which
 * pool entry is reused, and where a sign lands on the interface. The functions under test take
 * plain values and hand back a look, an index or a placement, so each check is a direct call at a
 * chosen moment without a scene or a clock. Cash signs get their speed from the clamped time
 * scale; the other looks are sampled at scale 1 or take no scale. Moments are picked on both sides
 * of a boundary, so a changed duration or limit fails here first.
 */
#include "game/ui/indicator_rules.h"

#include <vector>

#include <gtest/gtest.h>

namespace paw {
namespace {

// The two divisions make infinity and NaN. Infinity is held to 3 like any large value, but NaN
// compares false with everything, so a plain min and max could let it through; it must come out as
// 1.
TEST(IndicatorRules, TimeScaleIsHeldToOneToThree) {
  struct Row {
    float in, out;
  };
  const std::vector<Row> rows = {{0.5f, 1}, {1, 1}, {2, 2}, {4, 3}, {2.0f / 0.0f, 3}, {0.0f / 0.0f, 1}};
  for (const Row& row : rows) EXPECT_EQ(ClampIndicatorTimeScale(row.in), row.out) << row.in;
}

TEST(IndicatorRules, CashRisesAndFadesFasterForQuickRooms) {
  // A room with a 0.5 s use passes 4, held to 3: the sign rises in 2/3 s and fades from 1/3 s to 2/3 s.
  const float quick = ClampIndicatorTimeScale(2 / 0.5f);
  // 0.3 s lies before the fade starts at 1/3 s, 0.5 s lies inside it, and 0.6 s is still short of
  // the end at 2/3 s.
  EXPECT_FLOAT_EQ(LookAt(IndicatorType::Cash, 0.3f, quick).textAlpha, 1);
  EXPECT_LT(LookAt(IndicatorType::Cash, 0.5f, quick).textAlpha, 1);
  EXPECT_FALSE(LookAt(IndicatorType::Cash, 0.6f, quick).done);
  // The extra millisecond keeps float rounding of 2/3 times 3 from landing just under the end.
  const IndicatorLook end = LookAt(IndicatorType::Cash, 2.0f / 3 + 0.001f, quick);
  EXPECT_TRUE(end.done);
  EXPECT_FLOAT_EQ(end.rise, 2);
  EXPECT_FLOAT_EQ(end.textAlpha, 0);
  EXPECT_FLOAT_EQ(end.scale, 0.85f);
  // A slow room's sign takes the full two seconds.
  EXPECT_FALSE(LookAt(IndicatorType::Cash, 1.9f, 1).done);
  EXPECT_TRUE(LookAt(IndicatorType::Cash, 2, 1).done);
  // It pops from half size.
  EXPECT_FLOAT_EQ(LookAt(IndicatorType::Cash, 0, 1).scale, 0.5f);
}

TEST(IndicatorRules, EmojiPopsHoldsAndLeavesAfterTwoSeconds) {
  EXPECT_FLOAT_EQ(LookAt(IndicatorType::Emoji, 0, 1).iconAlpha, 0);
  const IndicatorLook held = LookAt(IndicatorType::Emoji, 1.2f, 1);
  EXPECT_FLOAT_EQ(held.iconAlpha, 1);
  EXPECT_FLOAT_EQ(held.scale, 1);
  // The icon is almost clear before it is removed, so it does not vanish with a jump. A straight
  // fade from full at 1.2 s to nothing at 2 s would still be at 0.0125 here.
  EXPECT_NEAR(LookAt(IndicatorType::Emoji, 2 - 0.01f, 1).iconAlpha, 0, 1e-4f);
  EXPECT_FALSE(LookAt(IndicatorType::Emoji, 1.99f, 1).done);
  EXPECT_TRUE(LookAt(IndicatorType::Emoji, 2, 1).done);
}

TEST(IndicatorRules, MarkersStayUntilHiddenAndLoop) {
  for (IndicatorType type : {IndicatorType::Building, IndicatorType::Renovation, IndicatorType::Dividend,
                             IndicatorType::RenovationInsufficient}) {
    EXPECT_FALSE(LookAt(type, 1000, 1).done) << static_cast<int>(type);
  }
  // The rising light waits 0.7 s, then the marker grows to full size over a second.
  EXPECT_FLOAT_EQ(LookAt(IndicatorType::Building, 0.7f, 1).scale, 0.5f);
  EXPECT_FLOAT_EQ(LookAt(IndicatorType::Building, 1.7f, 1).scale, 1);
  EXPECT_FLOAT_EQ(LookAt(IndicatorType::Building, 1.7f, 1).highlightY, 2.5f);
  // The hammer swings up to 90 degrees in 1.5 s, back in 0.75 s, and again.
  EXPECT_FLOAT_EQ(LookAt(IndicatorType::Building, 1.5f, 1).iconTurn, 90);
  // One swing cycle is 1.5 + 0.75 = 2.25 s, so the hammer is back at 0 here, and 1.5 s into the
  // second cycle it is at 90 again.
  EXPECT_NEAR(LookAt(IndicatorType::Building, 2.25f, 1).iconTurn, 0, 1e-3f);
  EXPECT_NEAR(LookAt(IndicatorType::Building, 2.25f + 1.5f, 1).iconTurn, 90, 1e-3f);
  // The dividend coin bobs a unit up and back every three seconds.
  EXPECT_NEAR(LookAt(IndicatorType::Dividend, 1.5f, 1).rise, 1, 1e-4f);
  EXPECT_NEAR(LookAt(IndicatorType::Dividend, 3, 1).rise, 0, 1e-4f);
}

TEST(IndicatorRules, PoolTakesTheFirstFreeOfTheKind) {
  const std::vector<PoolEntry> pool = {{IndicatorType::Dividend, true},
                                       {IndicatorType::Cash, true},
                                       {IndicatorType::Emoji, false},
                                       {IndicatorType::Cash, false},
                                       {IndicatorType::Cash, false}};
  // Entry 1 is also Cash but its flag marks it as taken, and of the free entries 3 and 4 the lower
  // index wins.
  EXPECT_EQ(ChooseFromPool(pool, IndicatorType::Cash), 3);
  EXPECT_EQ(ChooseFromPool(pool, IndicatorType::Emoji), 2);
  EXPECT_EQ(ChooseFromPool(pool, IndicatorType::Dividend), 0);  // the one coin, shown or not
  // -1 means the pool holds no entry of the kind; it must not be used as an index.
  EXPECT_EQ(ChooseFromPool(pool, IndicatorType::Renovation), -1);
  EXPECT_TRUE(CreatedWhenNoneFree(IndicatorType::Cash));
  EXPECT_TRUE(CreatedWhenNoneFree(IndicatorType::Emoji));
  EXPECT_TRUE(CreatedWhenNoneFree(IndicatorType::Building));
  EXPECT_FALSE(CreatedWhenNoneFree(IndicatorType::Renovation));
  EXPECT_FALSE(CreatedWhenNoneFree(IndicatorType::RenovationInsufficient));
  EXPECT_FALSE(CreatedWhenNoneFree(IndicatorType::Dividend));
}

TEST(IndicatorRules, ProgressBarShowsAtLeastATenth) {
  struct Row {
    float value, x, width;
  };
  // The width is 7 times the value, with the value held to 0.1..1, and x is the bar's middle. For
  // 0.5 that gives 3.5 wide at (3.5 - 7) / 2 = -1.75, so the left edge stays at -3.5 for every
  // row.
  const std::vector<Row> rows = {{0, -3.15f, 0.7f}, {0.5f, -1.75f, 3.5f}, {2, 0, 7}, {-1, -3.15f, 0.7f}};
  for (const Row& row : rows) {
    const ProgressPlacement bar = ProgressBarPlacement(row.value);
    EXPECT_NEAR(bar.x, row.x, 1e-5f) << row.value;
    EXPECT_NEAR(bar.width, row.width, 1e-5f) << row.value;
  }
}

TEST(IndicatorRules, HeartRisesLeaningAwayAndIsFreeAfterASecond) {
  const EffectLook start = HeartLook(0, 1, 5.5f);
  EXPECT_FLOAT_EQ(start.offset.y, 1.5f);
  EXPECT_FLOAT_EQ(start.alpha, 0);
  EXPECT_FLOAT_EQ(start.scale, 0.5f);
  // Alpha is 0 at both ends and full here, so the heart fades in as well as out.
  EXPECT_FLOAT_EQ(HeartLook(0.4f, 1, 5.5f).alpha, 1);
  const EffectLook end = HeartLook(1, 1, 5.5f);
  EXPECT_TRUE(end.done);
  EXPECT_FLOAT_EQ(end.offset.y, 5.5f);
  EXPECT_FLOAT_EQ(end.offset.x, 1);
  EXPECT_FLOAT_EQ(end.turn, -10);
  EXPECT_FLOAT_EQ(end.alpha, 0);
  EXPECT_FLOAT_EQ(end.scale, 1.75f);
}

TEST(IndicatorRules, TapRingIsQuickOnTheGroundAndLingersOnAnObject) {
  EXPECT_TRUE(TapRingLook(0.4f, false).done);
  EXPECT_FLOAT_EQ(TapRingLook(0.4f, false).scale, 2);
  // On an object the ring is still fully opaque at 0.9 s, long after a ground ring has ended at
  // 0.4 s.
  EXPECT_FLOAT_EQ(TapRingLook(0.9f, true).alpha, 1);
  EXPECT_FALSE(TapRingLook(1.5f, true).done);
  EXPECT_FLOAT_EQ(TapRingLook(2, true).scale, 2.5f);
  EXPECT_TRUE(TapRingLook(2, true).done);
  EXPECT_TRUE(MilestoneGlowLook(1).done);
  EXPECT_FLOAT_EQ(MilestoneGlowLook(0).alpha, 1);
}

TEST(IndicatorRules, SignsSitOnTheInterfaceOverTheWorldAtAnyZoom) {
  const glm::vec2 root(1080, 1920);
  // The root's origin is its centre with y upwards, so 0.5 is taken off before scaling: (0.75 -
  // 0.5) * 1080 = 270 and (0.25 - 0.5) * 1920 = -480. The depth of 10 plays no part.
  EXPECT_EQ(ViewportToRoot({0.5f, 0.5f, 10}, root), glm::vec2(0, 0));
  EXPECT_EQ(ViewportToRoot({0, 1, 10}, root), glm::vec2(-540, 960));
  EXPECT_EQ(ViewportToRoot({0.75f, 0.25f, 10}, root), glm::vec2(270, -480));
  EXPECT_TRUE(SignOnScreen({0.5f, 0.5f, 1}));
  EXPECT_TRUE(SignOnScreen({1.1f, 0.5f, 1}));  // half a sign over the edge still shows
  // A negative depth is behind the camera, where a point can still project to the middle of the
  // view, so x and y alone cannot decide.
  EXPECT_FALSE(SignOnScreen({0.5f, 0.5f, -1}));
  EXPECT_FALSE(SignOnScreen({2, 0.5f, 1}));
  // Readable however far the camera zooms (its sizes run 12..40): never below 0.8, never above 1.25.
  EXPECT_FLOAT_EQ(SignZoomScale(20), 1);
  EXPECT_GT(SignZoomScale(12), 1);
  EXPECT_LT(SignZoomScale(40), 1);
  EXPECT_GE(SignZoomScale(40), 0.8f);
  EXPECT_LE(SignZoomScale(1), 1.25f);
}

}  // namespace
}  // namespace paw
