#include "platform/attribution.h"

#include <nlohmann/json.hpp>

namespace platform {

void DesktopAttribution::Connect(const std::string& apiKey, const std::string& storeType) {
  // The key itself is a secret of the account: the log says only whether one is set.
  log.Append(nlohmann::json{{"event", "connect"}, {"keySet", !apiKey.empty()}, {"store", storeType}}.dump());
}

void DesktopAttribution::CustomEvent(const std::string& name, const std::string& value) {
  nlohmann::json line{{"event", "custom"}, {"name", name}};
  if (!value.empty()) line["value"] = value;
  log.Append(line.dump());
}

}  // namespace platform
