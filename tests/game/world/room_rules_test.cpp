/*
 * Checks the room formulas for milestones, income, prices, use time, reported levels, slot looks
 * and sound. The tests take their numbers from one sample room built afresh by a helper, so each
 * expected value can be worked out by hand from its fields.
 */
#include "game/world/room_rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace paw {
namespace {

RoomType Room() {
  RoomType room;
  room.incomeBase = Ombrix(4);
  room.costUnlock = Ombrix(100);
  room.costLevelBase = Ombrix(200);
  room.kIncomeLevel = 1.1f;
  room.kCostLevel = 1.17f;
  room.kCostStack = 6;
  room.kCostTime = 4;
  room.timespanBase = 5;
  room.levelMilestoneMultipliers = {{10, 2}, {25, 3}};
  room.timeReductionMultipliers = {0.9f, 0.8f, 0.5f};
  room.audioFalloffDistance = 60;
  room.audioIntensity = 1;
  return room;
}

TEST(RoomRulesTest, MilestonesMultiplyOnceReached) {
  RoomType room = Room();
  const auto& milestones = room.levelMilestoneMultipliers;
  EXPECT_EQ(TotalLevelMilestoneMultiplier(milestones, 9), 1);
  // Reached milestones multiply together: level 30 has passed 10 and 25, giving 2 × 3.
  EXPECT_EQ(TotalLevelMilestoneMultiplier(milestones, 30), 6);
  EXPECT_EQ(TotalLevelMilestoneMultiplier({}, 30), 1);
  EXPECT_EQ(GetMilestone(milestones, 9), 0);
  EXPECT_EQ(GetMilestone(milestones, 10), 1);
  EXPECT_EQ(GetMilestone(milestones, 30), 2);
  EXPECT_EQ(CurrentLevelMilestoneMultiplier(milestones, 3).multiplier, 1);
  // Before the first milestone a neutral entry comes back, with multiplier 1 and level 0.
  EXPECT_EQ(CurrentLevelMilestoneMultiplier(milestones, 3).levelRequired, 0);
  EXPECT_EQ(CurrentLevelMilestoneMultiplier(milestones, 12).levelRequired, 10);
  EXPECT_EQ(NextLevelMilestoneMultiplier(milestones, 10).levelRequired, 25);
  // Past the last milestone the last one is returned again, so callers get an entry even when
  // nothing is left to reach.
  EXPECT_EQ(NextLevelMilestoneMultiplier(milestones, 99).levelRequired, 25);
  EXPECT_TRUE(IsMilestoneLevel(milestones, 25));
  EXPECT_FALSE(IsMilestoneLevel(milestones, 26));
}

TEST(RoomRulesTest, IncomeGrowsWithLevelStackAndMilestones) {
  RoomType room = Room();
  // Level 1, one slot, no milestone: multiplierGlobal × incomeBase × 2.
  EXPECT_EQ(ProductionOutput(room, 1.5f, 1, 1), Ombrix(12));
  // Level 30, 3 slots: 4 × 1.1^29 × 3 × 6 × 2 (the factor is authored in single precision).
  Ombrix level30 = ProductionOutput(room, 1, 30, 3);
  // An Ombrix holds a base value and a power of 1000, so it is expanded to a plain number before
  // comparing. The tolerance is tight enough that 1.1 in place of 1.1f would fail.
  EXPECT_NEAR(level30.baseValue() * std::pow(1000.0, static_cast<double>(level30.kPower())),
              4 * std::pow(double{1.1f}, 29) * 3 * 6 * 2, 1e-6);
  EXPECT_EQ(ProductionRate(Ombrix(12), 4), Ombrix(3));
}

TEST(RoomRulesTest, PricesStartFromTheirBases) {
  RoomType room = Room();
  EXPECT_EQ(UpgradeLevelCost(room, 1), Ombrix(100));
  // 100 × 6², the exponent being one less than the stack of 3. The speed price below uses its
  // level directly: 200 × 4² = 3200.
  EXPECT_EQ(UpgradeStackCost(room, 3), Ombrix(3600));
  EXPECT_EQ(UpgradeTimeCost(room, 0), Ombrix(200));
  EXPECT_EQ(UpgradeTimeCost(room, 2), Ombrix(3200));
  EXPECT_NEAR(UpgradeLevelCost(room, 3).baseValue(), 100 * std::pow(double{1.17f}, 2), 1e-9);
}

TEST(RoomRulesTest, SpeedLevelsShortenTheUse) {
  RoomType room = Room();
  EXPECT_FLOAT_EQ(TimespanAfterUpgrade(room, 0), 5);
  EXPECT_FLOAT_EQ(TimespanAfterUpgrade(room, 1), 4.5f);
  // Each factor applies to the base time, not to the previous step: 5 × 0.5 = 2.5, where chaining
  // all three would give 1.8.
  EXPECT_FLOAT_EQ(TimespanAfterUpgrade(room, 3), 2.5f);  // the last step
  // After a load speed level 0 runs at the base as before it, and a value past the end at the last.
  EXPECT_FLOAT_EQ(TimespanAfterLoad(room, 0), 5);
  EXPECT_FLOAT_EQ(TimespanAfterLoad(room, 1), 4.5f);
  EXPECT_FLOAT_EQ(TimespanAfterLoad(room, 7), 2.5f);
}

TEST(RoomRulesTest, LevelUpsAreReportedAtRoundLevels) {
  std::vector<int> reported;
  // Running past 2000 also proves that reports stop there.
  for (int level = 1; level <= 2100; ++level) {
    if (ReportsLevelUp(level)) reported.push_back(level);
  }
  std::vector<int> expected = {5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 75, 80, 90, 100};
  for (int level = 125; level <= 2000; level += 25) expected.push_back(level);
  EXPECT_EQ(reported, expected);
}

TEST(RoomRulesTest, SlotLooksFollowTheMilestoneCount) {
  EXPECT_EQ(SlotModelVariant(-1), std::nullopt);
  EXPECT_EQ(SlotModelVariant(0), 0);
  EXPECT_EQ(SlotModelVariant(3), 3);
  // Four looks exist, 0 to 3, so higher milestone counts keep the last one.
  EXPECT_EQ(SlotModelVariant(5), 3);
}

TEST(RoomRulesTest, RoomSoundFadesWithDistanceAndSlots) {
  RoomType room = Room();
  // The distance share 60 / 6 / 60 would still be about 0.17 here, so the silence comes from a
  // separate cut-off.
  EXPECT_EQ(RoomSoundVolume(room, 60, 1, 1), 0);  // at the fall-off distance: silent
  EXPECT_EQ(RoomSoundVolume(room, 80, 1, 1), 0);
  EXPECT_FLOAT_EQ(RoomSoundVolume(room, 5, 1, 1), 11.0f / 12);  // near: full, less one twelfth
  // Eight slots take off eight twelfths, leaving 1/3.
  EXPECT_FLOAT_EQ(RoomSoundVolume(room, 5, 1, 8), 1.0f / 3);
  EXPECT_FLOAT_EQ(RoomSoundVolume(room, 20, 0.5f, 0), 0.25f);  // 60 / 6 / 20 = 0.5, × half the setting
  EXPECT_TRUE(RoomSoundDrawPlays(2, 2.5f));
  EXPECT_FALSE(RoomSoundDrawPlays(3, 2.5f));
}

}  // namespace
}  // namespace paw
