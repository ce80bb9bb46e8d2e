// Reads back the world's moving models as whoever drives them will: every vehicle has its wheels (and a
// taxi or the bus its doors) as bones whose pivots sit where the parts are, the pigeon has every clip its
// flight between perches plays, and the list of perches and the weather atlas hold together.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/model/animation_file.h"
#include "engine/model/model_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path kModels = fs::path(PAWTALLOW_ASSET_DIR) / "models";
const fs::path kProps = kModels / "props";

// The vertices that follow `bone`, and their bounds.
struct Bounds {
  glm::vec3 lo{1e9f}, hi{-1e9f};
  int count = 0;
};
Bounds BoundsOf(const Model& m, int bone) {
  Bounds b;
  for (const ModelVertex& v : m.lods.at(0).vertices)
    if (v.skin[0] == bone) b.lo = glm::min(b.lo, RestPosition(v)), b.hi = glm::max(b.hi, RestPosition(v)), ++b.count;
  return b;
}

TEST(BakedWorld, VehiclesTurnTheirWheelsAndOpenTheirDoorsAboutTheirOwnPivots) {
  if (!fs::exists(kProps / "taxi.prop")) GTEST_SKIP() << "nothing baked under " << kProps;
  const struct {
    const char* name;
    std::vector<const char*> doors;
  } kVehicles[] = {{"car", {}},
                   {"car-hatch", {}},
                   {"car-round", {}},
                   {"car-estate", {}},
                   {"car-van", {}},
                   {"car-saloon-coral", {}},
                   {"car-hatch-blue", {}},
                   {"taxi", {"door-left", "door-right"}},
                   {"taxi-estate", {"door-left", "door-right"}},
                   {"bus", {"door-front"}}};
  for (const auto& v : kVehicles) {
    const Model m = ReadModel((kProps / (std::string(v.name) + ".prop")).string());
    ASSERT_GE(m.BoneIndex("body"), 0) << v.name;
    for (const char* wheel : {"wheel-front-left", "wheel-front-right", "wheel-back-left", "wheel-back-right"}) {
      const int bone = m.BoneIndex(wheel);
      ASSERT_GE(bone, 0) << v.name << " " << wheel;
      // A wheel turns true only when its pivot is the middle of its own vertices, at its radius off the ground.
      const Bounds b = BoundsOf(m, bone);
      ASSERT_GT(b.count, 0) << v.name << " " << wheel;
      const glm::vec3 pivot = m.bones[bone].pivot, middle = (b.lo + b.hi) * .5f;
      EXPECT_NEAR(middle.y, pivot.y, .05f) << v.name << " " << wheel;
      EXPECT_NEAR(middle.z, pivot.z, .05f) << v.name << " " << wheel;
      EXPECT_NEAR(b.lo.y, 0, .05f) << v.name << " " << wheel << " does not touch the road";
    }
    for (const char* door : v.doors) {
      const int bone = m.BoneIndex(door);
      ASSERT_GE(bone, 0) << v.name << " " << door;
      const Bounds b = BoundsOf(m, bone);
      ASSERT_GT(b.count, 0) << v.name << " " << door;
      // Hinged at the door's front edge: the pivot's z is the door's largest.
      EXPECT_NEAR(m.bones[bone].pivot.z, b.hi.z, .1f) << v.name << " " << door;
    }
    // Headlights: some vertices glow fully.
    bool lit = false;
    for (const ModelVertex& vertex : m.lods[0].vertices) lit |= vertex.overlay[3] == 255;
    EXPECT_TRUE(lit) << v.name << " has no lamps";
  }
}

TEST(BakedWorld, PigeonPlaysEveryClipOfItsFlight) {
  if (!fs::exists(kProps / "pigeon.anim")) GTEST_SKIP() << "nothing baked under " << kProps;
  const AnimationSet set = ReadAnimations((kProps / "pigeon.anim").string());
  for (const char* clip : {"idle", "peck", "walk", "rest", "tap", "take-off", "fly", "land"})
    ASSERT_NE(set.Find(clip), nullptr) << clip;
  EXPECT_TRUE(set.Find("fly")->looping);
  EXPECT_FALSE(set.Find("take-off")->looping);
  // Flight ends where landing begins, and landing ends on the feet.
  auto rootLift = [&](const Clip& c, uint32_t frame) { return c.Pose(frame * set.boneNames.size()).offset.y; };
  const Clip& fly = *set.Find("fly");
  const Clip& land = *set.Find("land");
  const Clip& takeOff = *set.Find("take-off");
  EXPECT_NEAR(rootLift(takeOff, takeOff.frameCount - 1), rootLift(fly, 0), .06f);
  EXPECT_NEAR(rootLift(land, 0), rootLift(fly, 0), .06f);
  EXPECT_NEAR(rootLift(land, land.frameCount - 1), 0, .01f);
}

TEST(BakedWorld, PerchesAndTheWeatherAtlasHoldTogether) {
  const fs::path perches = kModels / "hotel" / "perches.json", atlas = kProps / "weather.json";
  if (!fs::exists(perches) || !fs::exists(atlas)) GTEST_SKIP() << "nothing baked under " << kModels;
  const nlohmann::json p = nlohmann::json::parse(std::ifstream(perches));
  ASSERT_GE(p.at("perches").size(), 20u);
  const AnimationSet pigeon = ReadAnimations((kProps / "pigeon.anim").string());
  int overHotel = 0;  // off the ground among the first level's rooms, where the camera rests
  for (const auto& perch : p.at("perches")) {
    EXPECT_NE(pigeon.Find(perch.at("clip").get<std::string>()), nullptr) << perch.dump();
    EXPECT_GE(perch.at("at")[1].get<float>(), 0) << perch.dump();
    EXPECT_GT(perch.at("stay").get<float>(), 0) << perch.dump();
    const float x = perch.at("at")[0], y = perch.at("at")[1], z = perch.at("at")[2];
    overHotel += x > -35 && x < 4 && z > -37 && z < 6 && y > 0.5f ? 1 : 0;
  }
  EXPECT_GE(overHotel, 4) << "pigeons would be seen only along the streets";
  const nlohmann::json a = nlohmann::json::parse(std::ifstream(atlas));
  std::vector<std::string> names;
  for (const auto& cell : a.at("cells")) {
    names.push_back(cell.at("name"));
    for (int i = 0; i < 2; ++i) {
      EXPECT_GE(cell.at("min")[i].get<float>(), 0) << cell.dump();
      EXPECT_LE(cell.at("max")[i].get<float>(), 1) << cell.dump();
      EXPECT_LT(cell.at("min")[i].get<float>(), cell.at("max")[i].get<float>()) << cell.dump();
    }
  }
  for (const char* wanted : {"rain-drop", "snow-flake", "rain-splash", "exhaust-puff", "headlight-beam", "glow"})
    EXPECT_NE(std::find(names.begin(), names.end(), wanted), names.end()) << wanted;
}

}  // namespace
}  // namespace engine
