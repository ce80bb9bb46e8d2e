// Fuzzes the game's applying of a grant record: the bytes are the record that an operator left in the
// player's user data, which the connection reads at sign-in, applies and deletes. Each input is applied three
// times: to a healthy save and to a damaged one (a balance below zero, a level out of range, a text where a
// number belongs) before the game scene, straight to the save, and to the healthy save while a game scene
// runs, through the hub and the renovation. Properties: a balance the grant changes is never left below zero
// and never lowered; a level it sets, or a renovation it starts, is one of 1..6; the record's identity
// reaches the disk with its effects; the record is deleted; and reading the same record again changes
// nothing.
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <fmt/format.h>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/scripted_backend.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/core/remote_config.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/attribution_manager.h"
#include "game/services/fake_platform.h"
#include "game/services/live_ops_manager.h"
#include "game/services/notification_manager.h"
#include "game/tables/game_tables.h"

namespace {

namespace fs = std::filesystem;
using paw::Cache;
using paw::LiveOpsManager;

constexpr int64_t kVersion = 4242;
constexpr int kLevels = 6;
constexpr int kMaxFrames = 20;

struct SavedKey {
  const char* key;
  std::optional<int> number;
  const char* text = nullptr;
};

// The two saves each record is applied to.
const std::vector<SavedKey> kHealthy = {
    {"Gem", 5}, {"Prestige", 2}, {"DogShowTickets", 1}, {"HotelName", {}, "BARK INN"}};
const std::vector<SavedKey> kDamaged = {{"Gem", std::numeric_limits<int>::max() - 3},
                                        {"Prestige", 0},
                                        {"DogShowTickets", -2},
                                        {"TotalPlayTime", std::numeric_limits<int>::min()},
                                        {"HotelName", {}, "BARK INN"},
                                        {"Nickname", {}, "Rex"}};

// What the save holds under each key that matters: its whole number, or its text.
using View = std::map<std::string, std::string>;

View Look(const engine::SaveFile& file, const std::set<std::string>& keys) {
  View view;
  for (const std::string& key : keys) {
    if (auto number = file.LoadInt(key)) {
      view[key] = std::to_string(*number);
    } else if (auto text = file.LoadString(key)) {
      view[key] = "'" + *text;
    } else if (file.KeyExists(key)) {
      view[key] = "?";
    }
  }
  return view;
}

class Run {
 public:
  Run(const fs::path& folder, const std::string& record, bool inGame) {
    auto source = std::make_unique<engine::VirtualClockSource>();
    clock = source.get();
    world = std::make_unique<engine::World>(std::move(source), 7);
    world->Scenes().Register("Fuzz", [](engine::Scene&) {});
    world->Scenes().Load("Fuzz");
    world->Frame();
    cache = std::make_unique<Cache>(folder, std::vector<Cache::GeneratorState>(2),
                                    [this] { return std::chrono::floor<std::chrono::microseconds>(clock->NowUtc()); });

    auto scripted = std::make_unique<fuzzing::ScriptedTransport>();
    transport = scripted.get();
    transport->answers["login"] = [](const std::string&) {
      return fuzzing::ScriptedTransport::Answer{
          200, R"({"playerId":"f00d","token":"secret","expiresAt":9000000000000000,"created":false})"};
    };
    transport->answers["link-device"] = [](const std::string&) {
      return fuzzing::ScriptedTransport::Answer{200, "{}"};
    };
    transport->answers["display-name"] = [](const std::string& body) {
      return fuzzing::ScriptedTransport::Answer{200,
                                                nlohmann::json{{"name", nlohmann::json::parse(body)["name"]}}.dump()};
    };
    transport->answers["user-data"] = [this, record](const std::string&) {
      nlohmann::json data = nlohmann::json::object();
      if (recordLeft) data[LiveOpsManager::kGrantKey] = {{"value", record}, {"version", kVersion}};
      return fuzzing::ScriptedTransport::Answer{
          200, nlohmann::json{{"data", data}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
    };
    transport->answers["update-user-data"] = [this](const std::string&) {
      recordLeft = false;
      return fuzzing::ScriptedTransport::Answer{200, "{}"};
    };
    transport->answers["remote-values"] = [](const std::string&) {
      return fuzzing::ScriptedTransport::Answer{200, R"({"values":{}})"};
    };
    client = std::make_unique<platform::BackendClient>(std::move(scripted), queue);
    live =
        &world->Scenes().Active()->CreateObject("LiveOps").AddComponent<LiveOpsManager>(client.get(), nullptr, folder);
    live->beginPrestige = [this](int level) {
      FUZZ_CHECK(hub != nullptr, "no renovation starts without a game scene");
      FUZZ_CHECK(level >= 1 && level <= kLevels, "a renovation goes to one of the levels");
      renovations.push_back(level);
    };
    if (inGame) WakeHub();
  }
  ~Run() {
    world.reset();
    client.reset();
    paw::RemoteConfig::ResetToDefaults();
  }

  std::vector<int> renovations;

  // Signs in with the record left for the player and runs frames until its deletion has been sent and
  // answered; false when it never was sent.
  bool SignInAndApply() {
    recordLeft = true;
    const size_t before = Deletions();
    live->LoginWithCustomID("fuzzing-player-0001");
    for (int frame = 0; frame < kMaxFrames; ++frame) {
      Frame();
      if (Deletions() > before) {
        Frame();
        return true;
      }
    }
    return false;
  }

 private:
  // The game scene's hub over scripted services, as the scene wires it before it wakes.
  void WakeHub() {
    tables.levels.resize(kLevels);
    tables.rewardElements.resize(7);
    tables.boost.multiplierTiers = {{2}, {3}, {4}};
    engine::Object& services = world->Scenes().Active()->CreateObject("services");
    services.AddComponent<paw::RemoteConfig>(analytics);
    services.AddComponent<paw::AnalyticsManager>(analytics, ads);
    services.AddComponent<paw::AttributionManager>(attribution, "KEY");
    services.AddComponent<paw::NotificationManager>(notifications);
    services.AddComponent<paw::AdsManager>(ads);
    {
      engine::WakeHold hold(*world);
      hub = &world->Scenes().Active()->CreateObject("hub").AddComponent<paw::GameManager>(tables, 1);
      hub->hooks.roomsIncomeRate = [] { return paw::Ombrix(); };
    }
    hub->Refresh();
    Frame();
  }

  void Frame() {
    client->Update();
    queue.Pump();
    clock->Advance(1.0 / 60);
    world->Frame();
  }
  size_t Deletions() const {
    size_t count = 0;
    for (const auto& sent : transport->sent) {
      if (sent.request != "update-user-data") continue;
      const auto body = nlohmann::json::parse(sent.body, nullptr, false);
      if (body.is_object() && body["changes"].is_array() && body["changes"].size() == 1 &&
          body["changes"][0]["key"] == LiveOpsManager::kGrantKey && body["changes"][0]["value"].is_null())
        ++count;
    }
    return count;
  }

  engine::VirtualClockSource* clock = nullptr;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<Cache> cache;
  platform::CallbackQueue queue;
  fuzzing::ScriptedTransport* transport = nullptr;
  std::unique_ptr<platform::BackendClient> client;
  LiveOpsManager* live = nullptr;
  bool recordLeft = false;
  paw::GameTables tables;
  paw::testing::FakeAds ads;
  paw::testing::FakeAnalytics analytics;
  paw::testing::FakeAttribution attribution;
  paw::testing::FakeNotifications notifications;
  paw::GameManager* hub = nullptr;
};

void Apply(const fs::path& folder, const std::string& record, const std::vector<SavedKey>& save, bool inGame) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  {
    engine::SaveFile file = engine::SaveFile::New(folder, Cache::kFileName);
    for (const SavedKey& key : save) {
      if (key.number) file.SaveInt(key.key, *key.number);
      if (key.text) file.SaveString(key.key, key.text);
    }
    FUZZ_CHECK(file.Write(), "the starting save is written");
  }
  std::set<std::string> keys = {"Gem", "Prestige", "DogShowTickets", "HotelName", LiveOpsManager::kGrantAppliedKey};
  const auto parsed = nlohmann::json::parse(record, nullptr, false);
  if (parsed.is_object())
    for (const auto& member : parsed.items()) keys.insert(member.key());

  Run run(folder, record, inGame);
  const View before = Look(Cache::File, keys);
  FUZZ_CHECK(run.SignInAndApply(), "the record is deleted once it has been read");
  const View after = Look(Cache::File, keys);
  for (const auto& [key, value] : after) {
    auto old = before.find(key);
    if (old != before.end() && old->second == value) continue;
    if (key == LiveOpsManager::kGrantAppliedKey) continue;
    FUZZ_CHECK(value.front() != '\'' && value.front() != '?', "a grant turns no text into a number");
    const int64_t now = std::stoll(value);
    if (key == "Prestige") {
      // A level is set, not added to: a grant may renovate down as well as up.
      FUZZ_CHECK(now >= 1 && now <= kLevels, "a granted level is one of the levels");
      continue;
    }
    FUZZ_CHECK(now >= 0, "a balance the grant changes is never left below zero");
    if (old != before.end())
      FUZZ_CHECK(old->second.front() != '\'' && now > std::stoll(old->second), "a grant never lowers a balance");
  }
  FUZZ_CHECK(after.at(LiveOpsManager::kGrantAppliedKey) == "'" + std::to_string(kVersion),
             "the record's identity is saved");
  FUZZ_CHECK(Look(engine::SaveFile::Peek(Cache::SaveFilePath(folder)), keys) == after,
             "the grant's effects reach the disk with its identity");

  // The deletion was lost: the same record comes again at the next sign-in.
  const size_t renovations = run.renovations.size();
  FUZZ_CHECK(run.SignInAndApply(), "the record is deleted again");
  FUZZ_CHECK(Look(Cache::File, keys) == after, "a record is applied once");
  FUZZ_CHECK(run.renovations.size() == renovations, "a record renovates once");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path folder = [] {
    spdlog::set_level(spdlog::level::off);
    return fs::temp_directory_path() / fmt::format("pawtallow-fuzz-grant-{}", ::getpid());
  }();
  const std::string record(reinterpret_cast<const char*>(data), size);
  Apply(folder, record, kHealthy, false);
  Apply(folder, record, kDamaged, false);
  Apply(folder, record, kHealthy, true);
  Cache::File = engine::SaveFile();
  fs::remove_all(folder);
  return 0;
}
