/*
 * Tests the glyph atlas: which characters come baked and which are rendered on first use, what a
 * distance field holds, when a baked file is refused, and how rectangles pack onto shelves. The
 * first test lays out text through the fixture's fonts and watches the render count; the next two
 * open a font file directly.
 */
#include "engine/text/glyph_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/text/font.h"
#include "engine/text/text_fixture.h"

namespace engine {
namespace {

using Glyphs = TextTest;

const std::string kFonts = std::string(PAWTALLOW_ASSET_DIR) + "/fonts/";

TEST_F(Glyphs, CommonCharactersComeBakedAndTheRestAreMadeOnce) {
  const int before = fonts_->Glyphs().RenderedCount();
  LaidOutText layout;
  LayOutText(*fonts_, "Zoë's Pawtel — 1,250 × €3… “Straße”", TextSettings{}, 0, 0, layout);
  EXPECT_EQ(fonts_->Glyphs().RenderedCount(), before);  // all baked

  // With the dirty marks cleared first, a dirty area seen below comes from the new glyph alone.
  for (AtlasPage& page : fonts_->Pages()) page.MarkUploaded();
  LayOutText(*fonts_, "🦴", TextSettings{}, 0, 0, layout);  // new: made now, on a colour page
  ASSERT_EQ(layout.quads.size(), 1u);
  const AtlasPage& page = fonts_->Pages()[layout.quads[0].page];
  EXPECT_EQ(page.format, PixelFormat::Rgba8);
  EXPECT_FALSE(page.dirty.Empty());
  EXPECT_EQ(fonts_->Glyphs().RenderedCount(), before + 1);
  // Quad corners are fractions of the page, so they are scaled to pixels before being compared
  // with the dirty rectangle.
  const float u = layout.quads[0].u0 * page.width, v = layout.quads[0].v0 * page.height;
  EXPECT_GE(u, page.dirty.x0);
  EXPECT_GE(v, page.dirty.y0);
  // Both copies reuse the glyph made above, so the count stays at one more than before.
  LayOutText(*fonts_, "🦴🦴", TextSettings{}, 0, 0, layout);
  EXPECT_EQ(fonts_->Glyphs().RenderedCount(), before + 1);
}

TEST_F(Glyphs, DistanceFieldIsInsideOnTheStrokeAndOutsideInTheHole) {
  std::unique_ptr<Font> bold = Font::Open(kFonts + "Quicksand-Bold.ttf");
  ASSERT_TRUE(bold);
  GlyphBitmap o;
  ASSERT_TRUE(bold->Render(bold->GlyphIndex('O'), o));
  // Start of the middle row; the bitmap has one byte per pixel and no padding between rows.
  const uint8_t* middle = o.pixels.data() + static_cast<size_t>(o.height / 2) * o.width;
  EXPECT_LT(middle[0], 10);                    // the spread's far edge: well outside
  EXPECT_LT(middle[o.width / 2], kSdfOnEdge);  // the hole of the O
  int inside = 0;
  for (int x = 0; x < o.width; ++x) inside += middle[x] > kSdfOnEdge;
  EXPECT_GT(inside, 4);  // the two strokes
  // The left offset is a fraction of the base size. In pixels it lies about one spread left of the
  // origin, and the tolerance of 4 leaves room for the letter's own side gap.
  EXPECT_NEAR(o.left * kSdfBaseSize, -kSdfSpread, 4);
  // A space has nothing to draw, which Render reports as false.
  GlyphBitmap space;
  EXPECT_FALSE(bold->Render(bold->GlyphIndex(' '), space));
}

TEST_F(Glyphs, RefusesABakedFileOfAnotherFontOrDamaged) {
  std::unique_ptr<Font> bold = Font::Open(kFonts + "Quicksand-Bold.ttf");
  ASSERT_TRUE(bold);
  std::vector<AtlasPage> pages;
  GlyphCache cache(pages);
  EXPECT_FALSE(cache.LoadBaked(0, *bold, kFonts + "Quicksand-Medium.atlas"));
  EXPECT_TRUE(pages.empty());

  const std::string damaged = ::testing::TempDir() + "damaged.atlas";
  {
    std::ifstream in(kFonts + "Quicksand-Bold.atlas", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 1000u);
    // The temporary stream closes at the end of this statement, so the half file is fully written
    // before it is loaded.
    std::ofstream(damaged, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  }
  EXPECT_FALSE(cache.LoadBaked(0, *bold, damaged));
  EXPECT_TRUE(pages.empty());
  EXPECT_FALSE(cache.Has(0, bold->GlyphIndex('A')));
  // The same cache takes the right file after two refusals, so a failed load must leave it usable.
  EXPECT_TRUE(cache.LoadBaked(0, *bold, kFonts + "Quicksand-Bold.atlas"));
  EXPECT_TRUE(cache.Has(0, bold->GlyphIndex('A')));
  std::filesystem::remove(damaged);
}

TEST(ShelfPacker, PlacesWithoutOverlapUntilFull) {
  // With a gap of 1 each rectangle takes 21 by 13: four across use 84 of 100 and a fifth would not
  // fit, and three shelves use 39 of 50.
  ShelfPacker packer(100, 50, 1);
  std::vector<AtlasRect> placed;
  int x = 0, y = 0;
  while (packer.Place(20, 12, x, y)) placed.push_back({x, y, x + 20, y + 12});
  EXPECT_EQ(placed.size(), 12u);  // 4 a shelf, 3 shelves of 13 in 50
  for (size_t i = 0; i < placed.size(); ++i) {
    EXPECT_LE(placed[i].x1, 100);
    EXPECT_LE(placed[i].y1, 50);
    for (size_t j = i + 1; j < placed.size(); ++j) {
      // Two rectangles are apart when one ends at or before the other's start on either axis;
      // sharing an edge is allowed because x1 and y1 are exclusive.
      const bool apart = placed[i].x1 <= placed[j].x0 || placed[j].x1 <= placed[i].x0 || placed[i].y1 <= placed[j].y0 ||
                         placed[j].y1 <= placed[i].y0;
      EXPECT_TRUE(apart) << i << " " << j;
    }
  }
}

}  // namespace
}  // namespace engine
