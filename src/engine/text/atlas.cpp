/*
 * Places rectangles on a page, writes their pixels and tracks what changed. Place only hands out a
 * position, which Blit can then fill, so the two share no state. Blit keeps the pixels or the
 * queue, the dirty rectangle and the generation in step.
 */
#include "engine/text/atlas.h"

#include <algorithm>
#include <cstring>

namespace engine {

void AtlasRect::Add(const AtlasRect& other) {
  if (other.Empty()) return;
  // An empty rectangle's zeros would otherwise stretch the union to the page's corner.
  if (Empty()) {
    *this = other;
    return;
  }
  x0 = std::min(x0, other.x0);
  y0 = std::min(y0, other.y0);
  x1 = std::max(x1, other.x1);
  y1 = std::max(y1, other.y1);
}

void AtlasPage::Blit(int x, int y, int w, int h, const uint8_t* source) {
  const size_t rowBytes = static_cast<size_t>(w) * BytesPerPixel();
  if (!keepsPixels || refill) {
    pending.push_back({x, y, w, h, std::vector<uint8_t>(source, source + rowBytes * h)});
  } else {
    for (int row = 0; row < h; ++row) {
      std::memcpy(Row(y + row) + static_cast<size_t>(x) * BytesPerPixel(), source + row * rowBytes, rowBytes);
    }
  }
  dirty.Add({x, y, x + w, y + h});
  ++generation;
}

bool ShelfPacker::Place(int w, int h, int& x, int& y) {
  const int paddedW = w + padding_;
  const int paddedH = h + padding_;
  // The lowest shelf that is tall enough and not much taller, so short glyphs do not fill tall shelves.
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    // With padding 1, a glyph 10 high needs 11 and accepts shelves from 11 to 22 high.
    if (shelf.height >= paddedH && shelf.x + paddedW <= width_ && shelf.height <= paddedH * 2) {
      if (!best || shelf.height < best->height) best = &shelf;
    }
  }
  if (!best) {
    // Only the last shelf's bottom matters, because shelves are stacked downwards and keep their
    // height.
    const int top = shelves_.empty() ? padding_ : shelves_.back().y + shelves_.back().height;
    if (top + paddedH > height_ || padding_ + paddedW > width_) return false;
    shelves_.push_back({top, paddedH, padding_});
    best = &shelves_.back();
  }
  x = best->x;
  y = best->y;
  best->x += paddedW;
  return true;
}

}  // namespace engine
