// Checks the fast arithmetic against a plain transcription of the rules, which keeps its working values in
// floating point and takes one step of 1000 at a time, over many random amounts and factors.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <random>

#include "game/core/ombrix.h"

namespace paw {
namespace {

// The value is baseVal / 1e12 × 1000^kPow. In normal form baseVal runs from 1e12 to just under
// 1e15; only at power 0 may it be smaller.
struct Plain {
  int64_t kPow = 0, baseVal = 0;
};

int64_t Round(double x) { return static_cast<int64_t>(std::nearbyint(x)); }  // half to even by default

// Brings a value to normal form, rounding once after all steps. (0, 5e15) becomes (1, 5e12), and
// (1, 5e11) becomes (0, 5e14). A negative power is not raised to 0 here.
Plain Recalculate(Plain v) {
  double m = static_cast<double>(v.baseVal);
  while (m / 1e12 >= 1000) {
    m /= 1000;
    ++v.kPow;
  }
  // Zero would never reach 1, hence the test on m; the test on kPow leaves fractions at power 0.
  while (m > 0 && m / 1e12 < 1 && v.kPow > 0) {
    --v.kPow;
    m *= 1000;
  }
  v.baseVal = Round(m);
  if (v.baseVal == 0) v.kPow = 0;
  return v;
}

// Brings a mantissa to a higher power without rounding, which is left to the caller: 5e12 over two
// powers gives 5e6.
double Shrink(int64_t baseVal, int64_t powers) {
  double m = static_cast<double>(baseVal);
  for (int64_t i = 0; i < powers; ++i) m /= 1000;
  return m;
}

Plain Add(Plain a, Plain b) {
  Plain r = a;
  if (a.kPow == b.kPow) {
    // Two normal mantissas add up to less than 2e15, far inside 64 bits.
    r.baseVal = a.baseVal + b.baseVal;
  } else if (a.kPow - b.kPow > 4) {
  } else if (b.kPow - a.kPow > 4) {
    r = b;
  } else if (b.kPow < a.kPow) {
    r.baseVal += Round(Shrink(b.baseVal, a.kPow - b.kPow));
  } else {
    r.baseVal = Round(Shrink(a.baseVal, b.kPow - a.kPow)) + b.baseVal;
    r.kPow = b.kPow;
  }
  return Recalculate(r);
}

Plain Subtract(Plain a, Plain b) {
  Plain r = a;
  if (a.kPow == b.kPow) {
    r.baseVal = std::max<int64_t>(0, a.baseVal - b.baseVal);
  } else if (a.kPow - b.kPow > 4) {
  } else if (b.kPow < a.kPow) {
    r.baseVal = std::max<int64_t>(0, a.baseVal - Round(Shrink(b.baseVal, a.kPow - b.kPow)));
  } else {
    // For normal operands a higher power means a larger value, so the difference would be negative
    // and becomes zero.
    r = Plain{};
  }
  return Recalculate(r);
}

// The factor must be finite and above zero, or the loops never end. Once it lies between 0.001 and
// 1000, the product stays below 1e18 and fits 64 bits.
Plain Multiply(Plain a, double f) {
  Plain r = a;
  while (f >= 1000) {
    f /= 1000;
    ++r.kPow;
  }
  while (f <= 0.001) {
    f *= 1000;
    --r.kPow;
  }
  r.baseVal = Round(f * static_cast<double>(r.baseVal));
  return Recalculate(r);
}

// Mirrors Multiply with the power moving the other way: dividing by 0.0005 divides by 0.5 and adds
// one power. The divisor must also be finite and above zero.
Plain Divide(Plain a, double d) {
  Plain r = a;
  while (d <= 0.001) {
    d *= 1000;
    ++r.kPow;
  }
  while (d >= 1000) {
    d /= 1000;
    --r.kPow;
  }
  r.baseVal = Round(static_cast<double>(r.baseVal) / d);
  return Recalculate(r);
}

TEST(OmbrixReferenceTest, OperatorsGiveTheSameFieldsAsTheStepwiseRules) {
  // Round follows the current rounding mode, so the comparison holds only in this one.
  ASSERT_EQ(std::fegetround(), FE_TONEAREST);
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int64_t> power(0, 9);
  std::uniform_int_distribution<int64_t> mantissa(1'000'000'000'000, 999'999'999'999'999);
  std::uniform_int_distribution<int64_t> small(0, 999'999'999'999'999);
  // Drawing the exponent spreads the factors evenly over the scales from 1e-6 to 1e6; drawing the
  // factor itself would hardly ever give a small one.
  std::uniform_real_distribution<double> exponent(-6, 6);
  auto amount = [&] {
    Plain v{power(random), 0};
    // Only power 0 may hold values below 1, zero included; higher powers get a full mantissa, so
    // both operands start in normal form.
    v.baseVal = v.kPow == 0 ? small(random) : mantissa(random);
    return v;
  };
  // Compares the stored fields exactly, with no tolerance, so even a last-digit difference counts.
  auto same = [](const Ombrix& fast, const Plain& plain) {
    return fast.kPow == plain.kPow && fast.baseVal == plain.baseVal;
  };
  constexpr int kCases = 200'000;
  int mismatches = 0;
  // Stops after five mismatches so that a broken rule does not flood the output.
  for (int i = 0; i < kCases && mismatches < 5; ++i) {
    Plain a = amount(), b = amount();
    Ombrix fa, fb;
    fa.kPow = a.kPow, fa.baseVal = a.baseVal, fb.kPow = b.kPow, fb.baseVal = b.baseVal;
    double factor = std::pow(10.0, exponent(random));
    Plain product = Multiply(a, factor), quotient = Divide(a, factor);
    bool ok = same(fa + fb, Add(a, b)) && same(fa - fb, Subtract(a, b));
    // Below 1 the game holds values at power 0 where the stepwise rules leave a negative power.
    if (product.kPow >= 0) ok = ok && same(fa * factor, product);
    if (quotient.kPow >= 0) ok = ok && same(fa / factor, quotient);
    if (!ok) {
      ++mismatches;
      ADD_FAILURE() << "a = (" << a.kPow << ", " << a.baseVal << "), b = (" << b.kPow << ", " << b.baseVal
                    << "), factor " << factor;
    }
  }
}

}  // namespace
}  // namespace paw
