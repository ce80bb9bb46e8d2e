/*
 * Builds tweens that drive a transform's position, rotation or scale. Each builder picks a read
 * function, a write function, a blend and an end value, and Make hands them to the tween manager
 * together with a small record naming the transform. The manager calls the read function once,
 * when the tween starts, and the write function for each value it computes. Values travel as a
 * vec4: a vector in x, y and z, a single axis in x alone, a quaternion in all four.
 */
#include "engine/tween/transform_tweens.h"

#include "engine/scene/transform.h"

namespace engine {
namespace {

// Reaches the read and write functions as the untyped storage pointer. `axis` has two meanings: a
// component index 0..2 for the single-axis functions, and a flag for the rotation ones. The
// whole-vector functions ignore it.
struct Where {
  Transform* transform;
  int axis;
};

const Where& W(const void* storage) { return TweenAccess::Load<Where>(storage); }
glm::vec4 FromQuat(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
// The constructor takes w first while the vec4 keeps it last, so this and FromQuat must change
// together.
glm::quat ToQuat(const glm::vec4& v) { return glm::quat(v.w, v.x, v.y, v.z); }

TweenAccess Access(Transform& transform, int axis, TweenAccess::Read read, TweenAccess::Write write) {
  TweenAccess access;
  access.Store(Where{&transform, axis});
  access.read = read;
  access.write = write;
  return access;
}

// Only the end value is fixed here. The start is read when the tween begins, so one that waits in
// a delay or a sequence sets out from wherever the transform is by then.
Tween Make(Transform& transform, int axis, TweenAccess::Read read, TweenAccess::Write write, TweenBlend blend,
           glm::vec4 to, float duration, glm::vec4 params = glm::vec4(0)) {
  return Tweens().Create(transform, Access(transform, axis, read, write), blend, to, duration, params);
}

glm::vec4 ReadPosition(const void* s, glm::vec4&) { return glm::vec4(W(s).transform->Position(), 0); }
void WritePosition(const void* s, const glm::vec4& v, const glm::vec4&) { W(s).transform->SetPosition(glm::vec3(v)); }
glm::vec4 ReadLocalPosition(const void* s, glm::vec4&) { return glm::vec4(W(s).transform->LocalPosition(), 0); }
void WriteLocalPosition(const void* s, const glm::vec4& v, const glm::vec4&) {
  W(s).transform->SetLocalPosition(glm::vec3(v));
}
glm::vec4 ReadPositionAxis(const void* s, glm::vec4&) {
  return glm::vec4(W(s).transform->Position()[W(s).axis], 0, 0, 0);
}
// Fetches the whole vector on each write and replaces one component, so tweens on X and Y of one
// transform can run side by side without undoing each other.
void WritePositionAxis(const void* s, const glm::vec4& v, const glm::vec4&) {
  glm::vec3 p = W(s).transform->Position();
  p[W(s).axis] = v.x;
  W(s).transform->SetPosition(p);
}
glm::vec4 ReadLocalPositionAxis(const void* s, glm::vec4&) {
  return glm::vec4(W(s).transform->LocalPosition()[W(s).axis], 0, 0, 0);
}
void WriteLocalPositionAxis(const void* s, const glm::vec4& v, const glm::vec4&) {
  glm::vec3 p = W(s).transform->LocalPosition();
  p[W(s).axis] = v.x;
  W(s).transform->SetLocalPosition(p);
}
glm::vec4 ReadScale(const void* s, glm::vec4&) { return glm::vec4(W(s).transform->LocalScale(), 0); }
void WriteScale(const void* s, const glm::vec4& v, const glm::vec4&) { W(s).transform->SetLocalScale(glm::vec3(v)); }
glm::vec4 ReadScaleAxis(const void* s, glm::vec4&) {
  return glm::vec4(W(s).transform->LocalScale()[W(s).axis], 0, 0, 0);
}
void WriteScaleAxis(const void* s, const glm::vec4& v, const glm::vec4&) {
  glm::vec3 p = W(s).transform->LocalScale();
  p[W(s).axis] = v.x;
  W(s).transform->SetLocalScale(p);
}

// Rotations; axis 1 marks the local rotation.
glm::quat GetRotation(const Where& w) { return w.axis ? w.transform->LocalRotation() : w.transform->Rotation(); }
void SetRotation(const Where& w, glm::quat q) {
  if (w.axis) {
    w.transform->SetLocalRotation(q);
  } else {
    w.transform->SetRotation(q);
  }
}
glm::vec4 ReadQuat(const void* s, glm::vec4&) { return FromQuat(GetRotation(W(s))); }
// The blended value comes in as four plain floats; normalizing keeps rounding errors out of the
// stored rotation.
void WriteQuat(const void* s, const glm::vec4& v, const glm::vec4&) { SetRotation(W(s), glm::normalize(ToQuat(v))); }
glm::vec4 ReadEuler(const void* s, glm::vec4&) { return glm::vec4(EulerFromQuat(GetRotation(W(s))), 0); }
// Angles become a quaternion only after blending, so a lerp from 0 to 720 degrees is at 360
// halfway and makes both turns.
void WriteEuler(const void* s, const glm::vec4& v, const glm::vec4&) { SetRotation(W(s), QuatFromEuler(glm::vec3(v))); }
// The added angles start at 0; the start rotation waits in `extra`.
glm::vec4 ReadAdd(const void* s, glm::vec4& extra) {
  // The write functions rebuild the rotation from this start each time instead of adding to the
  // current one, so errors don't pile up from frame to frame.
  extra = FromQuat(GetRotation(W(s)));
  return glm::vec4(0.0f);
}
void WriteWorldAdd(const void* s, const glm::vec4& v, const glm::vec4& extra) {
  const Where& w = W(s);
  glm::quat start = ToQuat(extra);
  glm::quat turn = QuatFromEuler(glm::vec3(v));
  if (w.axis) {
    // A local rotation turned about world axes: the turn is taken through the parent's frame.
    Transform* parent = w.transform->Parent();
    glm::quat parentRotation = parent ? parent->Rotation() : glm::quat(1, 0, 0, 0);
    // With parent rotation P, the world result P * local comes out as turn * P * start, which is
    // the old world rotation turned about world axes. P is asked for on each write.
    SetRotation(w, glm::inverse(parentRotation) * turn * parentRotation * start);
  } else {
    SetRotation(w, turn * start);
  }
}
void WriteLocalAdd(const void* s, const glm::vec4& v, const glm::vec4& extra) {
  // The turn stands on the right, so it is about the transform's own axes; WriteWorldAdd puts it
  // on the left. The parent plays no part in this order.
  SetRotation(W(s), ToQuat(extra) * QuatFromEuler(glm::vec3(v)));
}
glm::vec4 ReadLocalEulerRaw(const void* s, glm::vec4&) { return glm::vec4(W(s).transform->LocalEulerAngles(), 0); }

// Fast blends quaternions, so going from 0 to 350 degrees turns back by 10. The other modes lerp
// the angles as numbers and keep whole turns.
Tween RotateWith(Transform& transform, bool local, glm::vec3 degrees, float duration, RotateMode mode) {
  int axis = local ? 1 : 0;
  switch (mode) {
    case RotateMode::Fast:
      return Make(transform, axis, ReadQuat, WriteQuat, TweenBlend::kSlerp, FromQuat(QuatFromEuler(degrees)), duration);
    case RotateMode::FastBeyond360:
      return Make(transform, axis, ReadEuler, WriteEuler, TweenBlend::kLerp, glm::vec4(degrees, 0), duration);
    case RotateMode::WorldAxisAdd:
      return Make(transform, axis, ReadAdd, WriteWorldAdd, TweenBlend::kLerp, glm::vec4(degrees, 0), duration);
    case RotateMode::LocalAxisAdd:
      return Make(transform, axis, ReadAdd, WriteLocalAdd, TweenBlend::kLerp, glm::vec4(degrees, 0), duration);
  }
  return {};
}

}  // namespace

Tween Move(Transform& t, glm::vec3 to, float duration) {
  return Make(t, 0, ReadPosition, WritePosition, TweenBlend::kLerp, glm::vec4(to, 0), duration);
}

// The enum value is used directly as a vector index, so X, Y, Z must stay 0, 1, 2. The target goes
// in x whichever axis is meant.
Tween MoveAxis(Transform& t, Axis axis, float to, float duration) {
  return Make(t, static_cast<int>(axis), ReadPositionAxis, WritePositionAxis, TweenBlend::kLerp, glm::vec4(to, 0, 0, 0),
              duration);
}

Tween LocalMove(Transform& t, glm::vec3 to, float duration) {
  return Make(t, 0, ReadLocalPosition, WriteLocalPosition, TweenBlend::kLerp, glm::vec4(to, 0), duration);
}

Tween LocalMoveAxis(Transform& t, Axis axis, float to, float duration) {
  return Make(t, static_cast<int>(axis), ReadLocalPositionAxis, WriteLocalPositionAxis, TweenBlend::kLerp,
              glm::vec4(to, 0, 0, 0), duration);
}

Tween Rotate(Transform& t, glm::vec3 degrees, float duration, RotateMode mode) {
  return RotateWith(t, false, degrees, duration, mode);
}

Tween LocalRotate(Transform& t, glm::vec3 degrees, float duration, RotateMode mode) {
  return RotateWith(t, true, degrees, duration, mode);
}

Tween Scale(Transform& t, glm::vec3 to, float duration) {
  return Make(t, 0, ReadScale, WriteScale, TweenBlend::kLerp, glm::vec4(to, 0), duration);
}

Tween ScaleAxis(Transform& t, Axis axis, float to, float duration) {
  return Make(t, static_cast<int>(axis), ReadScaleAxis, WriteScaleAxis, TweenBlend::kLerp, glm::vec4(to, 0, 0, 0),
              duration);
}

// Here the end value carries the strength per axis, not a destination. Vibrato counts points per
// second: 10 over 0.5 seconds gives 5 points.
Tween ShakePosition(Transform& t, float duration, glm::vec3 strength, float vibrato, bool fadeOut) {
  // The seed passes through a float, which holds every whole number only up to 2^24, so it is cut
  // to 24 bits to come back unchanged.
  return Make(t, 0, ReadLocalPosition, WriteLocalPosition, TweenBlend::kShake, glm::vec4(strength, 0), duration,
              glm::vec4(vibrato, fadeOut ? 1.0f : 0.0f, static_cast<float>(ShakeSeed() & 0xffffff), 0));
}

// Axis flag 1 makes WriteEuler set the local rotation, matching the local angles that were read as
// the start.
Tween ShakeRotation(Transform& t, float duration, glm::vec3 strength, float vibrato, bool fadeOut) {
  return Make(t, 1, ReadLocalEulerRaw, WriteEuler, TweenBlend::kShake, glm::vec4(strength, 0), duration,
              glm::vec4(vibrato, fadeOut ? 1.0f : 0.0f, static_cast<float>(ShakeSeed() & 0xffffff), 0));
}

// Hop height and hop count travel in params; ApplyValue adds the height to y and treats a count
// below 1 as one hop.
Tween Jump(Transform& t, glm::vec3 to, float power, int jumps, float duration) {
  return Make(t, 0, ReadPosition, WritePosition, TweenBlend::kJump, glm::vec4(to, 0), duration,
              glm::vec4(power, static_cast<float>(jumps), 0, 0));
}

Tween LocalJump(Transform& t, glm::vec3 to, float power, int jumps, float duration) {
  return Make(t, 0, ReadLocalPosition, WriteLocalPosition, TweenBlend::kJump, glm::vec4(to, 0), duration,
              glm::vec4(power, static_cast<float>(jumps), 0, 0));
}

}  // namespace engine
