// The rooms table (content/models/rooms.json) and what the bake makes of it: per room, its slot prop in each
// of the four looks, the decoration of each look, and the packing boxes of the room before it is built.
#pragma once

#include <string>
#include <vector>

#include "engine/model/model_file.h"
#include "maths.h"

namespace bake {

struct Placement {
  std::string prop;  // a name from the prop catalogue
  vec3 at;           // x, z and heading in degrees, in room space
};

struct Room {
  std::string id, slot;
  uint32_t hue;
  std::vector<vec3> slots;                    // x, z, heading
  std::vector<std::vector<Placement>> decor;  // what each look adds
};

// Throws std::runtime_error naming the file, the room and the rule when the table is malformed.
std::vector<Room> LoadRooms(const std::string& path);

struct BakedRoom {
  std::string id;
  std::vector<engine::Model> files;   // written as <id>-slot-<look>, <id>-decor-<look>, <id>-unbuilt
  std::vector<engine::Model> scenes;  // for review: the whole room unbuilt, then in each look
};

// Builds, lights and (when `folder` is given) writes every room.
std::vector<BakedRoom> BakeRooms(const std::vector<Room>& rooms, const std::string& folder, int threads);

}  // namespace bake
