// GameManager's timed boosts: the marketing boost (a factor of all income) and the speed boost (faster room
// uses and walking). Both end at a stored UTC moment and so survive restarts.
#include <algorithm>

#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/progression/economy_rules.h"
#include "game/tables/game_tables.h"

namespace paw {

using namespace std::chrono;

namespace {

constexpr std::string_view kTierKey = "MarketingBoostTier";
constexpr minutes kSpeedBoostGrant{5};
constexpr float kSpeedBoostFactor = 1.5f;
constexpr seconds kSpeedBoostEnds{1};  // under a second left counts as over

}  // namespace

void GameManager::RefreshMarketingBoost() {
  const BoostTable& table = tables_.boost;
  auto now = floor<seconds>(UtcNow());
  MarketingBoost stored{floor<seconds>(boosts.marketingBoostExpiry), Cache::LoadInt(kTierKey, 0)};
  MarketingBoostNow state =
      paw::RefreshMarketingBoost(stored, table.marketingBoostIsAdditive, table.multiplierTiers, now);
  if (table.marketingBoostIsAdditive && state.tier != stored.tier) Cache::SaveInt(kTierKey, state.tier);
  boosts.marketingBoostTimeRemaining = state.remaining;
  boosts.marketingBoostTier = state.tier;
  economy.marketingBoost = state.factor;
  economy.multiplierGlobal = GetGlobalMultiplier();
}

void GameManager::AddMarketingBoost() {
  const BoostTable& table = tables_.boost;
  auto now = floor<seconds>(UtcNow());
  MarketingBoost stored{floor<seconds>(boosts.marketingBoostExpiry), Cache::LoadInt(kTierKey, 0)};
  MarketingBoost granted = paw::AddMarketingBoost(stored, table.marketingBoostIsAdditive,
                                                  static_cast<int>(table.multiplierTiers.size()), now);
  boosts.marketingBoostExpiry = granted.expiry;
  if (table.marketingBoostIsAdditive) Cache::SaveInt(kTierKey, granted.tier);
  boosts.marketingBoostTimeRemaining = granted.expiry - now;
  Cache::SaveInt("MaxMarketingBoostTime", static_cast<int>(boosts.marketingBoostTimeRemaining.count()));
  Cache::SaveDateTime("MarketingBoostExpiryDate", engine::DateTime::Utc(boosts.marketingBoostExpiry));
  RefreshMarketingBoost();
}

void GameManager::AddSpeedBoost() {
  UtcTime now = UtcNow();
  boosts.speedBoostExpiry = std::max(boosts.speedBoostExpiry, now) + kSpeedBoostGrant;
  Cache::SaveDateTime("SpeedBoostExpiryDate", engine::DateTime::Utc(boosts.speedBoostExpiry));
  RefreshSpeedBoost();
}

void GameManager::RefreshSpeedBoost() {
  auto remaining = std::max(floor<seconds>(boosts.speedBoostExpiry - UtcNow()), seconds(0));
  boosts.speedBoostTimeRemaining = remaining;
  boosts.speedBoost = remaining < kSpeedBoostEnds ? 1 : kSpeedBoostFactor;
}

}  // namespace paw
