// GameManager's return from time away: a new dog-show day on a new UTC date, and the away bonus for the
// hours the hotel ran without its manager. A clock set back pays nothing; one set far ahead pays the cap.
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/progression/economy_rules.h"
#include "game/ui/ui_manager.h"

namespace paw {

using namespace std::chrono;

namespace {

constexpr std::string_view kLastSeenKey = "LastSeenDate";

}  // namespace

void GameManager::ShowAwayBonus() {
  UtcTime now = UtcNow();
  // A first start has no last-seen date: the day test sees 2000-01-01 and begins a new show day.
  auto firstDay = engine::DateTime::Utc(sys_days(year(2000) / 1 / 1));
  auto lastSeenDay = floor<std::chrono::days>(Cache::LoadDateTime(kLastSeenKey, firstDay).fields);
  if (lastSeenDay != floor<std::chrono::days>(now) && hooks.startNewEventDay) hooks.startNewEventDay();

  auto away = floor<seconds>(now - Cache::LoadDateTime(kLastSeenKey, engine::DateTime::Utc(now)).fields);
  // A short break keeps the amount of the last return, which may still be waiting to be collected.
  auto bonus = AwayBonus(economy.totalIncomeRate, away, loaded.ftueDone);
  if (!bonus) return;
  lifecycle.awayBonusAmount = *bonus;
  lifecycle.awayBonusAmountText = FormatCashString(*bonus);
  if (ShowsWelcomeBack(*bonus) && hooks.openWelcomeBack) hooks.openWelcomeBack();
}

void GameManager::GetAwayBonus(int awayMultiplier) {
  if (awayMultiplier <= 0) return;
  Ombrix amount = lifecycle.awayBonusAmount * static_cast<double>(awayMultiplier);
  // Paid once: a second claim of the same return pays nothing.
  lifecycle.awayBonusAmount = Ombrix();
  EarnCashAfterFlight(amount);
}

void GameManager::ShowDailyReward(bool checkAwayBonusAfterwards) {
  if (hooks.showDailyReward) {
    hooks.showDailyReward(checkAwayBonusAfterwards);
  } else if (checkAwayBonusAfterwards) {
    ShowAwayBonus();
  }
}

void GameManager::ShowEvent() {
  // The show's stage has a camera of its own, which takes over from the hotel's view while the show is open,
  // so the hotel is out of sight without a change to its camera.
  if (uiManager == nullptr || uiManager->panelEvent == nullptr) return;
  uiManager->Hide(uiManager->panelInGame);
  uiManager->Show(uiManager->panelEvent);
}

}  // namespace paw
