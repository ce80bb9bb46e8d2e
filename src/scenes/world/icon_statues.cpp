#include "scenes/world/icon_statues.h"

#include <cctype>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/collection/panel_icon.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/ui/panel.h"
#include "game/ui/ui_manager.h"
#include "game/world/camera_controller.h"
#include "scenes/world/rooms.h"

namespace paw::scenes {

namespace {

constexpr int kTapLayer = 8;               // one of the layers the camera's taps reach
constexpr glm::vec3 kGroundBox{12, 1, 5};  // covers four statues and their plinths
constexpr float kFacing = 0;               // degrees about y: the statues face the camera's side of the street

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void BuildIconStatues(engine::Scene& scene, PanelIcon& hall, CameraController* camera, UIManager& ui) {
  engine::Object& root = scene.CreateObject("Icon Statues");
  root.GetTransform().SetPosition(kStatuesMiddle);
  root.GetTransform().SetEulerAngles({0, kFacing, 0});
  hall.statuesParent = &root.GetTransform();
  engine::Object& ground = scene.CreateObject("Icon Ground", &root);
  ground.SetLayer(kTapLayer);
  engine::BoxCollider& box = ground.AddComponent<engine::BoxCollider>();
  box.size = kGroundBox;
  box.center = {0, 0, -kStatueSetBack};
  hall.statuesGround = &ground;
  for (PanelIcon::Icon& icon : hall.icons) {
    if (icon.record == nullptr) continue;
    engine::Object& statue = scene.CreateObject("Icon Statue " + icon.record->name, &root);
    statue.AddComponent<rooms::PropModel>("statues/icon-" + Lower(icon.record->name) + ".prop");
    statue.GetTransform().SetLocalEulerAngles({0, 0, 0});
    statue.SetActive(false);
    icon.statue = &statue;
  }
  hall.RefreshIcons();
  if (camera == nullptr) return;
  UIManager* manager = &ui;
  camera->routes.icon = [manager](engine::Object&) {
    const GameManager* hub = GameManager::instance;
    if (hub != nullptr && !hub->loaded.ftueDone) return false;
    if (manager->panelIcon == nullptr) return false;
    manager->Hide(manager->panelInGame);
    manager->Show(manager->panelIcon);
    if (AudioManager* audio = AudioManager::instance) audio->SoundButton();
    return true;
  };
}

}  // namespace paw::scenes
