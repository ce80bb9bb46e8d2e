// The faces, glyph pages and inline icons that every text of the game draws from. One FontLibrary is made
// at start-up and kept for the run; it is not copyable or movable (the glyph cache points into its pages).
//
// The faces fall back in order: the text's weight of Quicksand, then the colour emoji face, then a box
// that marks the character as missing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/atlas.h"
#include "engine/text/font.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/sprite_sheet.h"
#include "engine/text/text_layout.h"

namespace engine {

// Indices of the faces, also their ids in the glyph cache.
enum class FaceId : uint16_t { Regular, Medium, Bold, Emoji, Count };

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Opens every face, its baked glyphs and the sprite sheet from the asset folder (fonts/ and ui/ below
  // it); a face missing there is taken from the system's font folder, with a warning. False when no text
  // face could be opened at all.
  bool Open(const std::string& assetDir);
  // One face from a file, and its baked glyphs when `atlasPath` is given and matches.
  bool OpenFace(FaceId id, const std::string& fontPath, const std::string& atlasPath = {});
  bool LoadSprites(const std::string& indexPath, const std::string& imagePath);

  // The face that draws `weight`: that weight when open, else the nearest open one; null when none is.
  const Font* Face(FontWeight weight) const;
  FaceId FaceFor(FontWeight weight) const;
  const Font* Face(FaceId id) const { return faces_[static_cast<size_t>(id)].get(); }
  const Font* Emoji() const { return Face(FaceId::Emoji); }

  // Every atlas page: glyph fields, colour glyphs and the sprite sheet. The renderer uploads their dirty
  // parts before drawing; indices never change.
  std::vector<AtlasPage>& Pages() { return pages_; }
  const std::vector<AtlasPage>& Pages() const { return pages_; }
  GlyphCache& Glyphs() { return glyphs_; }
  const SpriteSheet& Sprites() const { return sprites_; }

 private:
  std::vector<AtlasPage> pages_;
  GlyphCache glyphs_;
  SpriteSheet sprites_;
  std::unique_ptr<Font> faces_[static_cast<size_t>(FaceId::Count)];
};

// The font files of the game, as the bake copies them into assets/fonts.
inline constexpr const char* kFontFiles[] = {"Quicksand-Regular.ttf", "Quicksand-Medium.ttf", "Quicksand-Bold.ttf",
                                             "NotoColorEmoji.ttf"};
// Where the system keeps them, for a build whose assets lack one.
inline constexpr const char* kSystemFontFolders[] = {
    "/usr/share/fonts/truetype/quicksand", "/usr/share/fonts/truetype/quicksand", "/usr/share/fonts/truetype/quicksand",
    "/usr/share/fonts/truetype/noto"};

}  // namespace engine
