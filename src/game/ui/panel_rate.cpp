/*
 * Turns each of the panel's three choices into a short run of optional hooks, with the closing
 * hook called last.
 */
#include "game/ui/panel_rate.h"

namespace paw {

void PanelRate::RateNow() {
  if (hooks.requestRating) hooks.requestRating();
  if (hooks.setRatingAvailability) hooks.setRatingAvailability(false);
  if (hooks.close) hooks.close();
}

void PanelRate::Later() {
  if (hooks.close) hooks.close();
}

void PanelRate::Never() {
  if (hooks.setRatingAvailability) hooks.setRatingAvailability(false);
  if (hooks.close) hooks.close();
}

}  // namespace paw
