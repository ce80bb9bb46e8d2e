/*
 * Stateless arithmetic on values the caller hands in, the current time included, so the same
 * inputs give the same result. A boost is extended by AddMarketingBoost and read through
 * RefreshMarketingBoost, which returns a separate view and leaves the saved record as it was.
 * AwayBonus works out a sum that ShowsWelcomeBack then measures against its threshold.
 */
#include "game/progression/economy_rules.h"

#include <algorithm>

namespace paw {

using namespace std::chrono;

namespace {

constexpr float kPlainBoostFactor = 2;
constexpr minutes kAdditiveGrant{60}, kAdditiveCap{60};
constexpr minutes kPlainGrant{15}, kPlainCap{120};
constexpr minutes kShortestAway{2};
constexpr float kLongestAwayHours = 10;
constexpr double kSecondsPerHour = 3600;
constexpr double kAwayShare = 0.75;  // the hotel earns less without its manager
constexpr int kWelcomeBackThreshold = 10;

}  // namespace

float GlobalMultiplier(float iconBoostEffective, float marketingBoost, float prestigeBoost, float permanentX2Boost,
                       float earningSpeed) {
  return iconBoostEffective * (marketingBoost * prestigeBoost * permanentX2Boost) * earningSpeed;
}

MarketingBoostNow RefreshMarketingBoost(const MarketingBoost& boost, bool additive, std::span<const BoostTier> tiers,
                                        sys_seconds now) {
  MarketingBoostNow state;
  state.remaining = boost.expiry - now;
  state.tier = boost.tier;
  if (state.remaining < seconds(0)) {
    if (additive && state.tier > 0) state.tier = 0;
    state.remaining = seconds(0);
  }
  bool active = state.remaining > seconds(0);
  if (!active) return state;
  if (!additive) {
    state.factor = kPlainBoostFactor;
  } else if (!tiers.empty()) {
    // Tier 1 reads the first entry, and the clamp keeps the index in the list: with three tiers, a
    // saved tier of 5 reads index 2.
    state.factor = tiers[std::clamp(state.tier - 1, 0, static_cast<int>(tiers.size()) - 1)].rate;
  }
  return state;
}

MarketingBoost AddMarketingBoost(const MarketingBoost& boost, bool additive, int tierCount, sys_seconds now) {
  MarketingBoost granted = boost;
  if (granted.expiry < now) granted.expiry = now;
  if (additive) {
    // With 40 minutes left, 40 + 60 = 100 is cut to 60.
    granted.expiry = std::min(granted.expiry + kAdditiveGrant, now + kAdditiveCap);
    // The inner max keeps the clamp's bounds in order when there are no tiers.
    granted.tier = std::clamp(boost.tier + 1, 1, std::max(tierCount, 1));
  } else {
    granted.expiry = std::min(granted.expiry + kPlainGrant, now + kPlainCap);
  }
  return granted;
}

std::optional<Ombrix> AwayBonus(const Ombrix& incomePerSecond, seconds away, bool tutorialDone) {
  if (away < kShortestAway || !tutorialDone) return std::nullopt;
  // The division is in double, so part hours count: 5400 s gives 1.5 hours, which pays 1.5 × 3600
  // × 0.75 = 4050 seconds of income.
  float hours = std::min(static_cast<float>(away.count() / kSecondsPerHour), kLongestAwayHours);
  return incomePerSecond * (static_cast<double>(hours) * kSecondsPerHour) * kAwayShare;
}

bool ShowsWelcomeBack(const Ombrix& awayBonus) { return awayBonus > Ombrix(kWelcomeBackThreshold); }

}  // namespace paw
