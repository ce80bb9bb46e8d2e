// The dog show as the driver's state reports it: the view on screen, the game with its score, combo and
// pace, the bests stored, and what a sharp-eyed player sees at this moment (the target on the mark, the bar
// in the zone, the lane whose note is on the line, the move to swipe next), so that scripts can play the
// games by touch alone.
#pragma once

#include <nlohmann/json.hpp>

namespace paw {
class PanelEvent;
}

namespace drive {

nlohmann::json ShowState(const paw::PanelEvent& show);

}  // namespace drive
