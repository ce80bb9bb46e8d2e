/*
 * Converts a canvas text format into the text module's settings, lays strings out with the shared
 * fonts and answers caret queries on the result. Layout makes a FontLayout, has LayOutText fill
 * its stored text through Laid(), and hands ownership to the caller. Later queries read only that
 * stored result, so a changed string, format or box needs a new Layout.
 */
#include "engine/canvas/font_shaper.h"

#include "engine/text/font_library.h"

namespace engine {

TextSettings SettingsFor(const TextFormat& format) {
  TextSettings settings;
  settings.size = format.fontSize;
  settings.autoSize = format.autoSize;
  settings.minSize = format.minFontSize;
  settings.weight = format.bold ? FontWeight::Bold : FontWeight::Medium;
  // Spacing is added to the defaults that TextSettings starts with, so a format value of 0 keeps
  // them.
  settings.tracking += format.characterSpacing;
  settings.lineSpacing += format.lineSpacing;
  switch (format.align) {
    case TextAlign::kLeft: settings.horizontal = HorizontalAlign::Left; break;
    case TextAlign::kCenter: settings.horizontal = HorizontalAlign::Centre; break;
    case TextAlign::kRight: settings.horizontal = HorizontalAlign::Right; break;
  }
  switch (format.verticalAlign) {
    case TextVerticalAlign::kTop: settings.vertical = VerticalAlign::Top; break;
    case TextVerticalAlign::kMiddle: settings.vertical = VerticalAlign::Middle; break;
    case TextVerticalAlign::kBottom: settings.vertical = VerticalAlign::Bottom; break;
  }
  settings.wrap = format.wrap;
  settings.richText = format.richText;
  return settings;
}

glm::vec2 FontLayout::CaretPosition(std::size_t offset, float* lineHeight) const {
  const CaretStop stop = laid_.CaretAt(static_cast<uint32_t>(offset));
  if (stop.line < laid_.lines.size()) {
    const TextLine& line = laid_.lines[stop.line];
    if (lineHeight != nullptr) *lineHeight = line.top - line.bottom;
    return {stop.x, line.bottom};
  }
  // The stop names no laid-out line: the caret takes the text size as its height and sits at y 0.
  if (lineHeight != nullptr) *lineHeight = laid_.size;
  return {stop.x, 0};
}

std::unique_ptr<TextLayout> FontShaper::Layout(std::string_view text, const TextFormat& format, glm::vec2 box) {
  auto layout = std::make_unique<FontLayout>();
  LayOutText(*fonts_, text, SettingsFor(format), box.x, box.y, layout->Laid());
  return layout;
}

}  // namespace engine
