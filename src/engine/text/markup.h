// Reading rich-text markup into spans of one style each. The spans point into the source text, so caret
// positions and link boxes refer to the bytes the caller passed. Used by the layout; a RichText is
// rebuilt whenever its text or settings change.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SpanStyle {
  float sizeScale = 1;          // times the text's size
  int bold = 0;                 // depth of open <b> tags
  uint32_t color = 0xFFFFFFFF;  // 0xRRGGBBAA, alpha already replaced by <alpha>
  float cspace = 0;             // extra advance after each character, times the text's size
  float lineHeight = 0;         // 0: the face's own; else times the text's size (px and em) ...
  float lineHeightFactor = 0;   // ... or, when set, times the face's line height (percent)
  int16_t link = -1;            // into RichText::links
  bool bounce = false;
  bool operator==(const SpanStyle&) const = default;
};

enum class SpanKind : uint8_t { Text, Sprite, LineBreak };

struct RichSpan {
  SpanKind kind = SpanKind::Text;
  uint32_t begin = 0, end = 0;  // bytes of the source: the characters drawn, or the whole tag
  uint16_t style = 0;           // into RichText::styles
  // Sprites: by index, or by name when spriteIndex is negative.
  int32_t spriteIndex = -1;
  uint32_t nameBegin = 0, nameEnd = 0;  // bytes of the source holding the sprite's name
  bool tint = false;
};

struct RichText {
  std::vector<RichSpan> spans;
  std::vector<SpanStyle> styles;
  std::vector<std::string> links;
  void Clear();
};

// Splits `text` into spans. With `markup` off the whole text is one span of the base style. `baseSize` is
// the text's size in pixels, which absolute sizes in tags are measured against.
void ParseRichText(std::string_view text, bool markup, uint32_t baseColor, float baseSize, RichText& out);

// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name ("white", "yellow", ...). False when it is
// neither.
bool ParseColor(std::string_view value, uint32_t& rgba);

}  // namespace engine
