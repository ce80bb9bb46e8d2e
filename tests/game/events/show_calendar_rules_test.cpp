/*
 * Checks the UTC day arithmetic behind the live show on fixed times passed in as arguments: which
 * challenge is live, which dates its rotation spans and how long today still lasts.
 */
#include "game/events/show_calendar_rules.h"

#include <gtest/gtest.h>

namespace paw {
namespace {

using namespace std::chrono;

TEST(ShowCalendarTest, TheLiveChallengeTurnsAtMidnightUtc) {
  sys_days newYear = 2024y / January / 1;
  EXPECT_EQ(newYear.time_since_epoch().count(), 19723);
  // 19723 = 7 x 2817 + 4, so with seven challenges index 4 is live.
  EXPECT_EQ(LiveChallengeIndex(newYear, 7), 4);
  EXPECT_EQ(LiveChallengeIndex(newYear + hours(23) + minutes(59) + seconds(59), 7), 4);
  EXPECT_EQ(LiveChallengeIndex(newYear + days(1), 7), 5);
  EXPECT_EQ(LiveChallengeIndex(newYear, 4), 3);
  // This is day -1, where a plain C++ remainder would give -1; the index has to wrap to 3.
  EXPECT_EQ(LiveChallengeIndex(sys_days(1969y / December / 31), 4), 3);  // before the epoch: still in range
  EXPECT_EQ(LiveChallengeIndex(newYear, 1), 0);
}

TEST(ShowCalendarTest, TheRotationRunsFromItsFirstToItsLastDay) {
  sys_days newYear = 2024y / January / 1;
  ShowRotation rotation = RotationAt(newYear + hours(15), 7);
  EXPECT_EQ(rotation.liveIndex, 4);
  // The rotation starts liveIndex days back: 1 January less 4 days is 28 December, and its seventh
  // day is 3 January.
  EXPECT_EQ(rotation.first, sys_days(2023y / December / 28));
  EXPECT_EQ(rotation.last, sys_days(2024y / January / 3) + hours(23) + minutes(59));
  ASSERT_EQ(rotation.dates.size(), 7u);
  EXPECT_EQ(rotation.dates[4], newYear);
  EXPECT_EQ(RotationHeader(rotation), "LIVE   <color=white><alpha=#aa>|   DEC 28 - JAN 3");
  EXPECT_EQ(ShortDateLabel(2024y / March / 3), "MAR 3");
}

TEST(ShowCalendarTest, TheCountdownEndsAtTheNextMidnight) {
  sys_days day = 2024y / May / 9;
  // Midnight counts as the start of the new day, so the full 24 hours are left, not 0.
  EXPECT_EQ(TimeLeftToday(day), hours(24));
  EXPECT_EQ(TimeLeftToday(day + hours(21) + minutes(30)), hours(2) + minutes(30));
  EXPECT_EQ(TodayTabLabel(hours(2) + minutes(30)), "TODAY\n<size=65%><sprite name=\"time\" tint=1> 2h 30m");
  EXPECT_EQ(TimeLeftLine(minutes(5)), "LIVE   <color=white><alpha=#aa>|   <sprite name=\"time\" tint> 5m 0s");
}

TEST(ShowCalendarTest, TicketsAreToppedUpToTwoButNeverCapped) {
  EXPECT_EQ(TicketsToTopUp(0), 2);
  EXPECT_EQ(TicketsToTopUp(1), 1);
  EXPECT_EQ(TicketsToTopUp(2), 0);
  EXPECT_EQ(TicketsToTopUp(3), 0);
}

}  // namespace
}  // namespace paw
