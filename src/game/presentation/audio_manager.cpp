/*
 * Turns calls for a sound into plays on scene sources. Waking publishes the instance, collects the
 * source lists from the parent objects and then applies the stored music level, which needs those
 * lists. An effect call goes through a bounds-checked lookup, an optional pitch change and PlayOn,
 * which scales by volumeSound. Music shares the effect list as entry 0 but takes its loudness from
 * volumeMusic instead.
 */
#include "game/presentation/audio_manager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/cache.h"
#include "platform/haptics.h"

namespace paw {
namespace {

constexpr int kMusicSource = 0;
constexpr int kA4Key = 48;
constexpr double kA4Hz = 440.0;
constexpr int kKeysPerOctave = 12;
constexpr int kSignificantFigures = 6;

// NaN is caught first because its comparisons are all false, so clamp would pass it through.
float Unit(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

// Needs a value above zero, since it takes the logarithm. For 261.6256 and six figures the
// exponent is 2 - 5 = -3, so the step is 0.001 and the result 261.626.
double RoundToSignificant(double value, int figures) {
  const double step = std::pow(10.0, std::floor(std::log10(value)) - (figures - 1));
  return std::round(value / step) * step;
}

// The sources on the object itself, in the order they sit there.
std::vector<SoundSource*> SourcesOn(const engine::Object* parent) {
  std::vector<SoundSource*> sources;
  if (!parent) return sources;
  for (const auto& component : parent->Components()) {
    // Components of other types are skipped and take up no index.
    if (auto* source = dynamic_cast<SoundSource*>(component.get())) sources.push_back(source);
  }
  return sources;
}

}  // namespace

std::array<float, AudioManager::kPianoKeyCount> AudioManager::PianoKeyFrequencies() {
  std::array<float, kPianoKeyCount> hertz{};
  for (int key = 0; key < kPianoKeyCount; ++key) {
    // The cast keeps the fraction of an octave: key 39 gives -9 / 12 = -0.75 and about 261.626 Hz,
    // where integer division would give 0 and 440 Hz.
    const double exact = kA4Hz * std::pow(2.0, static_cast<double>(key - kA4Key) / kKeysPerOctave);
    hertz[key] = static_cast<float>(RoundToSignificant(exact, kSignificantFigures));
  }
  return hertz;
}

void AudioManager::Awake() {
  instance = this;
  GatherSources();
  // The settings may have set the music level before the sources were gathered.
  SetMusicVolume(volumeMusic);
}

void AudioManager::OnDestroy() {
  // A manager that woke later may have taken over the instance, and it must stay reachable.
  if (instance == this) instance = nullptr;
}

void AudioManager::GatherSources() {
  effectSounds = SourcesOn(parentEffectSounds);
  dogSounds = SourcesOn(parentDogSounds);
  bulldogSounds = SourcesOn(parentBulldogSounds);
  // A short list is only reported and still used; the index checks at play time turn away the
  // missing entries.
  if (static_cast<int>(effectSounds.size()) < kEffectCount || static_cast<int>(dogSounds.size()) < kDogVoiceCount) {
    spdlog::error("AudioManager: the scene lays out {} effect sources and {} dog voices; {} and {} are needed",
                  effectSounds.size(), dogSounds.size(), kEffectCount, kDogVoiceCount);
  }
}

// Only stores the level; an effect or voice takes it up at its next play, in PlayOn.
void AudioManager::SetSoundVolume(float volume) { volumeSound = Unit(volume); }

void AudioManager::SetMusicVolume(float volume) {
  volumeMusic = Unit(volume);
  // Before the sources are gathered (the load runs first) only the level is kept; waking applies it.
  if (effectSounds.empty()) return;
  if (SoundSource* music = Effect(kMusicSource)) music->SetVolume(kMusicShare * volumeMusic);
}

void AudioManager::ResetMusicVolume() {
  const float level = static_cast<float>(Cache::LoadInt(kVolumeMusicKey, kVolumeLevels));
  if (slideVolumeMusic) {
    // The slider takes the raw level, while the direct path needs a fraction: a saved 7 becomes
    // 0.7, and the music source plays at 0.35.
    slideVolumeMusic(level);
  } else {
    SetMusicVolume(level / kVolumeLevels);
  }
}

void AudioManager::SetMusicIndex(int index) {
  if (index < 0 || index >= static_cast<int>(musicTracks.size())) {
    spdlog::error("AudioManager: there is no music track {} (the scene has {})", index, musicTracks.size());
    return;
  }
  SoundSource* music = Effect(kMusicSource);
  if (!music) return;
  music->SetTrack(musicTracks[index]);
  music->Play();
}

void AudioManager::SoundWithIndex(int index) { PlayEffect(index, 1.0f); }

void AudioManager::SoundWithIndex(int index, float volume) { PlayEffect(index, volume); }

void AudioManager::VibrateLight() {
  if (vibrationEnabled && haptics) haptics->LightImpact();
}

void AudioManager::VibrateContinuous(float intensity, float sharpness, float duration) {
  if (vibrationEnabled && haptics) haptics->Continuous(intensity, sharpness, duration);
}

SoundSource* AudioManager::Effect(int index) const {
  if (index < 0 || index >= static_cast<int>(effectSounds.size())) {
    spdlog::error("AudioManager: there is no effect source {} (the scene has {})", index, effectSounds.size());
    return nullptr;
  }
  return effectSounds[index];
}

void AudioManager::PlayOn(SoundSource* source, float factor) {
  source->SetVolume(volumeSound * factor);
  source->PlayOneShot();
}

void AudioManager::PlayEffect(int index, float factor) {
  if (SoundSource* source = Effect(index)) PlayOn(source, factor);
}

void AudioManager::PlayEffect(int index, float factor, float pitch) {
  if (SoundSource* source = Effect(index)) {
    // The pitch stays on the source, so after SoundScore a plain SoundWithIndex(1) also plays at
    // 1.15.
    source->SetPitch(pitch);
    PlayOn(source, factor);
  }
}

engine::RandomGenerator& AudioManager::Random() const { return GetWorld().GetRandom(); }

}  // namespace paw
