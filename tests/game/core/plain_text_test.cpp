// Typed names: trimmed and kept to sixteen characters (not bytes), and drawn as typed inside rich text.
#include "game/core/plain_text.h"

#include <gtest/gtest.h>

#include "engine/canvas/input_field.h"
#include "engine/text/markup.h"

namespace paw::testing {
namespace {

TEST(PlainTextTest, ANameIsTrimmedAndKeptToSixteenCharacters) {
  struct Case {
    const char* typed;
    // The bytes C2 A0 are a non-breaking space in UTF-8, which is trimmed like a normal one. The
    // accented name has 17 characters of two bytes each and keeps 16 of them, 32 bytes.
    const char* kept;
  } cases[] = {{"  Biscuit \t", "Biscuit"},
               {"\xC2\xA0Rex\xC2\xA0", "Rex"},
               {"Abcdefghijklmnopqrstu", "Abcdefghijklmnop"},
               {"ÄÖÜäöüßÄÖÜäöüßÄÖÜ", "ÄÖÜäöüßÄÖÜäöüßÄÖ"},
               {"Ab  ", "Ab"},
               {"   ", ""}};
  for (const Case& c : cases) EXPECT_EQ(CleanDogName(c.typed), c.kept) << c.typed;
  EXPECT_EQ(engine::CountCharacters(CleanDogName("ÄÖÜäöüßÄÖÜäöüßÄÖÜ")), 16u);
  // The cut at sixteen falls just after the first space, so trimming has to happen after cutting
  // as well.
  EXPECT_EQ(CleanDogName("Abcdefghijklmno  Z"), "Abcdefghijklmno") << "no space is left at the cut";
}

TEST(PlainTextTest, ATypedTagInsideRichTextIsDrawnAsTyped) {
  // The typed name holds its own closing tag, which would otherwise end the outer bold early.
  const std::string shown = "<b>" + PlainInMarkup("<size=300><color=red>Rex</b>") + "</b>";
  engine::RichText rich;
  engine::ParseRichText(shown, true, 0xFFFFFFFF, 38, rich);
  std::string drawn;
  for (const engine::RichSpan& span : rich.spans) {
    if (span.kind == engine::SpanKind::Text) drawn += shown.substr(span.begin, span.end - span.begin);
    EXPECT_FLOAT_EQ(rich.styles[span.style].sizeScale, 1);
    EXPECT_EQ(rich.styles[span.style].color, 0xFFFFFFFFu);
  }
  std::string visible;
  for (size_t i = 0; i < drawn.size(); ++i) {
    // E2 80 8B is the zero-width space, invisible when drawn. Skipping its three bytes leaves what
    // the player sees, which must equal what was typed.
    if (drawn.compare(i, 3, "\xE2\x80\x8B") == 0) {
      i += 2;
      continue;
    }
    visible += drawn[i];
  }
  EXPECT_EQ(visible, "<size=300><color=red>Rex</b>");
  // Only ASCII letters change, so the two bytes of ö stay intact.
  EXPECT_EQ(UpperAscii("Biscuit ö"), "BISCUIT ö");
}

}  // namespace
}  // namespace paw::testing
