/*
 * Puts the road traffic into the scene. BuildTraffic looks up the guests' manager that is already
 * there, hangs a car manager on a new root object and fills in its looks, hooks and sound sources.
 * A drawing layer on the same root then reads that manager by reference. The hooks look up the
 * camera, the audio manager and the game manager at each call, so they follow whichever is
 * current.
 */
#include "scenes/world/traffic.h"

#include <spdlog/spdlog.h>

#include "engine/audio/sound_manifest.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/audio_manager_source.h"
#include "game/world/car_manager.h"
#include "game/world/client_manager.h"
#include "game/world/day_night.h"
#include "scenes/scenes.h"
#include "scenes/world/traffic_view.h"

namespace paw::scenes {
namespace {

constexpr const char* kCarSoundFamily = "car";
constexpr int kCarSoundCount = 4;
constexpr float kFocusDistance = 100;  // the camera's focus lies this far ahead of it

// The looks: every ordinary body and colour passes on both streets; the taxis fetch and bring guests.
const std::vector<std::string> kPassingLooks = {"car",     "car-hatch",        "car-round",     "car-estate",
                                                "car-van", "car-saloon-coral", "car-hatch-blue"};
const std::vector<std::string> kTaxiLooks = {"taxi", "taxi-estate"};

glm::vec3 CameraFocus() {
  const engine::Camera* camera = engine::Camera::Main();
  // Without a main camera the focus lies a million units out on each axis, so distances measured
  // from it are huge.
  if (camera == nullptr) return glm::vec3(1e6f);  // nobody listens
  const engine::Transform& eye = camera->GetTransform();
  return eye.Position() + kFocusDistance * eye.Forward();
}

// Adds one source for each index even when its manifest entry is missing, so a place in carSounds
// stays equal to the sound's number. Without audio the list stays empty.
void AddSounds(engine::Object& carrier, CarManager& cars, const SceneContext& context) {
  if (context.audio == nullptr) return;
  auto manifest = engine::ReadSoundManifest(context.assets / "audio" / "sounds.json");
  for (int index = 0; index < kCarSoundCount; ++index) {
    const engine::SoundEntry* entry = manifest ? manifest->Find(kCarSoundFamily, index) : nullptr;
    if (entry == nullptr) spdlog::warn("Sounds: the manifest has no car {}; its source stays silent", index);
    auto clip = entry ? context.audio->LoadClip(entry->clip) : nullptr;
    cars.carSounds.push_back(&carrier.AddComponent<SoundSource>(*context.audio, std::move(clip)));
  }
}

template <class T>
T* FindInScene(engine::Scene& scene) {
  T* found = nullptr;
  scene.ForEachObject([&found](engine::Object& object) {
    // The walk visits the remaining objects too; the null check keeps the first match.
    if (found == nullptr) found = object.GetComponent<T>();
  });
  return found;
}

}  // namespace

void BuildTraffic(engine::Scene& scene, const SceneContext& context) {
  ClientManager* clients = FindInScene<ClientManager>(scene);
  // Leaves before anything is created, so no half-built traffic object stays in the scene.
  if (clients == nullptr) {
    spdlog::error("the traffic has no guests to carry; the streets stay empty");
    return;
  }
  engine::Object& root = scene.CreateObject("Traffic");
  auto& cars = root.AddComponent<CarManager>(*clients);
  cars.spritesHorizontal = kPassingLooks;
  cars.spritesVertical = kPassingLooks;
  cars.spritesHorizontalClient = kTaxiLooks;
  cars.hooks.cameraFocus = CameraFocus;
  // Full volume stands in while there is no audio manager.
  cars.hooks.volumeSound = [] { return AudioManager::instance ? AudioManager::instance->volumeSound : 1.0f; };
  cars.hooks.ftueDone = [] { return GameManager::instance == nullptr || GameManager::instance->loaded.ftueDone; };
  AddSounds(scene.CreateObject("Car Sounds", &root), cars, context);
  root.AddComponent<TrafficLayer>(context.assets / "models" / "props", cars, FindInScene<PostProcessingManager>(scene));
}

}  // namespace paw::scenes
