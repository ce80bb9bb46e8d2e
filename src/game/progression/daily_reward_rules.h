// The daily reward calendar's rules: counting a new day of play, which tile is highlighted, and the drops of
// the pack a claimed day opens. The hub counts the day at every load; the calendar panel asks the rest when
// it shows and when a day is claimed.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "game/tables/card_records.h"
#include "game/tables/event_records.h"

namespace paw {

struct PlayDays {
  int userDaysDistinct = 0;         // distinct days of play, saved
  bool dailyRewardPending = false;  // a day was counted at this load and a tile waits for it
};

// On the first load of a new local calendar day the count goes up by one, and a reward waits while the
// calendar has a tile for it.
PlayDays CountPlayDay(std::chrono::local_days lastLoginDay, std::chrono::local_days today, int storedDaysDistinct,
                      int tileCount);
// The main screen's button shows while the calendar has a tile for the current count.
bool ShowsDailyRewardButton(int userDaysDistinct, int tileCount);
// The tile that pulses: today's (day − 1) while unclaimed, else tomorrow's when there is one.
std::optional<int> HighlightedTile(int dayToShow, bool todayClaimed, int tileCount);

// The pack of a claimed day after the first (day 1 opens the authored starter pack): one drop of 10 gems for
// a gem day, or as many single cards as the card kind's first milestone (one when it has none).
std::vector<Drop> DailyRewardDrops(const RewardElement& day, const CardTypeClass& cardType);

}  // namespace paw
