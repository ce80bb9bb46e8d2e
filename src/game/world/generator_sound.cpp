// Generator's room sound: a sped-up room sounds less often, at most once per spacing per room, quieter
// with distance from the camera's focus and with more open slots, from a random source of the room.
#include <algorithm>
#include <random>

#include <glm/geometric.hpp>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/audio_manager_source.h"
#include "game/world/generator.h"
#include "game/world/room_rules.h"

namespace paw {

namespace {

// The fallback generator is shared by all rooms and seeded once per run. The standard distribution
// requires low <= high, so reversed bounds are narrowed to low; the binding receives them
// unchanged.
float Draw(float low, float high) {
  if (Generator::bindings.random) return Generator::bindings.random(low, high);
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_real_distribution<float>(low, std::max(low, high))(generator);
}

float Now() { return Generator::bindings.realTime ? Generator::bindings.realTime() : 0.0f; }

}  // namespace

void Generator::PlaySound() {
  if (!RoomSoundDrawPlays(Draw(0, timespanBase), timespan)) return;
  float now = Now();
  if (now - lastSoundPlayTime < kSoundSpacingSeconds) return;
  // Stamped before the remaining checks, so an attempt that ends up silent, for instance because
  // the camera is too far away, still uses up the spacing.
  lastSoundPlayTime = now;
  if (sounds.empty() || floor == nullptr) return;
  glm::vec3 focus = bindings.cameraFocus ? bindings.cameraFocus() : glm::vec3(0);
  float distance = glm::distance(focus, floor->GetTransform().Position());
  if (distance >= audioFalloffDistance) return;
  // A draw may return its upper end. With three sounds a draw of 3.0 would give index 3, and the
  // min brings it back to 2.
  int pick =
      std::min(static_cast<int>(Draw(0, static_cast<float>(sounds.size()))), static_cast<int>(sounds.size()) - 1);
  SoundSource* source = sounds[pick];
  // A busy or null source ends the attempt; no other sound is tried in its place.
  if (source == nullptr || (!audioOverlapAllowed && source->IsPlaying())) return;
  RoomType record;
  record.audioFalloffDistance = audioFalloffDistance;
  record.audioIntensity = audioIntensity;
  float setting = AudioManager::instance ? AudioManager::instance->volumeSound : 1.0f;
  source->SetPitch(Draw(audioPitchMin, audioPitchMax));
  source->SetVolume(RoomSoundVolume(record, distance, setting, stack));
  source->PlayOneShot();
}

bool Generator::IsPlayingSound() const {
  // Null sources count as silent.
  return std::any_of(sounds.begin(), sounds.end(), [](const SoundSource* s) { return s && s->IsPlaying(); });
}

void Generator::StopSound() {
  for (SoundSource* source : sounds) {
    if (source) source->Stop();
  }
}

}  // namespace paw
