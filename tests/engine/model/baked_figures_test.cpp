// Reads back the hotel's figures and special places as the game will: each figure under assets/models/figures
// has the clips the game plays by name, meshes without collapsed triangles, and a walk whose planted feet stay
// put once the clip has been squeezed into the file; the props of the show, the sign and the building site are
// in the catalogue, the icon dogs have their statues and portraits, and the host's portraits are there for the
// tutorial overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/model/animation_file.h"
#include "engine/model/model_file.h"
#include "engine/model/skeleton_pose.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path kModels = fs::path(PAWTALLOW_ASSET_DIR) / "models";

struct Figure {
  const char* id;
  std::vector<std::string> clips;  // besides idle, walk, talk and wave
};
const Figure kFigures[] = {
    {"host", {"talkExcited", "cheer", "point", "think", "bow"}},
    {"receptionist", {"type", "stamp", "phone"}},
    {"porter", {"push", "lift"}},
    {"housekeeper", {"sweep", "wipe"}},
};

bool Baked() { return fs::exists(kModels / "figures" / "host.dog"); }

TEST(BakedFigures, EachHasItsClipsAndWholeTriangles) {
  if (!Baked()) GTEST_SKIP() << "nothing baked under " << kModels;
  for (const Figure& f : kFigures) {
    const Model model = ReadModel((kModels / "figures" / (std::string(f.id) + ".dog")).string());
    const AnimationSet set = ReadAnimations((kModels / "figures" / (std::string(f.id) + ".anim")).string());
    std::vector<std::string> wanted = {"idle", "walk", "talk", "wave"};
    wanted.insert(wanted.end(), f.clips.begin(), f.clips.end());
    for (const std::string& name : wanted) EXPECT_NE(set.Find(name), nullptr) << f.id << " has no " << name;
    ASSERT_EQ(model.lods.size(), 3u) << f.id;
    for (const ModelLod& lod : model.lods) {
      std::set<std::string> parts;
      for (const ModelPart& part : lod.parts) parts.insert(part.name);
      EXPECT_EQ(parts, (std::set<std::string>{"body", "head", "eyes", "nose", "trim"})) << f.id;
      for (size_t i = 0; i < lod.indices.size(); i += 3) {
        const uint16_t a = lod.indices[i], b = lod.indices[i + 1], c = lod.indices[i + 2];
        ASSERT_TRUE(a != b && b != c && a != c) << f.id << " triangle " << i / 3;
      }
    }
  }
}

// Follows the lowest vertex of each leg through the walk: while it is on the floor, it moves back at exactly
// the clip's speed.
TEST(BakedFigures, PlantedFeetStayPutThroughTheWalk) {
  if (!Baked()) GTEST_SKIP() << "nothing baked under " << kModels;
  for (const Figure& f : kFigures) {
    const Model model = ReadModel((kModels / "figures" / (std::string(f.id) + ".dog")).string());
    const AnimationSet set = ReadAnimations((kModels / "figures" / (std::string(f.id) + ".anim")).string());
    const Clip& walk = *set.Find("walk");
    ASSERT_TRUE(walk.looping && walk.speed > 0) << f.id;
    const ModelLod& lod = model.lods.back();
    for (const char* leg : {"legL", "legR"}) {
      const int bone = model.BoneIndex(leg);
      ASSERT_GE(bone, 0) << f.id;
      size_t sole = 0;
      for (size_t i = 0; i < lod.vertices.size(); ++i)
        if (lod.vertices[i].skin[1] == bone && RestPosition(lod.vertices[i]).y < RestPosition(lod.vertices[sole]).y)
          sole = i;
      const glm::vec3 rest = RestPosition(lod.vertices[sole]);
      float floor = 1e9f;
      std::vector<glm::vec3> path;
      for (int s = 0; s < 200; ++s) {
        SkeletonPose pose;
        const float t = walk.Duration() * s / 200;
        SampleClip(walk, t, model.bones.size(), pose);
        std::vector<glm::mat4> skin(model.bones.size());
        ComputeSkin(model.bones, pose, glm::mat4(1), skin);
        glm::vec3 at = glm::vec3(skin[bone] * glm::vec4(rest, 1));
        at.z += walk.speed * t;
        path.push_back(at);
        floor = std::min(floor, at.y);
      }
      float worst = 0;
      bool planted = false;
      glm::vec3 from{};
      for (const glm::vec3& at : path) {
        const bool down = at.y < floor + .004f;
        if (down && !planted) from = at;
        if (down) worst = std::max(worst, glm::length(glm::vec2(at.x - from.x, at.z - from.z)));
        planted = down;
      }
      EXPECT_LT(worst, .02f) << f.id << " " << leg;
    }
  }
}

TEST(BakedFigures, ThePlacesTheIconsAndTheHostsPortraitsAreThere) {
  if (!Baked()) GTEST_SKIP() << "nothing baked under " << kModels;
  std::ifstream list(kModels / "props" / "catalogue.txt");
  std::set<std::string> props;
  for (std::string name; std::getline(list, name);) props.insert(name);
  for (const char* name :
       {"show-stage", "show-audience", "show-audience-cheer", "show-hoop", "show-microphone", "show-note-sheet",
        "show-note", "photo-scene", "construction-site", "construction-outline", "hotel-sign", "sign-star"}) {
    EXPECT_TRUE(props.contains(name)) << name;
    EXPECT_FALSE(ReadModel((kModels / "props" / (std::string(name) + ".prop")).string()).lods.at(0).indices.empty())
        << name;
  }
  std::vector<std::string> portraits = {"host-0", "host-1", "host-2", "host-3"};
  for (const char* icon : {"icon-boji", "icon-balto", "icon-hachiko", "icon-laika"}) {
    portraits.push_back(icon);
    EXPECT_FALSE(ReadModel((kModels / "statues" / (std::string(icon) + ".prop")).string()).lods.at(0).indices.empty())
        << icon;
  }
  for (const std::string& stem : portraits)
    for (const char* suffix : {"", "-avatar", "-small"})
      EXPECT_TRUE(fs::exists(kModels / "portraits" / (stem + suffix + ".png"))) << stem << suffix;
}

}  // namespace
}  // namespace engine
