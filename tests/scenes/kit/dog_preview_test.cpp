// The creator's live dog: a puppy's ears, eyes and legs against a grown dog's, and the photo's aim at the
// eyes, on a small skeleton of the dogs' own bone names.
#include "scenes/kit/dog_preview.h"

#include <gtest/gtest.h>

#include <glm/ext/matrix_transform.hpp>

namespace paw::testing {
namespace {

std::vector<engine::ModelBone> Skeleton() {
  return {{"body", -1, {0, 0.5f, 0}},   {"legFL", 0, {0.2f, 0.5f, 0.4f}}, {"head", 0, {0, 0.8f, 0.6f}},
          {"earL", 2, {0.2f, 1, 0.6f}}, {"eyeL", 2, {-0.1f, 0.9f, 0.8f}}, {"eyeR", 2, {0.1f, 0.9f, 0.8f}}};
}

TEST(DogPreviewTest, APuppyHasBiggerEarsAndEyesAndShorterLegsAndAGrownDogKeepsItsPose) {
  const std::vector<engine::ModelBone> bones = Skeleton();
  engine::SkeletonPose pose;
  pose.bones.resize(bones.size());
  pose.bones[4].scale = {1, 0.5f, 1};  // the eye half shut in a blink
  engine::SkeletonPose grown = pose;
  EXPECT_EQ(kit::PuppyProportions(bones, 1, grown), 0);
  for (size_t i = 0; i < bones.size(); ++i) EXPECT_EQ(grown.bones[i].scale, pose.bones[i].scale) << bones[i].name;

  const float lowered = kit::PuppyProportions(bones, 0, pose);
  EXPECT_EQ(pose.bones[0].scale, glm::vec3(1)) << "the body is left to the whole dog's scale";
  EXPECT_EQ(pose.bones[1].scale, kit::kPuppyLegs);
  EXPECT_EQ(pose.bones[3].scale, kit::kPuppyEars);
  EXPECT_FLOAT_EQ(pose.bones[4].scale.y, 0.5f * kit::kPuppyEyes.y) << "the blink goes on in the bigger eye";
  EXPECT_FLOAT_EQ(lowered, 0.5f * (1 - kit::kPuppyLegs.y)) << "lowered onto its shorter legs";

  engine::SkeletonPose rest;  // a dog without animations has no pose of its own
  kit::PuppyProportions(bones, 0.5f, rest);
  ASSERT_EQ(rest.bones.size(), bones.size());
  EXPECT_FLOAT_EQ(rest.bones[3].scale.x, (kit::kPuppyEars.x + 1) / 2);
}

TEST(DogPreviewTest, ThePhotoAimsBetweenTheEyesWhereverTheSkinPutsThem) {
  const std::vector<engine::ModelBone> bones = Skeleton();
  const std::vector<glm::mat4> raised(bones.size(), glm::translate(glm::mat4(1), glm::vec3(0, 2, 0)));
  const glm::vec3 eyes = kit::EyesAt(bones, raised);
  EXPECT_FLOAT_EQ(eyes.x, 0);
  EXPECT_FLOAT_EQ(eyes.y, 2.9f);
  EXPECT_FLOAT_EQ(eyes.z, 0.8f);
  std::vector<engine::ModelBone> noEyes(bones.begin(), bones.begin() + 4);
  const glm::vec3 head = kit::EyesAt(noEyes, raised);
  EXPECT_FLOAT_EQ(head.y, 2.8f) << "a dog without eyes is aimed at its head";
  EXPECT_FLOAT_EQ(head.z, 0.6f);
}

}  // namespace
}  // namespace paw::testing
