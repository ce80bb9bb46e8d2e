// The daily quiz's panel, composed from the widget kit and wired in one call: into the UI manager, the
// hub's next quiz date, the game services' quiz leaderboard, the reminders, the analytics, the sounds and
// the settings' sound slider, the "Quiz" reward that opens the next quiz at once, and the main screen's
// QUIZ button that opens it. Built once with the game scene under its root canvas; lives as long as it.
#pragma once

namespace engine {
class Object;
}

namespace paw {
class AdsManager;
class GameManager;
class PanelQuiz;
class UIManager;
struct GameTables;
}  // namespace paw

namespace paw::hud {
struct MainScreen;
}

namespace paw::panels {

struct QuizWiring {
  GameManager* hub = nullptr;
  AdsManager* ads = nullptr;
  const GameTables* tables = nullptr;  // the bank; without it no quiz is built
};

// Null without tables.
PanelQuiz* BuildQuizPanel(engine::Object& canvasRoot, UIManager& ui, const hud::MainScreen& screen,
                          const QuizWiring& wiring);

}  // namespace paw::panels
