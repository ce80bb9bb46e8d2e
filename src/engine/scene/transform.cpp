#include "engine/scene/transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.h"

namespace engine {
namespace {

// Beyond this |sin(x)| the x rotation is treated as exactly ±90° and z folds into y.
constexpr float kGimbalLimit = 0.99999f;

float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  // fmod can leave a value that rounds to 360 itself.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

glm::quat QuatFromEuler(glm::vec3 degrees) {
  glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 EulerFromQuat(glm::quat rotation) {
  // The matrix is Ry * Rx * Rz; glm indexes it [column][row].
  glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  float sinX = -m[2][1];
  float x, y, z;
  if (std::abs(sinX) < kGimbalLimit) {
    x = std::asin(sinX);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    x = std::copysign(glm::half_pi<float>(), sinX);
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

Transform* Transform::Parent() const {
  Object* parent = object_->Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(glm::vec3 position) {
  if (position == localPosition_) return;
  localPosition_ = position;
  MarkDirty();
}

void Transform::SetLocalRotation(glm::quat rotation) {
  if (rotation == localRotation_) return;
  localRotation_ = rotation;
  MarkDirty();
}

void Transform::SetLocalScale(glm::vec3 scale) {
  if (scale == localScale_) return;
  localScale_ = scale;
  MarkDirty();
}

void Transform::MarkDirty() {
  // A dirty transform always has dirty descendants (a child's matrix is built from its parent's,
  // which cleans the parent first), so the walk can stop at one that is already dirty.
  if (!dirty_) {
    dirty_ = true;
    for (Object* child : object_->Children()) child->GetTransform().MarkDirty();
  }
  OnChanged();
}

const glm::mat4& Transform::LocalToWorld() const {
  if (dirty_) {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    Transform* parent = Parent();
    localToWorld_ = parent ? parent->LocalToWorld() * local : local;
    dirty_ = false;
  }
  return localToWorld_;
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

glm::quat Transform::Rotation() const {
  Transform* parent = Parent();
  return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::LossyScale() const {
  Transform* parent = Parent();
  return parent ? parent->LossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(glm::vec3 position) {
  Transform* parent = Parent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(glm::quat rotation) {
  Transform* parent = Parent();
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::Translate(glm::vec3 offset, Space space) {
  SetPosition(Position() + (space == Space::kSelf ? TransformDirection(offset) : offset));
}

void Transform::Rotate(glm::vec3 eulerDegrees, Space space) {
  if (space == Space::kSelf) {
    SetLocalRotation(localRotation_ * QuatFromEuler(eulerDegrees));
  } else {
    SetRotation(QuatFromEuler(eulerDegrees) * Rotation());
  }
}

void Transform::LookAt(glm::vec3 worldPoint, glm::vec3 up) {
  glm::vec3 direction = worldPoint - Position();
  if (glm::dot(direction, direction) < 1e-12f) return;
  direction = glm::normalize(direction);
  // Looking straight along `up` leaves no plane to turn in; pick another up.
  if (std::abs(glm::dot(direction, glm::normalize(up))) > kGimbalLimit) up = glm::vec3(0, 0, 1);
  SetRotation(glm::quatLookAtLH(direction, up));
}

}  // namespace engine
