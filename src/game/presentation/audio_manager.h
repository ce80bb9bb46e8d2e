// AudioManager: the game scene's one sound and haptics service. Every effect is a SoundSource on one scene
// object, addressed by its fixed position in an ordered list, so the order in which the scene lays the
// sources out (BuildAudioSources, audio_manager_scene.h) is the contract between the scene and this
// service. It also plays the dogs' voices (a piano key's pitch for the singing game), the tutorial host's
// voice, the music (effect 0) and the ambient loops whose loudness follows the camera, applies the sound
// and music volumes, and gives haptics while vibration is enabled.
//
// One lives on an object of the game scene, from the scene's wake until the scene ends; callers reach it
// through `instance`. The volumes and the vibration flag are run-time state that the settings apply at
// load; nothing here is saved. Main thread only.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/presentation/audio_manager_source.h"

namespace engine {
class Object;
class RandomGenerator;
class Transform;
}  // namespace engine

namespace platform {
class Haptics;
}

namespace paw {

class AudioManager : public engine::Component {
 public:
  // The index contract: the least the scene must lay out.
  static constexpr int kEffectCount = 42;  // 0 the music, 1..41 the effects
  static constexpr int kDogVoiceCount = 20;
  static constexpr int kPianoKeyCount = 88;      // 0 = A0 ... 48 = A4 (440 Hz) ... 87 = C8
  static constexpr float kSungVoiceHz = 200.0f;  // the pitch at which dog voice 0 was sung
  static constexpr float kMusicShare = 0.5f;     // the music source plays at this part of volumeMusic

  static constexpr std::string_view kVolumeMusicKey = "VolumeMusic";  // int 0..10 in the save
  static constexpr int kVolumeLevels = 10;                            // a saved level is tenths of full volume

  static inline AudioManager* instance = nullptr;

  bool vibrationEnabled = true;
  float volumeSound = 1.0f;  // effect volume factor 0..1; other sources of the game read it too
  float volumeMusic = 1.0f;  // music volume factor 0..1
  // Hertz of each piano key, equal-tempered on A4 = 440 Hz, to six significant figures.
  std::array<float, kPianoKeyCount> pianoKeyFrequencies = PianoKeyFrequencies();
  std::vector<SoundSource*> effectSounds;      // gathered on wake; index 0 the music source
  std::vector<SoundSource*> dogSounds;         // gathered on wake
  std::vector<SoundSource*> bulldogSounds;     // gathered on wake; the tutorial host's voice
  std::vector<SoundSource*> backgroundSounds;  // ambient loops placed in the world
  engine::Object* parentEffectSounds = nullptr;
  engine::Object* parentDogSounds = nullptr;
  engine::Object* parentBulldogSounds = nullptr;
  std::vector<std::string> musicTracks;  // the music clips' names, streamed by the music source

  // What the service needs from the rest of the game scene, set when the scene is wired. Each may be
  // left empty: no haptics, no ambient loudness, no dog show, the music level applied directly.
  platform::Haptics* haptics = nullptr;
  engine::Transform* cameraRig = nullptr;             // the game manager's transform, which carries the camera
  std::function<bool()> dogShowOpen;                  // true while the dog-show panel is active
  std::function<void(float level)> slideVolumeMusic;  // the settings' music slider handler, level 0..10

  static std::array<float, kPianoKeyCount> PianoKeyFrequencies();

  // Takes the source components of the three parent objects, in the order they sit on each. Runs on wake;
  // call it again after the sources were laid out anew.
  void GatherSources();

  // Volumes, clamped to 0..1.
  void SetSoundVolume(float volume);
  // The music source plays at half of it.
  void SetMusicVolume(float volume);
  // Re-applies the saved music level ("VolumeMusic", 10 when absent) through the settings' slider.
  void ResetMusicVolume();
  // Streams entry `index` of musicTracks on the music source, from its start.
  void SetMusicIndex(int index);

