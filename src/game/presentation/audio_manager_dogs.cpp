// The dogs' voices and the tutorial host's: each call picks one source of a range of dogSounds (or
// bulldogSounds) and plays it once, overlapping, at volumeSound times a factor with a varied pitch, so
// that a crowd of dogs never sounds like one recording.
#include <spdlog/spdlog.h>

#include "engine/time/random.h"
#include "game/presentation/audio_manager.h"

namespace paw {
namespace {

// Ranges of dogSounds, both ends included.
constexpr int kSing = 0;
constexpr int kBarkSmallFirst = 0, kBarkSmallLast = 1;  // the singing voice doubles as a small bark
constexpr int kBarkBigFirst = 2, kBarkBigLast = 4;
constexpr int kBiteFirst = 5, kBiteLast = 7;
constexpr int kFootstepFirst = 8, kFootstepLast = 10;
constexpr int kHowlFirst = 11, kHowlLast = 12;
constexpr int kToyFirst = 13, kToyLast = 15;
constexpr int kPuzzleFirst = 16, kPuzzleLast = 17;
constexpr int kRumbleFirst = 18, kRumbleLast = 19;

// The usual spread of a voice's pitch around its own.
constexpr float kVoiceLow = 0.9f, kVoiceHigh = 1.2f;
constexpr float kSmallBarkHigh = 1.35f;  // small dogs yap higher
constexpr float kHostLow = 0.9f, kHostHigh = 1.1f;
constexpr float kBiteVolume = 0.6f;
constexpr float kFootstepVolume = 0.1f;
constexpr float kRumbleVolume = 2.0f;
constexpr float kHostVolume = 0.5f;

}  // namespace

void AudioManager::PlayDogVoice(int first, int last, float factor, float pitch) {
  const int index = Random().Range(first, last + 1);
  if (index >= static_cast<int>(dogSounds.size())) {
    spdlog::error("AudioManager: there is no dog voice {} (the scene has {})", index, dogSounds.size());
    return;
  }
  SoundSource* voice = dogSounds[index];
  voice->SetPitch(pitch);
  PlayOn(voice, factor);
}

void AudioManager::SoundDogSing(float baseVolume, int note) {
  if (note < 0 || note >= kPianoKeyCount) {
    spdlog::error("AudioManager: {} is not a piano key (0 to {})", note, kPianoKeyCount - 1);
    return;
  }
  PlayDogVoice(kSing, kSing, baseVolume, pianoKeyFrequencies[note] / kSungVoiceHz);
}

void AudioManager::SoundDogBarkSmall(float baseVolume, float pitch) {
  if (DogShowOpen()) return;
  PlayDogVoice(kBarkSmallFirst, kBarkSmallLast, baseVolume, Random().Range(kVoiceLow, kSmallBarkHigh) * pitch);
}

void AudioManager::SoundDogBarkBig() {
  if (DogShowOpen()) return;
  PlayDogVoice(kBarkBigFirst, kBarkBigLast, 1.0f, Random().Range(kVoiceLow, kVoiceHigh));
}

void AudioManager::SoundDogBite() {
  PlayDogVoice(kBiteFirst, kBiteLast, kBiteVolume, Random().Range(kVoiceLow, kVoiceHigh));
}

void AudioManager::SoundDogFootstep() {
  PlayDogVoice(kFootstepFirst, kFootstepLast, kFootstepVolume, Random().Range(kVoiceLow, kVoiceHigh));
}

void AudioManager::SoundDogHowl() { PlayDogVoice(kHowlFirst, kHowlLast, 1.0f, Random().Range(kVoiceLow, kVoiceHigh)); }

void AudioManager::SoundDogToy() { PlayDogVoice(kToyFirst, kToyLast, 1.0f, Random().Range(kVoiceLow, kVoiceHigh)); }

void AudioManager::SoundDogPuzzle() {
  PlayDogVoice(kPuzzleFirst, kPuzzleLast, 1.0f, Random().Range(kVoiceLow, kVoiceHigh));
}

void AudioManager::SoundDogRumble(float voicePitch) {
  PlayDogVoice(kRumbleFirst, kRumbleLast, kRumbleVolume, Random().Range(kVoiceLow, kVoiceHigh) * voicePitch);
}

bool AudioManager::SoundDogRumbleIsPlaying() const {
  for (int index = kRumbleFirst; index <= kRumbleLast && index < static_cast<int>(dogSounds.size()); ++index) {
    if (dogSounds[index]->IsPlaying()) return true;
  }
  return false;
}

void AudioManager::PlayBulldogSound(int i) {
  if (i < 0 || i >= static_cast<int>(bulldogSounds.size())) {
    spdlog::error("AudioManager: there is no host voice {} (the scene has {})", i, bulldogSounds.size());
    return;
  }
  SoundSource* voice = bulldogSounds[i];
  voice->SetPitch(Random().Range(kHostLow, kHostHigh));
  PlayOn(voice, kHostVolume);
}

}  // namespace paw
