// Packs the decorative interface pictures (plaque, collar, packs, curtains, logos...) into one sheet. Each was
// rasterised at its size in canvas units, so one sheet pixel is one canvas unit. The sprites of one page
// (those shown together) are packed in a block of their own, and the blocks on the sheet, so the game can
// hold one page without the rest. The index keeps the manifest's order and carries each sprite's page, its
// 9-slice borders and the directions a tile repeats in, and a contact sheet shows the packed sheet over a
// chequer for review.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <vector>

#include "bake.h"
#include "engine/text/atlas.h"  // AtlasRect
#include "image_file.h"

namespace bake {

namespace {

// Each sprite's edge pixels are repeated this far out into the gap around it, so a sprite that tiles or
// stretches samples its own edge and not the transparent gap; the rest of the gap keeps neighbours apart.
constexpr int kExtrude = 1;
constexpr int kSheetPadding = 2 * kExtrude + 2;
constexpr int kChequer = 16;                                      // contact sheet squares, pixels
constexpr std::array<uint8_t, 3> kChequerDark{0x2F, 0x1B, 0x5C};  // the interface's violet wells
constexpr std::array<uint8_t, 3> kChequerLight{0x4A, 0x2F, 0x86};
constexpr std::array<uint8_t, 3> kBorderMark{0x00, 0xFF, 0x73};  // 9-slice lines on the contact sheet

// Packs rectangles by keeping the height of every column filled so far and putting each new one where it
// comes to rest lowest (leftmost among equals). Tall and short sprites share the sheet without the empty
// shelves a row packer leaves beside one tall picture.
class Skyline {
 public:
  explicit Skyline(int width) : heights_(static_cast<size_t>(width), 0) {}

  bool Place(int w, int h, int& x, int& y) {
    const int width = static_cast<int>(heights_.size());
    if (w > width) return false;
    int bestX = -1, bestY = 0;
    for (int left = 0; left + w <= width; ++left) {
      const int rest = *std::max_element(heights_.begin() + left, heights_.begin() + left + w);
      if (bestX < 0 || rest < bestY) {
        bestX = left;
        bestY = rest;
      }
    }
    std::fill(heights_.begin() + bestX, heights_.begin() + bestX + w, bestY + h);
    x = bestX;
    y = bestY;
    return true;
  }
  int Top() const { return *std::max_element(heights_.begin(), heights_.end()); }

 private:
  std::vector<int> heights_;
};

struct Entry {
  std::string name;
  int width = 0, height = 0;
  std::optional<std::array<int, 4>> borders;  // left, top, right, bottom, canvas units
  std::string repeat;                         // "x", "y" or "xy" for a tile; empty when drawn once
  std::string page;                           // the sprites shown together
  Image image;
  engine::AtlasRect rect;
};

bool ReadEntries(const std::string& manifestPath, std::vector<Entry>& entries) {
  std::ifstream file(manifestPath);
  const nlohmann::json manifest = nlohmann::json::parse(file, nullptr, false);
  if (manifest.is_discarded() || !manifest.contains("sprites") || !manifest["sprites"].is_array()) {
    fmt::print(stderr, "bake-ui: {} does not parse or has no \"sprites\" list\n", manifestPath);
    return false;
  }
  for (const nlohmann::json& sprite : manifest["sprites"]) {
    Entry entry;
    entry.name = sprite.value("name", "");
    const nlohmann::json size = sprite.value("size", nlohmann::json());
    if (entry.name.empty() || !size.is_array() || size.size() != 2 || !size[0].is_number_integer() ||
        !size[1].is_number_integer()) {
      fmt::print(stderr, "bake-ui: {}: every sprite needs a name and a size [width, height]\n", manifestPath);
      return false;
    }
    entry.width = size[0].get<int>();
    entry.height = size[1].get<int>();
    if (entry.width <= 0 || entry.height <= 0) {
      fmt::print(stderr, "bake-ui: {}: sprite {} has an empty size\n", manifestPath, entry.name);
      return false;
    }
    if (sprite.contains("borders")) {
      const nlohmann::json& b = sprite["borders"];
      if (!b.is_array() || b.size() != 4 ||
          !std::all_of(b.begin(), b.end(), [](const nlohmann::json& v) { return v.is_number_integer() && v >= 0; })) {
        fmt::print(stderr, "bake-ui: {}: sprite {} needs borders [left, top, right, bottom]\n", manifestPath,
                   entry.name);
        return false;
      }
      entry.borders = std::array<int, 4>{b[0].get<int>(), b[1].get<int>(), b[2].get<int>(), b[3].get<int>()};
      const auto& [left, top, right, bottom] = *entry.borders;
      if (left + right >= entry.width || top + bottom >= entry.height) {
        fmt::print(stderr, "bake-ui: {}: the borders of sprite {} leave no middle to stretch\n", manifestPath,
                   entry.name);
        return false;
      }
    }
    entry.page = sprite.value("page", "");
    if (entry.page.empty()) {
      fmt::print(stderr, "bake-ui: {}: sprite {} names no page\n", manifestPath, entry.name);
      return false;
    }
    entry.repeat = sprite.value("repeat", "");
    if (!entry.repeat.empty() && entry.repeat != "x" && entry.repeat != "y" && entry.repeat != "xy") {
      fmt::print(stderr, "bake-ui: {}: sprite {} repeats \"{}\"; a tile repeats \"x\", \"y\" or \"xy\"\n", manifestPath,
                 entry.name, entry.repeat);
      return false;
    }
    const bool twice =
        std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == entry.name; });
    if (twice) {
      fmt::print(stderr, "bake-ui: {}: sprite {} is listed twice\n", manifestPath, entry.name);
      return false;
    }
    entries.push_back(std::move(entry));
  }
  return true;
}

