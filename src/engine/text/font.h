// One font face, opened from a file: FreeType for outlines and colour bitmaps, HarfBuzz for shaping.
// A Font lives in its FontLibrary for the whole run; it is not copyable.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One shaped glyph, in ems of the font size (positions scale linearly, as hinting is off).
struct ShapedGlyph {
  uint32_t glyph = 0;
  uint32_t cluster = 0;  // byte of the source text where the glyph's characters begin
  float advance = 0;
  float offsetX = 0, offsetY = 0;
};

// The picture of one glyph at the face's base size: a distance field (outline fonts) or an RGBA bitmap
// (colour fonts), with where it stands against the pen, in ems.
struct GlyphBitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // rows from the top; one byte a pixel (field) or four (RGBA, premultiplied)
  float left = 0, top = 0;      // ems from the pen to the bitmap's top-left corner, y up
  float pixelEm = 0;            // ems one bitmap pixel covers
};

class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Opens a face; null (with a logged reason) when the file is missing or unreadable.
  static std::unique_ptr<Font> Open(const std::string& path);

  const std::string& Path() const { return path_; }
  bool IsColour() const { return colour_; }
  // Ems above and below the baseline, and the distance between baselines of single-spaced lines.
  float Ascender() const { return ascender_; }
  float Descender() const { return descender_; }
  float LineHeight() const { return lineHeight_; }
  float CapHeight() const { return capHeight_; }

  // 0 when the face has no glyph for the code point.
  uint32_t GlyphIndex(char32_t codePoint) const;
  // Shapes bytes [begin, end) of `text` (the rest is context), appending to `out`; kerning on, ligatures
  // off so that carets and tracking fall between the letters typed.
  void Shape(std::string_view text, uint32_t begin, uint32_t end, std::vector<ShapedGlyph>& out) const;
  // Renders a glyph at the base size (distance field for outline faces, scaled bitmap for colour faces).
  // False when the glyph has no picture (a space).
  bool Render(uint32_t glyph, GlyphBitmap& out) const;

 private:
  Font() = default;
  struct Handles;
  std::unique_ptr<Handles> handles_;
  std::string path_;
  bool colour_ = false;
  float ascender_ = 0, descender_ = 0, lineHeight_ = 0, capHeight_ = 0;
  float unitsPerEm_ = 1;
};

}  // namespace engine
