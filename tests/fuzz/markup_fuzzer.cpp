// Fuzzes the rich-text markup of labels: a hotel's or a dog's name typed by a player and text from the
// tables reach it. The first three bytes pick the settings (markup on or off, wrapping, shrinking,
// alignment), the size and the box's width; the rest is the text. It is read into spans and laid out with
// the game's fonts. Properties: spans stay inside the text, in order, each on a style and link that exist,
// with finite sizes; the bytes between spans are whole tags; and the layout has finite quads on pages that
// exist, carets inside the text and link boxes on links that exist.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/text/font_library.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "fuzz/fuzz_check.h"

namespace {

using namespace engine;

constexpr float kBoxHeight = 200;

bool Finite(float value) { return std::isfinite(value); }

void CheckSpans(std::string_view text, bool markup, const RichText& rich) {
  uint32_t covered = 0;
  for (const RichSpan& span : rich.spans) {
    FUZZ_CHECK(span.begin <= span.end && span.end <= text.size(), "a span lies inside the text");
    FUZZ_CHECK(span.begin >= covered, "spans follow one another");
    if (span.begin > covered) {
      FUZZ_CHECK(markup && text[covered] == '<' && text[span.begin - 1] == '>', "only whole tags fall between spans");
    }
    covered = span.end;
    FUZZ_CHECK(span.style < rich.styles.size(), "a span's style exists");
    if (span.kind == SpanKind::Sprite) {
      FUZZ_CHECK(span.spriteIndex >= 0 ||
                     (span.begin < span.nameBegin && span.nameBegin < span.nameEnd && span.nameEnd < span.end),
                 "a sprite has an index or a name inside its tag");
    }
    if (span.kind != SpanKind::Text) FUZZ_CHECK(text[span.begin] == '<', "a sprite or a break is a tag");
  }
  if (covered < text.size()) {
    FUZZ_CHECK(markup && text[covered] == '<' && text.back() == '>', "only whole tags fall after the last span");
  }
  if (!markup) FUZZ_CHECK(rich.spans.size() == (text.empty() ? 0u : 1u), "plain text is one span");
  for (const SpanStyle& style : rich.styles) {
    FUZZ_CHECK(Finite(style.sizeScale) && style.sizeScale > 0, "a size is finite and positive");
    FUZZ_CHECK(Finite(style.cspace) && Finite(style.lineHeight) && Finite(style.lineHeightFactor),
               "spacings are finite");
    FUZZ_CHECK(style.lineHeight >= 0 && style.lineHeightFactor >= 0 && style.bold >= 0, "no negative line or bold");
    FUZZ_CHECK(style.link >= -1 && style.link < static_cast<int>(rich.links.size()), "a style's link exists");
  }
}

void CheckLayout(std::string_view text, FontLibrary& fonts, const LaidOutText& layout) {
  FUZZ_CHECK(Finite(layout.size) && layout.size > 0, "the size used is finite");
  FUZZ_CHECK(Finite(layout.left) && Finite(layout.right) && Finite(layout.top) && Finite(layout.bottom),
             "the bounds are finite");
  for (const GlyphQuad& quad : layout.quads) {
    FUZZ_CHECK(Finite(quad.x) && Finite(quad.y) && Finite(quad.width) && Finite(quad.height) && Finite(quad.em),
               "a quad is finite");
    FUZZ_CHECK(Finite(quad.u0) && Finite(quad.v0) && Finite(quad.u1) && Finite(quad.v1), "a quad's texture is finite");
    FUZZ_CHECK(quad.page < fonts.Pages().size(), "a quad's page exists");
  }
  for (const CaretStop& caret : layout.carets) {
    FUZZ_CHECK(caret.byte <= text.size() && Finite(caret.x), "a caret stands inside the text");
    FUZZ_CHECK(caret.line < layout.lines.size(), "a caret's line exists");
  }
  for (const TextLine& line : layout.lines) {
    FUZZ_CHECK(line.firstCaret + line.caretCount <= layout.carets.size(), "a line's carets exist");
    FUZZ_CHECK(Finite(line.top) && Finite(line.baseline) && Finite(line.bottom), "a line is finite");
  }
  for (const LinkBox& box : layout.linkBoxes) FUZZ_CHECK(box.link < layout.links.size(), "a link box's link exists");
  // What a widget asks of a laid-out text.
  layout.LinkAt(10, 10, 4);
  layout.CaretNear(layout.right, layout.bottom);
  layout.CaretAt(static_cast<uint32_t>(text.size() / 2));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FontLibrary* fonts = [] {
    auto* library = new FontLibrary();
    FUZZ_CHECK(library->Open(PAWTALLOW_ASSET_DIR), "the game's fonts open");
    return library;
  }();
  if (size < 3) return 0;
  const uint8_t flags = data[0];
  TextSettings settings;
  settings.richText = flags & 1;
  settings.wrap = flags & 2;
  settings.autoSize = flags & 4;
  settings.horizontal = static_cast<HorizontalAlign>((flags >> 3) & 3);
  settings.vertical = static_cast<VerticalAlign>(((flags >> 5) & 3) % 3);
  settings.weight = flags & 0x80 ? FontWeight::Regular : FontWeight::Bold;
  settings.size = 4 + data[1] / 2.0f;
  const float width = 20 + data[2] * 4.0f;
  const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);

  RichText rich;
  ParseRichText(text, settings.richText, settings.color, settings.size, rich);
  CheckSpans(text, settings.richText, rich);
  uint32_t rgba = 0;
  ParseColor(text, rgba);

  LaidOutText layout;
  LayOutText(*fonts, text, settings, width, kBoxHeight, layout);
  CheckLayout(text, *fonts, layout);
  return 0;
}
