// Sun and sky baked into one prop's vertex colours, the prop shading itself only (its room and neighbours
// are not there). The camera never turns, so light that does not move can live in the colours.
#pragma once

#include "hotel_kit.h"

namespace bake {

inline const vec3 kToSun = glm::normalize(vec3(-.13f, .76f, .64f));

// Multiplies the light into the colours of `kit.props` and `kit.ground`; glowing parts keep their colour.
void BakePropLight(Kit& kit);

}  // namespace bake