// Copies the image to (x, y) of the sheet and repeats its outermost rows and columns kExtrude pixels out.
void Blit(const Image& image, int x, int y, Image& sheet) {
  for (int row = -kExtrude; row < image.height + kExtrude; ++row) {
    const int from = std::clamp(row, 0, image.height - 1);
    for (int column = -kExtrude; column < image.width + kExtrude; ++column) {
      const int fromColumn = std::clamp(column, 0, image.width - 1);
      const uint8_t* source = &image.pixels[(static_cast<size_t>(from) * image.width + fromColumn) * 4];
      uint8_t* target = &sheet.pixels[(static_cast<size_t>(y + row) * sheet.width + x + column) * 4];
      std::copy_n(source, 4, target);
    }
  }
}

Image ContactSheet(const Image& sheet, const std::vector<Entry>& entries) {
  Image contact{sheet.width, sheet.height, 3,
                std::vector<uint8_t>(static_cast<size_t>(sheet.width) * sheet.height * 3)};
  for (int y = 0; y < sheet.height; ++y) {
    for (int x = 0; x < sheet.width; ++x) {
      const auto& under = ((x / kChequer + y / kChequer) % 2) ? kChequerLight : kChequerDark;
      const uint8_t* p = &sheet.pixels[(static_cast<size_t>(y) * sheet.width + x) * 4];
      uint8_t* q = &contact.pixels[(static_cast<size_t>(y) * sheet.width + x) * 3];
      for (int c = 0; c < 3; ++c) q[c] = static_cast<uint8_t>((p[c] * p[3] + under[c] * (255 - p[3]) + 127) / 255);
    }
  }
  auto mark = [&](int x, int y) {
    uint8_t* q = &contact.pixels[(static_cast<size_t>(y) * sheet.width + x) * 3];
    std::copy(kBorderMark.begin(), kBorderMark.end(), q);
  };
  for (const Entry& entry : entries) {
    if (!entry.borders) continue;
    const auto& [left, top, right, bottom] = *entry.borders;
    const engine::AtlasRect& r = entry.rect;
    // Dotted, so the picture under the line still shows.
    for (int y = r.y0; y < r.y1; y += 2) {
      if (left) mark(r.x0 + left, y);
      if (right) mark(r.x1 - 1 - right, y);
    }
    for (int x = r.x0; x < r.x1; x += 2) {
      if (top) mark(x, r.y0 + top);
      if (bottom) mark(x, r.y1 - 1 - bottom);
    }
  }
  return contact;
}

}  // namespace

