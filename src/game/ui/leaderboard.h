// The online leaderboards: LeaderboardEntry (one row: name, score, rank, the player's own row coloured),
// Leaderboard (the overall leader in a row of its own, then up to 25 entries around the player in a
// scrolling list whose few row views are recycled as it scrolls, with a snap to the player's row) and
// LeaderboardGroup (the tabs, one a statistic, that drive one list). Each lives on its object as long as the
// panel that holds it. The answers come from the backend connection; a fetch stopped by a newer one drops
// its answers, so one tab's scores never show under another. Names come from other players and are drawn
// as plain text.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/input/listeners.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "platform/backend_client.h"

namespace engine {
class Graphic;
class Object;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace paw {

namespace leaderboard {

constexpr float kRowHeight = 100;  // canvas units; data index d sits at y = -(100 d + 50) in the content
constexpr int kAroundEntries = 25;

// The part of a display name shown: up to (not including) its first "#", so a default name shows as
// "PAWTALLOW " without its number.
std::string_view ShownName(std::string_view name);

// The first data index in view for the content's anchored y: floor(y / row height), held to
// 0..max(0, entries - rowViews).
int Shift(float contentY, int entries, int rowViews);

// Which data index each row view shows at a shift: the R consecutive items from `shift`, each on the view
// whose number is its index mod R, so one scroll step moves only the row that leaves one end to the other.
// -1 for a view with nothing to show.
std::vector<int> RowData(int shift, int entries, int rowViews);

// The content's anchored y that brings data index `index` into view with `rowsAbove` rows above it (fewer
// near the top): by default as the third row.
float SnapY(int index, int rowsAbove = 2);

}  // namespace leaderboard

class LeaderboardEntry : public engine::Component {
 public:
  struct Data {
    std::string name;
    int64_t score = 0;
    int rank = 0;  // 1-based
    bool isPlayer = false;
  };

  Data data;
  engine::Text* textName = nullptr;
  engine::Text* textScore = nullptr;
  engine::Text* textRank = nullptr;  // optional
  engine::Graphic* imageBackground = nullptr;
  // The background's colours; by default the palette's (ColorManager) when it exists.
  std::optional<glm::vec4> colourNormal, colourPlayer;

  void SetEntry(const std::string& nameToSet, int64_t scoreToSet, int rankToSet, bool isPlayerToSet);
};

class Leaderboard : public engine::Component {
 public:
  std::string backendLeaderboardStatName;
  platform::BackendScope scope = platform::BackendScope::AllTime;  // today's bests start empty at 00:00 UTC
  engine::Object* groupLoading = nullptr;
  engine::Object* groupNoScores = nullptr;
  engine::ScrollRect* scrollRectOtherEntries = nullptr;
  std::vector<engine::RectTransform*> entriesOtherRTs;  // the R row views, each with a LeaderboardEntry
  LeaderboardEntry* entryLeader = nullptr;
  int limitEntries = leaderboard::kAroundEntries;
  // Rows left above the player's after the snap; a list only two rows high keeps one, so the player shows.
  int snapRowsAbove = 2;
  int shiftLast = 0, shiftCurrent = 0;
  std::vector<LeaderboardEntry::Data> entriesOtherData;
  static constexpr float kSnapSeconds = 0.75f;

  // Who asks: by default the backend connection's client and its player id.
  std::function<platform::BackendClient*()> backend;
  std::function<std::string()> playerId;

  // The list refreshed last, while it exists (the driver reads it).
  static inline Leaderboard* lastRefreshed = nullptr;
  ~Leaderboard() override;

  // Hides the leader row and every row view, stops a running fetch and starts a new one.
  void Refresh();
  // Places the rows for the content's present scroll.
  void OnScroll();

  // The fetch now running (for tests): its number, counted from 1.
  uint64_t FetchNumber() const { return fetch_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine FetchBackendLeaderboard(std::string statisticName, uint64_t fetch);
  void FillLeader(const std::vector<platform::BackendLeaderboardEntry>& top);
  void FillList(const std::vector<platform::BackendLeaderboardEntry>& around);
  void PlaceRows(int shift);
  void SnapTo(int index);
  void StopFetch();
  LeaderboardEntry* Row(size_t view) const;
  platform::BackendClient* Client() const;
  std::string PlayerId() const;

  engine::RoutineHandle fetchLeaderboardRoutine;
  uint64_t fetch_ = 0;
  std::vector<platform::BackendRequestId> requests_;
  engine::Subscription scrolled_;
  bool refreshPending_ = false;
};

class LeaderboardGroup : public engine::Component {
 public:
  struct LeaderboardInfo {
    std::string name;
    std::string leaderboardStatName;
    std::string saveKey;  // the player's own value, an int in the save
    platform::BackendScope scope = platform::BackendScope::AllTime;
    engine::Object* toggle = nullptr;
    engine::Text* leaderboardTabText = nullptr;
  };

  glm::vec4 colorLeaderboardTabSelected{1, 1, 1, 1}, colorLeaderboardTabNonSelected{1, 1, 1, 0.6f};
  bool refreshOnEnable = true;
  // Sends the player's stored values of the tabs before the list loads; a value of 0 is no best and stays
  // off the boards.
  bool syncStatsOnEnable = false;
  std::vector<LeaderboardInfo> leaderboardInfo;
  Leaderboard* leaderboard = nullptr;
  int selected = 0;  // the tab whose toggle is on

  void SelectLeaderboard(engine::Object* leaderboardToggle);

 protected:
  void OnEnable() override;

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // the upload's answer finds it gone with the group
};

}  // namespace paw
