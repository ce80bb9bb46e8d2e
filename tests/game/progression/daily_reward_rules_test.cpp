/*
 * Checks the daily reward's rules as plain functions of dates, counts and cards, with no scene or
 * clock.
 */
#include "game/progression/daily_reward_rules.h"

#include <gtest/gtest.h>

namespace paw {
namespace {

using namespace std::chrono;

TEST(DailyRewardRulesTest, ANewLocalDayCountsOnceAndWaitsWhileTilesRemain) {
  local_days monday = local_days(2025y / March / 3);
  // Playing again on the same local day leaves the count at 2 and offers nothing.
  EXPECT_EQ(CountPlayDay(monday, monday, 2, 7).userDaysDistinct, 2);
  EXPECT_FALSE(CountPlayDay(monday, monday, 2, 7).dailyRewardPending);
  PlayDays tuesday = CountPlayDay(monday, monday + days(1), 2, 7);
  EXPECT_EQ(tuesday.userDaysDistinct, 3);
  EXPECT_TRUE(tuesday.dailyRewardPending);
  PlayDays eighth = CountPlayDay(monday, monday + days(9), 7, 7);  // missed days do not matter
  // The eighth distinct day is past the last of the 7 tiles, so the count still rises but no
  // reward waits.
  EXPECT_EQ(eighth.userDaysDistinct, 8);
  EXPECT_FALSE(eighth.dailyRewardPending);
  EXPECT_FALSE(ShowsDailyRewardButton(8, 7));
  EXPECT_TRUE(ShowsDailyRewardButton(7, 7));
}

TEST(DailyRewardRulesTest, TheHighlightMovesToTomorrowOnceClaimed) {
  // Days count from 1 and tiles from 0, so day 3 is tile 2. Once claimed, tile 3 is highlighted.
  EXPECT_EQ(HighlightedTile(3, false, 7), 2);
  EXPECT_EQ(HighlightedTile(3, true, 7), 3);
  EXPECT_EQ(HighlightedTile(7, true, 7), std::nullopt);  // the last day has no tomorrow
}

TEST(DailyRewardRulesTest, AClaimedDayOpensItsOwnPack) {
  CardTypeClass gems{.type = CardType::Gem};
  std::vector<Drop> gemDrops = DailyRewardDrops({CardType::Gem, CardID::Gems}, gems);
  ASSERT_EQ(gemDrops.size(), 1u);
  EXPECT_EQ(gemDrops[0].amountMin, 10);
  EXPECT_EQ(gemDrops[0].amountMax, 10);
  CardTypeClass rare{.type = CardType::BreedRare, .hasMilestones = true, .milestones = {2, 4, 8}};
  std::vector<Drop> breed = DailyRewardDrops({CardType::BreedRare, CardID::WelshCorgi}, rare);
  ASSERT_EQ(breed.size(), 2u);
  EXPECT_EQ(breed[1].ID, CardID::WelshCorgi);
  // A breed day gives two drops; the second is a single card of the breed named by that day.
  EXPECT_EQ(breed[1].amountMax, 1);
}

}  // namespace
}  // namespace paw
