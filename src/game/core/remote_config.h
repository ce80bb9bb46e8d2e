// RemoteConfig: the tuning values that the analytics service delivers from afar. The values are static, hold
// their defaults from the start of the process, and are read again at every update the service announces
// while the component is enabled. The component lives on an object that survives scene loads.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace platform {
class Analytics;
}

namespace paw {

class RemoteConfig : public engine::Component {
 public:
  static constexpr std::array<int, 6> kDefaultPrestigeMultipliers = {1, 50, 50, 30, 30, 30};
  static constexpr std::array<int, 6> kBrokenPrestigeMultipliers = {1, 50, 50, 50, 50, 50};
  static constexpr std::array<int, 3> kDefaultPackPrices = {15, 25, 40};

  static inline float earningSpeed = 1;  // factor of all income
  static inline float gemCashRatio = 1;  // the cash-for-gems store's rate
  static inline int adTimerNoAds = 90;   // seconds before an instant reward returns unclaimed
  static inline int resetOnRenovation = 1;
  static inline std::array<int, 6> prestigeMultipliers = kDefaultPrestigeMultipliers;  // one per hotel level
  static inline std::array<int, 3> packPrices = kDefaultPackPrices;                    // gems per card pack

  explicit RemoteConfig(platform::Analytics& analytics) : analytics_(analytics) {}

  // Reads all six keys; an absent key reads as its default text.
  static void Apply(const platform::Analytics& analytics);
  // Back to the defaults in code (a test, or a new run).
  static void ResetToDefaults();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Analytics& analytics_;
};

// Numbers in the invariant form: blanks around, a sign; floats also a decimal point and an exponent. A text
// that does not parse, or a float that is not finite, gives nothing.
std::optional<float> ParseInvariantFloat(std::string_view text);
std::optional<int> ParseInvariantInt(std::string_view text);

}  // namespace paw
