// Loaders of the hotel tables (rooms, levels). Each reads one file's Table into plain records and checks
// its rules; the levels must place every room. Called once by GameTables::Load.
#pragma once

#include <string>
#include <vector>

#include "engine/data/table.h"
#include "game/tables/room_records.h"

namespace paw {

inline constexpr int kRoomCount = 10;
inline constexpr int kHotelLevelCount = 6;
inline constexpr int kMinRoomSlots = 8;  // the stack goes up to 8

struct RoomTable {
  std::vector<RoomType> rooms;                  // by generatorNo, 1 first; thoughts are filled in from thoughts.json
  std::vector<std::string> clientBioFavourite;  // profile phrase per room place
};

RoomTable LoadRooms(const engine::Table& table);
std::vector<HotelLevel> LoadLevels(const engine::Table& table, const std::vector<RoomType>& rooms);

}  // namespace paw
