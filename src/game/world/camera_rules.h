// The world camera's rules that need no scene: where the rig stands to centre a point, the bounds it keeps
// to, how a drag becomes a ground motion and glides to a stop, how a pinch or a double-tap drag zooms, where
// a screen ray meets the ground, and which room a tapped object's name stands for. The camera controller
// (camera_controller.h) applies them every frame.
#pragma once

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace paw::camera {

// The rig's height over the ground after a focus move, in world units.
inline constexpr float kRigHeight = 60;
// Orthographic sizes (half the view's height): the player's zoom keeps within 12..40; 23 is the resting view.
inline constexpr float kMinSize = 12, kMaxSize = 40, kRestSize = 23;
// Where the rig may stand (x and z), unless a guest is followed or stroked.
inline constexpr glm::vec2 kBoundsX{-105, -20}, kBoundsZ{-35, 70};
// A finger that swiped this far (scaled units, squared) drags the view and is no tap.
inline constexpr float kDragSwipeSquared = 500;
// How strongly a drag moves the rig, and the smoothed drag's squared length below which it stops.
inline constexpr float kDragMove = 0.025f;
inline constexpr float kDragStopSquared = 1;
// Zoom: size change per unit of pinch, and per screen of double-tap drag.
inline constexpr float kPinchZoom = 20, kDoubleTapZoom = 40;

// The lerp every smoothing uses: the factor clamped to 0..1.
glm::vec3 Lerp(glm::vec3 from, glm::vec3 to, float factor);
float Lerp(float from, float to, float factor);

// The rig position that centres world point `target` for a rig whose forward axis is `forward`: it stands at
// `rigHeight` on the line of sight through the target, moved by `offset` in x and z (offset's y is unused).
glm::vec3 RigPositionOver(glm::vec3 target, glm::vec3 forward, glm::vec3 offset = glm::vec3(0),
                          float rigHeight = kRigHeight);

// The rig position within the bounds (y unchanged).
glm::vec3 ClampToBounds(glm::vec3 rig);

// This frame's drag as a ground motion: the screen delta along the rig's right and forward axes laid flat,
// the forward part doubled (the ground is foreshortened), scaled with the zoom.
glm::vec3 ProjectDrag(glm::vec2 screenDelta, glm::vec3 rigRight, glm::vec3 rigForward, float size);
// How far the smoothed drag moves toward this frame's: quickly while a finger drags, slowly once it rests,
// so the view glides to a stop.
float DragSmoothing(float frameSeconds, glm::vec2 screenDelta);
// The rig's move for a smoothed drag, or none once it has slowed to a stop.
std::optional<glm::vec3> DragStep(glm::vec3 smoothedDrag);

// The size after a pinch this frame (smoothed pinch scale, 1 = none), within the zoom's limits.
float PinchSize(float size, float smoothedPinch);
// The size after a double-tap zoom drag of `smoothedDelta` screen units upward on a screen `screenHeight` high.
float DoubleTapSize(float size, float smoothedDelta, float screenHeight);

// Where a ray meets the ground plane y = 0, if it does in front of its origin.
std::optional<glm::vec3> GroundPoint(glm::vec3 origin, glm::vec3 direction);

// The room a tapped object's name stands for: the highest N from `roomCount` down to 1 whose "Gen " + N it
// holds (so "Gen 12" is room 12, not room 1); 0 when none.
int RoomInName(std::string_view name, int roomCount);

// The drifting light ray's target alpha: hidden while it lies inside the view and the day is at night or later.
float LightRayTargetAlpha(glm::vec2 rayLocal, glm::vec2 limits, int dayPhase);

}  // namespace paw::camera
