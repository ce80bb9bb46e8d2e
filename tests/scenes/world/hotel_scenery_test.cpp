// Reading the hotel's baked levels: every level holds together, differs from the others, finds its street
// lamps, wears the wall manager's theme (and a new one when it changes), and a missing or broken list is
// reported with its file.
#include "scenes/world/hotel_scenery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <thread>

#include <glm/geometric.hpp>

#include "engine/model/model_file.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world_fixture.h"
#include "game/tables/room_records.h"
#include "game/world/wall_manager.h"

namespace paw::scenes {
namespace {

const std::filesystem::path kHotel = std::filesystem::path(PAWTALLOW_ASSET_DIR) / "models" / "hotel";

bool IndicesInRange(std::span<const uint32_t> indices, size_t vertices) {
  for (uint32_t i : indices)
    if (i >= vertices) return false;
  return indices.size() % 3 == 0;
}

TEST(HotelScenery, EveryLevelReadsWholeAndDiffersFromTheOthers) {
  std::vector<size_t> props;
  for (int level = 1; level <= kHotelLevels; ++level) {
    const HotelLevelMeshes meshes = ReadHotelLevel(kHotel, level);
    EXPECT_GT(meshes.pieces, 0) << level;
    EXPECT_FALSE(meshes.groundIndices.empty()) << level;
    EXPECT_TRUE(IndicesInRange(meshes.groundIndices, meshes.groundVertices.size())) << level;
    EXPECT_TRUE(IndicesInRange(meshes.propIndices, meshes.propVertices.size())) << level;
    EXPECT_EQ(std::count(props.begin(), props.end(), meshes.propVertices.size()), 0)
        << "level " << level << " shows scenery of its own";
    props.push_back(meshes.propVertices.size());
  }
}

// The game prepares a level piece by piece on its workers; what it draws must be what the level read whole
// and prepared at once gives: every triangle in the same place and order, the same squares, the same lamps.
TEST(HotelScenery, ALevelPreparedPieceByPieceDrawsWhatTheWholeLevelDoes) {
  const glm::vec3 view = glm::normalize(glm::vec3(-0.5f, -0.7f, 0.5f));
  const HotelLevelMeshes whole = ReadHotelLevel(kHotel, 2);
  const PreparedHotelLevel prepared = PrepareHotelLevel(kHotel, 2, view);
  EXPECT_EQ(prepared.viewDirection, view);
  EXPECT_EQ(prepared.lamps, whole.lamps);
  const auto corners = [](const engine::PreparedScenery& scenery) {
    std::vector<glm::vec3> out;
    out.reserve(scenery.indices.size());
    for (uint32_t i : scenery.indices) out.push_back(scenery.vertices[i].position);
    return out;
  };
  const auto squares = [](const engine::PreparedScenery& scenery) {
    std::vector<std::pair<glm::ivec2, uint32_t>> out;
    for (const engine::SceneryChunk& chunk : scenery.chunks) out.push_back({chunk.square, chunk.count});
    return out;
  };
  const engine::PreparedScenery ground = engine::PrepareScenery(whole.groundVertices, whole.groundIndices, view, 10);
  const engine::PreparedScenery props = engine::PrepareScenery(whole.propVertices, whole.propIndices, view, 10);
  EXPECT_GT(props.indices.size(), 100000u);
  EXPECT_TRUE(corners(prepared.ground) == corners(ground));
  EXPECT_TRUE(corners(prepared.props) == corners(props));
  EXPECT_TRUE(squares(prepared.ground) == squares(ground));
  EXPECT_TRUE(squares(prepared.props) == squares(props));
  EXPECT_ANY_THROW(PrepareHotelLevel(kHotel, 99, view)) << "a level that is not there";
}

TEST(HotelScenery, TheStreetLampsByTheEntranceAreFound) {
  const HotelLevelMeshes meshes = ReadHotelLevel(kHotel, 1);
  for (float z : {-28.f, -12.f, -2.2f}) {
    const glm::vec3 globe{-38.4f, 4.5f, z};
    const bool found = std::any_of(meshes.lamps.begin(), meshes.lamps.end(),
                                   [&](glm::vec3 lamp) { return glm::distance(lamp, globe) < 0.3f; });
    EXPECT_TRUE(found) << "the lamp at z " << z;
  }
  // One halo a globe: no two found lamps share a globe.
  for (size_t a = 0; a < meshes.lamps.size(); ++a)
    for (size_t b = a + 1; b < meshes.lamps.size(); ++b)
      EXPECT_GT(glm::distance(meshes.lamps[a], meshes.lamps[b]), 1.0f);
}

// The first level is read on a worker from the scene's waking; whoever asks first (its lamps, another level)
// gets it whole, and a level shown meanwhile is not overwritten when the first read ends.
class HotelSceneryReading : public engine::testing::WorldTest {};

TEST_F(HotelSceneryReading, TheFirstLevelIsWholeWhenFirstAskedForAndDoesNotLandOverAnother) {
  // Two levels of the baked pieces, the second moved 100 units along x, so that their lamps differ.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pawtallow-hotel-reading-test";
  std::filesystem::create_directories(folder);
  {
    std::ifstream baked(kHotel / "level-1.pieces");
    std::ofstream one(folder / "level-1.pieces"), two(folder / "level-2.pieces");
    std::string name;
    float x = 0, z = 0;
    while (baked >> name >> x >> z) {
      one << (kHotel / name).string() << ' ' << x << ' ' << z << '\n';
      two << (kHotel / name).string() << ' ' << x + 100 << ' ' << z << '\n';
    }
  }
  const std::vector<glm::vec3> first = ReadHotelLevel(folder, 1).lamps, second = ReadHotelLevel(folder, 2).lamps;
  ASSERT_FALSE(first.empty());
  ASSERT_NE(first, second);

  engine::Object& asked = ActiveScene().CreateObject("Hotel");
  const HotelScenery& lamps = asked.AddComponent<HotelScenery>(folder, nullptr);  // wakes at once, reading
  EXPECT_EQ(lamps.ShownLevel(), 1);
  EXPECT_EQ(lamps.Lamps(), first);

  engine::Object& moved = ActiveScene().CreateObject("Renovated hotel");
  HotelScenery& renovated = moved.AddComponent<HotelScenery>(folder, nullptr);
  renovated.ShowLevel(2);
  Frames(3);
  EXPECT_EQ(renovated.ShownLevel(), 2);
  EXPECT_EQ(renovated.Lamps(), second);
  std::filesystem::remove_all(folder);
}

// A level of one piece of three vertices: one as baked before the stamps, one stamped with a gain of its light
// and a base, one stamped so bright that its paint must be clamped.
TEST(HotelScenery, AStampedVertexTakesItsGroupsColourLitAsBakedAndOthersKeepTheirs) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pawtallow-hotel-paint-test";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const int group = PaintGroup(PaintKind::kPaperAcross, 1);
  const auto vertex = [](glm::vec3 gain, float stamp, std::array<uint8_t, 4> overlay) {
    engine::ModelVertex v{};
    v.position = {engine::ToHalf(0), engine::ToHalf(0), engine::ToHalf(0), engine::ToHalf(1)};
    v.paint = {engine::ToHalf(gain.r), engine::ToHalf(gain.g), engine::ToHalf(gain.b), engine::ToHalf(stamp)};
    v.overlay = overlay;
    return v;
  };
  engine::Model piece;
  piece.name = "painted";
  piece.bones = {{"root", -1, glm::vec3(0)}};
  engine::ModelLod& lod = piece.lods.emplace_back();
  lod.vertices = {vertex({0, 0, 0}, 0, {10, 20, 30, 0}), vertex({0.5f, 1, 0.25f}, group, {51, 0, 0, 128}),
                  vertex({2, 2, 2}, group, {0, 0, 0, 0})};
  lod.indices = {0, 1, 2};
  lod.parts = {{"props", 0, 3}};
  engine::WriteModel((folder / "painted.prop").string(), piece);
  std::ofstream(folder / "level-1.pieces") << "painted.prop 0 0\n";

