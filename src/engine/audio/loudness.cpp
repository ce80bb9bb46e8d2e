/*
 * Works in linear power throughout and turns to decibels only at the end, because averaging
 * decibels would not average energy. The gate is relative to the clip's own loudest window, so
 * scaling a whole clip does not change which windows count.
 */
#include "engine/audio/loudness.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr double kWindowSeconds = 0.010;
constexpr double kGateBelowLoudestDb = 20.0;
constexpr double kSilenceDb = -120.0;

double PowerToDb(double power) { return power > 1e-12 ? 10.0 * std::log10(power) : kSilenceDb; }

}  // namespace

float PeakLevel(const Sound& sound) {
  float peak = 0.0f;
  for (float s : sound.samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

double ActiveLoudnessDb(const Sound& sound) {
  const std::size_t frames = sound.Frames();
  // 441 frames at 44100 Hz. The minimum of 1 keeps the loop below advancing at very low rates.
  const std::size_t window = std::max<std::size_t>(1, static_cast<std::size_t>(kWindowSeconds * sound.sampleRate));
  std::vector<double> powers;
  for (std::size_t start = 0; start < frames; start += window) {
    const std::size_t end = std::min(frames, start + window);
    double sum = 0.0;
    for (std::size_t f = start; f < end; ++f) {
      for (int c = 0; c < sound.channels; ++c) {
        const double s = sound.samples[f * sound.channels + c];
        sum += s * s;
      }
    }
    powers.push_back(sum / static_cast<double>((end - start) * sound.channels));
  }
  if (powers.empty()) return kSilenceDb;
  const double loudest = *std::max_element(powers.begin(), powers.end());
  // 20 dB down is a hundredth of the power: with a loudest window of 0.25, windows under 0.0025
  // are left out.
  const double gate = loudest * std::pow(10.0, -kGateBelowLoudestDb / 10.0);
  double sum = 0.0;
  int count = 0;
  for (double power : powers) {
    if (power >= gate) {
      sum += power;
      ++count;
    }
  }
  return count > 0 ? PowerToDb(sum / count) : kSilenceDb;
}

}  // namespace engine
