#include "scenes/game/game_scene.h"

#include <spdlog/spdlog.h>

#include "engine/audio/sound_manifest.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/audio_manager_scene.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/attribution_manager.h"
#include "game/services/game_services_manager.h"
#include "game/services/native_manager.h"
#include "game/services/notification_manager.h"
#include "platform/services.h"
#include "scenes/scenes.h"
#include "scenes/sprite_library.h"
#include "scenes/world/guests.h"
#include "scenes/world/hotel_world.h"
#include "scenes/world/rooms.h"

namespace paw::scenes {
namespace {

// The build's number, stored with the first play.
constexpr int kVersionCode = 1;

constexpr glm::vec4 kSkyTop{0.55f, 0.80f, 0.98f, 1};
constexpr glm::vec4 kSkyBottom{0.98f, 0.87f, 0.70f, 1};
constexpr float kTileAlpha = 0.05f;

void AddBackdrop(engine::Scene& scene, const SpriteLibrary& sprites) {
  engine::Object& canvas = scene.CreateObject("Backdrop");
  canvas.ReplaceTransform<engine::RectTransform>();
  canvas.AddComponent<engine::Canvas>();
  engine::Object& sky = scene.CreateObject("Sky", &canvas);
  auto& rect = sky.ReplaceTransform<engine::RectTransform>();
  engine::RectAnchors stretched;
  stretched.anchorMin = {0, 0};
  stretched.anchorMax = {1, 1};
  stretched.sizeDelta = {0, 0};
  rect.SetAnchors(stretched);
  sky.AddComponent<engine::Image>().SetRaycastTarget(false);
  auto& gradient = sky.AddComponent<engine::UiGradient>();
  gradient.SetColors(kSkyBottom, kSkyTop);
  gradient.SetAngle(90);
  engine::Object& paws = scene.CreateObject("Paws", &sky);
  paws.ReplaceTransform<engine::RectTransform>().SetAnchors(stretched);
  auto& tile = paws.AddComponent<engine::Image>();
  tile.SetSprite(sprites.Get("tile-paws"));
  tile.SetType(engine::ImageType::kTiled);
  tile.SetColor(glm::vec4(1, 1, 1, kTileAlpha));
  tile.SetRaycastTarget(false);
}

}  // namespace

void BuildGameScene(engine::Scene& scene, const SceneContext& context) {
  platform::Services& services = *context.services;

  // The adapters first, so that the hub finds them when it wakes.
  engine::Object& adapters = scene.CreateObject("Services");
  if (services.ads) adapters.AddComponent<AdsManager>(*services.ads);
  if (services.analytics && services.ads) adapters.AddComponent<AnalyticsManager>(*services.analytics, *services.ads);
  if (services.attribution)
    adapters.AddComponent<AttributionManager>(*services.attribution, services.settings.GetString("attributionApiKey"));
  if (services.gameServices) adapters.AddComponent<GameServicesManager>(*services.gameServices);
  if (services.system) adapters.AddComponent<NativeManager>(*services.system);
  if (services.notifications) adapters.AddComponent<NotificationManager>(*services.notifications);

  engine::Object& hub = scene.CreateObject("GameManager");
  hub.AddComponent<GameManager>(*context.tables, kVersionCode);

  if (context.audio) {
    engine::Object& sound = scene.CreateObject("Audio Manager");
    auto& manager = sound.AddComponent<AudioManager>();
    manager.haptics = services.haptics.get();
    manager.cameraRig = &hub.GetTransform();
    auto manifest = engine::ReadSoundManifest(context.assets / "audio" / "sounds.json");
    if (!manifest) spdlog::warn("the game's sounds are missing; the game scene is silent");
    BuildAudioSources(manager, *context.audio, manifest ? *manifest : engine::SoundManifest{});
  }

  AddBackdrop(scene, *context.sprites);
  BuildHotelWorld(scene, context, hub);
  rooms::BuildRooms(scene, context);  // after the interface, whose UI manager takes the upgrade popup
  BuildGuests(scene, context);
}

}  // namespace paw::scenes
