#include "finish.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "dsp.h"
#include "engine/audio/loudness.h"

namespace bake {
namespace {

constexpr double kLookaheadSeconds = 0.0015;
constexpr double kReleaseSeconds = 0.060;
constexpr int kPasses = 5;
constexpr double kMaxBoostDb = 30.0;  // a recipe this far off is a mistake best heard, not hidden

// Gain riding: each frame's gain is the least any frame within the look-ahead needs, smoothed so that it
// dips before a peak and recovers over the release time. A loop's look-ahead and release go round its join.
void Limit(engine::Sound& sound, bool loop) {
  const std::size_t frames = sound.Frames(), channels = sound.channels;
  std::vector<float> need(frames, 1.0f);
  for (std::size_t f = 0; f < frames; ++f) {
    float peak = 0;
    for (std::size_t c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(sound.samples[f * channels + c]));
    if (peak > kPeakCeiling) need[f] = kPeakCeiling / peak;
  }
  const auto reach = static_cast<std::size_t>(kLookaheadSeconds * kSampleRate);
  auto needAt = [&](std::size_t i) {  // i counts from `reach` frames before the start
    if (i >= reach && i - reach < frames) return need[i - reach];
    return loop ? need[(i + frames - reach) % frames] : 1.0f;
  };
  // The least over [f - reach, f + reach], with a deque of candidates.
  std::vector<float> least(frames, 1.0f);
  std::deque<std::size_t> window;
  for (std::size_t i = 0; i < frames + 2 * reach; ++i) {
    while (!window.empty() && needAt(window.back()) >= needAt(i)) window.pop_back();
    window.push_back(i);
    while (window.front() + 2 * reach < i) window.pop_front();
    if (i >= 2 * reach) least[i - 2 * reach] = needAt(window.front());
  }
  const double release = 1.0 - std::exp(-1.0 / (kReleaseSeconds * kSampleRate));
  double gain = 1.0;
  for (int pass = loop ? 0 : 1; pass < 2; ++pass) {  // a loop's first pass only finds the gain at its join
    for (std::size_t f = 0; f < frames; ++f) {
      gain = std::min<double>(least[f], gain + (1.0 - gain) * release);
      if (pass == 1) {
        for (std::size_t c = 0; c < channels; ++c) sound.samples[f * channels + c] *= static_cast<float>(gain);
      }
    }
  }
}

}  // namespace

void Normalise(engine::Sound& sound, double targetDb, bool loop) {
  const std::vector<float> original = sound.samples;
  double gainDb = 0;
  for (int pass = 0; pass < kPasses; ++pass) {
    const double missing = targetDb - engine::ActiveLoudnessDb(sound);
    if (std::fabs(missing) < 0.05) break;
    gainDb = std::min(kMaxBoostDb, gainDb + missing);
    const auto gain = static_cast<float>(std::pow(10.0, gainDb / 20.0));
    std::transform(original.begin(), original.end(), sound.samples.begin(), [&](float s) { return s * gain; });
    Limit(sound, loop);
  }
}

}  // namespace bake
