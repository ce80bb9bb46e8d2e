#include "scenes/start/start_scene.h"

#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene.h"
#include "game/services/loading_animation.h"
#include "scenes/scenes.h"

namespace paw::scenes {
namespace {

using engine::Object;
using engine::RectAnchors;
using engine::RectTransform;

constexpr glm::vec4 Hex(uint32_t rgb, float alpha = 1) {
  return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, alpha};
}

// The welcome screen's sky: a blue that deepens toward violet, with a rosy cloud band at the foot.
constexpr glm::vec4 kSkyTop = Hex(0x27A5F5);
constexpr glm::vec4 kSkyBottom = Hex(0x4A38C8);
constexpr glm::vec4 kCloudFront = Hex(0x3A2396);
constexpr glm::vec4 kCloudBack = Hex(0x5B47D6);
constexpr glm::vec4 kInk = Hex(0x2A1848);
constexpr glm::vec4 kSun = Hex(0xFFD973);
constexpr glm::vec4 kGoldTop = Hex(0xFFE259);
constexpr glm::vec4 kGoldBottom = Hex(0xFFA51F);
constexpr glm::vec4 kCream = Hex(0xFFFDF6);
constexpr glm::vec4 kCreamShade = Hex(0xFFEDCE);
constexpr glm::vec4 kCreamLip = Hex(0xE0B586);
constexpr glm::vec4 kRedTop = Hex(0xFF8678);
constexpr glm::vec4 kRedBottom = Hex(0xEE3853);
constexpr glm::vec4 kRedLip = Hex(0xB01E45);
constexpr glm::vec4 kShadow = Hex(0x170A33, 0.3f);

RectTransform& AddRect(engine::Scene& scene, const std::string& name, Object& parent, const RectAnchors& anchors) {
  Object& object = scene.CreateObject(name, &parent);
  RectTransform& rect = object.ReplaceTransform<RectTransform>();
  rect.SetAnchors(anchors);
  return rect;
}

RectAnchors Stretched() {
  RectAnchors anchors;
  anchors.anchorMin = {0, 0};
  anchors.anchorMax = {1, 1};
  anchors.sizeDelta = {0, 0};
  return anchors;
}

// A rectangle of a fixed size whose centre sits `at` from a point of its parent (0..1 on each side).
RectAnchors Placed(glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
  RectAnchors anchors;
  anchors.anchorMin = anchors.anchorMax = anchor;
  anchors.anchoredPosition = at;
  anchors.sizeDelta = size;
  return anchors;
}

engine::ShapeStyle Slab(glm::vec4 top, glm::vec4 bottom, glm::vec4 lip, float radius) {
  engine::ShapeStyle style;
  style.radius = radius;
  style.faceTop = top;
  style.faceBottom = bottom;
  style.outlineColour = kInk;
  style.outlineWidth = 5;
  style.lipColour = lip;
  style.lipHeight = 12;
  style.rimColour = glm::vec4(1, 1, 1, 0.7f);
  style.rimBottomAlpha = 0.12f;
  style.rimWidth = 4;
  style.glossHeight = 0.44f;
  style.glossTopAlpha = 0.36f;
  style.glossBottomAlpha = 0.1f;
  style.glint = 0.8f;
  style.shadowColour = kShadow;
  style.shadowOffset = {0, -10};
  style.shadowBlur = 8;
  return style;
}

engine::Text& AddText(engine::Scene& scene, const std::string& name, Object& parent, const RectAnchors& anchors,
                      const std::string& text, float size, glm::vec4 colour, float outline) {
  RectTransform& rect = AddRect(scene, name, parent, anchors);
  engine::Text& label = rect.GetObject().AddComponent<engine::Text>();
  engine::TextFormat format;
  format.fontSize = size;
  format.autoSize = true;
  format.minFontSize = size / 2;
  format.wrap = false;
  format.outlineColor = kInk;
  format.outlineWidth = outline;
  format.dropColor = kInk;
  format.dropOffset = 0.07f;
  label.SetStyle(format);
  label.SetColor(colour);
  label.SetText(text);
  label.SetRaycastTarget(false);
  return label;
}

void AddBackground(engine::Scene& scene, Object& canvas) {
  RectTransform& sky = AddRect(scene, "Background", canvas, Stretched());
  sky.GetObject().AddComponent<engine::Image>().SetRaycastTarget(false);
  auto& gradient = sky.GetObject().AddComponent<engine::UiGradient>();
  gradient.SetColors(kSkyBottom, kSkyTop);
  gradient.SetAngle(90);

  // Two rows of round clouds along the bottom, the back row lighter and higher.
  struct Row {
    glm::vec4 colour;
    float y, radius, step, offset;
  };
  for (const Row& row : {Row{kCloudBack, 300, 150, 230, 60}, Row{kCloudFront, 180, 170, 250, -40}}) {
    for (float x = row.offset; x < 1080 + row.radius; x += row.step) {
      RectTransform& puff =
          AddRect(scene, "Cloud", sky.GetObject(), Placed({0, 0}, {x, row.y}, {2 * row.radius, 2 * row.radius}));
      engine::ShapeStyle style;
      style.radius = engine::ShapeStyle::kPill;
      style.faceTop = style.faceBottom = row.colour;
      auto& shape = puff.GetObject().AddComponent<engine::Shape>();
      shape.SetStyle(style);
      shape.SetRaycastTarget(false);
    }
    RectTransform& band =
        AddRect(scene, "CloudBand", sky.GetObject(), Placed({0.5f, 0}, {0, row.y / 2}, {1080, row.y}));
    auto& fill = band.GetObject().AddComponent<engine::Image>();
    fill.SetColor(row.colour);
    fill.SetRaycastTarget(false);
  }
}

void AddTitle(engine::Scene& scene, Object& canvas) {
  // The name on a cream plaque, with a red ribbon below it.
  RectTransform& plaque = AddRect(scene, "TitlePlaque", canvas, Placed({0.5f, 0.5f}, {0, 330}, {900, 230}));
  auto& slab = plaque.GetObject().AddComponent<engine::Shape>();
  slab.SetStyle(Slab(kCream, kCreamShade, kCreamLip, 110));
  slab.SetRaycastTarget(false);
  engine::Text& title = AddText(scene, "Title", plaque.GetObject(), Placed({0.5f, 0.5f}, {0, 10}, {820, 200}),
                                "Pawtallow", 170, kGoldTop, 0.1f);
  (void)title;

  RectTransform& ribbon = AddRect(scene, "Ribbon", canvas, Placed({0.5f, 0.5f}, {0, 195}, {420, 86}));
  auto& band = ribbon.GetObject().AddComponent<engine::Shape>();
  band.SetStyle(Slab(kRedTop, kRedBottom, kRedLip, engine::ShapeStyle::kPill));
  band.SetRaycastTarget(false);
  AddText(scene, "Welcome", ribbon.GetObject(), Placed({0.5f, 0.5f}, {0, 4}, {380, 70}), "WELCOME IN", 44, kCream,
          0.095f);
}

void AddLoadingDots(engine::Scene& scene, Object& canvas) {
  RectTransform& row = AddRect(scene, "LoadingAnimation", canvas, Placed({0.5f, 0.5f}, {0, -420}, {200, 60}));
  auto& animation = row.GetObject().AddComponent<LoadingAnimation>();
  for (int i = 0; i < 3; ++i) {
    RectTransform& dot = AddRect(scene, "Dot", row.GetObject(), Placed({0.5f, 0.5f}, {(i - 1) * 56.f, -5}, {36, 36}));
    auto& shape = dot.GetObject().AddComponent<engine::Shape>();
    engine::ShapeStyle style = Slab(kSun, kGoldBottom, Hex(0xD26E0C), engine::ShapeStyle::kPill);
    style.lipHeight = 6;
    style.outlineWidth = 4;
    shape.SetStyle(style);
    shape.SetRaycastTarget(false);
    animation.circleRTs[i] = &dot;
  }
}

}  // namespace

void BuildStartScene(engine::Scene& scene, const SceneContext& context) {
  (void)context;
  Object& canvas = scene.CreateObject("Canvas");
  canvas.ReplaceTransform<RectTransform>();
  canvas.AddComponent<engine::Canvas>();
  AddBackground(scene, canvas);
  AddTitle(scene, canvas);
  AddLoadingDots(scene, canvas);
}

}  // namespace paw::scenes
