// Text on the canvas: a graphic that holds a string and a style and asks a text shaper to lay it out
// in its rectangle. The canvas knows only the small interface below; the text module supplies the
// shaper (set once by the app) and the layouts, and draws the glyphs of a layout when the renderer
// reaches its item. A layout is made again only when the string, the style or the box changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/canvas/graphic.h"

namespace engine {

// The text module's laid-out glyphs, which a layout wraps and the renderer draws.
struct LaidOutText;

enum class TextAlign : std::uint8_t { kLeft, kCenter, kRight };
enum class TextVerticalAlign : std::uint8_t { kTop, kMiddle, kBottom };

struct TextFormat {
  float fontSize = 38;  // canvas units
  bool bold = true;
  TextAlign align = TextAlign::kCenter;
  TextVerticalAlign verticalAlign = TextVerticalAlign::kMiddle;
  bool wrap = true;
  // Markup is read only when set; whatever a player typed or a server sent is shown with this off.
  bool richText = true;
  // Shrinks the size (down to minFontSize) until the text fits its box.
  bool autoSize = false;
  float minFontSize = 18;
  float lineSpacing = 0;       // extra, in em
  float characterSpacing = 0;  // extra, in em
  glm::vec4 margins{0};        // left, bottom, right, top, canvas units
  glm::vec4 outlineColor{0};
  float outlineWidth = 0;  // em; 0 = none
  glm::vec4 dropColor{0};  // a hard copy of the outlined glyphs below them
  float dropOffset = 0;    // em below; 0 = none
  bool operator==(const TextFormat&) const = default;
};

// One laid-out text; made by the shaper, owned by its Text graphic.
class TextLayout {
 public:
  virtual ~TextLayout() = default;
  // Width and height of the laid-out text, canvas units.
  virtual glm::vec2 Bounds() const = 0;
  // The text does not fit its box, or a character has no glyph.
  virtual bool Clipped() const = 0;
  // The link id under a point of the box's space (origin at its lower left), or empty.
  virtual std::string_view LinkAt(glm::vec2 point) const = 0;
  // Where the caret stands before the byte at `offset` of the plain text, in the box's space (the
  // bottom of the line), and the line's height.
  virtual glm::vec2 CaretPosition(std::size_t offset, float* lineHeight) const = 0;
  // The glyphs to draw, in the same box space; null when the layout has none to show.
  virtual const LaidOutText* Glyphs() const = 0;
};

class TextShaper {
 public:
  virtual ~TextShaper() = default;
  // Lays the text out in a box of `box` size (canvas units); a box of zero width does not wrap.
  virtual std::unique_ptr<TextLayout> Layout(std::string_view text, const TextFormat& style, glm::vec2 box) = 0;
};

class Text : public Graphic {
 public:
  // The shaper every text uses; null leaves texts undrawn and without bounds.
  static void SetShaper(TextShaper* shaper);
  static TextShaper* Shaper();

  const std::string& String() const { return text_; }
  void SetText(std::string text);
  const TextFormat& Style() const { return style_; }
  void SetStyle(const TextFormat& style);
  void SetFontSize(float size);

  // Lays the text out now if anything changed; null without a shaper.
  const TextLayout* ForceLayout();
  // Bounds of the laid-out text (zero without a shaper).
  glm::vec2 Bounds();
  bool Clipped();
  // The link id under a screen point, or empty.
  std::string LinkAtScreen(glm::vec2 screen);
  // The box the text is laid out in: the rectangle less the margins, in the rectangle's space.
  engine::Rect Box() const;

  void Build(CanvasBuilder& builder, float alpha) override;
  // The bounds of the laid-out text plus the margins; negative without a shaper.
  glm::vec2 PreferredSize() override;

 private:
  std::string text_;
  TextFormat style_;
  std::unique_ptr<TextLayout> layout_;
  glm::vec2 layoutBox_{-1};
  bool layoutStale_ = true;
};

}  // namespace engine
