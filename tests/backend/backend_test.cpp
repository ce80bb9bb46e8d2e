#include "backend/backend.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "backend/sql.h"
#include "test_database.h"

namespace backend {
namespace {

constexpr int64_t kMicrosPerSecond = 1000000;
constexpr int64_t kDay = 86400 * kMicrosPerSecond;
// 2026-12-29 23:59:59 UTC
constexpr int64_t kLateEvening = 20816 * kDay + 86399 * kMicrosPerSecond;

class BackendTest : public ::testing::Test {
 protected:
  BackendTest() : database(testing::CurrentTestName()), service(database.url, 1, [this] { return now; }) {}

  // A new player whose custom id is derived from `n`.
  std::string Player(int n, const std::string& name = "") {
    const std::string player = service.LoginWithCustomId("custom-id-of-player-" + std::to_string(n), true).playerId;
    if (!name.empty()) service.UpdateDisplayName(player, name);
    return player;
  }

  void Tick() { now += 1000; }  // one millisecond, so that each write is later than the one before

  testing::TestDatabase database;
  int64_t now = kLateEvening;
  Backend service;
};

Fault FaultOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Error& error) {
    return error.fault;
  }
  return Fault(0);
}

TEST_F(BackendTest, SignInKeepsOneAccountPerSecretAndStoresOnlyHashes) {
  const Login first = service.LoginWithCustomId("the-secret-custom-id-1", true);
  const Login again = service.LoginWithCustomId("the-secret-custom-id-1", true);
  EXPECT_TRUE(first.created);
  EXPECT_FALSE(again.created);
  EXPECT_EQ(first.playerId, again.playerId);
  EXPECT_NE(first.token, again.token);
  EXPECT_EQ(service.Authenticate(first.token), first.playerId);
  EXPECT_NE(service.LoginWithCustomId("the-secret-custom-id-2", true).playerId, first.playerId);
  EXPECT_EQ(FaultOf([&] { service.LoginWithCustomId("short", true); }), Fault::BadRequest);
  EXPECT_EQ(FaultOf([&] { service.LoginWithCustomId("never-seen-custom-id", false); }), Fault::NotFound);

  soci::session session(service.Pool());
  std::vector<std::string> hashes(10), tokens(10);
  session << "SELECT custom_hash FROM accounts", soci::into(hashes);
  session << "SELECT hash FROM tokens", soci::into(tokens);
  ASSERT_EQ(tokens.size(), 3u);
  for (const auto& hash : hashes) EXPECT_EQ(hash.find("the-secret"), std::string::npos);
  for (const auto& hash : tokens) EXPECT_TRUE(hash != first.token && hash != again.token);
}

TEST_F(BackendTest, TokensExpire) {
  const Login login = service.LoginWithCustomId("the-secret-custom-id-1", true);
  now += kTokenLifetimeMicros - 1;
  EXPECT_EQ(service.Authenticate(login.token), login.playerId);
  now += 1;
  EXPECT_EQ(FaultOf([&] { service.Authenticate(login.token); }), Fault::Unauthorized);
  EXPECT_EQ(FaultOf([&] { service.Authenticate("not-a-token"); }), Fault::Unauthorized);
  EXPECT_EQ(service.Authenticate(service.LoginWithCustomId("the-secret-custom-id-1", true).token), login.playerId);
}

TEST_F(BackendTest, AStatisticKeepsThePlayersHighestValue) {
  const std::string player = Player(1);
  for (int64_t value : {10, 5, 12, 12, 3})
    service.UpdateStatistics(player, {{"DogShowHighScorerunning", value}}), Tick();
  // Two values of one statistic in one update: the higher counts.
  service.UpdateStatistics(player, {{"DogShowHighScorerunning", 20}, {"DogShowHighScorerunning", 15}});
  const auto top = service.Top("DogShowHighScorerunning", Scope::AllTime, 0, 10);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].value, 20);
  EXPECT_EQ(FaultOf([&] {
              service.UpdateStatistics(player, {{"DogShowHighScorerunning", int64_t{1} << 40}});
            }),
            Fault::BadRequest);
  EXPECT_EQ(FaultOf([&] { service.UpdateStatistics(player, std::vector<Statistic>(33, {"A", 1})); }), Fault::TooLarge);
}

