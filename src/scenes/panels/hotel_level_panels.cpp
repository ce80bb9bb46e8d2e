#include "scenes/panels/hotel_level_panels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/audio_manager_source.h"
#include "game/progression/prestige_manager.h"
#include "game/progression/renovation_rules.h"
#include "game/services/live_ops_manager.h"
#include "game/tables/game_tables.h"
#include "game/ui/panel.h"
#include "game/ui/panel_construction.h"
#include "game/ui/popup_branding.h"
#include "game/ui/ui_manager.h"
#include "game/world/camera_controller.h"
#include "game/world/generator.h"
#include "game/world/wall_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/world/hotel_world.h"
#include "scenes/world/rooms.h"

namespace paw::panels {
namespace {

constexpr glm::vec3 kSignOffset{-5, 0, 5};
constexpr float kSignFocusSeconds = 0.7f, kSignAnchorOffset = 300;
constexpr int kBrandingLevel = 2;  // the first renovation level at which a tap on the sign opens its popup
constexpr float kSiteFocusSeconds = 0.7f;
constexpr float kSiteTapHeight = 0.5f;
constexpr glm::vec2 kSiteSize{16, 18};  // the baked plot

// The next level's building site in the world: the plot with its hoardings and crane, its lit outline
// while it can be renovated, and a tap box named for the construction panel. Moved to the level's place.
struct Site {
  engine::Object* root = nullptr;
  engine::Object* outline = nullptr;
};

// The grove on a plot still to be built on: props and their places on the plot (x, z and heading).
struct Planted {
  const char* prop;
  float x, z, heading;
};
constexpr Planted kGrove[] = {
    {"tree", -4.5f, -5.5f, 0}, {"blossom-tree", 4, -3, 40}, {"bush", -1, 1.5f, 0},
    {"tree", 3.5f, 5, 110},    {"bush", 5.5f, 1, 70},       {"tree", -5, 4.5f, 200},
};

// The hotel's sign beside the entrance takes the taps that open the branding popup.
constexpr float kSignHeading = -45;
constexpr glm::vec3 kSignTapSize{7, 5, 1.6f};

constexpr float kSignScale = 0.88f;
// The blank sign's board: raised 1.2 and leaning back 12 degrees; on it (in its own units) the name's box,
// the logo's emblem and the row of stars.
constexpr float kBoardRise = 1.2f, kBoardLean = -12;
constexpr glm::vec3 kNameAt{0, 1.62f, 0.4f}, kLogoAt{0, 3.17f, 0.45f}, kStarsAt{0, 0.72f, 0.42f};
constexpr float kNameWidth = 6.6f, kNameHeight = 0.9f, kLogoWidth = 1.75f, kStarStep = 0.4f, kStarWidth = 0.34f;
// The labels are laid out at this many canvas units per unit of the board, then scaled to the camera.
constexpr float kUnitsPerBoardUnit = 100;

// The hotel's name, logo and stars drawn over the blank sign, kept on its board by the main camera every
// frame: each piece at its point's place on the screen, turned with the board's slope and scaled with the
// camera's zoom. A screen layer under the panels.
class SignLabels : public engine::Component {
 public:
  engine::Transform* sign = nullptr;
  engine::RectTransform* name = nullptr;
  engine::RectTransform* logo = nullptr;
  std::vector<engine::RectTransform*> stars;
  std::vector<engine::Object*> logos;
  engine::Text* nameText = nullptr;

  void Show(const std::string& hotelName, int logoIndex, int starCount) {
    if (nameText != nullptr) nameText->SetText(hotelName);
    for (size_t i = 0; i < logos.size(); ++i) logos[i]->SetActive(static_cast<int>(i) == logoIndex);
    starCount_ = std::clamp(starCount, 0, static_cast<int>(stars.size()));
    for (size_t i = 0; i < stars.size(); ++i) stars[i]->GetObject().SetActive(static_cast<int>(i) < starCount_);
  }

