#include "scenes/world/hotel_world.h"

#include "engine/render/world_view.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/core/game_manager.h"
#include "game/world/camera_controller.h"
#include "game/world/camera_rules.h"
#include "game/world/day_night.h"
#include "game/world/weather.h"
#include "scenes/scenes.h"
#include "scenes/world/hotel_effects.h"
#include "scenes/world/hotel_scenery.h"

namespace paw::scenes {
namespace {

// The camera looks down 35 degrees, along the hotel's diagonal.
constexpr glm::vec3 kCameraAngles{35, 135, 0};
constexpr float kNearClip = 1, kFarClip = 1000;
// The light ray starts off to the right of the view, ahead of the camera.
constexpr glm::vec3 kLightRayStart{60, 8, 10};
const glm::vec4 kSkyColour{0.81f, 0.9f, 0.89f, 1};

}  // namespace

void BuildHotelWorld(engine::Scene& scene, const SceneContext& context, engine::Object& hub) {
  // The plain backdrop stood where the hotel now stands; the world is drawn behind every canvas.
  if (engine::Object* backdrop = scene.Find("Backdrop")) backdrop->SetActive(false);

  hub.SetTag("MainCamera");
  engine::Transform& rig = hub.GetTransform();
  rig.SetEulerAngles(kCameraAngles);
  rig.SetPosition(camera::RigPositionOver(kHotelRestPoint, rig.Forward()));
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
  hotel.AddComponent<HotelScenery>(context.assets / "models" / "hotel", hub.GetComponent<GameManager>());
  hotel.AddComponent<HotelEffects>(weather, controller);
}

}  // namespace paw::scenes
