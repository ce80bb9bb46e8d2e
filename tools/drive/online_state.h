// The backend connection and the leaderboard on show as the driver's `state` shows them under "online":
// whether the game is signed in, its account id, and the list refreshed last (loading, its empty notice,
// the leader and the rows with their rank, name as drawn, score and whether the row is the player's).
#pragma once

#include <nlohmann/json.hpp>

namespace drive {

// Null when the game has no backend connection.
nlohmann::json OnlineState();

}  // namespace drive
