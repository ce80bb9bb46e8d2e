#include "game/core/ombrix.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace paw {

namespace ombrix_detail {
void Warn(const char* message) { spdlog::warn("Ombrix: {}", message); }
}  // namespace ombrix_detail

namespace {
using namespace ombrix_detail;

// The number with "," between groups of three digits and "." before `decimals` decimals.
std::string Grouped(double value, int decimals) {
  std::string plain = fmt::format("{:.{}f}", value, decimals);
  size_t start = plain[0] == '-' ? 1 : 0;
  size_t end = plain.find('.');
  if (end == std::string::npos) end = plain.size();
  std::string out(plain, 0, start);
  for (size_t i = start; i < end; ++i) {
    if (i > start && (end - i) % 3 == 0) out += ',';
    out += plain[i];
  }
  out.append(plain, end, std::string::npos);
  return out;
}
}  // namespace

Ombrix::Ombrix(double baseValue, int64_t kPower) {
  if (!std::isfinite(baseValue)) {
    *this = NaN();
    return;
  }
  // Scaling by 10^12 must not overflow the double: very large mantissas move to higher powers first.
  constexpr double kLargeMantissa = 1e15;
  while (std::fabs(baseValue) >= kLargeMantissa) {
    baseValue /= 1000;
    if (kPower < kMaxPow) ++kPower;
  }
  *this = Normalised(baseValue * kUnitD, kPower);
}

Ombrix Ombrix::NormalisedSlow(double scaledMantissa, int64_t power) {
  if (!std::isfinite(scaledMantissa)) return NaN();
  Ombrix r;
  constexpr double kInt64Range = 9223372036854775808.0;
  if (std::fabs(scaledMantissa) < kInt64Range) {
    // Fits: round first, as a stored mantissa would be, then normalise.
    r.baseVal = ToInt64(scaledMantissa);
    r.kPow = power;
    r.Recalculate();
    return r;
  }
  // Too large for the mantissa: bring it down in floating point first.
  while (std::fabs(scaledMantissa) >= kInt64Range) {
    scaledMantissa /= 1000;
    if (power < kMaxPow) ++power;
  }
  r.baseVal = ToInt64(scaledMantissa);
  r.kPow = power;
  r.Recalculate();
  return r;
}

void Ombrix::RecalculateSlow() {
  constexpr double kMantissaLimitD = 1e15;
  constexpr int64_t kZeroBelowPow = -8;  // below this even the largest mantissa rounds to 0 at power 0
  double m = static_cast<double>(baseVal);
  // A value below 1 is held at power 0, so that it compares, subtracts and prints like any other.
  if (kPow < kZeroBelowPow) {
    m = 0;
    kPow = 0;
  }
  while (kPow < 0) {
    m /= 1000;
    ++kPow;
  }
  while (m >= kMantissaLimitD) {
    m /= 1000;
    ++kPow;
  }
  while (m > 0 && m < kUnitD && kPow > 0) {
    --kPow;
    m *= 1000;
  }
  if (kPow > kMaxPow) {
    // Past the largest power the value saturates just below the next one.
    kPow = kMaxPow;
    m = static_cast<double>(kMantissaLimit - 1);
  }
  baseVal = ToInt64(m);
  if (baseVal >= kMantissaLimit) {
    // Rounding carried the mantissa up to exactly 1000.
    if (kPow < kMaxPow) {
      baseVal = DivideHalfEven(baseVal, 1000);
      ++kPow;
    } else {
      baseVal = kMantissaLimit - 1;
    }
  }
  if (baseVal == 0) kPow = 0;
}

std::string Ombrix::ToString(int precision) const {
  precision = std::clamp(precision, 0, 9);
  if (isNaN) return "NaN";
  std::string suffix = OmbrixConfig::Name(kPow, true);
  std::string number;
  if (kPow != 0) {
    double padding = OmbrixConfig::printPadding;
    double steps = RoundHalfEven(static_cast<double>(baseVal) / (kUnitD / padding));
    number = Grouped(steps / padding, precision);
  } else {
    number = Grouped(baseValue(), OmbrixConfig::printZerothAsInt ? 0 : precision);
  }
  if (suffix.empty()) return number;
  return number + ' ' + suffix;
}

}  // namespace paw
