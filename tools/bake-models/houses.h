// The houses of the neighbourhood and the dressing of the streets and lawns around the hotel: each house stands
// in its own garden behind a picket fence, with a path, beds and a bench; the pavements get benches, bins,
// hydrants and planters; pigeons' perches are gathered on ridges, rails and pavements as they are built.
#pragma once

#include "hotel_kit.h"

namespace bake {

// A gabled house facing +z, about 10 wide and 8 deep, in the look `style` (any number; the looks repeat).
// Its windows glow at night.
void House(Kit& k, int style);
// A house in its garden: lawn, fence with a gate facing +z, path to the gate, beds, a tree or two. About
// 18 by 16 units, the house at its middle, back from the gate.
void HouseLot(Kit& k, int style);
inline constexpr float kLotRadius = 11;  // keep trees this far from a lot's middle

// The dressing that BuildWorld lays over the streets, pavements and lawns.
void StreetDressing(Kit& k);

}  // namespace bake

#include <vector>

namespace bake {
// Where the houses' lots stand: x, z, heading (their gates face the nearest street).
const std::vector<vec3>& HouseSpots();
// Where the parks lie: x, kind (0 a pond, 1 a playground), z; trees keep kLotRadius away from them.
const std::vector<vec3>& ParkSpots();
void Parks(Kit& k);
}  // namespace bake
