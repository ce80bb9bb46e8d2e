/*
 * Checks how WallManager turns a level's theme into colours, sprites and sizes on its parts, and
 * into the paint of the baked hotel. The fixture gives it one outside wall each way, one room with
 * a single wall, and two themes that differ only in their first floor colour, so a change of level
 * shows on the floor. SetTheme applies a level, while PaintOf works out a level's paint and leaves
 * the applied one alone.
 */
#include "game/world/wall_manager.h"

#include <gtest/gtest.h>

#include <glm/vector_relational.hpp>

#include "engine/scene/object.h"
#include "engine/scene/world_fixture.h"
#include "game/tables/room_records.h"

namespace paw {
namespace {

// One horizontal and one vertical wall outside and in the one room, two levels of themes.
class WallManagerTest : public engine::testing::WorldTest {
 protected:
  WallManagerTest() {
    walls = &ActiveScene().CreateObject("Walls").AddComponent<WallManager>();
    // The offsets are subtracted from a theme's colour, alpha included. White paper gives 1 - 0.1
    // = 0.9 with offset 0, 0.95 with offset 1, and 0.8 with an alpha of 0.5 with offset 2.
    walls->shadeLevelOffset0 = {0.1f, 0.1f, 0.1f, 0};
    walls->shadeLevelOffset1 = {0.05f, 0.05f, 0.05f, 0};
    walls->shadeLevelOffset2 = {0.2f, 0.2f, 0.2f, 0.5f};
    walls->shellFrontSRs.resize(1);
    walls->outsideWalls.horizontal.resize(1);
    walls->outsideWalls.vertical.resize(1);
    walls->generatorWalls.resize(1);
    walls->generatorWalls[0].vertical.resize(1);
    walls->generatorGroundSRs.resize(1);
    for (const char* floor : {"#ff0000", "#0000ff"}) {
      const WallTheme authored{.name = "Level",
                               .paper = "#ffffff",
                               .stripe = "#00ffff",
                               .wainscot = "#400000",
                               .cap = "#000040",
                               .floor = {floor, "#00ff00"},
                               .corridorFloor = "#202020",
                               .runner = {"#ff00ff", "#ffff00"},
                               .path = "#c0c0c0",
                               .table = "#00ff00"};
      // Made for one room, so the theme's lists for rooms have the entry 0 that is changed below.
      WallManager::PrestigeTheme theme = WallManager::ThemeOf(authored, 1);
      theme.outsideWalls.sprite = "brick";
      // Grey instead of the outside's white, so a room painted with the outside's paper would
      // show: its faces come to 0.4 and 0.3, not 0.9 and 0.8.
      theme.generatorWalls[0].color = {0.5f, 0.5f, 0.5f, 1};
      theme.generatorGrounds[0].size = {4, 2};
      walls->prestigeThemes.push_back(theme);
    }
  }
  static void ExpectNear(const glm::vec4& actual, const glm::vec4& expected) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(actual[c], expected[c], 1e-5f) << c;
  }
  WallManager* walls = nullptr;
};

TEST_F(WallManagerTest, EachFaceIsShadedByItsSideAndTheFloorsTakeTheLevelsGround) {
  walls->SetTheme(0);
  const WallManager::Wall& across = walls->outsideWalls.horizontal[0];
  const WallManager::Wall& along = walls->outsideWalls.vertical[0];
  // A horizontal wall's face takes offset 0 and its side offset 2; a vertical wall has them the
  // other way round. Swapping the two would still leave each wall looking plausible alone, so both
  // are checked.
  ExpectNear(across.face.color, {0.9f, 0.9f, 0.9f, 1});
  ExpectNear(across.side.color, {0.8f, 0.8f, 0.8f, 0.5f});
  ExpectNear(along.face.color, {0.8f, 0.8f, 0.8f, 0.5f});
  ExpectNear(along.side.color, {0.9f, 0.9f, 0.9f, 1});
  ExpectNear(across.top.color, {0.95f, 0.95f, 0.95f, 1});
  EXPECT_EQ(across.face.sprite, "brick");
  EXPECT_EQ(across.top.sprite, "");  // the top keeps its own
  ExpectNear(walls->shellFrontSRs[0].color, {0.9f, 0.9f, 0.9f, 1});
  ExpectNear(walls->generatorWalls[0].vertical[0].face.color, {0.3f, 0.3f, 0.3f, 0.5f});
  ExpectNear(walls->generatorGroundSRs[0].color, {1, 0, 0, 1});
  EXPECT_EQ(walls->generatorGroundSRs[0].size, glm::vec2(4, 2));
  ExpectNear(walls->officeTable.color, {0, 1, 0, 1});

  walls->SetTheme(1);
  // Only the floor is looked at, as the two themes have everything else in common.
  ExpectNear(walls->generatorGroundSRs[0].color, {0, 0, 1, 1});
  walls->SetTheme(6);  // no such level: the last theme stays
  EXPECT_EQ(walls->Applied(), 1);
  ExpectNear(walls->generatorGroundSRs[0].color, {0, 0, 1, 1});
}

// The paint of the baked hotel is what the looks are: each place's paper as its faces by the way a wall runs,
// the trim as the tops, the bands, floors, corridors, paths and table as the theme gives them.
TEST_F(WallManagerTest, TheThemePaintsEveryPlaceOfTheHotelAsItsLooks) {
  EXPECT_EQ(walls->Paint(), WallPaint{}) << "nothing before the first theme";
  walls->SetTheme(0);
  const WallPaint& paint = walls->Paint();
  const auto at = [&](PaintKind kind, int place) { return paint[PaintGroup(kind, place)]; };
  // Paint has no alpha, so three channels are compared here and not the four of ExpectNear.
  const auto near = [](glm::vec3 actual, glm::vec3 expected) {
    return glm::all(glm::lessThan(glm::abs(actual - expected), glm::vec3(1e-5f)));
  };
  // Rooms count from 1 as places, so place 1 is generatorWalls[0], whose grey gives 0.5 - 0.1 =
  // 0.4 across and 0.3 along. The other values are the theme's hex colours as fractions: "#400000"
  // has 0x40 = 64, hence 64 / 255. A room that does not exist stays black.
  const struct {
    PaintKind kind;
    int place;
    glm::vec3 colour;
  } kExpected[] = {
      {PaintKind::kPaperAcross, kPaintOutside, {0.9f, 0.9f, 0.9f}},
      {PaintKind::kPaperAlong, kPaintOutside, {0.8f, 0.8f, 0.8f}},
      {PaintKind::kPaperAcross, 1, {0.4f, 0.4f, 0.4f}},
      {PaintKind::kPaperAlong, 1, {0.3f, 0.3f, 0.3f}},
      {PaintKind::kTrim, 1, {0.95f, 0.95f, 0.95f}},
      {PaintKind::kStripe, kPaintOffice, {0, 1, 1}},
      {PaintKind::kWainscot, 1, {64 / 255.0f, 0, 0}},
      {PaintKind::kCap, kPaintOutside, {0, 0, 64 / 255.0f}},
      {PaintKind::kFloor, 1, {1, 0, 0}},
      {PaintKind::kFloorAlternate, kPaintOffice, {0, 1, 0}},
      {PaintKind::kFloor, kPaintCorridors, {32 / 255.0f, 32 / 255.0f, 32 / 255.0f}},
      {PaintKind::kRunnerMiddle, kPaintCorridors, {1, 1, 0}},
      {PaintKind::kFloor, kPaintPaths, {192 / 255.0f, 192 / 255.0f, 192 / 255.0f}},
      {PaintKind::kTable, kPaintOffice, {0, 1, 0}},
      {PaintKind::kStripe, 2, {0, 0, 0}},  // the fixture has one room
  };
  for (const auto& e : kExpected)
    EXPECT_TRUE(near(at(e.kind, e.place), e.colour)) << static_cast<int>(e.kind) << " in " << e.place;

  const std::optional<WallPaint> next = walls->PaintOf(1);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ((*next)[PaintGroup(PaintKind::kFloor, 1)], glm::vec3(0, 0, 1));
  EXPECT_EQ(walls->Applied(), 0) << "asking is not applying";
  walls->SetTheme(1);
  // The paint worked out ahead must equal the applied one exactly, with no tolerance.
  EXPECT_EQ(walls->Paint(), *next);
  EXPECT_FALSE(walls->PaintOf(6).has_value());
}

}  // namespace
}  // namespace paw
