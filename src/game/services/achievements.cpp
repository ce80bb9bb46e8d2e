/*
 * Turns the room and level tables into one flat list, rooms first, then renovations, then the
 * breed collection, and counts how many of its entries are in a set of unlocked ids. The ids come
 * from the classes that own each achievement, so their spelling is not repeated here.
 */
#include "game/services/achievements.h"

#include <algorithm>

#include "game/collection/card_manager.h"
#include "game/progression/prestige_manager.h"
#include "game/world/generator.h"

namespace paw {

std::vector<Achievement> AchievementList(const std::vector<RoomType>& rooms, const std::vector<HotelLevel>& levels) {
  std::vector<Achievement> list;
  for (size_t k = 0; k < rooms.size(); ++k) {
    // Places count from 1, both in the id and in the text the player reads.
    const int place = static_cast<int>(k) + 1;
    list.push_back({Generator::AchievementName(place), AchievementKind::BuildRoom, rooms[k].name,
                    "Build the " + rooms[k].name,
                    "Room " + std::to_string(place) + " of " + std::to_string(rooms.size())});
  }
  // Every hotel starts on level 1: the renovations are the ones after it.
  for (const HotelLevel& level : levels) {
    if (level.number < 2) continue;
    list.push_back({PrestigeManager::AchievementName(level.number), AchievementKind::Renovate, "",
                    "Renovate to the " + level.name, "Hotel level " + std::to_string(level.number)});
  }
  list.push_back({std::string(CardManager::kAllBreedsAchievement), AchievementKind::AllBreeds, "", "Every Breed",
                  "Unlock every breed in the collection"});
  return list;
}

int CountUnlocked(const std::vector<Achievement>& list, const std::set<std::string>& unlocked) {
  // Counts by list entry, so an unlocked id that is not in the list adds nothing.
  return static_cast<int>(
      std::count_if(list.begin(), list.end(), [&](const Achievement& a) { return unlocked.contains(a.id); }));
}

}  // namespace paw
