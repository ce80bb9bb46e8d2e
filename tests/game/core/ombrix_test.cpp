/*
 * Checks the amount type from construction through arithmetic and comparison to its printed, typed
 * and saved forms. Tables of cases mostly end in ExpectFields, which looks at the stored power and
 * mantissa, because two amounts can compare equal while their fields differ. Naming and printing
 * options are static state in OmbrixConfig, shared by the whole program, so the fixture puts the
 * defaults back around each test. Raw builds values outside normal form, which the extreme cases
 * need.
 */
#include "game/core/ombrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/core/game_manager.h"
#include "game/core/ombrix_save.h"

namespace paw {
namespace {

// The mantissa of 1: baseVal carries twelve decimals, so 1500 is kPow 1 with baseVal 1.5 × kUnit.
constexpr int64_t kUnit = 1'000'000'000'000;

// Writes the fields directly, without the normalising that the constructors do, so a test can hold
// zero at power 3 or an oversized mantissa.
Ombrix Raw(int64_t kPow, int64_t baseVal) {
  Ombrix value;
  value.kPow = kPow;
  value.baseVal = baseVal;
  return value;
}

// Checks the flag as well, so a NaN cannot pass because its fields happen to match.
void ExpectFields(const Ombrix& value, int64_t kPow, int64_t baseVal) {
  EXPECT_FALSE(value.isNaN);
  EXPECT_EQ(value.kPow, kPow);
  EXPECT_EQ(value.baseVal, baseVal);
}

class OmbrixTest : public ::testing::Test {
 protected:
  void SetUp() override { OmbrixConfig::ResetToDefaults(); }
  // Resetting afterwards too keeps changed options from reaching tests outside this fixture, even
  // when a test fails midway.
  void TearDown() override { OmbrixConfig::ResetToDefaults(); }
};

TEST_F(OmbrixTest, SetPicksThePowerFromTheDigits) {
  struct Case {
    int64_t value, kPow, baseVal;
  };
  // The power is (characters − 1) / 3, rounded down: nine digits give 2, and "-100" has four
  // characters and gives 1 with mantissa −0.1. The largest int64 has 19 digits, so power 6, and
  // its mantissa is rounded at the twelfth decimal.
  for (auto [value, kPow, baseVal] : {
           Case{0, 0, 0},
           Case{999, 0, 999 * kUnit},
           Case{1000, 1, kUnit},
           Case{123'456'789, 2, 123'456'789'000'000},
           Case{-5, 0, -5 * kUnit},
           Case{-100, 1, -100'000'000'000},  // the minus sign counts as a character
           Case{1'000'000'000'000'000, 5, kUnit},
           Case{std::numeric_limits<int64_t>::max(), 6, 9'223'372'036'855},
       }) {
    // Names the case in a failure, which would otherwise show only a line inside ExpectFields.
    SCOPED_TRACE(value);
    ExpectFields(Ombrix(value), kPow, baseVal);
  }
}

TEST_F(OmbrixTest, ArithmeticAcrossPowers) {
  struct Case {
    const char* what;
    Ombrix result;
    int64_t kPow, baseVal;
  };
  Ombrix twoQuadrillion(2'000'000'000'000'000);
  // At four powers apart the smaller 1 still adds one unit to the mantissa; at five it vanishes.
  // Subtraction stops at zero. In 1000 / 3 the mantissa is rounded at power 1 before it moves down
  // to power 0, so its last three digits are zeros.
  for (const auto& [what, result, kPow, baseVal] : {
           Case{"999 + 1", Ombrix(999) + Ombrix(1), 1, kUnit},
           Case{"1500 + 600", Ombrix(1500) + Ombrix(600), 1, 2'100'000'000'000},
           Case{"600 + 1500", Ombrix(600) + Ombrix(1500), 1, 2'100'000'000'000},
           Case{"5 + 2e15, powers 5 apart", Ombrix(5) + twoQuadrillion, 5, 2 * kUnit},
           Case{"2e15 + 5", twoQuadrillion + Ombrix(5), 5, 2 * kUnit},
           Case{"1e12 + 1, powers 4 apart", Ombrix(1'000'000'000'000) + Ombrix(1), 4, kUnit + 1},
           Case{"100 - 250", Ombrix(100) - Ombrix(250), 0, 0},
           Case{"5e6 - 5", Ombrix(5'000'000) - Ombrix(5), 2, 4'999'995'000'000},
           Case{"1e6 - 1", Ombrix(1'000'000) - Ombrix(1), 1, 999'999'000'000'000},
           Case{"5 - 2e15", Ombrix(5) - twoQuadrillion, 0, 0},
           Case{"2e15 - 5", twoQuadrillion - Ombrix(5), 5, 2 * kUnit},
           Case{"1000 x 0.75", Ombrix(1000) * 0.75, 0, 750 * kUnit},
           Case{"2 x 1500", 1500.0 * Ombrix(2), 1, 3 * kUnit},
           Case{"1 x 1e300", Ombrix(1) * 1e300, 100, kUnit},
           Case{"1000 / 3", Ombrix(1000) / 3.0, 0, 333'333'333'333'000},
           Case{"1 / 0.0001", Ombrix(1) / 0.0001, 1, 10 * kUnit},
           Case{"1e6 / 1e6", Ombrix(1'000'000) / 1e6, 0, kUnit},
       }) {
    SCOPED_TRACE(what);
    ExpectFields(result, kPow, baseVal);
  }
}

TEST_F(OmbrixTest, ValuesBelowOneStayAtPowerZero) {
  Ombrix quarter = Ombrix(500) * 0.0005;
  // There is no power below 0, so 0.25 is kept as a quarter of a unit instead of being scaled up.
  ExpectFields(quarter, 0, kUnit / 4);
  EXPECT_TRUE(quarter < Ombrix(1));
  EXPECT_TRUE(quarter > Ombrix(0));
  EXPECT_TRUE(quarter - quarter == Ombrix(0));
  ExpectFields(Ombrix(1) - quarter, 0, 3 * kUnit / 4);
  EXPECT_EQ(quarter.ToString(), "0");
  // 1 / 4e6 is 2.5e-7, which in units of 1e-12 is 250,000.
  ExpectFields(Ombrix(1) / 4e6, 0, 250'000);
  ExpectFields(Ombrix(1) * 1e-300, 0, 0);  // below the twelve decimals: zero, not a runaway loop
}

TEST_F(OmbrixTest, BadFactorsAndDivisorsNeverLoopOrGoNegative) {
  Ombrix amount(1234);
  // Zero and negative factors give zero, while infinite or NaN factors give NaN. Scaling by 1000
  // at a time would never finish for zero or infinity, so these inputs need their own answer.
  ExpectFields(amount * 0.0, 0, 0);
  ExpectFields(amount * -3.0, 0, 0);
  EXPECT_TRUE((amount * std::numeric_limits<double>::infinity()).isNaN);
  EXPECT_TRUE((amount * std::nan("")).isNaN);
  EXPECT_TRUE((amount / 0.0).isNaN);
  EXPECT_TRUE((amount / -2.0).isNaN);
  // An infinite divisor gives NaN as well, not zero.
  EXPECT_TRUE((amount / std::numeric_limits<double>::infinity()).isNaN);
  EXPECT_TRUE((amount / std::nan("")).isNaN);
  // NaN spreads from either operand.
  EXPECT_TRUE((Ombrix::NaN() + amount).isNaN);
  EXPECT_TRUE((amount - Ombrix::NaN()).isNaN);
  EXPECT_TRUE(Ombrix(std::numeric_limits<double>::infinity(), 0).isNaN);
}

TEST_F(OmbrixTest, HugeInputsSaturateInsteadOfOverflowing) {
  // A mantissa far beyond 64 bits is brought down to normal form.
  ExpectFields(Ombrix(1e300, 0), 100, kUnit);
  // 9.5e6 at power 1 is 9.5e9, which normalises to 9.5 at power 3.
  ExpectFields(Ombrix(9.5e6, 1), 3, 9'500'000'000'000);
  // The largest power takes no further growth (the sanitizer build catches any signed overflow).
  Ombrix top = Raw(ombrix_detail::kMaxPow, 999 * kUnit);
  Ombrix grown = top * 999.0 * 999.0;
  EXPECT_EQ(grown.kPow, ombrix_detail::kMaxPow);
  EXPECT_LT(grown.baseVal, 1000 * kUnit);
  // The distance between these two powers does not fit 64 bits, so it must not be found by a plain
  // subtraction.
  EXPECT_TRUE(Raw(std::numeric_limits<int64_t>::min(), kUnit) + top == top);
  // The sum of the two mantissas passes the int64 limit and has to carry into a higher power
  // instead of wrapping to a negative number.
  Ombrix mantissaOverflow = Raw(0, std::numeric_limits<int64_t>::max()) + Raw(0, std::numeric_limits<int64_t>::max());
  EXPECT_GT(mantissaOverflow.kPow, 0);
}

TEST_F(OmbrixTest, Comparisons) {
  EXPECT_TRUE(Ombrix(0) == Raw(3, 0));  // zero at any power
  EXPECT_FALSE(Ombrix::NaN() == Ombrix::NaN());
  EXPECT_FALSE(Ombrix::NaN() < 1);
  EXPECT_FALSE(Ombrix::NaN() > 1);
  EXPECT_FALSE(Ombrix::NaN() >= Ombrix(0));
  // The power decides before the mantissa: 1000 is stored as 1 at power 1, and 999 as 999 at power
  // 0.
  EXPECT_TRUE(Ombrix(1000) > 999);
  EXPECT_TRUE(Ombrix(999) < Ombrix(1000));
  EXPECT_TRUE(Ombrix(1500) >= Ombrix(1500));
  EXPECT_TRUE(Ombrix(1500) <= Ombrix(1501));
  EXPECT_FALSE(Ombrix(0) < Ombrix(0));
  EXPECT_TRUE(Ombrix(2'000'000) > Ombrix(1'999'999));
  EXPECT_FALSE(Ombrix(1000) == Ombrix(1001));
}

TEST_F(OmbrixTest, SuffixNames) {
  // The powers sit where names turn over: 5 is the first lettered one, 30 ends the first run of 26
  // letters, and 31, 57 and 83 each start a new run.
  const int64_t powers[] = {0, 1, 4, 5, 6, 30, 31, 57, 83};
  struct Case {
    OmbrixName system;
    std::vector<std::string> names;
  };
  // Repeating names switch to a letter and a count when they grow long: at power 83 five letters
  // become "a5", while the single-start form has only four and writes them out.
  for (const auto& [system, names] : {
           Case{OmbrixName::base26, {"", "k", "t", "aa", "ab", "az", "ba", "ca", "da"}},
           Case{OmbrixName::repeating, {"", "k", "t", "aa", "bb", "zz", "aaa", "aaaa", "a5"}},
           Case{OmbrixName::base26SingleStart, {"", "k", "t", "a", "b", "z", "aa", "ba", "ca"}},
           Case{OmbrixName::repeatingSingleStart, {"", "k", "t", "a", "b", "z", "aa", "aaa", "aaaa"}},
           Case{OmbrixName::base26Capital, {"", "k", "t", "AA", "AB", "AZ", "BA", "CA", "DA"}},
       }) {
    OmbrixConfig::namingSystem = system;
    for (size_t i = 0; i < std::size(powers); ++i) {
      SCOPED_TRACE(powers[i]);
      EXPECT_EQ(OmbrixConfig::Name(powers[i], true), names[i]);
    }
  }
  OmbrixConfig::namingSystem = OmbrixName::base26;
  OmbrixConfig::OverrideNames({{5, "qa"}, {1, "thousand"}});
  EXPECT_EQ(OmbrixConfig::Name(5, true), "qa");
  // The second argument lets overrides apply; without it the naming system's own name comes back.
  EXPECT_EQ(OmbrixConfig::Name(5, false), "aa");
  EXPECT_EQ(OmbrixConfig::Name(1, true), "k");  // leading names come first
  EXPECT_FALSE(OmbrixConfig::Name(std::numeric_limits<int64_t>::max(), true).empty());
}

TEST_F(OmbrixTest, PlainText) {
  struct Case {
    Ombrix value;
    const char* text;
  };
  for (const auto& [value, text] : {
           Case{Ombrix(0), "0"},
           Case{Ombrix(999), "999"},
           Case{Ombrix(999.4, 0), "999"},
           Case{Ombrix(1234), "1.23 k"},
           Case{Ombrix(1'235'000), "1.24 m"},  // to even at the printed hundredth
           Case{Ombrix(1'245'000), "1.24 m"},
           Case{Ombrix(5'500'000'000'000'000), "5.50 aa"},
           Case{Raw(0, 1'234'567 * kUnit), "1,234,567"},  // grouping, for a value that is not normalised
           Case{Ombrix::NaN(), "NaN"},
       }) {
    EXPECT_EQ(value.ToString(), text);
  }
  EXPECT_EQ(Ombrix(1500).ToString(4), "1.5000 k");
  // A negative precision counts as 0, so 1.5 is printed as a whole number.
  EXPECT_EQ(Ombrix(1500).ToString(-3), "2 k");
  // By default power 0 prints without decimals; with this off it takes the usual two.
  OmbrixConfig::printZerothAsInt = false;
  EXPECT_EQ(Ombrix(12).ToString(), "12.00");
}

TEST_F(OmbrixTest, CashLabel) {
  struct Case {
    Ombrix value;
    const char* label;
  };
  // The label cuts to hundredths instead of rounding: 999.999 k shows .99, where rounding would
  // show 1000.00 k. The cut needs exact digits, since 1.13 held as a double lies slightly low and
  // could show .12.
  for (const auto& [value, label] : {
           Case{Ombrix(12'345), "12<size=75%>.34<size=100%> k"},
           Case{Ombrix(1'050), "1<size=75%>.05<size=100%> k"},
           Case{Ombrix(2'500'000), "2<size=75%>.50<size=100%> m"},
           Case{Ombrix(1'000), "1<size=75%>.00<size=100%> k"},
           Case{Ombrix(1'130), "1<size=75%>.13<size=100%> k"},  // exact hundredths
           Case{Ombrix(1.13, 1), "1<size=75%>.13<size=100%> k"},
           Case{Ombrix(999'999), "999<size=75%>.99<size=100%> k"},
           Case{Ombrix(999.4, 0), "999"},
           Case{Ombrix::NaN(), "-"},
       }) {
    EXPECT_EQ(GameManager::FormatCashString(value), label);
  }
}

TEST_F(OmbrixTest, SettersKeepValuesInRange) {
  // Precision is held to 0..9 and the padding follows as a power of ten, from 1 to 1e9.
  OmbrixConfig::SetPrintPrecision(-1);
  EXPECT_EQ(OmbrixConfig::printPrecision, 0);
  EXPECT_EQ(OmbrixConfig::printPadding, 1);
  OmbrixConfig::SetPrintPrecision(12);
  EXPECT_EQ(OmbrixConfig::printPrecision, 9);
  EXPECT_EQ(OmbrixConfig::printPadding, 1e9);
  OmbrixConfig::SetRepeatingNameCap(0);
  EXPECT_EQ(OmbrixConfig::repeatingNameCap, 1);
  OmbrixConfig::SetRepeatingNameCap(20);
  EXPECT_EQ(OmbrixConfig::repeatingNameCap, 9);

  OmbrixSettings settings;
  settings.namingSystem = OmbrixName::repeating;
  settings.printPrecision = 1;
  settings.leading = {"", "K"};
  settings.overridenKeys = {3, 4, 3};
  settings.overridenNames = {"first", "four"};  // shorter than the keys: the third key has no name
  ApplyOmbrixSettings(settings);
  // skip counts the leading names. With two of them, powers 0 and 1 are taken and power 2 gets the
  // first generated name, "aa".
  EXPECT_EQ(OmbrixConfig::skip, 2u);
  EXPECT_EQ(OmbrixConfig::Name(1, true), "K");
  EXPECT_EQ(OmbrixConfig::Name(2, true), "aa");
  // Key 3 appears twice, but its second entry has no name and so leaves the first in place.
  EXPECT_EQ(OmbrixConfig::Name(3, true), "first");
  EXPECT_EQ(OmbrixConfig::Name(4, true), "four");
  // 1.25 at one decimal is a tie and goes to the even digit, 1.2.
  EXPECT_EQ(Ombrix(1'250).ToString(), "1.2 K");
}

TEST_F(OmbrixTest, AmountFromDigits) {
  ExpectFields(GameManager::OmbrixFromString("12,000"), 1, 12 * kUnit);
  ExpectFields(GameManager::OmbrixFromString("1 500 000 $"), 2, 1'500'000'000'000);
  ExpectFields(GameManager::OmbrixFromString("no digits"), 0, 0);
  // 24 digits do not fit an int64, so the amount must come from the digits themselves: (24 − 1) /
  // 3 gives power 7, and the mantissa 123.456789012345678 is rounded at twelve decimals.
  ExpectFields(GameManager::OmbrixFromString("123456789012345678901234"), 7, 123'456'789'012'346);
  EXPECT_EQ(GameManager::KeepNumbersOnly("1\n2\r\n3"), "123");
}

TEST_F(OmbrixTest, SavedForm) {
  engine::SaveRecord record = SaveTypeOmbrix(Ombrix(2'500'000));
  // The two field names are the format on disk; renaming one would leave existing saves without
  // that field.
  ASSERT_EQ(record.size(), 2u);
  EXPECT_EQ(record[0].name, "kPow");
  EXPECT_EQ(record[1].name, "baseVal");
  ExpectFields(LoadTypeOmbrix(record).value(), 2, 2'500'000'000'000);
  // Out of normal form or out of range on disk: normalised, never negative.
  ExpectFields(LoadTypeOmbrix({{"kPow", int64_t{0}}, {"baseVal", int64_t{5'000 * kUnit}}}).value(), 1, 5 * kUnit);
  // A negative mantissa loads as plain zero, with its power cleared too.
  ExpectFields(LoadTypeOmbrix({{"kPow", int64_t{2}}, {"baseVal", int64_t{-7}}}).value(), 0, 0);
  EXPECT_LE(LoadTypeOmbrix({{"kPow", std::numeric_limits<int64_t>::max()}, {"baseVal", kUnit}})->kPow,
            ombrix_detail::kMaxPow);
  // A missing field or one of the wrong type gives no value at all, so the caller can tell a
  // damaged record from a zero amount.
  EXPECT_FALSE(LoadTypeOmbrix({{"kPow", int64_t{1}}}));
  EXPECT_FALSE(LoadTypeOmbrix({{"kPow", int64_t{1}}, {"baseVal", std::string("12")}}));
}

}  // namespace
}  // namespace paw