 protected:
  void LateUpdate() override {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr || sign == nullptr) return;
    // The layer fills the canvas, which is taller than the picture on a tall screen.
    const glm::vec2 screen = engine::RectOf(GetObject())->GetRect().size;
    auto onScreen = [&](glm::vec3 boardPoint) {
      const glm::vec3 local =
          glm::vec3(0, kBoardRise, 0) + glm::angleAxis(glm::radians(kBoardLean), glm::vec3(1, 0, 0)) * boardPoint;
      const glm::vec3 at = camera->WorldToViewportPoint(sign->TransformPoint(local));
      return glm::vec2(at.x * screen.x, at.y * screen.y);
    };
    // The board's x axis on the screen: its slope and how long one unit of it is.
    const glm::vec2 left = onScreen(kNameAt - glm::vec3(kNameWidth / 2, 0, 0));
    const glm::vec2 right = onScreen(kNameAt + glm::vec3(kNameWidth / 2, 0, 0));
    // Read left to right whichever way the board faces.
    const glm::vec2 across = right.x >= left.x ? right - left : left - right;
    const float scale = glm::length(across) / (kNameWidth * kUnitsPerBoardUnit);
    const float angle = glm::degrees(std::atan2(across.y, across.x));
    auto place = [&](engine::RectTransform& rect, glm::vec3 boardPoint) {
      rect.SetAnchoredPosition(onScreen(boardPoint));
      rect.SetLocalScale(glm::vec3(scale));
      rect.SetLocalEulerAngles({0, 0, angle});
    };
    place(*name, kNameAt);
    place(*logo, kLogoAt);
    for (int i = 0; i < starCount_; ++i) {
      const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(starCount_ - 1)) * kStarStep;
      place(*stars[i], kStarsAt + glm::vec3(x, 0, 0));
    }
  }

 private:
  int starCount_ = 0;
};

SignLabels& BuildSignLabels(engine::Object& canvasRoot, engine::Transform& sign,
                            const std::vector<std::string>& logoSprites, int levels) {
  engine::RectTransform& layer = kit::Node(canvasRoot, "HotelSignLabels", kit::Fill());
  layer.GetObject().SetAsFirstSibling();
  SignLabels& labels = layer.GetObject().AddComponent<SignLabels>();
  labels.sign = &sign;
  auto point = [&](const std::string& name, glm::vec2 size) -> engine::RectTransform& {
    engine::RectTransform& rect = kit::Node(layer.GetObject(), name, kit::At({0, 0}, {0, 0}, size));
    rect.SetPivot({0.5f, 0.5f});
    return rect;
  };
  labels.name = &point("SignName", glm::vec2(kNameWidth, kNameHeight) * kUnitsPerBoardUnit);
  engine::TextFormat format = kit::OnColour(kNameHeight * kUnitsPerBoardUnit * 0.8f);
  format.richText = false;  // the player's name, drawn as typed
  format.autoSize = true;
  format.wrap = false;
  format.minFontSize = 12;
  labels.nameText = &kit::Label(labels.name->GetObject(), "Text", "", kit::Fill(), format);
  labels.logo = &point("SignLogo", glm::vec2(kLogoWidth * kUnitsPerBoardUnit));
  for (size_t i = 0; i < logoSprites.size(); ++i) {
    engine::Image* picture =
        kit::SpriteNode(labels.logo->GetObject(), "Logo" + std::to_string(i), kit::Fill(), logoSprites[i]);
    if (picture != nullptr) labels.logos.push_back(&picture->GetObject());
  }
  for (int i = 0; i < levels; ++i) {
    engine::RectTransform& star = point("SignStar" + std::to_string(i), glm::vec2(kStarWidth * kUnitsPerBoardUnit));
    const float starSize = kStarWidth * kUnitsPerBoardUnit;
    kit::Icon(star.GetObject(), "Star", "star", kit::Centre(glm::vec2(starSize / 2), glm::vec2(starSize)));
    labels.stars.push_back(&star);
  }
  return labels;
}

