// The canvas's draw list through the batcher: kit buttons with their labels in real glyphs, a plain quad,
// a clipped item, and the draw calls it all takes.
#include "engine/render/canvas_renderer.h"

#include <gtest/gtest.h>

#include "demo_interface.h"
#include "engine/render/render_target.h"
#include "engine/text/font_library.h"
#include "gl_fixture.h"

namespace engine::testing {
namespace {

constexpr int kWidth = 540, kHeight = 960;

ShapeDraw ShapeOf(const ShapeStyle& s, glm::vec2 min, glm::vec2 max) { return {{}, Rect::FromMinMax(min, max), s}; }

// One 4 by 4 page that refills itself in red, counting its refills in `refills`.
std::vector<AtlasPage> RefillingPage(int& refills) {
  std::vector<AtlasPage> pages(1);
  pages[0].format = PixelFormat::Rgba8;
  pages[0].width = pages[0].height = 4;
  pages[0].refill = [&refills](AtlasPage& page) {
    ++refills;
    page.pixels.assign(4 * 4 * 4, 0);
    for (size_t i = 0; i < page.pixels.size(); i += 4) page.pixels[i] = page.pixels[i + 3] = 255;
  };
  return pages;
}

class CanvasRendererTest : public GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    ASSERT_TRUE(fonts_.Open(PAWTALLOW_ASSET_DIR));
    target_ = RenderTarget(kWidth, kHeight);
    target_.Clear(Colour(0x4A3AC8));
    batcher_ = std::make_unique<Batcher>();
  }
  // A 4 by 4 texture drawn pixel for pixel into a target of its size, and read back.
  Bitmap ShowPage(const Texture* page) {
    RenderTarget small(4, 4);
    small.Clear(glm::vec4(0));
    batcher_->Begin({{4, 4}, {0, 0, 4, 4}});
    batcher_->SetPicture(page);
    batcher_->Picture({}, {0, 0}, {4, 4}, {});
    batcher_->End();
    return small.Read();
  }
  void AddShape(const ShapeDraw& shape, ClipRect clip = {}) {
    list_.items.push_back({DrawItem::Kind::kShape, 0, static_cast<uint32_t>(list_.shapes.size()), 1, clip});
    list_.shapes.push_back(shape);
  }
  // A centred label of one line in a box at `min` of `size`.
  void AddLabel(LaidOutText& layout, const char* text, glm::vec2 min, glm::vec2 size, float em) {
    TextSettings settings;
    settings.size = em;
    settings.horizontal = HorizontalAlign::Centre;
    settings.vertical = VerticalAlign::Middle;
    LayOutText(fonts_, text, settings, size.x, size.y, layout);
    list_.items.push_back({DrawItem::Kind::kText, 0, static_cast<uint32_t>(list_.texts.size()), 1, {}});
    list_.texts.push_back({nullptr, {{1, 0}, {0, 1}, min}, glm::vec4(1)});
    glyphs_.push_back(&layout);
  }
  glm::ivec4 At(const Bitmap& image, float x, float y) {
    return Rgba(image.At(static_cast<int>(x / 2), kHeight - 1 - static_cast<int>(y / 2)));
  }

  FontLibrary fonts_;
  RenderTarget target_;
  std::unique_ptr<Batcher> batcher_;
  DrawList list_;
  std::vector<const LaidOutText*> glyphs_;  // the layout of each of list_.texts
};

