// The kit's text: labels, inline icons and the gold tag.
#include <algorithm>

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "scenes/kit/kit_internal.h"

namespace paw::kit {

namespace {
constexpr float kIconFontShare = 1 / type::kInlineIcon;  // font size that makes an inline icon one unit tall
constexpr float kIconLineRoom = 0.1f;                    // of an icon's height, above and below
}  // namespace

engine::Text& Label(engine::Object& parent, std::string name, std::string text, const Place& place,
                    const engine::TextFormat& format, glm::vec4 colour) {
  engine::Text& label = Node(parent, std::move(name), place).GetObject().AddComponent<engine::Text>();
  label.SetStyle(format);
  label.SetText(std::move(text));
  label.SetColor(colour);
  label.SetRaycastTarget(false);
  return label;
}

std::string IconMarkup(const std::string& sprite) { return "<sprite name=\"" + sprite + "\">"; }

engine::Text& Icon(engine::Object& parent, std::string name, const std::string& sprite, const Place& place) {
  engine::TextFormat f;
  f.fontSize = place.size.y * kIconFontShare;
  f.wrap = false;
  // The picture fills the box's height, but the line that holds it is as tall as the font's ascent and
  // descent, a little more: the box lends it that room above and below, so a fitting icon is not clipped.
  const float room = place.size.y * kIconLineRoom;
  f.margins = {0, -room, 0, -room};
  return Label(parent, std::move(name), IconMarkup(sprite), place, f);
}

engine::Shape& Tag(engine::Object& parent, std::string name, const Place& place, const std::string& text,
                   const std::string& iconSprite) {
  engine::ShapeStyle style =
      BoxStyle(0xFFF7C4, 0xFFD968, std::min(kMaxButtonRadius, kButtonRadiusShare * place.size.y));
  style.outlineColour = Hex(ColoursOf(Tone::Gold).lip);
  style.lipColour = Hex(0xE8A93A);
  style.lipHeight = 8;
  engine::Shape& tag = ShapeNode(parent, std::move(name), place, style);
  const std::string icon = iconSprite.empty() ? std::string() : IconMarkup(iconSprite) + " ";
  engine::TextFormat f = OnCream(type::kHeading);
  f.wrap = false;
  Label(tag.GetObject(), "Label", icon + text, Fill({14, 8, 14, 0}), f, Hex(colour::kTextOnCream));
  return tag;
}

}  // namespace paw::kit
