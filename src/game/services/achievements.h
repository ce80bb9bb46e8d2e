// The achievements as the player looks through them: one for building each room, one for each renovation
// from the second level on, and one for unlocking every breed, in the order a player meets them. Built from
// the tables when a list is shown; plain values, kept by whoever shows them.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/tables/room_records.h"

namespace paw {

enum class AchievementKind { BuildRoom, Renovate, AllBreeds };

struct Achievement {
  std::string id;  // the name the game services know it by
  AchievementKind kind = AchievementKind::BuildRoom;
  std::string room;  // the room's name, for a room's achievement
  std::string title, description;
};

// `rooms` in their place order, `levels` from 1.
std::vector<Achievement> AchievementList(const std::vector<RoomType>& rooms, const std::vector<HotelLevel>& levels);

int CountUnlocked(const std::vector<Achievement>& list, const std::set<std::string>& unlocked);

}  // namespace paw
