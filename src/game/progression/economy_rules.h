// The economy's rules that need no scene: the global income multiplier, the marketing boost's factor, its
// refresh and its grant, and the cash earned while away. The hub calls them with its own fields at every
// refresh, once a second and on return; nothing here keeps state.
#pragma once

#include <chrono>
#include <optional>
#include <span>

#include "game/core/ombrix.h"
#include "game/tables/hotel_records.h"

namespace paw {

// iconBoostEffective × (marketingBoost × prestigeBoost × permanentX2Boost) × earningSpeed, in single
// precision and in that order.
float GlobalMultiplier(float iconBoostEffective, float marketingBoost, float prestigeBoost, float permanentX2Boost,
                       float earningSpeed);

// The boost's state as saved: its end and, in the additive mode, its tier (0 when none).
struct MarketingBoost {
  std::chrono::sys_seconds expiry{};
  int tier = 0;
};

struct MarketingBoostNow {
  std::chrono::seconds remaining{0};  // never negative
  int tier = 0;                       // an expired additive boost falls back to 0
  float factor = 1;
};

// What the boost gives at `now`: in the additive mode the rate of the tier (clamped into the tier list)
// while it runs, otherwise 2 while it runs; 1 once it has ended.
MarketingBoostNow RefreshMarketingBoost(const MarketingBoost& boost, bool additive, std::span<const BoostTier> tiers,
                                        std::chrono::sys_seconds now);
// One grant: the additive mode adds 60 minutes up to 60 from now and one tier up to the last; the other adds
// 15 minutes up to 120 from now. An expired boost starts from now.
MarketingBoost AddMarketingBoost(const MarketingBoost& boost, bool additive, int tierCount,
                                 std::chrono::sys_seconds now);

// The welcome-back bonus: income per second × the hours away (at most 10) × 3600 × 0.75. None when the player
// was away under 2 minutes or the first-time tutorial is not done.
std::optional<Ombrix> AwayBonus(const Ombrix& incomePerSecond, std::chrono::seconds away, bool tutorialDone);
// The welcome-back panel opens only for more than 10 cash.
bool ShowsWelcomeBack(const Ombrix& awayBonus);

}  // namespace paw
