// What a room is built from besides the furniture in props.h: the slot props it lacked (tub, float, treat
// puzzle, treadmill, leash post), the four looks that make any slot grander, and the packing boxes of a room
// not yet built. Used while the rooms are baked.
#pragma once

#include <functional>
#include <span>

#include "hotel_kit.h"

namespace bake {

inline constexpr int kLookCount = 4;

void BathTub(Kit& k, uint32_t colour);
void SwimFloat(Kit& k, uint32_t colour);
void TreatPuzzle(Kit& k, uint32_t colour);
void Treadmill(Kit& k, uint32_t colour);
void LeashPost(Kit& k, uint32_t colour);

// Builds `slot` in look 0 (plain) to 3 (grandest): a mat in the room's hue, then gold trim, then a lit plinth
// with flowers either side. Each look keeps everything the one before it had.
void InLook(Kit& k, int look, uint32_t hue, const std::function<void()>& slot);

// Cardboard boxes, taped, standing where a slot will be.
void PackingBoxes(Kit& k);

}  // namespace bake
