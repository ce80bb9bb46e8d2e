// Local notifications. On the desktop the schedule is kept in notifications.json in the data folder, so
// that it can be looked at; nothing delivers it. One instance for the life of the app.
//
// The desktop's file is written once for a run of changes, at the next pump of the services' queue (and
// as the instance goes): the game scene cancels and schedules a dozen reminders as it starts, and each
// rewrite of a file can wait on a busy disk.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/callback_queue.h"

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
  DesktopNotifications(std::filesystem::path file, CallbackQueue& queue);
  ~DesktopNotifications() override;
  DesktopNotifications(const DesktopNotifications&) = delete;
  DesktopNotifications& operator=(const DesktopNotifications&) = delete;

  bool IsInitialized() const override { return true; }
  std::string Schedule(const NotificationContent& content, WallClock::time_point fireTime) override;
  std::string ScheduleRepeating(const NotificationContent& content, WallClock::time_point fireTime,
                                std::chrono::seconds repeatEvery) override;
  void Cancel(const std::string& id) override;
  void CancelAll() override;
  void ClearDelivered() override {}
  std::vector<ScheduledNotification> Pending() const override { return pending; }

 private:
  // Asks for a write at the next pump, once however many changes come before it.
  void Changed();
  void Write() const;

  std::filesystem::path file;
  CallbackQueue& queue;
  std::vector<ScheduledNotification> pending;
  int nextId = 1;
  bool unwritten = false;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);  // false once gone, for a write still queued
};

}  // namespace platform