TEST_F(BackendTest, TodaysBoardsStartEmptyAtMidnightUtc) {
  const std::string player = Player(1);
  service.UpdateStatistics(player, {{"DogShowTodayScorerunning", 40}, {"DogShowHighScorerunning", 40}});
  service.SubmitScore(player, "Dog Trivia Quiz", 7);
  EXPECT_EQ(service.Top("DogShowTodayScorerunning", Scope::AllTime, 0, 5).size(), 1u);
  EXPECT_EQ(service.Top("Dog Trivia Quiz", Scope::Today, 0, 5).size(), 1u);

  now += kMicrosPerSecond;  // 00:00:00 UTC
  EXPECT_TRUE(service.Top("DogShowTodayScorerunning", Scope::AllTime, 0, 5).empty());
  EXPECT_TRUE(service.AroundPlayer(player, "DogShowTodayScorerunning", Scope::AllTime, 25).empty());
  EXPECT_TRUE(service.Top("Dog Trivia Quiz", Scope::Today, 0, 5).empty());
  EXPECT_EQ(service.Top("Dog Trivia Quiz", Scope::AllTime, 0, 5).at(0).value, 7);
  EXPECT_EQ(service.Top("DogShowHighScorerunning", Scope::AllTime, 0, 5).at(0).value, 40);
  // A lower value today than yesterday's still counts: the day's best starts again.
  service.UpdateStatistics(player, {{"DogShowTodayScorerunning", 3}});
  EXPECT_EQ(service.Top("DogShowTodayScorerunning", Scope::AllTime, 0, 5).at(0).value, 3);
}

TEST_F(BackendTest, RanksOrderTiesByWhoReachedTheValueFirst) {
  // Reached in this order; the three at 40 keep the order in which they got there.
  const std::vector<std::pair<std::string, int64_t>> writes = {{"B", 40}, {"A", 50}, {"C", 40}, {"D", 30},
                                                               {"E", 10}, {"F", 20}, {"F", 40}, {"G", 40}};
  std::map<std::string, std::string> ids;
  int n = 0;
  for (const auto& [name, value] : writes) {
    if (!ids.count(name)) ids[name] = Player(++n, name);
    service.UpdateStatistics(ids[name], {{"Score", value}});
    Tick();
  }
  const std::vector<std::string> order = {"A", "B", "C", "F", "G", "D", "E"};
  const auto top = service.Top("Score", Scope::AllTime, 0, 100);
  ASSERT_EQ(top.size(), order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(top[i].displayName, order[i]);
    EXPECT_EQ(top[i].position, int64_t(i));
  }
  EXPECT_EQ(service.Top("Score", Scope::AllTime, 2, 2).at(0).displayName, "C");
  const auto leader = service.Top("Score", Scope::AllTime, 0, 1);
  ASSERT_EQ(leader.size(), 1u);
  EXPECT_EQ(leader[0].displayName, "A");

  // Around each player: a window of consecutive positions holding the player, as central as it can be.
  for (int max : {1, 2, 3, 4, 25}) {
    for (size_t i = 0; i < order.size(); ++i) {
      const auto around = service.AroundPlayer(ids[order[i]], "Score", Scope::AllTime, max);
      ASSERT_EQ(around.size(), std::min<size_t>(max, order.size())) << order[i];
      const int64_t first = around[0].position;
      for (size_t k = 0; k < around.size(); ++k) {
        EXPECT_EQ(around[k].position, first + int64_t(k));
        EXPECT_EQ(around[k].displayName, order[first + k]);
      }
      const int64_t central = std::clamp<int64_t>(int64_t(i) - (max - 1) / 2, 0, int64_t(order.size()) - around.size());
      EXPECT_EQ(first, central) << order[i] << " of " << max;
    }
  }
  // No value yet: the top of the board.
  EXPECT_EQ(service.AroundPlayer(Player(99), "Score", Scope::AllTime, 2).at(0).displayName, "A");
}

