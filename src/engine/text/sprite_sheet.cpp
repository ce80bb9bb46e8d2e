/*
 * Turns a JSON index and its image into a table of named rectangles plus one atlas page. Load
 * reads the index first, because the size given there is what the image is checked against, then
 * moves the pixels into the caller's page list and remembers the page's number. Lookups hand out
 * pointers into the table, so they last until the index is read again.
 */
#include "engine/text/sprite_sheet.h"

#include <spdlog/spdlog.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/image.h"

namespace engine {

bool SpriteSheet::LoadIndex(const std::string& indexPath) {
  sprites_.clear();
  std::ifstream file(indexPath);
  if (!file) {
    spdlog::warn("Sprite index {} is missing", indexPath);
    return false;
  }
  nlohmann::json index = nlohmann::json::parse(file, nullptr, false);
  if (index.is_discarded() || !index.is_object() || !index["sprites"].is_array()) {
    spdlog::warn("Sprite index {} does not parse", indexPath);
    return false;
  }
  width_ = index.value("width", 0);
  height_ = index.value("height", 0);
  for (const nlohmann::json& entry : index["sprites"]) {
    Sprite sprite;
    if (!entry.is_object() || !entry["name"].is_string()) continue;
    sprite.name = entry["name"].get<std::string>();
    sprite.rect.x0 = entry.value("x", 0);
    sprite.rect.y0 = entry.value("y", 0);
    // The end edges are exclusive: x 10 with w 20 gives x1 30, and x1 may equal the sheet's width.
    sprite.rect.x1 = sprite.rect.x0 + entry.value("w", 0);
    sprite.rect.y1 = sprite.rect.y0 + entry.value("h", 0);
    if (sprite.rect.Empty() || sprite.rect.x0 < 0 || sprite.rect.y0 < 0 || sprite.rect.x1 > width_ ||
        sprite.rect.y1 > height_) {
      spdlog::warn("Sprite index {}: sprite {} lies outside the sheet", indexPath, sprite.name);
      continue;
    }
    sprites_.push_back(std::move(sprite));
  }
  return true;
}

bool SpriteSheet::Load(const std::string& indexPath, const std::string& imagePath, std::vector<AtlasPage>& pages) {
  if (!LoadIndex(indexPath)) return false;
  Bitmap image;
  try {
    // A raw pixel file (what the game ships for speed) or a PNG.
    image = std::filesystem::path(imagePath).extension() == ".pixels" ? ReadPixelFile(imagePath) : ReadPng(imagePath);
  } catch (const std::exception& failure) {
    spdlog::warn("Sprite sheet {} is unreadable: {}", imagePath, failure.what());
  }
  if (image.channels != 4 || image.width != width_ || image.height != height_) {
    spdlog::warn("Sprite sheet {} is missing or not the size its index gives", imagePath);
    // LoadIndex has already filled the table; without this, lookups would return rectangles of a
    // page that was not added.
    sprites_.clear();
    return false;
  }
  // Pages hold premultiplied colour: the baked pixel file already does, a PNG is multiplied here.
  Premultiply(image);
  AtlasPage page;
  page.format = PixelFormat::Rgba8;
  page.width = image.width;
  page.height = image.height;
  page.pixels = std::move(image.pixels);
  page.dirty = {0, 0, page.width, page.height};
  page.uploadOnce = true;
  pages.push_back(std::move(page));
  // The sheet knows its page by the place in the caller's list, which must not be reordered
  // afterwards. With two pages already there, this is page 2.
  page_ = static_cast<uint16_t>(pages.size() - 1);
  return true;
}

const Sprite* SpriteSheet::ByIndex(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return &sprites_[index];
}

const Sprite* SpriteSheet::ByName(std::string_view name) const {
  // A linear scan in table order, so of two sprites with one name the earlier is found.
  for (const Sprite& sprite : sprites_) {
    if (sprite.name == name) return &sprite;
  }
  return nullptr;
}

}  // namespace engine
