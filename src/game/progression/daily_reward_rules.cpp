/*
 * Works out play days, the lit tile and a day's drops purely from its arguments. Nothing is stored
 * here, so a day counts once only if the caller passes an updated lastLoginDay next time.
 */
#include "game/progression/daily_reward_rules.h"

namespace paw {

namespace {

constexpr float kGemDayAmount = 10;

}  // namespace

PlayDays CountPlayDay(std::chrono::local_days lastLoginDay, std::chrono::local_days today, int storedDaysDistinct,
                      int tileCount) {
  PlayDays days{storedDaysDistinct, false};
  if (lastLoginDay != today) {
    ++days.userDaysDistinct;
    // With 7 tiles, a stored 6 becomes 7 and a reward is pending; a stored 7 becomes 8 and none
    // is.
    days.dailyRewardPending = tileCount >= days.userDaysDistinct;
  }
  return days;
}

bool ShowsDailyRewardButton(int userDaysDistinct, int tileCount) { return tileCount >= userDaysDistinct; }

std::optional<int> HighlightedTile(int dayToShow, bool todayClaimed, int tileCount) {
  // Tiles count from 0: day 3 lights tile 2 before the claim and tile 3 after it.
  int tile = todayClaimed ? dayToShow : dayToShow - 1;
  if (tile < 0 || tile >= tileCount) return std::nullopt;
  return tile;
}

std::vector<Drop> DailyRewardDrops(const RewardElement& day, const CardTypeClass& cardType) {
  float amount = day.cardType == CardType::Gem ? kGemDayAmount : 1;
  Drop drop{day.cardType, day.cardID, amount, amount};
  int copies = cardType.hasMilestones && !cardType.milestones.empty() ? cardType.milestones.front() : 1;
  // A negative count would turn into a huge vector size, so it gives no drops.
  return copies > 0 ? std::vector<Drop>(copies, drop) : std::vector<Drop>();
}

}  // namespace paw
