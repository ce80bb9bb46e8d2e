// Ombrix: the big-number amount behind every cash value, cost, income rate and cash reward. A plain value
// type (two integers and a flag): copy it freely; every operator returns a new value. The text settings
// (OmbrixConfig) are process-wide and live from start-up until exit.
//
// Value = (baseVal / 10^12) * 1000^kPow. In normal form a zero has power 0, a value at power 1 or above
// has a mantissa in [1, 1000), and a value below 1 is held at power 0. Amounts are never negative in the
// game. Operators are inline and never allocate; only the text forms do.
#pragma once

#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstdint>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace paw {

// How powers beyond the leading names are named.
enum class OmbrixName {
  repeating = 0,
  repeatingCapital = 1,
  repeatingSingleStart = 2,
  repeatingCapitalSingleStart = 3,
  base26 = 4,
  base26Capital = 5,
  base26SingleStart = 6,
  base26CapitalSingleStart = 7,
};

// Process-wide settings of the text form. Change them only through the setters (or the configurator
// settings below), which keep them in range.
struct OmbrixConfig {
  static inline OmbrixName namingSystem = OmbrixName::base26;
  static inline bool verbose = false;  // log a warning on misuse (NaN operands, ineffective operations)
  static inline bool printZerothAsInt = true;
  static inline int printPrecision = 2;     // 0..9
  static inline double printPadding = 100;  // 10^printPrecision
  static inline int repeatingNameCap = 4;   // 1..9
  static inline std::vector<std::string> leading = {"", "k", "m", "b", "t"};
  static inline unsigned skip = 5;  // always leading.size()
  static inline std::map<int64_t, std::string> overriddenNames;
  static inline bool leadingShiftInCustomNaming = true;  // no custom naming is ever installed; kept as a setting

  // The suffix of a power of 1000 (negative powers are named as power 0).
  static std::string Name(int64_t kPow, bool useOverriden);
  static void SetPrintPrecision(int precision);
  static void SetRepeatingNameCap(int cap);
  static void SetLeadingNames(std::span<const std::string> names);
  // Adds each pair, replacing a name already set for the same power.
  static void OverrideNames(const std::map<int64_t, std::string>& names);
  // Back to the start-up defaults (a new scene, or a test).
  static void ResetToDefaults();
};

// What the scene's configurator holds; applying it replaces the text settings once, before any amount is
// shown. Keys and names pair by index; extra entries in the longer list are ignored.
struct OmbrixSettings {
  OmbrixName namingSystem = OmbrixName::base26;
  bool verbose = false;
  bool zerothInt = true;
  bool leadShift = true;
  int printPrecision = 2;
  int repeatingNameCap = 4;
  std::vector<std::string> leading = {"", "k", "m", "b", "t"};
  std::vector<int64_t> overridenKeys;
  std::vector<std::string> overridenNames;
};
void ApplyOmbrixSettings(const OmbrixSettings& settings);

