// LiveOpsManager: the game's connection to its backend, as far as the hotel's name goes: the name the
// player gives the hotel becomes their display name there. One instance for the app's life, once the
// backend client exists; until then the branding popup's renames reach no backend.
//
// The preference "BackendNameRegistered" keeps the name the backend last confirmed, so a name is sent once;
// a refused name leaves it unchanged and the next rename tries again. Nothing is sent before login.
#pragma once

#include <optional>
#include <string>

namespace engine {
class Preferences;
}

namespace platform {
class BackendClient;
}

namespace paw {

// The name to send for a requested one: its capitals, or none when not logged in or when it equals the
// name the backend last confirmed.
std::optional<std::string> DisplayNameToSend(bool loggedIn, const std::string& nameRequested,
                                             const std::string& registered);

class LiveOpsManager {
 public:
  static constexpr const char* kNameRegisteredKey = "BackendNameRegistered";
  static inline LiveOpsManager* instance = nullptr;

  // Both must outlive the manager.
  LiveOpsManager(platform::BackendClient& backend, engine::Preferences& preferences);
  ~LiveOpsManager();
  LiveOpsManager(const LiveOpsManager&) = delete;
  LiveOpsManager& operator=(const LiveOpsManager&) = delete;

  // Sends the name in capitals unless DisplayNameToSend says not; the backend's answer (the name as it
  // stored it) becomes the registered one. Errors are ignored.
  void SetDisplayName(const std::string& nameRequested);

 private:
  platform::BackendClient& backend_;
  engine::Preferences& preferences_;
};

}  // namespace paw
