/*
 * Renders glyphs on first request, packs them onto shared atlas pages and remembers where each one
 * sits. Get looks a glyph up by face and id and, when it is new, renders it and asks PageWithRoom
 * for a spot. SaveBaked writes one face's glyphs with their pages and shelves, and LoadBaked
 * appends them to the page list, so the two must agree field by field. Glyphs refer to pages by
 * index, which stays valid when the page list grows.
 */
#include "engine/text/glyph_cache.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/text/font.h"

namespace engine {

namespace {

constexpr char kMagic[8] = {'P', 'W', 'G', 'L', 'Y', 'P', 'H', 'S'};
// Raise this whenever SaveBaked's layout changes: LoadBaked refuses other versions instead of
// misreading them.
constexpr uint32_t kFormatVersion = 1;
constexpr uint16_t kSharedPage = 0xFFFF;

// Ties a baked file to the exact font file it was made from.
uint64_t HashFile(const std::string& path) {
  // Mixes in one byte at a time, so both values and order count; a file that cannot be opened
  // gives 0. The last read usually falls short and ends the loop, but gcount still covers its
  // bytes: 70000 bytes are taken as 65536 and then 4464.
  std::ifstream file(path, std::ios::binary);
  if (!file) return 0;
  uint64_t hash = 1469598103934665603ull;
  char buffer[65536];
  while (file) {
    file.read(buffer, sizeof buffer);
    for (std::streamsize i = 0; i < file.gcount(); ++i) {
      hash = (hash ^ static_cast<uint8_t>(buffer[i])) * 1099511628211ull;
    }
  }
  return hash;
}

class Writer {
 public:
  explicit Writer(std::vector<uint8_t>& out) : out_(out) {}
  // Copies the value's memory as it stands, in the machine's byte order, so T must be a plain type
  // without pointers. The type passed also fixes the field's size in the file, hence the casts at
  // the calls.
  template <typename T>
  void Put(T value) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
    out_.insert(out_.end(), bytes, bytes + sizeof(T));
  }
  void Bytes(const uint8_t* data, size_t size) { out_.insert(out_.end(), data, data + size); }

