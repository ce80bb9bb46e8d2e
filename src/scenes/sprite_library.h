// The interface's pictures by name: the decorative sprites (plaques, collars, rays, packs... from
// assets/ui/sprites.json, with their 9-slice borders), the icons of the inline sprite sheet and the welcome
// screen's dog portraits ("portrait-corgi-0"). Made once
// when the app opens its fonts; the sprite pages it adds live among the FontLibrary's pages, which the
// canvas renderer uploads (a page of the sheet only while something shows it), and a canvas texture id
// names a page by its index + 1.
#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/render/image.h"

namespace engine {
class FontLibrary;
struct AtlasPage;
}  // namespace engine

namespace paw::scenes {

// The canvas texture id of an atlas page.
constexpr std::uint32_t TextureIdOfPage(std::size_t page) { return static_cast<std::uint32_t>(page + 1); }

// A picture of its own file (a dog's portrait) as a colour page holds it: premultiplied RGBA of at most
// `width` by `height` pixels. Empty, with a warning, when the file is missing or broken or the picture too big.
engine::Bitmap ReadPagePicture(const std::filesystem::path& file, int width, int height);
// The same picture's size alone, from its file's header (no pixels); empty, with the same warnings.
engine::Bitmap ReadPagePictureShape(const std::filesystem::path& file, int width, int height);

// Where a picture of its own file lies on a page, from the page's top left.
struct PlacedPicture {
  std::filesystem::path file;
  int x = 0, y = 0;
};

// A page's refill (engine::AtlasPage::refill) that reads each of `placed` from its file again and puts it in
// its place; the list may grow while the page is filled.
std::function<void(engine::AtlasPage&)> RefillFromFiles(std::shared_ptr<const std::vector<PlacedPicture>> placed);

class SpriteLibrary {
 public:
  // Reads the decorative sprites and adds their page; the icons come from the fonts' sheet. False, with
  // one line in `error`, when the sprite sheet is missing or broken.
  bool Load(const std::filesystem::path& assets, engine::FontLibrary& fonts, std::string& error);
  // Starts decoding the portraits on a worker thread (they need neither the fonts nor a GL context), so that
  // the start's other work overlaps it; the next Load of the same folder waits for it and uses it. The
  // sheet's pages are read only when something shows them.
  void Prefetch(const std::filesystem::path& assets);

  // A plain colour (texture 0) and a warning, once, for a name that is neither a sprite nor an icon.
  engine::SpriteRef Get(std::string_view name) const;
  bool Has(std::string_view name) const;
  // Whether the sprite is meant to repeat along x ("x"), y ("y") or both ("xy"); empty when it stretches.
  std::string_view Repeat(std::string_view name) const;

 private:
  // The decoded portraits, before they join the fonts' pages.
  struct Pictures {
    std::vector<std::pair<std::string, engine::Bitmap>> portraits;
  };
  static Pictures ReadPictures(const std::filesystem::path& assets);
  static std::filesystem::path PortraitFile(const std::filesystem::path& assets, std::string_view name);
  // The portraits of the dogs on the welcome screen, on a page held only while it is shown; a missing one
  // has been left out with a warning.
  void AddPortraits(const std::filesystem::path& assets,
                    const std::vector<std::pair<std::string, engine::Bitmap>>& portraits, engine::FontLibrary& fonts);

  std::filesystem::path prefetched_;
  std::future<Pictures> pictures_;

  struct Entry {
    engine::SpriteRef sprite;
    std::string repeat;
  };
  std::unordered_map<std::string, Entry> entries;
};

}  // namespace paw::scenes