namespace ombrix_detail {
inline constexpr int64_t kUnit = 1'000'000'000'000;       // mantissa 1
inline constexpr int64_t kMantissaLimit = 1'000 * kUnit;  // mantissa 1000
inline constexpr double kUnitD = 1e12;
// Powers are kept within this range so that no difference or step of powers can overflow.
inline constexpr int64_t kMaxPow = std::numeric_limits<int64_t>::max() / 4;
// Below this a mantissa steps to normal form in exact integer arithmetic with the same result as the
// floating-point steps (the quotient's spacing is finer than a thousandth).
inline constexpr int64_t kOneStepLimit = 16 * kMantissaLimit;
// Scale of the smaller operand by the difference of powers; past kMaxGap it vanishes.
inline constexpr double kScaleByGap[] = {1.0, 1e3, 1e6, 1e9, 1e12, std::numeric_limits<double>::infinity()};
inline constexpr int kMaxGap = 4;  // operands further apart leave the larger unchanged

// Nearest integer, an exact half going to the even neighbour (needs the default rounding mode).
inline double RoundHalfEven(double x) {
  constexpr double kTwo52 = 4503599627370496.0;
  double magnitude = std::fabs(x);
  if (!(magnitude < kTwo52)) return x;  // already whole (or not finite)
  return std::copysign(magnitude + kTwo52 - kTwo52, x);
}
// RoundHalfEven as an integer, for |x| < 2^63. The processor's conversion rounds this way in the default
// rounding mode, in one instruction.
inline int64_t RoundToInt64(double x) {
#if defined(__SSE2__)
  return _mm_cvtsd_si64(_mm_set_sd(x));
#else
  return static_cast<int64_t>(RoundHalfEven(x));
#endif
}
// The rounded value as an integer, saturated at the ends of int64.
inline int64_t ToInt64(double x) {
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (x >= kLimit) return std::numeric_limits<int64_t>::max();
  if (x <= -kLimit) return std::numeric_limits<int64_t>::min();
  if (x != x) return 0;
  return RoundToInt64(x);
}
// a - b for powers, saturated.
inline int64_t PowGap(int64_t a, int64_t b) {
  int64_t gap;
  if (__builtin_sub_overflow(a, b, &gap))
    return a > b ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return gap;
}
inline int64_t SaturatingSub(int64_t a, int64_t b) {
  int64_t difference;
  if (__builtin_sub_overflow(a, b, &difference))
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return difference;
}
// value / divisor (divisor > 0) rounded half to even, in exact integer arithmetic.
inline int64_t DivideHalfEven(int64_t value, int64_t divisor) {
  int64_t quotient = value / divisor;
  int64_t twiceRest = (value % divisor) * 2;  // |rest| < divisor <= 10^6: no overflow
  if (twiceRest > divisor || (twiceRest == divisor && (quotient & 1))) ++quotient;
  if (-twiceRest > divisor || (-twiceRest == divisor && (quotient & 1))) --quotient;
  return quotient;
}
// The same for value >= 0, without branches.
inline int64_t DivideNonNegativeHalfEven(int64_t value, int64_t divisor) {
  int64_t quotient = value / divisor;
  int64_t twiceRest = (value - quotient * divisor) * 2;
  return quotient + ((twiceRest > divisor) | ((twiceRest == divisor) & (quotient & 1)));
}
[[gnu::cold]] void Warn(const char* message);
inline void WarnIfVerbose(const char* message) {
  if (OmbrixConfig::verbose) Warn(message);
}
}  // namespace ombrix_detail

class Ombrix {
 public:
  static constexpr int valuePrecisionLog1000 = 4;
  static constexpr double valuePrecision = 1e12;

  int64_t kPow = 0;
  int64_t baseVal = 0;  // the mantissa times 10^12
  bool isNaN = false;   // then kPow and baseVal are 0

  constexpr Ombrix() = default;
  // From a whole number, as Set.
  Ombrix(int64_t value) { Set(value); }  // NOLINT: amounts are written as plain numbers throughout
  Ombrix(int value) { Set(value); }      // NOLINT
  // baseValue * 1000^kPower, normalised. Non-finite input gives NaN; any finite input fits.
  Ombrix(double baseValue, int64_t kPower);

  static Ombrix NaN() {
    Ombrix nan;
    nan.isNaN = true;
    return nan;
  }
  void makeNaN() { *this = NaN(); }

  int64_t kPower() const { return kPow; }
  double baseValue() const { return static_cast<double>(baseVal) / ombrix_detail::kUnitD; }

  // Power from the count of decimal characters (a minus sign counts); already normal for value >= 0.
  void Set(int64_t value);

