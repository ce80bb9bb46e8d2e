// GameManager's timed boosts: the marketing boost (a factor of all income) and the speed boost (faster room
// uses and walking). Both end at a stored UTC moment and so survive restarts.
#include <algorithm>

#include "engine/canvas/text.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/progression/economy_rules.h"
#include "game/tables/game_tables.h"
#include "game/ui/progress.h"

namespace paw {

using namespace std::chrono;

namespace {

// Granting a boost works out a new expiry, saves it and then calls the matching refresh, which
// turns that expiry into the remaining time and the factor in force. The once-a-second tick calls
// the same two refreshes, so remaining time and factor are derived afresh from the expiry and
// nothing counts down by itself. The marketing boost also carries a tier, which lives in the cache
// between calls.
constexpr std::string_view kTierKey = "MarketingBoostTier";

}  // namespace

void GameManager::RefreshMarketingBoost() {
  const BoostTable& table = tables_.boost;
  auto now = floor<seconds>(UtcNow());
  MarketingBoost stored{floor<seconds>(boosts.marketingBoostExpiry), Cache::LoadInt(kTierKey, 0)};
  // The paw:: prefix is needed: inside this method the plain name finds the member itself, which
  // takes no arguments.
  MarketingBoostNow state =
      paw::RefreshMarketingBoost(stored, table.marketingBoostIsAdditive, table.multiplierTiers, now);
  // Written on a change only, since this runs every second.
  if (table.marketingBoostIsAdditive && state.tier != stored.tier) Cache::SaveInt(kTierKey, state.tier);
  boosts.marketingBoostTimeRemaining = state.remaining;
  boosts.marketingBoostTier = state.tier;
  economy.marketingBoost = state.factor;
  // Must follow the new marketingBoost, which GetGlobalMultiplier reads.
  economy.multiplierGlobal = GetGlobalMultiplier();
  if (hooks.refreshMarketingBoostViews) hooks.refreshMarketingBoostViews();
}

void GameManager::AddMarketingBoost() {
  const BoostTable& table = tables_.boost;
  auto now = floor<seconds>(UtcNow());
  MarketingBoost stored{floor<seconds>(boosts.marketingBoostExpiry), Cache::LoadInt(kTierKey, 0)};
  MarketingBoost granted = paw::AddMarketingBoost(stored, table.marketingBoostIsAdditive,
                                                  static_cast<int>(table.multiplierTiers.size()), now);
  // The expiry and tier go in before the refresh below, which reads both back.
  boosts.marketingBoostExpiry = granted.expiry;
  if (table.marketingBoostIsAdditive) Cache::SaveInt(kTierKey, granted.tier);
  boosts.marketingBoostTimeRemaining = granted.expiry - now;
  Cache::SaveInt("MaxMarketingBoostTime", static_cast<int>(boosts.marketingBoostTimeRemaining.count()));
  if (AudioManager::instance != nullptr) AudioManager::instance->SoundBoost();
  Cache::SaveDateTime("MarketingBoostExpiryDate", engine::DateTime::Utc(boosts.marketingBoostExpiry));
  RefreshMarketingBoost();
  if (hooks.marketingBoostGranted) hooks.marketingBoostGranted();
}

void GameManager::AddSpeedBoost() {
  auto now = floor<seconds>(UtcNow());
  // A lapsed boost counts from now, a running one from its end: at 10:05 an expiry of 10:00 gives
  // 10:05, while 10:20 stays 10:20.
  boosts.speedBoostExpiry = AddSpeedBoostTime(floor<seconds>(std::max(boosts.speedBoostExpiry, UtcNow())), now);
  Cache::SaveDateTime("SpeedBoostExpiryDate", engine::DateTime::Utc(boosts.speedBoostExpiry));
  RefreshSpeedBoost();
}

void GameManager::RefreshSpeedBoost() {
  SpeedBoostNow state = SpeedBoostAt(floor<seconds>(boosts.speedBoostExpiry), floor<seconds>(UtcNow()));
  boosts.speedBoostTimeRemaining = state.remaining;
  boosts.speedBoost = state.factor;
  if (rewards.speedBoostBottomText != nullptr) rewards.speedBoostBottomText->SetText(state.text);
  if (rewards.speedBoostTimeMeter != nullptr) rewards.speedBoostTimeMeter->SetProgress(state.text, state.meter);
  // Testing bannerShown skips the call when the banner is already in the wanted state.
  if (state.remaining > seconds(0) && !rewards.bannerShown) SetBannerCompleteButton(true);
  if (!state.running && rewards.bannerShown) SetBannerCompleteButton(false);
}

}  // namespace paw
