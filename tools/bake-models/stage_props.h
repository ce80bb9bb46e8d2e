// Sets that stand apart from the rooms: the show's stage, the creator's photo scene and the construction site
// of a room being built. Built with the kit like any prop.
#pragma once

#include "hotel_kit.h"

namespace bake {

// A round stage with steps at the front, curtains either side and spotlights on a truss; dogs stand on top,
// 0.6 units up.
void ShowStage(Kit& k);
// A studio backdrop that sweeps down into the floor, with a softbox and a camera on its tripod.
void PhotoScene(Kit& k);
// Barriers, cones, a sign and a small crane over a dug-up floor.
void ConstructionSite(Kit& k);

}  // namespace bake
