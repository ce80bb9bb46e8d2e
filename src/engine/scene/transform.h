// Transform: where an object sits, relative to its parent. Lives exactly as long as its Object, which
// owns it. Space is left-handed with y up and +z forward; Euler angles are degrees applied z, then x,
// then y. The world matrix is cached and recomputed only after this transform or an ancestor changed.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Object;

enum class Space { kSelf, kWorld };

// Rotation from Euler degrees in the engine's order (z, then x, then y) and back. The angles that come
// back are each in 0..360.
glm::quat QuatFromEuler(glm::vec3 degrees);
glm::vec3 EulerFromQuat(glm::quat rotation);

class Transform {
 public:
  explicit Transform(Object& object) : object_(&object) {}
  virtual ~Transform() = default;
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& GetObject() const { return *object_; }
  // The parent's transform, or null for a root.
  Transform* Parent() const;

  glm::vec3 LocalPosition() const { return localPosition_; }
  glm::quat LocalRotation() const { return localRotation_; }
  glm::vec3 LocalScale() const { return localScale_; }
  glm::vec3 LocalEulerAngles() const { return EulerFromQuat(localRotation_); }
  // Setting a value the transform already has changes nothing and tells nobody.
  void SetLocalPosition(glm::vec3 position);
  void SetLocalRotation(glm::quat rotation);
  void SetLocalScale(glm::vec3 scale);
  void SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

  glm::vec3 Position() const;
  glm::quat Rotation() const;
  glm::vec3 EulerAngles() const { return EulerFromQuat(Rotation()); }
  // The world scale as if the hierarchy had no skew.
  glm::vec3 LossyScale() const;
  void SetPosition(glm::vec3 position);
  void SetRotation(glm::quat rotation);
  void SetEulerAngles(glm::vec3 degrees) { SetRotation(QuatFromEuler(degrees)); }

  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

  const glm::mat4& LocalToWorld() const;
  glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
  glm::vec3 TransformPoint(glm::vec3 local) const { return glm::vec3(LocalToWorld() * glm::vec4(local, 1)); }
  glm::vec3 InverseTransformPoint(glm::vec3 world) const { return glm::vec3(WorldToLocal() * glm::vec4(world, 1)); }
  glm::vec3 TransformDirection(glm::vec3 local) const { return Rotation() * local; }
  glm::vec3 InverseTransformDirection(glm::vec3 world) const { return glm::inverse(Rotation()) * world; }

  void Translate(glm::vec3 offset, Space space = Space::kSelf);
  void Rotate(glm::vec3 eulerDegrees, Space space = Space::kSelf);
  // Turns +z toward the point, keeping `up` as near the transform's up as it can.
  void LookAt(glm::vec3 worldPoint, glm::vec3 up = glm::vec3(0, 1, 0));

 protected:
  // Called when this transform's local values change, and on each descendant whose world matrix was
  // up to date, so that a derived transform (a rectangle of the canvas) can mark its own caches
  // stale. A descendant that is already stale hears nothing more until LocalToWorld is read again.
  virtual void OnChanged() {}
  // Marks the world matrices of this transform and its subtree stale (and calls OnChanged); for a
  // derived transform whose own values move it.
  void MarkDirty();

 private:
  friend class Object;

  Object* object_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1.0f};
  mutable glm::mat4 localToWorld_{1.0f};
  mutable bool dirty_ = true;
};

}  // namespace engine
