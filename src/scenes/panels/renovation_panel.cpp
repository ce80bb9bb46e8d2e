// The renovation's screens: the renovation panel (a dimmed world under the row of stars that gains the new
// level's star) and, after it, the banner over the whole screen: "RENOVATED HOTEL!" with the new income
// factor, which slides away for a cream box of what the level opens, behind a padlock that springs open.
#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/progression/prestige_manager.h"
#include "game/ui/panel.h"
#include "game/ui/ui_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/panels/hotel_level_panels.h"

namespace paw::panels {
namespace {

constexpr float W = kit::kScreenWidth;
constexpr float H = kit::kScreenHeight;
constexpr float kStarSize = 100;
constexpr int kUnlockTiles = 4;
constexpr float kUnlockBoxWidth = 900;

// Builds one star for each level and hands the moving pieces to the prestige overlay. All the
// stars start at the row's centre, one over another. They are appended to renovatingStars, so
// entry i is star i only if that list was empty before the call.
void BuildStarRow(engine::Object& panel, PrestigeManager& prestige, int levels) {
  // The negative insets push the dimmer 200 past the panel on each side, and as a raycast target
  // it takes the touches that would otherwise reach what lies behind.
  kit::ShapeNode(panel, "Dimmer", kit::Fill(glm::vec4(-200)), kit::WellStyle(0.35f, 0)).SetRaycastTarget(true);
  engine::RectTransform& row = kit::Node(panel, "Stars", kit::At({0.5f, 1}, {0, -700}, {700, 160}));
  auto& group = row.GetObject().AddComponent<engine::CanvasGroup>();
  prestige.overlay.renovatingStarGroup = &group;
  // Built ahead of the stars so that it lies behind them. Without the sprite there is no glow, and
  // renovatingStarGlow is not set here.
  engine::Image* glow = kit::SpriteNode(row.GetObject(), "Glow", kit::At({0.5f, 0.5f}, {0, 0}, {260, 260}), "glow");
  if (glow != nullptr) {
    glow->SetColor(kit::Hex(0xFFE27A));
    prestige.overlay.renovatingStarGlow = &glow->Rect();
  }
  for (int i = 0; i < levels; ++i) {
    engine::Text& star = kit::Icon(row.GetObject(), "Star" + std::to_string(i), "star",
                                   kit::At({0.5f, 0.5f}, {0, 0}, glm::vec2(kStarSize)));
    prestige.overlay.renovatingStars.push_back(&star.Rect());
  }
  kit::Label(panel, "Title", "RENOVATING...", kit::At({0.5f, 1}, {0, -420}, {900, 110}),
             kit::OnColour(kit::type::kDisplay));
}

// The banner hangs under the root canvas and not under the renovation panel, so it can stay up
// while that panel fades out. The UI manager gets its canvas group; the prestige manager gets the
// pieces to animate.
void BuildBanner(engine::Object& canvasRoot, UIManager& ui, PrestigeManager& prestige) {
  engine::RectTransform& root = kit::Node(canvasRoot, "RenovationOverlay", kit::Fill());
  auto& group = root.GetObject().AddComponent<engine::CanvasGroup>();
  ui.prestigeBonusOverlay = &group;
  PrestigeManager::Overlay& o = prestige.overlay;
  // Fingers wait while it shows.
  kit::ShapeNode(root.GetObject(), "Shade", kit::Fill(glm::vec4(-200)), kit::WellStyle(0.45f, 0))
      .SetRaycastTarget(true);
  if (engine::Image* rays =
          kit::SpriteNode(root.GetObject(), "Rays", kit::Centre({W / 2, H / 2 + 120}, {1300, 1300}), "rays")) {
    rays->SetColor(kit::Hex(0xFFC640, 0.35f));
  }
  // Above the shade and rays but below both groups, so the words stay readable through a flash.
  // The well style is only a start: plain opaque white replaces it, and the zero alpha keeps the
  // layer unseen until overlayBackground is raised.
  engine::Shape& flash = kit::ShapeNode(root.GetObject(), "Flash", kit::Fill(glm::vec4(-200)), kit::WellStyle(0, 0));
  engine::ShapeStyle white;
  white.faceTop = white.faceBottom = glm::vec4(1);
  flash.SetStyle(white);
  flash.SetAlpha(0);
  o.overlayBackground = &flash;

  // The income group: the banner's words.
  engine::RectTransform& income =
      kit::Node(root.GetObject(), "GroupIncome", kit::At({0.5f, 0.5f}, {0, 80}, {1000, 700}));
  // Starts in the middle, 500 to each side of the centre line, with its text empty until the
  // overlay's owner writes it.
  o.overlayGroupIncome = &income;
  engine::TextFormat words = kit::OnColour(kit::type::kTitle);
  words.lineSpacing = -0.05f;
  o.overlayText = &kit::Label(income.GetObject(), "Text", "", kit::Fill(), words);

  // The unlock group: the padlock over the box of what opens.
  engine::RectTransform& unlock =
      kit::Node(root.GetObject(), "GroupUnlock", kit::At({0.5f, 0.5f}, {1500, 80}, {1000, 900}));
  // Starts 1500 to the right. At 1000 wide its left edge is 1000 from the middle, well clear of
  // the income group's right edge at 500, so the two don't overlap before the slide.
  o.overlayGroupUnlock = &unlock;
  kit::Label(unlock.GetObject(), "Heading", "NOW OPEN!", kit::At({0.5f, 0.5f}, {0, 330}, {900, 110}),
             kit::OnColour(kit::type::kDisplay));
  // The box grows from a strip to its full height about its middle; the padlock rides its top edge.
  engine::Shape& box =
      kit::Box(unlock.GetObject(), "Box", kit::At({0.5f, 0.5f}, {0, -170}, {kUnlockBoxWidth, 125}), 48);
  // The box's own style is read, given an outline and set back, which keeps the faces and radius
  // the kit chose.
  engine::ShapeStyle boxStyle = box.Style();
  boxStyle.outlineColour = kit::Hex(kit::colour::kInk);
  boxStyle.outlineWidth = kit::kLine;
  box.SetStyle(boxStyle);
  o.overlayGroupUnlockBox = &box.Rect();
  engine::Object& b = box.GetObject();
  // 900 - 80 leaves a margin of 40 on each side of a tile.
  const glm::vec2 tileSize{kUnlockBoxWidth - 80, 132};
  // Tiles hang from the box's top edge, 132 tall and 16 apart: their tops lie 110, 258, 406 and
  // 554 down. The last one ends at 686, so the box must grow at least that tall to hold all four;
  // at its starting height of 125 it holds none of them.
  for (int k = 0; k < kUnlockTiles; ++k) {
    engine::RectTransform& tile =
        kit::Node(b, "Tile" + std::to_string(k), kit::At({0.5f, 1}, {0, -110 - k * (tileSize.y + 16)}, tileSize));
    // A group for each tile lets the tiles fade in one by one. It is pushed to unlockGroups in the
    // same pass as the tile to unlocksOverlay, so one index means the same tile in both lists.
    auto& tileGroup = tile.GetObject().AddComponent<engine::CanvasGroup>();
    kit::ShapeNode(tile.GetObject(), "Back", kit::Fill(), kit::WellStyle(0.12f, 36));
    PrestigeManager::BoxPrestige::Tile t;
    t.object = &tile.GetObject();
    // The picture is an icon in a text and the avatar an image, both in the same square of 112, so
    // only one of them should be active at a time. The avatar starts off.
    t.picture = &kit::Icon(tile.GetObject(), "Picture", "dogs", kit::At({0, 0.5f}, {18, 0}, {112, 112}));
    engine::RectTransform& avatar = kit::Node(tile.GetObject(), "Avatar", kit::At({0, 0.5f}, {18, 0}, {112, 112}));
    t.avatar = &avatar.GetObject().AddComponent<engine::Image>();
    t.avatar->SetRaycastTarget(false);
    avatar.GetObject().SetActive(false);
    engine::TextFormat f = kit::OnCream(kit::type::kBody);
    f.align = engine::TextAlign::kLeft;
    // The left inset of 160 clears the picture, which ends at 18 + 112 = 130.
    t.text =
        &kit::Label(tile.GetObject(), "Text", "", kit::Fill({160, 8, 20, 8}), f, kit::Hex(kit::colour::kTextOnCream));
    // The tile is copied into the list, so its pointers must all be set before this line.
    o.unlocksOverlay.push_back(t);
    o.unlockGroups.push_back(&tileGroup);
  }
  engine::RectTransform& lock = kit::Node(b, "Lock", kit::At({0.5f, 1}, {0, 90}, {200, 200}));
  // Replaces the placement given above: the pivot moves to the padlock's middle, so scaling or
  // turning happens about it, and that middle sits 10 above the box's top edge. Anchored to that
  // edge, the lock rises as the box grows.
  lock.SetAnchors({.anchorMin = {0.5f, 1},
                   .anchorMax = {0.5f, 1},
                   .pivot = {0.5f, 0.5f},
                   .anchoredPosition = {0, 10},
                   .sizeDelta = {200, 200}});
  // First among the padlock's parts, so it shines from behind them; invisible until the lock
  // opens.
  engine::Image* glow = kit::SpriteNode(lock.GetObject(), "Glow", kit::Centre({100, 100}, {420, 420}), "glow");
  if (glow != nullptr) {
    glow->SetColor(kit::Hex(0xFFF0A0));
    glow->SetAlpha(0);
    o.overlayUnlockGlow = glow;
  }
  // With ringAmount at 0.5 the shackle is half a ring. Its centre lies 95 above the lock's foot,
  // within the body's 10 to 130, and the body is built after it, so the ring's ends are hidden
  // behind the body.
  engine::ShapeStyle shackleStyle;
  shackleStyle.radius = engine::ShapeStyle::kPill;
  shackleStyle.ringThickness = 22;
  shackleStyle.ringAmount = 0.5f;
  shackleStyle.ringStartDegrees = 270;
  shackleStyle.faceTop = shackleStyle.faceBottom = kit::Hex(0xC9CED8);
  shackleStyle.outlineColour = kit::Hex(kit::colour::kInk);
  shackleStyle.outlineWidth = 4;
  engine::Shape& shackle =
      kit::ShapeNode(lock.GetObject(), "Shackle", kit::At({0.5f, 1}, {0, -50}, {110, 110}), shackleStyle);
  o.overlayLockClamp = &shackle.Rect();
  engine::Shape& body = kit::ShapeNode(lock.GetObject(), "Body", kit::At({0.5f, 0}, {0, 10}, {150, 120}),
                                       kit::ButtonStyle(kit::Tone::Gold, 120));
  kit::Icon(body.GetObject(), "Paw", "paw", kit::Centre({75, 66}, {70, 70}));
  // Switched off only after everything is built; whoever shows the banner must activate this
  // object as well as raise its group's alpha.
  root.GetObject().SetActive(false);
}

}  // namespace

// Call once for each prestige manager: a second call would append another set of stars and tiles
// to its overlay lists. The overlay holds plain pointers into the scene, valid only while these
// objects live.
void BuildRenovationScreens(engine::Object& canvasRoot, UIManager& ui, PrestigeManager& prestige, int levels) {
  Panel& panel = MakePanel(canvasRoot, "PanelRenovation");
  panel.dismissable = false;
  panel.cullWorld = false;
  panel.hasGradientBackground = false;
  panel.animationsShow = Panel::FadeInAnimations();
  panel.animationsHide = Panel::FadeOutAnimations();
  BuildStarRow(panel.GetObject(), prestige, levels);
  // Built after the panel under the same canvas, so the banner lies over it.
  BuildBanner(canvasRoot, ui, prestige);
  std::vector<Panel*> panels = ui.allPanels;
  panels.push_back(&panel);
  ui.AdoptPanels(std::move(panels));
  ui.panelRenovation = &panel;
}

}  // namespace paw::panels
