#include "engine/text/sprite_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/render/image.h"

namespace engine {
namespace {

const std::string kUi = std::string(PAWTALLOW_ASSET_DIR) + "/ui/";

// The baked sheet: every icon of the content folder is on it, drawn (not blank), in the manifest's order.
TEST(SpriteSheet, HoldsEveryIconDrawnAndInTheManifestsOrder) {
  std::vector<AtlasPage> pages;
  SpriteSheet sheet;
  ASSERT_TRUE(sheet.Load(kUi + "icons.json", kUi + "icons.png", pages));
  ASSERT_EQ(pages.size(), 1u);
  const AtlasPage& page = pages[0];
  EXPECT_EQ(page.format, PixelFormat::Rgba8);

  int icons = 0;
  for (const auto& file : std::filesystem::directory_iterator(std::string(PAWTALLOW_SOURCE_DIR) + "/content/icons")) {
    if (file.path().extension() != ".svg") continue;
    ++icons;
    const Sprite* sprite = sheet.ByName(file.path().stem().string());
    ASSERT_TRUE(sprite) << file.path();
    EXPECT_EQ(sprite->rect.Width(), 128) << sprite->name;
    EXPECT_EQ(sprite->rect.Height(), 128) << sprite->name;
  }
  EXPECT_EQ(icons, 47);
  EXPECT_EQ(sheet.Count(), icons + 2);  // and the white cash and the clock again as "time"
  EXPECT_TRUE(sheet.ByName("time"));
  EXPECT_EQ(sheet.ByIndex(0)->name, "cash");
  EXPECT_EQ(sheet.ByIndex(1)->name, "cash-white");
  EXPECT_EQ(sheet.ByIndex(2), sheet.ByName("gem"));
  EXPECT_EQ(sheet.ByIndex(sheet.Count()), nullptr);
  EXPECT_EQ(sheet.ByName("no-such-icon"), nullptr);

  for (int i = 0; i < sheet.Count(); ++i) {
    const Sprite& sprite = *sheet.ByIndex(i);
    int opaque = 0;
    bool grey = true;
    for (int y = sprite.rect.y0; y < sprite.rect.y1; ++y) {
      for (int x = sprite.rect.x0; x < sprite.rect.x1; ++x) {
        const uint8_t* p = page.Row(y) + x * 4;
        opaque += p[3] > 200;
        grey &= p[0] == p[1] && p[1] == p[2];
        ASSERT_LE(std::max({p[0], p[1], p[2]}), p[3]) << sprite.name;  // premultiplied
      }
    }
    EXPECT_GT(opaque, 128 * 128 / 5) << sprite.name;  // a real picture, not a blank or a speck
    EXPECT_EQ(grey, sprite.name == "cash-white") << sprite.name;
  }
}

// The game reads the raw sheet, baked premultiplied so that it goes to the GPU untouched; the PNG beside it
// keeps straight colour and is multiplied as it loads. Both must make the same page, or the icons would
// change colour (or darken at their edges) with the file they came from.
TEST(SpriteSheet, TheBakedRawSheetMakesTheSamePageAsThePng) {
  std::vector<AtlasPage> fromRaw, fromPng;
  SpriteSheet raw, png;
  ASSERT_TRUE(raw.Load(kUi + "icons.json", kUi + "icons.pixels", fromRaw));
  ASSERT_TRUE(png.Load(kUi + "icons.json", kUi + "icons.png", fromPng));
  ASSERT_EQ(fromRaw.size(), 1u);
  ASSERT_EQ(fromPng.size(), 1u);
  EXPECT_TRUE(ReadPixelFile(kUi + "icons.pixels").premultiplied);
  int soft = 0;  // pixels of the edges, where multiplying twice would show
  for (size_t i = 3; i < fromPng[0].pixels.size(); i += 4)
    soft += fromPng[0].pixels[i] > 0 && fromPng[0].pixels[i] < 255;
  EXPECT_GT(soft, 1000);
  EXPECT_TRUE(fromRaw[0].pixels == fromPng[0].pixels);
}

TEST(SpriteSheet, RefusesAnIndexThatDoesNotMatchItsImage) {
  const std::string index = ::testing::TempDir() + "sheet.json";
  std::ofstream(index) << R"({"width": 64, "height": 64, "sprites": [{"name": "a", "x": 0, "y": 0, "w": 8, "h": 8}]})";
  std::vector<AtlasPage> pages;
  SpriteSheet sheet;
  EXPECT_FALSE(sheet.Load(index, kUi + "icons.png", pages));  // the image is not 64 x 64
  EXPECT_TRUE(pages.empty());
  EXPECT_EQ(sheet.Count(), 0);
  std::ofstream(index) << "{not json";
  EXPECT_FALSE(sheet.LoadIndex(index));
  std::filesystem::remove(index);
}

}  // namespace
}  // namespace engine
