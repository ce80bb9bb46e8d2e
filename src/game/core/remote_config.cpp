/*
 * Reads tuning texts from the analytics service, parses them strictly and writes them into static
 * fields shared by the whole process. Enabling the component installs a handler that runs Apply on
 * an announced update, and disabling removes it. An absent key sends its default text through the
 * same parser, while a present but unreadable single number becomes 0; lists follow rules of their
 * own.
 */
#include "game/core/remote_config.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <span>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "platform/analytics.h"

namespace paw {

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// from_chars takes no leading '+'.
std::string_view DropPlus(std::string_view text) {
  // A plus before a minus stays in place, so "+-5" fails to parse instead of being read as -5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

// Empty parts are kept, so "15::40" counts as three parts and its middle one then fails to parse.
// The views point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::string Read(const platform::Analytics& analytics, const std::string& key, const char* fallback) {
  return analytics.RemoteValue(key).value_or(fallback);
}

// Exactly N parts replace the values; another count leaves them; a part that does not parse sets `broken`.
template <size_t N>
void ReadList(std::string_view text, std::array<int, N>& values, const std::array<int, N>& broken) {
  auto parts = Split(text, ':');
  if (parts.size() != N) return;
  // Parsing into a separate array keeps a bad part from leaving a half-updated mix. For the
  // prestige list "1:50:x:30:30:30" gives 1, 50, 50, 50, 50, 50.
  std::array<int, N> parsed{};
  for (size_t i = 0; i < N; ++i) {
    auto value = ParseInvariantInt(parts[i]);
    if (!value) {
      values = broken;
      return;
    }
    parsed[i] = *value;
  }
  values = parsed;
}

}  // namespace

std::optional<float> ParseInvariantFloat(std::string_view text) {
  text = DropPlus(Trim(text));
  if (text.empty()) return std::nullopt;
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // The whole text has to be consumed, so "1.5x" fails; from_chars also accepts "inf" and "nan",
  // which the finiteness test turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ParseInvariantInt(std::string_view text) {
  text = DropPlus(Trim(text));
  if (text.empty()) return std::nullopt;
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void RemoteConfig::Apply(const platform::Analytics& analytics) {
  earningSpeed = ParseInvariantFloat(Read(analytics, "earningSpeed", "1")).value_or(0);
  gemCashRatio = ParseInvariantFloat(Read(analytics, "gemCashRatio", "1")).value_or(0);
  adTimerNoAds = ParseInvariantInt(Read(analytics, "adTimerNoAds", "90")).value_or(0);
  resetOnRenovation = ParseInvariantInt(Read(analytics, "prestigeRes", "1")).value_or(0);
  ReadList(Read(analytics, "mPrestige", "1:50:50:30:30:30"), prestigeMultipliers, kBrokenPrestigeMultipliers);
  ReadList(Read(analytics, "packPrices", "15:25:40"), packPrices, kDefaultPackPrices);
}

void RemoteConfig::ResetToDefaults() {
  earningSpeed = 1;
  gemCashRatio = 1;
  adTimerNoAds = 90;
  resetOnRenovation = 1;
  prestigeMultipliers = kDefaultPrestigeMultipliers;
  packPrices = kDefaultPackPrices;
}

void RemoteConfig::Awake() {
  if (GetObject().Parent() == nullptr) engine::DontDestroyOnLoad(GetObject());
}

void RemoteConfig::OnEnable() {
  // The handler captures the service and not the component, since Apply is static. Installing it
  // reads nothing: the fields keep their present values until an update arrives.
  platform::Analytics* analytics = &analytics_;
  analytics_.onRemoteValuesUpdated = [analytics] { Apply(*analytics); };
}

void RemoteConfig::OnDisable() { analytics_.onRemoteValuesUpdated = nullptr; }

}  // namespace paw
