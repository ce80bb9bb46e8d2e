#include "game/ui/leaderboard.h"

#include <gtest/gtest.h>

#include <deque>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/save/temp_folder.h"
#include "engine/scene/object.h"
#include "engine/scene/world_fixture.h"
#include "game/core/cache.h"
#include "game/services/live_ops_manager.h"
#include "platform/backend_client.h"

namespace paw {
namespace {

TEST(LeaderboardRules, ANameShowsUpToItsFirstHash) {
  EXPECT_EQ(leaderboard::ShownName("PAWTALLOW #-123"), "PAWTALLOW ");
  EXPECT_EQ(leaderboard::ShownName("BARK INN"), "BARK INN");
  EXPECT_EQ(leaderboard::ShownName("#1"), "");
  EXPECT_EQ(leaderboard::ShownName("A#B#C"), "A");
}

TEST(LeaderboardRules, TheShiftFollowsTheScrollWithinTheList) {
  struct Case {
    float y;
    int entries, views, shift;
  };
  for (const auto& [y, entries, views, shift] : {
           Case{0, 25, 8, 0}, Case{99, 25, 8, 0}, Case{100, 25, 8, 1}, Case{1750, 25, 8, 17}, Case{5000, 25, 8, 17},
           Case{-300, 25, 8, 0},  // pulled past the top
           Case{400, 5, 8, 0},    // fewer entries than views: it never moves
       })
    EXPECT_EQ(leaderboard::Shift(y, entries, views), shift) << y << " " << entries;
}

// After any jump, each view shows one of the R items from the shift, no two the same, and only views that
// exist are addressed.
TEST(LeaderboardRules, EveryRowIsPlacedAfterAJumpOfAnyLength) {
  constexpr int kViews = 8, kEntries = 25;
  for (int shift = 0; shift <= kEntries - kViews; ++shift) {
    const std::vector<int> shown = leaderboard::RowData(shift, kEntries, kViews);
    ASSERT_EQ(shown.size(), static_cast<size_t>(kViews));
    std::set<int> seen(shown.begin(), shown.end());
    EXPECT_EQ(seen.size(), static_cast<size_t>(kViews)) << shift;
    EXPECT_EQ(*seen.begin(), shift);
    EXPECT_EQ(*seen.rbegin(), shift + kViews - 1);
    // One step moves only the row that leaves the top to the bottom.
    if (shift > 0) {
      const std::vector<int> before = leaderboard::RowData(shift - 1, kEntries, kViews);
      int moved = 0;
      for (int v = 0; v < kViews; ++v) moved += before[v] != shown[v];
      EXPECT_EQ(moved, 1) << shift;
    }
  }
  // Fewer entries than views: the extra views show nothing.
  EXPECT_EQ(leaderboard::RowData(0, 3, kViews), (std::vector<int>{0, 1, 2, -1, -1, -1, -1, -1}));
  EXPECT_EQ(leaderboard::RowData(0, 0, kViews), std::vector<int>(kViews, -1));
}

TEST(LeaderboardRules, TheSnapPutsThePlayerThirdFromTheTop) {
  EXPECT_EQ(leaderboard::SnapY(0), 0);
  EXPECT_EQ(leaderboard::SnapY(2), 0);
  EXPECT_EQ(leaderboard::SnapY(3), 100);
  EXPECT_EQ(leaderboard::SnapY(20), 1800);
  // A list two rows high keeps one row above the player's.
  EXPECT_EQ(leaderboard::SnapY(1, 1), 0);
  EXPECT_EQ(leaderboard::SnapY(5, 1), 400);
}

// The backend's answers given by hand, in any order the test chooses.
class HeldTransport : public platform::BackendTransport {
 public:
  struct Call {
    std::string request;
    nlohmann::json body;
    Done done;
  };
  std::deque<Call>* calls;
  explicit HeldTransport(std::deque<Call>* calls) : calls(calls) {}
  void Send(const std::string& request, const std::string&, std::string body, Done done) override {
    calls->push_back({request, nlohmann::json::parse(body), std::move(done)});
  }
  void Poll() override {}
};

nlohmann::json Entries(const std::vector<std::tuple<std::string, int, int>>& players) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [id, value, position] : players)
    list.push_back({{"playerId", id}, {"displayName", id + " #12"}, {"value", value}, {"position", position}});
  return {{"entries", list}};
}

class LeaderboardTest : public engine::testing::WorldTest {
 protected:
  static constexpr int kViews = 8;

