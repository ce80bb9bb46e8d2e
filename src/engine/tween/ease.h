// Easing curves by name: each maps linear progress 0..1 to eased progress, 0 at 0 and 1 at 1 (Back
// and Elastic overshoot in between). OutQuad is the tweens' default.
#pragma once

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

float EaseValue(Ease ease, float t);
// The ease of a name as written above ("OutCubic"); nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
