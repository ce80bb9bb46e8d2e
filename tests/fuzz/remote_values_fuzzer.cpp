// Fuzzes the remote tuning values: the bytes are the backend's answer to the request for them. The client
// reads the answer, the analytics service delivers the values, the game's remote config applies them and
// the rules that use them run: the instant rewards' re-arm waits, the renovation bonuses, the global
// multiplier and the cash-for-gems unit. Properties: an answer the client does not understand changes
// nothing; the values applied are finite; a wait with an extra is never shorter than the plain one; and no
// rule overflows (the sanitizers watch for that).
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/fuzz_check.h"
#include "fuzz/scripted_backend.h"
#include "game/core/instant_reward_rules.h"
#include "game/core/ombrix.h"
#include "game/core/remote_config.h"
#include "game/progression/economy_rules.h"
#include "game/progression/renovation_rules.h"
#include "game/tables/game_tables.h"
#include "game/ui/panel_store.h"
#include "platform/analytics.h"

namespace {

using paw::RemoteConfig;

constexpr int kLevels = 6;

bool AtDefaults() {
  return RemoteConfig::earningSpeed == 1 && RemoteConfig::gemCashRatio == 1 && RemoteConfig::adTimerNoAds == 90 &&
         RemoteConfig::resetOnRenovation == 1 &&
         RemoteConfig::prestigeMultipliers == RemoteConfig::kDefaultPrestigeMultipliers &&
         RemoteConfig::packPrices == RemoteConfig::kDefaultPackPrices;
}

void RunTheRules() {
  using paw::InstantReward;
  for (bool watched : {false, true}) {
    const int cash = paw::ReArmSeconds(InstantReward::Cash, watched, RemoteConfig::adTimerNoAds);
    const int guests = paw::ReArmSeconds(InstantReward::Guests, watched, RemoteConfig::adTimerNoAds);
    const int complete = paw::ReArmSeconds(InstantReward::Complete, watched, RemoteConfig::adTimerNoAds);
    FUZZ_CHECK(guests >= cash && complete >= guests, "a wait with an extra is never shorter than the plain one");
  }
  std::vector<paw::HotelLevel> levels(kLevels);
  const std::vector<int> bonuses = paw::LevelBonuses(levels, RemoteConfig::prestigeMultipliers);
  for (int level = 0; level <= kLevels + 1; ++level) {
    const int64_t boost = paw::PrestigeBoost(bonuses, level);
    FUZZ_CHECK(boost >= 0, "a renovation bonus is never negative");
    const float multiplier = paw::GlobalMultiplier(1, 1, static_cast<float>(boost), 2, RemoteConfig::earningSpeed);
    (void)multiplier;
  }
  const paw::Ombrix unit = paw::CashUnit(paw::Ombrix(2500), paw::Ombrix(10), RemoteConfig::gemCashRatio);
  (void)unit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string answer(reinterpret_cast<const char*>(data), size);
  RemoteConfig::ResetToDefaults();

  platform::CallbackQueue queue;
  auto transport = std::make_unique<fuzzing::ScriptedTransport>();
  transport->answers["remote-values"] = [&answer](const std::string&) {
    return fuzzing::ScriptedTransport::Answer{200, answer};
  };
  platform::BackendClient client(std::move(transport), queue);
  // Events go nowhere: the log is capped at nothing.
  platform::DesktopAnalytics analytics(platform::EventLog(std::filesystem::path(), 0), queue);
  analytics.onRemoteValuesUpdated = [&analytics] { RemoteConfig::Apply(analytics); };

  bool understood = false, answered = false;
  client.GetRemoteValues([&](const platform::BackendResult<std::map<std::string, std::string>>& result) {
    answered = true;
    understood = static_cast<bool>(result);
    if (result) analytics.Deliver(*result);
  });
  for (int i = 0; i < 4; ++i) {
    client.Update();
    queue.Pump();
  }
  FUZZ_CHECK(answered, "every answer reaches its caller");
  if (!understood) FUZZ_CHECK(AtDefaults(), "an answer that is not understood changes nothing");
  FUZZ_CHECK(std::isfinite(RemoteConfig::earningSpeed) && std::isfinite(RemoteConfig::gemCashRatio),
             "the values applied are finite");
  RunTheRules();
  return 0;
}
