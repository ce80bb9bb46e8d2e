// The synthesis kit of the audio bake: curves over time, envelopes, oscillators, filters, noise and a small
// reverb. Each piece is a small value that renders sample by sample at one sample rate; nothing here knows
// about recipes or files.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace bake {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// A value that moves through points (time in seconds, value); flat before the first and after the last.
// Geometric curves move by ratio (frequencies), others by difference (gains, amounts).
class Curve {
 public:
  Curve() = default;
  explicit Curve(double constant) : points_{{0.0, constant}} {}
  Curve(std::vector<std::pair<double, double>> points, bool geometric)
      : points_(std::move(points)), geometric_(geometric) {}
  double At(double t) const;
  double End() const { return points_.empty() ? 0.0 : points_.back().first; }
  Curve Scaled(double factor) const;

 private:
  std::vector<std::pair<double, double>> points_{{0.0, 0.0}};
  bool geometric_ = false;
};

// Amplitude over time: points joined by straight lines, or an attack, hold and exponential decay that falls
// by 60 dB over `decay` seconds.
struct Envelope {
  std::vector<std::pair<double, double>> points;
  double attack = 0.002, hold = 0.0, decay = 0.3;
  double At(double t) const;
  double End() const;  // where it has fallen silent
};

// Band-limited saw, square, triangle and pulse (PolyBLEP), and sine.
enum class Wave { kSine, kTriangle, kSaw, kSquare, kPulse };
class Oscillator {
 public:
  Oscillator(Wave wave, double phase, double width) : wave_(wave), phase_(phase), width_(width) {}
  double Next(double frequency);

 private:
  Wave wave_;
  double phase_;
  double width_;
  double triangle_ = 0.0;
};

// RBJ biquads. Band-pass has 0 dB at its centre.
enum class FilterType { kLowPass, kHighPass, kBandPass, kPeak };
class Biquad {
 public:
  void Set(FilterType type, double frequency, double q, double gainDb = 0.0);
  double Process(double x);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

enum class NoiseColour { kWhite, kPink, kBrown };
class Noise {
 public:
  Noise(NoiseColour colour, std::uint32_t seed) : colour_(colour), random_(seed) {}
  double Next();

 private:
  NoiseColour colour_;
  std::mt19937 random_;
  std::uniform_real_distribution<double> uniform_{-1.0, 1.0};
  double p_[7] = {};
  double brown_ = 0.0;
};

// A small room of comb and all-pass filters; `size` 0..1 sets the room, `damping` 0..1 its dullness.
class Reverb {
 public:
  Reverb(double size, double damping);
  double Process(double x);

 private:
  struct Line {
    std::vector<double> data;
    std::size_t at = 0;
    double store = 0.0;
  };
  std::vector<Line> combs_, allpasses_;
  double feedback_, damping_;
};

}  // namespace bake