  // Effect `index` at volumeSound (× volume), with the pitch the source last had.
  void SoundWithIndex(int index);
  void SoundWithIndex(int index, float volume);

  void VibrateLight();
  // Intensity and sharpness 0..1, duration in seconds.
  void VibrateContinuous(float intensity, float sharpness, float duration);

  // The effects (audio_manager_effects.cpp), by their index in effectSounds.
  void SoundButton();                                 // 1
  void SoundButton(float pitch);                      // 1
  void SoundButton(float pitch, bool vibrate);        // 1
  void SoundButtonLow();                              // 1
  void SoundButtonHigh();                             // 1
  void SoundScore();                                  // 1
  void SoundCoins();                                  // 2
  void SoundDing();                                   // 3
  void SoundBling();                                  // 4
  void SoundBling(float pitch);                       // 4
  void SoundMilestone();                              // 6
  void SoundWhoosh(float volume);                     // 8
  void SoundGeneratorAvailable();                     // 9
  void SoundCollect();                                // 10
  void SoundAdBonusAvailable();                       // 11
  void SoundPrestige();                               // 12
  void SoundBuilding();                               // 13
  void SoundCorrect();                                // 14
  void SoundWrong();                                  // 15
  void SoundQuizStart();                              // 16
  void SoundQuizEnd();                                // 17
  void SoundIncome(float soundLevel);                 // 19
  void SoundCashRegister();                           // 20
  void SoundUnlock();                                 // 21
  void SoundUnlockPadlock();                          // 22
  void SoundCarBrake();                               // 23
  void SoundBoost();                                  // 24
  void SoundBirdPigeon();                             // 25
  void SoundCamera();                                 // 26
  void SoundBreak();                                  // 27
  void SoundPopCombo(int combo, float volume);        // 28
  void SoundFailure();                                // 29
  void SoundBestScore();                              // 30
  void SoundChimeShort();                             // 31
  void SoundChimeLong(float volume);                  // 32
  void SoundPencilCross(float volume);                // 33
  void SoundWrongBuzzer(float volume);                // 34
  void SoundHighScore(float volume, float pitch);     // 35
  void SoundCardPackDrop(float volume, float pitch);  // 36
  void SoundCardPackTear(float volume, float pitch);  // 37
  void SoundCardPop(float volume, float pitch);       // 38
  void SoundCardRare(float pitch);                    // 39
  void SoundCardEpic(float pitch);                    // 40
  void SoundCardIcon(float pitch);                    // 41

  // The dogs' voices (audio_manager_dogs.cpp).
  // Voice 0 sung on piano key `note` (0..87).
  void SoundDogSing(float baseVolume, int note);
  void SoundDogBarkSmall(float baseVolume, float pitch);  // silent while the dog show is open
  void SoundDogBarkBig();                                 // silent while the dog show is open
  void SoundDogBite();
  void SoundDogFootstep();
  void SoundDogHowl();
  void SoundDogToy();
  void SoundDogPuzzle();
  void SoundDogRumble(float voicePitch);  // the contented rumble of a dog being stroked
  bool SoundDogRumbleIsPlaying() const;
  // The tutorial host's voice i.
  void PlayBulldogSound(int i);

  // Fades each active ambient loop toward the loudness of its distance from the camera's focus, the
  // point 100 units ahead of the camera rig (audio_manager_ambient.cpp). Called once a second.
  void HandleBackgroundSounds();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Effect `index`, or null (logged) when the scene laid out too few.
  SoundSource* Effect(int index) const;
  // The family's three steps: volume volumeSound × factor, the pitch when given, one overlapping play.
  void PlayEffect(int index, float factor);
  void PlayEffect(int index, float factor, float pitch);
  void PlayOn(SoundSource* source, float factor);
  // A voice from first..last (both included), each as likely.
  void PlayDogVoice(int first, int last, float factor, float pitch);
  bool DogShowOpen() const { return dogShowOpen && dogShowOpen(); }
  engine::RandomGenerator& Random() const;
};

}  // namespace paw
