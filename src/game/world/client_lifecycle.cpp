// A guest's lifecycle: activation at the entrance, the stay's draws, going home by the pickup queue, and
// leaving the hotel.
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/nav/nav_crowd.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "game/tables/game_tables.h"
#include "game/world/client.h"
#include "game/world/client_manager.h"
#include "game/world/client_rules.h"

namespace paw {

namespace {

constexpr glm::vec3 kArrivalRotation{0, 90, 0};
constexpr int kCooldownMin = 2, kCooldownMax = 90;  // whole seconds before a new guest may talk
constexpr int kStayMin = 90, kStayMax = 240;        // whole seconds of a planned stay
constexpr double kQueueArrivalPoll = 0.1;           // seconds between checks on the way to the queue
constexpr double kQueueWaitPoll = 1;                // seconds between checks while queued
constexpr float kStepIntoCarSeconds = 0.5f;

}  // namespace

void Client::OnEnable() {
  ClientManager& manager = *clientManager;
  life.readyForPickup = false;
  ++manager.clientCountCurrent;
  if (animator != nullptr) animator->SetEnabled(true);
  StopRoutine(nav.navRoutine);
  StopRoutine(needs.needRoutine);
  GetTransform().SetLocalEulerAngles(kArrivalRotation);
  nav.placedByTween = false;
  if (nav.navAgent != nullptr) {
    nav.navAgent->SetEnabled(true);
    // A use that walks with its brakes off (the garden trail) may have been cut short by a hide: a dog
    // taken from the pool arrives with them on again.
    nav.navAgent->autoBraking = true;
    Warp(ClientManager::kEntrance);
    nav.navAgent->ResetPath();
    nav.navAgent->SetHeading(kArrivalRotation.y);
  }
  nav.navRoutine = StartRoutine(NavRoutine(this));
  needs.needRoutine = StartRoutine(NeedRoutine(this));
}

void Client::OnDisable() {
  LeaveSocializingGroup();
  --clientManager->clientCountCurrent;
  // The routines die with the disable; the handles are cleared so nothing mistakes them for running.
  for (engine::RoutineHandle* handle : {&nav.navRoutine, &needs.needRoutine, &social.strokeRoutine,
                                        &social.socializingRoutine, &use.generatorRoutine, &life.leaveRoutine})
    StopRoutine(*handle);
  engine::KillTweens(GetTransform());
  use.usingGenerator = false;
  if (animator != nullptr) animator->SetEnabled(false);
  if (nav.navAgent != nullptr) nav.navAgent->SetEnabled(false);
}

void Client::StopRoutine(engine::RoutineHandle& handle) {
  if (handle) engine::World::Current().Routines().Kill(handle);
  handle = {};
}

void Client::SetUpStay() {
  engine::RandomGenerator& random = engine::World::Current().GetRandom();
  social.socializingCooldown = random.Range(kCooldownMin, kCooldownMax);
  life.timeToSpend = static_cast<float>(random.Range(kStayMin, kStayMax));
  life.timeSpent = 0;
  life.runCycles = 0;
}

void Client::SetStatus(std::string text) { status = std::move(text); }

engine::Routine Client::LeaveRoutine(Client* self) {
  ClientManager& manager = *self->clientManager;
  self->SetRandomThought(manager.tables.thoughtLast, false);
  manager.JoinPickupQueue(*self);
  self->PlayAnimation(ClientManager::animationRun);
  self->Move({QueueJoinX(static_cast<int>(manager.pickup.clientsToPickup.size())), 0, kQueueZ});
  self->StopRoutine(self->needs.needRoutine);
  while (!self->HasReachedDestination()) {
    co_await engine::Seconds(kQueueArrivalPoll);
  }
  self->life.readyForPickup = true;
  self->PlayAnimation(ClientManager::animationIdle);
  manager.RearrangePickupQueue();
  while (true) {
    co_await engine::Seconds(kQueueWaitPoll);
    // Guests the car is not fetching vanish once nobody sees them; one in view waits for the car.
    if (manager.pickup.clientToPickup != self && !manager.PositionVisible(self->Position())) {
      self->Leave(true);
      co_return;
    }
  }
}

void Client::Leave(bool immediate) {
  ClientManager& manager = *clientManager;
  if (manager.clientInFocus == this) manager.clientInFocus = nullptr;
  auto& pool = manager.clientPool;
  if (auto found = std::find(pool.begin(), pool.end(), this); found != pool.end()) {
    pool.erase(found);
    pool.insert(pool.end() - std::min<ptrdiff_t>(1, static_cast<ptrdiff_t>(pool.size())), this);
  }
  manager.LeavePickupQueue(*this);
  if (immediate) {
    GetObject().SetActive(false);
    GetTransform().SetPosition(ClientManager::kParked);
    return;
  }
  if (nav.navAgent != nullptr) nav.navAgent->SetEnabled(false);
  nav.placedByTween = true;
  engine::Move(GetTransform(), ClientManager::kCarDoor, kStepIntoCarSeconds).OnComplete([this] {
    GetObject().SetActive(false);
    GetTransform().SetPosition(ClientManager::kParked);
  });
}

}  // namespace paw