  WallPaint paint{};
  paint[group] = {0.4f, 0.6f, 1.0f};
  using Colour = std::array<uint8_t, 4>;
  const HotelLevelMeshes painted = ReadHotelLevel(folder, 1, &paint);
  ASSERT_EQ(painted.propVertices.size(), 3u);
  EXPECT_EQ(painted.propVertices[0].colour, (Colour{10, 20, 30, 0}));
  EXPECT_EQ(painted.propVertices[1].colour, (Colour{102, 153, 64, 128})) << "0.5 x 0.4 + 0.2, 1 x 0.6, 0.25 x 1";
  EXPECT_EQ(painted.propVertices[2].colour, (Colour{204, 255, 255, 0}));
  const HotelLevelMeshes bare = ReadHotelLevel(folder, 1);
  EXPECT_EQ(bare.propVertices[1].colour, (Colour{51, 0, 0, 128})) << "without paint, the baked colour";
  std::filesystem::remove_all(folder);
}

// The bake stamps the hotel's own walls, floors, paths and desk: painting one group of the first level changes
// only vertices where that group stands, and a wall keeps the light baked into it.
TEST(HotelScenery, TheBakedLevelIsStampedWhereEachGroupStands) {
  struct Area {
    glm::vec2 lo, hi;
  };
  const struct {
    const char* what;
    int group;
    bool ground;
    Area area;
  } kGroups[] = {
      {"the reception's paper", PaintGroup(PaintKind::kPaperAcross, 1), false, {{-35, -14}, {-17, 6}}},
      {"the reception's floor", PaintGroup(PaintKind::kFloor, 1), true, {{-34, -13}, {-18, 5}}},
      {"the paths from the pavement", PaintGroup(PaintKind::kFloor, kPaintPaths), true, {{-40, -18}, {-34, -5}}},
      {"the office desk's top", PaintGroup(PaintKind::kTable, kPaintOffice), false, {{-5, -29}, {1, -21}}},
      {"the corridors' runners", PaintGroup(PaintKind::kRunner, kPaintCorridors), true, {{-34, -36}, {3, 5}}},
  };
  const WallPaint black{};
  const HotelLevelMeshes plain = ReadHotelLevel(kHotel, 1, &black);
  for (const auto& g : kGroups) {
    WallPaint paint{};
    paint[g.group] = {1, 0, 0};
    const HotelLevelMeshes painted = ReadHotelLevel(kHotel, 1, &paint);
    const auto& before = g.ground ? plain.groundVertices : plain.propVertices;
    const auto& after = g.ground ? painted.groundVertices : painted.propVertices;
    ASSERT_EQ(before.size(), after.size());
    int changed = 0, astray = 0;
    std::set<uint8_t> reds;
    for (size_t i = 0; i < after.size(); ++i) {
      if (after[i].colour == before[i].colour) continue;
      ++changed;
      reds.insert(after[i].colour[0]);
      const glm::vec3 at = after[i].position;
      astray += at.x < g.area.lo.x || at.x > g.area.hi.x || at.z < g.area.lo.y || at.z > g.area.hi.y;
    }
    EXPECT_GT(changed, 20) << g.what;
    EXPECT_EQ(astray, 0) << g.what;
    if (!g.ground) {
      EXPECT_GT(reds.size(), 5u) << g.what << " is lit flat";
    }
  }
}

// A change of theme reads the level shown again, on a worker, in the new colours; the frames go on meanwhile.
TEST_F(HotelSceneryReading, ChangingTheThemePaintsTheLevelShownAgain) {
  WallManager& walls = ActiveScene().CreateObject("Walls").AddComponent<WallManager>();
  for (const char* paper : {"#f9cda6", "#a9d8f5"}) {
    const WallTheme theme{.name = "Level",
                          .paper = paper,
                          .stripe = "#fcecd0",
                          .wainscot = "#e3ae74",
                          .cap = "#a9714b",
                          .floor = {"#ecc08a", "#e3ae74"},
                          .corridorFloor = "#e0ba8d",
                          .runner = {"#fbc549", "#e8707a"},
                          .path = "#fcecd0",
                          .table = "#a9714b"};
    walls.prestigeThemes.push_back(WallManager::ThemeOf(theme, 10));
  }
  walls.SetTheme(0);
  HotelScenery& scenery = ActiveScene().CreateObject("Hotel").AddComponent<HotelScenery>(kHotel, nullptr, &walls);
  scenery.Lamps();  // the first read has landed
  EXPECT_TRUE(scenery.Painted());
  walls.SetTheme(1);
  EXPECT_FALSE(scenery.Painted());
  for (int frame = 0; frame < 600 && !scenery.Painted(); ++frame) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(scenery.Painted());
  EXPECT_EQ(scenery.ShownLevel(), 1);
}

TEST(HotelScenery, ALevelOutsideTheSixShowsTheNearest) {
  EXPECT_EQ(HotelLevelFor(0), 1);
  EXPECT_EQ(HotelLevelFor(1), 1);
  EXPECT_EQ(HotelLevelFor(6), 6);
  EXPECT_EQ(HotelLevelFor(9), 6);
}

TEST(HotelScenery, AMissingOrBrokenListNamesItsFile) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pawtallow-hotel-scenery-test";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  try {
    ReadHotelLevel(folder, 1);
    ADD_FAILURE() << "a missing list reads";
  } catch (const std::exception& failure) {
    EXPECT_NE(std::string(failure.what()).find("level-1.pieces"), std::string::npos) << failure.what();
  }
  std::ofstream(folder / "level-2.pieces") << "world-0.prop -120\n";
  EXPECT_THROW(ReadHotelLevel(folder, 2), std::runtime_error) << "a line without its z";
  std::ofstream(folder / "level-3.pieces") << "nowhere.prop 0 0\n";
  EXPECT_ANY_THROW(ReadHotelLevel(folder, 3)) << "a piece that is not there";
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace paw::scenes
