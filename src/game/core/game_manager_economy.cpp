// GameManager's currencies and multipliers: every change of cash, gems or tickets is stored at once and
// re-derives the income.
#include <algorithm>
#include <limits>

#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/core/remote_config.h"
#include "game/progression/economy_rules.h"
#include "game/services/analytics_manager.h"

namespace paw {

namespace {

// A change of currency sanitises the amount, updates the balance, saves it and calls Refresh; gem
// and ticket changes are then reported to analytics. Cash and gems are held in the economy state
// and mirrored to the cache, while tickets are read from the cache before each change. Cash shown
// flying to the counter waits in a list of flights and joins the balance when its timer ends, or
// earlier on a pause, quit or teardown.
constexpr std::string_view kCashKey = "Cash", kGemKey = "Gem", kTicketsKey = "DogShowTickets";
constexpr const char* kGemCurrency = "Gems";
constexpr const char* kTicketCurrency = "Ticket";

// Callers add in 64 bits and narrow here, so 2147483647 gems plus 5 stay at 2147483647 instead of
// overflowing.
int Saturate(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Zero passes. Refusing negatives keeps an earning from taking cash and a spend from adding it.
bool IsCreditable(const Ombrix& amount) { return !amount.isNaN && amount.baseVal >= 0; }

}  // namespace

void GameManager::StoreCash() { Cache::SaveCash(kCashKey, economy.cash); }

void GameManager::SetCash(const Ombrix& amount) {
  if (!IsCreditable(amount)) return;
  economy.cash = amount;
  StoreCash();
  Refresh();
}

void GameManager::EarnCash(const Ombrix& amount) {
  if (!IsCreditable(amount)) return;
  economy.cash = economy.cash + amount;
  StoreCash();
  Refresh();
}

void GameManager::SpendCash(const Ombrix& amount) {
  if (!IsCreditable(amount)) return;
  economy.cash = economy.cash - amount;
  StoreCash();
  Refresh();
}

void GameManager::EarnGem(int amount, const std::string& originType, const std::string& originID) {
  // A negative amount becomes 0, yet the save, animation and analytics event still happen.
  amount = std::max(amount, 0);
  economy.gem = Saturate(int64_t{economy.gem} + amount);
  Cache::SaveInt(kGemKey, economy.gem);
  if (hooks.animateEarnGem) hooks.animateEarnGem();
  Refresh();
  AnalyticsManager::EventSource(kGemCurrency, static_cast<float>(amount), originType, originID);
}

void GameManager::SpendGem(int amount, const std::string& sinkType, const std::string& sinkID) {
  amount = std::max(amount, 0);
  // Stops at zero: spending 50 out of 30 leaves 0, though analytics is told 50.
  economy.gem = Saturate(std::max<int64_t>(int64_t{economy.gem} - amount, 0));
  Cache::SaveInt(kGemKey, economy.gem);
  Refresh();
  AnalyticsManager::EventSink(kGemCurrency, static_cast<float>(amount), sinkType, sinkID);
}

void GameManager::EarnTicket(int amount, const std::string& originType, const std::string& originID) {
  amount = std::max(amount, 0);
  int64_t stored = Cache::LoadInt(kTicketsKey, 0);
  // A negative stored count is treated as none: with -3 stored, earning 5 gives 5, not 2.
  Cache::SaveInt(kTicketsKey, Saturate(std::max<int64_t>(amount, stored + amount)));
  Refresh();
  AnalyticsManager::EventSource(kTicketCurrency, static_cast<float>(amount), originType, originID);
}

void GameManager::SpendTicket(int amount, const std::string& originType, const std::string& originID) {
  amount = std::max(amount, 0);
  int64_t stored = Cache::LoadInt(kTicketsKey, 0);
  Cache::SaveInt(kTicketsKey, Saturate(std::max<int64_t>(0, stored - amount)));
  Refresh();
  AnalyticsManager::EventSink(kTicketCurrency, static_cast<float>(amount), originType, originID);
}

// The amount is not in economy.cash until the flight is credited, so it cannot be spent before
// then.
void GameManager::EarnCashAfterFlight(const Ombrix& amount, std::optional<glm::vec2> canvasFrom) {
  if (!IsCreditable(amount)) return;
  // Each routine finds its flight by id, because positions in the list shift as other flights are
  // erased.
  uint64_t id = flyingCash.nextId++;
  flyingCash.flights.push_back({id, amount});
  if (hooks.animateEarnCash) hooks.animateEarnCash(canvasFrom);
  StartRoutine(CreditAfterFlight(id), engine::RoutineLife::kKeepOnDisable);
}

engine::Routine GameManager::CreditAfterFlight(uint64_t flight) {
  co_await engine::Seconds(kCashFlightSeconds);
  CreditFlight(flight);
}

void GameManager::CreditFlight(uint64_t flight) {
  auto& flights = flyingCash.flights;
  auto found = std::find_if(flights.begin(), flights.end(), [flight](const auto& f) { return f.id == flight; });
  if (found == flights.end()) return;  // already credited on a pause
  Ombrix amount = found->amount;
  // The amount is copied first, as erasing invalidates the iterator. The flight leaves the list
  // before EarnCash runs the refresh hooks, so it cannot be paid twice.
  flights.erase(found);
  EarnCash(amount);
}

// Empties the list, so the caller must credit the total: flights of 100 and 50 return 150, and
// their routines later find nothing to pay.
Ombrix GameManager::TakeFlyingCash() {
  Ombrix total;
  for (const auto& flight : flyingCash.flights) total = total + flight.amount;
  flyingCash.flights.clear();
  return total;
}

void GameManager::CreditFlyingCash() {
  // With nothing in flight, the save and refresh are skipped.
  if (!flyingCash.flights.empty()) EarnCash(TakeFlyingCash());
}

float GameManager::GetGlobalMultiplier() const {
  return GlobalMultiplier(economy.iconBoostEffective, economy.marketingBoost, static_cast<float>(economy.prestigeBoost),
                          static_cast<float>(economy.permanentX2Boost), RemoteConfig::earningSpeed);
}

// Labels come last so that they can show the new rate. Without a rooms hook the rate falls back to
// a default Ombrix.
void GameManager::Refresh() {
  if (hooks.checkPrestigeAvailability) hooks.checkPrestigeAvailability();
  economy.multiplierGlobal = GetGlobalMultiplier();
  // The rooms' rates are computed with the multiplier just derived.
  economy.totalIncomeRate = hooks.roomsIncomeRate ? hooks.roomsIncomeRate() : Ombrix();
  if (hooks.refreshLabels) hooks.refreshLabels();
}

}  // namespace paw
