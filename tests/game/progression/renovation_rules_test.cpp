#include "game/progression/renovation_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace paw {
namespace {

TEST(RenovationRulesTest, ReachedLevelsMultiplyTheIncome) {
  std::vector<HotelLevel> levels(6);
  for (HotelLevel& level : levels) level.multiplierBonus = 100;
  std::vector<int> remote = {1, 50, 50, 30, 30, 30};
  std::vector<int> bonuses = LevelBonuses(levels, remote);
  const int64_t expected[] = {1, 50, 2'500, 75'000, 2'250'000, 67'500'000};
  for (int level = 1; level <= 6; ++level) EXPECT_EQ(PrestigeBoost(bonuses, level), expected[level - 1]);
  // Huge remote factors saturate instead of wrapping round to a negative income.
  const std::vector<int> huge(6, 2'000'000'000);
  EXPECT_EQ(PrestigeBoost(huge, 6), std::numeric_limits<int64_t>::max());
  std::vector<int> threeParts = {1, 2, 3};
  EXPECT_EQ(LevelBonuses(levels, threeParts), std::vector<int>(6, 100));
}

TEST(RenovationRulesTest, TheSignShowsTheNextPriceAndTheTopLevelsOwn) {
  EXPECT_EQ(ShownPriceLevelIndex(1, 6), 1);
  EXPECT_EQ(ShownPriceLevelIndex(5, 6), 5);
  EXPECT_EQ(ShownPriceLevelIndex(6, 6), 5);
}

TEST(RenovationRulesTest, TheSiteIsReadyOnceTheLevelsLastRoomIsBuilt) {
  std::vector<RoomProgress> rooms = {{1, true}, {1, true}, {1, false}, {2, false}};
  EXPECT_FALSE(RenovationSiteReady(rooms, 1));
  rooms[2].unlocked = true;
  EXPECT_TRUE(RenovationSiteReady(rooms, 1));
  rooms[1].unlocked = false;  // only the last room counts
  EXPECT_TRUE(RenovationSiteReady(rooms, 1));
  EXPECT_FALSE(RenovationSiteReady(rooms, 2));
}

TEST(RenovationRulesTest, ProgressComparesAmountsAcrossPowers) {
  EXPECT_FLOAT_EQ(RenovationProgress(Ombrix(500), Ombrix(2000)), 0.25f);
  EXPECT_NEAR(RenovationProgress(Ombrix(5.0, 16), Ombrix(1.0, 17)), 0.005f, 1e-7);  // 5e48 of 1e51
  EXPECT_FLOAT_EQ(RenovationProgress(Ombrix(3.0, 5), Ombrix(1.5, 5)), 2);
}

TEST(RenovationRulesTest, OnlyExistingLevelsAreTargetsAndADownwardRenovationLocksTheHigherOnes) {
  for (int level : {0, -1, 7, 100}) EXPECT_FALSE(RenovationTargetValid(level, 6)) << level;
  for (int level = 1; level <= 6; ++level) EXPECT_TRUE(RenovationTargetValid(level, 6));
  EXPECT_EQ(LevelsReachedAfter(4, 6), (std::vector<bool>{true, true, true, true, false, false}));
  EXPECT_EQ(LevelsReachedAfter(2, 6), (std::vector<bool>{true, true, false, false, false, false}));
}

TEST(RenovationRulesTest, TheBuildListScrollsToTheFirstRoomStillToBuild) {
  std::vector<RoomProgress> rooms(10, {1, true});
  EXPECT_EQ(BuildTargetIndex(rooms), 9);  // all built: the last room
  rooms[6].unlocked = rooms[8].unlocked = false;
  EXPECT_EQ(BuildTargetIndex(rooms), 6);
  EXPECT_EQ(BuildTargetIndex({}), 0);
  // Content 2200 tall in a 1200 viewport: the first five rows need no scroll.
  for (int target = 0; target < 5; ++target) EXPECT_FLOAT_EQ(BuildListScroll(target, 2200, 1200, 10), 0);
  EXPECT_FLOAT_EQ(BuildListScroll(6, 2200, 1200, 10), 700);
  EXPECT_FLOAT_EQ(BuildListScroll(9, 2200, 1200, 10), 1000);
  EXPECT_FLOAT_EQ(BuildListScroll(9, 800, 1200, 10), 0);  // a list shorter than its view stays put
}

TEST(RenovationRulesTest, StarRowsAreCentred) {
  // The renovate tab: the reached levels and the next one, all six at the top.
  EXPECT_EQ(RenovateTabStarCount(1, 6), 2);
  EXPECT_EQ(RenovateTabStarCount(6, 6), 6);
  EXPECT_FLOAT_EQ(RenovateTabStarX(0, 2), -28);
  EXPECT_FLOAT_EQ(RenovateTabStarX(1, 2), 28);
  // The sequence at level 2: one old star slides from 0 to -55, the new one lands at +55.
  EXPECT_FLOAT_EQ(SequenceOldStarX(0, 2), 0);
  EXPECT_FLOAT_EQ(SequenceNewStarX(2), 55);
  for (int level = 2; level <= 6; ++level) {
    const float oldFirst = SequenceOldStarX(0, level) - 55;
    EXPECT_FLOAT_EQ(oldFirst, -SequenceNewStarX(level)) << level;  // the new row is centred
  }
  // The sign at level 3: -0.4, 0 and +0.4.
  EXPECT_FLOAT_EQ(SignStarOffset(0, 3), -0.4f);
  EXPECT_FLOAT_EQ(SignStarOffset(1, 3), 0);
  EXPECT_FLOAT_EQ(SignStarOffset(2, 3), 0.4f);
}

}  // namespace
}  // namespace paw
