/*
 * Derives the show's calendar from the UTC time alone. The day number picks the live challenge,
 * RotationAt builds the dates around that index, and the label functions turn dates and remaining
 * time into marked-up text. Nothing is stored between calls.
 */
#include "game/events/show_calendar_rules.h"

#include <array>

#include "game/core/extensions.h"

namespace paw {

using namespace std::chrono;

namespace {

constexpr int kDailyTickets = 2;
constexpr std::array<const char*, 12> kMonthNames = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr const char* kLivePrefix = "LIVE   <color=white><alpha=#aa>|   ";

}  // namespace

int LiveChallengeIndex(sys_seconds now, int challengeCount) {
  if (challengeCount < 1) return 0;
  auto daysSinceEpoch = floor<days>(now).time_since_epoch().count();
  return Extensions::Mod(static_cast<int>(daysSinceEpoch % challengeCount), challengeCount);
}

ShowRotation RotationAt(sys_seconds now, int challengeCount) {
  ShowRotation rotation;
  rotation.liveIndex = LiveChallengeIndex(now, challengeCount);
  sys_days today = floor<days>(now);
  rotation.first = today - days(rotation.liveIndex);
  // With 7 challenges and index 2 on JAN 10, the rotation runs from JAN 8 to JAN 14 at 23:59.
  rotation.last = today + days(challengeCount - rotation.liveIndex) - minutes(1);
  for (int k = 0; k < challengeCount; ++k) rotation.dates.push_back(rotation.first + days(k));
  return rotation;
}

std::string ShortDateLabel(sys_days date) {
  year_month_day ymd(date);
  return std::string(kMonthNames[static_cast<unsigned>(ymd.month()) - 1]) + " " +
         std::to_string(static_cast<unsigned>(ymd.day()));
}

std::string RotationHeader(const ShowRotation& rotation) {
  // Flooring 23:59 gives the last day itself; a midnight end would name the day after.
  return kLivePrefix + ShortDateLabel(rotation.first) + " - " + ShortDateLabel(floor<days>(rotation.last));
}

// At exactly 00:00 this is a full 24 hours, so it does not reach zero.
milliseconds TimeLeftToday(sys_seconds now) { return floor<days>(now) + days(1) - now; }

std::string TodayTabLabel(milliseconds left) {
  return "TODAY\n<size=65%><sprite name=\"time\" tint=1> " + Extensions::ToStringShort(left);
}

std::string TimeLeftLine(milliseconds left) {
  return std::string(kLivePrefix) + "<sprite name=\"time\" tint> " + Extensions::ToStringShort(left);
}

// A count of 0 earns 2, and 1 earns 1.
int TicketsToTopUp(int tickets) { return tickets <= 1 ? kDailyTickets - tickets : 0; }

}  // namespace paw