TEST_F(BackendTest, PlayersMayDeleteButNeverWriteTheirGrants) {
  const std::string player = Player(1, "BARK INN");
  EXPECT_EQ(FaultOf([&] {
              service.UpdateUserData(player, {{kGrantKey, "{\"Gem\":\"999\"}", std::nullopt}});
            }),
            Fault::Forbidden);
  EXPECT_TRUE(service.GetUserData(player, {kGrantKey}).empty());

  EXPECT_EQ(service.FindPlayer("BARK INN"), player);
  service.Grant(player, "Gem", 50);
  service.Grant(player, "Gem", 5);
  service.Grant(player, "Prestige", 2);
  service.Grant(player, "Prestige", 3);  // a level, not an amount: the later one stands
  const UserDataValue grant = service.GetUserData(player, {kGrantKey}).at(kGrantKey);
  EXPECT_EQ(grant.value, R"({"Gem":"55","Prestige":"3"})");

  // A record once read no longer changes: the game may have applied it. Grants left since wait for its
  // deletion and then come as a record of their own, which, read in turn, holds still the same way.
  service.Grant(player, "DogShowTickets", 2);
  service.Grant(player, "Gem", 7);
  EXPECT_EQ(service.GetUserData(player, {kGrantKey}).at(kGrantKey).value, grant.value);
  EXPECT_EQ(FaultOf([&] {
              service.UpdateUserData(player, {{kGrantKey, std::nullopt, grant.version + 1}});
            }),
            Fault::Conflict);
  service.UpdateUserData(player, {{kGrantKey, std::nullopt, grant.version}});
  const UserDataValue newer = service.GetUserData(player, {kGrantKey}).at(kGrantKey);
  EXPECT_NE(newer.version, grant.version);
  EXPECT_EQ(newer.value, R"({"DogShowTickets":"2","Gem":"7"})");
  service.Grant(player, "Gem", 1);
  service.UpdateUserData(player, {{kGrantKey, std::nullopt, newer.version}});
  const UserDataValue last = service.GetUserData(player, {kGrantKey}).at(kGrantKey);
  EXPECT_EQ(last.value, R"({"Gem":"1"})");
  service.UpdateUserData(player, {{kGrantKey, std::nullopt, last.version}});
  EXPECT_TRUE(service.GetUserData(player, {kGrantKey}).empty());
}

TEST_F(BackendTest, GrantsRacingTheGamesCollectionAreEachAppliedOnce) {
  const std::string player = Player(1);
  Backend operatorSide(database.url);  // another process on the same database
  constexpr int kGrants = 150;
  std::atomic<bool> granted = false;
  std::thread granting([&] {
    for (int i = 0; i < kGrants; ++i) operatorSide.Grant(player, "Gem", 1);
    granted = true;
  });
  // The game's side: a record is applied once by its version, then deleted by that version.
  int64_t applied = 0, appliedVersion = 0;
  const auto collect = [&] {
    const auto found = service.GetUserData(player, {kGrantKey});
    if (found.empty()) return false;
    const UserDataValue& record = found.at(kGrantKey);
    if (record.version != appliedVersion) {
      applied += std::stoll(nlohmann::json::parse(record.value).at("Gem").get<std::string>());
      appliedVersion = record.version;
    }
    if (FaultOf([&] { service.UpdateUserData(player, {{kGrantKey, std::nullopt, record.version}}); }) != Fault(0))
      ADD_FAILURE() << "a record read was changed before its delete";
    return true;
  };
  while (!granted) collect();
  granting.join();
  while (collect()) {
  }
  EXPECT_EQ(applied, kGrants);
}

TEST_F(BackendTest, UserDataIsEachPlayersOwn) {
  const std::string a = Player(1), b = Player(2);
  service.UpdateUserData(a, {{"Note", "mine", std::nullopt}});
  EXPECT_TRUE(service.GetUserData(b, {"Note"}).empty());
  EXPECT_EQ(service.GetUserData(a, {"Note", "Other"}).at("Note").value, "mine");
  service.UpdateUserData(a, {{"Note", std::nullopt, std::nullopt}});
  EXPECT_TRUE(service.GetUserData(a, {"Note"}).empty());
}

