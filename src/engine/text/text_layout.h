// Laying out a text in a box: the settings a text graphic holds, the glyph quads it draws and what else a
// widget asks of its text (bounds, links under a finger, caret positions, whether it was clipped).
// A TextBlock belongs to one text graphic and lives as long as it; it lays its text out again only when
// the text, the settings or the box changed, so a refresh of unchanged text costs a comparison.
//
// Units are the canvas's pixels. Positions are in the box's space: origin at the box's bottom-left corner,
// y up. Markup (when `richText` is on):
//   <b>  <br>  <size=40> <size=75%> <size=1.5em>  <color=#RGB|#RRGGBB|#RRGGBBAA|white|...>  <alpha=#AA>
//   <cspace=-1.5> <cspace=0.1em>  <line-height=60%> <line-height=40>  <link="id">  <bounce>
//   <sprite=3> <sprite index=3> <sprite name="gem"> with an optional `tint` or `tint=1`
// each closed by </name> (sprite and br close themselves). A tag may be left open, a closing tag without
// its opening tag does nothing, and anything else between < and > is drawn as it stands.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/markup.h"

namespace engine {

class FontLibrary;

enum class HorizontalAlign : uint8_t { Left, Centre, Right, Justified };
enum class VerticalAlign : uint8_t { Top, Middle, Bottom };
enum class FontWeight : uint8_t { Regular, Medium, Bold };

struct TextMargins {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const TextMargins&) const = default;
};

struct TextSettings {
  float size = 38;  // the em, in pixels; with autoSize the largest size tried
  bool autoSize = false;
  float minSize = 10;  // the smallest size autoSize shrinks to before it reports clipping
  FontWeight weight = FontWeight::Bold;
  FontWeight boldWeight = FontWeight::Bold;  // the face of <b>; when equal to weight, <b> grows the edge more
  float grow = 0.025f;                       // em the glyph edge is grown by (round joins)
  float tracking = 0.03f;                    // em added after every character
  float lineSpacing = 1.0f;                  // times the face's own line height
  uint32_t color = 0xFFFFFFFF;               // 0xRRGGBBAA
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  bool wrap = true;
  bool richText = true;  // off: the text is shown exactly as typed or received, never read as markup
  TextMargins margins;
  bool operator==(const TextSettings&) const = default;
};

enum GlyphFlags : uint8_t {
  kGlyphSdf = 1 << 0,     // R8 distance field: the shader draws edge, grow, outline and drop
  kGlyphColour = 1 << 1,  // RGBA picture (emoji), drawn as it is with the text's alpha
  kGlyphSprite = 1 << 2,  // RGBA icon from the sprite sheet
  kGlyphTint = 1 << 3,    // multiply the picture by `color` (sprites with tint)
  kGlyphBounce = 1 << 4,  // the renderer moves it on a wave (kBounceAmplitudeEm, kBounceSpeed)
};

// How far and how fast <bounce> characters move: y += kBounceAmplitudeEm * em * sin(time * kBounceSpeed +
// bouncePhase), time in seconds.
inline constexpr float kBounceAmplitudeEm = 0.08f;
inline constexpr float kBounceSpeed = 6.0f;  // radians a second

// Drawing a kGlyphSdf quad: with d the field's distance in ems (glyph_cache.h), a pixel is inside the
// letter when d + grow > 0 and inside its outline when d + grow + outline > 0; the hard drop is the outline's
// shape again, moved down. A quad reaches kSdfSpread / kSdfBaseSize = 0.25 em beyond the outline, enough
// for an outline of 0.2 em plus the grown edge; a drop needs the quad extended down by its offset.
struct GlyphQuad {
  float x = 0, y = 0;           // bottom-left corner
  float width = 0, height = 0;  // pixels
  // Texture coordinates on the page, 0..1: (u0, v0) is the quad's top-left corner and (u1, v1) its
  // bottom-right, with v counted down from the page's first row.
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  uint32_t color = 0xFFFFFFFF;  // 0xRRGGBBAA
  uint16_t page = 0;            // index into FontLibrary::Pages()
  uint8_t flags = 0;            // GlyphFlags
  float em = 0;                 // the glyph's font size in pixels: distances in the field scale with it
  float grow = 0;               // em the edge is grown by
  float bouncePhase = 0;        // radians
};

// One place a caret can stand: before the character that starts at `byte` of the source text (the last
// stop of the text has byte == text size).
struct CaretStop {
  uint32_t byte = 0;
  float x = 0;
  uint16_t line = 0;
};

struct TextLine {
  float top = 0, baseline = 0, bottom = 0;  // y
  float left = 0, right = 0;                // x of the drawn characters
  uint32_t firstCaret = 0, caretCount = 0;  // into LaidOutText::carets
};

struct LinkBox {
  uint16_t link = 0;  // into LaidOutText::links
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct LaidOutText {
  std::vector<GlyphQuad> quads;
  std::vector<TextLine> lines;
  std::vector<CaretStop> carets;
  std::vector<std::string> links;                  // ids of <link="id">, in order of appearance
  std::vector<LinkBox> linkBoxes;                  // one a line a link covers
  float size = 0;                                  // the em actually used (autoSize may shrink it)
  float left = 0, bottom = 0, right = 0, top = 0;  // bounds of the laid-out lines
  bool overflow = false;                           // the text does not fit its box (after shrinking, when autoSize)
  bool missingGlyph = false;                       // a character no face has, or a sprite the sheet lacks

  float Width() const { return right - left; }
  float Height() const { return top - bottom; }
  // What the driver reports as `clipped`.
  bool Clipped() const { return overflow || missingGlyph; }
  // The id of the link under a point, or empty; `slop` widens every link's box (touch areas).
  std::string_view LinkAt(float x, float y, float slop = 0) const;
  // The caret stop nearest to a point (where a tap in a field puts the caret).
  CaretStop CaretNear(float x, float y) const;
  // Where the caret stands before `byte`; a byte inside a character rounds down to its start.
  CaretStop CaretAt(uint32_t byte) const;
  void Clear();
};

// Lays the text out into `out`, reusing its storage. `width` and `height` are the box; the margins are
// inside it. Glyphs not yet in an atlas are made now.
void LayOutText(FontLibrary& fonts, std::string_view text, const TextSettings& settings, float width, float height,
                LaidOutText& out);

// The size a text would take at its settings' size, unwrapped or wrapped at `width` (0: no wrapping),
// margins included: what a layout group or a TextSizer asks for.
struct TextSize {
  float width = 0, height = 0;
};
TextSize PreferredSize(FontLibrary& fonts, std::string_view text, const TextSettings& settings, float width = 0);

class TextBlock {
 public:
  void SetText(std::string_view text);
  void SetSettings(const TextSettings& settings);
  void SetBox(float width, float height);

  const std::string& Text() const { return text_; }
  const TextSettings& Settings() const { return settings_; }
  // Lays out only when something changed since the last call; otherwise returns the cached layout.
  const LaidOutText& Layout(FontLibrary& fonts);
  // Counts layouts done, so a graphic rebuilds its mesh only when this moves.
  uint64_t Version() const { return version_; }
  bool NeedsLayout() const { return dirty_; }

 private:
  std::string text_;
  TextSettings settings_;
  float width_ = 0, height_ = 0;
  bool dirty_ = true;
  uint64_t version_ = 0;
  LaidOutText layout_;
};

}  // namespace engine
