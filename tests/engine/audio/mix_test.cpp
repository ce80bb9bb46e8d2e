// Records the real mix through OpenAL's loopback device and measures it: a source's volume, the master
// volume and pitch act as they should, one-shots overlap, music streams and loops, and a missing device
// leaves a silent game that still works.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/audio/audio.h"
#include "engine/audio/music_stream.h"
#include "engine/audio/signal_measures.h"
#include "engine/audio/sound_file.h"
#include "engine/audio/sound_manifest.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kSettle = 0.05;  // the mixer fades a stopped voice out over its next update, to spare a click

Sound Tone(double hz, double seconds, float amplitude) {
  Sound sound;
  sound.sampleRate = kRate;
  sound.samples.resize(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    sound.samples[i] = amplitude * static_cast<float>(std::sin(kTwoPi * hz * i / kRate));
  }
  return sound;
}

class Mix : public ::testing::Test {
 protected:
  void SetUp() override {
    audio_ = std::make_unique<Audio>(Audio::OpenLoopback({.assetDir = PAWTALLOW_ASSET_DIR}, kRate));
    ASSERT_TRUE(audio_->IsLoopback());
    tone_ = audio_->MakeClip("tone", Tone(440.0, 1.0, 0.25f));
  }
  // The left channel of the next `seconds` of the mix.
  std::vector<float> Record(double seconds) {
    std::vector<float> stereo(static_cast<std::size_t>(seconds * kRate) * 2);
    audio_->Render(stereo);
    return test::Channel(stereo, 2, 0);
  }
  // The level of the tone played once with the given settings, measured over its middle.
  double Level(float volume, float master, float pitch = 1.0f) {
    AudioSource source(*audio_, tone_);
    source.SetVolume(volume);
    source.SetPitch(pitch);
    audio_->SetMasterVolume(master);
    source.Play();
    const std::vector<float> mix = Record(0.4);
    return test::Rms(mix, kRate / 10, mix.size());
  }
  std::unique_ptr<Audio> audio_;
  std::shared_ptr<const AudioClip> tone_;
};

TEST_F(Mix, TheLimiterIsOn) { EXPECT_TRUE(audio_->LimiterOn()); }

TEST_F(Mix, SourceAndMasterVolumeScaleTheMix) {
  const double full = Level(1.0f, 1.0f);
  ASSERT_GT(full, 0.05);
  EXPECT_NEAR(Level(0.5f, 1.0f) / full, 0.5, 0.02);
  EXPECT_NEAR(Level(1.0f, 0.5f) / full, 0.5, 0.02);
  EXPECT_NEAR(Level(0.5f, 0.5f) / full, 0.25, 0.02);
  EXPECT_LT(Level(0.0f, 1.0f), 1e-4);
  EXPECT_NEAR(Level(3.0f, 1.0f) / full, 1.0, 0.02) << "a volume above 1 is clamped";
  EXPECT_LT(Level(-1.0f, 1.0f), 1e-4) << "a volume below 0 is clamped";
}

TEST_F(Mix, PitchIsPlaybackSpeed) {
  const double speeds[] = {1.0, 2.0, 0.5};
  for (double speed : speeds) {
    AudioSource source(*audio_, tone_);
    source.SetPitch(static_cast<float>(speed));
    source.Play();
    const std::vector<float> mix = Record(0.3);
    const std::vector<float> body(mix.begin() + kRate / 20, mix.end());
    EXPECT_NEAR(test::FundamentalHz(body, kRate, 100.0, 2000.0), 440.0 * speed, 2.0) << "pitch " << speed;
  }
}

TEST_F(Mix, OneShotsOverlapAndStopTogether) {
  AudioSource source(*audio_, tone_);
  source.PlayOneShot();
  const double one = test::Rms(Record(0.2));
  source.PlayOneShot();  // in phase with nothing: starts 0.2 s later, so compare levels, not samples
  const double two = test::Rms(Record(0.2));
  EXPECT_GT(two, one * 1.2) << "the second one-shot cut the first";
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  Record(kSettle);
  EXPECT_LT(test::Rms(Record(0.1)), 1e-4);
}

TEST_F(Mix, AOneShotKeepsTheVolumeItStartedWith) {
  AudioSource source(*audio_, tone_);
  source.SetVolume(1.0f);
  source.PlayOneShot();
  const double before = test::Rms(Record(0.2));
  source.SetVolume(0.1f);  // the next one-shot's volume; the one that sounds is not turned down
  const double after = test::Rms(Record(0.2));
  EXPECT_NEAR(after / before, 1.0, 0.05);
}

TEST_F(Mix, AClipPlaysOutAndALoopDoesNot) {
  AudioSource once(*audio_, tone_);
  once.Play();
  Record(1.2);
  EXPECT_FALSE(once.IsPlaying());
  AudioSource looped(*audio_, tone_);
  looped.SetLoop(true);
  looped.Play();
  Record(1.5);
  EXPECT_TRUE(looped.IsPlaying());
  EXPECT_GT(test::Rms(Record(0.2)), 0.05);
  looped.Pause();
  Record(kSettle);
  EXPECT_LT(test::Rms(Record(0.1)), 1e-4);
  looped.Resume();
  EXPECT_GT(test::Rms(Record(0.1)), 0.05);
}

