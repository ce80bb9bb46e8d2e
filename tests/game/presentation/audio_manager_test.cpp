// The sound service on the baked sounds, played into OpenAL's loopback device: every method reaches the
// source its index names, volumes and pitches follow the settings and stay in range, ambient loops follow
// the camera, the sound and music volumes scale what the mix records, and haptics come only while
// vibration is on.
#include "game/presentation/audio_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/signal_measures.h"
#include "engine/audio/sound_manifest.h"
#include "engine/scene/world_fixture.h"
#include "game/core/cache.h"
#include "game/presentation/audio_manager_scene.h"
#include "game/world/day_night.h"
#include "platform/haptics.h"

namespace paw {
namespace {

// Samples per second of the loopback device. Record and Level use the same number to turn seconds
// into buffer positions, so the device and the measurements must stay on one rate.
constexpr int kRate = 44100;

// Stands in for the device's vibration and only records: a counter for light taps, and the
// arguments of each continuous call in the order they came.
class FakeHaptics : public platform::Haptics {
 public:
  void LightImpact() override { ++light; }
  void Continuous(float intensity, float sharpness, float seconds) override {
    continuous.push_back({intensity, sharpness, seconds});
  }
  int light = 0;
  std::vector<std::array<float, 3>> continuous;
};

// Builds a scene with one AudioManager wired to a loopback device and to the fake haptics. Tests
// call the manager, then either look at the state of its sources or render the mix and measure it.
class AudioManagerTest : public engine::testing::WorldTest {
 protected:
  AudioManagerTest()
      : audio(std::make_unique<engine::Audio>(engine::Audio::OpenLoopback({.assetDir = PAWTALLOW_ASSET_DIR}, kRate))) {
    // A manifest that cannot be read leaves the member empty here. SetUp reports that, because
    // gtest's fatal assertions cannot be used in a constructor.
    auto read = engine::ReadSoundManifest(std::filesystem::path(PAWTALLOW_ASSET_DIR) / "audio" / "sounds.json");
    if (read) manifest = *read;
    // The hold lasts until the constructor ends, so the component is added, given its sources and
    // given its haptics all within its scope.
    engine::WakeHold hold(*world);
    engine::Object& object = ActiveScene().CreateObject("Audio Manager");
    manager = &object.AddComponent<AudioManager>();
    BuildAudioSources(*manager, *audio, manifest);
    manager->haptics = &haptics;
  }
  // The sources go before the device they play on.
  ~AudioManagerTest() override { world.reset(); }

  void SetUp() override {
    ASSERT_TRUE(audio->IsLoopback());
    ASSERT_FALSE(manifest.entries.empty()) << "the baked sounds are missing";
  }

  // Stops the effects, music included since it is effect source 0, and the dog voices. A later
  // call to Playing on these two lists then shows just what was started in between.
  void StopAll() {
    for (auto* list : {&manager->effectSounds, &manager->dogSounds}) {
      for (SoundSource* source : *list) source->Stop();
    }
  }
  // Silences every source, and lets the mixer's fade-out of them pass.
  void Silence() {
    for (auto* list :
         {&manager->effectSounds, &manager->dogSounds, &manager->bulldogSounds, &manager->backgroundSounds}) {
      for (SoundSource* source : *list) source->Stop();
    }
    // The recording is thrown away; rendering it is what moves the mixer past the fade-out, so the
    // next measurement starts from silence.
    Record(0.1);
  }
  // The level of the left channel over the next `seconds` of the mix, past its first tenth of a second.
  double Level(double seconds) {
    // Record returns one channel, so kRate / 10 samples are a tenth of a second. Level(0.4)
    // therefore measures the last 0.3 s, and `seconds` has to be above 0.1.
    const std::vector<float> mix = Record(seconds);
    return engine::test::Rms(mix, kRate / 10, mix.size());
  }
  std::vector<float> Record(double seconds) {
    // The buffer is interleaved stereo, two floats a frame: 0.1 s is 4410 frames or 8820 floats.
    // Channel 0 is then taken out as the left side.
    std::vector<float> stereo(static_cast<std::size_t>(seconds * kRate) * 2);
    audio->Render(stereo);
    return engine::test::Channel(stereo, 2, 0);
  }
  // Collects the indexes of the sources that are playing. The set is ordered, so its first and
  // last elements are the lowest and highest index.
  static std::set<int> Playing(const std::vector<SoundSource*>& sources) {
    std::set<int> playing;
    for (int i = 0; i < static_cast<int>(sources.size()); ++i) {
      if (sources[i]->IsPlaying()) playing.insert(i);
    }
    return playing;
  }

