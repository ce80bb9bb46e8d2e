#include "pacing/pacing_rules.h"

#include <gtest/gtest.h>

namespace pacing {
namespace {

using Kind = Offer::Kind;

TEST(ChooseOffer, WeighsEachOfferByItsWaitAndItsPayback) {
  struct Case {
    const char* what;
    std::vector<Offer> offers;
    double cash, income;
    std::optional<size_t> offer;
    bool buyNow;
  };
  const Case cases[] = {
      // An upgrade that pays back in 10 s beats one that pays back in 100 s, both affordable.
      {"quicker payback", {{Kind::Level, 0, 100, 1}, {Kind::Stack, 0, 100, 10}}, 500, 1, 1, true},
      // The better upgrade is worth saving for when the wait and its payback still beat the other's payback.
      {"save for the better", {{Kind::Level, 0, 100, 1}, {Kind::Speed, 1, 200, 20}}, 150, 1, 1, false},
      // A room counts by its wait alone: an affordable build comes before any upgrade.
      {"build at once", {{Kind::Level, 0, 10, 100}, {Kind::Build, 1, 50, 0}}, 60, 1, 1, true},
      // A renovation that can be paid is taken at once, whatever else is on offer.
      {"renovate at once", {{Kind::Build, 2, 1, 0}, {Kind::Renovate, 0, 1000, 0}}, 1000, 1, 1, true},
      // Without income only what can be paid now is within reach; with nothing affordable the player waits.
      {"no income", {{Kind::Level, 0, 100, 1}, {Kind::Build, 1, 50, 0}}, 10, 0, std::nullopt, false},
      {"nothing offered", {}, 10, 1, std::nullopt, false},
  };
  for (const Case& test : cases) {
    const Choice choice = ChooseOffer(test.offers, test.cash, test.income);
    EXPECT_EQ(choice.offer, test.offer) << test.what;
    EXPECT_EQ(choice.buyNow, test.buyNow) << test.what;
  }
}

TEST(Sittings, ANinetyMinuteFirstSittingThenAQuarterOfAnHourEveryEightHours) {
  EXPECT_EQ(NthSitting(0).start, 0);
  EXPECT_EQ(NthSitting(0).length, 90 * 60);
  EXPECT_EQ(NthSitting(1).start, 8 * 3600);
  EXPECT_EQ(NthSitting(4).start, 32 * 3600);
  EXPECT_EQ(NthSitting(4).length, 15 * 60);
  EXPECT_EQ(DayOf(NthSitting(3).start), 2);  // the fourth sitting opens the second day
  EXPECT_EQ(WallText(NthSitting(4).start), "day 2 08:00");
}

TEST(Verdict, PlayTimesAndDaysAgainstTheirTargetsWithSlack) {
  const Target level2{"Level 2", Target::Clock::PlaySeconds, 20 * 60, 40 * 60, ""};
  const Target level4{"Level 4", Target::Clock::Day, 2, 3, ""};
  EXPECT_EQ(Verdict(level2, {0, 19 * 60}, 0), "early");
  EXPECT_EQ(Verdict(level2, {0, 19 * 60}, 0.1), "ok");
  EXPECT_EQ(Verdict(level2, {0, 41 * 60}, 0), "late");
  // Day 2 starts after 24 hours and day 3 ends at 72.
  EXPECT_EQ(Verdict(level4, {23 * 3600, 0}, 0), "early");
  EXPECT_EQ(Verdict(level4, {25 * 3600, 0}, 0), "ok");
  EXPECT_EQ(Verdict(level4, {71 * 3600, 0}, 0), "ok");
  EXPECT_EQ(Verdict(level4, {73 * 3600, 0}, 0), "late");
  EXPECT_EQ(Verdict(level4, {73 * 3600, 0}, 0.1), "ok");
}

}  // namespace
}  // namespace pacing