  void Recalculate() {
    using namespace ombrix_detail;
    // One step up or down covers what the operators produce; anything else takes the general path. The
    // step up is chosen without a branch, since whether a sum or product carries depends on the data.
    if (kPow >= 0 && kPow < kMaxPow && baseVal >= 0 && baseVal < kOneStepLimit) {
      bool carries = baseVal >= kMantissaLimit;
      int64_t divided = DivideNonNegativeHalfEven(baseVal, 1000);
      baseVal = carries ? divided : baseVal;
      kPow += carries;
      if (kPow > 0 && baseVal < kUnit && baseVal >= kUnit / 1000) {
        baseVal *= 1000;
        --kPow;
      }
    }
    if (!IsNormal()) RecalculateSlow();
  }
  bool IsNormal() const {
    using namespace ombrix_detail;
    return kPow == 0 ? (baseVal >= 0 && baseVal < kMantissaLimit)
                     : (kPow > 0 && kPow <= kMaxPow && baseVal >= kUnit && baseVal < kMantissaLimit);
  }

  std::string ToString() const { return ToString(OmbrixConfig::printPrecision); }
  std::string ToString(int precision) const;

  // baseVal given as a double (the product or quotient before rounding) at a power, normalised.
  static Ombrix Normalised(double scaledMantissa, int64_t power) {
    if (std::fabs(scaledMantissa) < static_cast<double>(ombrix_detail::kOneStepLimit)) {
      Ombrix r;
      r.baseVal = ombrix_detail::RoundToInt64(scaledMantissa);
      r.kPow = power;
      r.Recalculate();
      return r;
    }
    return NormalisedSlow(scaledMantissa, power);
  }

 private:
  static Ombrix NormalisedSlow(double scaledMantissa, int64_t power);
  void RecalculateSlow();
};

