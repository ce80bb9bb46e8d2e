#include "game/services/live_ops_manager.h"

#include <gtest/gtest.h>

#include <thread>

#include "backend/backend.h"
#include "game/core/hub_fixture.h"
#include "game/services/live_ops_rules.h"
#include "platform/backend_client.h"

namespace paw::testing {
namespace {

TEST(LiveOpsRules, TheAccountIdHashNumbersTheDefaultName) {
  EXPECT_EQ(live_ops::AccountIdHash(std::string_view("")), 371857150);
  EXPECT_EQ(live_ops::AccountIdHash(std::string_view("abc")), 1099313834);
  // Code units, not bytes: "é" is one unit of U+00E9.
  EXPECT_EQ(live_ops::AccountIdHash(std::string_view("\xC3\xA9")), live_ops::AccountIdHash(std::u16string(u"\u00E9")));
  struct Case {
    const char* hotel;
    const char* id;
    std::string expected;
  };
  for (const auto& [hotel, id, expected] : {
           Case{"PAWTALLOW", "abc", "PAWTALLOW #1099313834"}, Case{"PAWTALLOW", "", "PAWTALLOW #371857150"},
           Case{"Bark Inn", "abc", "Bark Inn"}, Case{"pawtallow", "abc", "pawtallow"},  // compared exactly
       })
    EXPECT_EQ(live_ops::RegisteredName(hotel, id), expected) << hotel;
  // Some id hashes below zero: the minus sign follows the "#".
  std::string negative;
  for (int i = 0; negative.empty(); ++i)
    if (live_ops::AccountIdHash(std::to_string(i)) < 0) negative = std::to_string(i);
  EXPECT_EQ(live_ops::RegisteredName("PAWTALLOW", negative).rfind("PAWTALLOW #-", 0), 0u);
}

TEST(LiveOpsRules, TheNameSentIsInCapitalsWithinTheBackendsLimit) {
  std::string longest;  // a hotel name at its longest, whose capitals are twice as long
  for (int i = 0; i < 25; ++i) longest += "\u00DF";
  const struct {
    bool loggedIn;
    std::string requested, registered;
    std::optional<std::string> sent;
  } cases[] = {
      {false, "Bark Inn", "", std::nullopt},        {true, "Bark Inn", "", "BARK INN"},
      {true, "Bark Inn", "BARK INN", std::nullopt}, {true, "Stra\u00DFe", "", "STRASSE"},
      {true, longest, "", std::string(25, 'S')},    {true, longest, std::string(25, 'S'), std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(live_ops::DisplayNameToSend(c.loggedIn, c.requested, c.registered), c.sent) << c.requested;
}

TEST(LiveOpsRules, AGrantRecordKeepsOnlyWholePositiveAmountsAndRealLevels) {
  const auto members = live_ops::ReadGrantRecord(
      R"({"Gem":"50","Zeta":"1","Prestige":"3","Half":"1.5","Word":"ten","Neg":"-4","Zero":"0","Big":"99999999999",)"
      R"("Plain":7,"Float":2.0,"Trail":"5x","":"3","Alpha":"+2"})",
      6);
  ASSERT_TRUE(members);
  std::vector<std::pair<std::string, int>> got;
  for (const auto& m : *members) got.emplace_back(m.key, m.amount);
  // In the record's order.
  EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{
                     {"Gem", 50}, {"Zeta", 1}, {"Prestige", 3}, {"Plain", 7}, {"Alpha", 2}}));
  for (const char* level : {"0", "7"}) {
    const auto prestige = live_ops::ReadGrantRecord(std::string(R"({"Prestige":")") + level + "\"}", 6);
    ASSERT_TRUE(prestige);
    EXPECT_TRUE(prestige->empty()) << level;
  }
  EXPECT_FALSE(live_ops::ReadGrantRecord("[1]", 6));
  EXPECT_FALSE(live_ops::ReadGrantRecord("{", 6));
}

// The connection on the embedded backend in the test's folder; the operator works on the same file.
class LiveOpsTest : public HubTest {
 protected:
  static constexpr const char* kCustomId = "0123456789abcdef0123456789abcdef";

