// The shells of one breed before meshing: body, head (at radius 1), hanging ears, nose and tongue. Built by
// SculptDog, which also fills the model's pivots and landmarks; lives while the breed's meshes are assembled.
#pragma once

#include "dog_model.h"
#include "sculpt.h"

namespace bake {

inline constexpr float kSides[] = {-1, 1};

struct Sculpture {
  Clay body, head, ears, nose, tongue;
  vec3 neckBase, neckAxis;
  float neckRadius;
};

Sculpture SculptDog(const Breed& breed, DogModel& model);

}  // namespace bake
