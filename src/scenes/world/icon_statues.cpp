#include "scenes/world/icon_statues.h"

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/scenery_renderer.h"
#include "engine/render/world_view.h"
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

// A statue of an icon still being collected is pale lilac stone; a complete icon's stands in gold.
constexpr glm::vec4 kStatueRevealed{0.86f, 0.82f, 0.95f, 1};
constexpr glm::vec4 kStatueUnlocked{1.0f, 0.83f, 0.42f, 1};
// A complete statue's shadow: a soft blob round its plinth, reaching a little away from the sun.
constexpr glm::vec3 kShadowShift{0.2f, 0, -0.4f};
constexpr glm::vec2 kShadowRadii{2.5f, 2.3f};
constexpr float kShadowAlpha = 0.5f;
constexpr float kShadowLift = 0.1f;   // over the verge's grass, which stands a little above the street
constexpr int kShadowDrawOrder = 20;  // over the props' ground, under the guests

// Draws a soft shadow under each shown shadow object (a complete statue's).
class StatueShadows : public engine::WorldLayer {
 public:
  std::vector<engine::Object*> shadows;

  StatueShadows() { drawOrder = kShadowDrawOrder; }

  void DrawWorld(const engine::WorldPass& pass) override {
    blobs_.clear();
    for (const engine::Object* shadow : shadows) {
      if (!shadow->ActiveInHierarchy()) continue;
      const engine::Transform& at = shadow->GetTransform();
      glm::vec3 centre = at.Position();
      centre.y = kShadowLift;
      blobs_.push_back({centre, kShadowRadii, at.EulerAngles().y, kShadowAlpha});
    }
    if (blobs_.empty()) return;
    if (!renderer_) renderer_ = std::make_unique<engine::BlobRenderer>();
    renderer_->Draw(blobs_, pass.camera);
  }

 private:
  std::unique_ptr<engine::BlobRenderer> renderer_;
  std::vector<engine::Blob> blobs_;
};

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
  auto& shadows = root.AddComponent<StatueShadows>();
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
    engine::Object& shadow = scene.CreateObject("Shadow", &statue);
    shadow.GetTransform().SetLocalPosition(kShadowShift);
    shadows.shadows.push_back(&shadow);
    statue.SetActive(false);
    icon.statue = &statue;
    icon.statueShadows = &shadow;
  }
  hall.colorStatueRevealed = kStatueRevealed;
  hall.colorStatueUnlocked = kStatueUnlocked;
  hall.hooks.tintStatue = [](engine::Object& statue, glm::vec4 colour) {
    if (auto* model = statue.GetComponent<rooms::PropModel>()) model->tint = glm::vec3(colour);
  };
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
