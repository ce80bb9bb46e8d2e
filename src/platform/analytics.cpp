/*
 * Writes each analytics event as one JSON object to the log, and keeps the remote values that the
 * game looks up by key. Deliver is the only way those values change: it posts the swap to the
 * queue, so lookups give the old values until the posted callback runs.
 */
#include "platform/analytics.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using nlohmann::json;

const char* StatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "start";
    case ProgressionStatus::Complete: return "complete";
    case ProgressionStatus::Fail: return "fail";
  }
  return "";
}

}  // namespace

void DesktopAnalytics::Initialize() { log.Append(json{{"event", "initialize"}}.dump()); }

void DesktopAnalytics::DesignEvent(const std::string& name, std::optional<float> value) {
  json line{{"event", "design"}, {"name", name}};
  // An absent value leaves the key out, which keeps it distinct from a value of 0.
  if (value) line["value"] = *value;
  log.Append(line.dump());
}

void DesktopAnalytics::ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                     const std::string& itemType, const std::string& itemId) {
  log.Append(json{
      {"event", "resource"},
      {"flow", flow == ResourceFlow::Source ? "source" : "sink"},
      {"currency", currency},
      {"amount", amount},
      {"itemType", itemType},
      {"itemId",
       itemId}}.dump());
}

void DesktopAnalytics::ProgressionEvent(ProgressionStatus status, const std::string& level1, const std::string& level2,
                                        const std::string& level3, std::optional<int> score) {
  json levels = json::array({level1});
  // Levels stop at the first empty one: "a", "", "c" is logged as ["a"], so a third level needs a
  // second.
  if (!level2.empty()) {
    levels.push_back(level2);
    if (!level3.empty()) levels.push_back(level3);
  }
  json line{{"event", "progression"}, {"status", StatusName(status)}, {"levels", levels}};
  if (score) line["score"] = *score;
  log.Append(line.dump());
}

void DesktopAnalytics::AdEvent(const std::string& action, const std::string& type, const std::string& network,
                               const std::string& placement) {
  log.Append(
      json{{"event", "ad"}, {"action", action}, {"type", type}, {"network", network}, {"placement", placement}}.dump());
}

void DesktopAnalytics::SetCustomDimension(const std::string& value) {
  log.Append(json{{"event", "dimension"}, {"value", value}}.dump());
}

std::optional<std::string> DesktopAnalytics::RemoteValue(const std::string& key) const {
  auto found = remote.find(key);
  if (found == remote.end()) return std::nullopt;
  return found->second;
}

void DesktopAnalytics::Deliver(std::map<std::string, std::string> values) {
  // The lambda is mutable so that it can move its captured map on instead of copying it.
  queue.Post([this, values = std::move(values)]() mutable {
    // Replaces the whole map, so a key missing from the new delivery is gone. This comes before
    // the callback, which can then already read the new values through RemoteValue.
    remote = std::move(values);
    if (onRemoteValuesUpdated) onRemoteValuesUpdated();
  });
}

}  // namespace platform