  LeaderboardTest() {
    client = std::make_unique<platform::BackendClient>(std::make_unique<HeldTransport>(&calls), queue);
    client->LoginWithCustomId("0123456789abcdef0123", [](const auto&) {});
    Answer("login", {{"playerId", "me"}, {"token", "t"}, {"expiresAt", 1}, {"created", true}});

    engine::Scene& scene = ActiveScene();
    engine::Object& list = scene.CreateObject("List");
    list.ReplaceTransform<engine::RectTransform>();
    engine::Object& content = scene.CreateObject("Content", &list);
    auto& contentRect = content.ReplaceTransform<engine::RectTransform>();
    auto& scroll = list.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&contentRect);
    engine::Object& leader = scene.CreateObject("Leader", &list);
    board = &list.AddComponent<Leaderboard>();
    board->scrollRectOtherEntries = &scroll;
    board->entryLeader = &leader.AddComponent<LeaderboardEntry>();
    for (int view = 0; view < kViews; ++view) {
      engine::Object& row = scene.CreateObject("Row" + std::to_string(view), &content);
      board->entriesOtherRTs.push_back(&row.ReplaceTransform<engine::RectTransform>());
      row.AddComponent<LeaderboardEntry>();
    }
    board->backend = [this] { return client.get(); };
    board->playerId = [] { return std::string("me"); };
    Frames(1);
  }
  ~LeaderboardTest() override { world.reset(); }

  // Answers the oldest call, which must be of this request, and lets the answer reach the game.
  nlohmann::json Answer(const std::string& request, const nlohmann::json& answer) {
    EXPECT_FALSE(calls.empty());
    if (calls.empty()) return nullptr;
    HeldTransport::Call call = std::move(calls.front());
    calls.pop_front();
    EXPECT_EQ(call.request, request);
    call.done(200, answer.dump());
    client->Update();
    queue.Pump();
    Frames(2);
    return call.body;
  }
  // The rows on show, by the data index that their place stands for.
  std::vector<std::pair<int, int>> ShownRows() {
    std::vector<std::pair<int, int>> shown;  // index, rank
    for (engine::RectTransform* rect : board->entriesOtherRTs) {
      if (!rect->GetObject().ActiveSelf()) continue;
      const int index = static_cast<int>(std::lround((-rect->AnchoredPosition().y - 50) / 100));
      shown.emplace_back(index, rect->GetObject().GetComponent<LeaderboardEntry>()->data.rank);
    }
    std::sort(shown.begin(), shown.end());
    return shown;
  }

  platform::CallbackQueue queue;
  std::deque<HeldTransport::Call> calls;
  std::unique_ptr<platform::BackendClient> client;
  Leaderboard* board = nullptr;
};

TEST_F(LeaderboardTest, APlayerFifthSeesTheLeaderAloneOnTopAndTheirOwnRowInView) {
  board->backendLeaderboardStatName = "Show";
  board->Refresh();
  Frames(1);
  EXPECT_EQ(Answer("top", Entries({{"ace", 90, 0}}))["max"], 1);
  std::vector<std::tuple<std::string, int, int>> around;
  for (int position = 0; position < 25; ++position)
    around.emplace_back(position == 0   ? "ace"
                        : position == 4 ? "me"
                                        : "p" + std::to_string(position),
                        100 - position, position);
  EXPECT_EQ(Answer("around", Entries(around))["max"], 25);
  EXPECT_EQ(board->entryLeader->data.rank, 1);
  EXPECT_EQ(board->entryLeader->data.name, "ace #12");
  ASSERT_EQ(board->entriesOtherData.size(), 24u);  // the leader is not repeated in the list
  EXPECT_EQ(board->entriesOtherData.front().rank, 2);
  EXPECT_TRUE(board->entriesOtherData[3].isPlayer);
  EXPECT_EQ(std::count_if(board->entriesOtherData.begin(), board->entriesOtherData.end(),
                          [](const auto& d) { return d.isPlayer; }),
            1);
  // The snap brings the player's row (index 3) in as the third row of the view.
  RunFor(1);
  EXPECT_EQ(board->shiftCurrent, 1);
  EXPECT_EQ(ShownRows().front(), (std::pair{1, 3}));

  // A fling far down and back: every view stands where its item belongs, and each shows that item.
  for (float y : {1650.f, 720.f, 0.f, 99999.f}) {
    board->scrollRectOtherEntries->Content()->SetAnchoredPositionY(y);
    board->OnScroll();
    const int shift = leaderboard::Shift(y, 24, kViews);
    const auto shown = ShownRows();
    ASSERT_EQ(shown.size(), static_cast<size_t>(kViews)) << y;
    for (int i = 0; i < kViews; ++i) EXPECT_EQ(shown[i], (std::pair{shift + i, shift + i + 2})) << y;
  }
}

