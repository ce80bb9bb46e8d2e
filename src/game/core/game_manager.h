// GameManager: the game scene's hub. For now it holds only its static helpers for text, chance and the
// calendar, which need no scene; the hub's state and its scene operations join this class later, each
// concern in a source file of its own (game_manager_<concern>.cpp).
#pragma once

#include <chrono>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/core/ombrix.h"

namespace paw {

// A random source whose Range(a, b) draws a whole number from a (included) to b (excluded).
template <typename T>
concept WholeNumberRandom = requires(T& random) {
  { random.Range(1, 2) } -> std::convertible_to<int>;
};

class GameManager {
 public:
  // The rich-text cash label: "-" for NaN, the plain text below 1000, otherwise the integer part of the
  // mantissa, "<size=75%>.", the truncated hundredths as two digits, "<size=100%> " and the power's name.
  static std::string FormatCashString(Ombrix amount);
  // Reads an amount from a digit text; every other character is ignored.
  static Ombrix OmbrixFromString(std::string_view text);
  // The text with its line breaks removed.
  static std::string KeepNumbersOnly(std::string_view text);

  // The text forms of the values in order, concatenated; a missing value (a null text or an empty
  // optional) adds nothing; a list of texts adds each of them. Numbers use their shortest text form, amounts
  // Ombrix::ToString.
  template <typename... Parts>
  static std::string JoinStrings(const Parts&... parts) {
    std::string joined;
    (AppendText(joined, parts), ...);
    return joined;
  }

  // Every space character removed (other blanks stay).
  static std::string RemoveWhitespace(std::string_view text);
  // The first character upper- or lower-cased (ASCII letters only).
  static std::string UppercaseFirst(std::string_view text);
  static std::string LowercaseFirst(std::string_view text);

  // True when percentage >= a whole number drawn uniformly from 1 to 100: 0 never, 100 always.
  template <WholeNumberRandom Random>
  static bool PercentChance(int percentage, Random& random) {
    constexpr int kLowest = 1, kHighest = 100;
    return percentage >= random.Range(kLowest, kHighest + 1);
  }

  // Today at hour:00 when the local time now is still before it, otherwise tomorrow at that hour.
  // The hour is kept in 0..23.
  static std::chrono::local_seconds GetNextHour(int hour, std::chrono::local_seconds now);

 private:
  static void AppendText(std::string& out, std::string_view text) { out += text; }
  static void AppendText(std::string& out, const char* text) {
    if (text != nullptr) out += text;
  }
  static void AppendText(std::string& out, const std::string& text) { out += text; }
  static void AppendText(std::string& out, std::span<const std::string> texts) {
    for (const std::string& text : texts) out += text;
  }
  static void AppendText(std::string& out, const Ombrix& amount) { out += amount.ToString(); }
  static void AppendText(std::string& out, char c) { out += c; }
  static void AppendText(std::string& out, bool value) { out += value ? "True" : "False"; }
  template <typename Number>
  requires std::is_arithmetic_v<Number>
  static void AppendText(std::string& out, Number value) {
    AppendNumber(
        out,
        static_cast<std::conditional_t<std::is_floating_point_v<Number>, double,
                                       std::conditional_t<std::is_signed_v<Number>, long long, unsigned long long>>>(
            value),
        std::is_same_v<Number, float>);
  }
  template <typename Value>
  static void AppendText(std::string& out, const std::optional<Value>& value) {
    if (value) AppendText(out, *value);
  }
  static void AppendNumber(std::string& out, long long value, bool);
  static void AppendNumber(std::string& out, unsigned long long value, bool);
  static void AppendNumber(std::string& out, double value, bool isFloat);
};

}  // namespace paw
