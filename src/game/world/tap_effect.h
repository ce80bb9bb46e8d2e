// TapEffect: flashes the outline of a tappable world object when the world camera routes a tap to it (a
// room's floor, the office's, the icon statues' ground). The outlines are graphics that the scene draws in
// the world; the effect only lights and fades them. Lives as long as its object.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Graphic;
}

namespace paw {

class TapEffect : public engine::Component {
 public:
  static constexpr float kFlashAlpha = 0.4f;
  static constexpr float kHoldSeconds = 0.3f;  // at full strength before the fade
  static constexpr float kFadeSeconds = 1;

  std::vector<engine::Graphic*> indicators;  // the outlines

  // Lights every outline at once and fades it out after a moment; a new flash starts over.
  void Highlight();
};

}  // namespace paw
