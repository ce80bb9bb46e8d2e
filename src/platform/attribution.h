// The install-attribution service. On the desktop its events are lines of JSON in a size-capped file in
// the data folder. One instance for the life of the app.
#pragma once

#include <string>

#include "platform/event_log.h"

namespace platform {

class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void Connect(const std::string& apiKey, const std::string& storeType) = 0;
  // The value is sent only when it is not empty.
  virtual void CustomEvent(const std::string& name, const std::string& value) = 0;
};

class DesktopAttribution : public Attribution {
 public:
  explicit DesktopAttribution(EventLog log) : log(std::move(log)) {}
  void Connect(const std::string& apiKey, const std::string& storeType) override;
  void CustomEvent(const std::string& name, const std::string& value) override;

 private:
  EventLog log;
};

}  // namespace platform
