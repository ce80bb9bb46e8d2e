/*
 * Lays out two texts with real fonts: a FontShaper over the opened library is installed as the
 * shaper Text shares, the canvas is refreshed, and the draw list and visible texts are checked for
 * glyph quads, outline and clipping.
 */
#include "engine/canvas/font_shaper.h"

#include "canvas_fixture.h"
#include "engine/canvas/reachable.h"
#include "engine/text/font_library.h"

namespace engine::testing {
namespace {

TEST_F(CanvasTest, TextsAreLaidOutWithTheGameFontsAndDrawnAsGlyphs) {
  FontLibrary fonts;
  ASSERT_TRUE(fonts.Open(PAWTALLOW_ASSET_DIR));
  FontShaper shaper(fonts);
  // Declared after the shaper, so it is destroyed first: the shared pointer is cleared before the
  // shaper goes, even when an ASSERT returns early.
  struct Scope {
    explicit Scope(TextShaper* s) { Text::SetShaper(s); }
    ~Scope() { Text::SetShaper(nullptr); }
  } scope(&shaper);

  Text& title = MakeRect("Title", {0, 0}, {600, 100}).GetObject().AddComponent<Text>();
  TextFormat format;
  format.fontSize = 66;
  format.outlineWidth = 0.095f;
  format.outlineColor = {0.16f, 0.09f, 0.28f, 1};
  title.SetStyle(format);
  title.SetText("STORE");
  Text& typed = MakeRect("Typed", {0, -200}, {300, 60}).GetObject().AddComponent<Text>();
  TextFormat plain;
  plain.richText = false;
  plain.wrap = false;
  typed.SetStyle(plain);
  typed.SetText("<b>a name far too long for its box</b>");
  canvas->Refresh();

  const DrawList& list = canvas->GetDrawList();
  ASSERT_EQ(list.texts.size(), 2u);
  const LaidOutText* glyphs = list.texts[0].layout->Glyphs();
  ASSERT_NE(glyphs, nullptr);
  // One quad for each of the five letters; the outline adds none, as its width is carried beside
  // the layout.
  EXPECT_EQ(glyphs->quads.size(), 5u);
  EXPECT_GT(title.Bounds().x, 100);
  EXPECT_FLOAT_EQ(list.texts[0].outlineWidth, 0.095f);
  // Plain text shows its markup as it stands, and one that overflows is reported clipped.
  EXPECT_GT(list.texts[1].layout->Glyphs()->quads.size(), 30u);
  std::vector<VisibleText> texts;
  CollectVisibleTexts(texts);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_FALSE(texts[0].clipped);
  EXPECT_TRUE(texts[1].clipped);
}

}  // namespace
}  // namespace engine::testing