  std::unique_ptr<engine::Audio> audio;
  engine::SoundManifest manifest;
  // The manager keeps a pointer to this member. The destructor's body resets the world before
  // members are destroyed, so the manager goes first.
  FakeHaptics haptics;
  AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, TheSceneLaysOutTheSourcesInTheManifestOrder) {
  EXPECT_EQ(AudioManager::instance, manager);
  ASSERT_EQ(manager->effectSounds.size(), AudioManager::kEffectCount);
  ASSERT_EQ(manager->dogSounds.size(), AudioManager::kDogVoiceCount);
  EXPECT_TRUE(manager->effectSounds[0]->IsStream());
  // Source 0 is the streamed music, checked above as a stream, so the comparison of clip names
  // starts at 1.
  for (int i = 1; i < AudioManager::kEffectCount; ++i) {
    const engine::SoundEntry* entry = manifest.Find("effect", i);
    ASSERT_TRUE(entry && manager->effectSounds[i]->Clip()) << "effect " << i;
    EXPECT_EQ(manager->effectSounds[i]->Clip()->Name(), entry->clip);
  }
  for (int i = 0; i < AudioManager::kDogVoiceCount; ++i) {
    ASSERT_TRUE(manager->dogSounds[i]->Clip()) << "dog " << i;
    EXPECT_EQ(manager->dogSounds[i]->Clip()->Name(), manifest.Find("dog", i)->clip);
  }
  EXPECT_EQ(manager->bulldogSounds.size(), manifest.Family("host").size());
  EXPECT_EQ(manager->backgroundSounds.size(), manifest.Family("ambient").size());
  EXPECT_EQ(manager->musicTracks.size(), manifest.Family("music").size());
  EXPECT_TRUE(manager->effectSounds[0]->IsPlaying()) << "the music starts with the scene";
}

// Each call is made after StopAll and the whole set of playing indexes is compared, so a method
// that starts a second sound fails just as one that starts the wrong sound does.
TEST_F(AudioManagerTest, EveryMethodPlaysTheSourceItsIndexNames) {
  AudioManager& m = *manager;
  struct Case {
    const char* method;
    std::function<void()> call;
    int index;
  };
  const std::vector<Case> effects = {
      {"SoundButton", [&] { m.SoundButton(); }, 1},
      {"SoundButtonLow", [&] { m.SoundButtonLow(); }, 1},
      {"SoundButtonHigh", [&] { m.SoundButtonHigh(); }, 1},
      {"SoundScore", [&] { m.SoundScore(); }, 1},
      {"SoundCoins", [&] { m.SoundCoins(); }, 2},
      {"SoundDing", [&] { m.SoundDing(); }, 3},
      {"SoundBling", [&] { m.SoundBling(); }, 4},
      {"SoundMilestone", [&] { m.SoundMilestone(); }, 6},
      {"SoundWhoosh", [&] { m.SoundWhoosh(1); }, 8},
      {"SoundGeneratorAvailable", [&] { m.SoundGeneratorAvailable(); }, 9},
      {"SoundCollect", [&] { m.SoundCollect(); }, 10},
      {"SoundAdBonusAvailable", [&] { m.SoundAdBonusAvailable(); }, 11},
      {"SoundPrestige", [&] { m.SoundPrestige(); }, 12},
      {"SoundBuilding", [&] { m.SoundBuilding(); }, 13},
      {"SoundCorrect", [&] { m.SoundCorrect(); }, 14},
      {"SoundWrong", [&] { m.SoundWrong(); }, 15},
      {"SoundQuizStart", [&] { m.SoundQuizStart(); }, 16},
      {"SoundQuizEnd", [&] { m.SoundQuizEnd(); }, 17},
      {"SoundWithIndex", [&] { m.SoundWithIndex(18); }, 18},
      {"SoundIncome", [&] { m.SoundIncome(1); }, 19},
      {"SoundCashRegister", [&] { m.SoundCashRegister(); }, 20},
      {"SoundUnlock", [&] { m.SoundUnlock(); }, 21},
      {"SoundUnlockPadlock", [&] { m.SoundUnlockPadlock(); }, 22},
      {"SoundCarBrake", [&] { m.SoundCarBrake(); }, 23},
      {"SoundBoost", [&] { m.SoundBoost(); }, 24},
      {"SoundBirdPigeon", [&] { m.SoundBirdPigeon(); }, 25},
      {"SoundCamera", [&] { m.SoundCamera(); }, 26},
      {"SoundBreak", [&] { m.SoundBreak(); }, 27},
      {"SoundPopCombo", [&] { m.SoundPopCombo(2, 1); }, 28},
      {"SoundFailure", [&] { m.SoundFailure(); }, 29},
      {"SoundBestScore", [&] { m.SoundBestScore(); }, 30},
      {"SoundChimeShort", [&] { m.SoundChimeShort(); }, 31},
      {"SoundChimeLong", [&] { m.SoundChimeLong(1); }, 32},
      {"SoundPencilCross", [&] { m.SoundPencilCross(1); }, 33},
      {"SoundWrongBuzzer", [&] { m.SoundWrongBuzzer(1); }, 34},
      {"SoundHighScore", [&] { m.SoundHighScore(1, 1); }, 35},
      {"SoundCardPackDrop", [&] { m.SoundCardPackDrop(1, 1); }, 36},
      {"SoundCardPackTear", [&] { m.SoundCardPackTear(1, 1); }, 37},
      {"SoundCardPop", [&] { m.SoundCardPop(1, 1); }, 38},
      {"SoundCardRare", [&] { m.SoundCardRare(1); }, 39},
      {"SoundCardEpic", [&] { m.SoundCardEpic(1); }, 40},
      {"SoundCardIcon", [&] { m.SoundCardIcon(1); }, 41},
  };
  for (const Case& c : effects) {
    StopAll();
    c.call();
    EXPECT_EQ(Playing(m.effectSounds), std::set<int>{c.index}) << c.method;
  }

  // These methods may pick among several voices; first and last are the ends of the range, both
  // included.
  struct Voices {
    const char* method;
    std::function<void()> call;
    int first, last;
  };
  const std::vector<Voices> voices = {
      {"SoundDogSing", [&] { m.SoundDogSing(1, 40); }, 0, 0},
      {"SoundDogBarkSmall", [&] { m.SoundDogBarkSmall(1, 1); }, 0, 1},
      {"SoundDogBarkBig", [&] { m.SoundDogBarkBig(); }, 2, 4},
      {"SoundDogBite", [&] { m.SoundDogBite(); }, 5, 7},
      {"SoundDogFootstep", [&] { m.SoundDogFootstep(); }, 8, 10},
      {"SoundDogHowl", [&] { m.SoundDogHowl(); }, 11, 12},
      {"SoundDogToy", [&] { m.SoundDogToy(); }, 13, 15},
      {"SoundDogPuzzle", [&] { m.SoundDogPuzzle(); }, 16, 17},
      {"SoundDogRumble", [&] { m.SoundDogRumble(1); }, 18, 19},
  };
  for (const Voices& v : voices) {
    std::set<int> picked;
    // Repeats the call until both ends of the range should have turned up. If three voices are
    // equally likely, a given one is missed in all 40 rounds about once in 11 million runs.
    for (int round = 0; round < 40; ++round) {
      StopAll();
      v.call();
      const std::set<int> playing = Playing(m.dogSounds);
      ASSERT_EQ(playing.size(), 1u) << v.method;
      picked.insert(*playing.begin());
    }
    // The lowest and highest picks must equal the ends of the range, so a voice outside it fails,
    // and so does an end that is not reached.
    EXPECT_EQ(*picked.begin(), v.first) << v.method;
    EXPECT_EQ(*picked.rbegin(), v.last) << v.method;
    // The voice of the last round is still playing here, so the query must be true for the rumble
    // row, which starts at 18, and false for the others.
    EXPECT_EQ(m.SoundDogRumbleIsPlaying(), v.first == 18) << v.method;
  }
}

// Checks volumes by what the mix contains, not by what the sources report. Each sound is measured
// alone, at volume 0.5 and then at 0.25.
TEST_F(AudioManagerTest, TheSoundAndMusicVolumesScaleWhatIsHeard) {
  AudioManager& m = *manager;
  std::vector<double> effect, music;
  for (float volume : {0.5f, 0.25f}) {
    // Silencing also stops the music and the sound measured before, which would otherwise add to
    // this level.
    Silence();
    m.SetSoundVolume(volume);
    m.SoundCoins();
    effect.push_back(Level(0.4));
    Silence();
    m.SetMusicVolume(volume);
    m.effectSounds[0]->Play();  // from its start, at 0.5 x the music volume
    music.push_back(Level(0.6));
  }
  // The ratios below mean something only if the first level is well above zero; a silent mix would
  // divide by 0.
  ASSERT_GT(effect[0], 1e-3) << "the coins are heard";
  ASSERT_GT(music[0], 1e-3) << "the music is heard";
  // The RMS level grows in step with the gain, so going from 0.5 to 0.25 must halve it; 0.03 is
  // the tolerance.
  EXPECT_NEAR(effect[1] / effect[0], 0.5, 0.03);
  EXPECT_NEAR(music[1] / music[0], 0.5, 0.03);
  Silence();
  m.SetSoundVolume(0);
  m.SoundCoins();
  EXPECT_LT(Level(0.3), 1e-5) << "a sound level of 0 is silence";
  m.SetSoundVolume(1);
}

TEST_F(AudioManagerTest, VolumesAndPitchesFollowTheSettingsAndStayInRange) {
  AudioManager& m = *manager;
  SoundSource& income = *m.effectSounds[19];
  m.SoundIncome(3);  // the level is capped at 1
  EXPECT_FLOAT_EQ(income.Volume(), 0.4f);
  m.SetSoundVolume(0.5f);
  // Level times sound volume times the 0.4 seen at full level: 0.5 x 0.5 x 0.4 = 0.1.
  m.SoundIncome(0.5f);
  EXPECT_FLOAT_EQ(income.Volume(), 0.1f);
  m.SoundDing();
  EXPECT_FLOAT_EQ(m.effectSounds[3]->Volume(), 0.3f);

  // The dog show's fifth of the level with its effects at five times: back at the chosen loudness.
  m.SetSoundVolume(0.2f);
  m.SoundScore();
  EXPECT_FLOAT_EQ(m.effectSounds[1]->Volume(), 1.0f);
  m.SetSoundVolume(1);
  m.SoundFailure();
  EXPECT_FLOAT_EQ(m.effectSounds[29]->Volume(), 1.0f) << "five times full volume is still full";

  m.SetSoundVolume(1.7f);
  EXPECT_FLOAT_EQ(m.volumeSound, 1.0f);
  m.SetSoundVolume(-1);
  EXPECT_FLOAT_EQ(m.volumeSound, 0.0f);
  m.SetMusicVolume(0.8f);
  EXPECT_FLOAT_EQ(m.effectSounds[0]->Volume(), 0.4f);
  // The cap comes before the music's own factor of 0.5: 3 becomes 1 and the source gets 0.5, where
  // an uncapped level would ask for 1.5.
  m.SetMusicVolume(3);
  EXPECT_FLOAT_EQ(m.volumeMusic, 1.0f);
  EXPECT_FLOAT_EQ(m.effectSounds[0]->Volume(), 0.5f);

  // The sound volume was left at 0 by the range check above and has to be raised before the next
  // volumes are read.
  m.SetSoundVolume(1);
  SoundSource& combo = *m.effectSounds[28];
  m.SoundPopCombo(1, 1);
  EXPECT_FLOAT_EQ(combo.Pitch(), 1.0f);
  // From a first argument of 1 to one of 5 the pitch rises from 1.0 to 1.6, which is 0.15 a step.
  m.SoundPopCombo(5, 0.15f);
  EXPECT_FLOAT_EQ(combo.Pitch(), 1.6f);
  EXPECT_FLOAT_EQ(combo.Volume(), 0.75f);
  m.SoundButtonLow();
  EXPECT_FLOAT_EQ(m.effectSounds[1]->Pitch(), 0.8f);
  m.SoundWithIndex(1, 0.5f);  // keeps the pitch the last call left
  EXPECT_FLOAT_EQ(m.effectSounds[1]->Pitch(), 0.8f);
  EXPECT_FLOAT_EQ(m.effectSounds[1]->Volume(), 0.5f);

  // A scene fault is logged, never a crash.
  m.SoundWithIndex(99);
  // The table's last key is 87, so 88 is the first one past its end. These calls have no
  // expectation after them: returning normally is what is tested.
  m.SoundDogSing(1, 88);
  m.PlayBulldogSound(-1);
  m.SetMusicIndex(5);
}

TEST_F(AudioManagerTest, ADogSingsThePianoKeyOnItsVoice) {
  const auto& keys = manager->pianoKeyFrequencies;
  EXPECT_FLOAT_EQ(keys[0], 27.5f);
  EXPECT_FLOAT_EQ(keys[1], 29.1352f);
  EXPECT_FLOAT_EQ(keys[2], 30.8677f);
  // Twelve keys double the frequency, so key 48 is four octaves above key 0: 27.5 x 16 = 440.
  EXPECT_FLOAT_EQ(keys[48], 440.0f);
  EXPECT_FLOAT_EQ(keys[87], 4186.01f);

  SoundSource& voice = *manager->dogSounds[0];
  manager->SoundDogSing(0.5f, 48);
  // The pitch is the key's frequency divided by 200: 440 / 200 = 2.2.
  EXPECT_FLOAT_EQ(voice.Pitch(), 2.2f);
  EXPECT_FLOAT_EQ(voice.Volume(), 0.5f);
  manager->SoundDogSing(1, 87);
  EXPECT_NEAR(voice.Pitch(), 4186.01f / 200, 1e-4);
}

TEST_F(AudioManagerTest, HapticsComeOnlyWhileVibrationIsOn) {
  AudioManager& m = *manager;
  m.SoundButton();
  // With false as its second argument the button adds no light tap, so the count below stays at 1.
  m.SoundButton(1.2f, false);
  m.VibrateContinuous(0.1f, 0.1f, 0.35f);
  EXPECT_EQ(haptics.light, 1);
  ASSERT_EQ(haptics.continuous.size(), 1u);
  EXPECT_EQ(haptics.continuous[0], (std::array<float, 3>{0.1f, 0.1f, 0.35f}));

  // A second tap on a cooing bird answers the finger but does not coo over the first.
  StopAll();
  m.SoundBirdPigeon();
  // Kept for an exact comparison: the second tap must leave the pitch of the coo as the first one
  // set it.
  const float cooPitch = m.effectSounds[25]->Pitch();
  m.SoundBirdPigeon();
  // One light tap came from the first button call and two from the bird, whose second tap still
  // counts.
  EXPECT_EQ(haptics.light, 3);
  EXPECT_EQ(m.effectSounds[25]->Pitch(), cooPitch);

  m.vibrationEnabled = false;
  // Needed because the bird may still be cooing from above; without it, index 25 in the final set
  // would not show that the bird was started again with vibration off.
  StopAll();
  m.SoundButton();
  m.SoundBirdPigeon();
  m.VibrateLight();
  m.VibrateContinuous(1, 1, 1);
  EXPECT_EQ(haptics.light, 3);
  EXPECT_EQ(haptics.continuous.size(), 1u);
  EXPECT_EQ(Playing(m.effectSounds), (std::set<int>{1, 25})) << "the sounds still play";
}

TEST_F(AudioManagerTest, TheDogShowSilencesBarksButNotTheOtherVoices) {
  bool showOpen = true;
  // The callback reads the local flag by reference, so changing showOpen below changes the
  // manager's answer without setting the callback again.
  manager->dogShowOpen = [&] { return showOpen; };
  StopAll();
  manager->SoundDogBarkSmall(1, 1);
  manager->SoundDogBarkBig();
  EXPECT_TRUE(Playing(manager->dogSounds).empty());
  manager->SoundDogHowl();
  EXPECT_EQ(Playing(manager->dogSounds).size(), 1u);
  showOpen = false;
  manager->SoundDogBarkBig();
  // The howl is still playing, so the bark that is now allowed makes two voices.
  EXPECT_EQ(Playing(manager->dogSounds).size(), 2u);
}

TEST_F(AudioManagerTest, ResetMusicVolumeReappliesTheSavedLevel) {
  // The save file is shared static state. An empty one makes the first reset fall back to the
  // default level of 10, and the last line empties it again so that the saved 4 does not reach
  // another test.
  Cache::File = engine::SaveFile();
  std::vector<float> slid;
  manager->slideVolumeMusic = [&](float level) { slid.push_back(level); };
  manager->ResetMusicVolume();
  Cache::SaveInt(AudioManager::kVolumeMusicKey, 4);
  manager->ResetMusicVolume();
  EXPECT_EQ(slid, (std::vector<float>{10, 4}));

  manager->slideVolumeMusic = nullptr;  // no settings panel: the level is applied as it stands
  manager->ResetMusicVolume();
  // Saved levels count in tenths: 4 becomes 0.4, and the music source plays at half of that, 0.2.
  EXPECT_FLOAT_EQ(manager->volumeMusic, 0.4f);
  EXPECT_FLOAT_EQ(manager->effectSounds[0]->Volume(), 0.2f);
  Cache::File = engine::SaveFile();
}

// The camera rig sits 100 units behind the origin looking along +z, so its focus is the origin.
class AmbientTest : public AudioManagerTest {
 protected:
  AmbientTest() {
    engine::Object& rig = ActiveScene().CreateObject("Game Manager");
    rig.GetTransform().SetPosition({0, 0, -100});
    manager->cameraRig = &rig.GetTransform();
  }
  // Switches on one of the baked loops, moves it and gives it a starting volume. The index must
  // lie inside backgroundSounds.
  SoundSource& Loop(int index, glm::vec3 position, float volume) {
    SoundSource& loop = *manager->backgroundSounds[index];
    loop.GetObject().SetActive(true);
    loop.GetTransform().SetPosition(position);
    loop.SetVolume(volume);
    return loop;
  }
};

TEST_F(AmbientTest, LoopsGrowLouderNearTheFocusAndFallSilentFarFromIt) {
  ASSERT_GE(manager->backgroundSounds.size(), 4u);
  // Water and birds are both 20 from the focus yet end at 0.5 and 0.15, so the level depends on
  // the loop as well as on its distance.
  SoundSource& water = Loop(0, {20, 0, 0}, 0);
  SoundSource& birds = Loop(1, {0, 0, 20}, 0);
  SoundSource& onTop = Loop(2, {0, 0, 0}, 0);
  SoundSource& far = Loop(3, {0, 0, 50}, 0.3f);
  manager->HandleBackgroundSounds();
  EXPECT_FLOAT_EQ(far.Volume(), 0.0f) << "beyond 40 it is silenced at once";
  // Halfway through the fade, from 0 towards 0.5 and 1.0, the volumes should be near 0.25 and 0.5.
  // The tolerance leaves room for the frame steps.
  RunFor(0.5);
  EXPECT_NEAR(water.Volume(), 0.25f, 0.02f) << "a linear fade over 1 s";
  EXPECT_NEAR(onTop.Volume(), 0.5f, 0.02f) << "a finite goal, so the fade passes through the middle";
  // This brings the total to 1.1 s, past the end of the fade, so the goals can be compared
  // exactly.
  RunFor(0.6);
  EXPECT_FLOAT_EQ(water.Volume(), 0.5f);
  EXPECT_FLOAT_EQ(birds.Volume(), 0.15f);
  EXPECT_FLOAT_EQ(onTop.Volume(), 1.0f) << "at distance 0 the loudest the source allows";

  // Silence at distance 0 stays silence; a loop that is switched off keeps what it had.
  manager->SetSoundVolume(0);
  // With the sound volume at 0 a steered loop would end at 0. Keeping 0.7 shows that the
  // switched-off loop was not touched, although it now lies well inside the range of 40.
  far.GetObject().SetActive(false);
  far.SetVolume(0.7f);
  far.GetTransform().SetPosition({0, 0, 1});
  manager->HandleBackgroundSounds();
  RunFor(1.1);
  EXPECT_FLOAT_EQ(onTop.Volume(), 0.0f);
  EXPECT_FLOAT_EQ(water.Volume(), 0.0f);
  EXPECT_FLOAT_EQ(far.Volume(), 0.7f);
}

// The hub's once-a-second tick is the loops' one driver: a second one would restart each 1 s fade before
// it ends, so no loop would ever reach its level on time.
TEST_F(AmbientTest, OnlyTheHubsTickSteersTheLoops) {
  SoundSource& water = Loop(0, {20, 0, 0}, 0);
  manager->GetObject().AddComponent<PostProcessingManager>();
  // Long enough for two whole fades, so if anything else steered the loops, the water would have
  // left 0 by now.
  RunFor(2.5);
  EXPECT_FLOAT_EQ(water.Volume(), 0.0f) << "the day and the weather leave the loops alone";
  // One call then brings the water to its level, which shows that the loop could be heard all
  // along and was only waiting for this tick.
  manager->HandleBackgroundSounds();
  RunFor(1.05);
  EXPECT_FLOAT_EQ(water.Volume(), 0.5f);
}

}  // namespace
}  // namespace paw
