// The hotel's rooms in the game scene: for every room of the tables a Generator at its place in the world,
// its eight slots each with the slot model in its four looks, its decoration look by look, the packing
// boxes of the unbuilt room, and its name over it in capitals. The rooms of the hotel levels above the
// current one stand inactive. Built once with the game scene; when the scene wakes, after the hub has loaded
// the save, the saved state is copied in and the hub's refresh takes the rooms over, so the income is the
// rooms' own from the first frame (and the welcome back's amount with it).
//
// What the hotel's renderer and camera need: every PropModel names a baked prop to draw at its object's
// transform while it is active (RoomProps draws them). Each room's floor carries a box collider over the
// room on the scenery's tap layer, named "Gen <number> <name> Ground" under the room's "Gen <number> <name>":
// the camera routes a tap on it by the number (room_taps.h), and the room under a tap is also the Generator
// above the object hit (GetComponentInParent).
#pragma once

#include <span>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace paw {
class Generator;
struct GameTables;
struct RoomType;
}  // namespace paw

namespace paw::scenes {
struct SceneContext;
}

namespace paw::rooms {

// A baked prop standing at its object's transform, by its file under the models folder
// ("rooms/reception-slot-2.prop"); the active ones are listed in the order they became active. Its baked
// colours are multiplied by `tint` (white leaves them as baked).
class PropModel : public engine::Component {
 public:
  explicit PropModel(std::string file) : file(std::move(file)) {}
  std::string file;
  glm::vec3 tint{1};
  static std::span<PropModel* const> All();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// One slot of a room's layout: x, z and heading in degrees, in the room's space (centred on the room).
struct SlotPlace {
  float x = 0, z = 0, heading = 0;
};
// The slot layout of each room by its model id ("reception", "ball-pit"...).
struct RoomLayout {
  std::string id;
  std::vector<SlotPlace> slots;
};

// The model id of a room: its name in lower case with hyphens ("Ball Pit" gives "ball-pit").
std::string ModelId(const std::string& roomName);
// The popup's picture of a room ("room-ball-pit"; the puzzle room's is "room-puzzle").
std::string IconSprite(const std::string& roomName);
// Reads the layout placed beside the room models (models/rooms.json); empty when it is missing.
std::vector<RoomLayout> ReadLayouts(const std::string& file);
// Where a slot stands in the world: the room's centre (x, z) plus the slot's place.
glm::vec3 SlotPosition(const RoomType& room, const SlotPlace& slot);

struct Rooms {
  engine::Object* root = nullptr;
  std::vector<Generator*> generators;  // in room order
};

// Builds every room of the tables under a new "Rooms" object and, when the scene already has its UI
// manager, the upgrade popup beside its panels.
Rooms BuildRooms(engine::Scene& scene, const scenes::SceneContext& context);

// The same from the parts, for tests: rooms laid out by `layouts` (a room without a layout gets none).
Rooms BuildRooms(engine::Scene& scene, const GameTables& tables, const std::vector<RoomLayout>& layouts);

}  // namespace paw::rooms
