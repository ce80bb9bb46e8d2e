// GameManager's calendar helper: the next time a given hour strikes, for reminders and the quiz.
#include <algorithm>

#include "game/core/game_manager.h"

namespace paw {

std::chrono::local_seconds GameManager::GetNextHour(int hour, std::chrono::local_seconds now) {
  using namespace std::chrono;
  constexpr int kLastHour = 23;
  auto today = floor<days>(now);
  auto next = today + hours(std::clamp(hour, 0, kLastHour));
  if (now >= next) next += days(1);
  return next;
}

}  // namespace paw
