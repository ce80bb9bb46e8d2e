// The welcome-back and rating popups, composed from the widget kit: each a cream box under a bone plaque
// over a dimmed world, with its buttons. Built once with the game scene under its root canvas and wired into
// the UI manager as `panelWelcome` and `panelRate`; they live as long as the scene. Closing either brings
// the main screen back, as both open alone (every other panel is closed first).
#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace engine {
class Object;
class Shape;
}  // namespace engine

namespace paw {
class AdsManager;
class GameManager;
class NativeManager;
class PanelRate;
class PanelWelcome;
class UIManager;
}  // namespace paw

namespace paw::panels {

// The frame both popups share: a dimmer that keeps fingers from the world, the cream box of `size` centred
// `lift` above the screen's middle, and the plaque with `title` across its top edge. Returns the box.
engine::Shape& PopupFrame(engine::Object& panel, glm::vec2 size, float lift, std::string title);

// The hub pays the away bonus and opens the panel on return; the adapter plays the doubling video. Either
// may be missing (a test's lone panel).
PanelWelcome& BuildWelcomePanel(engine::Object& canvasRoot, UIManager& ui, GameManager* hub, AdsManager* ads);

// The review prompt and the "don't ask again" choice go through the native adapter, when there is one.
PanelRate& BuildRatePanel(engine::Object& canvasRoot, UIManager& ui, NativeManager* native);

}  // namespace paw::panels
