/*
 * Answers ray queries against the colliders currently enabled. Colliders add and remove themselves
 * in the World's Physics registry as they are enabled and disabled, so Raycast needs no activity
 * check of its own. It asks each collider on a wanted layer for its distance and keeps the
 * nearest.
 */
#include "engine/scene/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

void Collider::OnEnable() { GetWorld().GetPhysics().colliders_.push_back(this); }

void Collider::OnDisable() {
  auto& list = GetWorld().GetPhysics().colliders_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::optional<float> BoxCollider::Intersect(const Ray& ray, float maxDistance) const {
  // Slab test in the box's local space; the local ray keeps world distances as its parameter because
  // its direction is not renormalised.
  const glm::mat4 toLocal = GetTransform().WorldToLocal();
  glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1)) - center;
  // With w = 0 the translation is left out. For a unit box scaled by 2 and a ray 5 units away, the
  // local origin is -2.5 and the direction 0.5, so the entry is (-0.5 + 2.5) / 0.5 = 4 world
  // units.
  glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0));
  glm::vec3 half = glm::abs(size) * 0.5f;
  float enter = 0, leave = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to this pair of faces would divide by zero; it misses if it starts outside
    // them, and otherwise the axis sets no limit.
    if (std::abs(direction[axis]) < 1e-12f) {
      if (origin[axis] < -half[axis] || origin[axis] > half[axis]) return std::nullopt;
      continue;
    }
    float t0 = (-half[axis] - origin[axis]) / direction[axis];
    float t1 = (half[axis] - origin[axis]) / direction[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return std::nullopt;
  }
  return enter;
}

std::optional<float> SphereCollider::Intersect(const Ray& ray, float maxDistance) const {
  const Transform& t = GetTransform();
  glm::vec3 scale = glm::abs(t.LossyScale());
  float r = radius * std::max({scale.x, scale.y, scale.z});
  glm::vec3 toCenter = t.TransformPoint(center) - ray.origin;
  float along = glm::dot(toCenter, ray.direction);
  // Squared distance from the center to the ray's line, by Pythagoras; this needs a unit
  // direction. With radius 0.5, a center 5 ahead and 0.3 aside, it is 0.09, half is 0.4 and the
  // hit is at 4.6.
  float nearest2 = glm::dot(toCenter, toCenter) - along * along;
  if (nearest2 > r * r) return std::nullopt;
  float half = std::sqrt(r * r - nearest2);
  float hit = along - half;
  // A negative near point means the ray starts inside, which counts as 0, or the sphere lies
  // wholly behind, which -1 marks for rejection.
  if (hit < 0) hit = along + half >= 0 ? 0.0f : -1.0f;
  if (hit < 0 || hit > maxDistance) return std::nullopt;
  return hit;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) const {
  std::optional<RaycastHit> best;
  for (const Collider* c : colliders_) {
    const Object& o = c->GetObject();
    if (!(layerMask & LayerBit(o.Layer()))) continue;
    float limit = best ? best->distance : maxDistance;
    // The limit shrinks to the best distance so far, and the strict comparison lets the collider
    // enabled first win a tie.
    if (auto d = c->Intersect(ray, limit); d && (!best || *d < best->distance)) {
      best = RaycastHit{const_cast<Collider*>(c), &c->GetObject(), ray.At(*d), *d};
    }
  }
  return best;
}

}  // namespace engine
