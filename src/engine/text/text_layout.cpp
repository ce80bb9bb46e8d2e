/*
 * Turns a string into positioned quads, line metrics, caret stops and link boxes, in pixels with y
 * pointing up. The text is parsed and shaped once into items measured in ems; lines are then
 * broken at a given size, as often as the search for a fitting size needs, and the final lines are
 * turned into pixels. These steps hand their results on through one shared scratch, so their order
 * matters. A text block keeps the finished layout and redoes it after its text, settings or box
 * changed.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/font_library.h"
#include "engine/text/unicode.h"

namespace engine {

namespace {

constexpr float kInlineIconEm = 1.22f;    // height of an inline icon
constexpr float kBoldExtraGrow = 0.02f;   // em of extra edge for <b> when the text is bold already
constexpr float kBouncePhaseStep = 0.6f;  // radians between neighbouring bouncing characters
constexpr int kShrinkSteps = 10;          // halvings of the size range when shrinking to fit
constexpr float kFitTolerance = 0.5f;     // pixels a line may exceed its box by, for rounding

// One unit of a text, in ems of the text's size: a glyph, an inline icon or a line break.
struct Item {
  enum class Kind : uint8_t { Glyph, Sprite, Break };
  Kind kind = Kind::Glyph;
  FaceId face = FaceId::Bold;
  bool space = false;       // a blank the line may break after; not counted at a line's end
  bool breakAfter = false;  // a dash or slash: the line may break after it, and it stays drawn
  bool missing = false;     // no face has the character
  bool tint = false;
  bool newCluster = true;  // the first item of its characters: a caret may stand before it
  uint16_t style = 0;
  uint32_t glyph = 0;  // glyph id, or the sprite's index in the sheet
  uint32_t cluster = 0;
  float scale = 1;    // the span's size, times the text's
  float advance = 0;  // the pen's move, without spacing
  float extra = 0;    // tracking and character spacing after it
  float offsetX = 0, offsetY = 0;
  float width = 0;  // sprites: drawn width
};

struct Line {
  uint32_t begin = 0, end = 0;  // items
  float width = 0;              // ems, trailing blanks left out
  float ascent = 0, descent = 0;
  bool endsParagraph = true;  // ended by a break or the text's end, not by wrapping
  int spaces = 0;             // blanks inside the line, for justifying
};

struct Scratch {
  RichText rich;
  std::vector<Item> items;
  std::vector<ShapedGlyph> shaped;
  std::vector<Line> lines;
};

// The game draws text on one thread; the scratch keeps its storage between layouts.
Scratch& SharedScratch() {
  static Scratch scratch;
  return scratch;
}

// A no-break space (0xA0) is not listed, so it counts as an ordinary glyph and holds its
// neighbours together. 0x200B is the zero-width space, which lets a long word break without
// showing anything.
bool IsBreakingSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == 0x200B || c == 0x3000 || (c >= 0x2000 && c <= 0x200A);
}

// Chooses a face for each character of a span and shapes each run of one face.
void ShapeSpan(FontLibrary& fonts, std::string_view text, const RichSpan& span, const SpanStyle& style,
               const TextSettings& settings, Scratch& scratch) {
  const FontWeight weight = style.bold > 0 ? settings.boldWeight : settings.weight;
  const FaceId textFace = fonts.FaceFor(weight);
  const Font* primary = fonts.Face(textFace);
  const Font* emoji = fonts.Emoji();
  const float extra = settings.tracking + style.cspace;

  // Here offset is the byte after c, so a following 0xFE0F, the variation selector that asks for
  // the emoji form, can be seen. A wanted emoji wins if the emoji face has it, then the text's
  // face, then the emoji face as a fallback. With neither, the character is marked missing.
  auto faceOf = [&](size_t offset, char32_t c, bool& missing) {
    missing = false;
    if (IsBreakingSpace(c)) return textFace;  // blanks draw nothing, so a face without them lacks nothing
    size_t length = 0;
    const bool emojiAsked = offset < span.end && DecodeUtf8(text, offset, length) == 0xFE0F;
    const bool hasText = primary && primary->GlyphIndex(c) != 0;
    const bool hasEmoji = emoji && emoji->GlyphIndex(c) != 0;
    if ((PrefersEmoji(c) || emojiAsked) && hasEmoji) return FaceId::Emoji;
    if (hasText) return textFace;
    if (hasEmoji) return FaceId::Emoji;
    missing = true;
    return textFace;
  };

  size_t offset = span.begin;
  while (offset < span.end) {
    size_t length = 0;
    char32_t c = DecodeUtf8(text, offset, length);
    // A carriage return adds no item, so CR LF yields one break and not two. It still ends a run,
    // through the test in the inner loop.
    if (c == '\n' || c == '\r') {
      if (c == '\n') {
        scratch.items.push_back({.kind = Item::Kind::Break,
                                 .style = span.style,
                                 .cluster = static_cast<uint32_t>(offset),
                                 .scale = style.sizeScale});
      }
      offset += length;
      continue;
    }
    // A run: characters that one face draws, up to a line feed.
    bool missing = false;
    const FaceId face = faceOf(offset + length, c, missing);
    const size_t runBegin = offset;
    bool runMissing = missing;
    offset += length;
    while (offset < span.end) {
      size_t nextLength = 0;
      char32_t next = DecodeUtf8(text, offset, nextLength);
      if (next == '\n' || next == '\r') break;
      bool nextMissing = false;
      // A character that attaches to the one before stays in its run whatever face would suit it,
      // since splitting there would shape an accent apart from its letter. A change in the missing
      // flag ends the run too, because one flag is applied to the whole run.
      if (!AttachesToPrevious(next) &&
          (faceOf(offset + nextLength, next, nextMissing) != face || nextMissing != runMissing)) {
        break;
      }
      offset += nextLength;
    }
    const Font* font = fonts.Face(face);
    if (!font) {
      // No face at all: the characters still take room, so the fault shows as boxes' worth of space.
      for (size_t at = runBegin; at < offset;) {
        size_t l = 0;
        DecodeUtf8(text, at, l);
        scratch.items.push_back({.missing = true,
                                 .style = span.style,
                                 .cluster = static_cast<uint32_t>(at),
                                 .scale = style.sizeScale,
                                 .advance = 0.5f * style.sizeScale,
                                 .extra = extra * style.sizeScale});
        at += l;
      }
      continue;
    }
    scratch.shaped.clear();
    font->Shape(text, static_cast<uint32_t>(runBegin), static_cast<uint32_t>(offset), scratch.shaped);
    uint32_t previousCluster = std::numeric_limits<uint32_t>::max();
    for (const ShapedGlyph& glyph : scratch.shaped) {
      size_t l = 0;
      const char32_t first = DecodeUtf8(text, glyph.cluster, l);
      Item item;
      item.face = face;
      item.style = span.style;
      item.glyph = glyph.glyph;
      item.cluster = glyph.cluster;
      item.scale = style.sizeScale;
      item.advance = glyph.advance * style.sizeScale;
      item.offsetX = glyph.offsetX * style.sizeScale;
      item.offsetY = glyph.offsetY * style.sizeScale;
      item.space = IsBreakingSpace(first);
      item.breakAfter = first == '-' || first == '/' || first == 0x2013 || first == 0x2014;
      item.missing = !item.space && (runMissing || glyph.glyph == 0);
      item.newCluster = glyph.cluster != previousCluster;
      // Spacing goes after a whole character, not between a letter and its accent.
      item.extra = item.newCluster ? extra * style.sizeScale : 0;
      previousCluster = glyph.cluster;
      scratch.items.push_back(item);
    }
  }
}

void BuildItems(FontLibrary& fonts, std::string_view text, const TextSettings& settings, Scratch& scratch) {
  scratch.items.clear();
  // Absolute sizes in tags become ratios of settings.size here, so they shrink along when LayOut
  // picks a smaller size.
  ParseRichText(text, settings.richText, settings.color, settings.size, scratch.rich);
  const Font* primary = fonts.Face(settings.weight);
  const float capHeight = primary ? primary->CapHeight() : 0.7f;
  for (const RichSpan& span : scratch.rich.spans) {
    const SpanStyle& style = scratch.rich.styles[span.style];
    switch (span.kind) {
      case SpanKind::Text: ShapeSpan(fonts, text, span, style, settings, scratch); break;
      case SpanKind::LineBreak:
        scratch.items.push_back(
            {.kind = Item::Kind::Break, .style = span.style, .cluster = span.begin, .scale = style.sizeScale});
        break;
      case SpanKind::Sprite: {
        const SpriteSheet& sheet = fonts.Sprites();
        const Sprite* sprite = span.spriteIndex >= 0
                                   ? sheet.ByIndex(span.spriteIndex)
                                   : sheet.ByName(text.substr(span.nameBegin, span.nameEnd - span.nameBegin));
        Item item{.kind = Item::Kind::Sprite,
                  .tint = span.tint,
                  .style = span.style,
                  .cluster = span.begin,
                  .scale = style.sizeScale};
        // An unknown sprite has no width and draws nothing, yet it stays as an item: it holds a
        // caret stop and raises missingGlyph.
        if (!sprite) {
          item.missing = true;
        } else {
          const float height = kInlineIconEm * style.sizeScale;
          // ByName and ByIndex both point into the sheet's one array, so the distance from its
          // first element is the index.
          item.glyph = static_cast<uint32_t>(sprite - sheet.ByIndex(0));
          // The height is fixed and the width follows the icon's shape: at scale 1 a 64 by 32 icon
          // is 1.22 em high and 2.44 em wide.
          item.width = height * sprite->rect.Width() / std::max(1, sprite->rect.Height());
          item.advance = item.width;
          item.extra = (settings.tracking + style.cspace) * style.sizeScale;
          // Centred on the middle of the capitals, like the letters beside it.
          item.offsetY = capHeight * 0.5f * style.sizeScale - height * 0.5f;
        }
        scratch.items.push_back(item);
        break;
      }
    }
  }
}

// The distance between the baselines of line l and the next, in ems: the line's descent plus the next
// line's ascent, times the leading; a <line-height> in force at the end of the line sets it outright.
float LineStep(const FontLibrary& fonts, const TextSettings& settings, const Scratch& scratch, size_t l) {
  // Needs a line after l. With a descent of 0.25, an ascent of 1 and a leading of 1.2 the step is
  // 1.5 em, or 30 pixels at size 20.
  const Line& line = scratch.lines[l];
  const Line& next = scratch.lines[l + 1];
  float step = (line.descent + next.ascent) * settings.lineSpacing;
  if (line.end > line.begin) {
    const SpanStyle& style = scratch.rich.styles[scratch.items[line.end - 1].style];
    if (style.lineHeight > 0) step = style.lineHeight;
    const Font* primary = fonts.Face(settings.weight);
    // Tested second, so a percent height wins over an absolute one when both are set.
    if (style.lineHeightFactor > 0) step = style.lineHeightFactor * (primary ? primary->LineHeight() : 1.25f);
  }
  return step;
}

struct Box {
  float innerWidth = 0;   // pixels, <= 0 for no limit
  float innerHeight = 0;  // pixels, <= 0 for no limit
};

// Breaks the items into lines at size `size`. Returns true when everything fits the box.
bool BreakLines(const FontLibrary& fonts, const TextSettings& settings, const Box& box, float size, Scratch& scratch,
                float& blockHeight) {
  // The items stay in ems and are not changed here, so the call can be repeated at other sizes
  // without shaping again. Every call replaces scratch.lines and blockHeight.
  std::vector<Item>& items = scratch.items;
  std::vector<Line>& lines = scratch.lines;
  lines.clear();
  const Font* primary = fonts.Face(settings.weight);
  const float ascender = primary ? primary->Ascender() : 1.0f;
  const float descender = primary ? primary->Descender() : 0.25f;
  const bool limitWidth = box.innerWidth > 0;
  // The limit is converted to ems, the items' unit: a 100 pixel box at size 20 takes lines of up
  // to 100.5 / 20 = 5.025 em.
  const float maxWidth = limitWidth ? (box.innerWidth + kFitTolerance) / size : std::numeric_limits<float>::max();
  const bool wrap = settings.wrap && limitWidth;
  bool fits = true;

  // Measures the items from begin up to, not including, end and stores them as a line. Trailing
  // blanks add nothing to the width or the blank count, but they do count towards the line's
  // height through maxScale.
  auto finish = [&](uint32_t begin, uint32_t end, bool paragraph, float scaleIfEmpty) {
    Line line{.begin = begin, .end = end, .endsParagraph = paragraph};
    float x = 0;
    float lastExtra = 0;
    float maxScale = 0;
    uint32_t lastVisible = begin;  // one past the last item that is not a trailing blank
    for (uint32_t i = begin; i < end; ++i) {
      if (items[i].kind != Item::Kind::Break && !items[i].space) lastVisible = i + 1;
    }
    for (uint32_t i = begin; i < end; ++i) {
      const Item& item = items[i];
      if (item.kind == Item::Kind::Break) continue;
      maxScale = std::max(maxScale, item.scale);
      if (i >= lastVisible) continue;
      x += item.advance + item.extra;
      lastExtra = item.extra;
      if (item.space) ++line.spaces;
    }
    // Spacing after the last visible item is no part of the width: three letters of 0.5 em with
    // 0.1 em tracking measure 1.7 em, not 1.8. The floor covers strongly negative tracking.
    line.width = std::max(0.0f, x - lastExtra);
    // A line holding just a break has found no scale, so the caller's value gives the empty line
    // its height.
    if (maxScale == 0) maxScale = scaleIfEmpty;
    line.ascent = ascender * maxScale;
    line.descent = descender * maxScale;
    if (line.width > maxWidth) fits = false;
    lines.push_back(line);
  };

  uint32_t lineStart = 0;
  uint32_t lastBreak = 0;  // one past the last blank of this line, 0 when there is none
  float x = 0;
  for (uint32_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    if (item.kind == Item::Kind::Break) {
      // The break belongs to the line it ends, so that line gets a caret stop in front of it.
      finish(lineStart, i + 1, true, item.scale);
      lineStart = i + 1;
      lastBreak = 0;
      x = 0;
      continue;
    }
    // Blanks do not trigger a wrap; they hang past the edge instead. The item's own spacing is
    // left out of the test, matching how finish measures. Requiring i > lineStart puts at least
    // one item on a line; without it a glyph wider than the box would loop forever.
    if (wrap && !item.space && i > lineStart && x + item.advance > maxWidth) {
      uint32_t breakAt = lastBreak;
      if (breakAt <= lineStart) {
        // A word longer than the line breaks inside, but never between a letter and its accent.
        breakAt = i;
        while (breakAt > lineStart && !items[breakAt].newCluster) --breakAt;
        // The cluster reaches back to the line's start, so it is split after all: breaking at
        // lineStart would make no progress.
        if (breakAt == lineStart) breakAt = i;
      }
      finish(lineStart, breakAt, false, item.scale);
      lineStart = breakAt;
      lastBreak = 0;
      x = 0;
      i = breakAt - 1;  // the loop goes on with the line's first item
      continue;
    }
    x += item.advance + item.extra;
    if (item.space || item.breakAfter) lastBreak = i + 1;
  }
  // An empty text still gets one line, and a text ending in a break gets an empty line after it,
  // where a caret can stand. The height below and Emit both read the first line without checking
  // for one.
  if (lineStart < items.size() || lines.empty() || items.back().kind == Item::Kind::Break) {
    finish(lineStart, static_cast<uint32_t>(items.size()), true, items.empty() ? 1.0f : items.back().scale);
  }

  float height = lines.front().ascent;
  for (size_t l = 0; l + 1 < lines.size(); ++l) height += LineStep(fonts, settings, scratch, l);
  height += lines.back().descent;
  blockHeight = height;
  if (box.innerHeight > 0 && height * size > box.innerHeight + kFitTolerance) fits = false;
  return fits;
}

// Walks the lines with a pen in pixels. size and blockHeight have to come from the latest
// BreakLines call, and out has to be empty, since results are appended and links are found by
// their number.
void Emit(FontLibrary& fonts, std::string_view text, const TextSettings& settings, float height, const Box& box,
          float size, float blockHeight, Scratch& scratch, LaidOutText& out) {
  const std::vector<Item>& items = scratch.items;
  const TextMargins& m = settings.margins;
  const float innerLeft = m.left;
  const float innerWidth = box.innerWidth > 0 ? box.innerWidth : 0;
  const float innerTop = height - m.top;
  const float innerBottom = m.bottom;
  const float blockPx = blockHeight * size;
  float blockTop = innerTop;
  // With height 0 the block hangs down from -m.top. With innerTop 90, innerBottom 10 and a 40
  // pixel block, the middle case gives a top of 50 + 20 = 70, so the block runs from 70 to 30.
  if (box.innerHeight > 0 || height > 0) {
    switch (settings.vertical) {
      case VerticalAlign::Top: blockTop = innerTop; break;
      case VerticalAlign::Middle: blockTop = (innerTop + innerBottom) * 0.5f + blockPx * 0.5f; break;
      case VerticalAlign::Bottom: blockTop = innerBottom + blockPx; break;
    }
  }
  out.size = size;
  for (const std::string& link : scratch.rich.links) out.links.push_back(link);
  const std::vector<AtlasPage>& pages = fonts.Pages();
  const SpriteSheet& sheet = fonts.Sprites();

  float baseline = blockTop - scratch.lines.front().ascent * size;
  float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
  int bounceIndex = 0;
  for (size_t l = 0; l < scratch.lines.size(); ++l) {
    const Line& line = scratch.lines[l];
    if (l > 0) baseline -= LineStep(fonts, settings, scratch, l - 1) * size;
    const float linePx = line.width * size;
    float x = innerLeft;
    float spaceExtra = 0;
    // With no width limit innerWidth is 0, so centred lines lie around the left margin and
    // right-aligned ones end at it.
    switch (settings.horizontal) {
      case HorizontalAlign::Left: break;
      case HorizontalAlign::Centre: x = innerLeft + (innerWidth - linePx) * 0.5f; break;
      case HorizontalAlign::Right: x = innerLeft + innerWidth - linePx; break;
      case HorizontalAlign::Justified:
        // Lines that end a paragraph are not stretched. Otherwise the slack is shared out: 200
        // pixels of room, a 170 pixel line and 3 blanks give 10 more pixels per blank.
        if (!line.endsParagraph && line.spaces > 0 && innerWidth > linePx) {
          spaceExtra = (innerWidth - linePx) / line.spaces;
        }
        break;
    }
    TextLine textLine;
    textLine.baseline = baseline;
    textLine.top = baseline + line.ascent * size;
    textLine.bottom = baseline - line.descent * size;
    textLine.left = x;
    textLine.firstCaret = static_cast<uint32_t>(out.carets.size());
    int16_t openLink = -1;
    uint32_t lastVisible = line.begin;
    for (uint32_t i = line.begin; i < line.end; ++i) {
      if (items[i].kind != Item::Kind::Break && !items[i].space) lastVisible = i + 1;
    }
    for (uint32_t i = line.begin; i < line.end; ++i) {
      const Item& item = items[i];
      const SpanStyle& style = scratch.rich.styles[item.style];
      // Done before breaks are skipped and before the pen moves, so a break has a stop too and the
      // stop lies in front of its character. Further glyphs of the same cluster add none.
      if (item.newCluster) out.carets.push_back({item.cluster, x, static_cast<uint16_t>(l)});
      if (item.kind == Item::Kind::Break) continue;
      out.missingGlyph |= item.missing;
      const float em = item.scale * size;
      float advancePx = (item.advance + item.extra) * size;
      if (item.space && i < lastVisible) advancePx += spaceExtra;
      // Counted before use, so the first bouncing item has phase 0.6 and the next 1.2. Blanks
      // count as well, and a line break does not restart the run.
      if (style.bounce) {
        ++bounceIndex;
      } else {
        bounceIndex = 0;
      }
      // Links: one box a line for each run of one link.
      if (style.link >= 0) {
        // openLink starts at -1 on every line, so a wrapped link gets a new box there. The stored
        // number refers to out.links, which was filled in the same order above.
        if (openLink != style.link || out.linkBoxes.empty()) {
          out.linkBoxes.push_back({static_cast<uint16_t>(style.link), x, textLine.bottom, x, textLine.top});
          openLink = style.link;
        }
        out.linkBoxes.back().x1 = x + item.advance * size;
      } else {
        openLink = -1;
      }
      GlyphQuad quad;
      quad.em = em;
      quad.color = style.color;
      quad.bouncePhase = style.bounce ? bounceIndex * kBouncePhaseStep : 0;
      if (style.bounce) quad.flags |= kGlyphBounce;
      bool draw = false;
      if (item.kind == Item::Kind::Sprite && !item.missing) {
        const Sprite* sprite = sheet.ByIndex(static_cast<int>(item.glyph));
        const AtlasPage& page = pages[sheet.Page()];
        quad.page = sheet.Page();
        quad.x = x;
        quad.y = baseline + item.offsetY * size;
        quad.width = item.width * size;
        quad.height = kInlineIconEm * em;
        quad.u0 = static_cast<float>(sprite->rect.x0) / page.width;
        quad.v0 = static_cast<float>(sprite->rect.y0) / page.height;
        quad.u1 = static_cast<float>(sprite->rect.x1) / page.width;
        quad.v1 = static_cast<float>(sprite->rect.y1) / page.height;
        quad.flags |= kGlyphSprite;
        if (item.tint) {
          quad.flags |= kGlyphTint;
        } else {
          quad.color = 0xFFFFFF00u | (style.color & 0xFFu);
        }
        draw = true;
      } else if (item.kind == Item::Kind::Glyph && !item.space) {
        const Font* font = fonts.Face(item.face);
        if (font) {
          const AtlasGlyph& glyph = fonts.Glyphs().Get(static_cast<uint16_t>(item.face), *font, item.glyph);
          if (glyph.visible) {
            const AtlasPage& page = pages[glyph.page];
            quad.page = glyph.page;
            // The atlas bearings still need the item's scale, while offsetX was already multiplied
            // by it in ShapeSpan.
            quad.x = x + (item.offsetX + glyph.left * item.scale) * size;
            const float top = baseline + (item.offsetY + glyph.top * item.scale) * size;
            quad.width = glyph.width * em;
            quad.height = glyph.height * em;
            quad.y = top - quad.height;
            quad.u0 = static_cast<float>(glyph.rect.x0) / page.width;
            quad.v0 = static_cast<float>(glyph.rect.y0) / page.height;
            quad.u1 = static_cast<float>(glyph.rect.x1) / page.width;
            quad.v1 = static_cast<float>(glyph.rect.y1) / page.height;
            if (font->IsColour()) {
              quad.flags |= kGlyphColour;
              quad.color = 0xFFFFFF00u | (style.color & 0xFFu);
            } else {
              quad.flags |= kGlyphSdf;
              quad.grow = settings.grow;
              // When both weights are equal, ShapeSpan picks the same face for bold spans, so the
              // wider edge is what sets them apart.
              if (style.bold > 0 && settings.boldWeight == settings.weight) quad.grow += kBoldExtraGrow;
            }
            draw = true;
          }
        }
      }
      if (draw) out.quads.push_back(quad);
      x += advancePx;
    }
    textLine.right =
        textLine.left + linePx +
        (settings.horizontal == HorizontalAlign::Justified && spaceExtra > 0 ? spaceExtra * line.spaces : 0);
    // The caret after the line's last character: before the next line's first, or at the text's end.
    const bool lastLine = l + 1 == scratch.lines.size();
    if (lastLine) {
      out.carets.push_back({static_cast<uint32_t>(text.size()), x, static_cast<uint16_t>(l)});
    }
    textLine.caretCount = static_cast<uint32_t>(out.carets.size()) - textLine.firstCaret;
    left = std::min(left, textLine.left);
    right = std::max(right, textLine.right);
    out.lines.push_back(textLine);
  }
  out.left = left;
  out.right = right;
  out.top = out.lines.front().top;
  out.bottom = out.lines.back().bottom;
}

void LayOut(FontLibrary& fonts, std::string_view text, const TextSettings& settings, float width, float height,
            Scratch& scratch, LaidOutText& out) {
  out.Clear();
  BuildItems(fonts, text, settings, scratch);
  Box box;
  const TextMargins& m = settings.margins;
  // A box narrower than its margins is held at 1 pixel, as 0 would mean no limit: width 10 with
  // margins of 8 and 8 gives 1, not -6.
  box.innerWidth = width > 0 ? std::max(1.0f, width - m.left - m.right) : 0;
  box.innerHeight = height > 0 ? std::max(1.0f, height - m.top - m.bottom) : 0;

  float size = std::max(1.0f, settings.size);
  float blockHeight = 0;
  bool fits = BreakLines(fonts, settings, box, size, scratch, blockHeight);
  if (!fits && settings.autoSize && settings.minSize < size) {
    // The largest size that fits: the range halves each step, and the best fitting size wins.
    float low = std::max(1.0f, settings.minSize), high = size;
    float best = 0;
    // During the search low is a size that fits and high one that did not. From 20 to 40 pixels,
    // ten halvings leave a gap of 20 / 1024, about 0.02 pixels. If low itself does not fit, it is
    // used all the same and overflow is set.
    if (BreakLines(fonts, settings, box, low, scratch, blockHeight)) {
      best = low;
      for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (low + high) * 0.5f;
        if (BreakLines(fonts, settings, box, middle, scratch, blockHeight)) {
          best = low = middle;
        } else {
          high = middle;
        }
      }
    }
    size = best > 0 ? best : low;
    // The last size tried may have been one that failed, so the lines and blockHeight are rebuilt
    // for the chosen size before Emit reads them.
    fits = BreakLines(fonts, settings, box, size, scratch, blockHeight);
  }
  out.overflow = !fits;
  Emit(fonts, text, settings, height, box, size, blockHeight, scratch, out);
}

}  // namespace

void LaidOutText::Clear() {
  quads.clear();
  lines.clear();
  carets.clear();
  links.clear();
  linkBoxes.clear();
  size = 0;
  left = bottom = right = top = 0;
  overflow = missingGlyph = false;
}

// Widens the boxes by slop on their four sides; where they then overlap, the earlier box wins. The
// view points into links, so it lasts until the next Clear. A miss gives an empty view.
std::string_view LaidOutText::LinkAt(float x, float y, float slop) const {
  for (const LinkBox& box : linkBoxes) {
    if (x >= box.x0 - slop && x <= box.x1 + slop && y >= box.y0 - slop && y <= box.y1 + slop) {
      return links[box.link];
    }
  }
  return {};
}

// Picks a line by vertical distance, which is 0 inside it, then the closest stop on that line.
// Both comparisons are strict, so ties go to the earlier line or stop.
CaretStop LaidOutText::CaretNear(float x, float y) const {
  if (lines.empty()) return {};
  size_t nearestLine = 0;
  float nearest = std::numeric_limits<float>::max();
  for (size_t l = 0; l < lines.size(); ++l) {
    const float distance = y > lines[l].top ? y - lines[l].top : y < lines[l].bottom ? lines[l].bottom - y : 0;
    if (distance < nearest) {
      nearest = distance;
      nearestLine = l;
    }
  }
  const TextLine& line = lines[nearestLine];
  CaretStop best = line.caretCount ? carets[line.firstCaret] : CaretStop{};
  for (uint32_t c = line.firstCaret; c < line.firstCaret + line.caretCount; ++c) {
    if (std::abs(carets[c].x - x) < std::abs(best.x - x)) best = carets[c];
  }
  return best;
}

// Gives the last stop at or before the byte, or the first stop when there is none. With stops at
// 0, 1 and 3, byte 2 lies inside a character and gives the stop at 1.
CaretStop LaidOutText::CaretAt(uint32_t byte) const {
  CaretStop found = carets.empty() ? CaretStop{} : carets.front();
  for (const CaretStop& stop : carets) {
    if (stop.byte <= byte) found = stop;
  }
  return found;
}

void LayOutText(FontLibrary& fonts, std::string_view text, const TextSettings& settings, float width, float height,
                LaidOutText& out) {
  LayOut(fonts, text, settings, width, height, SharedScratch(), out);
}

// Measures at the full size with no height limit and adds the margins, which the layout's extents
// leave out. A positive width still wraps the lines if wrapping is on.
TextSize PreferredSize(FontLibrary& fonts, std::string_view text, const TextSettings& settings, float width) {
  TextSettings fixed = settings;
  fixed.autoSize = false;
  LaidOutText layout;
  LayOutText(fonts, text, fixed, width, 0, layout);
  const TextMargins& m = settings.margins;
  return {layout.Width() + m.left + m.right, layout.Height() + m.top + m.bottom};
}

// The text is copied, so the caller's view need not outlive the call. An equal text leaves the
// layout and its version as they are.
void TextBlock::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  dirty_ = true;
}

void TextBlock::SetSettings(const TextSettings& settings) {
  if (settings == settings_) return;
  settings_ = settings;
  dirty_ = true;
}

void TextBlock::SetBox(float width, float height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  dirty_ = true;
}

// Several changes cost one layout, done on the next call here. The returned object is reused, so
// its contents change on a rebuild, and version_ goes up then. fonts takes no part in the test:
// passing another library does not by itself cause a rebuild.
const LaidOutText& TextBlock::Layout(FontLibrary& fonts) {
  if (dirty_) {
    LayOutText(fonts, text_, settings_, width_, height_, layout_);
    dirty_ = false;
    ++version_;
  }
  return layout_;
}

}  // namespace engine
