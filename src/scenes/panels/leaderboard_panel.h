// The online leaderboard panel: a sheet with a tab for each board (a statistic and its scope), the overall
// leader on a gold row of its own, and the 25 players around the player in a scrolling list of recycled
// rows, the player's own row green. Built once with the game scene under its root canvas and lives as long
// as it; any screen opens it on the boards it names, and closing it goes back to the main screen.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/backend_client.h"

namespace engine {
class Object;
}

namespace paw {
class LeaderboardGroup;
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
  Panel* closeTo = nullptr;  // the panel that closing it shows again; the main screen when null
};

Panel* BuildLeaderboardPanel(engine::Object& canvasRoot, UIManager& ui);

// Opens the panel (built with the game scene) on these boards; nothing when it was not built.
void OpenLeaderboard(UIManager& ui, const LeaderboardRequest& request);
// The same through the UI manager the panel was built with; false when there is no panel now.
bool OpenLeaderboard(const LeaderboardRequest& request);

// A board built into another panel's box of `size`: a tab for each label, the leader's row and a short list
// below; `tabsEnd` is the room left at the right of the tabs (for a button of the caller's). The caller names
// the tabs' statistics and save keys; the board loads when the box is shown.
LeaderboardGroup& EmbeddedLeaderboard(engine::Object& box, glm::vec2 size, const std::vector<std::string>& labels,
                                      float tabsEnd = 0);

// The quiz's board: today's scores, then the all-time bests.
LeaderboardRequest QuizLeaderboard();

// Every board the game keeps, as the settings' scores button shows them: the dog show's live challenge (its
// tabs as the show names them) and then the quiz's, each tab marked with its game; closing goes to `closeTo`.
LeaderboardRequest AllLeaderboards(const std::vector<LeaderboardTab>& showTabs, Panel* closeTo);

}  // namespace paw::panels
