// Local notifications. On the desktop the schedule is kept in notifications.json in the data folder, so
// that it can be looked at; nothing delivers it. One instance for the life of the app.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

using WallClock = std::chrono::system_clock;

struct NotificationContent {
  std::string title, body, category;
};

struct ScheduledNotification {
  std::string id;
  NotificationContent content;
  WallClock::time_point fireTime;
  std::chrono::seconds repeatEvery{0};  // 0: fires once
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual bool IsInitialized() const = 0;
  // Returns the platform's id of the new notification.
  virtual std::string Schedule(const NotificationContent& content, WallClock::time_point fireTime) = 0;
  // The same, firing again every `repeatEvery` (above 0) after the first time, until it is cancelled.
  virtual std::string ScheduleRepeating(const NotificationContent& content, WallClock::time_point fireTime,
                                        std::chrono::seconds repeatEvery) = 0;
  virtual void Cancel(const std::string& id) = 0;
  virtual void CancelAll() = 0;
  virtual void ClearDelivered() = 0;
  virtual std::vector<ScheduledNotification> Pending() const = 0;
};

class DesktopNotifications : public Notifications {
 public:
  explicit DesktopNotifications(std::filesystem::path file);

  bool IsInitialized() const override { return true; }
  std::string Schedule(const NotificationContent& content, WallClock::time_point fireTime) override;
  std::string ScheduleRepeating(const NotificationContent& content, WallClock::time_point fireTime,
                                std::chrono::seconds repeatEvery) override;
  void Cancel(const std::string& id) override;
  void CancelAll() override;
  void ClearDelivered() override {}
  std::vector<ScheduledNotification> Pending() const override { return pending; }

 private:
  void Write() const;

  std::filesystem::path file;
  std::vector<ScheduledNotification> pending;
  int nextId = 1;
};

}  // namespace platform
