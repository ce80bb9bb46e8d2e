// The receptionist behind the office desk: the whole figure bobs gently up and down, and its head keeps
// turning a few degrees this way and that, each look to a new random angle. One lives on the receptionist's
// object for as long as the game scene; the scene's drawing reads the head's turn.
#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace engine {
class RandomGenerator;
class Transform;
}  // namespace engine

namespace paw {

class Employee : public engine::Component {
 public:
  static constexpr float kBobHeight = 0.05f;         // units
  static constexpr float kBobSeconds = 1;            // each way
  static constexpr int kLookMin = -5, kLookMax = 5;  // whole degrees on each axis, the upper bound left out
  static constexpr float kLookSecondsMin = 1, kLookSecondsMax = 2;

  engine::Transform* head = nullptr;
  glm::vec3 headOriginalRot{0};               // Euler degrees, taken at start
  engine::RandomGenerator* random = nullptr;  // the world's generator when none is given

 protected:
  void Start() override;

 private:
  void LookAround();
};

}  // namespace paw
