/*
 * Tests the rich text parser, which turns marked-up source into spans, the styles they point to
 * and a list of link targets. Spans hold offsets into the source, so the helpers must be given the
 * same string that was parsed. Drawn flattens the spans to show which tags were obeyed and which
 * stayed text; later tests look up the style behind each letter, and the last checks the colour
 * reader alone.
 */
#include "engine/text/markup.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Colours are packed as RRGGBBAA with alpha in the lowest byte, so this is opaque white.
constexpr uint32_t kWhite = 0xFFFFFFFF;
// Sizes, spacings and line heights given in pixels are stored as fractions of this text size.
constexpr float kBaseSize = 40;

// What the spans draw: text as it stands, [br] for breaks, [sprite ...] for icons.
std::string Drawn(std::string_view source, const RichText& rich) {
  std::string out;
  for (const RichSpan& span : rich.spans) {
    switch (span.kind) {
      case SpanKind::Text: out += source.substr(span.begin, span.end - span.begin); break;
      case SpanKind::LineBreak: out += "[br]"; break;
      case SpanKind::Sprite:
        out += "[sprite ";
        // A sprite chosen by number prints its index; one chosen by name has a negative index
        // here, and its name is cut from the source.
        out += span.spriteIndex >= 0 ? std::to_string(span.spriteIndex)
                                     : std::string(source.substr(span.nameBegin, span.nameEnd - span.nameBegin));
        if (span.tint) out += " tint";
        out += "]";
        break;
    }
  }
  return out;
}

struct MarkupCase {
  const char* source;
  const char* drawn;
};

TEST(Markup, DrawsTextAndTagsAsTheyShouldStand) {
  // A refused tag is expected back whole, exactly as typed, while an obeyed one vanishes from the
  // result.
  const MarkupCase cases[] = {
      {"plain", "plain"},
      {"<b>bold</b> plain", "bold plain"},
      {"<size=50%><color=red>a</color>b</size>c", "abc"},  // nested
      {"<color=#FF0000>left open", "left open"},
      {"a</b>b</color>c</size>d</link>e", "abcde"},  // closed without being opened
      {"<foo>x</foo>", "<foo>x</foo>"},              // unknown tags are text
      {"<size=abc>x", "<size=abc>x"},                // a known tag with a bad value is text too
      {"<size=+10>x", "<size=+10>x"},                // no relative steps: the tag does not do what it seems
      {"<color=#GG0000>x", "<color=#GG0000>x"},
      {"a < b and c > d", "a < b and c > d"},
      {"5 <<b>6</b>", "5 <6"},  // only the later < opens a tag
      {"<b", "<b"},
      {"<>", "<>"},
      {"</>", "</>"},
      {"a<br>b<br/>c<BR />d", "a[br]b[br]c[br]d"},
      {"<sprite=3>x", "[sprite 3]x"},
      {"<sprite index=1 tint> ", "[sprite 1 tint] "},
      {"<sprite name=\"gem\"><sprite name=gem tint=1><sprite name=gem tint=0>",
       "[sprite gem][sprite gem tint][sprite gem]"},
      {"<sprite=x>", "<sprite=x>"},
      {"<sprite>", "<sprite>"},
      {"<sprite=1 colour=red>", "<sprite=1 colour=red>"},
      {"<link=\"https://a.b/c d\">rules</link>", "rules"},
      {"<B>loud</B>", "loud"},
      {"<bounce>PLAY</bounce>", "PLAY"},
      {"<alpha=#99>x<alpha=#9>y", "x<alpha=#9>y"},
  };
  for (const MarkupCase& c : cases) {
    // A fresh result for each case keeps spans and styles of the previous one out of the
    // comparison.
    RichText rich;
    ParseRichText(c.source, true, kWhite, kBaseSize, rich);
    EXPECT_EQ(Drawn(c.source, rich), c.drawn) << c.source;
  }
}

TEST(Markup, PlainModeNeverReadsTags) {
  const std::string typed = "<b>Rex</b> <sprite=0> <color=red>";
  RichText rich;
  ParseRichText(typed, false, kWhite, kBaseSize, rich);
  EXPECT_EQ(Drawn(typed, rich), typed);
  // With tags off, one style serves the whole text and stays at bold 0 although the text contains
  // a bold tag.
  ASSERT_EQ(rich.styles.size(), 1u);
  EXPECT_EQ(rich.styles[0].bold, 0);
}