inline void Ombrix::Set(int64_t value) {
  using namespace ombrix_detail;
  // The power is (characters - 1) / 3, a minus sign counting as a character.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  uint64_t threshold = value < 0 ? 100 : 1000;
  int64_t power = 0;
  while (power < 6 && magnitude >= threshold) {
    ++power;
    if (power < 6) threshold *= 1000;
  }
  kPow = power;
  isNaN = false;
  if (power <= 4) {
    constexpr int64_t kScale[] = {1'000'000'000'000, 1'000'000'000, 1'000'000, 1'000, 1};
    baseVal = value * kScale[power];
  } else {
    baseVal = DivideHalfEven(value, power == 5 ? 1'000 : 1'000'000);
  }
}

inline Ombrix operator+(const Ombrix& a, const Ombrix& b) {
  using namespace ombrix_detail;
  if (a.isNaN || b.isNaN) {
    WarnIfVerbose("Addend cannot be NaN, result is NaN.");
    return Ombrix::NaN();
  }
  Ombrix r;
  int64_t gap = PowGap(a.kPow, b.kPow);
  if (gap == 0) {
    r.kPow = a.kPow;
    if (__builtin_add_overflow(a.baseVal, b.baseVal, &r.baseVal)) {
      return Ombrix::Normalised(static_cast<double>(a.baseVal) + static_cast<double>(b.baseVal), a.kPow);
    }
    r.Recalculate();
    return r;
  }
  bool aLarger = gap > 0;
  const Ombrix& larger = aLarger ? a : b;
  const Ombrix& smaller = aLarger ? b : a;
  bool tooFar = aLarger ? gap > kMaxGap : gap < -kMaxGap;
  if (tooFar) WarnIfVerbose("Operation is ineffective due to the power of 1000 difference.");
  // Past kMaxGap the scale is infinite and the smaller operand adds nothing.
  double scale = kScaleByGap[tooFar ? kMaxGap + 1 : (aLarger ? gap : -gap)];
  int64_t scaled = ToInt64(static_cast<double>(smaller.baseVal) / scale);
  r.kPow = larger.kPow;
  if (__builtin_add_overflow(larger.baseVal, scaled, &r.baseVal)) {
    return Ombrix::Normalised(static_cast<double>(larger.baseVal) + static_cast<double>(scaled), larger.kPow);
  }
  r.Recalculate();
  return r;
}

// The difference, never below 0.
inline Ombrix operator-(const Ombrix& a, const Ombrix& b) {
  using namespace ombrix_detail;
  if (a.isNaN || b.isNaN) {
    WarnIfVerbose(a.isNaN ? "Minuend cannot be NaN, result is NaN." : "Subtrahend cannot be NaN, result is NaN.");
    return Ombrix::NaN();
  }
  int64_t gap = PowGap(a.kPow, b.kPow);
  if (gap < 0) return Ombrix();  // b is larger: the result is clamped at 0
  Ombrix r = a;
  if (gap > kMaxGap) {
    WarnIfVerbose("Operation is ineffective due to the power of 1000 difference.");
  } else {
    int64_t scaled = gap == 0 ? b.baseVal : ToInt64(static_cast<double>(b.baseVal) / kScaleByGap[gap]);
    r.baseVal = scaled >= a.baseVal ? 0 : SaturatingSub(a.baseVal, scaled);
  }
  r.Recalculate();
  return r;
}

// A factor of 0 or less gives 0; a NaN or infinite factor gives NaN.
inline Ombrix operator*(const Ombrix& a, double factor) {
  using namespace ombrix_detail;
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  if (a.isNaN || !(factor > 0 && factor < kInfinity)) [[unlikely]] {
    if (a.isNaN || factor != factor || factor == kInfinity || factor == -kInfinity) {
      WarnIfVerbose("Factor cannot be NaN, result is NaN.");
      return Ombrix::NaN();
    }
    return Ombrix();  // a factor of 0 or less
  }
  int64_t power = a.kPow;
  while (factor >= 1000) {  // at most about 103 steps for a finite double
    factor /= 1000;
    ++power;
  }
  while (factor <= 0.001) {
    factor *= 1000;
    --power;
  }
  return Ombrix::Normalised(factor * static_cast<double>(a.baseVal), power);
}
inline Ombrix operator*(double factor, const Ombrix& a) { return a * factor; }

// A divisor of 0 or less, NaN or infinite gives NaN.
inline Ombrix operator/(const Ombrix& a, double divisor) {
  using namespace ombrix_detail;
  if (a.isNaN) {
    WarnIfVerbose("Dividend cannot be 0 or NaN, result is NaN.");
    return Ombrix::NaN();
  }
  if (!(divisor > 0) || !std::isfinite(divisor)) {
    WarnIfVerbose("Divisor cannot be 0 or NaN, result is NaN.");
    return Ombrix::NaN();
  }
  int64_t power = a.kPow;
  while (divisor <= 0.001) {
    divisor *= 1000;
    ++power;
  }
  while (divisor >= 1000) {
    divisor /= 1000;
    --power;
  }
  return Ombrix::Normalised(static_cast<double>(a.baseVal) / divisor, power);
}

inline bool operator==(const Ombrix& a, const Ombrix& b) {
  if (a.isNaN || b.isNaN) {
    ombrix_detail::WarnIfVerbose("Values cannot be NaN.");
    return false;
  }
  if (a.baseVal == 0 && b.baseVal == 0) return true;
  return a.baseVal == b.baseVal && a.kPow == b.kPow;
}

inline bool operator<(const Ombrix& a, const Ombrix& b) {
  if (a.isNaN || b.isNaN) {
    ombrix_detail::WarnIfVerbose("Values cannot be NaN.");
    return false;
  }
  if (a.baseVal == 0 && b.baseVal == 0) return false;
  if (a.kPow != b.kPow) return a.kPow < b.kPow;
  return a.baseVal < b.baseVal;
}
inline bool operator>(const Ombrix& a, const Ombrix& b) { return b < a; }
inline bool operator>=(const Ombrix& a, const Ombrix& b) { return a == b || a > b; }
inline bool operator<=(const Ombrix& a, const Ombrix& b) { return a == b || a < b; }
inline bool operator<(const Ombrix& a, int64_t b) { return a < Ombrix(b); }
inline bool operator>(const Ombrix& a, int64_t b) { return a > Ombrix(b); }

}  // namespace paw
