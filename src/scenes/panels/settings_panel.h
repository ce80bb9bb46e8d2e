// The settings panel, composed from the widget kit: a full-screen sheet under the title plaque with a
// scrolling list of cream boxes (sound, music and frame rate; the four switches; the game services; the
// player's id, the version, support and the privacy policy) and the close button. Built once with the game
// scene under its root canvas, wired into the UI manager as `panelSettings`; it lives as long as the scene.
// The hub's load feeds the saved settings through the panel (closed, so nothing is saved or sounds).
#pragma once

#include <functional>
#include <string>

namespace engine {
class Object;
class Touch;
}  // namespace engine

namespace platform {
struct Services;
}

namespace paw {
class AudioManager;
class GameManager;
class PanelSettings;
class UIManager;
}  // namespace paw

namespace paw::panels {

// What the panel reaches beyond the interface; every part may be missing (a test's lone panel).
struct SettingsWiring {
  GameManager* hub = nullptr;
  AudioManager* audio = nullptr;
  platform::Services* services = nullptr;
  engine::Touch* touch = nullptr;
  std::function<void(int fps)> setFrameRate;
  std::string appVersion;
};

PanelSettings& BuildSettingsPanel(engine::Object& canvasRoot, UIManager& ui, const SettingsWiring& wiring);

}  // namespace paw::panels