TEST(Markup, StylesFollowTheOpenTags) {
  // Capitals are the text, so a letter is found only where it is drawn.
  const std::string source = "<size=50%><color=red>A</color>B</size>C<b><b>D</b>E</b>F<size=20>G<size=1.5em>H";
  RichText rich;
  ParseRichText(source, true, kWhite, kBaseSize, rich);
  // Stops the test if the text is not drawn as expected, since the lookups below would then read
  // the wrong spans.
  ASSERT_EQ(Drawn(source, rich), "ABCDEFGH");
  // Returns the style of the first span whose source text contains the letter, as a reference into
  // rich.
  auto styleOf = [&](char letter) -> const SpanStyle& {
    for (const RichSpan& span : rich.spans) {
      if (source.substr(span.begin, span.end - span.begin).find(letter) != std::string::npos) {
        return rich.styles[span.style];
      }
    }
    // Reached when no span holds the letter: the test is marked failed, and the first style only
    // serves as something to return.
    ADD_FAILURE() << letter;
    return rich.styles[0];
  };
  EXPECT_FLOAT_EQ(styleOf('A').sizeScale, 0.5f);
  EXPECT_EQ(styleOf('A').color, 0xFF0000FFu);
  EXPECT_FLOAT_EQ(styleOf('B').sizeScale, 0.5f);
  // Closing the colour brings back the base colour but leaves the enclosing size in force.
  EXPECT_EQ(styleOf('B').color, kWhite);
  EXPECT_FLOAT_EQ(styleOf('C').sizeScale, 1.0f);
  // Bold is a depth, not a flag: two open tags give 2 and each closing tag takes one off, so E is
  // still bold.
  EXPECT_EQ(styleOf('D').bold, 2);
  EXPECT_EQ(styleOf('E').bold, 1);
  EXPECT_EQ(styleOf('F').bold, 0);
  EXPECT_FLOAT_EQ(styleOf('G').sizeScale, 0.5f);  // 20 px of a 40 px text
  // An em is measured from the base size, not from the 20 px tag still open around it, which would
  // give 0.75.
  EXPECT_FLOAT_EQ(styleOf('H').sizeScale, 1.5f);
}

TEST(Markup, ColoursAlphaSpacingLinksAndLineHeight) {
  const std::string source =
      "<color=#F80>a<color=#11223344>b<alpha=#99>c</alpha>d</color></color><cspace=-4>e<cspace=0.1em>f</cspace></"
      "cspace>"
      "<line-height=60%>g</line-height><line-height=20>h<link=\"shop\">i</link><link=x>j";
  RichText rich;
  ParseRichText(source, true, kWhite, kBaseSize, rich);
  // Each letter has a style of its own and so a span of its own, which lets the checks below use
  // the letter's position as the span index: a is 0, j is 9.
  ASSERT_EQ(Drawn(source, rich), "abcdefghij");
  auto style = [&](int span) { return rich.styles[rich.spans[span].style]; };
  // Short forms double each digit, F80 to FF8800, and a missing alpha becomes FF.
  EXPECT_EQ(style(0).color, 0xFF8800FFu);
  EXPECT_EQ(style(1).color, 0x11223344u);
  // The alpha tag replaces only the last byte, 44 by 99; closing it gives 44 back for the next
  // letter.
  EXPECT_EQ(style(2).color, 0x11223399u);
  EXPECT_EQ(style(3).color, 0x11223344u);
  EXPECT_FLOAT_EQ(style(4).cspace, -0.1f);  // -4 px of 40
  EXPECT_FLOAT_EQ(style(5).cspace, 0.1f);
  // A percentage and a pixel height go to separate fields: 60% is kept as a factor, 20 px as 20 /
  // 40 = 0.5.
  EXPECT_FLOAT_EQ(style(6).lineHeightFactor, 0.6f);
  EXPECT_FLOAT_EQ(style(7).lineHeight, 0.5f);
  ASSERT_EQ(rich.links.size(), 2u);
  EXPECT_EQ(rich.links[style(8).link], "shop");
  // Quotes around a target are optional, and a link left open still counts.
  EXPECT_EQ(rich.links[style(9).link], "x");
  // Text outside a link has index -1, so this must be tested before indexing the list of links.
  EXPECT_EQ(style(7).link, -1);
}

TEST(Markup, ReadsColourForms) {
  struct ColourCase {
    const char* text;
    bool valid;
    uint32_t rgba;
  };
  // Three or four digits are doubled, six get alpha FF and eight stand as given; other lengths are
  // refused. Names ignore case, and quotes around a value are dropped.
  const ColourCase cases[] = {
      {"#FFF", true, 0xFFFFFFFF},
      {"#2FFF9CCC", true, 0x2FFF9CCC},
      {"#00FF73", true, 0x00FF73FF},
      {"#abcd", true, 0xAABBCCDD},
      {"white", true, 0xFFFFFFFF},
      {"Yellow", true, 0xFFFF00FF},
      {"\"#FFCC40\"", true, 0xFFCC40FF},
      {"#12345", false, 0},
      {"#", false, 0},
      {"chartreuse", false, 0},
      {"#FFFFFFFFF", false, 0},
  };
  for (const ColourCase& c : cases) {
    uint32_t rgba = 0;
    EXPECT_EQ(ParseColor(c.text, rgba), c.valid) << c.text;
    // For refused text only the return value is checked, so the 0 in those rows is a filler.
    if (c.valid) {
      EXPECT_EQ(rgba, c.rgba) << c.text;
    }
  }
}

}  // namespace
}  // namespace engine
