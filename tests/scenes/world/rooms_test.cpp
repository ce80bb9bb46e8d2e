// The rooms as the game scene builds them from the real tables and slot layout: at their places, with
// eight slots in four looks, the rooms of later hotel levels aside, the saved state taken in as the scene
// wakes, and the right models standing for built and unbuilt rooms.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/save/temp_folder.h"
#include "engine/scene/object.h"
#include "engine/scene/physics.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_fixture.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/tables/game_tables.h"
#include "game/world/camera_controller.h"
#include "game/world/generator.h"
#include "game/world/generator_item.h"
#include "scenes/world/rooms.h"

namespace paw::testing {
namespace {

class RoomsTest : public engine::testing::WorldTest {
 protected:
  RoomsTest() {
    tables = GameTables::Load(PAWTALLOW_ASSET_DIR);
    layouts = rooms::ReadLayouts((std::filesystem::path(PAWTALLOW_ASSET_DIR) / "models" / "rooms.json").string());
  }
  ~RoomsTest() override {
    world.reset();
    Generator::generators.clear();
  }

  // Builds the rooms on a hub at `prestige` with the given saved states; they take them in as they wake.
  rooms::Rooms Build(int prestige, std::vector<Cache::GeneratorState> states) {
    cache = std::make_unique<Cache>(folder.Path(), std::move(states), [] { return Cache::UtcClock::result_type{}; });
    Cache::SaveInt("Prestige", prestige);
    rooms::Rooms built;
    {
      engine::WakeHold hold(*world);
      ActiveScene().CreateObject("GameManager").AddComponent<GameManager>(tables, 1);
      built = rooms::BuildRooms(ActiveScene(), tables, layouts);
    }
    Frames(2);
    return built;
  }
  static std::vector<std::string> ActiveModels(const Generator& room) {
    std::vector<std::string> files;
    for (const rooms::PropModel* model : rooms::PropModel::All()) {
      if (model->GetObject().IsChildOf(room.GetObject())) files.push_back(model->file);
    }
    std::sort(files.begin(), files.end());
    return files;
  }

  engine::testing::TempFolder folder;
  GameTables tables;
  std::vector<rooms::RoomLayout> layouts;
  std::unique_ptr<Cache> cache;
};

TEST_F(RoomsTest, NamesAndPicturesFollowTheRoomNames) {
  EXPECT_EQ(rooms::ModelId("Ball Pit"), "ball-pit");
  EXPECT_EQ(rooms::IconSprite("Puzzle Room"), "room-puzzle");
  EXPECT_EQ(rooms::IconSprite("Reception"), "room-reception");
  EXPECT_TRUE(rooms::ReadLayouts("/nonexistent/rooms.json").empty());
}

TEST_F(RoomsTest, RoomsStandAtTheirPlacesWithTheirSlotsAndSavedState) {
  std::vector<Cache::GeneratorState> states(tables.rooms.size());
  states[0] = {true, 30, 3, 2};
  rooms::Rooms built = Build(2, states);
  ASSERT_EQ(built.generators.size(), tables.rooms.size());
  ASSERT_EQ(layouts.size(), tables.rooms.size());
  const Generator& reception = *built.generators[0];
  EXPECT_EQ(reception.GetTransform().Position(), glm::vec3(-26, 0, -4));
  ASSERT_EQ(reception.items.size(), 8u);
  EXPECT_EQ(reception.items[0]->itemOriginalPosition,
            rooms::SlotPosition(tables.rooms[0], {layouts[0].slots[0].x, layouts[0].slots[0].z, 0}));
  EXPECT_EQ(reception.level, 30);
  EXPECT_TRUE(reception.unlocked);
  EXPECT_FLOAT_EQ(reception.timespan, reception.timespanBase * reception.timeReductionMultipliers[1]);
  EXPECT_EQ(reception.textName, nullptr);  // no interface in this scene: no labels
  // Level 2 shows the rooms of levels 1 and 2 only.
  for (const Generator* room : built.generators)
    EXPECT_EQ(room->GetObject().ActiveSelf(), room->generatorPrestige <= 2) << room->name;
  // Built at two milestones: three slots in look 2 and the decoration of that look; no boxes.
  EXPECT_EQ(ActiveModels(reception),
            (std::vector<std::string>{"rooms/reception-decor-2.prop", "rooms/reception-slot-2.prop",
                                      "rooms/reception-slot-2.prop", "rooms/reception-slot-2.prop"}));
  // The next room waits in its packing boxes: a heap where each of its slots will stand.
  const Generator& restaurant = *built.generators[1];
  EXPECT_EQ(ActiveModels(restaurant), std::vector<std::string>(8, "rooms/restaurant-unbuilt.prop"));
  ASSERT_NE(restaurant.boxes, nullptr);
  ASSERT_EQ(restaurant.boxes->ChildCount(), static_cast<int>(restaurant.items.size()));
  for (int i = 0; i < restaurant.boxes->ChildCount(); ++i)
    EXPECT_EQ(restaurant.boxes->Child(i)->GetTransform().Position(), restaurant.items[i]->itemOriginalPosition) << i;
}

// The room whose use is a walk has a loop to walk, inside its own floor; the other rooms have none.
TEST_F(RoomsTest, OnlyTheTrailHasAPathAndItStaysOnItsFloor) {
  rooms::Rooms built = Build(6, std::vector<Cache::GeneratorState>(tables.rooms.size()));
  for (const Generator* room : built.generators) {
    SCOPED_TRACE(room->name);
    if (room->generatorNo != 10) {
      EXPECT_EQ(room->customPath, nullptr);
      continue;
    }
    ASSERT_NE(room->customPath, nullptr);
    const auto& path = room->customPath->waypoints;
    ASSERT_GE(path.size(), 4u);
    EXPECT_EQ(path.front(), path.back()) << "a loop ends where it starts";
    const RoomType& record = tables.rooms[room->generatorNo - 1];
    const glm::vec3 centre = room->GetTransform().Position();
    for (const glm::vec3& point : path) {
      EXPECT_LT(std::abs(point.x - centre.x), record.size[0] / 2);
      EXPECT_LT(std::abs(point.z - centre.z), record.size[1] / 2);
    }
  }
}

TEST_F(RoomsTest, ATapOnARoomsFloorFindsTheRoom) {
  rooms::Rooms built = Build(1, std::vector<Cache::GeneratorState>(tables.rooms.size()));
  const Generator& restaurant = *built.generators[1];
  auto hit = world->GetPhysics().Raycast({{-5 + 7, 50, -4 - 8}, {0, -1, 0}});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->object->Name(), "Gen 2 Restaurant Ground");
  EXPECT_EQ(hit->object->Layer(), CameraController::kLayerScenery);
  EXPECT_EQ(hit->object->GetComponentInParent<Generator>(), &restaurant);
  // Between the rooms lies the corridor: no room.
  EXPECT_FALSE(world->GetPhysics().Raycast({{-15.5f, 50, -4}, {0, -1, 0}}).has_value());
}

}  // namespace
}  // namespace paw::testing
