#include "game/ui/branding_rules.h"

#include <gtest/gtest.h>

namespace paw {
namespace {

TEST(BrandingRulesTest, ANameIsTrimmedCutAndCapitalised) {
  struct Case {
    const char* typed;
    const char* expected;
  };
  const Case cases[] = {
      {"biscuit lodge", "BISCUIT LODGE"},
      {"   paws inn  ", "PAWS INN"},
      {"straße hotel", "STRASSE HOTEL"},  // Unicode's capitals, longer than the small letter
      {"élan café", "ÉLAN CAFÉ"},
      {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXY"},   // 25 characters
      {"ééééééééééééééééééééééééééé", "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ"},  // characters, not bytes
      {"the dog house            x", "THE DOG HOUSE"},               // cut at 25, then trimmed again
      {"tab\there\nnow", "TABHERENOW"},                              // control characters dropped
      {"<b>bold</b>", "<B>BOLD</B>"},                                // kept as typed: the sign draws plain text
  };
  for (const Case& c : cases) EXPECT_EQ(CleanHotelName(c.typed, "LAST"), c.expected) << c.typed;
}

TEST(BrandingRulesTest, AnEmptyNameKeepsTheLastOne) {
  for (const char* typed : {"", "    ", "\t\n", "\xC2\xA0"})
    EXPECT_EQ(CleanHotelName(typed, "BISCUIT LODGE"), "BISCUIT LODGE");
}

}  // namespace
}  // namespace paw
