// Where every glyph that has been drawn sits on the atlas pages. Distance-field glyphs are made at a base
// size and drawn at any size; common ones come baked from the build (`*.atlas`), the rest are made the
// first time a text needs them. Owned by the FontLibrary.
//
// A field byte v means a signed distance d = (v - kSdfOnEdge) / 128 * kSdfSpread pixels of the base size,
// positive inside the glyph: d / kSdfBaseSize ems. A glyph's box includes the spread on every side. The spread covers
// the widest outline the interface draws (0.2 em for labels over the world) plus the grown edge.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/atlas.h"

namespace engine {

class Font;

inline constexpr int kSdfBaseSize = 48;      // pixels per em of baked fields
inline constexpr int kSdfSpread = 12;        // pixels of the base size on each side of the edge
inline constexpr int kSdfOnEdge = 128;       // field value on the outline
inline constexpr int kEmojiBaseSize = 64;    // pixels per em of colour glyphs on their pages
inline constexpr int kAtlasPageSize = 1024;  // pixels, square
// Colour glyphs are few (a line's emoji) and four bytes a pixel, so their pages are smaller: one holds
// about fifty at kEmojiBaseSize.
inline constexpr int kColourPageSize = 512;
inline constexpr int kAtlasPadding = 1;  // pixels between entries, so filtering never bleeds

struct AtlasGlyph {
  uint16_t page = 0;
  bool visible = false;                            // false for blanks: nothing to draw
  AtlasRect rect;                                  // pixels on the page
  float left = 0, top = 0, width = 0, height = 0;  // ems, from the pen, y up
};

class GlyphCache {
 public:
  explicit GlyphCache(std::vector<AtlasPage>& pages) : pages_(pages) {}

  // The glyph's place, made now when it is new. `faceId` tells faces apart.
  const AtlasGlyph& Get(uint16_t faceId, const Font& font, uint32_t glyph);
  bool Has(uint16_t faceId, uint32_t glyph) const;

  // Baked files: every glyph of one face with the pages they are on. Load fails (false) when the file is
  // missing, damaged or made from another font file; the glyphs are then made on demand.
  bool LoadBaked(uint16_t faceId, const Font& font, const std::string& path);
  bool SaveBaked(uint16_t faceId, const Font& font, const std::string& path) const;

  // Whether the pages made from now on keep their pixels once uploaded (see AtlasPage::keepsPixels); they do
  // unless told otherwise. A cache whose pages are baked or read back keeps them.
  void SetPagesKeepPixels(bool keep) { pagesKeepPixels_ = keep; }

  size_t Count() const { return glyphs_.size(); }
  // Milliseconds spent making glyphs at run time, and how many, for the bench and the log.
  double RenderMilliseconds() const { return renderMs_; }
  int RenderedCount() const { return rendered_; }

 private:
  static uint64_t Key(uint16_t faceId, uint32_t glyph) { return uint64_t{faceId} << 32 | glyph; }
  int PageWithRoom(PixelFormat format, int w, int h, int& x, int& y);

  std::vector<AtlasPage>& pages_;
  bool pagesKeepPixels_ = true;
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
  struct PackedPage {
    int page;
    ShelfPacker packer;
    uint16_t owner;  // the face whose baked file the page came from, or kSharedPage
  };
  std::vector<PackedPage> packers_;
  double renderMs_ = 0;
  int rendered_ = 0;
};

}  // namespace engine
