// The hotel's baked navigation: each level's floor must lead a guest from the entrance to every room that level
// has built, and out by the corridor to the kerb. Also the file's own reader, which must refuse what is not whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/model/binary_io.h"
#include "engine/model/nav_input_file.h"
#include "engine/nav/nav_mesh.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path kHotel = fs::path(PAWTALLOW_ASSET_DIR) / "models" / "hotel";
const glm::vec3 kEntrance{-42, 0, -7.1f}, kKerb{-42, 0, -17.5f};

struct RoomCentre {
  const char* room;
  int level;  // the level that opens it
  glm::vec3 centre;
};
constexpr RoomCentre kRooms[] = {{"reception", 1, {-26, 0, -4}}, {"restaurant", 1, {-5, 0, -4}},
                                 {"playroom", 1, {-26, 0, -27}}, {"baths", 2, {16, 0, -4}},
                                 {"bedrooms", 2, {16, 0, -27}},  {"ball pit", 3, {-26, 0, -50}},
                                 {"pool", 3, {-5, 0, -50}},      {"puzzle room", 4, {16, 0, -50}},
                                 {"gym", 5, {-26, 0, -73}},      {"garden trail", 6, {5.5f, 0, -73}}};

// A whole path: FindPath also answers true for one that stops short.
bool Reaches(const NavMesh& mesh, glm::vec3 from, glm::vec3 to) {
  std::vector<glm::vec3> corners;
  if (!mesh.FindPath(from, to, corners) || corners.empty()) return false;
  const glm::vec3 end = corners.back();
  return glm::length(glm::vec2(end.x - to.x, end.z - to.z)) < 0.5f;
}

TEST(LevelNavigation, EveryBuiltRoomAndTheKerbAreReachableFromTheEntrance) {
  if (!fs::exists(kHotel / "level-1.nav")) GTEST_SKIP() << "the hotel is not baked under " << kHotel;
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE(level);
    const NavBuildInput input = ReadNavInput((kHotel / ("level-" + std::to_string(level) + ".nav")).string());
    std::string error;
    const std::unique_ptr<NavMesh> mesh = NavMesh::Build(input, &error);
    ASSERT_TRUE(mesh) << error;
    EXPECT_TRUE(Reaches(*mesh, kEntrance, kKerb));
    // Guests leave by the corridor at z -15.5, never back out through the reception.
    std::vector<glm::vec3> wayOut;
    ASSERT_TRUE(mesh->FindPath({-26, 0, -27}, kKerb, wayOut));
    for (const glm::vec3& corner : wayOut) EXPECT_LT(corner.z, -12.5f) << corner.x;
    for (const RoomCentre& r : kRooms) {
      if (r.level > level) {
        // Land a later level opens is lawn: nobody walks there yet.
        EXPECT_FALSE(mesh->SamplePosition(r.centre, 1)) << r.room;
        continue;
      }
      EXPECT_TRUE(Reaches(*mesh, kEntrance, r.centre)) << r.room;
    }
  }
}

TEST(NavInputFile, RoundTripsAndRefusesBrokenFiles) {
  NavBuildInput input;
  AddFloorRectangle(input, -2, -3, 4, 5);
  input.obstacles.push_back({{0, 0, 0}, {1, 2, 1}});
  const std::vector<uint8_t> bytes = EncodeNavInput(input);
  const NavBuildInput back = DecodeNavInput(bytes);
  EXPECT_EQ(back.vertices, input.vertices);
  EXPECT_EQ(back.indices, input.indices);
  ASSERT_EQ(back.obstacles.size(), 1u);
  EXPECT_EQ(back.obstacles[0].max, input.obstacles[0].max);

  std::vector<uint8_t> truncated(bytes.begin(), bytes.end() - 1), longer = bytes, otherVersion = bytes;
  longer.push_back(0);
  otherVersion[4] = 9;
  NavBuildInput badIndex = input;
  badIndex.indices[0] = 99;
  for (const auto& broken : {truncated, longer, otherVersion, EncodeNavInput(badIndex)})
    EXPECT_THROW(DecodeNavInput(broken), ModelFormatError);
}

}  // namespace
}  // namespace engine
