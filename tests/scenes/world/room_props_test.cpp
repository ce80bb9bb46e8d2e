// The rooms in the world: baked props read and placed in world units, gathered again only when a shown prop
// comes, goes or moves, a missing bake leaving the room bare, the upgrade's flash over the floor and the
// outline a tap flashes, and the framing and tutorial hold of a tap on a room.
#include "scenes/world/room_props.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include <glm/ext/matrix_transform.hpp>

#include "engine/canvas/graphic.h"
#include "engine/model/model_file.h"
#include "engine/scene/object.h"
#include "engine/scene/physics.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_fixture.h"
#include "game/tables/room_records.h"
#include "game/world/generator.h"
#include "game/world/tap_effect.h"
#include "scenes/world/room_flash.h"
#include "scenes/world/room_taps.h"
#include "scenes/world/rooms.h"

namespace paw::testing {
namespace {

const std::filesystem::path kModels = std::filesystem::path(PAWTALLOW_ASSET_DIR) / "models";

TEST(RoomPropsRules, APlacedPropIsMovedTurnedAndIndexedAfterWhatCameBefore) {
  scenes::PropMesh prop;
  // One vertex on each axis, at a different distance, so that a swapped or flipped axis shows.
  prop.vertices = {{{1, 0, 0}, {10, 20, 30, 0}}, {{0, 2, 0}, {}}, {{0, 0, 3}, {}}};
  prop.indices = {0, 1, 2};
  scenes::PropMesh into;
  scenes::AppendPlaced(prop, glm::mat4(1), into);
  // A quarter turn about y (left-handed: +x goes to -z), then 10 along x.
  const glm::mat4 placed = glm::rotate(glm::translate(glm::mat4(1), {10, 0, 0}), glm::radians(90.0f), {0, 1, 0});
  // The turn applies before the move, as the matrix is translation times rotation: (1, 0, 0) turns
  // to (0, 0, -1), then moves to (10, 0, -1). That is vertex 3, the first of the second copy.
  scenes::AppendPlaced(prop, placed, into);
  ASSERT_EQ(into.vertices.size(), 6u);
  // The second copy's 0, 1, 2 are raised by the three vertices already there; without that its
  // triangle would be drawn over the first.
  EXPECT_EQ(into.indices, (engine::LargeVector<uint32_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_NEAR(into.vertices[3].position.x, 10, 1e-5f);
  EXPECT_NEAR(into.vertices[3].position.z, -1, 1e-5f);
  EXPECT_NEAR(into.vertices[4].position.y, 2, 1e-5f);
  EXPECT_EQ(into.vertices[3].colour, prop.vertices[0].colour);  // the baked light and glow travel along

  // A tinted prop (a statue in its stone or its gold) multiplies its colours and keeps its glow.
  prop.vertices[0].colour = {200, 100, 50, 77};
  scenes::AppendPlaced(prop, glm::mat4(1), into, {0.5f, 1, 2});
  // Vertex 6 opens the third copy: 200 x 0.5, 100 x 1 and 50 x 2 all come to 100, while the fourth
  // byte stays 77.
  EXPECT_EQ(into.vertices[6].colour, (std::array<uint8_t, 4>{100, 100, 100, 77}));
}

TEST(RoomPropsRules, ABakedPropReadsWithItsTrianglesInRangeAndAMissingOneNamesItsFile) {
  const scenes::PropMesh desk = scenes::ReadPropMesh(kModels / "rooms" / "reception-slot-0.prop");
  // Checked first, because an empty list would pass both the multiple of three and the loop.
  ASSERT_FALSE(desk.indices.empty());
  EXPECT_EQ(desk.indices.size() % 3, 0u);
  for (uint32_t i : desk.indices) ASSERT_LT(i, desk.vertices.size());
  try {
    scenes::ReadPropMesh(kModels / "rooms" / "no-such-room.prop");
    FAIL() << "a missing prop read";
  } catch (const std::exception& failure) {
    EXPECT_NE(std::string(failure.what()).find("no-such-room.prop"), std::string::npos) << failure.what();
  }
}

class RoomPropsTest : public engine::testing::WorldTest {
 protected:
  // The file is given relative to the models folder that RoomProps receives, extension included.
  engine::Object& Prop(const std::string& name, const std::string& file) {
    engine::Object& object = ActiveScene().CreateObject(name);
    object.AddComponent<rooms::PropModel>(file);
    return object;
  }
};

// Gathers() counts rebuilds since the layer was made, so each step below expects the last count
// plus one, or the same count when nothing changed.
TEST_F(RoomPropsTest, PropsAreGatheredAgainOnlyWhenOneComesGoesOrMoves) {
  engine::Object& desk = Prop("Desk", "rooms/reception-slot-0.prop");
  engine::Object& boxes = Prop("Boxes", "rooms/reception-unbuilt.prop");
  auto& layer = ActiveScene().CreateObject("Props").AddComponent<scenes::RoomProps>(kModels);
  Frames(2);
  EXPECT_EQ(layer.PropsShown(), 2u);
  EXPECT_EQ(layer.Gathers(), 1);
  Frames(3);
  EXPECT_EQ(layer.Gathers(), 1) << "nothing changed";

  boxes.SetActive(false);  // the room is built
  Frames(1);
  EXPECT_EQ(layer.PropsShown(), 1u);
  EXPECT_EQ(layer.Gathers(), 2);

  desk.GetTransform().SetPosition({4, 0, 2});  // a look parked or brought back
  Frames(1);
  EXPECT_EQ(layer.Gathers(), 3);

  // A prop whose bake is missing is shown as nothing, and the others still are.
  Prop("Lost", "rooms/no-such-room.prop");
  Frames(1);
  // Boxes is still hidden, so the two are Desk and Lost: a prop counts as shown even when its file
  // could not be read.
  EXPECT_EQ(layer.PropsShown(), 2u);
  EXPECT_EQ(layer.Gathers(), 4);
}

// A moving prop is taken out of the kept batch so that the resting ones need not be rebuilt at
// every frame. Three gathers are expected in all: the first, one as the ride starts and one after
// it ends.
TEST_F(RoomPropsTest, APropThatRidesLeavesTheKeptBatchOnceAndComesBackWhenItRests) {
  engine::Object& float_ = Prop("Float", "rooms/reception-slot-0.prop");
  Prop("Desk", "rooms/reception-slot-1.prop");
  auto& layer = ActiveScene().CreateObject("Props").AddComponent<scenes::RoomProps>(kModels);
  Frames(1);
  ASSERT_EQ(layer.Gathers(), 1);
  // Thirty steps of 0.1 along x, one a frame; a rebuild at every move would bring the count to 31.
  for (int frame = 1; frame <= 30; ++frame) {
    float_.GetTransform().SetPosition({0.1f * static_cast<float>(frame), 0, 0});
    Frames(1);
  }
  EXPECT_EQ(layer.PropsMoving(), 1u);
  EXPECT_EQ(layer.Gathers(), 2) << "the kept props are gathered once as the ride starts, not at every frame";
  // The riding prop is still counted as shown, though it is outside the batch.
  EXPECT_EQ(layer.PropsShown(), 2u);
  // A prop is not taken back the moment it stops, so the wait is long enough to cover the delay.
  Frames(400);  // some seconds at rest
  EXPECT_EQ(layer.PropsMoving(), 0u);
  EXPECT_EQ(layer.Gathers(), 3) << "and once more as it comes back";
}

TEST_F(RoomPropsTest, AnUpgradesFlashLightsOverTheFloorRisesAndGoesOut) {
  engine::Object& object = ActiveScene().CreateObject("Gen 1 Reception");
  Generator& room = object.AddComponent<Generator>();
  room.floor = &ActiveScene().CreateObject("Gen 1 Reception Ground", &object);
  room.floor->AddComponent<engine::BoxCollider>().size = {10, 0.5f, 12};
  // This call sets room.highlight, so the room's floor and its box are made beforehand.
  scenes::AddRoomFlashes(ActiveScene(), {&room});
  ASSERT_NE(room.highlight, nullptr);
  Frames(1);
  EXPECT_FALSE(room.highlight->IsActiveAndEnabled()) << "dark until an upgrade";

  // No frame runs before the next checks: the flash must be lit at half alpha at once. By 0.6
  // seconds it has risen and begun to fade, and by 1.6 it is off.
  room.PopHighlight();
  EXPECT_TRUE(room.highlight->IsActiveAndEnabled());
  EXPECT_FLOAT_EQ(room.highlight->Alpha(), 0.5f);
  RunFor(0.6);
  // The rise is measured along the flash's own local z, not the world's y.
  EXPECT_GT(room.highlight->GetTransform().LocalPosition().z, 0.5f) << "it rises after a quarter second";
  EXPECT_LT(room.highlight->Alpha(), 0.5f);
  RunFor(1);
  EXPECT_FALSE(room.highlight->IsActiveAndEnabled()) << "out once faded";
}

// Three objects tell the rule apart: a ground with a box gets an outline, a wall with a box does
// not, nor does a ground without one.
TEST_F(RoomPropsTest, EveryTappableFloorGetsAnOutlineThatATapFlashes) {
  engine::Object& floor = ActiveScene().CreateObject("Office Ground");
  floor.AddComponent<engine::BoxCollider>().size = {16, 0.5f, 18};
  engine::Object& wall = ActiveScene().CreateObject("Gen 3 Wall");
  wall.AddComponent<engine::BoxCollider>();
  ActiveScene().CreateObject("Icon Ground");  // no tap box: nothing to outline
  // Called once the objects exist, as the outlines are checked straight after it with no frame
  // between.
  const scenes::TapOutlines& layer = scenes::AddTapOutlines(ActiveScene());
  ASSERT_EQ(layer.outlines.size(), 1u);
  EXPECT_EQ(layer.outlines[0].ground, &floor);
  auto* effect = floor.GetComponent<TapEffect>();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(wall.GetComponent<TapEffect>(), nullptr);
  EXPECT_FALSE(layer.outlines[0].graphic->IsActiveAndEnabled()) << "dark until a tap";
  effect->Highlight();
  EXPECT_TRUE(layer.outlines[0].graphic->IsActiveAndEnabled());
}

TEST(RoomTapRules, TheFrameOffsetLeansTowardTheCameraAndScalesWithTheProfilesSize) {
  struct Case {
    int size;
    std::array<float, 3> offset;
    glm::vec3 expected;
  };
  // The profile's offset is added to (-12, 0, 12) and the sum is scaled by size / 23. In the last
  // row the scale is 2: (-12 + 2, 0 + 1, 12 - 3) x 2 = (-20, 2, 18). Scaling only the base would
  // give (-22, 1, 21).
  const Case cases[] = {
      {23, {0, 0, 0}, {-12, 0, 12}},
      {20, {0, 0, 0}, {-12 * 20 / 23.0f, 0, 12 * 20 / 23.0f}},
      {46, {2, 1, -3}, {-20, 2, 18}},
  };
  for (const Case& c : cases) {
    CameraProfile profile;
    profile.orthographicSize = c.size;
    profile.offset = c.offset;
    const glm::vec3 got = scenes::RoomFocusOffset(profile);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-4f) << c.size << " axis " << i;
  }
}

// The tap waits only when all four conditions hold: the room is unlocked, its stack is 1, the
// second argument is 1 and the third is false. Each later check breaks just one of them.
TEST(RoomTapRules, OnlyTheFirstTutorialsSingleSlotRoomWaitsForItsStep) {
  Generator room;
  room.unlocked = true;
  room.stack = 1;
  EXPECT_TRUE(scenes::TapWaitsForTutorial(room, 1, false));
  EXPECT_FALSE(scenes::TapWaitsForTutorial(room, 1, true));
  EXPECT_FALSE(scenes::TapWaitsForTutorial(room, 2, false));
  room.stack = 2;
  EXPECT_FALSE(scenes::TapWaitsForTutorial(room, 1, false));
  // Put back to 1 so that the last check can fail the rule only through the locked room.
  room.stack = 1;
  room.unlocked = false;
  EXPECT_FALSE(scenes::TapWaitsForTutorial(room, 1, false));
}

}  // namespace
}  // namespace paw::testing
