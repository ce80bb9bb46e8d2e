// Packs the rasterised icons into one sheet with an index of names and rectangles. The manifest fixes
// the first places (rich text names sprites by number); every other icon follows in order of name.
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "bake.h"
#include "engine/text/atlas.h"
#include "image_file.h"

namespace bake {

namespace {

constexpr int kSheetPadding = 2;  // transparent pixels between icons, so filtering never bleeds

struct Entry {
  std::string name;
  std::string icon;
  bool white = false;
};

// A silhouette that keeps the icon's shading but loses its hue, brightened so its lightest part is white:
// multiplied by a text colour it reads as the icon drawn in that colour.
void MakeWhite(Image& image) {
  int brightest = 1;
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    if (image.pixels[i + 3] < 128) continue;
    const uint8_t* p = &image.pixels[i];
    brightest = std::max(brightest, (p[0] * 54 + p[1] * 183 + p[2] * 19) >> 8);
  }
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    uint8_t* p = &image.pixels[i];
    const int luminance = (p[0] * 54 + p[1] * 183 + p[2] * 19) >> 8;
    const auto grey = static_cast<uint8_t>(std::min(255, luminance * 255 / brightest));
    p[0] = p[1] = p[2] = grey;
  }
}

}  // namespace

int BakeIcons(const std::string& manifestPath, const std::vector<std::string>& pngPaths, int sheetWidth,
              const std::string& sheetPath, const std::string& indexPath, bool raw) {
  namespace fs = std::filesystem;
  std::ifstream manifestFile(manifestPath);
  nlohmann::json manifest = nlohmann::json::parse(manifestFile, nullptr, false);
  if (manifest.is_discarded() || !manifest["sprites"].is_array()) {
    fmt::print(stderr, "bake-ui: {} does not parse or has no \"sprites\" list\n", manifestPath);
    return 1;
  }
  std::map<std::string, Image> icons;
  for (const std::string& path : pngPaths) {
    Image image;
    if (!ReadPng(path, image)) {
      fmt::print(stderr, "bake-ui: cannot read {}\n", path);
      return 1;
    }
    icons[fs::path(path).stem().string()] = std::move(image);
  }

  std::vector<Entry> entries;
  for (const nlohmann::json& sprite : manifest["sprites"]) {
    Entry entry;
    entry.name = sprite.value("name", "");
    entry.icon = sprite.value("icon", entry.name);
    entry.white = sprite.value("white", false);
    if (!icons.contains(entry.icon)) {
      fmt::print(stderr, "bake-ui: {}: sprite {} names the icon {}, which is not among the icons\n", manifestPath,
                 entry.name, entry.icon);
      return 1;
    }
    entries.push_back(entry);
  }
  for (const auto& icon : icons) {
    const std::string& name = icon.first;
    const bool listed =
        std::any_of(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.name == name; });
    if (!listed) entries.push_back({name, name, false});
  }

  // Rows as tall as the icons need; the sheet's height is what the rows use.
  constexpr int kMostRows = 16384;
  engine::ShelfPacker packer(sheetWidth, kMostRows, kSheetPadding);
  std::vector<engine::AtlasRect> rects;
  for (const Entry& entry : entries) {
    const Image& image = icons[entry.icon];
    int x = 0, y = 0;
    if (!packer.Place(image.width, image.height, x, y)) {
      fmt::print(stderr, "bake-ui: the icons do not fit a sheet {} wide\n", sheetWidth);
      return 1;
    }
    rects.push_back({x, y, x + image.width, y + image.height});
  }
  const int sheetHeight = packer.Shelves().empty() ? 1 : packer.Shelves().back().y + packer.Shelves().back().height;
  Image sheet{sheetWidth, sheetHeight, 4, std::vector<uint8_t>(static_cast<size_t>(sheetWidth) * sheetHeight * 4)};
  nlohmann::json index;
  index["width"] = sheetWidth;
  index["height"] = sheetHeight;
  index["sprites"] = nlohmann::json::array();
  for (size_t i = 0; i < entries.size(); ++i) {
    Image image = icons[entries[i].icon];
    if (entries[i].white) MakeWhite(image);
    const engine::AtlasRect& rect = rects[i];
    for (int row = 0; row < image.height; ++row) {
      std::copy_n(&image.pixels[static_cast<size_t>(row) * image.width * 4], image.width * 4,
                  &sheet.pixels[(static_cast<size_t>(rect.y0 + row) * sheetWidth + rect.x0) * 4]);
    }
    index["sprites"].push_back(
        {{"name", entries[i].name}, {"x", rect.x0}, {"y", rect.y0}, {"w", rect.Width()}, {"h", rect.Height()}});
  }
  if (!WritePng(sheetPath, sheet)) {
    fmt::print(stderr, "bake-ui: cannot write {}\n", sheetPath);
    return 1;
  }
  if (raw && !WritePixelsBeside(sheetPath, sheet)) return 1;
  std::ofstream(indexPath) << index.dump(1) << "\n";
  fmt::print("bake-ui: {} sprites in {} ({}x{})\n", entries.size(), sheetPath, sheetWidth, sheetHeight);
  return 0;
}

}  // namespace bake
