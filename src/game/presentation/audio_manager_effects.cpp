// The effect methods: each plays one source of effectSounds by its fixed index, at volumeSound times a
// factor and, where it has one, with its own pitch; the others keep the pitch the last call left.
#include <algorithm>

#include "engine/time/random.h"
#include "game/presentation/audio_manager.h"

namespace paw {
namespace {

// Indices into effectSounds.
enum EffectIndex : int {
  kButton = 1,
  kCoins = 2,
  kDing = 3,
  kBling = 4,
  kMilestone = 6,
  kWhoosh = 8,
  kGeneratorAvailable = 9,
  kCollect = 10,
  kAdBonusAvailable = 11,
  kPrestige = 12,
  kBuilding = 13,
  kCorrect = 14,
  kWrong = 15,
  kQuizStart = 16,
  kQuizEnd = 17,
  kIncome = 19,
  kCashRegister = 20,
  kUnlock = 21,
  kUnlockPadlock = 22,
  kCarBrake = 23,
  kBoost = 24,
  kBirdPigeon = 25,
  kCamera = 26,
  kBreak = 27,
  kPopCombo = 28,
  kFailure = 29,
  kBestScore = 30,
  kChimeShort = 31,
  kChimeLong = 32,
  kPencilCross = 33,
  kWrongBuzzer = 34,
  kHighScore = 35,
  kCardPackDrop = 36,
  kCardPackTear = 37,
  kCardPop = 38,
  kCardRare = 39,
  kCardEpic = 40,
  kCardIcon = 41,
};

// The quiz and the dog show lower volumeSound to a fifth while open, so their own effects play at five
// times the factor to sound at the chosen level there.
constexpr float kEventBoost = 5.0f;
constexpr float kLowClick = 0.8f;
constexpr float kHighClick = 1.15f;
constexpr float kDingVolume = 0.6f;
constexpr float kIncomeVolume = 0.4f;
constexpr float kComboPitchStep = 0.15f;  // each combo step sounds higher

}  // namespace

void AudioManager::SoundButton() { SoundButton(1.0f, true); }
void AudioManager::SoundButton(float pitch) { SoundButton(pitch, true); }
void AudioManager::SoundButton(float pitch, bool vibrate) {
  if (vibrate) VibrateLight();
  PlayEffect(kButton, 1.0f, pitch);
}
void AudioManager::SoundButtonLow() { SoundButton(kLowClick, true); }
void AudioManager::SoundButtonHigh() { SoundButton(kHighClick, true); }
void AudioManager::SoundScore() { PlayEffect(kButton, kEventBoost, kHighClick); }

void AudioManager::SoundCoins() { PlayEffect(kCoins, 1.0f); }
void AudioManager::SoundDing() { PlayEffect(kDing, kDingVolume); }
void AudioManager::SoundBling() { SoundBling(1.0f); }
void AudioManager::SoundBling(float pitch) { PlayEffect(kBling, 1.0f, pitch); }
void AudioManager::SoundMilestone() { PlayEffect(kMilestone, 1.0f); }
void AudioManager::SoundWhoosh(float volume) { PlayEffect(kWhoosh, volume, Random().Range(0.9f, 1.1f)); }
void AudioManager::SoundGeneratorAvailable() { PlayEffect(kGeneratorAvailable, 1.0f); }
void AudioManager::SoundCollect() { PlayEffect(kCollect, 1.0f); }
void AudioManager::SoundAdBonusAvailable() { PlayEffect(kAdBonusAvailable, 1.0f); }
void AudioManager::SoundPrestige() { PlayEffect(kPrestige, 1.0f); }
void AudioManager::SoundBuilding() { PlayEffect(kBuilding, 1.0f); }

void AudioManager::SoundCorrect() { PlayEffect(kCorrect, kEventBoost); }
void AudioManager::SoundWrong() { PlayEffect(kWrong, kEventBoost); }
void AudioManager::SoundQuizStart() { PlayEffect(kQuizStart, kEventBoost); }
void AudioManager::SoundQuizEnd() { PlayEffect(kQuizEnd, kEventBoost); }

// A guest's payment: the level only ever softens the sound, never raises it above the base.
void AudioManager::SoundIncome(float soundLevel) {
  PlayEffect(kIncome, kIncomeVolume * std::min(soundLevel, 1.0f), Random().Range(0.9f, 1.2f));
}
void AudioManager::SoundCashRegister() { PlayEffect(kCashRegister, 1.0f); }
void AudioManager::SoundUnlock() { PlayEffect(kUnlock, 1.0f); }
void AudioManager::SoundUnlockPadlock() { PlayEffect(kUnlockPadlock, 1.0f); }
void AudioManager::SoundCarBrake() { PlayEffect(kCarBrake, 1.0f); }
void AudioManager::SoundBoost() { PlayEffect(kBoost, 1.0f); }

// A tapped bird always answers the finger, but coos only once at a time.
void AudioManager::SoundBirdPigeon() {
  VibrateLight();
  SoundSource* coo = Effect(kBirdPigeon);
  if (!coo || coo->IsPlaying()) return;
  coo->SetPitch(Random().Range(0.8f, 1.35f));
  PlayOn(coo, 1.0f);
}

void AudioManager::SoundCamera() {
  const float volume = kEventBoost * Random().Range(0.05f, 0.15f);
  PlayEffect(kCamera, volume, Random().Range(0.7f, 1.3f));
}
void AudioManager::SoundBreak() {
  const float volume = kEventBoost * Random().Range(0.15f, 0.25f);
  PlayEffect(kBreak, volume, Random().Range(0.8f, 1.2f));
}
void AudioManager::SoundPopCombo(int combo, float volume) {
  PlayEffect(kPopCombo, kEventBoost * volume, 1.0f + kComboPitchStep * static_cast<float>(combo - 1));
}
void AudioManager::SoundFailure() { PlayEffect(kFailure, kEventBoost); }
void AudioManager::SoundBestScore() { PlayEffect(kBestScore, kEventBoost); }

void AudioManager::SoundChimeShort() { PlayEffect(kChimeShort, 1.0f); }
void AudioManager::SoundChimeLong(float volume) { PlayEffect(kChimeLong, volume); }
void AudioManager::SoundPencilCross(float volume) { PlayEffect(kPencilCross, volume); }
void AudioManager::SoundWrongBuzzer(float volume) { PlayEffect(kWrongBuzzer, volume); }
void AudioManager::SoundHighScore(float volume, float pitch) { PlayEffect(kHighScore, volume, pitch); }
void AudioManager::SoundCardPackDrop(float volume, float pitch) { PlayEffect(kCardPackDrop, volume, pitch); }
void AudioManager::SoundCardPackTear(float volume, float pitch) { PlayEffect(kCardPackTear, volume, pitch); }
void AudioManager::SoundCardPop(float volume, float pitch) { PlayEffect(kCardPop, volume, pitch); }
void AudioManager::SoundCardRare(float pitch) { PlayEffect(kCardRare, 1.0f, pitch); }
void AudioManager::SoundCardEpic(float pitch) { PlayEffect(kCardEpic, 1.0f, pitch); }
void AudioManager::SoundCardIcon(float pitch) { PlayEffect(kCardIcon, 1.0f, pitch); }

}  // namespace paw
