// NotificationManager: the local reminders: one for each of the first days away, the daily quiz and the
// earnings piling up. The schedule is rebuilt whenever the game scene starts; the earnings reminder is
// replaced at every pause and quit. Each reminder's platform id is kept in the save under its own key. One
// component, made and destroyed with the game scene.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "platform/notifications.h"

namespace paw {

// One day reminder: whole days after now, and its texts.
struct DayReminder {
  std::string_view key;
  int days;
  std::string_view title, body;
};
// The day reminders as they are scheduled for a player with `userDaysDistinct` days of play.
std::vector<DayReminder> DayReminders(int userDaysDistinct);

class NotificationManager : public engine::Component {
 public:
  static constexpr std::string_view kQuizKey = "NotificationQuiz";
  static constexpr std::string_view kHotelCloseKey = "NotificationHotelClose";
  static constexpr std::chrono::hours kHotelCloseDelay{10};  // as long as the away earnings are counted
  static constexpr std::chrono::minutes kShortestRepeat{1};  // the systems repeat no more often

  explicit NotificationManager(platform::Notifications& notifications) : notifications_(notifications) {}

  static inline NotificationManager* instance = nullptr;

  void ScheduleDayNotifications();
  // At the next local 12:00.
  void ScheduleQuizNotification();
  // Ten hours from now.
  void ScheduleHotelCloseNotification();
  // Cancels the pending reminder whose id is stored under `notificationId` (the key stays).
  void CancelLocalNotification(std::string_view notificationId);
  void CancelAllLocalNotification();
  void ClearDeliveredLocalNotifications();
  static platform::NotificationContent NotificationContent(std::string title, std::string body, std::string category);
  // Schedule and store the platform's id under `notificationId`.
  void ScheduleLocalNotification(std::string_view notificationId, const platform::NotificationContent& content,
                                 std::chrono::seconds delay);
  void ScheduleLocalNotification(std::string_view notificationId, const platform::NotificationContent& content,
                                 platform::WallClock::time_point triggerDate);
  // First after `delay`, then every `frequency` (at least a minute) until cancelled.
  void ScheduleRepeatLocalNotification(std::string_view notificationId, const platform::NotificationContent& content,
                                       std::chrono::seconds delay, std::chrono::seconds frequency);
  // The reminders still to come, as the service lists them.
  std::vector<platform::ScheduledNotification> GetPendingLocalNotifications() const;

  // Midnight of the first local day after today that falls on `day`.
  static std::chrono::local_days GetNextWeekday(std::chrono::weekday day, std::chrono::local_seconds now);
  // Time until the next local midnight, or the next UTC midnight.
  std::chrono::seconds GetTimeLeftForTomorrow() const;
  std::chrono::seconds GetTimeLeftForTomorrowUTC() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::WallClock::time_point Now() const;
  platform::Notifications& notifications_;
};

}  // namespace paw
