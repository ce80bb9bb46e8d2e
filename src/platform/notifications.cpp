/*
 * Holds the schedule in memory and mirrors it to a JSON file. The constructor loads the file;
 * scheduling and cancelling edit the list and call Changed, which marks it unwritten and posts one
 * write to the queue. The destructor writes what is still marked, and clears the shared alive flag
 * so that a callback left in the queue does nothing.
 */
#include "platform/notifications.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using nlohmann::json;

// Fractions are cut off: a time 12.9 seconds after the epoch is saved as 12 and read back as 12.
int64_t ToSeconds(WallClock::time_point time) {
  return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::filesystem::path file, CallbackQueue& queue)
    : file(std::move(file)), queue(queue) {
  std::ifstream in(this->file);
  if (!in) return;
  const json saved = json::parse(in, nullptr, false);
  if (!saved.is_object()) return;
  // Numbering goes on from the saved counter, so the id of a cancelled notification is not handed
  // out again after a restart.
  nextId = std::max(1, saved.value("nextId", 1));
  const auto entries = saved.find("pending");
  if (entries == saved.end() || !entries->is_array()) return;
  for (const json& entry : *entries) {
    if (!entry.is_object()) continue;
    ScheduledNotification notification;
    notification.id = entry.value("id", "");
    notification.content = {entry.value("title", ""), entry.value("body", ""), entry.value("category", "")};
    notification.fireTime = WallClock::time_point(std::chrono::seconds(entry.value("fireTime", int64_t(0))));
    notification.repeatEvery = std::chrono::seconds(std::max<int64_t>(0, entry.value("repeatEvery", int64_t(0))));
    if (!notification.id.empty()) pending.push_back(notification);
  }
}

DesktopNotifications::~DesktopNotifications() {
  *alive = false;
  if (!unwritten) return;
  // Dumping JSON throws on text that is not valid UTF-8, and an exception leaving a destructor
  // would end the program.
  try {
    Write();
  } catch (const std::exception&) {
    // Only reminders are lost, as when the file cannot be written at all.
  }
}

void DesktopNotifications::Changed() {
  if (unwritten) return;
  unwritten = true;
  queue.Post([this, alive = alive] {
    // The lambda's own shared pointer keeps the flag alive after this object has gone. It must be
    // tested first, because unwritten is a member and may no longer exist.
    if (!*alive || !unwritten) return;
    unwritten = false;
    Write();
  });
}

std::string DesktopNotifications::Schedule(const NotificationContent& content, WallClock::time_point fireTime) {
  return ScheduleRepeating(content, fireTime, std::chrono::seconds(0));
}

std::string DesktopNotifications::ScheduleRepeating(const NotificationContent& content, WallClock::time_point fireTime,
                                                    std::chrono::seconds repeatEvery) {
  ScheduledNotification notification{std::to_string(nextId++), content, fireTime,
                                     std::max(std::chrono::seconds(0), repeatEvery)};
  pending.push_back(notification);
  Changed();
  return notification.id;
}

void DesktopNotifications::Cancel(const std::string& id) {
  // An unknown id removes nothing but still asks for a write.
  std::erase_if(pending, [&](const ScheduledNotification& n) { return n.id == id; });
  Changed();
}

void DesktopNotifications::CancelAll() {
  pending.clear();
  Changed();
}

void DesktopNotifications::Write() const {
  json entries = json::array();
  for (const auto& n : pending)
    entries.push_back({{"id", n.id},
                       {"title", n.content.title},
                       {"body", n.content.body},
                       {"category", n.content.category},
                       {"fireTime", ToSeconds(n.fireTime)},
                       {"repeatEvery", n.repeatEvery.count()}});
  // A lost schedule costs only reminders, so a plain write is enough here.
  std::ofstream out(file, std::ios::trunc);
  out << json{{"nextId", nextId}, {"pending", entries}}.dump(1) << '\n';
}

}  // namespace platform