TEST_F(Mix, TheSingingVoiceSingsAPianoKeyAtKeyOver200) {
  auto sing = audio_->LoadClip("dog-00-sing");
  ASSERT_TRUE(sing) << "the bake has not made the dog voices";
  const double keyA4 = 440.0;
  AudioSource voice(*audio_, sing);
  voice.SetPitch(static_cast<float>(keyA4 / 200.0));
  voice.Play();
  const std::vector<float> mix = Record(0.25);
  // At pitch 2.2 the held vowel runs from about 0.05 s to 0.19 s of the mix.
  const std::vector<float> body(mix.begin() + kRate / 20, mix.begin() + kRate * 18 / 100);
  EXPECT_NEAR(test::FundamentalHz(body, kRate, 100.0, 2000.0), keyA4, 3.0);
}

TEST_F(Mix, ClipsLoadedTogetherMatchOnesLoadedAloneAndStayShared) {
  auto manifest = ReadSoundManifest(std::filesystem::path(PAWTALLOW_ASSET_DIR) / "audio" / "sounds.json");
  ASSERT_TRUE(manifest) << "the bake has not made the sounds";
  std::vector<std::string> names;
  for (const SoundEntry& entry : manifest->Family("dog")) names.push_back(entry.clip);
  ASSERT_GE(names.size(), 3u);
  names.push_back("no-such-clip");
  names.push_back(names.front());  // named twice, loaded once
  const auto held = audio_->LoadClips(names);
  EXPECT_EQ(held.size(), names.size() - 2);
  Audio alone = Audio::OpenLoopback({.assetDir = PAWTALLOW_ASSET_DIR}, kRate);
  for (size_t i = 0; i + 2 < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(audio_->LoadClip(names[i]).get(), held[i].get()) << "LoadClip shares the clip already loaded";
    auto single = alone.LoadClip(names[i]);
    ASSERT_TRUE(single);
    EXPECT_DOUBLE_EQ(held[i]->Seconds(), single->Seconds());
    EXPECT_EQ(held[i]->Channels(), single->Channels());
  }
}

// A clip read into the device when it plays sounds exactly as one made here from its file's samples.
TEST_F(Mix, AClipLoadedWithTheOthersSoundsAsOneMadeFromItsFile) {
  const std::vector<std::string> names = {"dog-01-bark-small", "dog-13-toy-squeak", "effect-03-ding"};
  const auto held = audio_->LoadClips(names);
  ASSERT_EQ(held.size(), names.size());
  const auto sound = [this](std::shared_ptr<const AudioClip> clip) {
    AudioSource source(*audio_, std::move(clip));
    source.Play();
    std::vector<float> mix = Record(0.25);
    source.Stop();
    Record(kSettle + 0.3);
    return mix;
  };
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    const std::optional<Sound> file = ReadSoundFile(audio_->ClipPath(names[i]));
    ASSERT_TRUE(file);
    const std::vector<float> together = sound(held[i]);
    const std::vector<float> alone = sound(audio_->MakeClip(names[i] + " from its file", *file));
    EXPECT_GT(test::Rms(together), 1e-3);
    ASSERT_EQ(together.size(), alone.size());
    double most = 0;
    for (size_t s = 0; s < together.size(); ++s) most = std::max(most, double(std::abs(together[s] - alone[s])));
    EXPECT_LT(most, 1e-6);
  }
}

// A clip loaded from its file is in the device only while it is heard lately: not before it first plays, kept
// while a loop of it sounds and for kQuietSeconds after, then let go, and read again when it plays next; a
// clip made in code stays. A source that played the clip holds nothing of it once it is let go.
TEST_F(Mix, AClipFromAFileIsHeldOnlyWhileItIsHeardLately) {
  const auto ding = audio_->LoadClip("effect-03-ding");
  ASSERT_TRUE(ding) << "the bake has not made the effects";
  EXPECT_EQ(ding->BufferId(), 0u);
  AudioSource source(*audio_, ding);
  source.SetLoop(true);
  source.Play();
  EXPECT_NE(ding->BufferId(), 0u);
  const double quiet = AudioClip::kQuietSeconds;
  for (int i = 0; i < 3; ++i) audio_->Update(quiet);
  EXPECT_NE(ding->BufferId(), 0u) << "let go while it loops";
  source.Stop();
  audio_->Update(quiet / 2);
  EXPECT_NE(ding->BufferId(), 0u) << "let go before it was quiet for long";
  audio_->Update(quiet);
  EXPECT_EQ(ding->BufferId(), 0u);
  EXPECT_NE(tone_->BufferId(), 0u) << "a clip made in code";

  source.SetLoop(false);
  source.PlayOneShot();
  EXPECT_GT(test::Rms(Record(0.2)), 1e-3) << "read again for the next play";
}

