/*
 * Builds the start-up scene as a tree of objects in code. BuildStartScene first makes the objects
 * that serve the whole run (saves, the backend connection, remote values), then a canvas carrying
 * a LoadingScreen, and passes that screen to the helpers. They create the controls and store
 * pointers to them in the screen's fields, while button handlers call back into the screen.
 * Nothing is animated or loaded here beyond the tick's sound: the screen drives the controls
 * afterwards, so a control left out of its field is one it can't reach.
 */
#include "scenes/start/start_scene.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/audio/sound_manifest.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene.h"
#include "game/core/remote_config.h"
#include "game/presentation/audio_manager_source.h"
#include "game/services/live_ops_manager.h"
#include "game/services/loading_animation.h"
#include "game/services/loading_screen.h"
#include "game/tables/game_tables.h"
#include "game/ui/button_animate.h"
#include "platform/services.h"
#include "scenes/kit/kit.h"
#include "scenes/scenes.h"
#include "scenes/sprite_library.h"
#include "scenes/start/save_keeper.h"

namespace paw::scenes {
namespace {

using engine::Object;
using engine::RectAnchors;
using engine::RectTransform;

// Red is the top byte and each channel is divided by 255 with no gamma step: 0x27A5F5 gives 39,
// 165 and 245, or about 0.15, 0.65 and 0.96.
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

// The rect transform is put in before the caller adds a graphic or a button, because Pressable
// later reads the button's size from it.
RectTransform& AddRect(engine::Scene& scene, const std::string& name, Object& parent, const RectAnchors& anchors) {
  Object& object = scene.CreateObject(name, &parent);
  RectTransform& rect = object.ReplaceTransform<RectTransform>();
  rect.SetAnchors(anchors);
  return rect;
}

// The anchors are the parent's opposite corners and the size difference is zero, so the rectangle
// keeps the parent's size when the screen's shape changes.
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
  // Both anchors on one point make sizeDelta the real size, whatever the parent's size. For
  // example an anchor of {0.5, 1} with `at` {0, -520} puts the centre 520 below the middle of the
  // parent's top edge.
  anchors.anchorMin = anchors.anchorMax = anchor;
  anchors.anchoredPosition = at;
  anchors.sizeDelta = size;
  return anchors;
}

// The look shared by buttons, dots and portrait rings. It is returned by value, so callers change
// what differs, such as the lip's height, before handing it to a shape.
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
  // The text may shrink to half its size to fit the rectangle, so 40 can go down to 20, and it
  // stays on one line. Callers that need several lines must switch wrapping on afterwards, as the
  // tip does.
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
  // Labels lie on top of buttons, so they must not take the touches meant for the button under
  // them.
  label.SetRaycastTarget(false);
  return label;
}

engine::Image& AddSprite(engine::Scene& scene, const std::string& name, Object& parent, const RectAnchors& anchors,
                         const SpriteLibrary& sprites, const std::string& sprite,
                         engine::ImageType type = engine::ImageType::kSimple) {
  RectTransform& rect = AddRect(scene, name, parent, anchors);
  engine::Image& image = rect.GetObject().AddComponent<engine::Image>();
  // An unknown name doesn't fail: Get returns a plain colour with a warning, so a misspelt sprite
  // shows up as a flat block.
  image.SetSprite(sprites.Get(sprite));
  image.SetType(type);
  image.SetRaycastTarget(false);
  return image;
}