 private:
  std::vector<uint8_t>& out_;
};

// Walks the loaded bytes in the order Writer put them. A read past the end returns false and moves
// nothing. It keeps a reference, so the buffer must outlive it.
class Reader {
 public:
  Reader(const std::vector<uint8_t>& data) : data_(data) {}
  template <typename T>
  bool Get(T& value) {
    if (pos_ + sizeof(T) > data_.size()) return false;
    std::memcpy(&value, data_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return true;
  }
  bool Bytes(uint8_t* out, size_t size) {
    if (pos_ + size > data_.size()) return false;
    std::memcpy(out, data_.data() + pos_, size);
    pos_ += size;
    return true;
  }

 private:
  const std::vector<uint8_t>& data_;
  size_t pos_ = 0;
};

// The side of a new page of glyphs in this format.
int PageSide(PixelFormat format) { return format == PixelFormat::Rgba8 ? kColourPageSize : kAtlasPageSize; }

}  // namespace

bool GlyphCache::Has(uint16_t faceId, uint32_t glyph) const { return glyphs_.contains(Key(faceId, glyph)); }

// Tries the open pages of this format in order, baked ones included, and starts a new page when
// none has room. Returns the page's index with the spot in x and y, or -1 when the bitmap does not
// fit even an empty page.
int GlyphCache::PageWithRoom(PixelFormat format, int w, int h, int& x, int& y) {
  for (PackedPage& packed : packers_) {
    if (pages_[packed.page].format == format && packed.packer.Place(w, h, x, y)) return packed.page;
  }
  const int side = PageSide(format);
  AtlasPage page;
  page.format = format;
  page.width = side;
  page.height = side;
  page.keepsPixels = pagesKeepPixels_;
  if (pagesKeepPixels_) page.pixels.assign(static_cast<size_t>(side) * side * page.BytesPerPixel(), 0);
  pages_.push_back(std::move(page));
  packers_.push_back({static_cast<int>(pages_.size() - 1), ShelfPacker(side, side, kAtlasPadding), kSharedPage});
  if (!packers_.back().packer.Place(w, h, x, y)) return -1;
  return packers_.back().page;
}

const AtlasGlyph& GlyphCache::Get(uint16_t faceId, const Font& font, uint32_t glyph) {
  // The entry goes in before rendering, so a blank or unplaceable glyph is remembered as invisible
  // and not rendered again. References into an unordered_map survive later inserts, so the one
  // returned stays good as the cache grows.
  auto [it, added] = glyphs_.try_emplace(Key(faceId, glyph));
  if (!added) return it->second;
  AtlasGlyph& placed = it->second;
  const auto start = std::chrono::steady_clock::now();
  GlyphBitmap bitmap;
  const PixelFormat format = font.IsColour() ? PixelFormat::Rgba8 : PixelFormat::R8;
  if (font.Render(glyph, bitmap) && bitmap.width <= PageSide(format) && bitmap.height <= PageSide(format)) {
    int x = 0, y = 0;
    int page = PageWithRoom(format, bitmap.width, bitmap.height, x, y);
    if (page >= 0) {
      pages_[page].Blit(x, y, bitmap.width, bitmap.height, bitmap.pixels.data());
      placed.page = static_cast<uint16_t>(page);
      placed.visible = true;
      placed.rect = {x, y, x + bitmap.width, y + bitmap.height};
      placed.left = bitmap.left;
      placed.top = bitmap.top;
      // Pixels times ems per pixel: 30 pixels at 1/48 em each make 0.625 em.
      placed.width = bitmap.width * bitmap.pixelEm;
      placed.height = bitmap.height * bitmap.pixelEm;
    }
  }
  renderMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  ++rendered_;
  return placed;
}

bool GlyphCache::SaveBaked(uint16_t faceId, const Font& font, const std::string& path) const {
  // The pages holding this face's glyphs, renumbered from 0 in the file.
  std::vector<int> filePages;
  std::vector<std::pair<uint32_t, const AtlasGlyph*>> glyphs;
  for (const auto& [key, glyph] : glyphs_) {
    // Undoes Key: the upper half is the face, the lower half the glyph. Face 2 with glyph 36 is
    // stored as 0x200000024.
    if (key >> 32 != faceId) continue;
    glyphs.emplace_back(static_cast<uint32_t>(key), &glyph);
    if (glyph.visible && std::find(filePages.begin(), filePages.end(), glyph.page) == filePages.end()) {
      filePages.push_back(glyph.page);
    }
  }
  // Ids are unique within a face, so the pointers in the pairs never decide the order.
  std::sort(glyphs.begin(), glyphs.end());
  std::sort(filePages.begin(), filePages.end());  // the same file from the same glyphs, whatever the map's order
  std::vector<uint8_t> data;
  Writer w(data);
  w.Bytes(reinterpret_cast<const uint8_t*>(kMagic), sizeof kMagic);
  w.Put(kFormatVersion);
  w.Put(HashFile(font.Path()));
  w.Put(uint32_t{kSdfBaseSize});
  w.Put(uint32_t{kSdfSpread});
  w.Put(static_cast<uint32_t>(filePages.size()));
  for (int pageIndex : filePages) {
    const AtlasPage& page = pages_[pageIndex];
    w.Put(static_cast<uint32_t>(page.width));
    w.Put(static_cast<uint32_t>(page.height));
    const ShelfPacker* packer = nullptr;
    for (const PackedPage& packed : packers_) {
      if (packed.page == pageIndex) packer = &packed.packer;
    }
    // The shelves are saved so that a loaded page can go on taking new glyphs in the room left on
    // it.
    const auto shelves = packer ? packer->Shelves() : std::vector<ShelfPacker::Shelf>{};
    w.Put(static_cast<uint32_t>(shelves.size()));
    for (const ShelfPacker::Shelf& shelf : shelves) {
      w.Put(shelf.y);
      w.Put(shelf.height);
      w.Put(shelf.x);
    }
    // The page must still hold its pixels: LoadBaked expects width times height bytes here.
    w.Bytes(page.pixels.data(), page.pixels.size());
  }
  w.Put(static_cast<uint32_t>(glyphs.size()));
  for (const auto& [id, glyph] : glyphs) {
    w.Put(id);
    // Turns a cache page into its place in the file: with glyphs on pages 3 and 5, page 5 becomes
    // 1. Invisible glyphs get 0, which nothing draws from.
    const uint16_t filePage = static_cast<uint16_t>(
        glyph->visible ? std::find(filePages.begin(), filePages.end(), glyph->page) - filePages.begin() : 0);
    w.Put(filePage);
    w.Put(static_cast<uint8_t>(glyph->visible));
    w.Put(glyph->rect);
    w.Put(glyph->left);
    w.Put(glyph->top);
    w.Put(glyph->width);
    w.Put(glyph->height);
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  return static_cast<bool>(file);
}

bool GlyphCache::LoadBaked(uint16_t faceId, const Font& font, const std::string& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return false;
  // In one read: the atlas is megabytes, which a character at a time makes a noticeable part of the start.
  std::vector<uint8_t> data(static_cast<size_t>(std::max<std::streamoff>(file.tellg(), 0)));
  file.seekg(0);
  file.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
  // After a short read only the bytes that arrived remain, so the Reader's bounds checks notice
  // the gap.
  data.resize(static_cast<size_t>(file.gcount()));
  Reader r(data);
  char magic[sizeof kMagic];
  uint32_t version = 0, baseSize = 0, spread = 0, pageCount = 0;
  uint64_t hash = 0;
  if (!r.Bytes(reinterpret_cast<uint8_t*>(magic), sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0 ||
      !r.Get(version) || version != kFormatVersion || !r.Get(hash) || !r.Get(baseSize) || !r.Get(spread) ||
      !r.Get(pageCount)) {
    spdlog::warn("Glyph atlas {} is damaged; glyphs will be made as needed", path);
    return false;
  }
  // Fields made at another base size or spread would be drawn at the wrong scale, so changing
  // either constant means baking again.
  if (hash != HashFile(font.Path()) || baseSize != kSdfBaseSize || spread != kSdfSpread) {
    spdlog::warn("Glyph atlas {} was made from another font or settings; glyphs will be made as needed", path);
    return false;
  }
  // Read everything before changing the cache, so a damaged file leaves it as it was.
  std::vector<AtlasPage> pages(pageCount);
  std::vector<ShelfPacker> packers;
  for (AtlasPage& page : pages) {
    uint32_t width = 0, height = 0, shelfCount = 0;
    // Page size is checked before it sets the pixel count, and the shelf count before it sizes a
    // vector.
    if (!r.Get(width) || !r.Get(height) || width != kAtlasPageSize || height != kAtlasPageSize || !r.Get(shelfCount) ||
        shelfCount > kAtlasPageSize) {
      return false;
    }
    std::vector<ShelfPacker::Shelf> shelves(shelfCount);
    for (ShelfPacker::Shelf& shelf : shelves) {
      if (!r.Get(shelf.y) || !r.Get(shelf.height) || !r.Get(shelf.x)) return false;
    }
    packers.emplace_back(kAtlasPageSize, kAtlasPageSize, kAtlasPadding);
    packers.back().SetShelves(std::move(shelves));
    page.format = PixelFormat::R8;
    page.width = static_cast<int>(width);
    page.height = static_cast<int>(height);
    page.pixels.resize(static_cast<size_t>(width) * height);
    if (!r.Bytes(page.pixels.data(), page.pixels.size())) return false;
    // Marks the whole page for the renderer's next upload.
    page.dirty = {0, 0, page.width, page.height};
    page.keepsPixels = pagesKeepPixels_;
  }
  uint32_t glyphCount = 0;
  if (!r.Get(glyphCount)) return false;
  std::vector<std::pair<uint32_t, AtlasGlyph>> glyphs(glyphCount);
  for (auto& [id, glyph] : glyphs) {
    uint8_t visible = 0;
    if (!r.Get(id) || !r.Get(glyph.page) || !r.Get(visible) || !r.Get(glyph.rect) || !r.Get(glyph.left) ||
        !r.Get(glyph.top) || !r.Get(glyph.width) || !r.Get(glyph.height)) {
      return false;
    }
    glyph.visible = visible != 0;
    // x1 and y1 lie one past the last pixel, so 1024 is still allowed. Invisible glyphs carry no
    // place to check.
    if (glyph.visible && (glyph.page >= pageCount || glyph.rect.x0 < 0 || glyph.rect.y0 < 0 ||
                          glyph.rect.x1 > kAtlasPageSize || glyph.rect.y1 > kAtlasPageSize)) {
      return false;
    }
  }
  // File pages count from 0 and are shifted past those already here: with two pages present, file
  // page 1 becomes page 3.
  const auto firstPage = static_cast<uint16_t>(pages_.size());
  for (size_t i = 0; i < pages.size(); ++i) {
    pages_.push_back(std::move(pages[i]));
    packers_.push_back({static_cast<int>(pages_.size() - 1), std::move(packers[i]), faceId});
  }
  for (auto& [id, glyph] : glyphs) {
    glyph.page = static_cast<uint16_t>(glyph.page + firstPage);
    glyphs_[Key(faceId, id)] = glyph;
  }
  return true;
}

}  // namespace engine
