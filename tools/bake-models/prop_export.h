// Writes a built and lit prop in the engine's model format: one level of detail, one bone, two parts — the
// ground pieces (flat, layered, drawn first) and the solid props. The colour, light included, is in each
// vertex's overlay, with its glow in the alpha. A vertex stamped with a paint group has its gain (light
// included) in the paint's first three components and its group in the fourth; its overlay is then the
// base that the theme's colour is added to. Unstamped vertices have a paint of zeros.
#pragma once

#include <string>

#include "engine/model/model_file.h"
#include "hotel_kit.h"

namespace bake {

engine::Model ExportProp(const Kit& kit, const std::string& name);

}  // namespace bake