void AddBackground(engine::Scene& scene, Object& canvas, const SpriteLibrary& sprites) {
  RectTransform& sky = AddRect(scene, "Background", canvas, Stretched());
  // This image has no sprite; the gradient on the same object gives it its colours. Background
  // pictures take no touches either, so the controls alone react.
  sky.GetObject().AddComponent<engine::Image>().SetRaycastTarget(false);
  auto& gradient = sky.GetObject().AddComponent<engine::UiGradient>();
  // The first colour belongs to the foot: at 90 degrees the gradient runs upward, from violet to
  // blue.
  gradient.SetColors(kSkyBottom, kSkyTop);
  gradient.SetAngle(90);
  AddSprite(scene, "Paws", sky.GetObject(), Stretched(), sprites, "tile-paws", engine::ImageType::kTiled)
      .SetColor(glm::vec4(1, 1, 1, kTileAlpha));
  // The square's centre is 520 below the top edge and its half side is 750, so the rays run 230
  // past the top of the screen and reach 1270 down.
  AddSprite(scene, "Rays", sky.GetObject(), Placed({0.5f, 1}, {0, -520}, {1500, 1500}), sprites, "rays")
      .SetColor(glm::vec4(1, 1, 1, kRaysAlpha));
  // The centre is raised by 196, half the picture's height of 392, so its lower edge rests exactly
  // on the bottom of the screen.
  AddSprite(scene, "Clouds", sky.GetObject(), Placed({0.5f, 0}, {0, 196}, {1080, 392}), sprites, "clouds");
  // Each spot holds x and y from the middle of the top edge, then the side of the square in z.
  for (glm::vec3 spot : {glm::vec3(-390, -250, 70), glm::vec3(300, -180, 46), glm::vec3(420, -330, 60)})
    AddSprite(scene, "Sparkle", sky.GetObject(), Placed({0.5f, 1}, {spot.x, spot.y}, {spot.z, spot.z}), sprites,
              "sparkle");
}

// Three of the hotel's guests look over the plaque, each in a gold ring: the middle one larger and higher.
struct PortraitSpot {
  const char* sprite;
  glm::vec2 at;  // centre, from the screen's centre
  float size;    // the ring's outer width
  glm::vec4 top, bottom;
};
// The middle dog comes last so that its ring is created after its neighbours', which it slightly
// overlaps: the centres are about 311 apart, while the radii add up to 180 + 133 = 313.
constexpr PortraitSpot kPortraitSpots[] = {
    {"portrait-husky-0", {-305, 578}, 266, Hex(0xFFC15A), Hex(0xF28A2E)},
    {"portrait-poodle-0", {305, 578}, 266, Hex(0xFFB3D6), Hex(0xE879B2)},
    {"portrait-corgi-0", {0, 637}, 360, Hex(0xA8F0D2), Hex(0x4FC9A0)},
};
constexpr float kRingWidth = 18;     // the gold between the outline and the coloured disc
constexpr float kPortraitRise = 12;  // the head sits a little high, its ears over the ring
// The dog is a little larger than its ring: 360 * 1.04 is about 374.
constexpr float kPortraitScale = 1.04f;

// The disc and the dog are children of the ring, so the three keep their places relative to each
// other if a spot is moved.
void AddPortraits(engine::Scene& scene, Object& canvas, const SpriteLibrary& sprites) {
  for (const PortraitSpot& spot : kPortraitSpots) {
    RectTransform& ring = AddRect(scene, "Portrait", canvas, Placed({0.5f, 0.5f}, spot.at, {spot.size, spot.size}));
    auto& gold = ring.GetObject().AddComponent<engine::Shape>();
    engine::ShapeStyle goldStyle = Slab(kSun, kGoldBottom, Hex(0xD26E0C), engine::ShapeStyle::kPill);
    // The ring is flat, so the slab's lip is taken away and the gloss made shorter.
    goldStyle.lipHeight = 0;
    goldStyle.glossHeight = 0.3f;
    gold.SetStyle(goldStyle);
    gold.SetRaycastTarget(false);
    // The ring's width is taken off on both sides: a ring of 360 leaves a disc of 324, and one of
    // 266 a disc of 230.
    RectTransform& disc =
        AddRect(scene, "Disc", ring.GetObject(), Placed({0.5f, 0.5f}, {0, 0}, glm::vec2(spot.size - 2 * kRingWidth)));
    auto& back = disc.GetObject().AddComponent<engine::Shape>();
    engine::ShapeStyle discStyle = Slab(spot.top, spot.bottom, spot.bottom, engine::ShapeStyle::kPill);
    discStyle.lipHeight = 0;
    discStyle.outlineWidth = 3;
    discStyle.outlineColour = Hex(0xD26E0C);
    // A transparent shadow and no glint: the disc lies inside the ring, which already has both.
    discStyle.shadowColour = glm::vec4(0);
    discStyle.glint = 0;
    back.SetStyle(discStyle);
    back.SetRaycastTarget(false);
    AddSprite(scene, "Dog", ring.GetObject(),
              Placed({0.5f, 0.5f}, {0, kPortraitRise}, glm::vec2(spot.size * kPortraitScale)), sprites, spot.sprite)
        .SetPreserveAspect(true);
  }
}

