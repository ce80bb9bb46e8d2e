#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/model/animation_file.h"
#include "engine/model/binary_io.h"
#include "engine/model/skeleton_pose.h"

namespace engine {
namespace {

glm::quat TurnX(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)); }

// A two-bone clip of four frames: the child turns 0, 30, 60, 90 degrees; the root rises by 0.1 a frame.
Clip Swing(bool looping) {
  Clip clip;
  clip.name = "swing";
  clip.frameRate = 4;
  clip.looping = looping;
  clip.speed = 1.5f;
  clip.frameCount = 4;
  for (int f = 0; f < 4; ++f) {
    clip.frames.push_back({glm::quat(1, 0, 0, 0), glm::vec3(1), glm::vec3(0, 0.1f * f, 0)});
    clip.frames.push_back({TurnX(30.f * f), glm::vec3(1, 1 + 0.25f * f, 1), glm::vec3(0)});
  }
  clip.curveNames = {"mouthOpen"};
  clip.curves = {0, 0.5f, 1, 0.5f};
  clip.events = {{0.25f, "plant"}, {0.75f, "plant"}};
  return clip;
}

AnimationSet SwingSet() { return {{"root", "child"}, {Swing(true), Swing(false)}}; }

float Degrees(glm::quat q) { return glm::degrees(glm::angle(q)); }

TEST(AnimationFile, RoundTripKeepsClipsWithinTheirPrecision) {
  AnimationSet set = SwingSet();
  set.clips[1].name = "once";
  const std::vector<uint8_t> bytes = EncodeAnimations(set);
  const AnimationSet after = DecodeAnimations(bytes);
  // A read set holds each bone's still channels once (the root's rotation and scale, the child's offset),
  // and gives back every pose as it was written.
  EXPECT_EQ(EncodeAnimations(after), bytes);
  ASSERT_EQ(after.boneNames, set.boneNames);
  const Clip* once = after.Find("once");
  ASSERT_NE(once, nullptr);
  EXPECT_FALSE(once->looping);
  EXPECT_TRUE(after.Find("swing")->looping);
  EXPECT_FLOAT_EQ(once->speed, 1.5f);
  EXPECT_EQ(once->curveNames, std::vector<std::string>{"mouthOpen"});
  EXPECT_EQ(once->curves, set.clips[1].curves);
  ASSERT_EQ(once->events.size(), 2u);
  EXPECT_EQ(once->events[1].name, "plant");
  for (size_t i = 0; i < set.clips[1].frames.size(); ++i) {
    const BonePose &a = set.clips[1].frames[i], &b = once->Pose(i);
    EXPECT_GT(std::abs(glm::dot(a.rotation, b.rotation)), 0.99999f) << "frame pose " << i;
    EXPECT_NEAR(glm::length(a.scale - b.scale), 0, 1e-3f);
    EXPECT_NEAR(glm::length(a.offset - b.offset), 0, 1e-3f);
  }
}

TEST(AnimationFile, RefusesTruncatedAndInconsistentSets) {
  const std::vector<uint8_t> bytes = EncodeAnimations(SwingSet());
  for (size_t keep = 0; keep < bytes.size(); keep += 7)
    EXPECT_THROW(DecodeAnimations(std::span(bytes.data(), keep)), ModelFormatError) << "kept " << keep;
  AnimationSet missingPose = SwingSet();
  missingPose.clips[0].frames.pop_back();
  EXPECT_THROW(EncodeAnimations(missingPose), ModelFormatError);
  AnimationSet lateEvent = SwingSet();
  lateEvent.clips[1].events.push_back({0.9f, "late"});  // the clip that stops ends at 0.75 s
  EXPECT_THROW(EncodeAnimations(lateEvent), ModelFormatError);
}