engine::Transform& BuildSignTap(engine::Scene& scene) {
  engine::Object& sign = scene.CreateObject("Hotel Sign");
  sign.GetTransform().SetPosition(scenes::kHotelSignPosition);
  sign.GetTransform().SetLocalEulerAngles({0, kSignHeading, 0});
  sign.GetTransform().SetLocalScale(glm::vec3(kSignScale));
  sign.SetLayer(CameraController::kLayerWorld);
  auto& tap = sign.AddComponent<engine::BoxCollider>();
  tap.size = kSignTapSize;
  tap.center = {0, kSignTapSize.y / 2, 0};
  return sign.GetTransform();
}

Site BuildSite(engine::Scene& scene) {
  Site site;
  site.root = &scene.CreateObject("Construction Site");
  engine::Object& plot = scene.CreateObject("Construction Plot", site.root);
  plot.AddComponent<rooms::PropModel>("props/construction-site.prop");
  site.outline = &scene.CreateObject("Construction Outline", site.root);
  site.outline->AddComponent<rooms::PropModel>("props/construction-outline.prop");
  site.root->SetLayer(CameraController::kLayerWorld);
  auto& tap = site.root->AddComponent<engine::BoxCollider>();
  tap.size = {kSiteSize.x, kSiteTapHeight, kSiteSize.y};
  tap.center = {0, kSiteTapHeight / 2, 0};
  site.root->SetActive(false);
  return site;
}

// The level themes of the hotel's walls and floors, from the levels' authored colours. The hotel's light is
// baked into its scenery and shades every face by the way it turns, so the faces take the colour as it is;
// the tops (the walls' white trim) a warm white.
constexpr glm::vec4 kShadeFace{0, 0, 0, 0}, kShadeTop{0, 5 / 255.0f, 15 / 255.0f, 0}, kShadeSide{0, 0, 0, 0};

WallManager& BuildWallManager(engine::Object& hub, const GameTables& tables) {
  WallManager& walls = hub.AddComponent<WallManager>();
  const int rooms = static_cast<int>(tables.rooms.size());
  walls.shadeLevelOffset0 = kShadeFace;
  walls.shadeLevelOffset1 = kShadeTop;
  walls.shadeLevelOffset2 = kShadeSide;
  walls.shellFrontSRs.resize(1);
  walls.generatorWalls.resize(rooms);
  walls.generatorGroundSRs.resize(rooms);
  for (const HotelLevel& level : tables.levels)
    walls.prestigeThemes.push_back(WallManager::ThemeOf(level.theme, rooms));
  return walls;
}

// Binds the world's taps and the camera once the hotel world stands (it is built after the interface).
class ProgressionStart : public engine::Component {
 public:
  std::function<void()> onStart;

 protected:
  void Start() override {
    if (onStart) onStart();
  }
};

void OpenConstruction(UIManager& ui, PanelConstruction& c, PanelConstruction::Tab tab) {
  ui.HideAllPanels();
  ui.Show(ui.panelConstruction);
  c.Prepare(tab);
}

// A small grove on a level's plot, standing there until the level's site is ready; each level's trees
// are placed a little differently, so no two plots look alike.
engine::Object& PlantTrees(engine::Scene& scene, int levelIndex, const std::array<float, 3>& at) {
  engine::Object& grove = scene.CreateObject("Trees Level " + std::to_string(levelIndex + 1));
  grove.GetTransform().SetPosition({at[0], at[1], at[2]});
  grove.SetActive(false);  // the availability check shows the next level's
  for (size_t k = 0; k < std::size(kGrove); ++k) {
    const Planted& tree = kGrove[(k + static_cast<size_t>(levelIndex)) % std::size(kGrove)];
    engine::Object& object = scene.CreateObject(tree.prop, &grove);
    object.AddComponent<rooms::PropModel>(std::string("props/") + tree.prop + ".prop");
    const float flip = levelIndex % 2 == 0 ? 1.0f : -1.0f;
    object.GetTransform().SetLocalPosition({kGrove[k].x * flip, 0, kGrove[k].z});
    object.GetTransform().SetLocalEulerAngles({0, kGrove[k].heading, 0});
  }
  return grove;
}