void AddTitle(engine::Scene& scene, Object& canvas, const SpriteLibrary& sprites) {
  // The portraits go in before the plaque because it has to cover their lower edges: the plaque's
  // top is at 400 + 130 = 530, while the rings reach down to 457 in the middle and 445 at the
  // sides.
  AddPortraits(scene, canvas, sprites);
  // The game's name on the bone plaque, and a ribbon of welcome below it.
  RectTransform& title = AddRect(scene, "Title", canvas, Placed({0.5f, 0.5f}, {0, 400}, {1000, 260}));
  AddSprite(scene, "Plaque", title.GetObject(), Placed({0.5f, 0.5f}, {0, 0}, {1000, 260}), sprites, "plaque",
            engine::ImageType::kSliced);
  AddSprite(scene, "Logo", title.GetObject(), Placed({0.5f, 0.5f}, {0, 8}, {720, 180}), sprites, "logo")
      .SetPreserveAspect(true);
  // The ribbon's top is at 282 + 42 = 324 and the plaque's foot at 400 - 130 = 270, so the ribbon
  // overlaps the plaque by 54 and has to be created after it.
  RectTransform& ribbon = AddRect(scene, "Ribbon", canvas, Placed({0.5f, 0.5f}, {0, 282}, {440, 84}));
  AddSprite(scene, "Banner", ribbon.GetObject(), Stretched(), sprites, "banner-red", engine::ImageType::kSliced);
  AddText(scene, "Welcome", ribbon.GetObject(), Placed({0.5f, 0.5f}, {0, 5}, {280, 60}), "WELCOME IN", 40, kCream,
          0.095f);
  // Each star's inner edge is at 170 - 23 = 147, just outside the text, whose rectangle ends at
  // 140. A wider text needs the stars moved out too.
  for (float side : {-1.f, 1.f})
    AddSprite(scene, "Star", ribbon.GetObject(), Placed({0.5f, 0.5f}, {side * 170, 4}, {46, 46}), sprites, "star")
        .SetPreserveAspect(true);
}

// The confirm button's green and the arrows' violet, in the same slab style as the dots.
constexpr glm::vec4 kGreenTop = Hex(0x86E352), kGreenBottom = Hex(0x34B52B), kGreenLip = Hex(0x1E7A1F);
constexpr glm::vec4 kVioletTop = Hex(0xB68CFF), kVioletBottom = Hex(0x7A46E2), kVioletLip = Hex(0x4A2AA6);
constexpr glm::vec4 kTrack = Hex(0x170A33, 0.45f);
constexpr glm::vec4 kMist = Hex(0xE4E9FF);
constexpr float kYearFontSize = 58;
constexpr float kLockedAlpha = 0.55f;
constexpr float kGlowAlpha = 0.4f;

// What every button of the interface does under a finger: it grows while pressed (its face sinking, when it
// has one), and its touch area reaches a finger's size each way however small its picture.
void Pressable(engine::Button& button, engine::Graphic& target, engine::Shape* face) {
  // The size is read once, here, so the rectangle must already have its anchors and later resizing
  // won't change the padding.
  const glm::vec2 size = button.Rect().Size();
  // Half of what is missing goes on each side, and the max keeps a large button from getting a
  // negative pad. The privacy link, 70 high, gets (kMinTouch - 70) / 2 above and below if
  // kMinTouch is more than 70.
  const glm::vec2 pad = glm::max(glm::vec2(0), (glm::vec2(kit::kMinTouch) - size) * 0.5f);
  target.SetTouchPadding({pad.x, pad.y, pad.x, pad.y});
  auto& animate = button.GetObject().AddComponent<ButtonAnimate>();
  animate.button = &button;
  // May be null for a button without a shape of its own, such as the privacy link; then only the
  // scale is animated.
  animate.face = face;
  animate.tweenScale = true;
}

engine::Button& AddButton(engine::Scene& scene, const std::string& name, Object& parent, const RectAnchors& anchors,
                          const engine::ShapeStyle& style) {
  RectTransform& rect = AddRect(scene, name, parent, anchors);
  auto& shape = rect.GetObject().AddComponent<engine::Shape>();
  shape.SetStyle(style);
  auto& button = rect.GetObject().AddComponent<engine::Button>();
  // One shape serves as the picture, the touch target and the face that sinks. Unlike the
  // decorative shapes, it doesn't have its raycast target switched off, since that would leave the
  // button deaf to touches.
  button.SetTargetGraphic(&shape);
  Pressable(button, shape, &shape);
  return button;
}