TEST_F(CanvasRendererTest, KitButtonsWithLabelsInFewDrawCalls) {
  const Tone tones[] = {kGreen, kGold, kBlue, kPurple, kRed};
  const char* labels[] = {"12.60 k", "COLLECT", "NEXT", "25", "QUIT"};
  std::vector<LaidOutText> layouts(15);
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 5; ++i) {
      glm::vec2 low(30 + i * 208, 1700 - row * 150), size(192, 104);
      auto state = static_cast<ButtonState>(row);
      AddShape(ShapeOf(ButtonStyle(tones[i], size.y, state), low, low + size));
      float sink = state == ButtonState::kPressed ? 9 : 0;
      AddLabel(layouts[row * 5 + i], labels[i], low + glm::vec2(0, 12 - sink * 0.5f), size - glm::vec2(0, 12), 40);
    }
  // A plain quad and a clipped box.
  list_.items.push_back({DrawItem::Kind::kMesh, 0, 0, 1, {}});
  for (glm::vec2 p : {glm::vec2(40, 900), glm::vec2(40, 1000), glm::vec2(1040, 1000), glm::vec2(1040, 900)})
    list_.vertices.push_back({p, {0, 0}, Colour(0xFFD973)});
  AddShape(ShapeOf(ButtonStyle(kCream, 300), {40, 400}, {1040, 800}), {{0, 0}, {1080, 600}});

  CanvasRenderer renderer(*batcher_);
  CanvasTextLook look{Colour(0x2A1848), 0.095f, Colour(0x2A1848), 0.07f};
  auto glyphsOf = [&](const TextDraw& text) {
    return std::span<const GlyphQuad>(glyphs_[&text - list_.texts.data()]->quads);
  };
  renderer.Draw(
      list_, {{1080, 1920}, {0, 0, kWidth, kHeight}}, fonts_.Pages(), [](uint32_t) { return 0u; }, glyphsOf, 0, look);
  Bitmap image = target_.Read();
  WritePng(PicturePath("canvas-buttons"), image);

  EXPECT_LE(batcher_->Stats().drawCalls, 4) << "shapes, glyphs and the quad share calls; the clip adds one";
  EXPECT_TRUE(Near(At(image, 540, 950), Hex(0xFFD973)));
  EXPECT_TRUE(Near(At(image, 540, 700), Hex(0x4A3AC8))) << "the box is clipped above 600";
  EXPECT_FALSE(Near(At(image, 540, 500), Hex(0x4A3AC8), 20));
  // The labels: white fill and dark outline pixels inside the first button's face.
  int white = 0, ink = 0;
  for (int x = 30 / 2; x < 222 / 2; ++x)
    for (int y = kHeight - 1 - 1790 / 2; y < kHeight - 1 - 1720 / 2; ++y) {
      glm::ivec4 c = Rgba(image.At(x, y));
      white += c.r > 240 && c.g > 240 && c.b > 240;
      ink += c.r < 70 && c.g < 50 && c.b < 90;
    }
  EXPECT_GT(white, 150);
  EXPECT_GT(ink, 150);
}

TEST_F(CanvasRendererTest, PagesFollowTheirDirtyRectangles) {
  std::vector<AtlasPage> pages(1);
  pages[0].format = PixelFormat::Rgba8;
  pages[0].width = pages[0].height = 4;
  pages[0].pixels.assign(4 * 4 * 4, 0);
  AtlasTextures textures;
  textures.Sync(pages);
  const uint8_t red[4] = {255, 0, 0, 255};
  pages[0].Blit(1, 2, 1, 1, red);
  ASSERT_FALSE(pages[0].dirty.Empty());
  textures.Sync(pages);
  EXPECT_TRUE(pages[0].dirty.Empty());

  const Bitmap image = ShowPage(textures.Page(0));
  EXPECT_TRUE(Near(Rgba(image.At(1, 2)), Hex(0xFF0000)));
  EXPECT_TRUE(Near(Rgba(image.At(2, 2)), Hex(0, 0)));
}

// A page that keeps no pixels (the portraits) holds only what was blitted since the last sync: its texture
// starts clear and takes each block, before it is made and after.
TEST_F(CanvasRendererTest, APageThatKeepsNoPixelsUploadsEachBlockAndHoldsNothing) {
  std::vector<AtlasPage> pages(1);
  pages[0].format = PixelFormat::Rgba8;
  pages[0].width = pages[0].height = 4;
  pages[0].keepsPixels = false;
  const uint8_t red[4] = {255, 0, 0, 255}, blue[4] = {0, 0, 255, 255};
  pages[0].Blit(0, 0, 1, 1, red);
  AtlasTextures textures;
  textures.Sync(pages);
  pages[0].Blit(3, 1, 1, 1, blue);
  EXPECT_EQ(pages[0].pending.size(), 1u);
  textures.Sync(pages);
  EXPECT_TRUE(pages[0].pending.empty());
  EXPECT_TRUE(pages[0].pixels.empty());

  const Bitmap image = ShowPage(textures.Page(0));
  EXPECT_TRUE(Near(Rgba(image.At(0, 0)), Hex(0xFF0000))) << "blitted before the texture was made";
  EXPECT_TRUE(Near(Rgba(image.At(3, 1)), Hex(0x0000FF))) << "blitted after";
  EXPECT_TRUE(Near(Rgba(image.At(2, 2)), Hex(0, 0))) << "the rest is clear";
}

// A page that refills itself has a texture only while it is drawn from: none until the first use, made
// from the refill's pixels then, kept while used, let go after kIdleSeconds without a use, and refilled at
// the next. What was blitted to it while it had no texture is not held.
TEST_F(CanvasRendererTest, APageThatRefillsItselfIsHeldOnlyWhileDrawnFrom) {
  int refills = 0;
  std::vector<AtlasPage> pages = RefillingPage(refills);
  const uint8_t blue[4] = {0, 0, 255, 255};
  pages[0].Blit(0, 0, 1, 1, blue);
  AtlasTextures textures;
  textures.Sync(pages, 0);
  EXPECT_EQ(textures.Page(0), nullptr);
  EXPECT_TRUE(pages[0].pending.empty());

  const Texture* made = textures.Use(0);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(refills, 1);
  EXPECT_TRUE(pages[0].pixels.empty());
  EXPECT_TRUE(Near(Rgba(ShowPage(made).At(0, 0)), Hex(0xFF0000)));

  const double idle = AtlasTextures::kIdleSeconds;
  textures.Sync(pages, idle * 0.9);
  EXPECT_EQ(textures.Use(0), made);
  textures.Sync(pages, idle * 1.8);
  EXPECT_NE(textures.Page(0), nullptr) << "used within the idle time";
  EXPECT_EQ(refills, 1);
  textures.Sync(pages, idle * 2);
  EXPECT_EQ(textures.Page(0), nullptr);
  ASSERT_NE(textures.Use(0), nullptr);
  EXPECT_EQ(refills, 2);
}

