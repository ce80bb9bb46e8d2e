/*
 * Runs the backend session as a chain of callbacks and routines. Start polls for a platform player
 * id and signs in with it; a successful sign-in stores the account id, links the device, registers
 * the display name, looks for operator grants and fetches remote values. Grants are applied to the
 * running game or straight to the save, then deleted, and the deletion's answer triggers another
 * look. Callbacks that touch the object first check the shared `alive_` flag, since an answer can
 * arrive after the object is gone.
 */
#include "game/services/live_ops_manager.h"

#include <spdlog/spdlog.h>
#include <sys/utsname.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/scene/world.h"
#include "engine/text/unicode.h"
#include "game/core/cache.h"
#include "game/core/cloud.h"
#include "game/core/game_manager.h"
#include "game/progression/prestige_manager.h"
#include "game/services/live_ops_rules.h"
#include "platform/backend_client.h"
#include "platform/game_services.h"

namespace paw {
namespace {

constexpr const char* kHotelNameKey = "HotelName";
constexpr const char* kGemKey = "Gem";
constexpr const char* kPrestigeKey = "Prestige";
constexpr const char* kDeviceModel = "desktop";

std::string OperatingSystem() {
  utsname name{};
  if (uname(&name) != 0) return "unknown";
  return std::string(name.sysname) + " " + name.release;
}

// 128 random bits in hex: this data folder's device id.
std::string RandomDeviceId() {
  std::random_device random;
  std::string id;
  constexpr const char* kDigits = "0123456789abcdef";
  for (int i = 0; i < 32; ++i) id.push_back(kDigits[random() % 16]);
  return id;
}

// A grant on top of a stored amount, held at the int's end. An amount stored below zero (a damaged or
// hand-edited save) counts as none, as the game's own earnings count it, so a grant never leaves it below zero.
int AddSaturating(int stored, int granted) {
  // Added in 64 bits so that the sum cannot wrap before it is capped: 2147483000 + 1000 gives
  // 2147484000, held at 2147483647. A stored -50 with a grant of 10 gives 10.
  return static_cast<int>(std::min<int64_t>(int64_t{std::max(stored, 0)} + granted, std::numeric_limits<int>::max()));
}

}  // namespace

LiveOpsManager::LiveOpsManager(platform::BackendClient* backend, platform::GameServices* games,
                               const std::filesystem::path& dataFolder)
    : backend_(backend), games_(games), preferences_(dataFolder / engine::Preferences::kFileName) {
  // Looks the prestige manager up at call time, not now, so it may be created, replaced or
  // destroyed after this object is built.
  beginPrestige = [](int level) {
    if (PrestigeManager::instance != nullptr) PrestigeManager::instance->BeginPrestige(level);
  };
}

// Repeats what OnDestroy does, so the flag is also lowered when the object is deleted without that
// call.
LiveOpsManager::~LiveOpsManager() { *alive_ = false; }

void LiveOpsManager::Awake() { instance = this; }

void LiveOpsManager::OnDestroy() {
  *alive_ = false;
  if (instance == this) instance = nullptr;
}

void LiveOpsManager::Start() {
  // The desktop has no push service: its dependency check never reports them available, so messagingApp
  // stays unset and no token event ever comes.
  SilentlyAuthenticate();
}

bool LiveOpsManager::IsLoggedIn() const { return backend_ != nullptr && backend_->IsLoggedIn(); }

void LiveOpsManager::SilentlyAuthenticate() {
  StartRoutine(LoginWithPlatformServicesRoutine(), engine::RoutineLife::kKeepOnDisable);
}

// Looks for a signed-in player at 0, 5, 15, 30 seconds and so on, as each wait is 5 seconds longer
// than the last. It ends one wait after a sign-in has been sent, whatever the backend answered, so
// a failed sign-in is not repeated by this routine.
engine::Routine LiveOpsManager::LoginWithPlatformServicesRoutine() {
  bool loggedInWithPlatformUserId = false;
  double wait = kLoginFirstWaitSeconds;
  while (true) {
    // Being signed in is not enough: the id becomes the account's custom id, so an empty one is
    // waited out like a missing sign-in.
    if (games_ != nullptr && games_->IsSignedIn() && !games_->PlayerId().empty()) {
      LoginWithPlatformServicesUserID(games_->PlayerId());
      loggedInWithPlatformUserId = true;
    }
    co_await engine::SecondsRealtime(wait);
    wait += kLoginFirstWaitSeconds;
    if (loggedInWithPlatformUserId) co_return;
  }
}

void LiveOpsManager::LoginWithPlatformServicesUserID(const std::string& userId) { LoginWithCustomID(userId); }

void LiveOpsManager::LoginWithCustomID(const std::string& customID) {
  if (backend_ == nullptr) return;
  // The callback holds only a weak reference to the flag. An expired reference means the object
  // was freed, and a false flag means it was destroyed but may still be in memory; `this` must not
  // be used in either case.
  std::weak_ptr<bool> alive = alive_;
  backend_->LoginWithCustomId(customID, [this, alive](const platform::BackendResult<std::string>& result) {
    if (alive.expired() || !*alive.lock()) return;
    if (result) {
      OnLoginSuccess(*result);
    } else {
      OnLoginFail(result.error);
    }
  });
}

// The order matters: `backendPlayerId` has to be set before the display name is built, because a
// hotel that still has the default name is registered under a hash of that id.
void LiveOpsManager::OnLoginSuccess(const std::string& accountId) {
  backendPlayerId = accountId;
  preferences_.SetString(kBackendIdKey, accountId);
  LinkAndroidDeviceID();
  const std::string hotel = Cache::LoadString(kHotelNameKey, live_ops::kDefaultHotelName);
  SetDisplayName(live_ops::RegisteredName(hotel, backendPlayerId));
  CheckDeveloperGrants();
  FetchRemoteValues();
}

void LiveOpsManager::FetchRemoteValues() {
  // Nothing is requested while nobody would receive the values. The handler is checked again when
  // the answer comes, since it may have been unset in the meantime.
  if (!IsLoggedIn() || !remoteValuesReceived) return;
  std::weak_ptr<bool> alive = alive_;
  backend_->GetRemoteValues([this, alive](const platform::BackendResult<std::map<std::string, std::string>>& result) {
    if (alive.expired() || !*alive.lock() || !result || !remoteValuesReceived) return;
    remoteValuesReceived(*result);
  });
}

void LiveOpsManager::OnLoginFail(const platform::BackendError& error) {
  spdlog::debug("backend sign-in failed: {}", platform::BackendClient::ErrorReport(error));
}

void LiveOpsManager::LinkAndroidDeviceID() {
  if (!IsLoggedIn()) return;
  std::string device = preferences_.GetString(kDeviceIdKey);
  // Made once and then read back from the preferences, so later sign-ins from the same data folder
  // link the same device instead of a new one.
  if (device.empty()) {
    device = RandomDeviceId();
    preferences_.SetString(kDeviceIdKey, device);
  }
  backend_->LinkDevice({kDeviceModel, OperatingSystem(), device, true}, [](const auto&) {});
}

void LiveOpsManager::SetDisplayName(const std::string& nameRequested) {
  const std::optional<std::string> name =
      live_ops::DisplayNameToSend(IsLoggedIn(), nameRequested, preferences_.GetString(kNameRegisteredKey));
  if (!name) return;
  std::weak_ptr<bool> alive = alive_;
  backend_->UpdateDisplayName(*name, [this, alive](const platform::BackendResult<std::string>& result) {
    if (alive.expired() || !*alive.lock() || !result) return;
    // Stores the name the backend returned, and only on success, so a failed update is sent again
    // the next time the name is set.
    preferences_.SetString(kNameRegisteredKey, *result);
  });
}

void LiveOpsManager::SyncStatistics(const Statistics& statsUpdateList) {
  if (!IsLoggedIn()) return;
  backend_->UpdateStatistics(statsUpdateList, [](const platform::BackendResult<platform::BackendNothing>& result) {
    if (!result) spdlog::error("{}", platform::BackendClient::ErrorReport(result.error));
  });
}

void LiveOpsManager::SyncStatistics() { SyncStatistics(Statistics{}); }

void LiveOpsManager::ReportScore(const std::string& board, int64_t score) {
  if (!IsLoggedIn()) return;
  backend_->SubmitScore(board, score, [](const platform::BackendResult<platform::BackendNothing>& result) {
    if (!result) spdlog::error("{}", platform::BackendClient::ErrorReport(result.error));
  });
}

void LiveOpsManager::CheckDeveloperGrants() {
  if (!IsLoggedIn()) return;
  std::weak_ptr<bool> alive = alive_;
  backend_->GetUserData({kGrantKey}, [this, alive](const auto& result) {
    if (alive.expired() || !*alive.lock() || !result) return;
    auto found = result->find(kGrantKey);
    // No record under the key ends the cycle of apply, delete and look again.
    if (found == result->end()) return;
    StartRoutine(ApplyGrantsOnceSettled(found->second.value, found->second.version),
                 engine::RoutineLife::kKeepOnDisable);
  });
}

// While the start-up scene may still take a cloud copy in place of the save, a grant applied to the save
// would be lost with it: the record waits until the save is the one that stays.
engine::Routine LiveOpsManager::ApplyGrantsOnceSettled(std::string record, int64_t version) {
  // `record` is taken by value because this routine can be suspended here long after the backend's
  // result, which held the text, is gone.
  while (Cloud::instance != nullptr && Cloud::instance->fetchingCloudSave) {
    co_await engine::NextFrame();
  }
  ApplyGrantRecord(record, version);
}

void LiveOpsManager::ApplyGrantRecord(const std::string& record, int64_t version) {
  // The record's version is its identity: saved together with its effects, so a record whose deletion
  // failed, or whose deletion the game did not live to send, is never applied a second time.
  const std::string identity = std::to_string(version);
  // A record already applied skips its effects but still goes on to the deletion below, which is
  // how a deletion that failed earlier gets retried.
  if (Cache::LoadString(kGrantAppliedKey, "") != identity) {
    const auto members = live_ops::ReadGrantRecord(record, kRenovationLevels);
    if (!members) spdlog::warn("a grant record that is not a JSON object was dropped");
    for (const live_ops::GrantMember& member : members.value_or(std::vector<live_ops::GrantMember>{})) {
      if (member.key == kGemKey) {
        // With a game running, gems go through its own earning path; writing the save key instead
        // would bypass the running game. Without one, the save is the only place to put them.
        if (GameManager::instance != nullptr) {
          GameManager::instance->EarnGem(member.amount, kGrantOrigin, "Backend");
        } else {
          Cache::SaveInt(kGemKey, AddSaturating(Cache::LoadInt(kGemKey, 0), member.amount));
        }
      } else if (member.key == kPrestigeKey) {
        if (GameManager::instance != nullptr) {
          if (beginPrestige) beginPrestige(member.amount);
        } else {
          // A prestige grant is a level to set, not an amount to add: a grant of 3 stores 3
          // whatever was there before.
          Cache::SaveInt(kPrestigeKey, member.amount);
        }
      } else if (member.key == kGrantAppliedKey) {
        continue;  // the game's own bookkeeping
      } else if (!Cache::KeyExists(member.key) || Cache::File.LoadInt(member.key)) {
        Cache::SaveInt(member.key, AddSaturating(Cache::LoadInt(member.key, 0), member.amount));
      } else {
        spdlog::warn("a grant to the save key {}, which holds no whole number, was skipped", member.key);
      }
    }
    // Written after the effects and before the sync, so that the identity and the grants go out
    // together. Syncing between them could leave a save whose grants would be applied twice.
    Cache::SaveString(kGrantAppliedKey, identity);
    if (Cache::instance != nullptr) Cache::instance->SyncLocal();
  }
  // The backend keeps grants left after this record was read aside until it is deleted, and then offers
  // them as a record of their own: look once more, so that they arrive in this session.
  std::weak_ptr<bool> alive = alive_;
  // A value of nullopt asks for the key to be deleted, and the version names the record that was
  // read.
  backend_->UpdateUserData({{kGrantKey, std::nullopt, version}},
                           [this, alive](const platform::BackendResult<platform::BackendNothing>& result) {
                             if (alive.expired() || !*alive.lock() || !result) return;
                             CheckDeveloperGrants();
                           });
}

void LiveOpsManager::OnTokenReceived(const std::string& token) {
  pushToken = token;
  // A device already registered is not registered again, although the new token is still kept in
  // `pushToken`.
  if (preferences_.GetInt(kPushRegisteredKey, 0) == 0)
    StartRoutine(RegisterForPushNotificationRoutine(), engine::RoutineLife::kKeepOnDisable);
}

engine::Routine LiveOpsManager::RegisterForPushNotificationRoutine() {
  bool done = false;
  while (true) {
    // All three can arrive in any order, so they are polled together every `kPushRetrySeconds`
    // until they are present.
    if (!pushToken.empty() && !backendPlayerId.empty() && IsLoggedIn()) {
      const nlohmann::json registration = {
          {"deviceToken", pushToken}, {"sendConfirmation", false}, {"confirmationMessage", kPushConfirmation}};
      std::weak_ptr<bool> alive = alive_;
      backend_->UpdateUserData({{kPushDeviceKey, registration.dump(), std::nullopt}},
                               [this, alive](const platform::BackendResult<platform::BackendNothing>& result) {
                                 if (alive.expired() || !*alive.lock() || !result) return;
                                 preferences_.SetInt(kPushRegisteredKey, 1);
                               });
      // Set once the request is sent, not when it succeeds. After a failure the preference stays
      // unset, so the next token event starts a new attempt.
      done = true;
    }
    co_await engine::SecondsRealtime(kPushRetrySeconds);
    if (done) co_return;
  }
}

void LiveOpsManager::OnMessageReceived(const PushMessage& message) {
  std::string text;
  // Data comes first, one "key: value" line per entry in key order, then the title and the body.
  for (const auto& [key, value] : message.data) text.append(key).append(": ").append(value).append("\n");
  lastMessage = text + message.title + "\n" + message.body;
}

}  // namespace paw
