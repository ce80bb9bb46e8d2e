#include "engine/text/unicode.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Unicode, UpperCasesNamesForSigns) {
  struct Case {
    const char* text;
    const char* upper;
  };
  const Case cases[] = {
      {"straße", "STRASSE"},
      {"ǆ", "Ǆ"},  // U+01C6 to its capital U+01C4, not the title case U+01C5
      {"zoë's pawtel", "ZOË'S PAWTEL"},
      {"łukasz", "ŁUKASZ"},
      {"ærøskøbing", "ÆRØSKØBING"},
      {"ﬁdo", "FIDO"},
      {"çà et là", "ÇÀ ET LÀ"},
      {"Rex 🐶 9", "REX 🐶 9"},
      {"bad \xFF byte", "BAD \xEF\xBF\xBD BYTE"},  // invalid bytes become U+FFFD
      {"cut \xC3", "CUT \xEF\xBF\xBD"},            // and so does a truncated sequence
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ToUpperUnicode(c.text), c.upper) << c.text;
}

TEST(Unicode, DecodingAlwaysAdvances) {
  const std::string text = "a\xE2\x82\xAC\xF0\x9F\x90\xB6\xC0\xAF\xED\xA0\x80z";  // a € 🐶, overlong /, surrogate, z
  std::vector<char32_t> decoded;
  for (size_t offset = 0; offset < text.size();) {
    size_t length = 0;
    decoded.push_back(DecodeUtf8(text, offset, length));
    ASSERT_GE(length, 1u);
    offset += length;
  }
  ASSERT_GE(decoded.size(), 5u);
  EXPECT_EQ(decoded[0], U'a');
  EXPECT_EQ(decoded[1], U'€');
  EXPECT_EQ(decoded[2], U'🐶');
  EXPECT_EQ(decoded[3], kReplacementCharacter);
  EXPECT_EQ(decoded.back(), U'z');
  for (size_t i = 3; i + 1 < decoded.size(); ++i) EXPECT_EQ(decoded[i], kReplacementCharacter);
}

}  // namespace
}  // namespace engine
