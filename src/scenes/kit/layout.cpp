// The kit's placing: places, the top inset, plain and shape nodes, sprites, the scrolling list, bindings.
#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "scenes/kit/kit_internal.h"
#include "scenes/sprite_library.h"

namespace paw::kit {

namespace {
// Not owned: the library handed to UseSprites must outlive its use here. While this is null,
// SpriteNode and ShowSprite act as if each sprite were absent.
const scenes::SpriteLibrary* gSprites = nullptr;
float gTopInset = 0;  // see SetTopInset
}  // namespace

Place At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) { return {anchor, anchor, anchor, position, size}; }

Place Centre(glm::vec2 centre, glm::vec2 size) { return {{0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size}; }

// The insets run left, bottom, right, top. The anchors stretch over the parent, so the size is a
// negative difference and the position shifts the centre by half the imbalance: {14, 8, 14, 0}
// gives size (-28, -8) and position (0, 4).
Place Fill(glm::vec4 insets) {
  Place p{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  p.position = {(insets.x - insets.z) * 0.5f, (insets.y - insets.w) * 0.5f};
  p.size = {-(insets.x + insets.z), -(insets.y + insets.w)};
  return p;
}

// A negative inset counts as zero. TopCentre, Band and Frame read the value when they are called,
// so nodes placed earlier do not move when it changes; set it before building a screen.
void SetTopInset(float units) { gTopInset = std::max(units, 0.0f); }

float TopInset() { return gTopInset; }

Place TopCentre(glm::vec2 fromTop, glm::vec2 size) {
  // Anchored at the parent's top left with y upward, so a distance from the top turns negative:
  // 222 down with an inset of 80 gives y = -302.
  return {{0, 1}, {0, 1}, {0.5f, 0.5f}, {fromTop.x, -fromTop.y - gTopInset}, size};
}

Place Band(float top, float bottom, float sideMargin) {
  // `top` and `bottom` are both distances from the screen's top. The inset lowers the upper edge
  // alone, so a cut-out makes the band shorter and leaves its lower edge in place.
  return Fill({sideMargin, kScreenHeight - bottom, sideMargin, top + gTopInset});
}

engine::Object& Frame(engine::Object& panel, std::string name) {
  // Centred in what the cut-out leaves, so a frame never slides under it.
  return Node(panel, std::move(name), At({0.5f, 0.5f}, {0, -gTopInset / 2}, {kScreenWidth, kScreenHeight})).GetObject();
}

void UseSprites(const scenes::SpriteLibrary* sprites) { gSprites = sprites; }

engine::Image* SpriteNode(engine::Object& parent, std::string name, const Place& place, const std::string& sprite,
                          bool tiled) {
  // Checked before any node is made, so a null result leaves nothing behind and the caller can
  // draw a substitute, as Plaque does.
  if (gSprites == nullptr || !gSprites->Has(sprite)) return nullptr;
  engine::Image& image = Node(parent, std::move(name), place).GetObject().AddComponent<engine::Image>();
  const engine::SpriteRef ref = gSprites->Get(sprite);
  image.SetSprite(ref);
  // An explicit request to tile wins over the sprite's border; otherwise a nonzero border selects
  // slicing, and a sprite without one is simply stretched.
  image.SetType(tiled                        ? engine::ImageType::kTiled
                : ref.border != glm::vec4(0) ? engine::ImageType::kSliced
                                             : engine::ImageType::kSimple);
  image.SetRaycastTarget(false);
  return &image;
}

// On false the image keeps the picture it had. The image type is left alone even on success, so
// swap in sprites with the same kind of border.
bool ShowSprite(engine::Image& image, const std::string& sprite) {
  if (gSprites == nullptr || !gSprites->Has(sprite)) return false;
  image.SetSprite(gSprites->Get(sprite));
  return true;
}

engine::RectTransform& Node(engine::Object& parent, std::string name, const Place& place) {
  engine::Object& object = parent.GetScene().CreateObject(std::move(name), &parent);
  engine::RectTransform& rect = object.ReplaceTransform<engine::RectTransform>();
  engine::RectAnchors anchors;
  anchors.anchorMin = place.anchorMin;
  anchors.anchorMax = place.anchorMax;
  anchors.pivot = place.pivot;
  anchors.anchoredPosition = place.position;
  anchors.sizeDelta = place.size;
  rect.SetAnchors(anchors);
  return rect;
}

engine::Shape& ShapeNode(engine::Object& parent, std::string name, const Place& place,
                         const engine::ShapeStyle& style) {
  engine::Shape& shape = Node(parent, std::move(name), place).GetObject().AddComponent<engine::Shape>();
  shape.SetStyle(style);
  // Shapes let touches through by default; one that must catch them turns this back on, as the
  // backgrounds of VerticalList and Sheet do.
  shape.SetRaycastTarget(false);
  return shape;
}

ScrollList VerticalList(engine::Object& parent, std::string name, const Place& place, glm::vec2 contentSize) {
  ScrollList list;
  list.view = &Node(parent, std::move(name), place);
  engine::Object& view = list.view->GetObject();
  view.AddComponent<engine::Mask>();
  engine::ShapeStyle clear;
  clear.faceTop = clear.faceBottom = glm::vec4(0);
  // An invisible surface that takes touches, so a drag that starts in a gap between rows still has
  // something to hit. It is made before the content and so lies behind it.
  ShapeNode(view, "Surface", Fill(), clear).SetRaycastTarget(true);
  list.scroll = &view.AddComponent<engine::ScrollRect>();
  list.scroll->horizontal = false;
  // Anchor and pivot are both the top centre, so a change of the content's height extends it
  // downward and keeps its first row in place.
  list.content = &Node(view, "Content", At({0.5f, 1}, {0, 0}, contentSize));
  list.scroll->SetContent(list.content);
  return list;
}

// Puts an existing rectangle where a Place says.
void Replace(engine::RectTransform& rect, const Place& place) {
  // All five values are replaced together, so nothing of the old placing remains, while the object
  // and its children stay.
  rect.SetAnchors({.anchorMin = place.anchorMin,
                   .anchorMax = place.anchorMax,
                   .pivot = place.pivot,
                   .anchoredPosition = place.position,
                   .sizeDelta = place.size});
}

void Bind(engine::Object& owner, engine::Listeners<>& event, std::function<void()> action) {
  // One Bindings component per owner collects the subscriptions, so repeated calls add to it, and
  // each is held for as long as that component keeps it.
  Bindings* bindings = owner.GetComponent<Bindings>();
  if (bindings == nullptr) bindings = &owner.AddComponent<Bindings>();
  bindings->subscriptions.push_back(event.Subscribe(std::move(action)));
}

}  // namespace paw::kit