engine::Button& AddTextButton(engine::Scene& scene, const std::string& name, Object& parent, const RectAnchors& anchors,
                              const engine::ShapeStyle& style, const std::string& label, float size) {
  engine::Button& button = AddButton(scene, name, parent, anchors, style);
  // The label sits 6 above the centre because the slab's lip takes 12 at the foot, which moves the
  // middle of the visible face up by half of that. Its room is the button less 60 by 40, so 340 by
  // 130 leaves 280 by 90. This relies on anchors made by Placed, where sizeDelta is the whole
  // size.
  AddText(scene, "Label", button.GetObject(), Placed({0.5f, 0.5f}, {0, 6}, anchors.sizeDelta - glm::vec2(60, 40)),
          label, size, kCream, 0.1f);
  return button;
}

// The group on the parent lets the screen fade a whole branch, or stop its touches, through one
// component instead of each child.
engine::CanvasGroup& AddGroup(engine::Scene& scene, const std::string& name, Object& parent,
                              const RectAnchors& anchors) {
  RectTransform& rect = AddRect(scene, name, parent, anchors);
  return rect.GetObject().AddComponent<engine::CanvasGroup>();
}

void AddLoadingDots(engine::Scene& scene, Object& parent) {
  RectTransform& row = AddRect(scene, "LoadingAnimation", parent, Placed({0.5f, 0.5f}, {0, -420}, {200, 60}));
  auto& animation = row.GetObject().AddComponent<LoadingAnimation>();
  for (int i = 0; i < 3; ++i) {
    // The dots stand at x = -56, 0 and 56, and fill circleRTs from left to right, so the index in
    // the array is also the order on screen.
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

// The loading panel: the dots, the bar, the tip of this launch, the update status lines and the update offer.
// Plain ink text on cream: no outline and no drop, as the game's boxes have it.
engine::Text& AddCreamText(engine::Scene& scene, const std::string& name, Object& parent, const RectAnchors& anchors,
                           const std::string& text, float size, uint32_t colour) {
  engine::Text& label = AddText(scene, name, parent, anchors, text, size, Hex(colour), 0);
  // AddText gives every label a drop, which would look like a smudge on cream, so the style is
  // copied, changed and set again. Changing the copy alone would have no effect.
  engine::TextFormat format = label.Style();
  format.dropOffset = 0;
  label.SetStyle(format);
  return label;
}

// The screen gets plain pointers to these controls and doesn't own them. They all hang under the
// canvas that carries the screen, so they must not be destroyed on their own while it still runs.
void AddLoadingPanel(engine::Scene& scene, Object& canvas, LoadingScreen& screen, const SpriteLibrary& sprites) {
  engine::CanvasGroup& panel = AddGroup(scene, "PanelLoading", canvas, Stretched());
  screen.panelLoading = &panel.GetObject();

  engine::CanvasGroup& loadingGroup = AddGroup(scene, "GroupLoading", panel.GetObject(), Stretched());
  screen.groupLoading = &loadingGroup;
  AddLoadingDots(scene, loadingGroup.GetObject());
  RectTransform& track =
      AddRect(scene, "LoadingBar", loadingGroup.GetObject(), Placed({0.5f, 0.5f}, {0, -520}, {640, 44}));
  auto& trackShape = track.GetObject().AddComponent<engine::Shape>();
  engine::ShapeStyle trackStyle;
  trackStyle.radius = engine::ShapeStyle::kPill;
  trackStyle.faceTop = trackStyle.faceBottom = kTrack;
  trackStyle.outlineColour = kInk;
  trackStyle.outlineWidth = 4;
  trackShape.SetStyle(trackStyle);
  trackShape.SetRaycastTarget(false);
  // The fill is 620 by 26 in a track of 640 by 44, which leaves a margin of 10 at the ends and 9
  // above and below.
  RectTransform& fill = AddRect(scene, "Fill", track.GetObject(), Placed({0.5f, 0.5f}, {0, 0}, {620, 26}));
  auto& fillImage = fill.GetObject().AddComponent<engine::Image>();
  fillImage.SetType(engine::ImageType::kFilled);
  fillImage.SetFillMethod(engine::FillMethod::kHorizontal);
  fillImage.SetFillOrigin(0);
  // The bar starts empty and grows by its fill amount, so its rectangle keeps its full width
  // throughout.
  fillImage.SetFillAmount(0);
  fillImage.SetColor(kSun);
  fillImage.SetRaycastTarget(false);
  screen.loadingBar = &fillImage;

  engine::Text& tip = AddText(scene, "Tip", loadingGroup.GetObject(), Placed({0.5f, 0.5f}, {0, -640}, {900, 150}), "",
                              40, kCream, 0.08f);
  // The tip is the one label here that wraps, as its rectangle is 150 high to hold several lines.
  // Its text stays empty until the screen fills it.
  engine::TextFormat tipFormat = tip.Style();
  tipFormat.wrap = true;
  tip.SetStyle(tipFormat);
  screen.textFact = &tip;

  RectTransform& statusLines =
      AddRect(scene, "UpdateStatus", loadingGroup.GetObject(), Placed({0.5f, 0.5f}, {0, -330}, {800, 120}));
  // Two lines of 50 share a box of 120: this one hangs from the top and the progress line stands
  // on the bottom, with 20 between them.
  screen.textUpdateStatus =
      &AddText(scene, "Status", statusLines.GetObject(), Placed({0.5f, 1}, {0, -25}, {800, 50}), "", 40, kCream, 0.1f);
  RectTransform& progressLine =
      AddRect(scene, "Progress", statusLines.GetObject(), Placed({0.5f, 0}, {0, 25}, {800, 50}));
  screen.textUpdateProgress = &AddText(scene, "Text", progressLine.GetObject(), Stretched(), "", 34, kMist, 0.08f);
  // The object switched off is the text's parent, while textUpdateProgress points to the text
  // itself. Showing the line therefore means activating the parent; activating the text alone does
  // nothing visible.
  progressLine.GetObject().SetActive(false);

  engine::CanvasGroup& updateGroup =
      AddGroup(scene, "GroupUpdate", panel.GetObject(), Placed({0.5f, 0.5f}, {0, -460}, {900, 440}));
  screen.groupUpdate = &updateGroup;
  // The offer stands in a cream box under a bone plaque, as the game's popups do.
  auto& box = AddRect(scene, "Box", updateGroup.GetObject(), Stretched()).GetObject().AddComponent<engine::Shape>();
  box.SetStyle(kit::BoxStyle(0xFFFDF6, 0xFFEDCE, 56));
  box.SetRaycastTarget(false);
  // The plaque's centre is 20 below the box's top edge and its half height is 100, so it stands 80
  // above the box and covers 120 of it. The body text, centred at -160 and 60 high, starts just
  // below that, at -130.
  AddSprite(scene, "Plaque", updateGroup.GetObject(), Placed({0.5f, 1}, {0, -20}, {720, 200}), sprites, "plaque");
  AddCreamText(scene, "Title", updateGroup.GetObject(), Placed({0.5f, 1}, {0, -14}, {470, 80}), "UPDATE AVAILABLE", 56,
               kit::colour::kTextOnCream);
  AddCreamText(scene, "Body", updateGroup.GetObject(), Placed({0.5f, 1}, {0, -160}, {820, 60}),
               "A new version of the hotel is ready", 40, kit::colour::kSecondary);
  // The two buttons are 340 wide and centred 190 to each side, so their inner edges are 20 from
  // the middle, with a gap of 40 between them.
  engine::Button& accept =
      AddTextButton(scene, "Update", updateGroup.GetObject(), Placed({0.5f, 0}, {-190, 110}, {340, 130}),
                    Slab(kGreenTop, kGreenBottom, kGreenLip, 40), "UPDATE", 52);
  engine::Button& skip =
      AddTextButton(scene, "Skip", updateGroup.GetObject(), Placed({0.5f, 0}, {190, 110}, {340, 130}),
                    Slab(kVioletTop, kVioletBottom, kVioletLip, 40), "LATER", 52);
  // The handler holds the screen by reference, and its subscription is stored in that same screen,
  // which ties the two together.
  screen.controlSubscriptions.push_back(accept.onClick.Subscribe([&screen] {
    screen.SoundTap();
    screen.StartUpdate();
  }));
  screen.controlSubscriptions.push_back(skip.onClick.Subscribe([&screen] {
    screen.SoundTap();
    screen.SkipUpdate();
  }));
  // The offer occupies the same part of the panel as the dots and the bar, so it stays off until
  // there is an update to offer.
  updateGroup.GetObject().SetActive(false);
}

// The age gate: the question, the year wheel on its collar with the tag, the arrows, the confirm button
// and the privacy link. Inactive until the load routine opens it.
void AddConsentPanel(engine::Scene& scene, Object& canvas, LoadingScreen& screen, const SpriteLibrary& sprites) {
  engine::CanvasGroup& panel = AddGroup(scene, "PanelConsent", canvas, Stretched());
  screen.panelConsent = &panel.GetObject();
  Object& root = panel.GetObject();
  AddText(scene, "Question", root, Placed({0.5f, 0.5f}, {0, 132}, {960, 110}), "When were you born?", 84, kCream, 0.1f);
  AddText(scene, "Hint", root, Placed({0.5f, 0.5f}, {0, 52}, {900, 56}), "Swipe to choose your year of birth", 40,
          kMist, 0.0f);

  // The height of the collar's middle relative to the screen's centre; the glow, the wheel and the
  // loop are placed from it, so the strip moves as a whole when it changes.
  constexpr float kStripY = -112;
  // A soft light behind the tag draws the eye to the chosen year.
  AddSprite(scene, "Glow", root, Placed({0.5f, 0.5f}, {0, kStripY - 150}, {820, 820}), sprites, "glow")
      .SetColor(glm::vec4(1, 1, 1, kGlowAlpha));
  AddSprite(scene, "Collar", root, Placed({0.5f, 0.5f}, {0, kStripY}, {1120, 150}), sprites, "collar-red",
            engine::ImageType::kTiled);
  // The wheel is shifted by -kSideY because its side years are placed at kSideY inside it. The two
  // cancel out, so those years land at kStripY, right on the collar.
  RectTransform& wheel =
      AddRect(scene, "Wheel", root, Placed({0.5f, 0.5f}, {0, kStripY - loading::kSideY}, {1080, 300}));
  for (int i = 0; i < 4; ++i) {
    // The four steps give x = -125, -375, 125 and 375: the first two rivets lie left of the
    // middle, the others mirror them.
    const float x = (i < 2 ? -1.f : 1.f) * (i % 2 == 0 ? 125.f : 375.f);
    AddSprite(scene, "Rivet", wheel.GetObject(), Placed({0.5f, 0.5f}, {x, loading::kSideY}, {32, 32}), sprites,
              "collar-rivet");
  }
  AddSprite(scene, "Tag", wheel.GetObject(), Placed({0.5f, 0.5f}, {0, loading::kCentreY - 12}, {370, 200}), sprites,
            "tag-gold", engine::ImageType::kSliced);
  // The centre slot gets x = 0 and the height of the tag, and the others spread out by
  // kSlotSpacing on the collar. The tag is created before the years so that the centre one is
  // written on it.
  for (int i = 0; i < loading::kYearLabels; ++i) {
    const float x = static_cast<float>(i - loading::kCentreSlot) * loading::kSlotSpacing;
    const float y = i == loading::kCentreSlot ? loading::kCentreY : loading::kSideY;
    engine::Text& label = AddText(scene, "Year", wheel.GetObject(), Placed({0.5f, 0.5f}, {x, y}, {220, 80}), "",
                                  kYearFontSize, kCream, 0.11f);
    // This replaces the cream passed to AddText with white at the slot's own opacity.
    label.SetColor(glm::vec4(1, 1, 1, loading::SlotAlpha(i)));
    // Slots run from left to right, so the index says where a label stands; yearTexts must have
    // room for kYearLabels entries.
    screen.yearTexts[i] = &label;
  }
  // The cover has the same place and size as the tag and is created after the years, so it hides
  // the centre year behind question marks until the screen fades it.
  engine::CanvasGroup& cover =
      AddGroup(scene, "AgeCover", wheel.GetObject(), Placed({0.5f, 0.5f}, {0, loading::kCentreY - 12}, {370, 200}));
  AddSprite(scene, "Tag", cover.GetObject(), Stretched(), sprites, "tag-gold", engine::ImageType::kSliced);
  AddText(scene, "Unknown", cover.GetObject(), Placed({0.5f, 0.5f}, {0, 14}, {300, 110}), "????", 92, kCream, 0.11f);
  // A group at zero alpha would otherwise still be in the way of touches on the wheel beneath it.
  cover.SetBlocksRaycasts(false);
  screen.ageLoadingCG = &cover;
  AddSprite(scene, "Loop", root, Placed({0.5f, 0.5f}, {0, kStripY + 10}, {64, 128}), sprites, "collar-loop");

  // The side gives the position (x = -340 or 340), the picture and the step in years. The handler
  // captures it by value, since the loop variable is gone by the time of a tap.
  for (int side : {-1, 1}) {
    engine::ShapeStyle style = Slab(kVioletTop, kVioletBottom, kVioletLip, engine::ShapeStyle::kPill);
    style.lipHeight = 10;
    engine::Button& arrow = AddButton(scene, side < 0 ? "ArrowLeft" : "ArrowRight", root,
                                      Placed({0.5f, 0.5f}, {side * 340.f, -296}, {128, 128}), style);
    AddSprite(scene, "Icon", arrow.GetObject(), Placed({0.5f, 0.5f}, {0, 4}, {64, 64}), sprites,
              side < 0 ? "arrow-left" : "arrow-right")
        .SetPreserveAspect(true);
    // Later years lie to the right, as on the wheel.
    screen.controlSubscriptions.push_back(arrow.onClick.Subscribe([&screen, side] { screen.ChangeYearBorn(side); }));
  }

  engine::Button& confirm = AddTextButton(scene, "Confirm", root, Placed({0.5f, 0.5f}, {0, -576}, {600, 150}),
                                          Slab(kGreenTop, kGreenBottom, kGreenLip, 44), "CONFIRM", 76);
  confirm.SetInteractable(false);  // until the wheel has been turned once, and dimmed until then
  // The group dims the face and the label together. Its alpha and the button's interactable flag
  // are separate, so the screen gets a pointer to each and must change both when it unlocks the
  // button.
  auto& confirmLook = confirm.GetObject().AddComponent<engine::CanvasGroup>();
  confirmLook.SetAlpha(kLockedAlpha);
  screen.buttonConsentLook = &confirmLook;
  screen.controlSubscriptions.push_back(confirm.onClick.Subscribe([&screen] { screen.Confirm(); }));
  screen.buttonConsent = &confirm;

  // Anchored to the bottom edge, unlike the controls above it, which are placed from the centre;
  // on a short screen the distance between them shrinks.
  RectTransform& privacy = AddRect(scene, "PrivacyPolicy", root, Placed({0.5f, 0}, {0, 92}, {320, 70}));
  engine::Text& link = AddText(scene, "Label", privacy.GetObject(), Stretched(), "Privacy Policy", 42, kCream, 0.0f);
  // AddText switched touches off, but here the text is the button's target graphic, so without
  // this line the link couldn't be tapped.
  link.SetRaycastTarget(true);
  RectTransform& underline = AddRect(scene, "Underline", privacy.GetObject(), Placed({0.5f, 0}, {0, 4}, {260, 4}));
  auto& line = underline.GetObject().AddComponent<engine::Image>();
  line.SetColor(kCream);
  line.SetRaycastTarget(false);
  auto& linkButton = privacy.GetObject().AddComponent<engine::Button>();
  linkButton.SetTargetGraphic(&link);
  Pressable(linkButton, link, nullptr);
  screen.controlSubscriptions.push_back(linkButton.onClick.Subscribe([&screen] { screen.PrivacyPolicy(); }));

  // The panel is both transparent and inactive, so opening it takes two steps: activating the
  // object and raising its alpha.
  panel.SetAlpha(0);
  panel.GetObject().SetActive(false);
}

// The wheel's tick: the interface's button pop, played at the pitch of each step.
void AddTick(engine::Scene& scene, Object& canvas, LoadingScreen& screen, const SceneContext& context) {
  // Without audio, screen.tap isn't set here, so whoever plays the tick has to allow for that.
  if (!context.audio) return;
  std::shared_ptr<const engine::AudioClip> clip;
  // An unreadable manifest, a missing entry and a clip that fails to load all end the same way,
  // with a null clip and the warning below.
  if (auto manifest = engine::ReadSoundManifest(context.assets / "audio" / "sounds.json")) {
    // The loop doesn't stop at the first match, so with several entries named "Button" the last
    // one decides.
    for (const engine::SoundEntry& entry : manifest->Family("effect"))
      if (entry.name == "Button") clip = context.audio->LoadClip(entry.clip);
  }
  if (!clip) spdlog::warn("the year wheel's tick is missing from the sounds; the wheel turns silently");
  Object& source = scene.CreateObject("Tap", &canvas);
  // The source is made even when the clip is null, so with audio present screen.tap is set in
  // either case.
  screen.tap = &source.AddComponent<SoundSource>(*context.audio, std::move(clip));
}

// Opaque black over the whole canvas, created last so that it covers the rest: nothing shows until
// the screen fades it. It takes no touches, so even while visible it doesn't block the controls.
void AddOverlay(engine::Scene& scene, Object& canvas, LoadingScreen& screen) {
  RectTransform& cover = AddRect(scene, "Overlay", canvas, Stretched());
  auto& image = cover.GetObject().AddComponent<engine::Image>();
  image.SetColor(glm::vec4(0, 0, 0, 1));
  image.SetRaycastTarget(false);
  screen.overlay = &image;
}

}  // namespace

// context.sprites is dereferenced without a test and must be set. The tables, the services and the
// audio may be null, and the parts that depend on them are then left out.
void BuildStartScene(engine::Scene& scene, const SceneContext& context) {
  // The save store and the cloud copy outlive this scene: the game scene finds the save already open.
  Object& keeper = scene.CreateObject("Save");
  // One default-made state for each room in the tables, so the store gets as many as there are
  // rooms, or none without tables.
  std::vector<Cache::GeneratorState> rooms(context.tables ? context.tables->rooms.size() : 0);
  keeper.AddComponent<SaveKeeper>(context.dataFolder, std::move(rooms), context.services);
  engine::DontDestroyOnLoad(keeper);
  // The backend connection signs in once the game services have, and lasts as long as the app.
  if (context.services && context.services->backend) {
    Object& online = scene.CreateObject("LiveOps");
    auto& live = online.AddComponent<LiveOpsManager>(context.services->backend.get(),
                                                     context.services->gameServices.get(), context.dataFolder);
    // The cast yields null when analytics is absent or of another kind, and remoteValuesReceived
    // then stays unset. The handler keeps a raw pointer on an object that survives the change of
    // scene, so the analytics service must outlive it.
    if (auto* analytics = dynamic_cast<platform::DesktopAnalytics*>(context.services->analytics.get()))
      live.remoteValuesReceived = [analytics](std::map<std::string, std::string> values) {
        analytics->Deliver(std::move(values));
      };
    engine::DontDestroyOnLoad(online);
  }
  // The remote tuning values, read again at every update the analytics service announces, for the whole run.
  if (context.services && context.services->analytics)
    scene.CreateObject("RemoteConfig").AddComponent<RemoteConfig>(*context.services->analytics);

  Object& canvas = scene.CreateObject("Canvas");
  canvas.ReplaceTransform<RectTransform>();
  canvas.AddComponent<engine::Canvas>();
  // The screen is added before any control exists because the helpers below write into its fields.
  auto& screen = canvas.AddComponent<LoadingScreen>();
  screen.services = context.services;
  screen.touch = context.touch;
  screen.displayRefreshRate = context.displayRefreshRate;
  screen.setTargetFrameRate = context.setFrameRate;
  if (context.tables) screen.facts = context.tables->facts;

  AddBackground(scene, canvas, *context.sprites);
  // The search can succeed only after AddBackground has made the gradient; moved above that call,
  // it would find nothing.
  screen.backgroundGradient = canvas.GetComponentInChildren<engine::UiGradient>();
  AddTitle(scene, canvas, *context.sprites);
  AddLoadingPanel(scene, canvas, screen, *context.sprites);
  AddConsentPanel(scene, canvas, screen, *context.sprites);
  AddTick(scene, canvas, screen, context);
  AddOverlay(scene, canvas, screen);
}

}  // namespace paw::scenes
