// The day and the weather in a scene: the night's lights come on at 90 s and go at 135 s of a 180 s day, the
// weather keeps its preset for a new player, rain and snow start their drops one after another and a change
// to dry weather fades them out, and the same weather again leaves falling drops alone.
#include "game/world/day_night.h"

#include <gtest/gtest.h>

#include "engine/render/world_view.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_fixture.h"
#include "game/world/camera_controller.h"
#include "game/world/weather.h"

namespace paw {
namespace {

class DayNightTest : public engine::testing::WorldTest {
 protected:
  DayNightTest() {
    engine::WakeHold hold(*world);
    engine::Object& rig = ActiveScene().CreateObject("Camera");
    auto& camera = rig.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 23;
    view = &rig.AddComponent<engine::WorldView>();
    controller = &rig.AddComponent<CameraController>(camera, nullptr);
    weather = &rig.AddComponent<Weather>();
    weather->cam = &camera;
    weather->MakeDrops(6);
    day = &rig.AddComponent<PostProcessingManager>();
    day->UseDefaultProfiles();
    day->postProcessingVolume = view;
    day->weatherScript = weather;
    day->cameraController = controller;
  }

  int ActiveDrops() const {
    int active = 0;
    for (engine::Transform* drop : weather->drops) active += drop->GetObject().ActiveSelf() ? 1 : 0;
    return active;
  }

  engine::WorldView* view = nullptr;
  CameraController* controller = nullptr;
  Weather* weather = nullptr;
  PostProcessingManager* day = nullptr;
};

TEST_F(DayNightTest, TheNightsLightsComeOnAtNinetySecondsAndGoAtOneHundredThirtyFive) {
  Frames(1);
  EXPECT_EQ(day->timeIndex, 0);
  EXPECT_FLOAT_EQ(view->light.glow, 0);
  EXPECT_FLOAT_EQ(view->post.vignette, day->vignetteProfiles[0].intensity) << "the first phase at once";
  RunFor(46);
  EXPECT_EQ(day->timeIndex, 1);
  RunFor(43);
  EXPECT_FALSE(day->streetLightsOn) << "89 s: still the afternoon";
  RunFor(2);
  EXPECT_EQ(day->timeIndex, 2);
  EXPECT_TRUE(day->streetLightsOn);
  RunFor(10);
  EXPECT_NEAR(view->light.glow, 1, 1e-3) << "the windows warm up over 10 s";
  EXPECT_NEAR(day->streetLightAlpha, PostProcessingManager::kStreetLightAlpha, 1e-3);
  EXPECT_NEAR(view->post.vignette, day->vignetteProfiles[2].intensity, 1e-3);
  RunFor(34);  // 135 s
  EXPECT_EQ(day->timeIndex, 3);
  EXPECT_FALSE(day->streetLightsOn) << "the street lamps go off at once";
  RunFor(11);
  EXPECT_NEAR(view->light.glow, 0, 1e-3);
  RunFor(45);
  EXPECT_EQ(day->timeIndex, 0) << "and the day begins again";
}

TEST_F(DayNightTest, RainStartsItsDropsOneAfterAnotherAndDryWeatherFadesThemOut) {
  Frames(1);
  EXPECT_EQ(day->currentWeather, 0) << "a new player keeps the authored weather";
  EXPECT_EQ(ActiveDrops(), 0);
  weather->StartWeather("Rainy");
  RunFor(0.2);
  EXPECT_EQ(ActiveDrops(), 1) << "drop 0 falls at once";
  RunFor(3);
  EXPECT_EQ(ActiveDrops(), 6) << "the last of six after sqrt(10) s";
  for (engine::Transform* drop : weather->drops) {
    EXPECT_EQ(drop->GetObject().GetComponent<WeatherDrop>()->sprite, WeatherDrop::kRain);
    EXPECT_FLOAT_EQ(drop->LocalPosition().z, 50) << "ahead of the camera";
  }
  // The same weather again leaves the falling drops as they are.
  const glm::vec3 before = weather->drops[3]->LocalPosition();
  weather->StartWeather("Rainy");
  Frames(1);
  EXPECT_LT(weather->drops[3]->LocalPosition().y, before.y) << "still falling, not restarted";
  weather->StartWeather("Snowy");
  RunFor(4);
  for (engine::Transform* drop : weather->drops)
    EXPECT_EQ(drop->GetObject().GetComponent<WeatherDrop>()->sprite, WeatherDrop::kSnow);
  weather->StartWeather("Sunny");
  RunFor(5);
  EXPECT_EQ(ActiveDrops(), 0) << "faded out within 4.5 s";
}

}  // namespace
}  // namespace paw
