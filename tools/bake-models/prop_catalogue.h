// The props the game places one by one (slots, furniture, wall pieces, scenery), each with the recipe that
// builds it. Rooms, their four looks and their slots are laid out from these later.
#pragma once

#include <functional>
#include <span>

#include "hotel_kit.h"

namespace bake {

struct PropRecipe {
  const char* name;  // also the file name: assets/models/props/<name>.prop
  std::function<void(Kit&)> build;
};

std::span<const PropRecipe> PropCatalogue();

}  // namespace bake