TEST_F(LeaderboardTest, ALateAnswerOfAStoppedFetchIsDropped) {
  board->backendLeaderboardStatName = "Running";
  board->Refresh();
  Frames(1);
  board->backendLeaderboardStatName = "Singing";
  board->Refresh();  // before the first tab's boards have answered
  Frames(1);
  ASSERT_EQ(calls.size(), 2u);
  HeldTransport::Call late = std::move(calls.front());  // the first tab's top
  calls.pop_front();
  EXPECT_EQ(Answer("top", Entries({{"singer", 50, 0}}))["statistic"], "Singing");
  Answer("around", Entries({{"singer", 50, 0}, {"me", 40, 1}}));
  // The first tab's answer comes last.
  late.done(200, Entries({{"runner", 99, 0}}).dump());
  client->Update();
  queue.Pump();
  Frames(2);
  EXPECT_TRUE(calls.empty()) << "the stopped fetch asks for nothing more";
  EXPECT_EQ(board->entryLeader->data.name, "singer #12");
  ASSERT_EQ(board->entriesOtherData.size(), 1u);
  EXPECT_TRUE(board->entriesOtherData[0].isPlayer);
  // The overall leader is the player: nothing in the list is marked, and there is no snap.
  board->Refresh();
  Frames(1);
  Answer("top", Entries({{"me", 60, 0}}));
  Answer("around", Entries({{"me", 60, 0}, {"p1", 40, 1}, {"p2", 30, 2}}));
  EXPECT_FALSE(board->entryLeader->data.isPlayer);
  ASSERT_EQ(board->entriesOtherData.size(), 2u);
  EXPECT_FALSE(board->entriesOtherData[0].isPlayer || board->entriesOtherData[1].isPlayer);
  RunFor(1);
  EXPECT_EQ(board->shiftCurrent, 0);
  // Fewer entries than views: the rest stay hidden.
  EXPECT_EQ(ShownRows(), (std::vector<std::pair<int, int>>{{0, 2}, {1, 3}}));
}

TEST_F(LeaderboardTest, AnEmptyBoardShowsItsNoticeAndAnErrorKeepsLoading) {
  engine::Object& loading = ActiveScene().CreateObject("Loading");
  engine::Object& empty = ActiveScene().CreateObject("Empty");
  board->groupLoading = &loading;
  board->groupNoScores = &empty;
  board->backendLeaderboardStatName = "Show";
  board->Refresh();
  Frames(1);
  Answer("top", Entries({}));
  Answer("around", Entries({}));
  EXPECT_FALSE(loading.ActiveSelf());
  EXPECT_TRUE(empty.ActiveSelf());
  // Nonsense from the server: the list keeps loading until the next refresh, and nothing else changes.
  board->Refresh();
  Frames(1);
  Answer("top", {{"entries", "nonsense"}});
  EXPECT_TRUE(loading.ActiveSelf());
  EXPECT_FALSE(empty.ActiveSelf());
  EXPECT_TRUE(calls.empty());
}

TEST_F(LeaderboardTest, AGroupSendsThePlayersValuesFirstAndThenShowsItsFirstTab) {
  engine::testing::TempFolder folder;
  auto& online =
      ActiveScene().CreateObject("Online").AddComponent<LiveOpsManager>(client.get(), nullptr, folder.Path());
  Cache::SaveInt("BestRun", 5);
  Cache::DeleteKey("BestSing");
  engine::Object& groupObject = ActiveScene().CreateObject("Group");
  groupObject.SetActive(false);
  auto& group = groupObject.AddComponent<LeaderboardGroup>();
  group.leaderboard = board;
  group.syncStatsOnEnable = true;
  group.leaderboardInfo = {{"RUN", "Running", "BestRun", platform::BackendScope::Today, nullptr, nullptr},
                           {"SING", "Singing", "BestSing", platform::BackendScope::AllTime, nullptr, nullptr}};
  groupObject.SetActive(true);
  Frames(1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(Answer("statistics", nlohmann::json::object())["statistics"],
            (nlohmann::json{{{"name", "Running"}, {"value", 5}}}))
      << "a tab with no best puts no 0 on its board";
  // The upload answered: the first tab's board, for today.
  EXPECT_EQ(board->backendLeaderboardStatName, "Running");
  const nlohmann::json top = Answer("top", Entries({{"ace", 9, 0}}));
  EXPECT_EQ(top["statistic"], "Running");
  EXPECT_EQ(top["scope"], "today");
  // Selecting the second tab shows its board instead.
  engine::Object& tab2 = ActiveScene().CreateObject("Tab2");
  group.leaderboardInfo[1].toggle = &tab2;
  group.SelectLeaderboard(&tab2);
  Frames(1);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().body["statistic"], "Singing");
  EXPECT_EQ(calls.back().body["scope"], "allTime");
  engine::Destroy(online.GetObject());
  Cache::DeleteKey("BestRun");
}

}  // namespace
}  // namespace paw
