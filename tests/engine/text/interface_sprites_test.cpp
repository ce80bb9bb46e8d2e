// The baked sheet of interface pictures (content/sprites) against its manifest.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/text/sprite_sheet.h"

namespace engine {
namespace {

const std::string kUi = std::string(PAWTALLOW_ASSET_DIR) + "/ui/";
const std::string kSprites = std::string(PAWTALLOW_SOURCE_DIR) + "/content/sprites/";

nlohmann::json ReadJson(const std::string& path) {
  std::ifstream file(path);
  return nlohmann::json::parse(file, nullptr, false);
}

class InterfaceSprites : public ::testing::Test {
 protected:
  void SetUp() override {
    manifest = ReadJson(kSprites + "sprites.json");
    index = ReadJson(kUi + "sprites.json");
    ASSERT_FALSE(manifest.is_discarded());
    ASSERT_FALSE(index.is_discarded());
    ASSERT_TRUE(sheet.Load(kUi + "sprites.json", kUi + "sprites.png", pages));
    ASSERT_EQ(pages.size(), 1u);
  }
  const uint8_t* Pixel(int x, int y) const { return pages[0].Row(y) + x * 4; }

  nlohmann::json manifest, index;
  std::vector<AtlasPage> pages;
  SpriteSheet sheet;
};

// Every manifest entry is on the sheet in the manifest's order, at its canvas size, inside the page, drawn
// (not blank), apart from every other, and with the manifest's 9-slice borders.
TEST_F(InterfaceSprites, HoldEveryManifestEntryDrawnAndInBounds) {
  const nlohmann::json& listed = manifest["sprites"];
  ASSERT_GT(listed.size(), 0u);
  ASSERT_EQ(sheet.Count(), static_cast<int>(listed.size()));  // the loader drops any rect outside the page
  for (size_t i = 0; i < listed.size(); ++i) {
    const std::string name = listed[i]["name"];
    const Sprite* sprite = sheet.ByIndex(static_cast<int>(i));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, name);
    EXPECT_EQ(sprite->rect.Width(), listed[i]["size"][0].get<int>()) << name;
    EXPECT_EQ(sprite->rect.Height(), listed[i]["size"][1].get<int>()) << name;
    EXPECT_TRUE(sprite->rect.x0 >= 0 && sprite->rect.y0 >= 0 && sprite->rect.x1 <= sheet.Width() &&
                sprite->rect.y1 <= sheet.Height())
        << name;
    EXPECT_EQ(index["sprites"][i].value("borders", nlohmann::json()), listed[i].value("borders", nlohmann::json()))
        << name;
    // Inside the block of its page, the page the manifest gives it.
    const nlohmann::json& page = index["pages"].at(index["sprites"][i]["page"].get<size_t>());
    EXPECT_EQ(page["name"], listed[i]["page"]) << name;
    const int px = page["x"], py = page["y"];
    EXPECT_TRUE(sprite->rect.x0 > px && sprite->rect.y0 > py && sprite->rect.x1 < px + page["width"].get<int>() &&
                sprite->rect.y1 < py + page["height"].get<int>())
        << name << " lies outside its page, or on its edge";

    int seen = 0;
    for (int y = sprite->rect.y0; y < sprite->rect.y1; ++y) {
      for (int x = sprite->rect.x0; x < sprite->rect.x1; ++x) seen += Pixel(x, y)[3] > 32;
    }
    EXPECT_GT(seen, sprite->rect.Width() * sprite->rect.Height() / 20) << name << " is blank or a speck";

    for (size_t j = 0; j < i; ++j) {
      const AtlasRect& a = sprite->rect;
      const AtlasRect& b = sheet.ByIndex(static_cast<int>(j))->rect;
      const bool apart = a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
      EXPECT_TRUE(apart) << name << " overlaps " << sheet.ByIndex(static_cast<int>(j))->name;
    }
  }
}

// A stretched or tiled sprite samples a pixel beyond its edge when filtered: that pixel repeats the edge,
// so a seam never shows the transparent gap between sprites.
TEST_F(InterfaceSprites, RepeatTheirEdgesIntoTheGap) {
  for (int i = 0; i < sheet.Count(); ++i) {
    const Sprite& sprite = *sheet.ByIndex(i);
    const AtlasRect& r = sprite.rect;
    for (int y = r.y0; y < r.y1; ++y) {
      ASSERT_EQ(0, std::memcmp(Pixel(r.x0 - 1, y), Pixel(r.x0, y), 4)) << sprite.name << " left, row " << y;
      ASSERT_EQ(0, std::memcmp(Pixel(r.x1, y), Pixel(r.x1 - 1, y), 4)) << sprite.name << " right, row " << y;
    }
    for (int x = r.x0; x < r.x1; ++x) {
      ASSERT_EQ(0, std::memcmp(Pixel(x, r.y0 - 1), Pixel(x, r.y0), 4)) << sprite.name << " top, column " << x;
      ASSERT_EQ(0, std::memcmp(Pixel(x, r.y1), Pixel(x, r.y1 - 1), 4)) << sprite.name << " bottom, column " << x;
    }
  }
}

// A tile's last column meets its first when repeated (and its last row its first), so across that seam
// the colour changes no more than it commonly does between neighbouring columns inside the tile.
TEST_F(InterfaceSprites, TileWithoutSeams) {
  int tiles = 0;
  for (size_t i = 0; i < manifest["sprites"].size(); ++i) {
    const std::string repeat = manifest["sprites"][i].value("repeat", "");
    if (repeat.empty()) continue;
    ++tiles;
    const Sprite& sprite = *sheet.ByIndex(static_cast<int>(i));
    EXPECT_EQ(index["sprites"][i].value("repeat", ""), repeat) << sprite.name;
    const AtlasRect& r = sprite.rect;
    // Mean difference over all channels between column (or row) a and b of the sprite.
    auto columns = [&](int a, int b) {
      double sum = 0;
      for (int y = r.y0; y < r.y1; ++y) {
        for (int c = 0; c < 4; ++c) sum += std::abs(Pixel(r.x0 + a, y)[c] - Pixel(r.x0 + b, y)[c]);
      }
      return sum / (4.0 * r.Height());
    };
    auto rows = [&](int a, int b) {
      double sum = 0;
      for (int x = r.x0; x < r.x1; ++x) {
        for (int c = 0; c < 4; ++c) sum += std::abs(Pixel(x, r.y0 + a)[c] - Pixel(x, r.y0 + b)[c]);
      }
      return sum / (4.0 * r.Width());
    };
    // The change that nine in ten neighbouring pairs stay within, plus a little for anti-aliased edges.
    auto common = [](std::vector<double> changes) {
      std::sort(changes.begin(), changes.end());
      return changes[changes.size() * 9 / 10] + 2.0;
    };
    if (repeat.find('x') != std::string::npos) {
      std::vector<double> inside;
      for (int x = 1; x < r.Width(); ++x) inside.push_back(columns(x - 1, x));
      EXPECT_LE(columns(r.Width() - 1, 0), common(inside)) << sprite.name << " shows a seam across";
    }
    if (repeat.find('y') != std::string::npos) {
      std::vector<double> inside;
      for (int y = 1; y < r.Height(); ++y) inside.push_back(rows(y - 1, y));
      EXPECT_LE(rows(r.Height() - 1, 0), common(inside)) << sprite.name << " shows a seam down";
    }
  }
  EXPECT_GE(tiles, 2);
}

// The middle of a 9-slice sprite is stretched, so each of its columns (and rows, when the top and bottom
// are borders too) is the same: stretching then changes only the size, never the drawing.
TEST_F(InterfaceSprites, StretchOnlyEvenMiddles) {
  int stretched = 0;
  for (int i = 0; i < sheet.Count(); ++i) {
    const nlohmann::json borders = index["sprites"][i].value("borders", nlohmann::json());
    if (borders.is_null()) continue;
    ++stretched;
    const Sprite& sprite = *sheet.ByIndex(i);
    const AtlasRect& r = sprite.rect;
    const int left = borders[0], top = borders[1], right = borders[2], bottom = borders[3];
    constexpr int kLevels = 3;  // of 255: the rasteriser's rounding
    int worst = 0;
    if (left || right) {
      for (int y = r.y0; y < r.y1; ++y) {
        for (int x = r.x0 + left + 1; x < r.x1 - right; ++x) {
          for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(Pixel(x, y)[c] - Pixel(r.x0 + left, y)[c]));
        }
      }
    }
    if (top || bottom) {
      for (int x = r.x0; x < r.x1; ++x) {
        for (int y = r.y0 + top + 1; y < r.y1 - bottom; ++y) {
          for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(Pixel(x, y)[c] - Pixel(x, r.y0 + top)[c]));
        }
      }
    }
    EXPECT_LE(worst, kLevels) << sprite.name << "'s middle is not even";
  }
  EXPECT_GE(stretched, 1);
}

// Every drawing in the folder is listed once and every listed file exists, so no picture is left out of the
// sheet unnoticed; and the twelve hotel emblems the logos table offers are all drawn.
TEST_F(InterfaceSprites, CoverTheFolderAndTheHotelLogos) {
  std::set<std::string> files, listedFiles;
  for (const auto& file : std::filesystem::directory_iterator(kSprites)) {
    if (file.path().extension() == ".svg") files.insert(file.path().filename().string());
  }
  for (const nlohmann::json& entry : manifest["sprites"]) {
    EXPECT_TRUE(listedFiles.insert(entry["file"].get<std::string>()).second) << entry["file"] << " is listed twice";
  }
  EXPECT_EQ(files, listedFiles);

  const nlohmann::json logos = ReadJson(std::string(PAWTALLOW_SOURCE_DIR) + "/content/tables/logos.json");
  ASSERT_EQ(logos["hotelLogos"].size(), 12u);
  for (const nlohmann::json& logo : logos["hotelLogos"]) {
    EXPECT_TRUE(sheet.ByName("logo-" + logo["id"].get<std::string>())) << logo["id"];
  }
}

}  // namespace
}  // namespace engine
