// Writes a baked breed in the engine's model format: its three meshes, quantised, its skeleton, the face
// measures its shaders need, and one variant of coat paint per coat. See the report of the parameter names
// in dog_export.cpp, which the dog shaders read by these names.
#pragma once

#include "dog_model.h"
#include "engine/model/model_file.h"

namespace bake {

engine::Model ExportDog(const DogModel& model);

}  // namespace bake
