// The instant rewards' rules: the income gate, the bus's guests, where the shown buttons stack, the re-arm
// waits, the amounts, and the speed boost's time.
#include "game/core/instant_reward_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace paw {
namespace {

using namespace std::chrono;

// The income per second counts over a minute: 1.6667 × 60 is 100.002, just enough. A default
// amount earns nothing and stays shut, and Ombrix(5, 3) stands for 5 × 1000³ a second.
TEST(InstantRewardRules, IncomeGateOpensAtAHundredAMinute) {
  EXPECT_FALSE(IncomeHighEnough(Ombrix(1.65, 0)));   // 99 a minute
  EXPECT_TRUE(IncomeHighEnough(Ombrix(1.6667, 0)));  // 100 a minute
  EXPECT_FALSE(IncomeHighEnough(Ombrix()));
  EXPECT_TRUE(IncomeHighEnough(Ombrix(5, 3)));
}

TEST(InstantRewardRules, TheBusBringsHalfTheFreeSlotsUpToTen) {
  struct Case {
    int slots, guests, expected;
  };
  // Half the free slots, rounded toward zero and capped: (30 − 5) / 2 gives 12, held at 10, and (9
  // − 2) / 2 gives 3. The count has no floor at zero, so (3 − 9) / 2 stays −3 and callers must
  // accept a negative count.
  for (const auto& [slots, guests, expected] : {Case{30, 5, 10}, Case{9, 2, 3}, Case{8, 7, 0}, Case{3, 9, -3}}) {
    EXPECT_EQ(InstantGuestCount(slots, guests), expected) << slots << " slots, " << guests << " guests";
  }
}

TEST(InstantRewardRules, TheGuestsButtonWaitsForRoomAndFewGuests) {
  // These values sit on the edge: 8 usable slots and 15 − 10 = 5 free places are just enough. Each
  // copy below spoils one condition alone, so a failure points at that rule.
  GuestConditions ready{1, 0.5f, 8, 10, 15};
  EXPECT_TRUE(GuestButtonMayShow(ready));
  GuestConditions crowded = ready;
  crowded.clientRatio = 0.66f;
  GuestConditions fewSlots = ready;
  fewSlots.usableSlots = 7;
  GuestConditions full = ready;
  full.clientCapacity = 14;  // only 4 places free
  for (const GuestConditions& c : {crowded, fewSlots, full}) EXPECT_FALSE(GuestButtonMayShow(c));
}

TEST(InstantRewardRules, ShownButtonsStackDownFromTheTop) {
  struct Case {
    bool cash, guests;
    float guestsY, completeY;
  };
  // The top place is 550 and each button shown above lowers the next by 150. With both shown,
  // guests stand at 400 and completion at 250. A hidden guests button still gets a height but
  // takes no room.
  for (const auto& [cash, guests, guestsY, completeY] : {Case{true, true, 400, 250}, Case{true, false, 400, 400},
                                                         Case{false, true, 550, 400}, Case{false, false, 550, 550}}) {
    InstantButtonHeights heights = ArrangeInstantButtons(cash, guests);
    EXPECT_EQ(heights.guests, guestsY) << cash << guests;
    EXPECT_EQ(heights.completeAndBanner, completeY) << cash << guests;
  }
}

TEST(InstantRewardRules, ReArmWaitsAfterAClaim) {
  EXPECT_EQ(ReArmSeconds(InstantReward::Cash, true, 90), 5);
  EXPECT_EQ(ReArmSeconds(InstantReward::Cash, false, 90), 90);
  // Guests add 45 seconds to the given wait and completion adds 90, so 90 becomes 135 and 60
  // becomes 150.
  EXPECT_EQ(ReArmSeconds(InstantReward::Guests, false, 90), 135);
  EXPECT_EQ(ReArmSeconds(InstantReward::Complete, false, 60), 150);
  // The re-arm time is a remote value and may be any int: the extras hold at the end instead of wrapping.
  constexpr int kLongest = std::numeric_limits<int>::max();
  EXPECT_EQ(ReArmSeconds(InstantReward::Guests, false, kLongest - 10), kLongest);
  EXPECT_EQ(ReArmSeconds(InstantReward::Complete, false, kLongest), kLongest);
  // Only the upper end needs holding: adding 90 to the lowest int cannot overflow.
  EXPECT_EQ(ReArmSeconds(InstantReward::Complete, false, std::numeric_limits<int>::min()),
            std::numeric_limits<int>::min() + 90);
}

TEST(InstantRewardRules, AmountsFollowTheIncome) {
  // Cash is 120 seconds of income times both factors: 10 × 120 × 1.5 × 1. The dividend is 20
  // seconds times its one factor: 10 × 20 × 0.5 = 100.
  EXPECT_EQ(InstantCashAmount(Ombrix(10), 1.5f, 1), Ombrix(1800));
  EXPECT_EQ(InstantCashAmount(Ombrix(10), 1, 1.5f), Ombrix(1800));  // the placement's factor
  EXPECT_EQ(DividendAmount(Ombrix(10), 0.5f), Ombrix(100));
  EXPECT_EQ(DividendAmount(Ombrix(10), 1.5f), Ombrix(300));
}

TEST(InstantRewardRules, SpeedBoostGrantsAddUpAndEndUnderASecond) {
  const sys_seconds now = sys_days(year(2026) / 12 / 29) + hours(15);
  sys_seconds expiry = AddSpeedBoostTime(sys_seconds{}, now);  // an old end starts from now
  expiry = AddSpeedBoostTime(expiry, now);
  SpeedBoostNow twice = SpeedBoostAt(expiry, now);
  EXPECT_EQ(twice.remaining, minutes(10));
  EXPECT_EQ(twice.factor, 1.5f);
  EXPECT_TRUE(twice.running);
  // Each grant adds 5 minutes and the meter is not held at 1, so two grants read 2.
  EXPECT_FLOAT_EQ(twice.meter, 2);

  SpeedBoostNow lastSecond = SpeedBoostAt(now + seconds(1), now);
  EXPECT_EQ(lastSecond.factor, 1.5f);
  EXPECT_NE(lastSecond.text, "EXPIRED");
  // An end equal to now is already over, and an end in the past leaves zero seconds, not a
  // negative time.
  for (sys_seconds end : {now, now - hours(1)}) {
    SpeedBoostNow over = SpeedBoostAt(end, now);
    EXPECT_EQ(over.remaining, seconds(0));
    EXPECT_EQ(over.factor, 1);
    EXPECT_EQ(over.text, "EXPIRED");
    EXPECT_FALSE(over.running);
  }
}

}  // namespace
}  // namespace paw