void WirePrestige(PrestigeManager& p, UIManager& ui, Site site, engine::Scene& scene) {
  UIManager* manager = &ui;
  p.uiManager = manager;
  p.hooks.renovatePageShown = [manager] {
    return manager->menuRenovation != nullptr && manager->menuRenovation->ActiveInHierarchy() &&
           UIManager::IsOpen(manager->panelConstruction);
  };
  p.hooks.mainScreenOrPopupOpen = [manager] {
    return UIManager::IsActive(manager->panelInGame) || UIManager::IsActive(manager->panelChoice);
  };
  p.hooks.showMessage = [manager](const std::string& text) { manager->ShowMessage(text); };
  p.hooks.tutorialHasShown = [manager](const std::string& step) {
    return !manager->tutorial.hasShown || manager->tutorial.hasShown(step);
  };
  p.hooks.dontAskRating = [] { return Cache::LoadBool("DontAskRating", false); };
  PrestigeManager* self = &p;
  p.construction = &site.root->GetTransform();
  for (int i = 1; i < self->LevelCount(); ++i) {
    PrestigeManager::PrestigeSetup& level = self->prestigeSetups[i];
    level.indicatorOutline = site.outline;
    level.trees = &PlantTrees(scene, i, level.level.position);
  }
  p.hooks.focusOnSite = [site](int) {
    if (CameraController::instance == nullptr) return;
    CameraController::instance->FocusOnObject(site.root->GetTransform(), glm::vec3(0), true, true, kSiteFocusSeconds, 0,
                                              true);
  };
  p.hooks.setCameraInput = [](bool enabled) {
    if (CameraController::instance == nullptr) return;
    CameraController::instance->SetFingerDrag(enabled);
    CameraController::instance->SetFingerPinch(enabled);
  };
  p.hooks.snapCamera = [](engine::Object& floor, float size) {
    if (CameraController::instance == nullptr) return;
    CameraController::instance->SnapOnObject(floor.GetTransform());
    CameraController::instance->SnapOrthographicSize(size);
  };
  p.hooks.panCameraHome = scenes::PanCameraHome;
  p.hooks.fadeMusic = [](float share, float seconds) {
    AudioManager* audio = AudioManager::instance;
    if (audio == nullptr || audio->effectSounds.empty() || audio->effectSounds[0] == nullptr) return;
    SoundSource* music = audio->effectSounds[0];
    const float to = share * audio->volumeMusic;
    engine::To<float>(
        *music, [music] { return music->Volume(); }, [music](float v) { music->SetVolume(v); }, to, seconds)
        .Unscaled();
  };
}

}  // namespace

