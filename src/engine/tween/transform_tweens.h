// Tweens of a transform: position (world or local, whole or one axis), rotation, scale, shake and
// jump. Each targets the transform, so KillTweens(transform) stops it, and dies with its object.
#pragma once

#include <glm/glm.hpp>

#include "engine/tween/tween.h"

namespace engine {

class Transform;

enum class Axis : uint8_t { X, Y, Z };

// How a rotation tween turns.
enum class RotateMode : uint8_t {
  Fast,           // to the absolute angles, the short way
  FastBeyond360,  // from the current angles to the given ones as numbers, so 0 -> 720 turns twice
  WorldAxisAdd,   // by the given angles about the world's axes, beyond 360 as given
  LocalAxisAdd,   // by the given angles about the transform's own axes, beyond 360 as given
};

Tween Move(Transform& transform, glm::vec3 to, float duration);
Tween MoveAxis(Transform& transform, Axis axis, float to, float duration);
inline Tween MoveX(Transform& t, float to, float d) { return MoveAxis(t, Axis::X, to, d); }
inline Tween MoveY(Transform& t, float to, float d) { return MoveAxis(t, Axis::Y, to, d); }
inline Tween MoveZ(Transform& t, float to, float d) { return MoveAxis(t, Axis::Z, to, d); }
Tween LocalMove(Transform& transform, glm::vec3 to, float duration);
Tween LocalMoveAxis(Transform& transform, Axis axis, float to, float duration);
inline Tween LocalMoveX(Transform& t, float to, float d) { return LocalMoveAxis(t, Axis::X, to, d); }
inline Tween LocalMoveY(Transform& t, float to, float d) { return LocalMoveAxis(t, Axis::Y, to, d); }
inline Tween LocalMoveZ(Transform& t, float to, float d) { return LocalMoveAxis(t, Axis::Z, to, d); }

// World rotation to (or by) Euler degrees.
Tween Rotate(Transform& transform, glm::vec3 degrees, float duration, RotateMode mode = RotateMode::Fast);
// Local rotation to (or by) Euler degrees.
Tween LocalRotate(Transform& transform, glm::vec3 degrees, float duration, RotateMode mode = RotateMode::Fast);

// Local scale.
Tween Scale(Transform& transform, glm::vec3 to, float duration);
inline Tween Scale(Transform& t, float to, float d) { return Scale(t, glm::vec3(to), d); }
Tween ScaleAxis(Transform& transform, Axis axis, float to, float duration);

// Jitters the local position around where it starts and comes back to it.
Tween ShakePosition(Transform& transform, float duration, glm::vec3 strength, float vibrato = 10, bool fadeOut = true);
// Jitters the local Euler angles (degrees) and comes back.
Tween ShakeRotation(Transform& transform, float duration, glm::vec3 strength, float vibrato = 10, bool fadeOut = true);

// Moves in `jumps` hops to a world point, each rising `power` world units above the straight line;
// the ease shapes the progress along the ground, the hops are parabolas in time.
Tween Jump(Transform& transform, glm::vec3 to, float power, int jumps, float duration);
Tween LocalJump(Transform& transform, glm::vec3 to, float power, int jumps, float duration);

}  // namespace engine
