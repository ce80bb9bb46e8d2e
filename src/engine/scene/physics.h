// Colliders and the ray test used to find what a finger touched in the world. A collider is a
// component on an object and uses that object's layer; only enabled colliders on active objects are
// hit. The Physics registry belongs to the World and lives as long as it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0, 0, 1};  // unit length
  glm::vec3 At(float distance) const { return origin + direction * distance; }
};

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  Object* object = nullptr;
  glm::vec3 point{0.0f};
  float distance = 0;
};

class Collider : public Component {
 public:
  // The distance along the ray to this collider's surface in world units, if the ray meets it
  // within maxDistance. A ray that starts inside hits at distance 0.
  virtual std::optional<float> Intersect(const Ray& ray, float maxDistance) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// An axis-aligned box in the object's local space, turned and scaled with the object.
class BoxCollider : public Collider {
 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};
  std::optional<float> Intersect(const Ray& ray, float maxDistance) const override;
};

// A sphere in the object's local space; its world radius uses the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  glm::vec3 center{0.0f};
  float radius = 0.5f;
  std::optional<float> Intersect(const Ray& ray, float maxDistance) const override;
};

class Physics {
 public:
  static constexpr float kInfinity = 1e30f;

  // The nearest collider on a layer in layerMask that the ray meets within maxDistance.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                    uint32_t layerMask = 0xffffffffu) const;
  // The enabled colliders on active objects, in the order they were enabled.
  std::span<const Collider* const> Colliders() const { return colliders_; }

 private:
  friend class Collider;
  std::vector<const Collider*> colliders_;
};

}  // namespace engine
