#include <gtest/gtest.h>

#include "engine/scene/camera.h"
#include "engine/scene/world_fixture.h"

namespace engine::testing {
namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(EulerTest, AppliesZThenXThenY) {
  // Yaw 90 turns +z toward +x (left-handed, y up).
  ExpectNear(QuatFromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
  // Pitch 90 turns +z toward -y.
  ExpectNear(QuatFromEuler({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
  // z first, then x, then y: the up vector rolled by z=90 points to -x, which x leaves alone and y=90 turns to +z.
  ExpectNear(
      QuatFromEuler({30, 90, 90}) * glm::vec3(0, 1, 0),
      QuatFromEuler({0, 90, 0}) * (QuatFromEuler({30, 0, 0}) * (QuatFromEuler({0, 0, 90}) * glm::vec3(0, 1, 0))));
}

TEST(EulerTest, RoundTripsIntoZeroTo360) {
  const glm::vec3 cases[] = {{10, 20, 30}, {-10, 200, 350}, {80, 0, 45}, {0, 0, 0}, {330, 181, 5}};
  for (glm::vec3 e : cases) {
    glm::vec3 back = EulerFromQuat(QuatFromEuler(e));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0);
      EXPECT_LT(back[i], 360);
    }
    glm::quat a = QuatFromEuler(e), b = QuatFromEuler(back);
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1, 1e-5) << e.x << " " << e.y << " " << e.z;
  }
  // At the gimbal lock the rotation still survives the trip.
  glm::quat locked = QuatFromEuler({90, 30, 20});
  EXPECT_NEAR(std::abs(glm::dot(locked, QuatFromEuler(EulerFromQuat(locked)))), 1, 1e-4);
}

class SpaceTest : public WorldTest {};

TEST_F(SpaceTest, RaycastFindsNearestOnMaskedLayers) {
  Scene& s = ActiveScene();
  Object& near = s.CreateObject("near");
  near.GetTransform().SetPosition({0, 0, 5});
  near.AddComponent<BoxCollider>();
  near.SetLayer(3);
  Object& far = s.CreateObject("far");
  far.GetTransform().SetPosition({0, 0, 10});
  far.GetTransform().SetLocalScale(glm::vec3(4));
  far.AddComponent<SphereCollider>();
  Ray ray{{0, 0, 0}, {0, 0, 1}};
  auto hit = world->GetPhysics().Raycast(ray);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &near);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-4);
  hit = world->GetPhysics().Raycast(ray, Physics::kInfinity, ~LayerBit(3));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &far);
  EXPECT_NEAR(hit->distance, 8.0f, 1e-4);  // radius 0.5 scaled by 4
  near.SetActive(false);
  EXPECT_EQ(world->GetPhysics().Raycast(ray)->object, &far);
  EXPECT_FALSE(world->GetPhysics().Raycast(ray, 7.9f));
  // A turned box is hit on its turned face.
  far.SetActive(false);
  near.SetActive(true);
  near.GetTransform().SetEulerAngles({0, 45, 0});
  EXPECT_NEAR(world->GetPhysics().Raycast(ray)->distance, 5 - std::sqrt(0.5f), 1e-4);
}

TEST_F(SpaceTest, CameraMapsScreenAndWorldBothWays) {
  Camera::SetScreenSize({1080, 1920});
  Object& o = ActiveScene().CreateObject("camera");
  o.SetTag("MainCamera");
  Camera& cam = o.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), &cam);
  o.GetTransform().SetPosition({0, 10, -10});
  o.GetTransform().SetEulerAngles({45, 0, 0});

  for (bool ortho : {false, true}) {
    cam.orthographic = ortho;
    cam.orthographicSize = 8;
    glm::vec3 world = {3, 1, 4};
    glm::vec3 screen = cam.WorldToScreenPoint(world);
    ExpectNear(cam.ScreenToWorldPoint(screen), world);
    Ray ray = cam.ScreenPointToRay(glm::vec2(screen));
    glm::vec3 toPoint = world - ray.origin;
    ExpectNear(glm::normalize(toPoint), ray.direction);
  }
  // The centre of the screen looks along the camera's forward.
  cam.orthographic = false;
  ExpectNear(cam.ScreenPointToRay({540, 960}).direction, o.GetTransform().Forward());
  // Orthographic size is half the view height.
  cam.orthographic = true;
  glm::vec3 top = cam.ViewportToWorldPoint({0.5f, 1, 1});
  glm::vec3 bottom = cam.ViewportToWorldPoint({0.5f, 0, 1});
  EXPECT_NEAR(glm::length(top - bottom), 16, 1e-3);
  o.SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace engine::testing