HotelLevelPanels BuildHotelLevelPanels(engine::Object& canvasRoot, UIManager& ui, GameManager& hub,
                                       const GameTables& tables, engine::Touch* touch) {
  HotelLevelPanels made;
  PrestigeManager& prestige = hub.GetObject().AddComponent<PrestigeManager>(hub, tables);
  made.prestige = &prestige;
  prestige.wallManager = &BuildWallManager(hub.GetObject(), tables);
  PanelConstruction& construction = BuildConstructionPanel(canvasRoot, ui, tables, touch, &prestige);
  made.construction = &construction;
  BuildRenovationScreens(canvasRoot, ui, prestige, static_cast<int>(tables.levels.size()));
  PopupBranding& branding = BuildBrandingPopup(canvasRoot, ui, tables);
  made.branding = &branding;

  Site site = BuildSite(canvasRoot.GetScene());
  engine::Transform& sign = BuildSignTap(canvasRoot.GetScene());
  std::vector<std::string> logoSprites;
  for (const HotelLogo& logo : tables.hotelLogos) logoSprites.push_back("logo-" + logo.id);
  SignLabels& signLabels = BuildSignLabels(canvasRoot, sign, logoSprites, static_cast<int>(tables.levels.size()));
  WirePrestige(prestige, ui, site, canvasRoot.GetScene());
  PrestigeManager* p = &prestige;
  hub.hooks.checkPrestigeAvailability = [p] { p->CheckPrestigeAvailability(); };
  hub.hooks.markReachedLevels = [p](int saved) { p->MarkReachedLevels(saved); };

  UIManager* manager = &ui;
  PopupBranding* b = &branding;
  prestige.hooks.reloadBranding = [b] { b->LoadHotelBranding(); };
  prestige.hooks.showPortrait = [](engine::Image& into, const std::string& dog) {
    return kit::ShowPortrait(into, dog);
  };
  prestige.hooks.focusOnSign = [b] { b->FocusOnSign(false); };
  branding.hooks.currentLevel = [p] { return p->GetCurrentPrestige(); };
  // The hotel's name is the player's display name on the backend, once there is one to reach.
  branding.hooks.setDisplayName = [](const std::string& name) {
    if (LiveOpsManager::instance != nullptr) LiveOpsManager::instance->SetDisplayName(name);
  };
  SignLabels* onSign = &signLabels;
  branding.hooks.showOnSign = [onSign](const std::string& name, int logo, int stars) {
    onSign->Show(name, logo, stars);
  };
  branding.hooks.tutorialHasShown = [manager](const std::string& step) {
    return !manager->tutorial.hasShown || manager->tutorial.hasShown(step);
  };
  branding.hooks.zoomCamera = [](float size, float seconds, float delay) {
    if (CameraController::instance != nullptr) CameraController::instance->TweenOrthographicSize(size, seconds, delay);
  };

  // The branding popup over a closed main screen, the camera on the sign: a tap on the sign, and the end
  // of a renovation that the branding step leaves without a screen.
  auto open = [manager, b] {
    const bool tutorial = b->hooks.tutorialHasShown && !b->hooks.tutorialHasShown("BRANDING");
    b->FocusOnSign(tutorial);
    manager->HideAllPanels();
    manager->Show(manager->panelBranding);
    b->Prepare();
  };
  prestige.hooks.openBranding = open;
  PanelConstruction* c = &construction;
  auto& start = canvasRoot.AddComponent<ProgressionStart>();
  start.onStart = [manager, c, b, p, open, signAt = &sign] {
    b->LoadHotelBranding();  // the sign shows the saved name, logo and stars from the first frame
    // A room built from the list closes the panel: the main screen and the new room are the player's. (The
    // rooms' bindings are set after the interface is built, so this waits for the first frame.)
    Generator::bindings.closeConstruction = [manager] {
      if (!UIManager::IsOpen(manager->panelConstruction)) return;
      manager->Hide(manager->panelConstruction);
      manager->Show(manager->panelInGame);
    };
    CameraController* camera = CameraController::instance;
    if (camera == nullptr) return;
    camera->routes.construction = [manager, c](engine::Object&) {
      OpenConstruction(*manager, *c, PanelConstruction::Tab::Renovate);
    };
    b->hooks.focusOnSign = [camera, signAt](bool tutorial) {
      camera->FocusOnObject(*signAt, kSignOffset, !tutorial, false, kSignFocusSeconds, kSignAnchorOffset, true);
    };
    // The sign is the player's to dress from the first renovation on.
    camera->routes.hotelSign = [open, p](engine::Object&) {
      if (p->GetCurrentPrestige() < kBrandingLevel) return false;
      open();
      if (AudioManager::instance != nullptr) AudioManager::instance->SoundButton();
      return true;
    };
  };
  return made;
}

// Opens the construction panel on its Build tab: the HUD's BUILD button and a tap on a room not built yet.
void OpenConstructionBuild(UIManager& ui, PanelConstruction& construction) {
  OpenConstruction(ui, construction, PanelConstruction::Tab::Build);
}

}  // namespace paw::panels
