/*
 * Fetches a ranking from the backend and shows it as a leader row plus a scrolling list drawn with
 * a fixed set of reused row views. The group sets the statistic and scope on the list and then
 * refreshes it, which starts a routine that waits for two chained requests and fills the rows from
 * their answers. Scrolling and the snap to the player both work out which entries are in the
 * window and place the views again when it moves. A fetch counter, raised whenever a fetch is
 * stopped, ties each answer to its own fetch.
 */
#include "game/ui/leaderboard.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/core/cache.h"
#include "game/core/color_manager.h"
#include "game/services/live_ops_manager.h"

namespace paw {

namespace leaderboard {

// Without a '#', find gives npos and the whole name is kept; "Ann#12" gives "Ann". The result
// points into the argument's characters, so it must not outlive them.
std::string_view ShownName(std::string_view name) { return name.substr(0, name.find('#')); }

int Shift(float contentY, int entries, int rowViews) {
  const int most = std::max(0, entries - rowViews);
  if (!(contentY > 0)) return 0;  // also a NaN
  const float rows = std::floor(contentY / kRowHeight);
  // Compared as floats before the cast, because casting a float too large for an int is undefined.
  return rows >= static_cast<float>(most) ? most : static_cast<int>(rows);
}

std::vector<int> RowData(int shift, int entries, int rowViews) {
  std::vector<int> shown(static_cast<size_t>(std::max(rowViews, 0)), -1);
  for (int view = 0; view < rowViews; ++view) {
    // Each view takes the one index in the window that equals its own number modulo rowViews, so a
    // scroll of one row changes the entry of one view only. With shift 2 and 5 views, views 0 to 4
    // show 5, 6, 2, 3, 4. Adding rowViews corrects the negative remainder when view is below
    // shift.
    const int index = shift + ((view - shift) % rowViews + rowViews) % rowViews;
    // Views left at -1 have no entry, and PlaceRows hides them.
    if (view < entries && index < entries) shown[static_cast<size_t>(view)] = index;
  }
  return shown;
}

// Leaves rowsAbove rows visible over the target: index 10 with 3 above scrolls by 7 rows, and an
// index near the top gives 0.
float SnapY(int index, int rowsAbove) {
  return static_cast<float>(std::max(0, index - std::max(0, rowsAbove))) * kRowHeight;
}

}  // namespace leaderboard

// --- LeaderboardEntry -------------------------------------------------------------------------------------

void LeaderboardEntry::SetEntry(const std::string& nameToSet, int64_t scoreToSet, int rankToSet, bool isPlayerToSet) {
  data = {nameToSet, scoreToSet, rankToSet, isPlayerToSet};
  if (textName != nullptr) textName->SetText(std::string(leaderboard::ShownName(nameToSet)));
  if (textScore != nullptr) textScore->SetText(std::to_string(scoreToSet));
  if (textRank == nullptr) return;
  textRank->SetText(std::to_string(rankToSet));
  if (imageBackground == nullptr) return;
  const ColorManager* palette = ColorManager::instance;
  // The row's own colour wins, then the shared palette, then white when there is no ColorManager.
  const glm::vec4 normal = colourNormal.value_or(palette ? palette->leaderboardNormal : glm::vec4(1));
  const glm::vec4 player = colourPlayer.value_or(palette ? palette->leaderboardPlayer : glm::vec4(1));
  imageBackground->SetColor(isPlayerToSet ? player : normal);
}

// --- Leaderboard ------------------------------------------------------------------------------------------

// The group may refresh the list before the list itself has woken: the defaults are not waited for.
platform::BackendClient* Leaderboard::Client() const {
  if (backend) return backend();
  return LiveOpsManager::instance ? LiveOpsManager::instance->Backend() : nullptr;
}

// The client may have signed in (for the cloud copy) before the connection's own sign-in has come back.
std::string Leaderboard::PlayerId() const {
  // An empty result means the player is unknown, and FillList then marks no row as the player's.
  if (playerId) return playerId();
  if (LiveOpsManager::instance != nullptr && !LiveOpsManager::instance->backendPlayerId.empty())
    return LiveOpsManager::instance->backendPlayerId;
  const platform::BackendClient* client = Client();
  return client != nullptr ? client->PlayerId() : std::string();
}

void Leaderboard::Awake() {
  if (scrollRectOtherEntries != nullptr)
    scrolled_ = scrollRectOtherEntries->onValueChanged.Subscribe([this](glm::vec2) { OnScroll(); });
}

void Leaderboard::OnDisable() { StopFetch(); }

// Null for a view out of range or an empty slot, so callers must check the result.
LeaderboardEntry* Leaderboard::Row(size_t view) const {
  return view < entriesOtherRTs.size() && entriesOtherRTs[view] != nullptr
             ? entriesOtherRTs[view]->GetObject().GetComponent<LeaderboardEntry>()
             : nullptr;
}

// Runs before every new fetch as well as on disable, so it has to work when nothing is running.
// requests_ can still hold the id of the top request after that has been answered, so Cancel may
// be given finished ids.
void Leaderboard::StopFetch() {
  if (fetchLeaderboardRoutine) GetWorld().Routines().Kill(fetchLeaderboardRoutine);
  fetchLeaderboardRoutine = {};
  if (platform::BackendClient* client = Client())
    for (platform::BackendRequestId id : requests_) client->Cancel(id);
  requests_.clear();
  ++fetch_;  // any answer still on its way belongs to a stopped fetch
}

Leaderboard::~Leaderboard() {
  // Clears the shared pointer only if it still names this list, since another may have refreshed
  // later.
  if (lastRefreshed == this) lastRefreshed = nullptr;
}

void Leaderboard::Refresh() {
  lastRefreshed = this;
  // The old rows are hidden first, so they do not stand under a newly chosen tab while its answers
  // are awaited.
  if (entryLeader != nullptr) entryLeader->GetObject().SetActive(false);
  for (engine::RectTransform* row : entriesOtherRTs)
    if (row != nullptr) row->GetObject().SetActive(false);
  StopFetch();
  // Asked for while the panel is still waking (its group enables before this list): started once it is on.
  refreshPending_ = !IsActiveAndEnabled();
  if (refreshPending_) return;
  // StopFetch has just raised fetch_, so it must run before this line: the routine carries the new
  // number and earlier answers no longer match.
  fetchLeaderboardRoutine =
      StartRoutine(FetchBackendLeaderboard(backendLeaderboardStatName, fetch_), engine::RoutineLife::kStopOnDisable);
}

void Leaderboard::OnEnable() {
  // Refresh works out refreshPending_ again, now with the list on, so a waiting request is served
  // once.
  if (refreshPending_) Refresh();
}

// The name is taken by value because the routine outlives the call and the member may change while
// it is suspended.
engine::Routine Leaderboard::FetchBackendLeaderboard(std::string statisticName, uint64_t fetch) {
  if (groupLoading != nullptr) groupLoading->SetActive(true);
  if (groupNoScores != nullptr) groupNoScores->SetActive(false);
  platform::BackendClient* client = Client();
  if (client == nullptr || !client->IsLoggedIn()) co_return;

  // Both answers are checked against the fetch they belong to: a late answer of a stopped fetch is dropped.
  struct Answers {
    std::optional<std::vector<platform::BackendLeaderboardEntry>> top, around;
    bool failed = false;
  };
  // Shared with the callbacks, which may still hold it after the routine has been stopped and its
  // frame destroyed.
  auto answers = std::make_shared<Answers>();
  auto report = [answers](const platform::BackendError& error) {
    answers->failed = true;
    spdlog::error("{}", platform::BackendClient::ErrorReport(error));
  };
  requests_.push_back(client->GetTopEntries(
      statisticName, scope, 0, 1,
      [this, answers, report, statisticName,
       fetch](const platform::BackendResult<std::vector<platform::BackendLeaderboardEntry>>& top) {
        if (fetch != fetch_) return;
        if (!top) return report(top.error);
        answers->top = *top;
        // Looked up again, as the client may be gone by the time the first answer arrives.
        platform::BackendClient* again = Client();
        if (again == nullptr) return;
        requests_.push_back(again->GetEntriesAroundPlayer(
            statisticName, scope, leaderboard::kAroundEntries,
            [this, answers, report,
             fetch](const platform::BackendResult<std::vector<platform::BackendLeaderboardEntry>>& around) {
              if (fetch != fetch_) return;
              if (!around) return report(around.error);
              answers->around = *around;
            }));
      }));
  // The second request is sent only after the first has succeeded, so once `around` is set, `top`
  // is set too. The callbacks only store data; the rows are filled here, in a routine that stops
  // when the list is disabled.
  while (!answers->around) {
    co_await engine::NextFrame();
  }
  requests_.clear();
  FillLeader(*answers->top);
  FillList(*answers->around);
}

void Leaderboard::FillLeader(const std::vector<platform::BackendLeaderboardEntry>& top) {
  if (top.empty() || entryLeader == nullptr) return;
  const platform::BackendLeaderboardEntry& first = top.front();
  entryLeader->GetObject().SetActive(true);
  // Positions count from 0 and ranks from 1. The leader row is never marked as the player's, even
  // if the player leads.
  entryLeader->SetEntry(first.displayName, first.value, static_cast<int>(first.position + 1), false);
}

void Leaderboard::FillList(const std::vector<platform::BackendLeaderboardEntry>& around) {
  const size_t n = around.size();
  if (n > 0) {
    const std::string me = PlayerId();
    std::vector<LeaderboardEntry::Data> data;
    data.reserve(n);
    for (const platform::BackendLeaderboardEntry& entry : around) {
      const int rank = static_cast<int>(entry.position + 1);
      if (entry.position == 0) {
        // The overall leader already has the leader row.
        if (entryLeader != nullptr) {
          entryLeader->GetObject().SetActive(true);
          entryLeader->SetEntry(entry.displayName, entry.value, rank, false);
        }
        continue;
      }
      // An empty id must not match an entry whose own id is empty.
      data.push_back({entry.displayName, entry.value, rank, !me.empty() && entry.playerId == me});
    }
    entriesOtherData = std::move(data);
    limitEntries = static_cast<int>(entriesOtherData.size());
    // Ends any fling left from the previous list before the content is resized and moved back to
    // the top.
    if (scrollRectOtherEntries != nullptr) scrollRectOtherEntries->StopMovement();
    if (engine::RectTransform* content = scrollRectOtherEntries ? scrollRectOtherEntries->Content() : nullptr) {
      // The height covers all entries, not just the views, so the scroll range fits the whole
      // list; the leader, skipped above, takes no space.
      content->SetSizeDelta({content->SizeDelta().x, static_cast<float>(limitEntries) * leaderboard::kRowHeight});
      content->SetAnchoredPositionY(0);
    }
    shiftLast = -1;  // every row is placed afresh
    PlaceRows(0);
    shiftCurrent = 0;
    const auto player = std::find_if(entriesOtherData.begin(), entriesOtherData.end(),
                                     [](const LeaderboardEntry::Data& d) { return d.isPlayer; });
    // A player who is the leader or is absent from the answer has no row here, and the list stays
    // at the top.
    if (player != entriesOtherData.end()) SnapTo(static_cast<int>(player - entriesOtherData.begin()));
  }
  if (groupLoading != nullptr) groupLoading->SetActive(false);
  // `n` still counts the leader, so a ranking with the leader alone does not show the no-scores
  // group.
  if (groupNoScores != nullptr) groupNoScores->SetActive(n == 0);
}

void Leaderboard::OnScroll() {
  const engine::RectTransform* content = scrollRectOtherEntries ? scrollRectOtherEntries->Content() : nullptr;
  if (content == nullptr) return;
  const int shift =
      leaderboard::Shift(content->AnchoredPosition().y, limitEntries, static_cast<int>(entriesOtherRTs.size()));
  shiftCurrent = shift;
  // Called on every scroll change and tween step, but rows are placed only when the window has
  // moved by a whole row.
  if (shift != shiftLast) PlaceRows(shift);
}

// Every view is placed, not only the two at the ends: a fling or a snap may move the list by many rows
// between two frames.
void Leaderboard::PlaceRows(int shift) {
  const int views = static_cast<int>(entriesOtherRTs.size());
  // Taking the smaller count keeps every index from RowData inside entriesOtherData.
  const int entries = std::min(limitEntries, static_cast<int>(entriesOtherData.size()));
  const std::vector<int> shown = leaderboard::RowData(shift, entries, views);
  for (int view = 0; view < views; ++view) {
    engine::RectTransform* row = entriesOtherRTs[static_cast<size_t>(view)];
    if (row == nullptr) continue;
    const int index = shown[static_cast<size_t>(view)];
    row->GetObject().SetActive(index >= 0);
    if (index < 0) continue;
    // Content runs downwards from 0, and the half row aims at the row's middle: index 2 lies 2.5
    // row heights down.
    row->SetAnchoredPositionY(-(leaderboard::kRowHeight * static_cast<float>(index) + leaderboard::kRowHeight / 2));
    if (LeaderboardEntry* entry = Row(static_cast<size_t>(view))) {
      const LeaderboardEntry::Data& d = entriesOtherData[static_cast<size_t>(index)];
      entry->SetEntry(d.name, d.score, d.rank, d.isPlayer);
    }
  }
  shiftLast = shift;
}

void Leaderboard::SnapTo(int index) {
  engine::ScrollRect* scroll = scrollRectOtherEntries;
  engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
  if (content == nullptr) return;
  // Switched off and on: that stops its own motion; off again while the tween moves the content.
  scroll->SetEnabled(false);
  scroll->SetEnabled(true);
  scroll->StopMovement();
  scroll->SetEnabled(false);
  // Ends an earlier snap, so two tweens do not pull the content to different places.
  engine::KillTweens(*this);
  Leaderboard* self = this;
  // OnUpdate calls OnScroll directly, so the rows keep up without relying on the switched-off
  // scroll rect. Then does a last placement at the final position before handing scrolling back to
  // the user.
  engine::To<float>(
      *this, [content] { return content->AnchoredPosition().y; },
      [content](float y) { content->SetAnchoredPositionY(y); }, leaderboard::SnapY(index, snapRowsAbove), kSnapSeconds)
      .Ease(engine::Ease::OutCubic)
      .OnUpdate([self] { self->OnScroll(); })
      .Then([self, scroll] {
        self->OnScroll();
        scroll->SetEnabled(true);
      });
}

// --- LeaderboardGroup -------------------------------------------------------------------------------------

void LeaderboardGroup::SelectLeaderboard(engine::Object* leaderboardToggle) {
  // The loop goes on after a match because the remaining tabs still need their unselected colour.
  // A toggle that matches no tab leaves `selected` and the list as they were.
  for (size_t i = 0; i < leaderboardInfo.size(); ++i) {
    LeaderboardInfo& info = leaderboardInfo[i];
    const bool chosen = info.toggle == leaderboardToggle;
    if (info.leaderboardTabText != nullptr)
      info.leaderboardTabText->SetColor(chosen ? colorLeaderboardTabSelected : colorLeaderboardTabNonSelected);
    if (!chosen) continue;
    selected = static_cast<int>(i);
    if (leaderboard != nullptr) {
      // Statistic and scope must both be set before Refresh, which starts a fetch that reads them.
      leaderboard->backendLeaderboardStatName = info.leaderboardStatName;
      leaderboard->scope = info.scope;
      leaderboard->Refresh();
    }
  }
}

void LeaderboardGroup::OnEnable() {
  if (leaderboard == nullptr || leaderboardInfo.empty()) return;
  // Brings an out-of-range choice back to a real tab. The empty check above is needed here too:
  // with no tabs the upper limit would be -1, below the lower one, which std::clamp does not
  // allow.
  selected = std::clamp(selected, 0, static_cast<int>(leaderboardInfo.size()) - 1);
  leaderboard->backendLeaderboardStatName = leaderboardInfo[static_cast<size_t>(selected)].leaderboardStatName;
  leaderboard->scope = leaderboardInfo[static_cast<size_t>(selected)].scope;
  if (syncStatsOnEnable) {
    LiveOpsManager* online = LiveOpsManager::instance;
    if (online == nullptr || !online->IsLoggedIn()) return;
    // Shown already now, because with scores to send Refresh comes only after the upload has been
    // answered.
    if (leaderboard->groupLoading != nullptr) leaderboard->groupLoading->SetActive(true);
    if (leaderboard->groupNoScores != nullptr) leaderboard->groupNoScores->SetActive(false);
    LiveOpsManager::Statistics update;
    for (const LeaderboardInfo& info : leaderboardInfo) {
      const int value = info.saveKey.empty() ? 0 : Cache::LoadInt(info.saveKey, 0);
      // A missing save and an empty key both read as 0, so neither is sent as a score.
      if (value != 0) update.emplace_back(info.leaderboardStatName, value);
    }
    Leaderboard* list = leaderboard;
    const bool refresh = refreshOnEnable;
    if (update.empty()) {
      if (refresh) list->Refresh();
      return;
    }
    // The answer may come after the group is gone. The callback therefore checks this first and
    // works on copies of the list pointer and the flag, not on the group's members.
    std::weak_ptr<bool> alive = alive_;
    online->Backend()->UpdateStatistics(update, [list, refresh, alive](const auto& result) {
      if (alive.expired()) return;
      if (!result) {
        spdlog::error("{}", platform::BackendClient::ErrorReport(result.error));
        return;
      }
      // Refreshing only after the upload has succeeded lets the fetch ask for the ranking once the
      // new scores have been accepted.
      if (refresh && LiveOpsManager::instance != nullptr) list->Refresh();
    });
    return;
  }
  if (refreshOnEnable) leaderboard->Refresh();
}

}  // namespace paw
