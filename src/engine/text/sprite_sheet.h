// The icons that rich text puts inline (<sprite=0>, <sprite name="gem">): one RGBA page baked from the
// SVG icons, with an index of names and rectangles. Loaded once with the FontLibrary and kept for the run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/atlas.h"

namespace engine {

struct Sprite {
  std::string name;
  AtlasRect rect;  // pixels on the page
};

class SpriteSheet {
 public:
  // Reads the index (JSON) and its image (PNG) and appends the image to `pages`. False, with the reason
  // logged, when either is missing or they disagree; the sheet is then empty.
  bool Load(const std::string& indexPath, const std::string& imagePath, std::vector<AtlasPage>& pages);
  // Reads only the index, for tools and tests that need no pixels.
  bool LoadIndex(const std::string& indexPath);

  // By position in the index (the order the sheet's manifest gives) or by name; null when absent.
  const Sprite* ByIndex(int index) const;
  const Sprite* ByName(std::string_view name) const;
  int Count() const { return static_cast<int>(sprites_.size()); }
  uint16_t Page() const { return page_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  std::vector<Sprite> sprites_;
  uint16_t page_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace engine
