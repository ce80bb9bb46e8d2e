// Measurements that the audio tests make on rendered and baked sound: level, pitch and steps between
// samples. Header-only helpers for tests/engine/audio.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace engine::test {

inline double Rms(const std::vector<float>& samples, std::size_t begin = 0, std::size_t end = 0) {
  if (end == 0 || end > samples.size()) end = samples.size();
  if (begin >= end) return 0.0;
  double sum = 0.0;
  for (std::size_t i = begin; i < end; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(end - begin));
}

inline float MaxAbs(const std::vector<float>& samples, std::size_t begin, std::size_t end) {
  float peak = 0.0f;
  for (std::size_t i = begin; i < std::min(end, samples.size()); ++i) peak = std::max(peak, std::fabs(samples[i]));
  return peak;
}

// One channel of interleaved samples.
inline std::vector<float> Channel(const std::vector<float>& interleaved, int channels, int channel) {
  std::vector<float> out;
  for (std::size_t i = channel; i < interleaved.size(); i += channels) out.push_back(interleaved[i]);
  return out;
}

// The fundamental frequency by normalised autocorrelation: the first lag, within the given range of
// frequencies, whose correlation comes within a little of the best (so an octave below is not taken),
// refined between samples with a parabola.
inline double FundamentalHz(const std::vector<float>& x, int sampleRate, double minHz, double maxHz) {
  const auto minLag = static_cast<std::size_t>(sampleRate / maxHz);
  const auto maxLag = static_cast<std::size_t>(sampleRate / minHz);
  if (x.size() < 2 * maxLag + 2) return 0.0;
  const std::size_t n = x.size() - maxLag - 1;
  std::vector<double> r(maxLag + 2, 0.0);
  for (std::size_t lag = minLag - 1; lag <= maxLag + 1; ++lag) {
    double sum = 0, e0 = 0, e1 = 0;
    for (std::size_t i = 0; i < n; ++i) {
      sum += static_cast<double>(x[i]) * x[i + lag];
      e0 += static_cast<double>(x[i]) * x[i];
      e1 += static_cast<double>(x[i + lag]) * x[i + lag];
    }
    r[lag] = e0 > 0 && e1 > 0 ? sum / std::sqrt(e0 * e1) : 0.0;
  }
  const double best = *std::max_element(r.begin() + minLag, r.begin() + maxLag + 1);
  for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
    if (r[lag] >= 0.95 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
      const double a = r[lag - 1], b = r[lag], c = r[lag + 1];
      const double denominator = a - 2 * b + c;
      const double shift = denominator != 0 ? 0.5 * (a - c) / denominator : 0.0;
      return sampleRate / (static_cast<double>(lag) + shift);
    }
  }
  return 0.0;
}

}  // namespace engine::test
