// The shells of one breed before meshing: body, head (at radius 1), hanging ears, nose and tongue. Built by
// SculptDog, which also fills the model's pivots and landmarks; lives while the breed's meshes are assembled.
#pragma once

#include "dog_model.h"
#include "sculpt.h"

namespace bake {

inline constexpr float kSides[] = {-1, 1};

// Clothes and gear laid over a figure: a shell meshed like the others and drawn in the trim piece, in one colour.
struct Dressing {
  Clay clay;
  int parent = kBody;  // kBody: sculpted in model units; kHead: in head radii about the head's centre
  vec3 colour{1};
  float cell = .02f;                                // surface-net spacing, in the clay's own units
  std::array<int, kLodCount> budget{700, 160, 60};  // the most triangles kept at each level of detail
};

struct Sculpture {
  Clay body, head, ears, nose, tongue;
  vec3 neckBase, neckAxis;
  float neckRadius;
  std::vector<Dressing> dressings;  // none on a guest
  bool collar = true;               // a figure dressed for work wears no collar
};

Sculpture SculptDog(const Breed& breed, DogModel& model);

// Meshes a sculpture at every level from `finest` down; BuildDog is SculptDog followed by this.
DogModel AssembleDog(DogModel model, const Sculpture& sculpture, Lod finest);

}  // namespace bake