  LiveOpsTest() {
    const std::string file = (folder.Path() / "backend.sqlite").string();
    client = std::make_unique<platform::BackendClient>(platform::MakeEmbeddedBackendTransport(file), queue);
    operatorSide = std::make_unique<backend::Backend>("sqlite3:" + file);
    player = operatorSide->LoginWithCustomId(kCustomId, true).playerId;
  }
  ~LiveOpsTest() override {
    world.reset();
    client.reset();
  }

  LiveOpsManager& Make() {
    live = &ActiveScene().CreateObject("LiveOps").AddComponent<LiveOpsManager>(client.get(), nullptr, folder.Path());
    live->beginPrestige = [this](int level) { renovations.push_back(level); };
    return *live;
  }
  // Frames with the client pumped, until `done` or ten seconds; `done` is asked every few frames, since it
  // may read the database that the game's worker writes.
  bool Until(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
      for (int i = 0; i < 10; ++i) {
        client->Update();
        queue.Pump();
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      if (done()) return true;
    }
    return done();
  }
  bool GrantGone() { return operatorSide->GetUserData(player, {LiveOpsManager::kGrantKey}).empty(); }

  platform::CallbackQueue queue;
  std::unique_ptr<platform::BackendClient> client;
  std::unique_ptr<backend::Backend> operatorSide;
  std::string player;
  LiveOpsManager* live = nullptr;
  std::vector<int> renovations;
};

TEST_F(LiveOpsTest, AGrantBeforeTheGameSceneGoesIntoTheSaveOnceAndIsDeleted) {
  Cache::SaveInt("Gem", 5);
  Cache::SaveString("Nickname", "Rex");
  for (const auto& [key, amount] : {std::pair{"Gem", 50}, {"Prestige", 3}, {"DogShowTickets", 2}, {"Nickname", 4}})
    operatorSide->Grant(player, key, amount);
  operatorSide->SetRemoteValue("earningSpeed", "1.2");
  LiveOpsManager& online = Make();
  std::map<std::string, std::string> remote;
  online.remoteValuesReceived = [&remote](std::map<std::string, std::string> values) { remote = std::move(values); };
  online.SyncStatistics({{"Show", 10}});  // not signed in yet: nothing goes
  online.LoginWithCustomID(kCustomId);
  const std::string name = live_ops::RegisteredName("PAWTALLOW", player);
  ASSERT_TRUE(
      Until([&] { return GrantGone() && online.Preferences().GetString(LiveOpsManager::kNameRegisteredKey) == name; }));
  EXPECT_EQ(online.backendPlayerId, player);
  EXPECT_TRUE(Until([&] { return !remote.empty(); }));
  EXPECT_EQ(remote, (std::map<std::string, std::string>{{"earningSpeed", "1.2"}}));
  EXPECT_EQ(Cache::LoadInt("Gem", 0), 55);
  EXPECT_EQ(Cache::LoadInt("Prestige", 0), 3);
  EXPECT_EQ(Cache::LoadInt("DogShowTickets", 0), 2);
  EXPECT_EQ(Cache::LoadString("Nickname", ""), "Rex") << "a key that holds no int is left alone";
  EXPECT_TRUE(renovations.empty());
  // The effects and the record's identity reached the disk together.
  EXPECT_EQ(OnDisk().LoadInt("Gem"), 55);
  EXPECT_TRUE(OnDisk().LoadString(LiveOpsManager::kGrantAppliedKey));
  EXPECT_TRUE(operatorSide->Top("Show", backend::Scope::AllTime, 0, 1).empty());
  // The default name, numbered, was registered.
  EXPECT_EQ(operatorSide->DisplayName(player), name);
}

TEST_F(LiveOpsTest, ARecordWhoseIdentityIsSavedIsOnlyDeleted) {
  // As after a run that applied the record and was killed before its deletion reached the backend.
  operatorSide->Grant(player, "Gem", 50);
  const int64_t version = operatorSide->GetUserData(player, {LiveOpsManager::kGrantKey}).begin()->second.version;
  Cache::SaveString(LiveOpsManager::kGrantAppliedKey, std::to_string(version));
  Cache::SaveInt("Gem", 55);
  Make().LoginWithCustomID(kCustomId);
  ASSERT_TRUE(Until([&] { return GrantGone(); }));
  EXPECT_EQ(Cache::LoadInt("Gem", 0), 55);
}

TEST_F(LiveOpsTest, AGrantLeftBetweenTheReadAndTheDeleteIsAppliedOnItsOwn) {
  // As after a run that read the record, applied it and saved, and whose delete the operator's next grant
  // would have overtaken: only that next grant comes in, and in this session.
  operatorSide->Grant(player, "Gem", 50);
  const int64_t version = operatorSide->GetUserData(player, {LiveOpsManager::kGrantKey}).begin()->second.version;
  Cache::SaveString(LiveOpsManager::kGrantAppliedKey, std::to_string(version));
  Cache::SaveInt("Gem", 55);
  operatorSide->Grant(player, "Gem", 7);
  operatorSide->Grant(player, "DogShowTickets", 2);
  Make().LoginWithCustomID(kCustomId);
  ASSERT_TRUE(Until([&] { return Cache::LoadInt("DogShowTickets", 0) == 2 && GrantGone(); }));
  EXPECT_EQ(Cache::LoadInt("Gem", 0), 62);
}

TEST_F(LiveOpsTest, AGrantDuringTheGameGoesThroughTheHubAndRenovates) {
  GameManager& hub = Wake();
  const int gems = hub.economy.gem;
  operatorSide->Grant(player, "Gem", 50);
  operatorSide->Grant(player, "Prestige", 3);
  Make().LoginWithCustomID(kCustomId);
  ASSERT_TRUE(Until([&] { return GrantGone(); }));
  EXPECT_EQ(hub.economy.gem, gems + 50);
  EXPECT_EQ(renovations, std::vector<int>{3});
}

TEST_F(LiveOpsTest, ANameIsSentInCapitalsAndOnlyWhenTheBackendHasAnother) {
  LiveOpsManager& online = Make();
  online.SetDisplayName("Before sign-in");  // nothing: not signed in
  online.LoginWithCustomID(kCustomId);
  const std::string numbered = live_ops::RegisteredName("PAWTALLOW", player);
  ASSERT_TRUE(Until([&] { return online.Preferences().GetString(LiveOpsManager::kNameRegisteredKey) == numbered; }));
  // Renamed behind the device's back: the same name again is not sent, since the device already saw it
  // confirmed.
  operatorSide->UpdateDisplayName(player, "ELSEWHERE");
  online.SetDisplayName(numbered);
  online.SetDisplayName("Bark Inn");
  ASSERT_TRUE(Until([&] { return online.Preferences().GetString(LiveOpsManager::kNameRegisteredKey) == "BARK INN"; }));
  EXPECT_EQ(operatorSide->DisplayName(player), "BARK INN");
}

TEST_F(LiveOpsTest, AGrantOnABalanceSavedBelowZeroStartsFromNone) {
  // A damaged or hand-edited save: the grant counts such a balance as none, as the game's own earnings do.
  Cache::SaveInt("Gem", -40);
  Cache::SaveInt("DogShowTickets", -2);
  operatorSide->Grant(player, "Gem", 5);
  operatorSide->Grant(player, "DogShowTickets", 1);
  Make().LoginWithCustomID(kCustomId);
  ASSERT_TRUE(Until([&] { return GrantGone(); }));
  EXPECT_EQ(Cache::LoadInt("Gem", 0), 5);
  EXPECT_EQ(Cache::LoadInt("DogShowTickets", 0), 1);
}

}  // namespace
}  // namespace paw::testing
