#include "scenes/kit/portraits.h"

#include <algorithm>

#include "engine/render/canvas_renderer.h"
#include "engine/render/image.h"
#include "engine/text/font_library.h"
#include "scenes/sprite_library.h"

namespace paw::scenes {

PortraitLibrary::PortraitLibrary(const std::filesystem::path& assets, engine::FontLibrary& fonts)
    : folder(assets / "models" / "portraits"), fonts(fonts) {}

engine::SpriteRef PortraitLibrary::Get(std::string_view dog, PortraitSize size) {
  const char* suffix = size == PortraitSize::Avatar ? "-avatar" : size == PortraitSize::Small ? "-small" : "";
  std::string key = std::string(dog) + suffix;
  if (auto found = loaded.find(key); found != loaded.end()) return found->second;
  if (!Load(key, folder / (key + ".png"))) loaded[key] = {};
  return loaded[key];
}

bool PortraitLibrary::Has(std::string_view dog, PortraitSize size) { return Get(dog, size).texture != 0; }

bool PortraitLibrary::Load(const std::string& key, const std::filesystem::path& file) {
  // Its size, from the file's header: only a page that is shown now takes its pixels at once (below).
  const engine::Bitmap image = ReadPagePictureShape(file, kPageWidth, kPageHeight);
  if (image.width <= 0) return false;
  auto& pages = fonts.Pages();
  if (shelfX + image.width > kPageWidth) {  // the next shelf
    shelfX = 0;
    shelfY += shelfHeight + kGap;
    shelfHeight = 0;
  }
  if (pageCount == 0 || shelfY + image.height > kPageHeight) {
    engine::AtlasPage fresh;
    fresh.format = engine::PixelFormat::Rgba8;
    fresh.width = kPageWidth;
    fresh.height = kPageHeight;
    placed = std::make_shared<std::vector<PlacedPicture>>();
    fresh.refill = RefillFromFiles(placed);
    pages.push_back(std::move(fresh));
    page = pages.size() - 1;
    ++pageCount;
    shelfX = shelfY = shelfHeight = 0;
  }
  placed->push_back({file, shelfX, shelfY});
  // A page that has no texture now drops what is blitted to it and reads every portrait from its file when it
  // is next drawn, this one with them; so a panel built with many portraits (the breeds' tiles) reads none yet.
  if (const engine::AtlasTextures* textures = engine::SharedCanvasPages(); textures && textures->Page(page)) {
    const engine::Bitmap picture = ReadPagePicture(file, kPageWidth, kPageHeight);
    if (!picture.Empty()) pages[page].Blit(shelfX, shelfY, picture.width, picture.height, picture.pixels.data());
  }
  engine::SpriteRef sprite;
  sprite.texture = TextureIdOfPage(page);
  // u at the left, v at the bottom, u at the right, v at the top; the page's rows run from the top.
  const auto w = static_cast<float>(kPageWidth), h = static_cast<float>(kPageHeight);
  sprite.uv = {shelfX / w, (shelfY + image.height) / h, (shelfX + image.width) / w, shelfY / h};
  sprite.size = {image.width, image.height};
  loaded[key] = sprite;
  shelfX += image.width + kGap;
  shelfHeight = std::max(shelfHeight, image.height);
  return true;
}

}  // namespace paw::scenes
