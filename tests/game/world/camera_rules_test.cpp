// The camera's scene-free rules: the rig over a point, the bounds, drag and glide, the zoom's limits, ground
// points, room names and the light ray's fading.
#include "game/world/camera_rules.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/camera.h"

namespace paw::camera {
namespace {

// The game's view: 35 degrees down along the hotel's diagonal.
glm::vec3 Forward() { return glm::vec3(engine::EulerRotation({35, 135, 0})[2]); }
glm::vec3 Right() { return glm::vec3(engine::EulerRotation({35, 135, 0})[0]); }

TEST(CameraRules, TheRigOverAPointLooksAtItFromItsHeight) {
  const glm::vec3 target{-20, 0, -16};
  const glm::vec3 rig = RigPositionOver(target, Forward());
  EXPECT_FLOAT_EQ(rig.y, kRigHeight);
  // Back along the line of sight from the rig lands on the target.
  const glm::vec3 seen = rig + Forward() * ((target.y - rig.y) / Forward().y);
  EXPECT_NEAR(seen.x, target.x, 1e-3);
  EXPECT_NEAR(seen.z, target.z, 1e-3);
  // An offset moves the rig in x and z only.
  const glm::vec3 offset = RigPositionOver(target, Forward(), {-12, 5, 12});
  EXPECT_NEAR(offset.x - rig.x, -12, 1e-4);
  EXPECT_NEAR(offset.z - rig.z, 12, 1e-4);
  EXPECT_FLOAT_EQ(offset.y, kRigHeight);
}

TEST(CameraRules, BoundsClampXAndZAndKeepTheHeight) {
  struct Case {
    glm::vec3 in, out;
  } cases[] = {{{-60, 60, 10}, {-60, 60, 10}},
               {{-200, 60, 10}, {-105, 60, 10}},
               {{0, 60, 10}, {-20, 60, 10}},
               {{-60, 42, -90}, {-60, 42, -35}},
               {{-60, 60, 71}, {-60, 60, 70}}};
  for (const Case& c : cases) EXPECT_EQ(ClampToBounds(c.in), c.out) << c.in.x << " " << c.in.z;
}

TEST(CameraRules, ADragMovesTheGroundUnderTheFingerAndGlidesToAStop) {
  // Right across the screen is along the flat right axis, scaled with the zoom.
  const glm::vec3 right = ProjectDrag({23, 0}, Right(), Forward(), kRestSize);
  EXPECT_NEAR(right.y, 0, 1e-6);
  EXPECT_NEAR(glm::length(right), 23, 1e-3);
  EXPECT_NEAR(glm::length(ProjectDrag({23, 0}, Right(), Forward(), kMinSize)), 12, 1e-3);
  // Up the screen counts twice: the ground is foreshortened.
  EXPECT_NEAR(glm::length(ProjectDrag({0, 23}, Right(), Forward(), kRestSize)), 46, 1e-3);
  // Quick while a finger moves, slow once it rests.
  EXPECT_FLOAT_EQ(DragSmoothing(1.0f / 60, {3, 0}), 15.0f / 60);
  EXPECT_FLOAT_EQ(DragSmoothing(1.0f / 60, {0, 0}), 5.0f / 60);
  EXPECT_FLOAT_EQ(DragSmoothing(1, {3, 0}), 1);
  // The rig moves against the drag until the glide has slowed to a squared length of 1.
  EXPECT_EQ(DragStep({2, 0, 0}), glm::vec3(-0.05f, 0, 0));
  EXPECT_FALSE(DragStep({1, 0, 0}));
  EXPECT_FALSE(DragStep({0.5f, 0, 0.5f}));
}

TEST(CameraRules, TheZoomNeverLeavesItsLimits) {
  EXPECT_FLOAT_EQ(PinchSize(23, 1), 23);
  EXPECT_FLOAT_EQ(PinchSize(23, 1.1f), 21);  // spreading the fingers closes in
  EXPECT_FLOAT_EQ(PinchSize(23, 0.9f), 25);
  EXPECT_FLOAT_EQ(PinchSize(13, 1.5f), kMinSize);
  EXPECT_FLOAT_EQ(PinchSize(39, 0.2f), kMaxSize);
  // Dragging up after a tap zooms out; a whole screen of it is 40 units of size.
  EXPECT_FLOAT_EQ(DoubleTapSize(20, 96, 1920), 22);
  EXPECT_FLOAT_EQ(DoubleTapSize(20, -96, 1920), 18);
  EXPECT_FLOAT_EQ(DoubleTapSize(39, 960, 1920), kMaxSize);
  EXPECT_FLOAT_EQ(DoubleTapSize(13, -960, 1920), kMinSize);
  // A size a focus move left outside the range is brought back by the next zoom step.
  EXPECT_FLOAT_EQ(DoubleTapSize(9, 0, 1920), kMinSize);
}

TEST(CameraRules, GroundPointsLieAheadOnThePlane) {
  const auto hit = GroundPoint({0, 60, 0}, glm::normalize(glm::vec3(1, -1, 0)));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->x, 60, 1e-4);
  EXPECT_NEAR(hit->y, 0, 1e-4);
  EXPECT_FALSE(GroundPoint({0, 60, 0}, {0, 1, 0})) << "looking up never meets the ground";
  EXPECT_FALSE(GroundPoint({0, 60, 0}, {1, 0, 0})) << "level with the ground";
}

TEST(CameraRules, ARoomNameIsItsLongestNumber) {
  EXPECT_EQ(RoomInName("Ground Gen 12", 12), 12);
  EXPECT_EQ(RoomInName("Ground Gen 1", 12), 1);
  EXPECT_EQ(RoomInName("Ground Gen 10 Floor", 10), 10);
  EXPECT_EQ(RoomInName("Ground Gen 12", 10), 1) << "room 12 does not exist; 'Gen 1' is still in the name";
  EXPECT_EQ(RoomInName("Ground Office", 10), 0);
  EXPECT_EQ(RoomInName("Ground Gen 3", 0), 0);
}

TEST(CameraRules, TheLightRayHidesInsideTheViewAtNight) {
  EXPECT_EQ(LightRayTargetAlpha({0, 0}, {10, 10}, 0), 1);
  EXPECT_EQ(LightRayTargetAlpha({0, 0}, {10, 10}, 1), 1);
  EXPECT_EQ(LightRayTargetAlpha({0, 0}, {10, 10}, 2), 0);
  EXPECT_EQ(LightRayTargetAlpha({0, 0}, {10, 10}, 3), 0);
  EXPECT_EQ(LightRayTargetAlpha({11, 0}, {10, 10}, 2), 1) << "outside the view it shows again";
  EXPECT_EQ(LightRayTargetAlpha({0, 12}, {10, 10}, 2), 1);
}

}  // namespace
}  // namespace paw::camera
