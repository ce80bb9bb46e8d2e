// The guests' pool as the game scene builds it: every breed's clips are read, side by side, before the dogs
// are made, so that each dog starts with its breed's controller and walking speeds.
#include "scenes/world/guests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/anim/animator.h"
#include "engine/model/animation_file.h"
#include "engine/model/model_file.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world_fixture.h"
#include "game/tables/game_tables.h"
#include "game/world/client.h"
#include "game/world/client_manager.h"
#include "scenes/scenes.h"

namespace paw::testing {
namespace {

class GuestsTest : public engine::testing::WorldTest {
 protected:
  // The guests' scene on the baked assets and tables.
  bool LoadGuests() {
    context_.assets = PAWTALLOW_ASSET_DIR;
    context_.tables = &tables_;
    world->Scenes().Register("Guests", [this](engine::Scene& scene) { scenes::BuildGuests(scene, context_); });
    return world->Scenes().Load("Guests");
  }
  const GameTables tables_ = GameTables::Load(PAWTALLOW_ASSET_DIR);
  scenes::SceneContext context_;
};

TEST_F(GuestsTest, EveryDogStartsWithItsBreedsClipsSharedWithTheBreed) {
  ASSERT_TRUE(LoadGuests());
  engine::Object* root = ActiveScene().Find("Guests");
  ASSERT_NE(root, nullptr);
  const ClientManager* guests = root->GetComponent<ClientManager>();
  ASSERT_NE(guests, nullptr);

  size_t coats = 0;
  for (size_t type = 1; type < tables_.types.size(); ++type) coats += tables_.types[type].variations.size();
  EXPECT_EQ(guests->clientPool.size() % coats, 0u);
  ASSERT_GT(guests->clientPool.size(), coats);
  std::map<std::string, const engine::AnimatorController*> byModel;
  for (const Client* dog : guests->clientPool) {
    const std::string& model = tables_.types[dog->dog.typeClass].model;
    SCOPED_TRACE(model);
    ASSERT_NE(dog->animator, nullptr);
    ASSERT_NE(dog->animator->Controller(), nullptr);
    EXPECT_GT(dog->gaitSpeed, 0);
    EXPECT_GT(dog->runSpeed, dog->gaitSpeed);
    const auto [known, first] = byModel.emplace(model, dog->animator->Controller());
    if (!first) {
      EXPECT_EQ(known->second, dog->animator->Controller()) << "one controller for the breed";
      continue;
    }
    // The breed's own clips and size, read here one at a time: not a neighbour's from another worker.
    const std::filesystem::path dogs = context_.assets / "models" / "dogs";
    const engine::AnimationSet clips = engine::ReadAnimations((dogs / (model + ".anim")).string());
    const float scale = engine::ReadModel((dogs / (model + ".dog")).string()).scale;
    ASSERT_NE(clips.Find("walk"), nullptr);
    EXPECT_FLOAT_EQ(dog->gaitSpeed, clips.Find("walk")->speed * scale);
    ASSERT_NE(clips.Find("run"), nullptr);
    EXPECT_FLOAT_EQ(dog->runSpeed, clips.Find("run")->speed * scale);
  }
  std::map<const engine::AnimatorController*, int> shared;
  for (const auto& [model, controller] : byModel) ++shared[controller];
  EXPECT_EQ(shared.size(), byModel.size()) << "each breed its own";
}

// A dog in its first year moves with its breed's puppy clips, whose strides are fitted to a puppy's legs, at
// their speeds; the same pool dog given a grown dog's profile again moves with the breed's own.
TEST_F(GuestsTest, APuppyMovesWithItsBreedsPuppyClipsAndAGrownDogWithItsOwn) {
  ASSERT_TRUE(LoadGuests());
  auto* guests = ActiveScene().Find("Guests")->GetComponent<ClientManager>();
  ASSERT_NE(guests, nullptr);
  Client& dog = *guests->clientPool.front();
  const engine::AnimatorController* grown = dog.animator->Controller();
  const std::string& model = tables_.types[dog.dog.typeClass].model;
  const std::filesystem::path dogs = context_.assets / "models" / "dogs";
  const engine::AnimationSet puppyClips = engine::ReadAnimations((dogs / (model + "-puppy.anim")).string());
  const float scale = engine::ReadModel((dogs / (model + ".dog")).string()).scale;
  ASSERT_NE(puppyClips.Find("walk"), nullptr);

  ClientProfile profile;
  profile.type = dog.dog.typeClass;
  profile.age = 0.5f;
  guests->SetClientProfile(dog, &profile);
  ASSERT_NE(dog.animator->Controller(), nullptr);
  EXPECT_NE(dog.animator->Controller(), grown);
  EXPECT_FLOAT_EQ(dog.gaitSpeed, puppyClips.Find("walk")->speed * scale);
  EXPECT_FLOAT_EQ(dog.runSpeed, puppyClips.Find("run")->speed * scale);
  const engine::AnimatorController* puppy = dog.animator->Controller();
  // Another puppy of the breed shares the clips.
  Client& other = *guests->clientPool[1];
  if (other.dog.typeClass == dog.dog.typeClass) {
    guests->SetClientProfile(other, &profile);
    EXPECT_EQ(other.animator->Controller(), puppy);
  }

  profile.age = 3;
  guests->SetClientProfile(dog, &profile);
  EXPECT_EQ(dog.animator->Controller(), grown);
  EXPECT_GT(dog.gaitSpeed, 0);
  EXPECT_NE(dog.gaitSpeed, puppyClips.Find("walk")->speed * scale);
}

// A guest, its portrait and the creator all take coat number `variation` of the breed's model: the colours
// the breed's table lists must name those coats in the same order, or a "Black" dog is drawn brown.
TEST(GuestCoatsTest, EveryBreedsColoursNameTheCoatsDrawnForThem) {
  const std::filesystem::path assets = PAWTALLOW_ASSET_DIR;
  const GameTables tables = GameTables::Load(assets);
  ASSERT_EQ(tables.types.size(), 26u);
  for (size_t type = 1; type < tables.types.size(); ++type) {
    const BreedType& breed = tables.types[type];
    SCOPED_TRACE(breed.name);
    const engine::Model model = engine::ReadModel((assets / "models" / "dogs" / (breed.model + ".dog")).string());
    ASSERT_GE(model.variants.size(), breed.variations.size());
    for (size_t i = 0; i < breed.variations.size(); ++i) EXPECT_EQ(model.variants[i].name, breed.variations[i].name);
  }
}

}  // namespace
}  // namespace paw::testing
