// The dog show's panel, composed from the widget kit over the show's stage: the intro view (the schedule of
// challenges with the live one highlighted, the standings tab, the day's and the all-time best, PLAY with
// the tickets left), the start view with the participant, the four games' interfaces, the second-chance
// offer and the result view. Built once with the game scene under its root canvas and wired into the UI
// manager as `panelEvent`, into the main screen's dog-show button, the hub's new show day and the reward
// videos of the show; it lives as long as the scene.
#pragma once

#include <vector>

#include "scenes/panels/leaderboard_panel.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace paw {
class AdsManager;
class GameManager;
class PanelEvent;
class UIManager;
}  // namespace paw

namespace paw::hud {
struct MainScreen;
}

namespace paw::scenes {
struct SceneContext;
}

namespace paw::panels {

// The boards of the live challenge, as the show's standings name them: today's bests, then the bests ever.
std::vector<LeaderboardTab> ShowLeaderboardTabs(PanelEvent& show);

// The adapter may be missing; the show's reward videos then never come.
PanelEvent& BuildShowPanel(engine::Scene& scene, engine::Object& canvasRoot, UIManager& ui, hud::MainScreen& screen,
                           GameManager& hub, AdsManager* ads, const scenes::SceneContext& context);

}  // namespace paw::panels
