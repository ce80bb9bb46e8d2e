// The hotel's levels (content/models/levels.json) and what the bake builds of them: the shell of each level
// (floors, walls, corridors, grounds) as one Kit, the world around the hotel that every level shares, and
// the walkable floor and obstacles of each level. Everything is in world units. The walls, floors, corridors
// and paths are stamped with their paint groups rather than coloured: the game lays each level's theme on.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/nav/nav_mesh.h"
#include "game/world/wall_paint.h"
#include "hotel_kit.h"
#include "rooms.h"

namespace bake {

struct RoomPlan {
  std::string id;
  vec2 centre, size;
  uint32_t hue;
  int place;  // its paint place: the room's number in the hotel's order, or the office's
};

struct Rect {
  vec2 lo, hi;
  bool Contains(vec2 p) const { return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y; }
};

struct LevelPlan {
  std::string name;
  std::vector<RoomPlan> rooms;  // what this level opens
  std::vector<Rect> corridors;
  std::string floorPattern;                           // planks, checks or tiles
  std::vector<std::pair<std::string, vec3>> scenery;  // catalogue prop, x, z, heading
};

// Throws std::runtime_error naming the file, the level and the rule when the table is malformed.
std::vector<LevelPlan> LoadLevels(const std::string& path);

// The square that the levels' pieces cover; the shared world covers the rest.
inline const Rect kHotelGrounds{{-40, -90}, {35, 10}};
// Where the world ends: wider than the camera can see from any spot of its rig at its widest zoom.
inline const Rect kWorldBounds{{-140, -170}, {140, 110}};

// Wall caps are built with this glow, exact in binary, so the light bake leaves them unshaded (the posts bury
// some of their vertices); the pieces' bake then clears it, so that caps do not glow at night.
inline constexpr float kUnshadedMark = .4375f;

// A street lamp whose light, at night, pools on the ground around it.
void GlowingStreetLamp(Kit& k);

// Grass tufts and flowers scattered over `area` wherever `open` allows, `perArea` of them to a square unit.
void Meadow(Kit& k, const Rect& area, float perArea, uint32_t seed, const std::function<bool(vec2)>& open);

// Level `number` (1-based) with everything the earlier levels opened, inside kHotelGrounds.
void BuildLevel(Kit& k, const std::vector<LevelPlan>& levels, int number);
// The streets, lawns and far scenery outside kHotelGrounds, the same at every level.
void BuildWorld(Kit& k);
// Level `number`'s walkable floor (rooms, corridors, paths, pavement) and its obstacles: walls, the office's
// desk, the entrance arch's pillars, and the base of every slot of the built rooms in `rooms`.
engine::NavBuildInput LevelNavigation(const std::vector<LevelPlan>& levels, int number, const std::vector<Room>& rooms);

}  // namespace bake
