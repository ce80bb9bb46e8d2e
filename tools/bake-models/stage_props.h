// Sets that stand apart from the rooms: the creator's photo scene, the construction site of a room or a level
// being built, and the hotel's sign with the places the game fills in at run time. Built with the kit like any
// prop. The dog show's set is in show_props.h.
#pragma once

#include <vector>

#include "engine/model/model_file.h"
#include "hotel_kit.h"

namespace bake {

// "photo-scene": a studio backdrop that sweeps down into the floor behind a round spot at the origin, where the
// dog stands facing +x; a softbox and a rim light on stands, a camera on its tripod off to one side. The photo
// camera goes at the dog's eye plus (1 or 2, y, z) and looks back along -x; the backdrop fills its view up to a
// field of view of 40 degrees.
void PhotoScene(Kit& k);

// "construction-site": a room's plot (16 by 18 units, centred on the origin, its gate at +z) fenced with
// hoardings, with a scaffold at the back left, a crane at the back right whose hook holds a crate 3.6 units up at
// (-1, 3.6, -5.5), packing boxes, a wheelbarrow, sand, bricks and cones. The middle (|x| < 3, |z| < 3) stays clear
// for the game's building indicator.
void ConstructionSite(Kit& k);

// "construction-outline": the outline of a plot that can be built, the same 16 by 18 units, as lit dashes on the
// ground with a flag at each corner: shown round the next level's site while it is ready, and the camera's target
// when the renovation becomes affordable.
void ConstructionOutline(Kit& k);

// "hotel-sign": the hotel's sign with its name left blank, for the game to letter. Its board is turned back 12
// degrees: in the board's frame (Shift(0, 1.2, 0) then TurnX(-12), facing +z) the name goes in a box centred at
// (0, 1.62, 0.4), 6.6 wide and 0.9 high, in white capitals fitted to the box; the logo sprite on the round emblem
// at (0, 3.05, 0.45), 1.3 across; the row of stars centred at (0, 0.72, 0.42), spaced 0.4 along +x.
void BrandedSign(Kit& k);
// The special places and the show's pieces among the baked props, for a contact sheet of their own.
std::vector<engine::Model> SpecialPlaces(const std::vector<engine::Model>& props);

// "sign-star": one star of the sign's row, 0.34 across, its pivot at its middle, facing +z.
void SignStar(Kit& k);

}  // namespace bake
