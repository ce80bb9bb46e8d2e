#include "game/services/live_ops_manager.h"

#include "engine/prefs/preferences.h"
#include "engine/text/unicode.h"
#include "platform/backend_client.h"

namespace paw {

std::optional<std::string> DisplayNameToSend(bool loggedIn, const std::string& nameRequested,
                                             const std::string& registered) {
  if (!loggedIn) return std::nullopt;
  std::string name = engine::ToUpperUnicode(nameRequested);
  if (name == registered) return std::nullopt;
  return name;
}

LiveOpsManager::LiveOpsManager(platform::BackendClient& backend, engine::Preferences& preferences)
    : backend_(backend), preferences_(preferences) {
  instance = this;
}

LiveOpsManager::~LiveOpsManager() {
  if (instance == this) instance = nullptr;
}

void LiveOpsManager::SetDisplayName(const std::string& nameRequested) {
  const std::optional<std::string> name =
      DisplayNameToSend(backend_.IsLoggedIn(), nameRequested, preferences_.GetString(kNameRegisteredKey));
  if (!name) return;
  engine::Preferences* preferences = &preferences_;
  backend_.UpdateDisplayName(*name, [preferences](const platform::BackendResult<std::string>& stored) {
    if (stored) preferences->SetString(kNameRegisteredKey, *stored);
  });
}

}  // namespace paw
