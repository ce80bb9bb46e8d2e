// The missions panel, the store and the statistics panel, composed from the widget kit and wired in one
// call: each into the UI manager, the hub's tick into the missions, the main screen's STORE, MISSIONS and
// STATS buttons and its cash and gem pills into the panels that they open. Built once with the game
// scene under its root canvas; everything lives as long as the scene.
#pragma once

namespace engine {
class Object;
class Touch;
}  // namespace engine

namespace paw {
class AudioManager;
class GameManager;
class PanelMission;
class PanelStats;
class PanelStore;
class UIManager;
struct GameTables;
}  // namespace paw

namespace paw::scenes {
class PortraitLibrary;
}  // namespace paw::scenes

namespace paw::hud {
struct MainScreen;
}

namespace paw::panels {

struct ProgressionWiring {
  GameManager* hub = nullptr;
  const GameTables* tables = nullptr;
  AudioManager* audio = nullptr;
  engine::Touch* touch = nullptr;
  scenes::PortraitLibrary* portraits = nullptr;  // the guests' faces in the guest list
};

PanelStore& BuildStorePanel(engine::Object& canvasRoot, UIManager& ui, const hud::MainScreen& screen,
                            const ProgressionWiring& wiring);
PanelMission& BuildMissionsPanel(engine::Object& canvasRoot, UIManager& ui, const hud::MainScreen& screen,
                                 const ProgressionWiring& wiring);
PanelStats& BuildStatsPanel(engine::Object& canvasRoot, UIManager& ui, const ProgressionWiring& wiring);

// Opens the store over a closed main screen on its cash tab or its packs; the currency pills' bindings,
// which are made before the store, call it. Does nothing before the store is built.
void OpenStore(UIManager& ui, bool cashTab);

// All three, and the main screen's STORE, MISSIONS and STATS buttons that open them.
void BuildProgressionPanels(engine::Object& canvasRoot, UIManager& ui, const hud::MainScreen& screen,
                            const ProgressionWiring& wiring);

}  // namespace paw::panels
