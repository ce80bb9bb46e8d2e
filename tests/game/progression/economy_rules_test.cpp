/*
 * Checks the income multiplier, the timed boosts and the bonus for time away, with the current
 * time passed in so that no test has to wait.
 */
#include "game/progression/economy_rules.h"

#include <gtest/gtest.h>

namespace paw {
namespace {

using namespace std::chrono;

const sys_seconds kNow = sys_days(2025y / June / 1) + hours(12);
const std::vector<BoostTier> kTiers = {{2}, {2.5f}, {3}, {4}, {5}};

TEST(EconomyRulesTest, GlobalMultiplierMultipliesEveryBoost) {
  // 1.5 x 2 x 50 x 2 x 1 = 300; a single zero factor brings the whole product to zero.
  EXPECT_FLOAT_EQ(GlobalMultiplier(1.5f, 2, 50, 2, 1), 300);
  EXPECT_FLOAT_EQ(GlobalMultiplier(1, 2, 50, 2, 0), 0);
}

TEST(EconomyRulesTest, APlainBoostAddsFifteenMinutesUpToTwoHours) {
  MarketingBoost boost;  // long expired
  boost = AddMarketingBoost(boost, false, 5, kNow);
  boost = AddMarketingBoost(boost, false, 5, kNow + seconds(30));
  // The second grant extends the running expiry, so the 30 seconds between the two add nothing.
  EXPECT_EQ(boost.expiry - kNow, minutes(30));
  for (int i = 0; i < 7; ++i) boost = AddMarketingBoost(boost, false, 5, kNow);
  // Seven more grants would reach 30 + 105 = 135 minutes, so the limit of 120 applies.
  EXPECT_EQ(boost.expiry - kNow, minutes(120));
  MarketingBoostNow state = RefreshMarketingBoost(boost, false, kTiers, kNow);
  EXPECT_EQ(state.remaining, minutes(120));
  EXPECT_FLOAT_EQ(state.factor, 2);
}

TEST(EconomyRulesTest, AnAdditiveBoostResetsToAnHourAndClimbsTheTiers) {
  MarketingBoost boost;
  for (int grant = 1; grant <= 7; ++grant) {
    boost = AddMarketingBoost(boost, true, 5, kNow + minutes(grant));
    EXPECT_EQ(boost.expiry - (kNow + minutes(grant)), minutes(60));
    // Grants six and seven still renew the hour but stay on tier 5.
    EXPECT_EQ(boost.tier, std::min(grant, 5));
  }
  EXPECT_FLOAT_EQ(RefreshMarketingBoost(boost, true, kTiers, kNow + minutes(8)).factor, 5);
  // The last grant, at 7 minutes, ran out at 67.
  MarketingBoostNow expired = RefreshMarketingBoost(boost, true, kTiers, kNow + hours(2));
  EXPECT_EQ(expired.tier, 0);
  EXPECT_EQ(expired.remaining, seconds(0));
  EXPECT_FLOAT_EQ(expired.factor, 1);
}

TEST(EconomyRulesTest, TheAwayBonusNeedsTwoMinutesAndStopsAtTenHours) {
  Ombrix income(100);  // per second
  EXPECT_FALSE(AwayBonus(income, minutes(1) + seconds(59), true));
  EXPECT_FALSE(AwayBonus(income, hours(3), false));
  ASSERT_TRUE(AwayBonus(income, minutes(2), true));
  // 100 × 120 × 0.75, with the hours held in single precision as the hub holds them.
  Ombrix twoMinutes = *AwayBonus(income, minutes(2), true);
  // The value is held in thousands here: 9.0 at power 1 is 9,000.
  EXPECT_EQ(twoMinutes.kPower(), 1);
  EXPECT_NEAR(twoMinutes.baseValue(), 9.0, 1e-5);
  // Thirty hours count as ten: 100 x 36,000 x 0.75 = 2,700,000.
  EXPECT_EQ(*AwayBonus(income, hours(30), true), Ombrix(2'700'000));
  EXPECT_FALSE(ShowsWelcomeBack(*AwayBonus(Ombrix(0), hours(1), true)));
  EXPECT_FALSE(ShowsWelcomeBack(Ombrix(10)));
  EXPECT_TRUE(ShowsWelcomeBack(Ombrix(11)));
}

}  // namespace
}  // namespace paw
