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

}  // namespace
}  // namespace paw
