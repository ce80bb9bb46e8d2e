// The pigeons that strut on the pavements and fly between perches: a rigged prop facing +z, about 0.55 units
// tall, standing on the origin, and its clips. Perches are the points of the world they settle on.
#pragma once

#include <string>
#include <vector>

#include "engine/model/animation_file.h"
#include "hotel_kit.h"
#include "rig.h"

namespace bake {

// Bones: "body" (hips), "head" (neck), "wing-left", "wing-right" (shoulders), "tail", "leg-left", "leg-right".
void RiggedPigeon(Kit& k, Rig& rig);

// Clips: "idle", "peck", "walk", "rest" (settled on a ledge), "tap" (startled by a finger) loop or play on the
// spot; "take-off" rises from the feet to flight height, "fly" loops in the air, "land" comes down onto the feet.
engine::AnimationSet PigeonClips(const std::vector<engine::ModelBone>& bones);
// The root's lift in "fly", and how far "take-off" rises and "land" falls to it.
inline constexpr float kPigeonFlightLift = .5f;

}  // namespace bake
