// The dog pages' wiring: the DOGS button, a guest tapped in the world, stroking a dog on its profile.
#include "scenes/panels/dog_panels.h"

#include <initializer_list>

#include <glm/common.hpp>

#include "engine/canvas/controls.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/touch.h"
#include "engine/scene/object.h"
#include "game/presentation/audio_manager.h"
#include "game/ui/panel.h"
#include "game/ui/panel_add_dogs.h"
#include "game/ui/panel_breed.h"
#include "game/ui/panel_client.h"
#include "game/ui/ui_manager.h"
#include "game/world/camera_controller.h"
#include "game/world/client.h"
#include "game/world/client_manager.h"
#include "scenes/hud/main_screen.h"
#include "scenes/kit/kit.h"

namespace paw::panels {
namespace {

// The tapped guest: its profile over a hidden main screen, the camera following it.
constexpr glm::vec3 kTappedGuestOffset{-6, 0, 6};

// Whether a finger on the screen went down inside one of the objects' rectangles.
bool StartedOn(const engine::Touch& touch, std::initializer_list<engine::Object*> objects) {
  // Each finger is judged by where it first touched, not by where it is now, so one that went down
  // on a button and then slid off still counts. Objects that are null, have no rectangle or are
  // inactive in the hierarchy can't match, and with no fingers down the answer is false.
  for (const engine::Finger* finger : touch.Fingers()) {
    for (engine::Object* object : objects) {
      const engine::RectTransform* rect = object != nullptr ? engine::RectOf(*object) : nullptr;
      if (rect == nullptr || !object->ActiveInHierarchy()) continue;
      const auto corners = rect->WorldCorners();
      // Two opposite corners span the box; taking the min and max of both keeps low below high
      // even when the rectangle is mirrored. Corners (300, 80) and (100, 200) give low (100, 80)
      // and high (300, 200).
      const glm::vec2 low = glm::min(glm::vec2(corners[0]), glm::vec2(corners[2]));
      const glm::vec2 high = glm::max(glm::vec2(corners[0]), glm::vec2(corners[2]));
      const glm::vec2 at = finger->startScreenPosition;
      if (at.x >= low.x && at.x <= high.x && at.y >= low.y && at.y <= high.y) return true;
    }
  }
  return false;
}

// The hit object may be a part nested inside the guest, so the search climbs from it through its
// parents and returns the nearest Client, or null once it passes the root.
Client* GuestHit(engine::Object& hit) {
  for (engine::Object* o = &hit; o != nullptr; o = o->Parent())
    if (auto* client = o->GetComponent<Client>()) return client;
  return nullptr;
}

}  // namespace

// Needs the profile already in the UI manager: without it nothing is bound. The hooks keep plain
// pointers to the manager, the profile and the touch input, so these must outlive the camera's use
// of them.
void BindGuestTaps(CameraController& cam, UIManager& ui, engine::Touch* touch) {
  if (ui.panelClient == nullptr) return;
  PanelClient* panel = ui.panelClient->GetObject().GetComponent<PanelClient>();
  if (panel == nullptr) return;
  CameraController* camera = &cam;
  PanelClient& profile = *panel;
  UIManager* manager = &ui;
  PanelClient* p = &profile;
  camera->routes.dog = [manager, p](engine::Object& hit) {
    Client* guest = GuestHit(hit);
    // An unset tutorial hook counts as a finished tutorial.
    const bool ftueDone = !manager->tutorial.ftueDone || manager->tutorial.ftueDone();
    // Refusals come before any panel is touched, so a refused tap leaves the screens as they were.
    if (guest == nullptr || !ftueDone || !guest->needs.needRoutine) return false;
    manager->Hide(manager->panelInGame);
    // The profile is given its guest before it is shown.
    p->Prepare(*guest);
    manager->Show(manager->panelClient);
    if (AudioManager::instance != nullptr) AudioManager::instance->SoundButton();
    if (CameraController* cam = CameraController::instance)
      cam->StartClientFocus(guest->GetTransform(), kTappedGuestOffset);
    return true;
  };
  CameraController::Stroking& stroking = camera->stroking;
  stroking.profileOpen = [manager] { return UIManager::IsOpen(manager->panelClient); };
  stroking.finishStrokeTutorial = [p] { p->FinishStrokeTutorial(); };
  stroking.showStrokeBackground = [p](float factor) { p->ShowStrokeBackground(factor); };
  stroking.fadeStrokeBackground = [p](float factor) { p->FadeStrokeBackground(factor); };
  // A press on one of the profile's own buttons high on the screen (the arrows) is no touch on the dog.
  stroking.closeProfile = [manager, p, touch] {
    // Returning here keeps the profile open. With a null touch the check is skipped and the
    // profile closes.
    if (touch != nullptr && StartedOn(*touch, {p->buttonPrevious, p->buttonNext})) return;
    if (AudioManager::instance != nullptr) AudioManager::instance->SoundButtonLow();
    manager->Hide(manager->panelClient);
    manager->Show(manager->panelInGame);
  };
}

DogPanels BuildDogPanels(engine::Object& canvasRoot, UIManager& ui, const hud::MainScreen& screen,
                         const DogPanelsWiring& wiring) {
  DogPanels panels;
  // Without tables no page is built: all three pointers stay null and the DOGS button is left
  // unbound.
  if (wiring.tables == nullptr) return panels;
  panels.addDogs = &BuildAddDogsPanel(canvasRoot, ui, screen, wiring);
  panels.profile = &BuildProfilePanel(canvasRoot, ui, wiring);
  panels.breed = &BuildBreedPanel(canvasRoot, ui, wiring);
  UIManager* manager = &ui;
  PanelAddDogs* dogs = panels.addDogs;
  if (screen.dogs.object != nullptr && screen.dogs.button != nullptr) {
    kit::Bind(*screen.dogs.object, screen.dogs.button->onClick, [manager, dogs] {
      manager->Hide(manager->panelInGame);
      manager->Show(manager->panelAddDogs);
      (void)dogs;
    });
  }
  return panels;
}

}  // namespace paw::panels
