// Easing curves by name: each maps linear progress 0..1 to eased progress, 0 at 0 and 1 at 1 (Back
// and Elastic overshoot in between). OutQuad is the tweens' default.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
};

// Inline: it runs for every tween every frame.
[[gnu::always_inline]] inline float EaseValue(Ease ease, float t) {
  constexpr float kPi = 3.14159265358979f;
  constexpr float kBack = 1.70158f;  // overshoot of the Back eases, about 10 %
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      float u = 2 * t - 2;
      return 0.5f * u * u * u + 1;
    }
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case Ease::OutElastic: {
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      constexpr float kPeriod = 0.3f;
      return std::pow(2.0f, -10 * t) * std::sin((t - kPeriod / 4) * (2 * kPi) / kPeriod) + 1;
    }
    case Ease::OutBounce: {
      constexpr float kN = 7.5625f, kD = 2.75f;
      if (t < 1 / kD) return kN * t * t;
      if (t < 2 / kD) {
        t -= 1.5f / kD;
        return kN * t * t + 0.75f;
      }
      if (t < 2.5f / kD) {
        t -= 2.25f / kD;
        return kN * t * t + 0.9375f;
      }
      t -= 2.625f / kD;
      return kN * t * t + 0.984375f;
    }
  }
  return t;
}
// The ease of a name as written above ("OutCubic"); nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
