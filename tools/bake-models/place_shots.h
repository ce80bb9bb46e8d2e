// Pictures of the special places as the game frames them: the show's set from the audience's side and from
// above, the photo scene through the creator's camera, the construction site and the lettered sign, composed
// from the same props the game places. For review only; drawn with the contact sheets.
#pragma once

#include <string>
#include <vector>

#include "figures.h"

namespace bake {

// Needs a current GLES 3 context; writes places-shots.png into `folder`, and figures-at-work.png: the figures
// among the props they work with, from the game's camera, with `guest` (when given) for scale.
void WritePlaceShots(const std::string& folder, const std::vector<BakedFigure>& figures, const DogModel* guest);

}  // namespace bake
