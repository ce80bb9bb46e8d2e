// Loudness by distance, for sounds that grow louder as the camera comes near (ambient loops, barks, rooms,
// engines). The game's rules give these as a factor over a distance, which has no value at distance 0;
// these helpers keep the result finite and inside a source's 0..1 volume there and everywhere else.
// Free functions with no state.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// scale / distance, clamped to 0..1; a rule written with a squared distance passes that as `distance`.
// A distance of 0 or below is as near as can be and gives the loudest value the scale allows (1 for any
// positive scale). A scale of 0 or below, or a distance that is not a number, is silence.
inline float DistanceVolume(float scale, float distance) {
  if (!(scale > 0.0f) || std::isnan(distance)) return 0.0f;
  if (distance <= 0.0f) return 1.0f;
  return std::clamp(scale / distance, 0.0f, 1.0f);
}

}  // namespace engine
