// The GL state every renderer starts from, set once when a context is made: depth testing, back faces
// dropped (the world is left-handed, so front faces are clockwise), premultiplied-alpha blending, no dither.
#pragma once

namespace engine {

void ApplyGlDefaults();

}  // namespace engine
