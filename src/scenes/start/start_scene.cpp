#include "scenes/start/start_scene.h"

#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene.h"
#include "game/services/loading_animation.h"
#include "scenes/scenes.h"
#include "scenes/sprite_library.h"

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
constexpr glm::vec4 kInk = Hex(0x2A1848);
constexpr glm::vec4 kSun = Hex(0xFFD973);
constexpr glm::vec4 kGoldBottom = Hex(0xFFA51F);
constexpr glm::vec4 kCream = Hex(0xFFFDF6);
constexpr glm::vec4 kShadow = Hex(0x170A33, 0.3f);
constexpr float kTileAlpha = 0.065f;  // the paw-and-bone pattern, barely there
constexpr float kRaysAlpha = 0.22f;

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

engine::Image& AddSprite(engine::Scene& scene, const std::string& name, Object& parent, const RectAnchors& anchors,
                         const SpriteLibrary& sprites, const std::string& sprite,
                         engine::ImageType type = engine::ImageType::kSimple) {
  RectTransform& rect = AddRect(scene, name, parent, anchors);
  engine::Image& image = rect.GetObject().AddComponent<engine::Image>();
  image.SetSprite(sprites.Get(sprite));
  image.SetType(type);
  image.SetRaycastTarget(false);
  return image;
}

void AddBackground(engine::Scene& scene, Object& canvas, const SpriteLibrary& sprites) {
  RectTransform& sky = AddRect(scene, "Background", canvas, Stretched());
  sky.GetObject().AddComponent<engine::Image>().SetRaycastTarget(false);
  auto& gradient = sky.GetObject().AddComponent<engine::UiGradient>();
  gradient.SetColors(kSkyBottom, kSkyTop);
  gradient.SetAngle(90);
  AddSprite(scene, "Paws", sky.GetObject(), Stretched(), sprites, "tile-paws", engine::ImageType::kTiled)
      .SetColor(glm::vec4(1, 1, 1, kTileAlpha));
  AddSprite(scene, "Rays", sky.GetObject(), Placed({0.5f, 1}, {0, -520}, {1500, 1500}), sprites, "rays")
      .SetColor(glm::vec4(1, 1, 1, kRaysAlpha));
  AddSprite(scene, "Clouds", sky.GetObject(), Placed({0.5f, 0}, {0, 196}, {1080, 392}), sprites, "clouds");
  for (glm::vec3 spot : {glm::vec3(-390, -250, 70), glm::vec3(300, -180, 46), glm::vec3(420, -330, 60)})
    AddSprite(scene, "Sparkle", sky.GetObject(), Placed({0.5f, 1}, {spot.x, spot.y}, {spot.z, spot.z}), sprites,
              "sparkle");
}

void AddTitle(engine::Scene& scene, Object& canvas, const SpriteLibrary& sprites) {
  // The game's name on the bone plaque, and a ribbon of welcome below it.
  RectTransform& title = AddRect(scene, "Title", canvas, Placed({0.5f, 0.5f}, {0, 330}, {1000, 260}));
  AddSprite(scene, "Plaque", title.GetObject(), Placed({0.5f, 0.5f}, {0, 0}, {1000, 260}), sprites, "plaque",
            engine::ImageType::kSliced);
  AddSprite(scene, "Logo", title.GetObject(), Placed({0.5f, 0.5f}, {0, 8}, {720, 180}), sprites, "logo")
      .SetPreserveAspect(true);
  RectTransform& ribbon = AddRect(scene, "Ribbon", canvas, Placed({0.5f, 0.5f}, {0, 170}, {470, 96}));
  AddSprite(scene, "Banner", ribbon.GetObject(), Stretched(), sprites, "banner-red", engine::ImageType::kSliced);
  AddText(scene, "Welcome", ribbon.GetObject(), Placed({0.5f, 0.5f}, {0, 6}, {380, 70}), "WELCOME IN", 44, kCream,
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
  Object& canvas = scene.CreateObject("Canvas");
  canvas.ReplaceTransform<RectTransform>();
  canvas.AddComponent<engine::Canvas>();
  AddBackground(scene, canvas, *context.sprites);
  AddTitle(scene, canvas, *context.sprites);
  AddLoadingDots(scene, canvas);
}

}  // namespace paw::scenes