TEST(SampleClip, InterpolatesWrapsAndHolds) {
  struct Case {
    bool looping;
    float seconds, childDegrees, mouth;
  };
  const Case cases[] = {
      {true, 0.125f, 15, 0.25f},                              // halfway between the first two frames
      {true, 0.875f, 45, 0.25f},                              // the last frame leads back into the first
      {true, 1.125f, 15, 0.25f},                              // the second lap
      {true, -0.125f, 45, 0.25f}, {false, 0.875f, 90, 0.5f},  // a clip that stops holds its last frame
      {false, -1, 0, 0},
  };
  // A clip made in code holds its poses as they are; one read from a file holds them packed.
  for (const bool read : {false, true})
    for (const Case& c : cases) {
      const Clip made = Swing(c.looping);
      const Clip clip = read ? DecodeAnimations(EncodeAnimations({{"root", "child"}, {made}})).clips[0] : made;
      ASSERT_EQ(clip.packed.Empty(), !read);
      SkeletonPose pose;
      SampleClip(clip, c.seconds, 2, pose);
      EXPECT_NEAR(Degrees(pose.bones[1].rotation), c.childDegrees, read ? 0.05f : 0.01f) << c.seconds << " " << read;
      EXPECT_NEAR(pose.curves[0], c.mouth, 1e-5f) << c.seconds << " " << read;
    }
}

TEST(BlendPoses, TakesTheShortWayRound) {
  SkeletonPose a, b, out;
  a.bones = {{TurnX(10), glm::vec3(1), glm::vec3(0)}};
  b.bones = {{-TurnX(50), glm::vec3(2), glm::vec3(0, 1, 0)}};  // the same turn as +50, written the other way
  a.curves = {0};
  b.curves = {1};
  BlendPoses(a, b, 0.5f, out);
  EXPECT_NEAR(Degrees(out.bones[0].rotation), 30, 0.01f);
  EXPECT_EQ(out.bones[0].scale, glm::vec3(1.5f));
  EXPECT_FLOAT_EQ(out.curves[0], 0.5f);
}

TEST(ComputeSkin, ChildJointFollowsParentButNotItsScale) {
  const std::vector<ModelBone> bones = {{"root", -1, {0, 1, 0}}, {"child", 0, {0, 1, 1}}};
  SkeletonPose pose;
  pose.bones = {{TurnX(90), glm::vec3(1, 1, 2), glm::vec3(0, 0.5f, 0)}, {}};
  std::vector<glm::mat4> skin(2);
  const glm::mat4 world = glm::translate(glm::mat4(1), glm::vec3(10, 0, 0));
  ComputeSkin(bones, pose, world, skin);
  // The root turns +z towards -y about its lifted pivot (0, 1.5, 0); its z scale stretches the child's joint.
  auto at = [](const glm::mat4& m, glm::vec3 p) { return glm::vec3(m * glm::vec4(p, 1)); };
  const glm::vec3 joint = at(skin[1], {0, 1, 1});
  EXPECT_NEAR(glm::distance(joint, glm::vec3(10, -0.5f, 0)), 0, 1e-5f);
  // A point one unit beyond the child's joint along z is turned with it, but not stretched.
  EXPECT_NEAR(glm::distance(at(skin[1], {0, 1, 2}), joint + glm::vec3(0, -1, 0)), 0, 1e-5f);
}

TEST(ForEachEvent, FiresEachPlantOnceAcrossLaps) {
  const Clip clip = Swing(true);  // lasts 1 s, plants at 0.25 and 0.75
  auto count = [&](float from, float to) {
    int n = 0;
    ForEachEvent(clip, from, to, [&](const ClipEvent&) { ++n; });
    return n;
  };
  EXPECT_EQ(count(0, 0.25f), 1);
  EXPECT_EQ(count(0.25f, 0.5f), 0);
  EXPECT_EQ(count(0.7f, 1.3f), 2);
  EXPECT_EQ(count(0.1f, 3.1f), 6);
  EXPECT_EQ(count(0.5f, 0.5f), 0);
}

}  // namespace
}  // namespace engine
