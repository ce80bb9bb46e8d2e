#include "scenes/sprite_library.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/render/image.h"
#include "engine/text/font_library.h"

namespace paw::scenes {
namespace {

// The canvas's uv runs (u at the left, v at the bottom, u at the right, v at the top), and pages store their
// rows from the top.
glm::vec4 UvOf(int x0, int y0, int x1, int y1, int width, int height) {
  const auto w = static_cast<float>(width), h = static_cast<float>(height);
  return {x0 / w, y1 / h, x1 / w, y0 / h};
}

// The dogs' portraits that the interface shows from the start (the welcome screen's three), packed side by
// side on a page of their own; each is named "portrait-" and its file's breed and look ("portrait-corgi-0").
constexpr std::string_view kPortraits[] = {"husky-0", "corgi-0", "poodle-0"};
constexpr std::string_view kPortraitPrefix = "portrait-";
constexpr int kMostPortraitSize = 512;

}  // namespace

namespace {

// A picture of its own file read by `read` (all of it, or its header) and checked as a colour page takes it.
template <typename Read>
engine::Bitmap ReadChecked(const std::filesystem::path& file, int width, int height, const Read& read) {
  engine::Bitmap picture;
  try {
    picture = read(file.string());
  } catch (const std::exception& failure) {
    spdlog::warn("a picture is missing, so it shows clear: {}", failure.what());
    return {};
  }
  if (picture.channels != 4 || picture.width <= 0 || picture.height <= 0 || picture.width > width ||
      picture.height > height) {
    spdlog::warn("{} is not an RGBA picture that fits its page ({} by {}), so it shows clear", file.string(), width,
                 height);
    return {};
  }
  return picture;
}

}  // namespace

engine::Bitmap ReadPagePicture(const std::filesystem::path& file, int width, int height) {
  engine::Bitmap picture = ReadChecked(file, width, height, engine::ReadPng);
  if (!picture.Empty()) engine::Premultiply(picture);  // as every colour page holds it
  return picture;
}

engine::Bitmap ReadPagePictureShape(const std::filesystem::path& file, int width, int height) {
  return ReadChecked(file, width, height, engine::ReadPngShape);
}

std::function<void(engine::AtlasPage&)> RefillFromFiles(std::shared_ptr<const std::vector<PlacedPicture>> placed) {
  return [placed = std::move(placed)](engine::AtlasPage& into) {
    for (const PlacedPicture& at : *placed) {
      const engine::Bitmap picture = ReadPagePicture(at.file, into.width - at.x, into.height - at.y);
      if (!picture.Empty()) into.Blit(at.x, at.y, picture.width, picture.height, picture.pixels.data());
    }
  };
}

std::filesystem::path SpriteLibrary::PortraitFile(const std::filesystem::path& assets, std::string_view name) {
  return assets / "models" / "portraits" / (std::string(name) + "-avatar.png");
}

SpriteLibrary::Pictures SpriteLibrary::ReadPictures(const std::filesystem::path& assets) {
  Pictures pictures;
  for (std::string_view name : kPortraits) {
    // A missing one leaves an empty frame.
    engine::Bitmap picture = ReadPagePicture(PortraitFile(assets, name), kMostPortraitSize, kMostPortraitSize);
    if (!picture.Empty()) pictures.portraits.emplace_back(std::string(name), std::move(picture));
  }
  return pictures;
}

void SpriteLibrary::Prefetch(const std::filesystem::path& assets) {
  prefetched_ = assets;
  pictures_ = std::async(std::launch::async, &SpriteLibrary::ReadPictures, assets);
}

void SpriteLibrary::AddPortraits(const std::filesystem::path& assets,
                                 const std::vector<std::pair<std::string, engine::Bitmap>>& pictures,
                                 engine::FontLibrary& fonts) {
  int width = 0, height = 0;
  for (const auto& [name, picture] : pictures) {
    width += picture.width;
    height = std::max(height, picture.height);
  }
  if (pictures.empty()) return;
  // The portraits side by side, read again from their files whenever the page is shown after a while
  // unseen (the welcome screen shows them once, at the very start).
  auto placed = std::make_shared<std::vector<PlacedPicture>>();
  engine::AtlasPage page;
  page.format = engine::PixelFormat::Rgba8;
  page.width = width;
  page.height = height;
  auto& pages = fonts.Pages();
  const std::uint32_t texture = TextureIdOfPage(pages.size());
  int x = 0;
  for (const auto& [name, picture] : pictures) {
    placed->push_back({PortraitFile(assets, name), x, 0});
    Entry entry;
    entry.sprite.texture = texture;
    entry.sprite.uv = UvOf(x, 0, x + picture.width, picture.height, width, height);
    entry.sprite.size = {picture.width, picture.height};
    entries[std::string(kPortraitPrefix) + name] = std::move(entry);
    x += picture.width;
  }
  page.refill = RefillFromFiles(std::move(placed));
  pages.push_back(std::move(page));
}

namespace {

// A page of the sheet: the block of it that holds the page's sprites.
struct SheetPage {
  int x = 0, y = 0, width = 0, height = 0;
};

// The sheet's pages as its index gives them; one page of the whole sheet for an index that gives none.
// Empty when a page does not lie inside the sheet.
std::vector<SheetPage> SheetPages(const nlohmann::json& index, int sheetWidth, int sheetHeight) {
  if (!index.contains("pages")) return {{0, 0, sheetWidth, sheetHeight}};
  std::vector<SheetPage> pages;
  for (const auto& entry : index["pages"]) {
    const SheetPage page{entry.value("x", 0), entry.value("y", 0), entry.value("width", 0), entry.value("height", 0)};
    if (page.x < 0 || page.y < 0 || page.width <= 0 || page.height <= 0 || page.x + page.width > sheetWidth ||
        page.y + page.height > sheetHeight)
      return {};
    pages.push_back(page);
  }
  return pages;
}

}  // namespace

bool SpriteLibrary::Load(const std::filesystem::path& assets, engine::FontLibrary& fonts, std::string& error) {
  const auto indexPath = assets / "ui" / "sprites.json";
  const auto imagePath = assets / "ui" / "sprites.pixels";
  std::ifstream in(indexPath);
  const nlohmann::json index = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  if (!index.is_object() || !index.contains("sprites")) {
    error = "the interface's sprites are missing or broken: " + indexPath.string();
    return false;
  }
  Pictures pictures = pictures_.valid() && prefetched_ == assets ? pictures_.get() : ReadPictures(assets);
  if (pictures_.valid()) pictures_.get();  // a prefetch of another folder is not left running
  engine::Bitmap shape;
  try {
    shape = engine::ReadPixelFileShape(imagePath.string());
  } catch (const std::exception& failure) {
    error = failure.what();
    return false;
  }
  if (shape.channels != 4 || shape.width != index.value("width", 0) || shape.height != index.value("height", 0)) {
    error = "the interface's sprite sheet is not the RGBA picture its index gives: " + imagePath.string();
    return false;
  }
  const std::vector<SheetPage> sheetPages = SheetPages(index, shape.width, shape.height);
  if (sheetPages.empty()) {
    error = "the interface's sprite index has a page outside the sheet: " + indexPath.string();
    return false;
  }
  // Each page is read from the sheet's file whenever something shows it, and held only while it does.
  auto& pages = fonts.Pages();
  const size_t firstPage = pages.size();
  for (const SheetPage& band : sheetPages) {
    engine::AtlasPage page;
    page.format = engine::PixelFormat::Rgba8;
    page.width = band.width;
    page.height = band.height;
    page.keepsPixels = false;
    page.refill = [path = imagePath.string(), band](engine::AtlasPage& into) {
      try {
        engine::Bitmap block = engine::ReadPixelBlock(path, band.x, band.y, band.width, band.height);
        engine::Premultiply(block);  // pages hold premultiplied colour; the bake writes it so already
        into.pixels = std::move(block.pixels);
      } catch (const std::exception& failure) {
        spdlog::warn("a page of the interface's sprites is unreadable, so it shows clear: {}", failure.what());
      }
    };
    pages.push_back(std::move(page));
  }

  for (const auto& sprite : index["sprites"]) {
    const int w = sprite.value("w", 0), h = sprite.value("h", 0);
    const size_t on = sprite.value("page", size_t{0});
    const std::string name = sprite.value("name", "");
    const SheetPage* band = on < sheetPages.size() ? &sheetPages[on] : nullptr;
    // From the top left of its page.
    const int x = band ? sprite.value("x", 0) - band->x : -1, y = band ? sprite.value("y", 0) - band->y : -1;
    if (name.empty() || !band || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > band->width || y + h > band->height) {
      error = "the interface's sprite index has a bad entry: " + sprite.dump();
      return false;
    }
    Entry entry;
    entry.sprite.texture = TextureIdOfPage(firstPage + on);
    entry.sprite.uv = UvOf(x, y, x + w, y + h, band->width, band->height);
    entry.sprite.size = {w, h};
    // The index lists borders as left, top, right, bottom; the canvas wants left, bottom, right, top.
    if (const auto borders = sprite.find("borders"); borders != sprite.end() && borders->size() == 4)
      entry.sprite.border = {(*borders)[0].get<float>(), (*borders)[3].get<float>(), (*borders)[2].get<float>(),
                             (*borders)[1].get<float>()};
    entry.repeat = sprite.value("repeat", "");
    entries[name] = std::move(entry);
  }

  // The icons of the inline sheet, under their own names where a sprite does not already have one.
  const engine::SpriteSheet& icons = fonts.Sprites();
  const auto& iconPage = pages.at(icons.Page());
  for (int i = 0; i < icons.Count(); ++i) {
    const engine::Sprite* icon = icons.ByIndex(i);
    if (!icon || entries.contains(icon->name)) continue;
    Entry entry;
    entry.sprite.texture = TextureIdOfPage(icons.Page());
    entry.sprite.uv = UvOf(icon->rect.x0, icon->rect.y0, icon->rect.x1, icon->rect.y1, iconPage.width, iconPage.height);
    entry.sprite.size = {icon->rect.Width(), icon->rect.Height()};
    entries[icon->name] = std::move(entry);
  }
  AddPortraits(assets, pictures.portraits, fonts);
  return true;
}

engine::SpriteRef SpriteLibrary::Get(std::string_view name) const {
  if (auto found = entries.find(std::string(name)); found != entries.end()) return found->second.sprite;
  static std::unordered_set<std::string> warned;
  if (warned.insert(std::string(name)).second) spdlog::warn("no interface sprite or icon is named {}", name);
  return {};
}

bool SpriteLibrary::Has(std::string_view name) const { return entries.contains(std::string(name)); }

std::string_view SpriteLibrary::Repeat(std::string_view name) const {
  auto found = entries.find(std::string(name));
  return found == entries.end() ? std::string_view() : std::string_view(found->second.repeat);
}

}  // namespace paw::scenes