class Stream : public Mix {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("pawtallow-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "audio");
    std::string error;
    ASSERT_TRUE(WriteOggVorbis(folder_ / "audio" / "tune.ogg", Tone(330.0, 1.0, 0.3f), 0.4f, error)) << error;
    audio_ = std::make_unique<Audio>(Audio::OpenLoopback({.assetDir = folder_}, kRate));
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(Stream, MusicLoopsPastItsEnd) {
  MusicStream music(*audio_, "tune");
  ASSERT_TRUE(music.IsOpen());
  EXPECT_NEAR(music.Seconds(), 1.0, 0.01);
  music.Play();
  Record(2.5);
  EXPECT_TRUE(music.IsPlaying());
  const std::vector<float> later = Record(0.3);
  EXPECT_GT(test::Rms(later), 0.1);
  EXPECT_NEAR(test::FundamentalHz(later, kRate, 100.0, 1000.0), 330.0, 2.0);
}

// A looping track whose file is cut short under it while it plays ends instead of rewinding for ever.
TEST_F(Stream, MusicWhoseFileTurnsUnreadableEnds) {
  MusicStream music(*audio_, "tune");
  ASSERT_TRUE(music.IsOpen());
  music.Play();
  Record(0.3);
  std::filesystem::resize_file(folder_ / "audio" / "tune.ogg", 0);
  Record(2.5);
  EXPECT_FALSE(music.IsPlaying());
}

TEST_F(Stream, MusicWithoutLoopEndsAndVolumeActs) {
  MusicStream music(*audio_, "tune");
  music.SetLoop(false);
  music.SetVolume(0.5f);
  music.Play();
  const double half = test::Rms(Record(0.5), kRate / 10, kRate / 2);
  music.SetVolume(1.0f);
  const double full = test::Rms(Record(0.3));
  EXPECT_NEAR(half / full, 0.5, 0.03);
  Record(0.6);
  EXPECT_LT(test::Rms(Record(0.3)), 1e-4);
  EXPECT_FALSE(music.IsPlaying());
}

TEST_F(Stream, AWavBesideTheOggIsWhatLoadsAndKeepsItsSamples) {
  Sound stereo{kRate, 2, {0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -0.25f}};  // 2.0 is past full scale
  std::string error;
  ASSERT_TRUE(WriteWav(folder_ / "audio" / "tune.wav", stereo, error)) << error;
  EXPECT_EQ(audio_->ClipPath("tune"), folder_ / "audio" / "tune.wav");
  const std::optional<Sound> back = ReadSoundFile(folder_ / "audio" / "tune.wav");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->channels, 2);
  EXPECT_EQ(back->sampleRate, kRate);
  ASSERT_EQ(back->samples.size(), stereo.samples.size());
  stereo.samples[4] = 1.0f;  // clamped on the way out
  for (size_t i = 0; i < stereo.samples.size(); ++i) EXPECT_NEAR(back->samples[i], stereo.samples[i], 1.0 / 32767);
  const auto clip = audio_->LoadClip("tune");
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->Seconds(), 3.0 / kRate, 1e-9) << "the WAV, not the one-second Ogg";
  EXPECT_EQ(clip->Channels(), 2);
  const std::optional<SoundShape> ogg = ReadSoundShape(folder_ / "audio" / "tune.ogg");
  ASSERT_TRUE(ogg);
  EXPECT_EQ(glm::ivec2(ogg->sampleRate, ogg->channels), glm::ivec2(kRate, 1));
  EXPECT_NEAR(ogg->seconds, 1.0, 1e-3);
  std::filesystem::resize_file(folder_ / "audio" / "tune.wav", 40);  // its samples cut off
  EXPECT_FALSE(ReadSoundShape(folder_ / "audio" / "tune.wav"));
  EXPECT_FALSE(ReadSoundShape(folder_ / "audio" / "missing.wav"));
  EXPECT_FALSE(WriteWav(folder_ / "missing" / "tune.wav", stereo, error));
}

TEST(MissingDevice, TheGameRunsSilently) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, where OpenAL has not looked yet
  EXPECT_EXIT(
      {
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        Audio audio = Audio::Open({});
        AudioSource source(audio, audio.MakeClip("tone", Tone(440.0, 0.1, 0.2f)));
        source.SetVolume(2.0f);
        source.Play();
        source.PlayOneShot();
        audio.Update();
        MusicStream music(audio, "missing");
        music.Play();
        std::exit(audio.IsSilent() && !source.IsPlaying() && source.Volume() == 1.0f && !music.IsPlaying() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// A silent device takes every call a game makes and mixes nothing.
TEST(SilentAudio, TakesEveryCallAndMixesNothing) {
  Audio silent = Audio::OpenSilent({.assetDir = PAWTALLOW_ASSET_DIR});
  EXPECT_TRUE(silent.IsSilent());
  EXPECT_FALSE(silent.IsLoopback());
  AudioSource source(silent, silent.LoadClip("effect-03-ding"));
  source.Play();
  silent.Update();
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace engine
