// The canvas's text shaper over the text module: lays a Text graphic's string out with the game's fonts
// and hands the glyphs on to the renderer. The app makes one at start-up, beside its FontLibrary, and
// passes it to Text::SetShaper; it must outlive every text laid out with it.
#pragma once

#include <memory>
#include <string_view>

#include "engine/canvas/text.h"
#include "engine/text/text_layout.h"

namespace engine {

class FontLibrary;

// The text module's settings for a canvas text format (its margins are applied by the graphic).
TextSettings SettingsFor(const TextFormat& format);

class FontLayout : public TextLayout {
 public:
  glm::vec2 Bounds() const override { return {laid_.Width(), laid_.Height()}; }
  bool Clipped() const override { return laid_.Clipped(); }
  std::string_view LinkAt(glm::vec2 point) const override { return laid_.LinkAt(point.x, point.y); }
  glm::vec2 CaretPosition(std::size_t offset, float* lineHeight) const override;
  const LaidOutText* Glyphs() const override { return &laid_; }

  LaidOutText& Laid() { return laid_; }

 private:
  LaidOutText laid_;
};

class FontShaper : public TextShaper {
 public:
  explicit FontShaper(FontLibrary& fonts) : fonts_(&fonts) {}
  std::unique_ptr<TextLayout> Layout(std::string_view text, const TextFormat& format, glm::vec2 box) override;

 private:
  FontLibrary* fonts_;
};

}  // namespace engine
