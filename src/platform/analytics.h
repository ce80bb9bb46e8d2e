// The analytics service and the remote tuning values that it delivers. On the desktop, events are lines
// of JSON in a size-capped file in the data folder, and remote values come from the backend (the
// embedded one or a server) through `Deliver`. One instance for the life of the app.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/callback_queue.h"
#include "platform/event_log.h"

namespace platform {

enum class ResourceFlow { Source, Sink };
enum class ProgressionStatus { Start, Complete, Fail };

class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void Initialize() = 0;
  virtual void LinkAdImpressions() = 0;
  virtual void DesignEvent(const std::string& name, std::optional<float> value) = 0;
  virtual void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                             const std::string& itemId) = 0;
  // Levels after the first may be empty; a score is sent only when present.
  virtual void ProgressionEvent(ProgressionStatus status, const std::string& level1, const std::string& level2,
                                const std::string& level3, std::optional<int> score) = 0;
  virtual void AdEvent(const std::string& action, const std::string& type, const std::string& network,
                       const std::string& placement) = 0;
  virtual void SetCustomDimension(const std::string& value) = 0;

  // Remote tuning: the latest value under `key`, if the service has one; the game keeps its defaults
  // otherwise. `OnRemoteValuesUpdated` is called on the main thread whenever new values arrive.
  virtual std::optional<std::string> RemoteValue(const std::string& key) const = 0;
  std::function<void()> onRemoteValuesUpdated;
};

class DesktopAnalytics : public Analytics {
 public:
  DesktopAnalytics(EventLog log, CallbackQueue& queue) : log(std::move(log)), queue(queue) {}

  void Initialize() override;
  void LinkAdImpressions() override {}
  void DesignEvent(const std::string& name, std::optional<float> value) override;
  void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                     const std::string& itemId) override;
  void ProgressionEvent(ProgressionStatus status, const std::string& level1, const std::string& level2,
                        const std::string& level3, std::optional<int> score) override;
  void AdEvent(const std::string& action, const std::string& type, const std::string& network,
               const std::string& placement) override;
  void SetCustomDimension(const std::string& value) override;
  std::optional<std::string> RemoteValue(const std::string& key) const override;

  // New remote values from the backend; announced on the next pump of the queue.
  void Deliver(std::map<std::string, std::string> values);

 private:
  EventLog log;
  CallbackQueue& queue;
  std::map<std::string, std::string> remote;
};

}  // namespace platform
