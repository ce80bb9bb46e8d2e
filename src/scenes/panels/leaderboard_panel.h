// The online leaderboard panel: a sheet with a tab for each board (a statistic and its scope), the overall
// leader on a gold row of its own, and the 25 players around the player in a scrolling list of recycled
// rows, the player's own row green. Built once with the game scene under its root canvas and lives as long
// as it; any screen opens it on the boards it names, and closing it goes back to the main screen.
#pragma once

#include <string>
#include <vector>

#include "platform/backend_client.h"

namespace engine {
class Object;
}

namespace paw {
class Panel;
class UIManager;
}  // namespace paw

namespace paw::panels {

struct LeaderboardTab {
  std::string label;      // on the tab, in capitals
  std::string statistic;  // the backend's statistic or board
  platform::BackendScope scope = platform::BackendScope::AllTime;
  std::string saveKey;  // the player's own value (an int in the save), sent before the board is shown; may be empty
};

struct LeaderboardRequest {
  std::string title = "LEADERBOARD";
  std::vector<LeaderboardTab> tabs;  // one to four
  int selected = 0;
  bool uploadFirst = false;  // send the player's values under the tabs' save keys first
};

Panel* BuildLeaderboardPanel(engine::Object& canvasRoot, UIManager& ui);

// Opens the panel (built with the game scene) on these boards; nothing when it was not built.
void OpenLeaderboard(UIManager& ui, const LeaderboardRequest& request);
// The same through the UI manager the panel was built with; false when there is no panel now.
bool OpenLeaderboard(const LeaderboardRequest& request);

// The quiz's board: today's scores, then the all-time bests.
LeaderboardRequest QuizLeaderboard();

}  // namespace paw::panels
