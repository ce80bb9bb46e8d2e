#include "game/presentation/audio_manager_scene.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/scene.h"
#include "game/presentation/audio_manager.h"

namespace paw {
namespace {

// Where each ambient loop sits in the hotel's grounds (the floor plan's units), by its index. Rain and the
// night's crickets start inactive: they sound only once the weather or the night turns them on.
struct AmbientPlace {
  glm::vec3 position;
  bool active;
};
constexpr std::array<AmbientPlace, 6> kAmbientPlaces = {{
    {{-5.0f, 0.0f, -50.0f}, true},   // 0 the pool's water
    {{5.5f, 0.0f, -73.0f}, true},    // 1 birdsong in the garden
    {{-50.0f, 0.0f, -7.0f}, true},   // 2 the street by the entrance
    {{-5.0f, 0.0f, -27.0f}, false},  // 3 rain over the hotel
    {{-15.0f, 0.0f, 8.0f}, false},   // 4 crickets on the lawn
    {{-5.0f, 0.0f, -27.0f}, true},   // 5 wind over the hotel
}};
constexpr glm::vec3 kHotelMiddle = {-5.0f, 0.0f, -27.0f};

// The clips of the family by index, from 0 to at least `least` − 1; a gap holds an empty name.
std::vector<std::string> ClipsByIndex(const engine::SoundManifest& manifest, const std::string& family, int least) {
  const std::vector<engine::SoundEntry> entries = manifest.Family(family);
  int count = least;
  for (const engine::SoundEntry& entry : entries) count = std::max(count, entry.index + 1);
  std::vector<std::string> clips(count);
  for (const engine::SoundEntry& entry : entries) {
    if (entry.index >= 0) clips[entry.index] = entry.clip;
  }
  return clips;
}

// One source for each clip on `carrier`, from index `first` on, in index order.
void AddSources(engine::Object& carrier, engine::Audio& audio, const std::string& family, int least, size_t first,
                const engine::SoundManifest& manifest) {
  const std::vector<std::string> clips = ClipsByIndex(manifest, family, least);
  for (size_t index = first; index < clips.size(); ++index) {
    std::shared_ptr<const engine::AudioClip> clip;
    if (clips[index].empty()) {
      spdlog::error("Sounds: the manifest has no {} {}; its source stays silent", family, index);
    } else {
      clip = audio.LoadClip(clips[index]);
    }
    carrier.AddComponent<SoundSource>(audio, std::move(clip));
  }
}

}  // namespace

void BuildAudioSources(AudioManager& manager, engine::Audio& audio, const engine::SoundManifest& manifest) {
  engine::Object& root = manager.GetObject();
  engine::Scene& scene = root.GetScene();
  // Every clip the sources below take, decoded together first; held until each source has its own.
  std::vector<std::string> clipNames;
  for (const engine::SoundEntry& entry : manifest.entries)
    if (entry.family == "effect" || entry.family == "dog" || entry.family == "host" || entry.family == "ambient")
      clipNames.push_back(entry.clip);
  const auto preloaded = audio.LoadClips(clipNames);

  manager.musicTracks.clear();
  for (const engine::SoundEntry& track : manifest.Family("music")) manager.musicTracks.push_back(track.clip);

  engine::Object& effects = scene.CreateObject("Effect Sounds", &root);
  SoundSource& music = effects.AddComponent<SoundSource>(audio, nullptr);
  music.SetLoop(true);
  music.SetVolume(AudioManager::kMusicShare * manager.volumeMusic);
  if (!manager.musicTracks.empty()) {
    music.SetTrack(manager.musicTracks.front());
    music.playOnEnable = true;
  }
  AddSources(effects, audio, "effect", AudioManager::kEffectCount, 1, manifest);

  engine::Object& dogs = scene.CreateObject("Dog Sounds", &root);
  AddSources(dogs, audio, "dog", AudioManager::kDogVoiceCount, 0, manifest);

  engine::Object& host = scene.CreateObject("Bulldog Sounds", &root);
  AddSources(host, audio, "host", 0, 0, manifest);

  engine::Object& ambient = scene.CreateObject("Background Sounds", &root);
  manager.backgroundSounds.clear();
  for (const engine::SoundEntry& entry : manifest.Family("ambient")) {
    engine::Object& place = scene.CreateObject(entry.name, &ambient);
    SoundSource& loop = place.AddComponent<SoundSource>(audio, audio.LoadClip(entry.clip));
    loop.SetLoop(true);
    loop.SetVolume(0.0f);  // the first tick fades it in when the camera is near
    loop.playOnEnable = true;
    const bool placed = entry.index >= 0 && entry.index < static_cast<int>(kAmbientPlaces.size());
    if (!placed) spdlog::warn("Sounds: ambient {} has no place in the grounds; it sits in the middle", entry.index);
    place.GetTransform().SetPosition(placed ? kAmbientPlaces[entry.index].position : kHotelMiddle);
    if (placed && !kAmbientPlaces[entry.index].active) place.SetActive(false);
    manager.backgroundSounds.push_back(&loop);
  }

  manager.parentEffectSounds = &effects;
  manager.parentDogSounds = &dogs;
  manager.parentBulldogSounds = &host;
  if (manager.IsAwake()) manager.GatherSources();
}

}  // namespace paw
