// What a finger can reach now, for the driver's `controls` and `texts` answers: every control that is
// interactable, visible and not masked or covered where a finger would touch it, with the centre of its
// visible part in game units; and every text that shows, with whether it is clipped. Computed on
// demand; costs a walk of the interface.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

struct ReachableControl {
  std::string name;  // the control's object
  glm::vec2 centre;  // game units, origin bottom left
};

struct VisibleText {
  std::string text;
  bool clipped;
};

// Appends the reachable controls of every root canvas, back to front.
void CollectReachable(std::vector<ReachableControl>& out);
// Appends the texts of every root canvas that are drawn (enabled, on an active object, not fully
// transparent, not masked away).
void CollectVisibleTexts(std::vector<VisibleText>& out);

}  // namespace engine
