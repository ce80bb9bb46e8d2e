#include "scenes/world/hotel_world.h"

#include <string>

#include <glm/geometric.hpp>

#include "engine/render/world_view.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/world/camera_controller.h"
#include "game/world/camera_rules.h"
#include "game/world/clouds.h"
#include "game/world/day_night.h"
#include "game/world/wall_manager.h"
#include "game/world/weather.h"
#include "scenes/kit/kit.h"
#include "scenes/scenes.h"
#include "scenes/world/clouds_view.h"
#include "scenes/world/hotel_effects.h"
#include "scenes/world/hotel_scenery.h"
#include "scenes/world/room_props.h"

namespace paw::scenes {
namespace {

// The near plane lies inside the far one even when the world is hidden behind a panel (far 0.02).
constexpr float kNearClip = 0.01f, kFarClip = 1000;
// The light ray starts off to the right of the view, ahead of the camera.
constexpr glm::vec3 kLightRayStart{60, 8, 10};
const glm::vec4 kSkyColour{0.81f, 0.9f, 0.89f, 1};
// Clouds: how many, where their crossing is centred, which way the wind blows (degrees) and how far to
// either side of its line they drift.
constexpr int kClouds = 10;
constexpr glm::vec3 kCloudsMiddle{-15, 0, -25};
constexpr float kWindHeading = 60, kCloudSpread = 45;
// The resting view stands the foot of the hotel's sign this high above the bottom of the screen, in the
// interface's units (the screen is 1080 of them wide), just above the BOOST and MISSIONS buttons.
constexpr float kSignAboveBottom = 420;

}  // namespace

glm::vec3 HomeRigPosition(const engine::Transform& rig, float size) {
  const glm::vec3 forward = rig.Forward(), up = rig.Up();
  const glm::vec3 ahead = glm::vec3(forward.x, 0, forward.z);
  const float rise = glm::dot(ahead, up);  // how far up the screen a step along `ahead` moves the view
  if (glm::length(ahead) <= 0 || rise <= 0) return camera::RigPositionOver(kHotelRestPoint, forward);
  // Heights on the screen in world units from its middle: where the sign is over the hotel's middle, and
  // where it is to be. The interface is as wide as the screen, so its units scale with the screen's width.
  const glm::vec2 screen = engine::Camera::ScreenSize();
  const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
  const float signNow = glm::dot(kHotelSignPosition - kHotelRestPoint, up);
  const float signWanted = size * (2 * kSignAboveBottom * aspect / kit::kScreenWidth - 1);
  const glm::vec3 offset = ahead * ((signNow - signWanted) / rise);
  return camera::RigPositionOver(kHotelRestPoint, forward, offset);
}

void PanCameraHome(float size, float seconds, float delay) {
  CameraController* camera = CameraController::instance;
  if (camera == nullptr || camera->myTransform == nullptr) return;
  const glm::vec3 home = HomeRigPosition(*camera->myTransform, size);
  engine::Move(*camera->myTransform, home, seconds).Delay(delay).Ease(engine::Ease::OutCubic);
  camera->TweenOrthographicSize(size, seconds, delay);
}

void BuildHotelWorld(engine::Scene& scene, const SceneContext& context, engine::Object& hub) {
  // The plain backdrop stood where the hotel now stands; the world is drawn behind every canvas.
  if (engine::Object* backdrop = scene.Find("Backdrop")) backdrop->SetActive(false);

  hub.SetTag("MainCamera");
  engine::Transform& rig = hub.GetTransform();
  rig.SetEulerAngles(kCameraAngles);
  rig.SetPosition(HomeRigPosition(rig, camera::kRestSize));
  auto& cam = hub.AddComponent<engine::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = camera::kRestSize;
  cam.nearClip = kNearClip;
  cam.farClip = kFarClip;
  auto& view = hub.AddComponent<engine::WorldView>();
  view.clearColour = kSkyColour;

  auto& controller = hub.AddComponent<CameraController>(cam, context.touch);
  engine::Object& ray = scene.CreateObject("God Ray", &hub);
  ray.GetTransform().SetLocalPosition(kLightRayStart);
  controller.godRay = &ray.GetTransform();

  auto& weather = hub.AddComponent<Weather>();
  weather.cam = &cam;
  weather.camTransform = &rig;
  weather.MakeDrops(kWeatherDrops);

  auto& day = hub.AddComponent<PostProcessingManager>();
  day.UseDefaultProfiles();
  day.postProcessingVolume = &view;
  day.weatherScript = &weather;
  day.cameraController = &controller;
  controller.postProcessingManager = &day;

  engine::Object& hotel = scene.CreateObject("Hotel");
  // The wind blows the clouds along their parent's z, across the hotel's diagonal.
  engine::Object& sky = scene.CreateObject("Clouds");
  sky.GetTransform().SetPosition(kCloudsMiddle);
  sky.GetTransform().SetEulerAngles({0, kWindHeading, 0});
  auto& clouds = sky.AddComponent<CloudManager>();
  engine::RandomGenerator& random = scene.GetWorld().GetRandom();
  for (int i = 0; i < kClouds; ++i) {
    engine::Object& cloud = scene.CreateObject("Cloud " + std::to_string(i), &sky);
    const float along =
        CloudManager::kStart + (CloudManager::kEnd - CloudManager::kStart) * static_cast<float>(i) / kClouds;
    cloud.GetTransform().SetLocalPosition({random.Range(-kCloudSpread, kCloudSpread), 0, along});
    cloud.GetTransform().SetLocalScale({random.Range(8.0f, 14.0f), 1, random.Range(6.0f, 10.0f)});
    clouds.clouds.push_back(&cloud.GetTransform());
  }

  auto& scenery = hotel.AddComponent<HotelScenery>(context.assets / "models" / "hotel", hub.GetComponent<GameManager>(),
                                                   hub.GetComponent<WallManager>());
  hotel.AddComponent<HotelEffects>(weather, controller, day, scenery, clouds);
  hotel.AddComponent<CloudsLayer>(context.assets / "models" / "props", clouds);
  auto& props = hotel.AddComponent<RoomProps>(context.assets / "models");
  hotel.AddComponent<MovingRoomProps>(props);
}

}  // namespace paw::scenes
