// Writes a built and lit prop in the engine's model format: one level of detail, one bone, two parts — the
// ground pieces (flat, layered, drawn first) and the solid props. The colour, light included, is in each
// vertex's overlay, with its glow in the alpha.
#pragma once

#include <string>

#include "engine/model/model_file.h"
#include "hotel_kit.h"

namespace bake {

engine::Model ExportProp(const Kit& kit, const std::string& name);

}  // namespace bake
