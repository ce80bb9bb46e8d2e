// The game scene's settings, welcome-back and rating panels and the reward video's card, built and wired in
// one call: each panel into the UI manager, the hub's load and return into the settings and welcome-back
// panels, the advertising adapter's toasts into the UI manager's, and, where the platform has no video
// service, the card as its player. Everything lives as long as the scene.
#pragma once

#include <functional>

namespace engine {
class Object;
class Touch;
}  // namespace engine

namespace platform {
struct Services;
}

namespace paw {
class AdsManager;
class AudioManager;
class GameManager;
struct GameTables;
class NativeManager;
class UIManager;
}  // namespace paw

namespace paw::panels {

// Each part may be missing; what it would wire is then left out.
struct PanelsWiring {
  GameManager* hub = nullptr;
  AudioManager* audio = nullptr;
  AdsManager* ads = nullptr;
  NativeManager* native = nullptr;
  platform::Services* services = nullptr;
  engine::Touch* touch = nullptr;
  std::function<void(int fps)> setFrameRate;
  const GameTables* tables = nullptr;  // the boost's tiers and the calendar's days; without them neither is built
};

void BuildPanels(engine::Object& canvasRoot, UIManager& ui, const PanelsWiring& wiring);

}  // namespace paw::panels
