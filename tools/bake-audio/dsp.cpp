/*
 * Works out one number per call, either a value at a given time or the next sample of a signal.
 * Curve and Envelope are plain lookups that can be asked for times in any order. Oscillator,
 * Biquad, Noise and Reverb carry state between calls, so they need one call per sample, in order,
 * and an object of their own for each signal.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace bake {

double Curve::At(double t) const {
  if (points_.size() == 1 || t <= points_.front().first) return points_.front().second;
  if (t >= points_.back().first) return points_.back().second;
  // The returns above ensure that a later point exists and has one before it. Where two inner
  // points share a time, the curve jumps to the later one's value.
  auto next = std::upper_bound(points_.begin(), points_.end(), t,
                               [](double time, const auto& point) { return time < point.first; });
  auto prev = next - 1;
  const double span = next->first - prev->first;
  const double f = span > 0 ? (t - prev->first) / span : 1.0;
  // Halfway from 200 to 800 this gives 200 * 4^0.5 = 400, where a straight line gives 500. A ratio
  // needs both ends above zero; other segments take the line.
  if (geometric_ && prev->second > 0 && next->second > 0) {
    return prev->second * std::pow(next->second / prev->second, f);
  }
  return prev->second + (next->second - prev->second) * f;
}

Curve Curve::Scaled(double factor) const {
  Curve scaled = *this;
  for (auto& point : scaled.points_) point.second *= factor;
  return scaled;
}

double Envelope::At(double t) const {
  if (t < 0) return 0.0;
  if (!points.empty()) {
    if (t >= points.back().first) return points.back().second;
    for (std::size_t i = 1; i < points.size(); ++i) {
      if (t < points[i].first) {
        const double span = points[i].first - points[i - 1].first;
        const double f = span > 0 ? (t - points[i - 1].first) / span : 1.0;
        return points[i - 1].second + (points[i].second - points[i - 1].second) * f;
      }
    }
    return points.back().second;
  }
  if (t < attack) return std::sin(0.5 * kPi * t / attack);  // a rounded onset, no corner to click
  if (t < attack + hold) return 1.0;
  // One decay after the hold the exponent is -3, a gain of 0.001.
  return std::pow(10.0, -3.0 * (t - attack - hold) / decay);
}

double Envelope::End() const {
  if (!points.empty()) return points.back().first;
  return attack + hold + decay;
}

namespace {
// Softens a step of height 2 over one sample on either side; t is the phase since the step and dt
// the phase per sample. The correction climbs from 0 to 1 before the step, then from -1 back to 0
// after it. A dt of 0 meets neither branch, so it never divides.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
}  // namespace

double Oscillator::Next(double frequency) {
  const double dt = std::clamp(frequency / kSampleRate, 0.0, 0.49);
  double value = 0.0;
  switch (wave_) {
    case Wave::kSine: value = std::sin(2.0 * kPi * phase_); break;
    case Wave::kSaw: value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt); break;
    case Wave::kSquare:
    case Wave::kPulse:
    case Wave::kTriangle: {
      const double width = wave_ == Wave::kPulse ? width_ : 0.5;
      value = phase_ < width ? 1.0 : -1.0;
      value += PolyBlep(phase_, dt);
      // The fall comes at width, so the phase is shifted to be 0 there: with width 0.25, phase
      // 0.25 gives fmod(1.0, 1.0) = 0.
      value -= PolyBlep(std::fmod(phase_ + 1.0 - width, 1.0), dt);
      if (wave_ == Wave::kTriangle) {
        // Half a cycle lasts 0.5 / dt samples of about 4 * dt each, so the swing is 2 at any
        // pitch.
        triangle_ = dt * value * 4.0 + (1.0 - dt * 0.05) * triangle_;  // a leaky integral of the square
        value = triangle_;
      }
      break;
    }
  }
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return value;
}

void Biquad::Set(FilterType type, double frequency, double q, double gainDb) {
  frequency = std::clamp(frequency, 10.0, 0.45 * kSampleRate);
  q = std::max(q, 0.05);
  const double w = 2.0 * kPi * frequency / kSampleRate;
  const double cw = std::cos(w), alpha = std::sin(w) / (2.0 * q);
  double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
  switch (type) {
    case FilterType::kLowPass:
      b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case FilterType::kHighPass:
      b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case FilterType::kBandPass: b0 = alpha, b1 = 0, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha; break;
    case FilterType::kPeak: {
      // The peak's gain at its centre is a * a, hence 40 and not 20: for 6 dB, a is about 1.41 and
      // the gain about 2.
      const double a = std::pow(10.0, gainDb / 40.0);
      b0 = 1 + alpha * a, b1 = -2 * cw, b2 = 1 - alpha * a, a0 = 1 + alpha / a, a1 = -2 * cw, a2 = 1 - alpha / a;
      break;
    }
  }
  // The past samples stay as they are, so a filter can be retuned in mid-sound.
  b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

double Biquad::Process(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
  return y;
}

double Noise::Next() {
  const double white = uniform_(random_);
  switch (colour_) {
    case NoiseColour::kWhite: return white;
    case NoiseColour::kPink: {
      // Kellet's economical filter: within 0.05 dB of -3 dB an octave across the audible range.
      p_[0] = 0.99886 * p_[0] + white * 0.0555179;
      p_[1] = 0.99332 * p_[1] + white * 0.0750759;
      p_[2] = 0.96900 * p_[2] + white * 0.1538520;
      p_[3] = 0.86650 * p_[3] + white * 0.3104856;
      p_[4] = 0.55000 * p_[4] + white * 0.5329522;
      p_[5] = -0.7616 * p_[5] - white * 0.0168980;
      const double pink = p_[0] + p_[1] + p_[2] + p_[3] + p_[4] + p_[5] + p_[6] + white * 0.5362;
      // Stored after the sum, so the sum uses the previous call's white value.
      p_[6] = white * 0.115926;
      return pink * 0.11;
    }
    case NoiseColour::kBrown:
      brown_ = 0.995 * brown_ + 0.1 * white;  // leaky, so it never wanders off
      return brown_ * 2.5;
  }
  return white;
}

Reverb::Reverb(double size, double damping) {
  // Freeverb's tunings, scaled from its 44.1 kHz lengths.
  const int combLengths[] = {1116, 1188, 1277, 1356, 1422, 1491};
  const int allpassLengths[] = {556, 441, 341};
  for (int length : combLengths) combs_.push_back({std::vector<double>(length), 0, 0.0});
  for (int length : allpassLengths) allpasses_.push_back({std::vector<double>(length), 0, 0.0});
  // Between 0.7 and 0.98: below 1, so the echoes die away.
  feedback_ = 0.7 + 0.28 * std::clamp(size, 0.0, 1.0);
  damping_ = 0.4 * std::clamp(damping, 0.0, 1.0);
}

double Reverb::Process(double x) {
  double out = 0.0;
  const double input = x * 0.015;
  for (Line& comb : combs_) {
    // The oldest sample in the ring, read before this call overwrites it.
    const double y = comb.data[comb.at];
    comb.store = y * (1.0 - damping_) + comb.store * damping_;
    comb.data[comb.at] = input + comb.store * feedback_;
    comb.at = (comb.at + 1) % comb.data.size();
    out += y;
  }
  for (Line& pass : allpasses_) {
    const double delayed = pass.data[pass.at];
    pass.data[pass.at] = out + delayed * 0.5;
    out = delayed - out;
    pass.at = (pass.at + 1) % pass.data.size();
  }
  // Echoes only, without x itself; the first comes 1116 calls after its input, the shortest comb's
  // length.
  return out;
}

}  // namespace bake
