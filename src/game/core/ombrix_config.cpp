/*
 * Turns a power of 1000 into its suffix and keeps the process-wide settings that decide it. Name
 * reads those settings on each call, so a change shows in the next text made. The number setters
 * clamp their input and update derived values with it, which is why ApplyOmbrixSettings goes
 * through them. RefreshFromConfig carries values the other way, from the live settings into a
 * configurator.
 */
#include <spdlog/spdlog.h>

#include <algorithm>

#include "game/core/ombrix.h"
#include "game/core/ombrix_configurator.h"

namespace paw {

namespace {
constexpr int kMaxPrintPrecision = 9;
constexpr int kMaxRepeatingNameCap = 9;
constexpr int kLetters = 26;

void WarnIfVerbose(const char* message) {
  if (OmbrixConfig::verbose) spdlog::warn("OmbrixConfig: {}", message);
}

bool IsCapital(OmbrixName system) {
  return system == OmbrixName::repeatingCapital || system == OmbrixName::repeatingCapitalSingleStart ||
         system == OmbrixName::base26Capital || system == OmbrixName::base26CapitalSingleStart;
}
bool IsSingleStart(OmbrixName system) {
  return system == OmbrixName::repeatingSingleStart || system == OmbrixName::repeatingCapitalSingleStart ||
         system == OmbrixName::base26SingleStart || system == OmbrixName::base26CapitalSingleStart;
}
// Relies on the enum's order: the four repeating systems are 0 to 3, the base 26 ones 4 to 7.
bool IsRepeating(OmbrixName system) { return static_cast<int>(system) <= 3; }
}  // namespace

// Leading names win over overrides, and overrides over generated names, so an override for a power
// with a leading name is never reached.
std::string OmbrixConfig::Name(int64_t kPow, bool useOverriden) {
  uint64_t k = kPow > 0 ? static_cast<uint64_t>(kPow) : 0;
  if (k < skip && k < leading.size()) return leading[k];
  if (useOverriden) {
    auto found = overriddenNames.find(static_cast<int64_t>(k));
    if (found != overriddenNames.end()) return found->second;
  }
  char first = IsCapital(namingSystem) ? 'A' : 'a';
  // Cannot wrap below 0: while skip equals leading.size(), every smaller k has already returned.
  uint64_t beyond = k - skip;
  if (IsRepeating(namingSystem)) {
    char letter = static_cast<char>(first + beyond % kLetters);
    // Each pass through the alphabet adds a letter. With 5 leading names and no single start,
    // power 5 gives "aa" and power 31 "aaa"; power 83 would need 5 letters, over a cap of 4, and
    // becomes "a5".
    uint64_t count = beyond / kLetters + 1 + (IsSingleStart(namingSystem) ? 0 : 1);
    if (count > static_cast<uint64_t>(repeatingNameCap)) return letter + std::to_string(count);
    return std::string(count, letter);
  }
  // Bijective base 26: digits 'a' (1) to 'z' (26), no zero digit.
  uint64_t n = beyond + 1 + (IsSingleStart(namingSystem) ? 0 : kLetters);
  std::string name;
  while (n > 0) {
    uint64_t digit = n % kLetters;
    if (digit != 0) {
      name.insert(name.begin(), static_cast<char>(first + digit - 1));
      n /= kLetters;
    } else {
      name.insert(name.begin(), static_cast<char>(first + kLetters - 1));
      // A remainder of 0 stands for 'z', worth 26, so one is taken from the next digit: 52 leaves
      // 52 / 26 - 1 = 1, the 'a' of "az".
      n = n / kLetters - 1;
    }
  }
  return name;
}

void OmbrixConfig::SetPrintPrecision(int precision) {
  if (precision < 0) {
    WarnIfVerbose("Precision cannot be less than 0. Value changed to 0");
    precision = 0;
  } else if (precision > kMaxPrintPrecision) {
    WarnIfVerbose("Precision cannot be greater than 9. Value changed to 9");
    precision = kMaxPrintPrecision;
  }
  printPrecision = precision;
  // Ombrix::ToString rounds to steps of 1 / printPadding before printing, so the padding has to
  // change together with the precision.
  printPadding = std::pow(10.0, precision);
}

void OmbrixConfig::SetRepeatingNameCap(int cap) {
  if (cap <= 0) {
    WarnIfVerbose("Repeating name cap cannot be less than 1. Value changed to 1");
    cap = 1;
  } else if (cap > kMaxRepeatingNameCap) {
    WarnIfVerbose("Repeating name cap cannot be greater than 9. Value changed to 9");
    cap = kMaxRepeatingNameCap;
  }
  repeatingNameCap = cap;
}

void OmbrixConfig::SetLeadingNames(std::span<const std::string> names) {
  leading.assign(names.begin(), names.end());
  // Generated names start at the power equal to skip, so a list of three names moves the first
  // generated one to power 3.
  skip = static_cast<unsigned>(leading.size());
}

void OmbrixConfig::OverrideNames(const std::map<int64_t, std::string>& names) {
  for (const auto& [power, name] : names) overriddenNames[power] = name;
}

void OmbrixConfig::ResetToDefaults() {
  namingSystem = OmbrixName::base26;
  verbose = false;
  printZerothAsInt = true;
  printPrecision = 2;
  // Written directly, not through the setters, so the derived values must match by hand: 100 is
  // 10^2 for the precision, and skip is 5 for the five leading names.
  printPadding = 100;
  repeatingNameCap = 4;
  leading = {"", "k", "m", "b", "t"};
  skip = 5;
  overriddenNames.clear();
  leadingShiftInCustomNaming = true;
}

void ApplyOmbrixSettings(const OmbrixSettings& settings) {
  OmbrixConfig::namingSystem = settings.namingSystem;
  // Set before the setters run, since their clamping warnings depend on it.
  OmbrixConfig::verbose = settings.verbose;
  OmbrixConfig::printZerothAsInt = settings.zerothInt;
  OmbrixConfig::leadingShiftInCustomNaming = settings.leadShift;
  OmbrixConfig::SetPrintPrecision(settings.printPrecision);
  OmbrixConfig::SetRepeatingNameCap(settings.repeatingNameCap);
  OmbrixConfig::SetLeadingNames(settings.leading);
  std::map<int64_t, std::string> overrides;
  size_t pairs = std::min(settings.overridenKeys.size(), settings.overridenNames.size());
  // A key listed twice keeps its last name.
  for (size_t i = 0; i < pairs; ++i) overrides[settings.overridenKeys[i]] = settings.overridenNames[i];
  OmbrixConfig::OverrideNames(overrides);
}

// printPadding and skip are not copied, as the setters derive them again when the settings are
// applied.
void OmbrixConfigurator::RefreshFromConfig() {
  settings.namingSystem = OmbrixConfig::namingSystem;
  settings.verbose = OmbrixConfig::verbose;
  settings.zerothInt = OmbrixConfig::printZerothAsInt;
  settings.leadShift = OmbrixConfig::leadingShiftInCustomNaming;
  settings.printPrecision = OmbrixConfig::printPrecision;
  settings.repeatingNameCap = OmbrixConfig::repeatingNameCap;
  settings.leading = OmbrixConfig::leading;
  for (const auto& [power, name] : OmbrixConfig::overriddenNames) {
    settings.overridenKeys.push_back(power);
    settings.overridenNames.push_back(name);
  }
}

}  // namespace paw
