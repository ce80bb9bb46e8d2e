// Atlas pages of glyphs and icons: CPU images that the renderer copies to textures. A page only grows
// (nothing placed on it ever moves), so a laid-out text stays valid while new glyphs are added; the
// dirty rectangle tells the renderer which part to upload again. Pages live as long as their FontLibrary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

enum class PixelFormat : uint8_t {
  R8,     // one byte a pixel: a signed distance field (see kSdfOnEdge in glyph_cache.h)
  Rgba8,  // four bytes a pixel, colour premultiplied by alpha (filters without dark fringes): emoji, icons
};

// A rectangle of pixels, rows from the top of the image, x1 and y1 exclusive.
struct AtlasRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  int Width() const { return x1 - x0; }
  int Height() const { return y1 - y0; }
  void Add(const AtlasRect& other);
};

struct AtlasPage {
  PixelFormat format = PixelFormat::R8;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // rows from the top, width * BytesPerPixel() bytes each
  AtlasRect dirty;              // changed since the renderer last took the page; empty when clean
  uint32_t generation = 0;      // counts changes, so a renderer can tell an upload is due
  // A page that is complete (a baked sheet, a page of portraits that is full): once the renderer has
  // uploaded it, it lets the pixels go, so the picture is not held twice. Nothing may be blitted to it then.
  bool uploadOnce = false;
  // A page that holds no pixels once its texture is made (the portraits, added one by one for the whole
  // run): the texture starts from the pixels the page has, or clear, the pixels then go, and a Blit keeps
  // only its block until the renderer has uploaded it.
  bool keepsPixels = true;
  struct Block {
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<uint8_t> pixels;
  };
  std::vector<Block> pending;  // blitted to a page that keeps no pixels, not uploaded yet
  // A page that can be made again from its files whenever it is wanted (the interface's sheet, the
  // portraits): it keeps no pixels, its texture is made only when something draws from it and let go once
  // nothing has for a while, and `refill` then blits its pictures afresh. Blits while it has no texture
  // are dropped, as the refill makes them again.
  std::function<void(AtlasPage&)> refill;

  int BytesPerPixel() const { return format == PixelFormat::R8 ? 1 : 4; }
  uint8_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width * BytesPerPixel(); }
  const uint8_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width * BytesPerPixel(); }
  // Copies a block of `w` x `h` pixels (tightly packed rows, this page's format) to (x, y) and marks it dirty.
  void Blit(int x, int y, int w, int h, const uint8_t* source);
  // The renderer calls this once it has uploaded the dirty rectangle.
  void MarkUploaded() { dirty = {}; }
};

// Places rectangles on a page in shelves (rows of the tallest item so far). Glyph boxes of one size vary
// little, so shelves waste little, and the state is small enough to be stored with a baked atlas.
class ShelfPacker {
 public:
  struct Shelf {
    int y = 0;
    int height = 0;
    int x = 0;  // next free column
  };

  ShelfPacker() = default;
  ShelfPacker(int width, int height, int padding) : width_(width), height_(height), padding_(padding) {}

  // Finds room for w x h pixels plus padding; returns false when the page is full.
  bool Place(int w, int h, int& x, int& y);

  const std::vector<Shelf>& Shelves() const { return shelves_; }
  void SetShelves(std::vector<Shelf> shelves) { shelves_ = std::move(shelves); }
  int Padding() const { return padding_; }

 private:
  int width_ = 0;
  int height_ = 0;
  int padding_ = 0;
  std::vector<Shelf> shelves_;
};

}  // namespace engine
