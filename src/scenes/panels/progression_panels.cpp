#include "scenes/panels/progression_panels.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/audio_manager_source.h"
#include "game/progression/prestige_manager.h"
#include "game/progression/renovation_rules.h"
#include "game/tables/game_tables.h"
#include "game/ui/panel.h"
#include "game/ui/panel_construction.h"
#include "game/ui/popup_branding.h"
#include "game/ui/ui_manager.h"
#include "game/world/camera_controller.h"
#include "game/world/camera_rules.h"
#include "game/world/generator.h"
#include "scenes/world/rooms.h"

namespace paw::panels {
namespace {

constexpr glm::vec3 kSignOffset{-5, 0, 5};
constexpr float kSignFocusSeconds = 0.7f, kSignAnchorOffset = 300;
constexpr float kSiteFocusSeconds = 0.7f;
constexpr float kSiteTapHeight = 0.5f;
constexpr glm::vec2 kSiteSize{16, 18};  // the baked plot
// Where the hotel's camera rests: the point the hotel world starts over.
constexpr glm::vec3 kCameraHome{-20, 0, -16};

// The next level's building site in the world: the plot with its hoardings and crane, its lit outline
// while it can be renovated, and a tap box named for the construction panel. Moved to the level's place.
struct Site {
  engine::Object* root = nullptr;
  engine::Object* outline = nullptr;
};

// The hotel's sign beside the entrance takes the taps that open the branding popup.
constexpr glm::vec3 kSignPosition{-36.3f, 0, 8.6f};
constexpr float kSignHeading = -45;
constexpr glm::vec3 kSignTapSize{7, 5, 1.6f};

void BuildSignTap(engine::Scene& scene) {
  engine::Object& sign = scene.CreateObject("Hotel Sign");
  sign.GetTransform().SetPosition(kSignPosition);
  sign.GetTransform().SetLocalEulerAngles({0, kSignHeading, 0});
  sign.SetLayer(CameraController::kLayerWorld);
  auto& tap = sign.AddComponent<engine::BoxCollider>();
  tap.size = kSignTapSize;
  tap.center = {0, kSignTapSize.y / 2, 0};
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

void WirePrestige(PrestigeManager& p, UIManager& ui, Site site) {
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
  p.hooks.showSite = [self, site](int levelIndex, bool ready, float) {
    if (levelIndex < 0 || levelIndex >= self->LevelCount()) return;
    const auto& at = self->prestigeSetups[levelIndex].level.position;
    site.root->GetTransform().SetPosition({at[0], at[1], at[2]});
    // Only the next level's site stands (its index is the current level's number).
    const bool next = levelIndex == self->GetCurrentPrestige();
    site.root->SetActive(next && ready);
    site.outline->SetActive(next && ready);
  };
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
  p.hooks.panCameraHome = [](float size, float seconds, float delay) {
    CameraController* camera = CameraController::instance;
    if (camera == nullptr || camera->myTransform == nullptr) return;
    const glm::vec3 home = camera::RigPositionOver(kCameraHome, camera->myTransform->Forward());
    engine::Move(*camera->myTransform, home, seconds).Delay(delay).Ease(engine::Ease::OutCubic);
    camera->TweenOrthographicSize(size, seconds, delay);
  };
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

Progression BuildProgressionPanels(engine::Object& canvasRoot, UIManager& ui, GameManager& hub,
                                   const GameTables& tables, engine::Touch* touch) {
  Progression made;
  PrestigeManager& prestige = hub.GetObject().AddComponent<PrestigeManager>(hub, tables);
  made.prestige = &prestige;
  PanelConstruction& construction = BuildConstructionPanel(canvasRoot, ui, tables, touch, &prestige);
  made.construction = &construction;
  BuildRenovationScreens(canvasRoot, ui, prestige, static_cast<int>(tables.levels.size()));
  PopupBranding& branding = BuildBrandingPopup(canvasRoot, ui, tables);
  made.branding = &branding;

  Site site = BuildSite(canvasRoot.GetScene());
  BuildSignTap(canvasRoot.GetScene());
  WirePrestige(prestige, ui, site);
  PrestigeManager* p = &prestige;
  hub.hooks.checkPrestigeAvailability = [p] { p->CheckPrestigeAvailability(); };

  UIManager* manager = &ui;
  PopupBranding* b = &branding;
  prestige.hooks.reloadBranding = [b] { b->LoadHotelBranding(); };
  prestige.hooks.focusOnSign = [b] { b->FocusOnSign(false); };
  branding.hooks.currentLevel = [p] { return p->GetCurrentPrestige(); };
  branding.hooks.tutorialHasShown = [manager](const std::string& step) {
    return !manager->tutorial.hasShown || manager->tutorial.hasShown(step);
  };
  branding.hooks.zoomCamera = [](float size, float seconds, float delay) {
    if (CameraController::instance != nullptr) CameraController::instance->TweenOrthographicSize(size, seconds, delay);
  };

  PanelConstruction* c = &construction;
  auto& start = canvasRoot.AddComponent<ProgressionStart>();
  start.onStart = [manager, c, b] {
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
    camera->routes.hotelSign = [manager, b, camera](engine::Object& hit) {
      b->hooks.focusOnSign = [camera, &hit](bool tutorial) {
        camera->FocusOnObject(hit.GetTransform(), kSignOffset, !tutorial, false, kSignFocusSeconds, kSignAnchorOffset,
                              true);
      };
      const bool tutorial = b->hooks.tutorialHasShown && !b->hooks.tutorialHasShown("BRANDING");
      b->FocusOnSign(tutorial);
      manager->HideAllPanels();
      manager->Show(manager->panelBranding);
      b->Prepare();
    };
  };
  return made;
}

// Opens the construction panel on its Build tab: the HUD's BUILD button and a tap on a room not built yet.
void OpenConstructionBuild(UIManager& ui, PanelConstruction& construction) {
  OpenConstruction(ui, construction, PanelConstruction::Tab::Build);
}

}  // namespace paw::panels
