// Checks every baked clip by measuring it, as a listener would judge it: it sounds, it does not clip, it
// starts and ends without a click (or, for a loop, joins without one), a family is evenly loud, and the
// singing voice is in tune.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "engine/audio/audio.h"
#include "engine/audio/loudness.h"
#include "engine/audio/signal_measures.h"
#include "engine/audio/sound_file.h"
#include "engine/audio/sound_manifest.h"

namespace engine {
namespace {

constexpr double kSilentBelowDb = -45.0;  // active loudness; the families aim at about -20
constexpr float kClipsAt = 0.99f;
constexpr double kStartSeconds = 0.00025;  // a fade in begins at 0 and rises within a few ms
constexpr double kEndSeconds = 0.002;      // a fade out has reached 0 over its last few ms
constexpr float kEdgeLevel = 0.02f;        // -34 dBFS: a fade, not a step
constexpr double kFamilySpreadDb = 3.0;
constexpr double kSingingHz = 200.0;

const std::filesystem::path kAudioDir = std::filesystem::path(PAWTALLOW_ASSET_DIR) / "audio";

class BakedClips : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    manifest_ = new SoundManifest();
    sounds_ = new std::map<std::string, Sound>();
    auto read = ReadSoundManifest(kAudioDir / "sounds.json");
    if (!read) return;
    *manifest_ = *read;
    for (const SoundEntry& entry : manifest_->entries) {
      if (auto sound = ReadSoundFile(kAudioDir / (entry.clip + ".ogg"))) (*sounds_)[entry.clip] = std::move(*sound);
    }
  }
  static void TearDownTestSuite() {
    delete manifest_;
    delete sounds_;
  }
  static SoundManifest* manifest_;
  static std::map<std::string, Sound>* sounds_;
};

SoundManifest* BakedClips::manifest_ = nullptr;
std::map<std::string, Sound>* BakedClips::sounds_ = nullptr;

TEST_F(BakedClips, ManifestHoldsEveryListTheGameAddresses) {
  ASSERT_FALSE(manifest_->entries.empty()) << "no " << (kAudioDir / "sounds.json");
  // family, first index, count: the lists are addressed by position, so they have no gaps.
  const struct {
    const char* family;
    int first, count;
  } kLists[] = {{"effect", 1, 41}, {"dog", 0, 20}, {"car", 0, 4}, {"music", 0, 1}};
  for (const auto& list : kLists) {
    const std::vector<SoundEntry> entries = manifest_->Family(list.family);
    ASSERT_GE(static_cast<int>(entries.size()), list.count) << list.family;
    for (int i = 0; i < list.count; ++i) EXPECT_EQ(entries[i].index, list.first + i) << list.family;
  }
  EXPECT_GE(manifest_->Family("host").size(), 4u);
  EXPECT_GE(manifest_->Family("ambient").size(), 2u);  // the rules give index 1 its own loudness factor
  for (int room = 1; room <= 10; ++room) EXPECT_TRUE(manifest_->Find("room", room * 10)) << "room " << room;
  EXPECT_EQ(manifest_->Find("effect", 3)->name, "Ding");
  EXPECT_EQ(manifest_->Find("effect", 25)->name, "Bird pigeon");
  EXPECT_EQ(manifest_->Find("effect", 41)->name, "Card icon");
  for (const SoundEntry& entry : manifest_->entries) EXPECT_TRUE(sounds_->count(entry.clip)) << entry.clip;
}

TEST_F(BakedClips, EveryClipSoundsWithoutClippingOrClicking) {
  ASSERT_FALSE(sounds_->empty());
  for (const SoundEntry& entry : manifest_->entries) {
    SCOPED_TRACE(entry.clip);
    const Sound& sound = sounds_->at(entry.clip);
    EXPECT_EQ(sound.sampleRate, 44100);
    EXPECT_GT(ActiveLoudnessDb(sound), kSilentBelowDb);
    EXPECT_LT(PeakLevel(sound), kClipsAt);
    EXPECT_NEAR(sound.Seconds(), entry.seconds, 0.01);
    if (entry.loop) continue;  // a loop's ends meet each other; checked below
    const auto start = static_cast<std::size_t>(kStartSeconds * sound.sampleRate) * sound.channels;
    const auto end = static_cast<std::size_t>(kEndSeconds * sound.sampleRate) * sound.channels;
    EXPECT_LT(test::MaxAbs(sound.samples, 0, start), kEdgeLevel) << "starts with a click";
    EXPECT_LT(test::MaxAbs(sound.samples, sound.samples.size() - end, sound.samples.size()), kEdgeLevel)
        << "ends with a click";
  }
}

TEST_F(BakedClips, LoopsJoinWithoutASeam) {
  int loops = 0;
  for (const SoundEntry& entry : manifest_->entries) {
    if (!entry.loop) continue;
    ++loops;
    SCOPED_TRACE(entry.clip);
    const Sound& sound = sounds_->at(entry.clip);
    const std::size_t near = sound.sampleRate / 100;  // 10 ms on either side of the join
    for (int c = 0; c < sound.channels; ++c) {
      const std::vector<float> x = test::Channel(sound.samples, sound.channels, c);
      // A seam is a step across the join far bigger than any the sound itself takes nearby; the codec's
      // own small error at the file's two ends stays within that.
      float nearby = 0.0f;
      for (std::size_t i = 1; i < near; ++i) {
        nearby = std::max({nearby, std::fabs(x[i] - x[i - 1]), std::fabs(x[x.size() - i] - x[x.size() - i - 1])});
      }
      EXPECT_LE(std::fabs(x.front() - x.back()), 2.0f * nearby) << "channel " << c;
    }
  }
  EXPECT_GE(loops, 7);  // the music, two engines and the ambient loops
}

TEST_F(BakedClips, MusicIsLongEnoughToLiveWith) {
  for (const SoundEntry& entry : manifest_->Family("music")) {
    EXPECT_TRUE(entry.loop) << entry.clip;
    EXPECT_GE(sounds_->at(entry.clip).Seconds(), 90.0) << entry.clip;
  }
}

TEST_F(BakedClips, EachFamilyIsEvenlyLoud) {
  std::map<std::string, std::pair<double, double>> range;  // family: quietest, loudest
  for (const SoundEntry& entry : manifest_->entries) {
    const double db = ActiveLoudnessDb(sounds_->at(entry.clip));
    auto [it, fresh] = range.try_emplace(entry.family, db, db);
    it->second.first = std::min(it->second.first, db);
    it->second.second = std::max(it->second.second, db);
  }
  ASSERT_GE(range.size(), 7u);
  for (const auto& [family, span] : range) {
    EXPECT_LE(span.second - span.first, kFamilySpreadDb)
        << family << " runs from " << span.first << " to " << span.second << " dB";
  }
}

TEST_F(BakedClips, TheSingingVoiceIsAClear200Hz) {
  const SoundEntry* sing = manifest_->Find("dog", 0);
  ASSERT_TRUE(sing);
  const Sound& sound = sounds_->at(sing->clip);
  ASSERT_EQ(sound.channels, 1);
  // The held vowel, past the onset and before the release.
  const std::vector<float> body(sound.samples.begin() + sound.sampleRate / 10,
                                sound.samples.begin() + sound.sampleRate * 4 / 10);
  EXPECT_NEAR(test::FundamentalHz(body, sound.sampleRate, 80.0, 1000.0), kSingingHz, 1.0);
}

}  // namespace
}  // namespace engine