// The world draws from the pages between two draws of the canvas, syncing them first: a page only it
// shows is kept from frame to frame, not let go and read again at each.
TEST_F(CanvasRendererTest, APageTheWorldAloneDrawsFromIsKeptAcrossFrames) {
  int refills = 0;
  std::vector<AtlasPage> pages = RefillingPage(refills);
  CanvasRenderer renderer(*batcher_);
  const BatchView view{{4, 4}, {0, 0, 4, 4}};
  const auto none = [](uint32_t) { return 0u; };
  const auto noGlyphs = [](const TextDraw&) { return std::span<const GlyphQuad>(); };
  const double start = AtlasTextures::kIdleSeconds * 2;
  renderer.Draw({}, view, pages, none, noGlyphs, static_cast<float>(start));
  for (int frame = 1; frame <= 4; ++frame) {
    renderer.SyncPages(pages);
    ASSERT_NE(renderer.Pages().Use(0), nullptr);
    renderer.Draw({}, view, pages, none, noGlyphs, static_cast<float>(start + frame));
  }
  EXPECT_EQ(refills, 1);
  EXPECT_NE(renderer.Pages().Page(0), nullptr);
}

// A baked sheet is held once: its pixels go when its texture is made, and later syncs neither remake the
// texture nor need them; a page that grows keeps its pixels for the next blit.
TEST_F(CanvasRendererTest, PagesCompleteAsMadeLetTheirPixelsGoOnceUploaded) {
  std::vector<AtlasPage> pages(2);
  for (AtlasPage& page : pages) {
    page.format = PixelFormat::Rgba8;
    page.width = page.height = 2;
    page.pixels.assign(2 * 2 * 4, 255);
  }
  pages[0].uploadOnce = true;
  AtlasTextures textures;
  textures.Sync(pages);
  EXPECT_EQ(pages[0].pixels.capacity(), 0u);
  EXPECT_EQ(pages[1].pixels.size(), 2u * 2 * 4);
  const GLuint made = textures.Page(0)->Id();
  textures.Sync(pages);
  EXPECT_EQ(textures.Page(0)->Id(), made);

  RenderTarget small(2, 2);
  small.Clear(glm::vec4(0, 0, 0, 1));
  batcher_->Begin({{2, 2}, {0, 0, 2, 2}});
  batcher_->SetPicture(textures.Page(0));
  batcher_->Picture({}, {0, 0}, {2, 2}, {});
  batcher_->End();
  EXPECT_TRUE(Near(Rgba(small.Read().At(1, 1)), Hex(0xFFFFFF)));
}

// Colour pages hold premultiplied colour (icons, emoji, the sprite sheet) and reach the screen with it as it
// is, whether the page is new or only its dirty rectangle changed: a half-covered edge keeps its colour
// instead of darkening to a quarter.
TEST_F(CanvasRendererTest, ColourPagesAreDrawnWithTheirPremultipliedColourAsItIs) {
  std::vector<AtlasPage> pages(1);
  pages[0].format = PixelFormat::Rgba8;
  pages[0].width = 2;
  pages[0].height = 1;
  pages[0].pixels = {200, 100, 0, 200, 0, 0, 0, 0};  // orange at 200/255 coverage, then nothing
  AtlasTextures textures;
  textures.Sync(pages);
  const uint8_t halfBlue[4] = {0, 0, 128, 128};
  pages[0].Blit(1, 0, 1, 1, halfBlue);
  textures.Sync(pages);

  RenderTarget small(2, 1);
  small.Clear(glm::vec4(0, 0, 0, 1));
  batcher_->Begin({{2, 1}, {0, 0, 2, 1}});
  batcher_->SetPicture(textures.Page(0));
  batcher_->Picture({}, {0, 0}, {2, 1}, {});
  batcher_->End();
  const Bitmap image = small.Read();
  EXPECT_TRUE(Near(Rgba(image.At(0, 0)), {200, 100, 0, 255}, 2)) << "a new page";
  EXPECT_TRUE(Near(Rgba(image.At(1, 0)), {0, 0, 128, 255}, 2)) << "a dirty rectangle";
}

}  // namespace
}  // namespace engine::testing
