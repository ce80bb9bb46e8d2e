/*
 * Lays out short marked-up strings with the baked fonts and checks the lines, quads, caret stops
 * and link boxes that come back. A width or height of 0 means no limit, so the tests first measure
 * a piece of text without a box and then build a box just wide enough for it; that keeps them free
 * of hard-coded font metrics. All of them read the one font library that the fixture opens for the
 * suite. Heights grow upwards: the first line has the largest baseline, and a box's top edge lies
 * at its height.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/text/text_fixture.h"

namespace engine {
namespace {

using Layout = TextTest;

// The bytes at which each line starts.
std::vector<uint32_t> LineStarts(const LaidOutText& layout) {
  // A line holds only the index of its first caret stop; that stop's byte is the offset in the
  // source text, tags and line feeds included.
  std::vector<uint32_t> starts;
  for (const TextLine& line : layout.lines) starts.push_back(layout.carets[line.firstCaret].byte);
  return starts;
}

// The one pixel added to the width of "one two" takes up rounding but leaves no room for another
// word.
TEST_F(Layout, WrapsAtSpacesAndInsideWordsTooLongForALine) {
  const TextSettings settings = Settings();
  const float oneWord = Lay("three", settings, 0, 0).Width();
  const float box = Lay("one two", settings, 0, 0).Width() + 1;
  const LaidOutText words = Lay("one two three four", settings, box, 0);
  // The space at a break belongs to the line it ends: "one two " is 8 bytes and "three " 6, so the
  // lines start at 0, 8 and 14. The check on the right edges below passes because that trailing
  // space is not counted in a line's extent.
  EXPECT_EQ(LineStarts(words), (std::vector<uint32_t>{0, 8, 14}));  // "one two ", "three ", "four"
  for (const TextLine& line : words.lines) EXPECT_LE(line.right, box + 0.5f);
  EXPECT_FALSE(words.Clipped());

  // Twenty letters in a box measured for the five of "three" must break inside the word. That
  // counts as normal wrapping, so overflow stays false.
  const LaidOutText longWord = Lay("Supercalifragilistic", settings, oneWord, 0);
  ASSERT_GE(longWord.lines.size(), 3u);
  for (const TextLine& line : longWord.lines) EXPECT_LE(line.right, oneWord + 0.5f);
  EXPECT_FALSE(longWord.overflow);

  // A dash may end a line and stays on it.
  const LaidOutText dashed = Lay("five-star", settings, Lay("five-", settings, 0, 0).Width() + 2, 0);
  // "five-" is 5 bytes, so "star" starts at byte 5 with the dash left behind on the first line.
  EXPECT_EQ(LineStarts(dashed), (std::vector<uint32_t>{0, 5}));

  // Line feeds and <br> always break; an empty line between still takes its height.
  const LaidOutText breaks = Lay("a\n\nb<br>c", settings, 0, 0);
  // The lines are "a", an empty one, "b" and "c". Equal steps between the first three baselines
  // show that the empty line is as tall as one with text.
  ASSERT_EQ(breaks.lines.size(), 4u);
  EXPECT_NEAR(breaks.lines[0].baseline - breaks.lines[1].baseline, breaks.lines[1].baseline - breaks.lines[2].baseline,
              0.01f);
}

// Clipped() answers for two separate causes, a text too large for its box and a character without
// a glyph, so each is provoked alone.
TEST_F(Layout, ReportsOverflowAndMissingGlyphsAsClipped) {
  TextSettings settings = Settings();
  EXPECT_TRUE(Lay("W", settings, 10, 0).overflow);  // one letter wider than the box
  settings.wrap = false;
  EXPECT_TRUE(Lay("no wrapping here", settings, 100, 0).overflow);
  settings.wrap = true;
  EXPECT_TRUE(Lay("one two three four five six", settings, 150, 60).overflow);  // too many lines
  // The same box takes a single short word, so the overflow just before came from the number of
  // lines and not from the box itself.
  EXPECT_FALSE(Lay("one", settings, 150, 60).Clipped());

  const LaidOutText tibetan = Lay("a\u0F00b", settings, 0, 0);  // no face has it
  EXPECT_TRUE(tibetan.missingGlyph);
  EXPECT_TRUE(tibetan.Clipped());
  EXPECT_EQ(tibetan.quads.size(), 3u);                          // drawn as a box between the letters
  const LaidOutText broken = Lay("a\xFF\xFE", settings, 0, 0);  // invalid bytes: boxes, never a crash
  EXPECT_TRUE(broken.missingGlyph);
  // Caret bytes count the source text: the two bad bytes take one each after "a", which gives 3,
  // however the box drawn for them is encoded.
  EXPECT_EQ(broken.carets.back().byte, 3u);

  EXPECT_FALSE(Lay("a\tb\u2003c", settings, 0, 0).missingGlyph);  // blanks the face lacks draw nothing

  const LaidOutText emoji = Lay("hi 🐶", settings, 0, 0);
  EXPECT_FALSE(emoji.missingGlyph);
  // Four characters give three quads because the space draws none; the dog is therefore quad 2.
  // Its colour flag and the letters' distance-field flag tell the renderer how to read each
  // glyph's pixels.
  ASSERT_EQ(emoji.quads.size(), 3u);
  EXPECT_EQ(emoji.quads[2].flags & kGlyphColour, kGlyphColour);
  EXPECT_EQ(emoji.quads[0].flags & kGlyphSdf, kGlyphSdf);
}

// With autoSize on, size is the upper limit and minSize the lower one. The result is checked from
// both sides: the chosen size fits, and a size one pixel larger does not.
TEST_F(Layout, ShrinksToTheLargestSizeThatFits) {
  TextSettings settings = Settings(60);
  settings.autoSize = true;
  settings.minSize = 12;
  const std::string label = "A VERY LONG ROOM NAME";
  const LaidOutText shrunk = Lay(label, settings, 300, 70);
  EXPECT_FALSE(shrunk.overflow);
  EXPECT_LT(shrunk.size, 60);
  EXPECT_GE(shrunk.size, 12);
  TextSettings larger = settings;
  larger.autoSize = false;
  larger.size = shrunk.size + 1;  // one pixel more no longer fits
  EXPECT_TRUE(Lay(label, larger, 300, 70).overflow);

  EXPECT_FLOAT_EQ(Lay("OK", settings, 300, 90).size, 60);  // short labels keep their size
  settings.minSize = 40;
  // Three copies of the label do not fit even at the minimum of 40. Shrinking stops there and the
  // overflow is reported, so the text does not become smaller than allowed.
  const LaidOutText floor = Lay(label + label + label, settings, 300, 70);
  EXPECT_FLOAT_EQ(floor.size, 40);
  EXPECT_TRUE(floor.overflow);
}

TEST_F(Layout, AlignsLinesInTheBoxWithinItsMargins) {
  TextSettings settings = Settings();
  settings.margins = {.left = 10, .top = 20, .right = 30, .bottom = 40};
  const float width = 400, height = 300;
  // Measured with fresh settings, without margins, so that it is the width of the glyphs alone.
  const float textWidth = Lay("centre", Settings(), 0, 0).Width();
  struct AlignCase {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    float left;
  };
  // 400 - 10 - 30 leaves 360 px for the text. Centred text starts at 10 plus half of what the word
  // leaves free, right-aligned text at 370 minus its width.
  const float inner = width - 10 - 30;
  const AlignCase cases[] = {{HorizontalAlign::Left, VerticalAlign::Top, 10},
                             {HorizontalAlign::Centre, VerticalAlign::Middle, 10 + (inner - textWidth) / 2},
                             {HorizontalAlign::Right, VerticalAlign::Bottom, 10 + inner - textWidth}};
  for (const AlignCase& c : cases) {
    settings.horizontal = c.horizontal;
    settings.vertical = c.vertical;
    const LaidOutText layout = Lay("centre", settings, width, height);
    EXPECT_NEAR(layout.lines[0].left, c.left, 0.5f);
    // Measured from the bottom of the box, the area inside the margins runs from 40 to 300 - 20 =
    // 280, with its middle at 160. Top, middle and bottom alignment each pin a different one of
    // these.
    switch (c.vertical) {
      case VerticalAlign::Top: EXPECT_NEAR(layout.top, height - 20, 0.5f); break;
      case VerticalAlign::Middle: EXPECT_NEAR((layout.top + layout.bottom) / 2, (height - 20 + 40) / 2, 0.5f); break;
      case VerticalAlign::Bottom: EXPECT_NEAR(layout.bottom, 40, 0.5f); break;
    }
  }
  settings.horizontal = HorizontalAlign::Justified;
  settings.vertical = VerticalAlign::Top;
  const LaidOutText justified = Lay("one two three four five six seven eight nine", settings, width, 0);
  ASSERT_GE(justified.lines.size(), 2u);
  // A justified line that wraps is stretched to the right margin at 10 + 360 = 370. The last line
  // keeps its natural spaces and must end short of 369.
  EXPECT_NEAR(justified.lines[0].right, 10 + inner, 0.5f);
  EXPECT_LT(justified.lines.back().right, 10 + inner - 1);  // the last line stays ragged
}

TEST_F(Layout, FindsTheLinkUnderAPoint) {
  const TextSettings settings = Settings();
  const LaidOutText layout =
      Lay("Read <link=\"rules\">the house rules</link> or <link=shop>shop</link>", settings, 0, 0);
  // The value of a link may stand with or without quotes; the ids found below carry none.
  ASSERT_EQ(layout.linkBoxes.size(), 2u);
  const LinkBox& rules = layout.linkBoxes[0];
  const float middleY = (rules.y0 + rules.y1) / 2;
  EXPECT_EQ(layout.LinkAt((rules.x0 + rules.x1) / 2, middleY), "rules");
  EXPECT_EQ(layout.LinkAt(layout.linkBoxes[1].x1 - 1, middleY), "shop");
  EXPECT_EQ(layout.LinkAt(rules.x0 - 5, middleY), "");  // over "Read"
  // The third argument widens the hit area: a point 5 px left of the box misses without it and
  // hits with a reach of 10, as a fingertip would need.
  EXPECT_EQ(layout.LinkAt(rules.x0 - 5, middleY, 10), "rules");
  EXPECT_EQ(layout.LinkAt((rules.x0 + rules.x1) / 2, rules.y1 + 5), "");

  // A link that wraps has a box on each line.
  const LaidOutText wrapped =
      Lay("<link=a>one two three</link>", settings, Lay("three", settings, 0, 0).Width() + 2, 0);
  // The box is about as wide as "three", so the three words cannot share a line. One box per line
  // keeps the empty ends of the lines from answering as the link.
  EXPECT_EQ(wrapped.linkBoxes.size(), wrapped.lines.size());
  EXPECT_EQ(wrapped.LinkAt(wrapped.linkBoxes.back().x0 + 1, wrapped.lines.back().baseline + 5), "a");
}

// With richText off the string is taken literally, as in an input field where the user may type a
// tag.
TEST_F(Layout, GivesCaretStopsForEveryCharacter) {
  TextSettings settings = Settings();
  settings.richText = false;
  const std::string name = "Zoë B";  // ë takes two bytes
  const LaidOutText layout = Lay(name, settings, 0, 0);
  std::vector<uint32_t> bytes;
  for (const CaretStop& stop : layout.carets) bytes.push_back(stop.byte);
  // Five characters give six stops, one before each and one at the end. Byte 3 is absent because
  // it lies inside ë, which spans bytes 2 and 3.
  EXPECT_EQ(bytes, (std::vector<uint32_t>{0, 1, 2, 4, 5, 6}));
  for (size_t i = 1; i < layout.carets.size(); ++i) EXPECT_GT(layout.carets[i].x, layout.carets[i - 1].x);
  EXPECT_EQ(layout.CaretAt(3).byte, 2u);  // inside ë: its start
  // Stops 2 and 3 stand on either side of ë. One pixel past their middle is over its right half,
  // so the nearer stop is the one after it, at byte 4.
  const float betweenOAndE = (layout.carets[2].x + layout.carets[3].x) / 2 + 1;
  EXPECT_EQ(layout.CaretNear(betweenOAndE, layout.lines[0].baseline).byte, 4u);
  EXPECT_EQ(layout.CaretNear(-50, 0).byte, 0u);
  // Points far outside the text clamp to its first or last stop, here byte 6.
  EXPECT_EQ(layout.CaretNear(1e4f, 0).byte, name.size());

  const LaidOutText twoLines = Lay("ab\ncd", settings, 0, 0);
  // The line is chosen by height first, then the stop by x. "a", "b" and the line feed take bytes
  // 0 to 2, so the second line starts at byte 3.
  const CaretStop onSecond = twoLines.CaretNear(0, twoLines.lines[1].baseline);
  EXPECT_EQ(onSecond.byte, 3u);
  EXPECT_EQ(onSecond.line, 1);
  EXPECT_EQ(Lay("", settings, 0, 0).carets.size(), 1u);  // an empty field still has its caret
}

TEST_F(Layout, DrawsSpritesTintAndBounce) {
  const TextSettings settings = Settings(50);
  const LaidOutText icons = Lay("<sprite=0><sprite name=\"gem\" tint>x<sprite name=\"nope\">", settings, 0, 0);
  // Two sprites and the "x" draw; the unknown name adds no quad and shows up only as a missing
  // glyph.
  ASSERT_EQ(icons.quads.size(), 3u);
  EXPECT_EQ(icons.quads[0].flags, kGlyphSprite);
  EXPECT_EQ(icons.quads[1].flags, kGlyphSprite | kGlyphTint);
  // A sprite is 1.22 times the text size high, so 61 px at size 50. The next one must start at or
  // after its right edge, or the two would overlap.
  EXPECT_NEAR(icons.quads[0].height, 1.22f * 50, 0.01f);
  EXPECT_GE(icons.quads[1].x, icons.quads[0].x + icons.quads[0].width - 0.01f);
  EXPECT_TRUE(icons.missingGlyph);  // the sheet has no "nope"

  const LaidOutText bounce = Lay("<bounce>PLAY</bounce>!", settings, 0, 0);
  ASSERT_EQ(bounce.quads.size(), 5u);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(bounce.quads[i].flags & kGlyphBounce);
  // The phase rises from letter to letter, which makes the word move as a wave and not as one
  // block.
  EXPECT_LT(bounce.quads[0].bouncePhase, bounce.quads[1].bouncePhase);
  EXPECT_FALSE(bounce.quads[4].flags & kGlyphBounce);

  // Plain text draws its tags' characters.
  TextSettings plain = settings;
  plain.richText = false;
  // The eight characters of "<b>x</b>" are drawn one by one, with no markup read.
  EXPECT_EQ(Lay("<b>x</b>", plain, 0, 0).quads.size(), 8u);
}

TEST_F(Layout, SizesAndColoursComeFromTheTags) {
  const TextSettings settings = Settings(40);
  // The alpha tag replaces only the lowest byte of the colour: red at 80 becomes red at FF. The
  // size tag scales the base size, so 50% of 40 is 20.
  const LaidOutText layout = Lay("A<size=50%>A</size><color=#FF000080>A<alpha=#FF>A", settings, 0, 0);
  ASSERT_EQ(layout.quads.size(), 4u);
  EXPECT_FLOAT_EQ(layout.quads[0].em, 40);
  EXPECT_FLOAT_EQ(layout.quads[1].em, 20);
  EXPECT_NEAR(layout.quads[1].height, layout.quads[0].height / 2, 0.01f);
  EXPECT_EQ(layout.quads[2].color, 0xFF000080u);
  EXPECT_EQ(layout.quads[3].color, 0xFF0000FFu);
  // The expected value is the setting itself: outside a bold tag nothing is added to the edge.
  EXPECT_FLOAT_EQ(layout.quads[0].grow, settings.grow);

  // <b> in bold text grows the edge; in Medium text it takes the Bold face.
  const LaidOutText bold = Lay("A<b>A</b>", settings, 0, 0);
  EXPECT_GT(bold.quads[1].grow, bold.quads[0].grow);
  TextSettings medium = settings;
  medium.weight = FontWeight::Medium;
  const LaidOutText mixed = Lay("A<b>A</b>", medium, 0, 0);
  EXPECT_FLOAT_EQ(mixed.quads[1].grow, mixed.quads[0].grow);
  EXPECT_NE(mixed.quads[0].u0, mixed.quads[1].u0);  // another face's glyph

  // Tracking and <cspace> widen the text; <line-height> sets the step between baselines.
  TextSettings tracked = settings;
  tracked.tracking = 0.1f;
  // Tracking is a fraction of the size and counts between letters only: four letters have three
  // gaps, 3 * 0.1 * 40 = 12 px. cspace is in pixels, so -4 over the same gaps takes 12 off.
  EXPECT_NEAR(Lay("AAAA", tracked, 0, 0).Width() - Lay("AAAA", settings, 0, 0).Width(), 3 * 0.1f * 40, 0.5f);
  EXPECT_NEAR(Lay("<cspace=-4>AAAA", settings, 0, 0).Width() - Lay("AAAA", settings, 0, 0).Width(), -12, 0.5f);
  const LaidOutText stepped = Lay("<line-height=20>a\nb", settings, 0, 0);
  EXPECT_NEAR(stepped.lines[0].baseline - stepped.lines[1].baseline, 20, 0.01f);
}

// Setting the same text, settings and box again must not mark the block as changed. Version() goes
// up once per real layout, so whoever caches something built from the result can compare it to
// know when to rebuild.
TEST_F(Layout, TextBlockLaysOutOnlyWhatChanged) {
  TextBlock block;
  block.SetText("Score <b>12</b>");
  block.SetSettings(Settings());
  block.SetBox(300, 100);
  const LaidOutText* first = &block.Layout(*fonts_);
  const uint64_t version = block.Version();
  block.SetText("Score <b>12</b>");
  block.SetSettings(Settings());
  block.SetBox(300, 100);
  EXPECT_FALSE(block.NeedsLayout());
  // The block returns a reference to a layout it keeps. The equal address alone would not prove
  // that no work was done; the unchanged version does.
  EXPECT_EQ(&block.Layout(*fonts_), first);
  EXPECT_EQ(block.Version(), version);
  block.SetText("Score <b>13</b>");
  EXPECT_TRUE(block.NeedsLayout());
  block.Layout(*fonts_);
  EXPECT_EQ(block.Version(), version + 1);
}

TEST_F(Layout, PreferredSizeIncludesTheMargins) {
  TextSettings settings = Settings();
  const TextSize bare = PreferredSize(*fonts_, "Hello there", settings);
  settings.margins = {.left = 5, .top = 6, .right = 7, .bottom = 8};
  const TextSize padded = PreferredSize(*fonts_, "Hello there", settings);
  // Left and right add 5 + 7 = 12 px, top and bottom 6 + 8 = 14 px.
  EXPECT_NEAR(padded.width - bare.width, 12, 0.01f);
  EXPECT_NEAR(padded.height - bare.height, 14, 0.01f);
  // The last argument limits the width. At 70% of the bare width the two words must wrap, and the
  // result is compared with the padded size because both include the same margins.
  const TextSize wrapped = PreferredSize(*fonts_, "Hello there", settings, bare.width * 0.7f);
  EXPECT_GT(wrapped.height, padded.height);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Pieces of markup, broken bytes and pictures, joined at random: no text may crash the layout, and every
// layout keeps its caret stops in order and ends at the text's end.
TEST_F(Layout, SurvivesAnyMixOfMarkupAndBrokenBytes) {
  // Most pieces are parts of tags, so that joining them makes unclosed, nested and nonsensical
  // markup as well as valid tags.
  const char* pieces[] = {
      "<",      ">",        "/",       "b",    "size=",   "50%", "1em",       "sprite",        "=",
      "\"",     "name=gem", " tint",   "\xFF", "\xC3",    "é",   "🐶",         "❤️",        " ",
      "\n",     "link=",    "color=#", "F0F",  "alpha=#", "br",  "cspace=-9", "line-height=0", "bounce",
      "\u0F00", "WWWWWWWW"};
  // The seed is fixed, so a failing text comes up again on the next run.
  std::mt19937 random(7);
  TextSettings settings = Settings(30);
  settings.autoSize = true;
  for (int round = 0; round < 1500; ++round) {
    std::string text;
    // 0 to 23 pieces: an empty text is among the cases, as are boxes with a side of 0, which means
    // no limit.
    const int count = static_cast<int>(random() % 24);
    for (int i = 0; i < count; ++i) text += pieces[random() % std::size(pieces)];
    // Wrapping repeats every 3 rounds and alignment every 4, so each pairing of the two comes up
    // once in 12 rounds.
    settings.wrap = round % 3 != 0;
    settings.horizontal = static_cast<HorizontalAlign>(round % 4);
    const LaidOutText layout =
        Lay(text, settings, static_cast<float>(random() % 300), static_cast<float>(random() % 200));
    // This one has to stop the test, since back() on an empty vector is undefined.
    ASSERT_FALSE(layout.carets.empty()) << text;
    EXPECT_EQ(layout.carets.back().byte, text.size()) << text;
    // Neighbouring stops may share a byte, so the order is checked with "not greater" and not with
    // "less".
    for (size_t i = 1; i < layout.carets.size(); ++i)
      ASSERT_LE(layout.carets[i - 1].byte, layout.carets[i].byte) << text;
    // A quad's page is an index into the library's pages, so it must be below their count.
    for (const GlyphQuad& quad : layout.quads) ASSERT_LT(quad.page, fonts_->Pages().size()) << text;
  }
}

}  // namespace
}  // namespace engine
