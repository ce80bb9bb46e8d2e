// GameManager's calendar of play: how long the account has existed and how many distinct local days the
// game has been loaded on (which drives the daily-reward calendar and the day reminders).
#include <algorithm>
#include <limits>

#include "engine/scene/object.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/progression/daily_reward_rules.h"
#include "game/tables/game_tables.h"
#include "game/ui/ui_manager.h"

namespace paw {

using namespace std::chrono;

namespace {
constexpr std::string_view kPendingKey = "DailyRewardPending";  // a counted day whose tile is not claimed
}  // namespace

void GameManager::CalculateUserTime(bool calculateDayStats) {
  calendar.timeSinceFirstLaunch = UtcNow() - calendar.userCreationDate;
  auto wholeDays = floor<std::chrono::days>(calendar.timeSinceFirstLaunch).count();
  calendar.userLoginDay = static_cast<int>(std::clamp<int64_t>(wholeDays, 0, std::numeric_limits<int>::max()));
  if (!calculateDayStats) return;

  local_days today = floor<std::chrono::days>(LocalNow());
  local_days lastLoginDay = floor<std::chrono::days>(calendar.userLastLoginDay.AsLocal());
  int tiles = static_cast<int>(tables_.rewardElements.size());
  // Kept below the end of int so that one more day still fits.
  int stored = std::clamp(Cache::LoadInt("UserDaysDistinct", 0), 0, std::numeric_limits<int>::max() - 1);
  PlayDays counted = CountPlayDay(lastLoginDay, today, stored, tiles);
  if (counted.userDaysDistinct != stored) {
    Cache::SaveInt("UserDaysDistinct", counted.userDaysDistinct);
    calendar.dailyRewardPending = counted.dailyRewardPending;
    Cache::SaveBool(kPendingKey, counted.dailyRewardPending);
  } else {
    // A day counted at an earlier load of today and not claimed yet still waits: quitting before the claim
    // must not lose it.
    calendar.dailyRewardPending = Cache::LoadBool(kPendingKey, false) && tiles >= counted.userDaysDistinct;
  }
  calendar.userDaysDistinct = counted.userDaysDistinct;
  calendar.dailyRewardButtonShown = ShowsDailyRewardButton(counted.userDaysDistinct, tiles);
  if (uiManager != nullptr && uiManager->buttonDailyReward != nullptr)
    uiManager->buttonDailyReward->SetActive(calendar.dailyRewardButtonShown);
  calendar.dailyRewardTodayClaimed = !calendar.dailyRewardPending;
  calendar.dailyRewardDayToShow = counted.userDaysDistinct;
}

void GameManager::ClaimDailyReward() {
  calendar.dailyRewardPending = false;
  calendar.dailyRewardTodayClaimed = true;
  Cache::SaveBool(kPendingKey, false);
  if (hooks.refreshDailyBadge) hooks.refreshDailyBadge();
}

}  // namespace paw
