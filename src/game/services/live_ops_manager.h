// LiveOpsManager: the game's connection to its backend. It signs in with the game services' player id
// (making the account on first use), links this device, registers the hotel's name as the display name,
// applies what an operator left as a grant and then deletes it, uploads statistics for the leaderboards and
// registers the device for push messages. Every backend failure is silent and nothing ever waits for an
// answer: play goes on as if there were no backend. One object for the app's life, kept across scene loads;
// `instance` is set while it exists.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/preferences.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace platform {
class BackendClient;
class GameServices;
struct BackendError;
}  // namespace platform

namespace paw {

// A push message as the push service hands it over.
struct PushMessage {
  std::map<std::string, std::string> data;
  std::string title, body;
};

class LiveOpsManager : public engine::Component {
 public:
  using Statistics = std::vector<std::pair<std::string, int64_t>>;

  // Preference keys, kept outside the save file.
  static constexpr const char* kBackendIdKey = "BackendID";
  static constexpr const char* kNameRegisteredKey = "BackendNameRegistered";
  static constexpr const char* kPushRegisteredKey = "BackendPushNotificationRegistered";
  static constexpr const char* kDeviceIdKey = "DeviceID";
  // The save key that holds the version of the last grant record applied, written with its effects.
  static constexpr const char* kGrantAppliedKey = "GrantApplied";
  // The backend user-data key where an operator leaves grants.
  static constexpr const char* kGrantKey = "GrantedByDeveloper";
  static constexpr const char* kGrantOrigin = "DeveloperGrant";
  static constexpr const char* kPushConfirmation = "Push notifications registered successfully";
  // The user-data key where the push-device registration is kept.
  static constexpr const char* kPushDeviceKey = "PushDevice";
  static constexpr double kLoginFirstWaitSeconds = 5;  // then 5 more each time
  static constexpr double kPushRetrySeconds = 5;
  static constexpr int kRenovationLevels = 6;

  // Either may be null: the connection then does nothing. Preferences live in `dataFolder`.
  LiveOpsManager(platform::BackendClient* backend, platform::GameServices* games,
                 const std::filesystem::path& dataFolder);
  ~LiveOpsManager() override;

  static inline LiveOpsManager* instance = nullptr;

  std::string backendPlayerId;  // the account's id once signed in
  bool messagingApp = false;    // the push service's application, taken when its dependencies are there
  std::string pushToken;
  std::string lastMessage;  // the text of the last push message; nothing reads it

  // A renovation started at once by a "Prestige" grant while a game scene runs; by default the prestige
  // manager's.
  std::function<void(int level)> beginPrestige;
  // The operator's remote tuning values, read at every sign-in and handed to whoever serves them to the game.
  std::function<void(std::map<std::string, std::string> values)> remoteValuesReceived;

  void SilentlyAuthenticate();
  void LoginWithPlatformServicesUserID(const std::string& userId);
  void LoginWithCustomID(const std::string& customID);
  // Registers the name (in capitals) unless the backend already confirmed that very name.
  void SetDisplayName(const std::string& nameRequested);
  // Sends the statistics while signed in; an error goes to the log.
  void SyncStatistics(const Statistics& statsUpdateList);
  void SyncStatistics();
  // A score on one of the game services' boards (the quiz's), kept all-time and for today.
  void ReportScore(const std::string& board, int64_t score);
  void CheckDeveloperGrants();
  void FetchRemoteValues();
  // Links this device to the account (on the desktop: this data folder's own random id).
  void LinkAndroidDeviceID();
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const PushMessage& message);

  bool IsLoggedIn() const;
  platform::BackendClient* Backend() const { return backend_; }
  engine::Preferences& Preferences() { return preferences_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnLoginSuccess(const std::string& accountId);
  void OnLoginFail(const platform::BackendError& error);
  void ApplyGrantRecord(const std::string& record, int64_t version);
  engine::Routine LoginWithPlatformServicesRoutine();
  engine::Routine RegisterForPushNotificationRoutine();
  engine::Routine ApplyGrantsOnceSettled(std::string record, int64_t version);

  platform::BackendClient* backend_;
  platform::GameServices* games_;
  engine::Preferences preferences_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // answers that outlive the object find it false
};

}  // namespace paw
