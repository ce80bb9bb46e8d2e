// The achievements sheet: the game services' own list of what the player has achieved, drawn by the game
// on the desktop. A bar of how many are unlocked under the plaque, then a scrolling list with a box for each
// achievement (its picture, its name and what it asks), green with a tick once unlocked, dimmed with a
// padlock before. Built once with the game scene under its root canvas and lives as long as it; the
// settings' achievements button opens it through the game services, and closing it goes back to the
// settings.
#pragma once

#include <set>
#include <string>

namespace engine {
class Object;
}

namespace paw {
struct GameTables;
class Panel;
class UIManager;
}  // namespace paw

namespace paw::panels {

Panel* BuildAchievementsPanel(engine::Object& canvasRoot, UIManager& ui, const GameTables* tables);

// Shows the sheet with these achievements unlocked; false when it was not built.
bool OpenAchievements(const std::set<std::string>& unlocked);

}  // namespace paw::panels
