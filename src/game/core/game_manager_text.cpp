// GameManager's text helpers: the cash label, reading an amount from digits, joining and casing texts.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "game/core/constants.h"
#include "game/core/game_manager.h"

namespace paw {

namespace {
// These helpers turn amounts and counts into label text and typed digits back into an amount,
// without touching the game's state. An Ombrix is handled as a fixed-point mantissa, baseVal in
// units of kUnit, with a power of one thousand beside it. Formatting splits the mantissa with
// integer arithmetic, and parsing moves whole groups of three zeros into the power.
constexpr int64_t kHundredth = ombrix_detail::kUnit / 100;
constexpr int kDigitsPerPower = 3;
}  // namespace

std::string GameManager::FormatCashString(Ombrix amount) {
  constexpr int64_t kPlainBelow = 1000;
  if (amount.isNaN) return std::string(Constants::stringDash);
  if (amount < kPlainBelow) return amount.ToString();
  // Brings mantissa and power into step before the split; the amount is a copy, so the caller's
  // value stays as it was.
  amount.Recalculate();
  // Exact integer parts of the mantissa, so that 1,130 shows 1.13 and not 1.12.
  int64_t whole = amount.baseVal / ombrix_detail::kUnit;
  // Cut off, not rounded: a mantissa of 1.239 gives 23. Negative amounts have already left through
  // the plain branch.
  int64_t hundredths = amount.baseVal % ombrix_detail::kUnit / kHundredth;
  return fmt::format("{}{}{:02}{}{}", whole, Constants::stringCashSplitter, hundredths, Constants::stringCashCurrency,
                     OmbrixConfig::Name(amount.kPow, true));
}

std::string GameManager::FormatIncomeString(const Ombrix& perSecond) {
  constexpr double kSecondsPerMinute = 60;
  return (perSecond * kSecondsPerMinute).ToString() + "<size=85%> / min</size>";
}

std::string GameManager::FormatCountString(int64_t count) {
  const std::string plain = fmt::format("{}", count);
  const size_t sign = count < 0 ? 1 : 0;
  std::string grouped(plain, 0, sign);
  for (size_t i = sign; i < plain.size(); ++i) {
    // A comma goes in where a multiple of three digits is left: 1234567 becomes 1,234,567. Testing
    // i > sign keeps one from leading, so -123456 gives -123,456.
    if (i > sign && (plain.size() - i) % kDigitsPerPower == 0) grouped += ',';
    grouped += plain[i];
  }
  return grouped;
}

// Expects a whole number, since all but the digits is skipped. "1,250,000" has four trailing
// zeros, hence one full group: 1250 with power 1.
Ombrix GameManager::OmbrixFromString(std::string_view text) {
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  size_t trailingZeros = 0;
  while (trailingZeros < digits.size() && digits[digits.size() - 1 - trailingZeros] == '0') ++trailingZeros;
  size_t powers = trailingZeros / kDigitsPerPower;
  digits.resize(digits.size() - powers * kDigitsPerPower);
  double number = digits.empty() ? 0.0 : std::strtod(digits.c_str(), nullptr);
  return Ombrix(number, static_cast<int64_t>(powers));
}

// Removes line breaks only; letters, spaces and signs stay.
std::string GameManager::KeepNumbersOnly(std::string_view text) {
  std::string kept;
  for (char c : text) {
    if (c != '\n' && c != '\r') kept += c;
  }
  return kept;
}

void GameManager::AppendNumber(std::string& out, long long value, bool) {
  fmt::format_to(std::back_inserter(out), "{}", value);
}
void GameManager::AppendNumber(std::string& out, unsigned long long value, bool) {
  fmt::format_to(std::back_inserter(out), "{}", value);
}
void GameManager::AppendNumber(std::string& out, double value, bool isFloat) {
  if (isFloat) {
    // Narrowed back to float for the shortest digits: 0.1f prints as 0.1, not as
    // 0.10000000149011612.
    fmt::format_to(std::back_inserter(out), "{}", static_cast<float>(value));
  } else {
    fmt::format_to(std::back_inserter(out), "{}", value);
  }
}

std::string GameManager::RemoveWhitespace(std::string_view text) {
  std::string kept(text);
  std::erase(kept, ' ');
  return kept;
}

std::string GameManager::UppercaseFirst(std::string_view text) {
  std::string result(text);
  // The cast matters because toupper is undefined for negative char values.
  if (!result.empty()) result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
  return result;
}

std::string GameManager::LowercaseFirst(std::string_view text) {
  std::string result(text);
  if (!result.empty()) result[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(result[0])));
  return result;
}

}  // namespace paw
