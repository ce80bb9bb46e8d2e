#include "game/world/wall_manager.h"

#include <gtest/gtest.h>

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
      WallTheme authored{
          .name = "Level", .outsideWalls = "#ffffff", .officeWalls = "#808080", .floor = floor, .trim = "#00ff00"};
      WallManager::PrestigeTheme theme = WallManager::ThemeOf(authored, 1);
      theme.outsideWalls.sprite = "brick";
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
  ExpectNear(across.face.color, {0.9f, 0.9f, 0.9f, 1});
  ExpectNear(across.side.color, {0.8f, 0.8f, 0.8f, 0.5f});
  ExpectNear(along.face.color, {0.8f, 0.8f, 0.8f, 0.5f});
  ExpectNear(along.side.color, {0.9f, 0.9f, 0.9f, 1});
  ExpectNear(across.top.color, {0.95f, 0.95f, 0.95f, 1});
  EXPECT_EQ(across.face.sprite, "brick");
  EXPECT_EQ(across.top.sprite, "");  // the top keeps its own
  ExpectNear(walls->shellFrontSRs[0].color, {0.9f, 0.9f, 0.9f, 1});
  ExpectNear(walls->generatorWalls[0].vertical[0].face.color,
             glm::vec4(128 / 255.0f - 0.2f, 128 / 255.0f - 0.2f, 128 / 255.0f - 0.2f, 0.5f));
  ExpectNear(walls->generatorGroundSRs[0].color, {1, 0, 0, 1});
  EXPECT_EQ(walls->generatorGroundSRs[0].size, glm::vec2(4, 2));
  ExpectNear(walls->officeTable.color, {0, 1, 0, 1});

  walls->SetTheme(1);
  ExpectNear(walls->generatorGroundSRs[0].color, {0, 0, 1, 1});
  walls->SetTheme(6);  // no such level: the last theme stays
  EXPECT_EQ(walls->Applied(), 1);
  ExpectNear(walls->generatorGroundSRs[0].color, {0, 0, 1, 1});
}

}  // namespace
}  // namespace paw
