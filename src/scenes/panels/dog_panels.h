// The dog pages of the game scene, composed from the widget kit and wired in one call: the DOGS panel (the
// creator of the player's own dogs and the breed gallery), the breed page and the guest profile. Each goes
// into the UI manager; the main screen's DOGS button opens the DOGS panel, a tapped guest in the world and
// a row of the guest list open the profile, and stroking a dog on its profile is wired to the camera. Built
// once with the game scene under its root canvas; everything lives as long as the scene.
#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Object;
class Touch;
}  // namespace engine

namespace paw {
class AudioManager;
class CameraController;
class GameManager;
class NativeManager;
class Panel;
class PanelAddDogs;
class PanelBreed;
class PanelClient;
class UIManager;
struct GameTables;
}  // namespace paw

namespace paw::hud {
struct MainScreen;
}

namespace paw::scenes {
class PortraitLibrary;
}

namespace paw::panels {

struct DogPanelsWiring {
  GameManager* hub = nullptr;
  const GameTables* tables = nullptr;
  AudioManager* audio = nullptr;
  NativeManager* native = nullptr;
  engine::Touch* touch = nullptr;
  scenes::PortraitLibrary* portraits = nullptr;
  std::filesystem::path assets;  // the baked models, for the creator's live preview
};

struct DogPanels {
  PanelAddDogs* addDogs = nullptr;
  PanelBreed* breed = nullptr;
  PanelClient* profile = nullptr;
};

PanelBreed& BuildBreedPanel(engine::Object& canvasRoot, UIManager& ui, const DogPanelsWiring& wiring);
// Fills the breed page with a breed (by its index) and opens it in place of `from`, which it returns to
// (may be null). Does nothing before the page is built.
void OpenBreedPage(UIManager& ui, int breed, Panel* from);
PanelClient& BuildProfilePanel(engine::Object& canvasRoot, UIManager& ui, const DogPanelsWiring& wiring);
PanelAddDogs& BuildAddDogsPanel(engine::Object& canvasRoot, UIManager& ui, const hud::MainScreen& screen,
                                const DogPanelsWiring& wiring);

// A guest tapped in the world opens its profile, and a finger held over the profile strokes it; bound once
// the world's camera is made.
void BindGuestTaps(CameraController& camera, UIManager& ui, engine::Touch* touch);

// All three and the DOGS button.
DogPanels BuildDogPanels(engine::Object& canvasRoot, UIManager& ui, const hud::MainScreen& screen,
                         const DogPanelsWiring& wiring);

// The portrait key of a breed's colour ("<model>-<coat index>").
std::string PortraitKey(const GameTables& tables, int breed, int variation);

}  // namespace paw::panels
