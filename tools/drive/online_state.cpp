/*
 * Builds the JSON for the backend connection and the leaderboard from two static pointers, read
 * afresh on each call. OnlineState takes the sign-in facts first, then gathers the rows on show,
 * sorts them and turns each into JSON through Row. It only reads the game's objects and keeps none
 * of the pointers once it returns.
 */
#include "drive/online_state.h"

#include <algorithm>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/services/live_ops_manager.h"
#include "game/ui/leaderboard.h"

namespace drive {
namespace {

// The drawn text wins over the stored name, so a script compares with what is on screen; the
// stored one serves when the entry has no text object.
nlohmann::json Row(const paw::LeaderboardEntry& entry) {
  return {{"rank", entry.data.rank},
          {"name", entry.textName != nullptr ? entry.textName->String() : entry.data.name},
          {"score", entry.data.score},
          {"player", entry.data.isPlayer}};
}

bool Shown(const engine::Object* object) { return object != nullptr && object->ActiveInHierarchy(); }

}  // namespace

nlohmann::json OnlineState() {
  const paw::LiveOpsManager* online = paw::LiveOpsManager::instance;
  if (online == nullptr) return nullptr;
  nlohmann::json state = {{"loggedIn", online->IsLoggedIn()}, {"playerId", online->backendPlayerId}};
  // With no refreshed board the answer has no board member at all, rather than a null one.
  if (const paw::Leaderboard* board = paw::Leaderboard::lastRefreshed) {
    nlohmann::json rows = nlohmann::json::array();
    // Top to bottom, as the rows stand in the list.
    std::vector<const paw::LeaderboardEntry*> shown;
    for (const engine::RectTransform* rect : board->entriesOtherRTs)
      if (rect != nullptr && Shown(&rect->GetObject()))
        if (const auto* entry = rect->GetObject().GetComponent<paw::LeaderboardEntry>()) shown.push_back(entry);
    // std::sort is not stable, so entries of equal rank may come out in either order.
    std::sort(shown.begin(), shown.end(), [](const auto* a, const auto* b) { return a->data.rank < b->data.rank; });
    for (const paw::LeaderboardEntry* entry : shown) rows.push_back(Row(*entry));
    state["board"] = {
        {"statistic", board->backendLeaderboardStatName},
        {"loading", Shown(board->groupLoading)},
        {"empty", Shown(board->groupNoScores)},
        {"leader", board->entryLeader != nullptr && Shown(&board->entryLeader->GetObject()) ? Row(*board->entryLeader)
                                                                                            : nlohmann::json()},
        {"rows", rows}};
  }
  return state;
}

}  // namespace drive
