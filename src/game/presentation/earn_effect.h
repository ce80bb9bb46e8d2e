// EarnEffect: coin (or gem) icons that burst out of a point of the screen and fly into the currency counter
// at the top, popping the counter as each lands; the cash variant also credits the amount once the coins
// have had time to arrive. Two live in the game scene (the cash and the gem counters' effect layers) for as
// long as it; while idle their icons and glow are inactive.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/ombrix.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace paw {

class EarnEffect : public engine::Component {
 public:
  static constexpr float kCreditDelay = 1.3f;  // seconds from the burst to the cash credit
  static constexpr float kCleanUpDelay = 1;    // the layer clears this long after the last landing

  engine::Graphic* glow = nullptr;
  engine::RectTransform* glowRT = nullptr;
  std::vector<engine::RectTransform*> earningTransforms;  // the flying icons, each with a graphic
  engine::RoutineHandle finishUpRoutine;
  engine::RectTransform* targetMainRT = nullptr;  // the counter's icon
  std::vector<engine::Sequence> animationSequences;
  // Credits cash to the player (the economy hub).
  std::function<void(Ombrix)> earnCash;

  // Bursts from a point of the UI root's coordinates (its centre when absent), the root being the root
  // canvas the effect draws under, however tall the screen makes it.
  void Animate(std::optional<glm::vec2> originPos = std::nullopt);
  // Animate, then credits `amount` 1.3 s later, whatever happens to the icons meanwhile.
  void EarnAndAnimate(Ombrix amount, std::optional<glm::vec2> originPos = std::nullopt);

  void Land();
  void FinishUp();
};

}  // namespace paw
