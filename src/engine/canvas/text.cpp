/*
 * Holds a string and a style, and turns them into a cached layout through the one shaper that all
 * texts share. Setters mark the layout stale and leave the work to ForceLayout, which the
 * measuring, link and drawing methods call before they read the layout.
 */
#include "engine/canvas/text.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_changes.h"
#include "engine/canvas/rect_transform.h"

namespace engine {
namespace {

// Not owned: whoever sets it must keep it alive while texts use it.
TextShaper* shaper = nullptr;

}  // namespace

void Text::SetShaper(TextShaper* textShaper) {
  shaper = textShaper;
  MarkCanvasChanged();
}

TextShaper* Text::Shaper() { return shaper; }

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layoutStale_ = true;
  MarkChanged();
}

void Text::SetStyle(const TextFormat& style) {
  if (style == style_) return;
  style_ = style;
  layoutStale_ = true;
  MarkChanged();
}

void Text::SetFontSize(float size) {
  TextFormat style = style_;
  style.fontSize = size;
  SetStyle(style);
}

engine::Rect Text::Box() const {
  const engine::Rect& r = Rect().GetRect();
  const glm::vec4& m = style_.margins;
  // A rectangle of 200 by 50 with margins of 10 at the sides and 5 above and below leaves 180 by
  // 40; margins larger than the rectangle give zero, not a negative size.
  return engine::Rect{r.min + glm::vec2(m.x, m.y), glm::max(r.size - glm::vec2(m.x + m.z, m.y + m.w), glm::vec2(0))};
}

// The pointer belongs to this text and dies when a later call makes a new layout, so it should not
// be kept.
const TextLayout* Text::ForceLayout() {
  if (shaper == nullptr) return nullptr;
  const glm::vec2 box = Box().size;
  // Compares the box's size and not its place, because a layout's coordinates start at the box's
  // own corner.
  if (layoutStale_ || box != layoutBox_ || layout_ == nullptr) {
    layout_ = shaper->Layout(text_, style_, box);
    layoutBox_ = box;
    layoutStale_ = false;
  }
  return layout_.get();
}

glm::vec2 Text::Bounds() {
  const TextLayout* layout = ForceLayout();
  return layout != nullptr ? layout->Bounds() : glm::vec2(0);
}

glm::vec2 Text::PreferredSize() {
  if (ForceLayout() == nullptr) return glm::vec2(-1);
  const glm::vec4& m = style_.margins;
  return Bounds() + glm::vec2(m.x + m.z, m.y + m.w);
}

bool Text::Clipped() {
  const TextLayout* layout = ForceLayout();
  return layout != nullptr && layout->Clipped();
}

std::string Text::LinkAtScreen(glm::vec2 screen) {
  const TextLayout* layout = ForceLayout();
  glm::vec2 local;
  if (layout == nullptr || !Rect().ScreenToLocal(screen, local)) return {};
  // Goes from the rectangle's space to the box's, and copies the id because a view could outlive
  // the layout.
  return std::string(layout->LinkAt(local - Box().min));
}

void Text::Build(CanvasBuilder& builder, float alpha) {
  const glm::vec4 color{Color().r, Color().g, Color().b, Color().a * alpha};
  if (color.a <= 0 || text_.empty()) return;
  const TextLayout* layout = ForceLayout();
  if (layout == nullptr) return;
  TextDraw draw;
  draw.layout = layout;
  draw.color = color;
  // Scaled by the final alpha so that the outline fades with the letters: 0.5 under a text at 0.5
  // draws at 0.25.
  draw.outlineColour = style_.outlineColor * glm::vec4(1, 1, 1, color.a);
  draw.outlineWidth = style_.outlineWidth;
  draw.dropColour = style_.dropColor * glm::vec4(1, 1, 1, color.a);
  draw.dropOffset = style_.dropOffset;
  const Affine2& a = builder.ToScreen();
  // Keeps the axes and moves the origin to the box's lower left, where the glyph coordinates
  // start.
  draw.transform = Affine2{a.x, a.y, a.Apply(Box().min)};
  builder.AddText(draw);
}

}  // namespace engine
