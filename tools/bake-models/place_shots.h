// Pictures of the special places as the game frames them: the show's set from the audience's side and from
// above, the photo scene through the creator's camera, the construction site and the lettered sign, composed
// from the same props the game places. For review only; drawn with the contact sheets.
#pragma once

#include <string>

namespace bake {

// Needs a current GLES 3 context; writes places-shots.png into `folder`.
void WritePlaceShots(const std::string& folder);

}  // namespace bake
