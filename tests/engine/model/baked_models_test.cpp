// Reads back what the bake step wrote, as the game will: every model and animation set under assets/models
// must decode, and a set must be made for the skeleton of the model it sits beside. Pictures, shaders and
// lists in the same folders are passed over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/model/animation_file.h"
#include "engine/model/model_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path kModels = fs::path(PAWTALLOW_ASSET_DIR) / "models";

// Baked files are told apart by the magic number they open with, whatever they are named.
uint32_t MagicOf(const fs::path& p) {
  uint32_t magic = 0;
  std::ifstream(p, std::ios::binary).read(reinterpret_cast<char*>(&magic), sizeof magic);
  return magic;
}
bool IsModel(const fs::path& p) { return MagicOf(p) == kModelMagic; }
bool IsAnimationSet(const fs::path& p) { return MagicOf(p) == kAnimationMagic; }

std::vector<fs::path> Files(bool (*wanted)(const fs::path&)) {
  std::vector<fs::path> found;
  if (fs::exists(kModels))
    for (const auto& entry : fs::recursive_directory_iterator(kModels))
      if (entry.is_regular_file() && wanted(entry.path())) found.push_back(entry.path());
  return found;
}

TEST(BakedModels, EveryModelDecodesWithWholeParts) {
  const std::vector<fs::path> models = Files(IsModel);
  if (models.empty()) GTEST_SKIP() << "nothing baked under " << kModels;
  for (const fs::path& path : models) {
    const Model model = ReadModel(path.string());
    ASSERT_FALSE(model.lods.empty()) << path;
    for (const ModelLod& lod : model.lods) {
      uint32_t next = 0;  // parts follow one another and cover the whole index list
      for (const ModelPart& part : lod.parts) {
        EXPECT_EQ(part.firstIndex, next) << path << " " << part.name;
        next = part.firstIndex + part.indexCount;
      }
      EXPECT_EQ(next, lod.indices.size()) << path;
    }
  }
}

TEST(BakedModels, EveryClipSetFitsItsModelsSkeleton) {
  const std::vector<fs::path> sets = Files(IsAnimationSet);
  if (sets.empty()) GTEST_SKIP() << "nothing baked under " << kModels;
  for (const fs::path& path : sets) {
    // "beagle-puppy.anim" is made for the model "beagle.*" beside it.
    const std::string stem = path.stem().string(), owner = stem.substr(0, stem.find('-'));
    fs::path modelPath;
    for (const auto& entry : fs::directory_iterator(path.parent_path()))
      if (IsModel(entry.path()) && entry.path().stem() == owner) modelPath = entry.path();
    ASSERT_FALSE(modelPath.empty()) << "no model beside " << path;
    const Model model = ReadModel(modelPath.string());
    const AnimationSet set = ReadAnimations(path.string());
    ASSERT_EQ(set.boneNames.size(), model.bones.size()) << path;
    for (size_t i = 0; i < model.bones.size(); ++i) EXPECT_EQ(set.boneNames[i], model.bones[i].name) << path;
    EXPECT_FALSE(set.clips.empty()) << path;
  }
}

}  // namespace
}  // namespace engine
