/*
 * Two endless motions start together: a yoyo tween bobs the body, while LookAround turns the head
 * and calls itself again as each turn ends.
 */
#include "game/world/employee.h"

#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"

namespace paw {

void Employee::Start() {
  engine::Transform& body = GetTransform();
  engine::MoveY(body, body.Position().y + kBobHeight, kBobSeconds)
      .Ease(engine::Ease::InOutSine)
      .Loops(-1, engine::Loop::Yoyo);
  if (head == nullptr) return;
  headOriginalRot = head->LocalEulerAngles();
  LookAround();
}

void Employee::LookAround() {
  engine::RandomGenerator& random = this->random != nullptr ? *this->random : engine::World::Current().GetRandom();
  const glm::vec3 turn(random.Range(kLookMin, kLookMax), random.Range(kLookMin, kLookMax),
                       random.Range(kLookMin, kLookMax));
  // Each turn is added to the resting rotation, not to the last look, so the head stays within -5
  // to 4 degrees of rest.
  engine::LocalRotate(*head, headOriginalRot + turn, random.Range(kLookSecondsMin, kLookSecondsMax))
      .Ease(engine::Ease::InOutSine)
      .Then([this] { LookAround(); });
}

}  // namespace paw
