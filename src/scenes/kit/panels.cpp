// The kit's panels and frames: cream boxes, wells, the bone plaque and the full-screen sheet.
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "scenes/kit/kit_internal.h"

namespace paw::kit {

namespace {
constexpr float kTileAlpha = 0.065f;
}  // namespace

engine::Shape& Box(engine::Object& parent, std::string name, const Place& place, float radius) {
  return ShapeNode(parent, std::move(name), place, BoxStyle(0xFFFDF6, 0xFFEDCE, radius));
}

engine::Shape& Well(engine::Object& parent, std::string name, const Place& place, float alpha) {
  return ShapeNode(parent, std::move(name), place, WellStyle(alpha, 40));
}

// The empty size is a placeholder: the overload below sets its own.
engine::Text& Plaque(engine::Object& parent, std::string name, glm::vec2 centre, std::string title) {
  return Plaque(parent, std::move(name), Centre(centre, {}), std::move(title));
}

engine::Text& Plaque(engine::Object& parent, std::string name, Place place, std::string title) {
  // A bone: a cream bar with two knobs at each end.
  constexpr glm::vec2 kSize{640, 120};
  // The plaque has one fixed size, so callers choose its position, anchors and pivot, and whatever
  // size they pass is ignored.
  place.size = kSize;
  engine::RectTransform& rect = Node(parent, std::move(name), place);
  constexpr glm::vec2 kSpriteSize{720, 200};
  // The picture is larger than the 640 x 120 bar and shares its centre (320, 60), so it overhangs
  // by 40 on every side. Without the sprite, the bone is built from shapes below.
  if (SpriteNode(rect.GetObject(), "Bone", Centre(kSize / 2.0f, kSpriteSize), "plaque") != nullptr) {
    return Label(rect.GetObject(), "Title", std::move(title), Fill({40, 22, 40, 4}), OnCream(type::kTitle - 8),
                 Hex(colour::kTextOnCream));
  }
  engine::ShapeStyle knob = BoxStyle(0xFFFDF6, 0xF6DDB6, 40);
  knob.radius = engine::ShapeStyle::kPill;
  knob.lipHeight = 6;
  // Knobs are placed by their lower left corner. The left pair starts at x = -12 and the right at
  // 640 - 78 + 12 = 574, ending at 652, so both stick out by 12; vertically they stick out by 14.
  const float k = 78;
  for (float x : {-12.0f, kSize.x - k + 12})
    for (float y : {-14.0f, kSize.y - k + 14})
      ShapeNode(rect.GetObject(), "Knob", At({0, 0}, {x, y}, glm::vec2(k)), knob);
  engine::ShapeStyle bar = BoxStyle(0xFFFDF6, 0xF6DDB6, 40);
  // The bar is made after the knobs and covers their inner parts; without clearing its shadow, it
  // would darken them and break up the bone.
  bar.shadowColour = glm::vec4(0);
  bar.lipHeight = 8;
  ShapeNode(rect.GetObject(), "Bar", Fill({30, 10, 30, 10}), bar);
  return Label(rect.GetObject(), "Title", std::move(title), Fill({70, 18, 70, 8}), OnCream(type::kTitle - 10),
               Hex(colour::kTextOnCream));
}

SheetParts Sheet(engine::Object& panel, uint32_t top, uint32_t bottom, std::string title,
                 std::function<void()> onClose) {
  SheetParts parts;
  engine::ShapeStyle ground;
  ground.faceTop = Hex(top);
  ground.faceBottom = Hex(bottom);
  // The order of creation is the order of layers: ground, paw pattern, light, then title, content
  // and close button on top.
  engine::Shape& back = ShapeNode(panel, "Background", Fill(), ground);
  back.SetRaycastTarget(true);  // the sheet keeps fingers from the world behind it
  // The pattern is optional: without the sprite the sheet keeps its plain gradient.
  if (engine::Image* tile = SpriteNode(panel, "Paws", Fill(), "tile-paws", true)) {
    tile->SetColor(glm::vec4(1, 1, 1, kTileAlpha));
  }
  // A soft light in the upper middle.
  engine::ShapeStyle light;
  light.radius = engine::ShapeStyle::kPill;
  light.faceTop = light.faceBottom = glm::vec4(1, 1, 1, 0.07f);
  // A white shadow with a wide blur acts as a glow that softens the circle's edge.
  light.shadowColour = glm::vec4(1, 1, 1, 0.08f);
  light.shadowBlur = 120;
  ShapeNode(panel, "Light", TopCentre({kScreenWidth / 2, 700}, {700, 700}), light);
  // All four are distances from the top of the screen. The title and the content's upper edge also
  // move down by the top inset, while the content's lower edge and the close button do not, so the
  // button's centre stays 86 below the content.
  constexpr float kTitleFromTop = 222, kCloseFromTop = 1826, kContentBottom = 1740, kContentTop = 468;
  parts.title = &Plaque(panel, "Title", TopCentre({kScreenWidth / 2, kTitleFromTop}, {}), std::move(title));
  parts.content = &Node(panel, "Content", Band(kContentTop, kContentBottom, kSideMargin)).GetObject();
  parts.close = CloseButton(panel, {kScreenWidth / 2, kScreenHeight - kCloseFromTop}, std::move(onClose));
  return parts;
}

}  // namespace paw::kit
