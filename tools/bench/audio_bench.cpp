// What the sound costs: mixing a busy moment through the loopback device, and decoding a clip at load.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/sound_file.h"

namespace {

constexpr int kRate = 44100;
constexpr int kFramesPerUpdate = 1024;  // about 23 ms of sound, what a frame or two of the game asks for

engine::Sound Tone(double hz, double seconds) {
  engine::Sound sound;
  sound.sampleRate = kRate;
  sound.samples.resize(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    sound.samples[i] = 0.1f * static_cast<float>(std::sin(6.283185307179586 * hz * i / kRate));
  }
  return sound;
}

// A crowded hotel: `voices` sounds at once, each at its own pitch, mixed 1024 frames at a time.
void MixVoices(benchmark::State& state) {
  engine::Audio audio = engine::Audio::OpenLoopback({}, kRate);
  if (!audio.IsLoopback()) {
    state.SkipWithError("no loopback device");
    return;
  }
  auto clip = audio.MakeClip("tone", Tone(440.0, 2.0));
  std::vector<std::unique_ptr<engine::AudioSource>> sources;
  for (int i = 0; i < state.range(0); ++i) {
    sources.push_back(std::make_unique<engine::AudioSource>(audio, clip));
    sources.back()->SetLoop(true);
    sources.back()->SetPitch(0.8f + 0.01f * i);
    sources.back()->Play();
  }
  std::vector<float> mix(kFramesPerUpdate * 2);
  for (auto _ : state) {
    audio.Render(mix);
    benchmark::DoNotOptimize(mix.data());
  }
  state.counters["realtime_x"] =
      benchmark::Counter(static_cast<double>(kFramesPerUpdate) / kRate, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(MixVoices)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

// Loading the longest effect from its baked file.
void DecodeClip(benchmark::State& state) {
  const auto path = std::filesystem::path(PAWTALLOW_ASSET_DIR) / "audio" / "effect-12-prestige.ogg";
  if (!std::filesystem::exists(path)) {
    state.SkipWithError("the audio bake has not run");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(engine::ReadSoundFile(path));
}
BENCHMARK(DecodeClip)->Unit(benchmark::kMicrosecond);

}  // namespace
