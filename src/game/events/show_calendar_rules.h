// The dog show's calendar: which challenge is live (the same for every player, changing at 00:00 UTC), the
// dates of the current rotation, their "MAR 3" labels and the countdown to the next change, and the daily
// ticket top-up. Pure functions of the UTC time; the show panel calls them once a second while open.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace paw {

// The number of whole days since 1970-01-01 UTC modulo the number of challenges (at least 1).
int LiveChallengeIndex(std::chrono::sys_seconds now, int challengeCount);

// The rotation that holds `now`: challenge k is live on dates[k]; `last` is 23:59 of the last day.
struct ShowRotation {
  int liveIndex = 0;
  std::chrono::sys_days first;
  std::chrono::sys_seconds last;
  std::vector<std::chrono::sys_days> dates;
};
ShowRotation RotationAt(std::chrono::sys_seconds now, int challengeCount);

// "MAR 3": the English month abbreviation and the day, in capitals.
std::string ShortDateLabel(std::chrono::sys_days date);
// "LIVE   <color=white><alpha=#aa>|   DEC 28 - JAN 3".
std::string RotationHeader(const ShowRotation& rotation);

// Time until the live challenge ends (the next 00:00 UTC).
std::chrono::milliseconds TimeLeftToday(std::chrono::sys_seconds now);
// The live tab's label and the start view's countdown line.
std::string TodayTabLabel(std::chrono::milliseconds left);
std::string TimeLeftLine(std::chrono::milliseconds left);

// Tickets to earn on a new UTC day: enough to bring 0 or 1 up to 2; a count of 2 or more stays.
int TicketsToTopUp(int tickets);

}  // namespace paw
