/*
 * Turns fixed reminder texts and the player's count of distinct days into platform notifications.
 * Start wipes the old schedule, then builds the day and quiz reminders; the earnings reminder is
 * left to its callers. Scheduling ends by saving the id the platform returns under the reminder's
 * key, and CancelLocalNotification later reads that id to withdraw it. Trigger times are UTC
 * moments, so the quiz's local noon is converted first.
 */
#include "game/services/notification_manager.h"

#include <algorithm>
#include <array>

#include "engine/scene/world.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"

namespace paw {

using namespace std::chrono;

namespace {

constexpr std::string_view kDayCategory = "day", kQuizCategory = "quiz", kEarningsCategory = "earnings";
constexpr int kQuizHour = 12;

constexpr std::string_view kNewBreedTitle = "New dog breed at the hotel! 🤯";
constexpr std::string_view kNewBreedBody = "Tap to see which one! 🐶";
constexpr std::string_view kOpinionTitle = "Hey boss! We need your opinion on something! 💡";
constexpr std::string_view kOpinionBody = "What should we add to our hotel next? 🤔";
constexpr std::string_view kBulbOpinionTitle = "💡 Hey boss! We need your opinion on something! 💡";
constexpr std::string_view kCashTitle = "Boss! We have a lot of cash now! 💰";
constexpr std::string_view kGrowBody = "Let's make the hotel grow! 🏨";
// A player with fewer distinct days than this still hears of a new breed the next day.
constexpr int kNewBreedBelowDays = 2;

// The reminders whose ids survive the cancel-all before them, cancelled one by one first.
constexpr std::array<std::string_view, 5> kCancelledFirst = {"NotificationDay1", "NotificationDay2", "NotificationDay4",
                                                             "NotificationDay7", "NotificationDay15"};

}  // namespace

// The views point at string literals, so the returned list stays valid after the call. Days 8, 10,
// 12 and 14 have no entry, which spaces the reminders out after the first week.
std::vector<DayReminder> DayReminders(int userDaysDistinct) {
  // With 0 or 1 distinct days the day-1 reminder announces a breed; from 2 on it asks for an
  // opinion. The other entries do not depend on the count.
  bool newPlayer = userDaysDistinct < kNewBreedBelowDays;
  return {
      {"NotificationDay1", 1, newPlayer ? kNewBreedTitle : kOpinionTitle, newPlayer ? kNewBreedBody : kOpinionBody},
      {"NotificationDay2", 2, "Boss, the dogs have missed you!",
       "Come and check how things are going with the dogs! 🐶🦴"},
      {"NotificationDay3", 3, kCashTitle, kGrowBody},
      {"NotificationDay4", 4, "A new day at the Pawtallow! 🐶🦴", "Let's get some dogs in here! 🏨"},
      {"NotificationDay5", 5, kOpinionTitle, kOpinionBody},
      {"NotificationDay6", 6, kCashTitle, kGrowBody},
      {"NotificationDay7", 7, kBulbOpinionTitle, kOpinionBody},
      {"NotificationDay9", 9, kBulbOpinionTitle, kOpinionBody},
      {"NotificationDay11", 11, kCashTitle, kGrowBody},
      {"NotificationDay13", 13, kCashTitle, kGrowBody},
      {"NotificationDay15", 15, kCashTitle, kGrowBody},
  };
}

void NotificationManager::Awake() { instance = this; }

// Cancelling must come before scheduling, or CancelAll would take the fresh reminders with it. It
// also drops a pending earnings reminder, which is not rebuilt here.
void NotificationManager::Start() {
  ClearDeliveredLocalNotifications();
  CancelAllLocalNotification();
  ScheduleDayNotifications();
  ScheduleQuizNotification();
}

// Clears the pointer only while it still names this object, so a newer manager that has already
// replaced it stays reachable.
void NotificationManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

platform::WallClock::time_point NotificationManager::Now() const { return GetWorld().GetClock().NowUtc(); }

void NotificationManager::ScheduleDayNotifications() {
  // Must run before the loop below, which overwrites the stored ids that these calls read.
  for (std::string_view key : kCancelledFirst) CancelLocalNotification(key);
  // A save without UserDaysDistinct counts as 0 days and so gets the new-player text.
  for (const DayReminder& reminder : DayReminders(Cache::LoadInt("UserDaysDistinct", 0))) {
    ScheduleLocalNotification(
        reminder.key,
        NotificationContent(std::string(reminder.title), std::string(reminder.body), std::string(kDayCategory)),
        days(reminder.days));
  }
}

void NotificationManager::ScheduleQuizNotification() {
  CancelLocalNotification(kQuizKey);
  // GetNextHour gives a local reading; subtracting the offset makes it UTC. At an offset of +2 h,
  // 12:00 local fires at 10:00 UTC.
  local_seconds noon = GameManager::GetNextHour(kQuizHour);
  // The local reading back to the moment it names.
  auto fire = sys_seconds(noon.time_since_epoch()) - GetWorld().GetClock().LocalOffset(Now());
  ScheduleLocalNotification(kQuizKey,
                            NotificationContent("Hey boss! We have a new dog quiz waiting for you! 💡",
                                                "Can you answer these questions? 🤔", std::string(kQuizCategory)),
                            platform::WallClock::time_point(fire));
}

void NotificationManager::ScheduleHotelCloseNotification() {
  // Withdraws the previous earnings reminder first, so that repeated pauses do not pile up copies;
  // the ten hours then count from the latest call.
  CancelLocalNotification(kHotelCloseKey);
  bool checkOut = GetWorld().GetRandom().Range(0, 2) == 0;
  std::string body = checkOut ? "Check out how much we earned while you were gone!" : std::string(kGrowBody);
  ScheduleLocalNotification(
      kHotelCloseKey,
      NotificationContent("Hey boss! Our earnings are piling up! 💰", std::move(body), std::string(kEarningsCategory)),
      kHotelCloseDelay);
}

void NotificationManager::CancelLocalNotification(std::string_view notificationId) {
  // Does nothing for a reminder that was never stored, or while the service is not initialized.
  if (!Cache::KeyExists(notificationId) || !notifications_.IsInitialized()) return;
  notifications_.Cancel(Cache::LoadString(notificationId, ""));
}

// The ids stay in the save, so a later cancel by key may pass on an id that is no longer pending.
void NotificationManager::CancelAllLocalNotification() {
  if (notifications_.IsInitialized()) notifications_.CancelAll();
}

void NotificationManager::ClearDeliveredLocalNotifications() { notifications_.ClearDelivered(); }

platform::NotificationContent NotificationManager::NotificationContent(std::string title, std::string body,
                                                                       std::string category) {
  return {std::move(title), std::move(body), std::move(category)};
}

void NotificationManager::ScheduleLocalNotification(std::string_view notificationId,
                                                    const platform::NotificationContent& content, seconds delay) {
  // The delay becomes an absolute moment here, so both overloads share one path for scheduling and
  // saving.
  ScheduleLocalNotification(notificationId, content, Now() + delay);
}

void NotificationManager::ScheduleLocalNotification(std::string_view notificationId,
                                                    const platform::NotificationContent& content,
                                                    platform::WallClock::time_point triggerDate) {
  // Scheduling again under the same key overwrites the old id, after which the older reminder can
  // no longer be cancelled by key. Cancel it first, as the quiz and earnings methods do.
  Cache::SaveString(notificationId, notifications_.Schedule(content, triggerDate));
}

void NotificationManager::ScheduleRepeatLocalNotification(std::string_view notificationId,
                                                          const platform::NotificationContent& content, seconds delay,
                                                          seconds frequency) {
  // Only the interval is raised: 30 s becomes 60 s, while 90 s stays 90 s. The first delay is used
  // as given.
  const seconds every = std::max<seconds>(frequency, kShortestRepeat);
  Cache::SaveString(notificationId, notifications_.ScheduleRepeating(content, Now() + delay, every));
}

std::vector<platform::ScheduledNotification> NotificationManager::GetPendingLocalNotifications() const {
  if (!notifications_.IsInitialized()) return {};
  return notifications_.Pending();
}

local_days NotificationManager::GetNextWeekday(weekday day, local_seconds now) {
  // The search starts tomorrow, so asking for Monday on a Monday gives the date seven days later.
  // `day` must be a valid weekday, because the loop ends only on a match.
  local_days next = floor<days>(now) + days(1);
  while (weekday(next) != day) next += days(1);
  return next;
}

seconds NotificationManager::GetTimeLeftForTomorrow() const {
  auto local = GetWorld().GetClock().NowLocal();
  // At 23:59:30 this gives 30 seconds, and exactly at midnight a full 24 hours, not 0. Fractions
  // of a second are dropped.
  return duration_cast<seconds>(floor<days>(local) + days(1) - local);
}

seconds NotificationManager::GetTimeLeftForTomorrowUTC() const {
  // Read once, so that the day's start and the time subtracted from it belong to the same moment.
  auto now = Now();
  return duration_cast<seconds>(floor<days>(now) + days(1) - now);
}

}  // namespace paw
