// Bakes the distance fields of the characters most texts use, so the game makes few glyphs at run time:
// ASCII, Latin-1, Latin Extended-A and the common typographic marks.
#include <fmt/core.h>

#include <string>
#include <vector>

#include "bake.h"
#include "engine/text/font.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/unicode.h"
#include "image_file.h"

namespace bake {

namespace {

std::vector<char32_t> CommonCharacters() {
  std::vector<char32_t> characters;
  for (char32_t c = 0x20; c <= 0x7E; ++c) characters.push_back(c);
  for (char32_t c = 0xA0; c <= 0x17F; ++c) characters.push_back(c);
  for (char32_t c : {U'€', U'×', U'÷', U'–', U'—', U'…', U'‘', U'’', U'‚', U'“', U'”', U'„', U'•', U'·', U'★',
                     U'☆', U'′', U'″', U'‹', U'›', U'™', U'←', U'→', U'↑', U'↓', U'∞', U'✓', U'−', U'№', U'ẞ'}) {
    characters.push_back(c);
  }
  return characters;
}

}  // namespace

int BakeGlyphs(const std::string& fontPath, const std::string& atlasPath, const std::string& previewPrefix) {
  std::unique_ptr<engine::Font> font = engine::Font::Open(fontPath);
  if (!font) {
    fmt::print(stderr, "bake-ui: cannot open {}\n", fontPath);
    return 1;
  }
  std::vector<engine::AtlasPage> pages;
  engine::GlyphCache cache(pages);
  constexpr uint16_t kFace = 0;
  std::string text;
  std::string missing;
  for (char32_t c : CommonCharacters()) {
    if (font->GlyphIndex(c) == 0) {
      engine::AppendUtf8(missing, c);
      continue;
    }
    engine::AppendUtf8(text, c);
  }
  // Shaping the whole set catches glyphs that substitutions pick, besides the nominal ones.
  std::vector<engine::ShapedGlyph> shaped;
  font->Shape(text, 0, static_cast<uint32_t>(text.size()), shaped);
  cache.Get(kFace, *font, 0);  // the box of missing characters
  for (const engine::ShapedGlyph& glyph : shaped) cache.Get(kFace, *font, glyph.glyph);
  if (!cache.SaveBaked(kFace, *font, atlasPath)) {
    fmt::print(stderr, "bake-ui: cannot write {}\n", atlasPath);
    return 1;
  }
  for (size_t i = 0; i < pages.size(); ++i) {
    Image image{pages[i].width, pages[i].height, 1, pages[i].pixels};
    WritePng(fmt::format("{}-{}.png", previewPrefix, i), image);
  }
  fmt::print("bake-ui: {} glyphs of {} in {} page(s), {:.2f} ms each{}{}\n", cache.RenderedCount(), fontPath,
             pages.size(), cache.RenderMilliseconds() / std::max(1, cache.RenderedCount()),
             missing.empty() ? "" : "; the font lacks ", missing);
  return 0;
}

}  // namespace bake
