#include "game/world/birds.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/anim/animator.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "game/presentation/audio_manager.h"

namespace paw {

namespace {

constexpr const char* kTapState = "Tap";

}  // namespace

float Bird::HeadingOf(glm::vec3 from, glm::vec3 to) { return glm::degrees(std::atan2(to.x - from.x, to.z - from.z)); }

engine::Curve Bird::DefaultCurveDown() {
  // Share of the height change over share of the way: below 0 the bird is above where it set off.
  return engine::Curve({{0, 0, 0, -1.2f}, {0.3f, -0.18f, 0, 0}, {1, 1, 2.2f, 0}});
}

engine::Curve Bird::DefaultCurveUp() { return engine::Curve({{0, 0, 0, 2.6f}, {0.7f, 1.04f, 0, 0}, {1, 1, 0, 0}}); }

void Bird::Start() { StartRoutine(FlyRoutine(this)); }

void Bird::Update(float) {
  // A startled bird settles back into what it was doing once the tap's clip has played.
  if (animator != nullptr && animator->IsInState(kTapState) && animator->NormalizedTime() >= 1)
    ReturnToLastAnimationState();
}

engine::RandomGenerator& Bird::Random() const {
  return random != nullptr ? *random : engine::World::Current().GetRandom();
}

engine::Routine Bird::FlyRoutine(Bird* self) {
  engine::RandomGenerator& random = self->Random();
  const float firstWait = random.Range(kFirstWaitMin, kFirstWaitMax);
  co_await engine::Seconds(firstWait);
  while (true) {
    if (self->currentDestination != nullptr) self->currentDestination->occupied = false;
    if (!self->FlyToFreePerch()) {
      // Every perch is held: sit a while longer where it is and look again.
      self->currentDestination = nullptr;
      co_await engine::Seconds(kExtraStayMin);
      continue;
    }
    const float flight =
        FlightSeconds(glm::distance(self->GetTransform().Position(), self->currentDestination->position));
    co_await engine::Seconds(flight);
    const float stay = self->currentDestination->stayTime + random.Range(kExtraStayMin, kExtraStayMax);
    co_await engine::Seconds(stay);
  }
}

bool Bird::FlyToFreePerch() {
  // A uniform draw among the free perches, as drawing from all of them until a free one comes up.
  std::vector<Waypoint*> free;
  for (Waypoint* perch : waypoints) {
    if (perch != nullptr && !perch->occupied) free.push_back(perch);
  }
  if (free.empty()) return false;
  Waypoint& perch = *free[Random().Range(0, static_cast<int>(free.size()))];
  perch.occupied = true;
  currentDestination = &perch;

  engine::Transform& body = GetTransform();
  const glm::vec3 from = body.Position();
  const float seconds = FlightSeconds(glm::distance(from, perch.position));
  engine::KillTweens(body);
  engine::MoveX(body, perch.position.x, seconds).Ease(engine::Ease::InOutSine).Then([this, &perch] { Arrive(perch); });
  engine::MoveZ(body, perch.position.z, seconds).Ease(engine::Ease::InOutSine);
  engine::MoveY(body, perch.position.y, seconds).Ease(perch.position.y > from.y ? tweenCurveYUp : tweenCurveYDown);
  engine::Rotate(body, {0, HeadingOf(from, perch.position), 0}, kTurnSeconds);
  PlayState(kFlyState);
  return true;
}

void Bird::Arrive(Waypoint& perch) {
  PlayState(perch.animationTag);
  engine::Rotate(GetTransform(), perch.customRotation, kTurnSeconds);
}

void Bird::PlayState(const std::string& state) {
  lastAnimationState = state;
  if (animator != nullptr) animator->CrossFade(state, kTurnSeconds / 2);
}

void Bird::ReturnToLastAnimationState() {
  if (!lastAnimationState.empty() && animator != nullptr) animator->CrossFade(lastAnimationState, kTurnSeconds / 2);
}

bool Bird::Tap() {
  if (animator == nullptr || animator->IsInState(kFlyState)) return false;
  animator->SetTrigger(kTapTrigger);
  if (AudioManager::instance != nullptr) AudioManager::instance->SoundBirdPigeon();
  return true;
}

}  // namespace paw