int BakeSprites(const std::string& manifestPath, const std::vector<std::string>& pngPaths, int sheetWidth,
                const std::string& sheetPath, const std::string& indexPath, const std::string& contactPath) {
  namespace fs = std::filesystem;
  std::vector<Entry> entries;
  if (!ReadEntries(manifestPath, entries)) return 1;
  std::map<std::string, std::string> pngByName;
  for (const std::string& path : pngPaths) pngByName[fs::path(path).stem().string()] = path;
  for (Entry& entry : entries) {
    const auto png = pngByName.find(entry.name);
    if (png == pngByName.end() || !ReadPng(png->second, entry.image)) {
      fmt::print(stderr, "bake-ui: no picture was rasterised for the sprite {}\n", entry.name);
      return 1;
    }
    if (entry.image.width != entry.width || entry.image.height != entry.height) {
      fmt::print(stderr, "bake-ui: {} is {}x{}, but the manifest gives {}x{}\n", png->second, entry.image.width,
                 entry.image.height, entry.width, entry.height);
      return 1;
    }
  }

  // Tallest first, each at the lowest place the skyline allows; the index still follows the manifest.
  std::vector<size_t> order(entries.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return entries[a].height != entries[b].height ? entries[a].height > entries[b].height
                                                  : entries[a].width > entries[b].width;
  });
  // The pages in the order the manifest first names them. Each is packed on its own at the width of those
  // tried that wastes least without growing taller than the sheet is wide, and the pages are then packed on
  // the sheet as whole blocks.
  struct Page {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
  };
  std::vector<Page> pages;
  std::vector<size_t> pageOf(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    auto found = std::find_if(pages.begin(), pages.end(), [&](const Page& p) { return p.name == entries[i].page; });
    if (found == pages.end()) found = pages.insert(pages.end(), Page{entries[i].page});
    pageOf[i] = static_cast<size_t>(found - pages.begin());
  }
  const int inset = kSheetPadding - kExtrude;  // the gap lies left of and above each sprite
  for (size_t p = 0; p < pages.size(); ++p) {
    std::vector<engine::AtlasRect> best;
    for (int width = sheetWidth; width >= 64; width -= 64) {
      Skyline skyline(width);
      std::vector<engine::AtlasRect> rects(entries.size());
      int reach = 0;
      bool fits = true;
      for (size_t i : order) {
        if (pageOf[i] != p) continue;
        const Entry& entry = entries[i];
        int x = 0, y = 0;
        if (!skyline.Place(entry.width + kSheetPadding, entry.height + kSheetPadding, x, y)) {
          fits = false;
          break;
        }
        rects[i] = {x + inset, y + inset, x + inset + entry.width, y + inset + entry.height};
        reach = std::max(reach, x + entry.width + kSheetPadding);  // and the page's own edge gets a gap too
      }
      if (!fits) break;
      if (skyline.Top() > sheetWidth) continue;  // a page is no taller than the sheet is wide
      if (best.empty() || int64_t{reach} * skyline.Top() < int64_t{pages[p].width} * pages[p].height) {
        best = std::move(rects);
        pages[p].width = reach;
        pages[p].height = skyline.Top();
      }
    }
    if (best.empty()) {
      fmt::print(stderr, "bake-ui: a sprite of page {} is wider than a sheet {} wide\n", pages[p].name, sheetWidth);
      return 1;
    }
    for (size_t i = 0; i < entries.size(); ++i)
      if (pageOf[i] == p) entries[i].rect = best[i];
  }
  std::vector<size_t> pageOrder(pages.size());
  std::iota(pageOrder.begin(), pageOrder.end(), 0);
  std::stable_sort(pageOrder.begin(), pageOrder.end(),
                   [&](size_t a, size_t b) { return pages[a].height > pages[b].height; });
  Skyline sheetSkyline(sheetWidth);
  for (size_t p : pageOrder) sheetSkyline.Place(pages[p].width, pages[p].height, pages[p].x, pages[p].y);
  for (size_t i = 0; i < entries.size(); ++i) {
    const Page& page = pages[pageOf[i]];
    engine::AtlasRect& r = entries[i].rect;
    r = {r.x0 + page.x, r.y0 + page.y, r.x1 + page.x, r.y1 + page.y};
  }
  const int bandTop = sheetSkyline.Top();
  const int sheetHeight = std::max(1, bandTop);
  Image sheet{sheetWidth, sheetHeight, 4, std::vector<uint8_t>(static_cast<size_t>(sheetWidth) * sheetHeight * 4)};
  nlohmann::json index;
  index["width"] = sheetWidth;
  index["height"] = sheetHeight;
  index["pages"] = nlohmann::json::array();
  for (const Page& page : pages)
    index["pages"].push_back(
        {{"name", page.name}, {"x", page.x}, {"y", page.y}, {"width", page.width}, {"height", page.height}});
  index["sprites"] = nlohmann::json::array();
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    Blit(entry.image, entry.rect.x0, entry.rect.y0, sheet);
    nlohmann::json item = {{"name", entry.name}, {"page", pageOf[i]},       {"x", entry.rect.x0},
                           {"y", entry.rect.y0}, {"w", entry.rect.Width()}, {"h", entry.rect.Height()}};
    if (entry.borders) item["borders"] = *entry.borders;
    if (!entry.repeat.empty()) item["repeat"] = entry.repeat;
    index["sprites"].push_back(std::move(item));
  }
  if (!WritePng(sheetPath, sheet) || !WritePng(contactPath, ContactSheet(sheet, entries))) {
    fmt::print(stderr, "bake-ui: cannot write {} or {}\n", sheetPath, contactPath);
    return 1;
  }
  // The game reads the same pixels raw: decoding a PNG this big would take most of the first frame.
  if (!WritePixelsBeside(sheetPath, sheet)) return 1;
  std::ofstream(indexPath) << index.dump(1) << "\n";
  fmt::print("bake-ui: {} sprites on {} pages in {} ({}x{})\n", entries.size(), pages.size(), sheetPath, sheetWidth,
             sheetHeight);
  return 0;
}

}  // namespace bake
