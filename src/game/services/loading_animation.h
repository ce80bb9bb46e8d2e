// LoadingAnimation: the start-up screen's three-dot loading indicator. While enabled the dots bob up and
// down one after another; disabling it puts them back at rest. Lives as long as its object.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace paw {

class LoadingAnimation : public engine::Component {
 public:
  static constexpr float kRestY = -5;
  static constexpr float kRaisedY = 5;
  static constexpr float kHalfCycleSeconds = 0.5f;
  static constexpr float kDelayPerDot = 0.33f;

  std::array<engine::RectTransform*, 3> circleRTs{};

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Reset();
};

}  // namespace paw
