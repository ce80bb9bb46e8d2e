/*
 * Opens the font faces, their baked glyphs and the sprite sheet at start-up, then answers which
 * open face draws a given weight. Open hands each face to OpenFace, which lets the glyph cache
 * load baked pages and then stores the face. Cache and sprite sheet are both given the one shared
 * page list.
 */
#include "engine/text/font_library.h"

#include <spdlog/spdlog.h>

#include <filesystem>

namespace engine {

// pages_ is declared before glyphs_, so it already exists when the cache takes its reference.
FontLibrary::FontLibrary() : glyphs_(pages_) {}
FontLibrary::~FontLibrary() = default;

bool FontLibrary::OpenFace(FaceId id, const std::string& fontPath, const std::string& atlasPath) {
  std::unique_ptr<Font> font = Font::Open(fontPath);
  if (!font) return false;
  // A failed load does not fail the face: its glyphs are then rendered on first use. Colour faces
  // skip this, as LoadBaked accepts only field pages.
  if (!atlasPath.empty() && !font->IsColour()) glyphs_.LoadBaked(static_cast<uint16_t>(id), *font, atlasPath);
  faces_[static_cast<size_t>(id)] = std::move(font);
  return true;
}

bool FontLibrary::LoadSprites(const std::string& indexPath, const std::string& imagePath) {
  return sprites_.Load(indexPath, imagePath, pages_);
}

bool FontLibrary::Open(const std::string& assetDir) {
  namespace fs = std::filesystem;
  const fs::path fonts = fs::path(assetDir) / "fonts";
  for (size_t i = 0; i < static_cast<size_t>(FaceId::Count); ++i) {
    const auto id = static_cast<FaceId>(i);
    fs::path path = fonts / kFontFiles[i];
    // Worked out before path may switch to the system copy, so the assets' atlas is still tried
    // with that font; LoadBaked's hash check decides.
    fs::path atlas = fs::path(path).replace_extension(".atlas");
    if (!fs::exists(path)) {
      fs::path system = fs::path(kSystemFontFolders[i]) / kFontFiles[i];
      spdlog::warn("Font {} is missing from the assets; using {}", path.string(), system.string());
      path = system;
    }
    OpenFace(id, path.string(), fs::exists(atlas) ? atlas.string() : std::string());
  }
  const fs::path ui = fs::path(assetDir) / "ui";
  // The raw copy of the icon sheet reads without decoding; the PNG stays for folders baked without one.
  const fs::path icons = fs::exists(ui / "icons.pixels") ? ui / "icons.pixels" : ui / "icons.png";
  LoadSprites((ui / "icons.json").string(), icons.string());
  spdlog::info("Text: {} glyphs ready on {} pages, {} inline sprites", glyphs_.Count(), pages_.size(),
               sprites_.Count());
  // Bold falls back to Medium and then Regular, so this holds when any text face opened.
  return Face(FontWeight::Bold) != nullptr;
}

FaceId FontLibrary::FaceFor(FontWeight weight) const {
  // Nearest weight first: a missing Medium reads better as Regular than as Bold.
  static constexpr FaceId kOrder[3][3] = {{FaceId::Regular, FaceId::Medium, FaceId::Bold},
                                          {FaceId::Medium, FaceId::Regular, FaceId::Bold},
                                          {FaceId::Bold, FaceId::Medium, FaceId::Regular}};
  for (FaceId id : kOrder[static_cast<size_t>(weight)]) {
    if (Face(id)) return id;
  }
  return kOrder[static_cast<size_t>(weight)][0];
}

const Font* FontLibrary::Face(FontWeight weight) const { return Face(FaceFor(weight)); }

}  // namespace engine