TEST_F(BackendTest, TheCloudCopyWithTheLongerPlayedTimeWins) {
  const std::string player = Player(1), other = Player(2);
  const std::string bytes("{\"Gem\":5}\0\xff", 11);
  CloudSaveWriteResult first = service.WriteCloudSave(player, {"CloudSave", bytes, "Renovation3", 3600});
  ASSERT_TRUE(first.written);
  EXPECT_EQ(service.ReadCloudSave(player, "CloudSave"), bytes);
  EXPECT_FALSE(service.ReadCloudSave(other, "CloudSave"));
  EXPECT_FALSE(service.OpenCloudSave(other, "CloudSave").exists);

  // Another device, from an older copy: a shorter or equal played time loses, unless resolved for it.
  for (int64_t played : {100, 3600}) {
    const auto lost = service.WriteCloudSave(player, {"CloudSave", "old", "Renovation1", played, 12345});
    EXPECT_FALSE(lost.written);
    EXPECT_EQ(lost.stored.playedSeconds, 3600);
  }
  EXPECT_EQ(service.ReadCloudSave(player, "CloudSave"), bytes);
  EXPECT_TRUE(service.WriteCloudSave(player, {"CloudSave", "longer", "Renovation3", 3601}).written);
  // The copy this device last wrote may be replaced by a shorter one: it is the same game, rolled back.
  const CloudSaveInfo open = service.OpenCloudSave(player, "CloudSave");
  EXPECT_TRUE(service.WriteCloudSave(player, {"CloudSave", "same game", "Renovation3", 10, open.version}).written);
  EXPECT_TRUE(service.WriteCloudSave(player, {"CloudSave", "chosen", "Renovation1", 5, std::nullopt, true}).written);
  EXPECT_EQ(service.ReadCloudSave(player, "CloudSave"), "chosen");
  EXPECT_EQ(FaultOf([&] {
              service.WriteCloudSave(player, {"CloudSave", std::string(kMaxCloudSaveBytes + 1, 'x'), "", 1});
            }),
            Fault::TooLarge);
}

TEST_F(BackendTest, DisplayNamesAreCheckedAndKept) {
  const std::string player = Player(1);
  EXPECT_EQ(service.UpdateDisplayName(player, "HÔTEL 🐶"), "HÔTEL 🐶");
  for (const std::string& bad : {std::string(), std::string(26, 'A'), std::string("A\nB"), std::string("\xc3\x28")})
    EXPECT_EQ(FaultOf([&] { service.UpdateDisplayName(player, bad); }), Fault::BadRequest) << bad;
  EXPECT_EQ(service.DisplayName(player), "HÔTEL 🐶");
}

TEST_F(BackendTest, RemoteValuesAreSetByTheOperatorAndReadByAll) {
  service.SetRemoteValue("earningSpeed", "1.2");
  service.SetRemoteValue("packPrices", "15:25:40");
  service.SetRemoteValue("earningSpeed", "1.5");
  const auto values = service.RemoteValues();
  EXPECT_EQ(values, (std::map<std::string, std::string>{{"earningSpeed", "1.5"}, {"packPrices", "15:25:40"}}));
}

TEST_F(BackendTest, ADeviceLinksToOneAccountUnlessForced) {
  const std::string a = Player(1), b = Player(2);
  service.LinkDevice(a, "Desktop", "Linux", "device-1", false);
  EXPECT_EQ(FaultOf([&] { service.LinkDevice(b, "Desktop", "Linux", "device-1", false); }), Fault::Conflict);
  service.LinkDevice(b, "Desktop", "Linux", "device-1", true);
}

// The game's worker and the operator's tool may open a new file at the same moment. While one holds a write
// on a file not yet switched to WAL, SQLite refuses the switch at once instead of waiting: opening must
// wait for the other to finish rather than fail (the embedded backend would then be dead for the run).
TEST(BackendFile, OpeningWaitsForAWriterThatHoldsTheFileForAMoment) {
  testing::TestDatabase database(testing::CurrentTestName());
  if (database.file.empty()) GTEST_SKIP() << "a matter of SQLite files";
  sql::RegisterBackEnds();
  soci::session holder("sqlite3", "db=\"" + database.file.string() + "\"");
  holder << "CREATE TABLE held (x INTEGER)";
  holder << "BEGIN IMMEDIATE";
  holder << "INSERT INTO held (x) VALUES (1)";
  std::thread release([&holder] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    holder << "COMMIT";
  });
  EXPECT_NO_THROW({
    Backend service(database.url);
    EXPECT_FALSE(service.LoginWithCustomId("custom-id-of-player-1", true).playerId.empty());
  });
  release.join();
}

}  // namespace
}  // namespace backend
