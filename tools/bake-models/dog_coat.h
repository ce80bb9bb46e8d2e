// Coat paint: named marks from a breed's coat recipe, placed on the breed's own landmarks so that one recipe
// fits any shape. The marks are ellipsoids, melted into layers and evaluated per pixel by the coat shader, so
// a coat costs no geometry and stays crisp on the crowd mesh. Made per coat while the breed is baked.
#pragma once

#include <array>

#include "dog_model.h"

namespace bake {

struct Mark {
  vec4 centre;  // w: 1 mirrors it in x
  vec4 radii;   // w: 0 leaves ears and tail alone, 1 paints only them, 2 paints both
  vec4 colour;  // w: edge softness on the last mark of a layer, otherwise 0
};
inline constexpr size_t kMaxMarks = 16;  // per shell; the shader's uniform array holds no more

enum class Pattern { kNone, kSpots, kBrindle, kMerle };

struct CoatPaint {
  const Coat* coat;
  std::array<std::vector<Mark>, 2> marks;  // body, head
  vec4 pattern{0};                         // colour; w: the Pattern
};

// Throws std::runtime_error for an unknown mark or more than kMaxMarks on one shell.
CoatPaint PaintCoat(const DogModel& model, const Coat& coat);

}  // namespace bake
