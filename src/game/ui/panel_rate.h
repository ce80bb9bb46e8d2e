// PanelRate: the rating panel's behaviour, shown at the end of a renovation until the player asks not to be
// asked again. RATE opens the store's review prompt and stores "DontAskRating" (a player who has rated is
// not asked again), LATER only closes, NEVER stores "DontAskRating" and closes. Lives on the rating panel's
// object as long as the game scene.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace paw {

class PanelRate : public engine::Component {
 public:
  // Each may be left empty.
  struct Hooks {
    std::function<void()> requestRating;                     // the store's review prompt
    std::function<void(bool status)> setRatingAvailability;  // "DontAskRating" := not status
    std::function<void()> close;                             // closes the panel through the UI manager
  };

  Hooks hooks;

  void RateNow();
  void Later();
  void Never();
};

}  // namespace paw
