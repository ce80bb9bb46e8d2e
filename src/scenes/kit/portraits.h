// The baked dog portraits (assets/models/portraits/<breed>-<coat>-avatar.png, 256 square, and -small.png,
// 128 square) as canvas sprites. The first time a portrait is asked for, its file's header gives its size and
// it is given its place on a page (kPageWidth x kPageHeight RGBA, portraits side by side on shelves), which is
// added to the FontLibrary's pages like the interface's sprite pages, so one page draws many portraits in one
// call. A page holds nothing of its own: the canvas renderer makes its texture while something shows one of
// its portraits, reading them from their files, and lets it go when nothing has for a while; a portrait
// placed on a page shown at that moment is read at once. The library lives as
// long as the FontLibrary it adds pages to; make one per app and hand it to whatever draws portraits (the kit's cards
// take it with kit::UsePortraits; a screen that shows portraits of its own asks the same library with Get, so each
// picture is read and held only once).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/render/image.h"
#include "scenes/sprite_library.h"

namespace engine {
class FontLibrary;
}

namespace paw::scenes {

// Avatar 256 square, Small 128, Photo the 512 square picture the avatars are cut from (<breed>-<coat>.png),
// which a large bust (the tutorial's host, the breed page) needs.
enum class PortraitSize { Avatar, Small, Photo };

class PortraitLibrary {
 public:
  static constexpr int kGap = 2;  // clear pixels between portraits, so filtering never reaches a neighbour
  // Eight avatars, or two photos: small, so that a few portraits shown hold little.
  static constexpr int kPageWidth = 4 * (256 + kGap), kPageHeight = 2 * (256 + kGap);

  // `assets` is the folder that holds models/portraits.
  PortraitLibrary(const std::filesystem::path& assets, engine::FontLibrary& fonts);

  // The portrait of a dog by its "<breed>-<coat>" (or an icon's "icon-<name>"), loaded on first use. A plain
  // colour (texture 0) and one warning for a portrait that is missing, broken or too big for a page.
  engine::SpriteRef Get(std::string_view dog, PortraitSize size = PortraitSize::Avatar);
  bool Has(std::string_view dog, PortraitSize size = PortraitSize::Avatar);
  // How many pages the library has added so far.
  int Pages() const { return pageCount; }

 private:
  bool Load(const std::string& key, const std::filesystem::path& file);

  std::filesystem::path folder;
  engine::FontLibrary& fonts;
  std::unordered_map<std::string, engine::SpriteRef> loaded;  // a failed load is kept as texture 0
  std::size_t page = 0;                                       // the FontLibrary page being filled
  // Where each portrait of the page being filled lies, for the page to be made again from the files.
  std::shared_ptr<std::vector<PlacedPicture>> placed;
  int pageCount = 0;
  int shelfX = 0, shelfY = 0, shelfHeight = 0;  // where the next portrait goes on the current page
};

}  // namespace paw::scenes
