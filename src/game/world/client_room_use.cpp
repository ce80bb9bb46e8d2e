// A guest's use of a slot: the pose, the room's own behaviour for the use's length, then the payment and the
// needs it refreshes. Also the few things the guests read and change of rooms and slots (client_rooms.h).
#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/anim/animator.h"
#include "engine/nav/nav_crowd.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/tables/game_tables.h"
#include "game/world/client.h"
#include "game/world/client_manager.h"
#include "game/world/client_rooms.h"
#include "game/world/client_rules.h"
#include "game/world/generator.h"
#include "game/world/generator_item.h"

namespace paw {

// What the guests read of rooms and slots.

int RoomNumber(const Generator& room) { return room.generatorNo; }
bool RoomBuilt(const Generator& room) { return room.unlocked; }
// The floor object's own place comes first, then the centre from the room's record at height 0,
// and last the room's transform. The manager may not exist yet, hence the check for null.
glm::vec3 RoomFloor(const Generator& room) {
  if (room.floor != nullptr) return room.floor->GetTransform().Position();
  const RoomType* record = ClientManager::instance ? ClientManager::instance->RoomRecord(room.generatorNo) : nullptr;
  return record ? glm::vec3(record->centre[0], 0, record->centre[1]) : room.GetTransform().Position();
}
// Without a record the size is zero: no guest counts as standing in such a room, and a random
// point on its floor is always its centre.
glm::vec2 RoomFloorSize(const Generator& room) {
  const RoomType* record = ClientManager::instance ? ClientManager::instance->RoomRecord(room.generatorNo) : nullptr;
  return record ? glm::vec2(record->size[0], record->size[1]) : glm::vec2(0);
}
float RoomTimespan(const Generator& room) { return room.timespan; }
const std::string& RoomName(const Generator& room) { return room.name; }
const std::string& RoomActivityVerb(const Generator& room) { return room.activityVerb; }
const std::string& RoomEmoji(const Generator& room) { return room.emoji; }
const std::vector<Thought>& RoomThoughtsBefore(const Generator& room) { return room.thoughtsBefore; }
const std::vector<Thought>& RoomThoughtsDuring(const Generator& room) { return room.thoughtsDuring; }
const std::vector<Thought>& RoomThoughtsAfter(const Generator& room) { return room.thoughtsAfter; }
// Uses the original places, because rides and trail walks carry the slot objects along with the
// dog.
std::vector<glm::vec3> RoomSlotPositions(const Generator& room) {
  std::vector<glm::vec3> positions;
  positions.reserve(room.items.size());
  for (const GeneratorItem* item : room.items) positions.push_back(item->itemOriginalPosition);
  return positions;
}

Generator& SlotRoom(const GeneratorItem& item) { return *item.generator; }
bool SlotInUse(const GeneratorItem& item) { return item.inUse; }
void SetSlotInUse(GeneratorItem& item, bool inUse) { item.inUse = inUse; }
// A slot also counts as closed when a parent object is inactive, not just when it is switched off
// itself.
bool SlotActive(const GeneratorItem& item) { return item.GetObject().ActiveInHierarchy(); }
// This is where the slot is now, which during a ride or a trail walk differs from its original
// place.
glm::vec3 SlotPosition(const GeneratorItem& item) { return item.GetTransform().Position(); }
void ResetSlot(GeneratorItem& item) {
  item.Reset();
  item.GetTransform().SetPosition(item.itemOriginalPosition);
}

namespace {

constexpr float kFavouriteFactor = 1.5f;  // a guest pays this much more in its favourite room
constexpr float kTurnSeconds = 0.5f;
constexpr glm::vec3 kUseRotation{0, 90, 0};
constexpr double kPotterStep = 0.1;  // seconds
constexpr float kPotterAngularSpeed = 50, kPotterSpeed = 2;
constexpr float kAngularSpeed = 450;
constexpr int kPotterSoundChances = 10;
constexpr float kRideHeight = 0.25f;            // the pool's float rides this high
constexpr float kRideSpeed = 3;                 // × the speed boost
constexpr float kPaddleX = 6.5f, kPaddleZ = 8;  // how far from the pool's middle a paddle goes
constexpr float kTrailSpeedMin = 4.5f, kTrailSpeedMax = 5.5f;
constexpr float kBarkChanceMin = 1, kBarkChanceMax = 3;  // seconds since any bark, drawn

// The values must match generatorNo. They count up from 1 to kTrail = 10, so a name inserted in
// the middle would shift the behaviour of all later rooms.
enum RoomNo { kReception = 1, kRestaurant, kPlayroom, kBaths, kBedrooms, kBallPit, kPool, kPuzzle, kGym, kTrail };

// A slot may have fewer effects than its room's behaviour asks for; a missing one is skipped. The
// object is activated before its animation is played.
void ShowEffect(GeneratorItem& item, size_t index) {
  if (index >= item.spriteAnimations.size()) return;
  item.spriteAnimations[index]->GetObject().SetActive(true);
  item.spriteAnimations[index]->Play();
}

void HideEffect(GeneratorItem& item, size_t index) {
  if (index >= item.spriteAnimations.size()) return;
  item.spriteAnimations[index]->played = false;
  item.spriteAnimations[index]->GetObject().SetActive(false);
}

// The trait's list counts rooms from 0, so room 4 is looked up as 3. This list is separate from
// bonusGeneratorNo: it grants extra need effects, while the other raises the payment.
bool IsFavouriteListRoom(const Client& client, int generatorNo) {
  if (client.dog.traitNeutral == nullptr) return false;
  const auto& list = client.dog.traitNeutral->favouriteGeneratorIndices;
  return std::find(list.begin(), list.end(), generatorNo - 1) != list.end();
}

}  // namespace

void Client::AnimateItemInUse() {
  if (nav.currentTarget != nullptr) nav.currentTarget->Animate();
}

// Plays one use from start to finish: BeginUse sets the pose, the room's case fills the time,
// EndUse pays and releases the slot, and AfterUse makes the sound. NavRoutine waits for all of it
// before choosing again.
engine::Routine Client::GeneratorBehaviour(Client* self, GeneratorItem* item) {
  Generator& room = *item->generator;
  const float boost = self->clientManager->SpeedBoost();
  // A timespan of 10 with a boost of 2 takes 5 seconds. The boost is read once, so a change during
  // the use does not alter its length.
  const float T = room.timespan / boost;
  self->BeginUse(*item);
  switch (room.generatorNo) {
    case kReception:
      ShowEffect(*item, 0);
      room.PlaySound();
      co_await engine::Seconds(T);
      HideEffect(*item, 0);
      break;
    case kRestaurant:
      co_await engine::Seconds(T);
      HideEffect(*item, 0);
      HideEffect(*item, 1);
      break;
    case kPlayroom:
    case kBallPit: {
      // The two rooms share the pottering. The ball pit has sounds and the wider range, while the
      // playroom is silent and has an effect to hide at the end.
      const bool sounds = room.generatorNo == kBallPit;
      const float range = sounds ? 0.5f : 0.4f;
      engine::RoutineHandle potter = self->StartRoutine(PotterRoutine(self, item, T, range, sounds));
      co_await engine::WaitFor(potter);
      if (!sounds) HideEffect(*item, 0);
      // Pottering lowers the turning speed; this puts the normal one back.
      if (self->nav.navAgent != nullptr) self->nav.navAgent->angularSpeed = kAngularSpeed;
      break;
    }
    case kBaths:
    case kBedrooms: {
      // With the agent off, FollowAgent leaves the dog alone and the tween can move it off the
      // mesh. The tween starts after BeginUse, whose KillTweens would otherwise stop it.
      if (self->nav.navAgent != nullptr) self->nav.navAgent->SetEnabled(false);
      if (item->applyOffset)
        engine::Move(self->GetTransform(), item->GetTransform().Position() + item->clientPositionOffset, kTurnSeconds);
      ShowEffect(*item, 0);
      const bool baths = room.generatorNo == kBaths;
      if (baths) room.PlaySound();
      // Baths sound at the start, the middle and the end, bedrooms only in the middle. Both last T
      // in all.
      co_await engine::Seconds(T / 2);
      room.PlaySound();
      co_await engine::Seconds(T / 2);
      if (baths) room.PlaySound();
      HideEffect(*item, 0);
      if (self->nav.navAgent != nullptr) {
        self->nav.navAgent->SetEnabled(true);
        // The agent is still where it was switched off; without the warp, FollowAgent would pull
        // the dog to that spot.
        self->nav.navAgent->Warp(self->Position());
      }
      break;
    }
    case kPool: {
      engine::RoutineHandle ride = self->StartRoutine(RideRoutine(self, item, T));
      co_await engine::WaitFor(ride);
      break;
    }
    case kPuzzle:
      co_await engine::Seconds(T / 2);
      room.PlaySound();
      co_await engine::Seconds(T / 2);
      break;
    case kGym: {
      double elapsed = 0;
      while (elapsed < T) {
        // Starts the sound again whenever it has run out, so it lasts through the whole use
        // whatever the clip's length.
        if (!room.IsPlayingSound()) room.PlaySound();
        co_await engine::NextFrame();
        elapsed += engine::World::Current().GetClock().DeltaTime();
      }
      break;
    }
    case kTrail: {
      engine::RoutineHandle walk = self->StartRoutine(TrailRoutine(self, item, T));
      co_await engine::WaitFor(walk);
      break;
    }
    // A room number without a case takes no time, but its use is still paid and ended below.
    default: break;
  }
  // The trail pays on the way and gives up its claim itself; EndUse would add one payment too
  // many.
  if (room.generatorNo != kTrail) self->EndUse(*item);
  self->AfterUse(*item);
}

void Client::BeginUse(GeneratorItem& item) {
  Generator& room = *item.generator;
  // The last used room is still the previous one here, so repeated uses of one room do not bring a
  // new thought each time.
  if (nav.lastUsedGenerator == nullptr || nav.lastUsedGenerator != &room) SetRandomThought(room.thoughtsDuring, false);
  use.usingGenerator = true;
  SetStatus(GameManager::UppercaseFirst(room.activityVerb) + "...");
  // The trail starts its own progress display, once for each paid round.
  if (room.generatorNo != kTrail) item.ShowProgress();
  // The room may already be in its loop animation, and playing the first tag then would throw the
  // dog back to the beginning.
  if (!AnimatorIsIn(room.clientAnimationTag) && !AnimatorIsIn(room.clientLoopAnimationTag))
    PlayAnimation(room.clientAnimationTag);
  if (item.applyOffset) {
    // An older tween still running on the dog would work against the new rotation.
    engine::KillTweens(GetTransform());
    engine::Rotate(GetTransform(), kUseRotation + item.clientEulerAngles, kTurnSeconds);
  }
}

void Client::EndUse(GeneratorItem& item) {
  Generator& room = *item.generator;
  // The slot's mark and the guest's claim are cleared together; if holdsTarget stayed set, the
  // guest could later free a slot that someone else is using.
  item.inUse = false;
  nav.holdsTarget = false;
  room.Produce(1, &item, room.generatorNo == dog.bonusGeneratorNo ? kFavouriteFactor : 1.0f);
  ProcessNeedSatisfaction(room.needEffects);
  // These effects come on top of the room's own, so a room from the trait's list refreshes the
  // guest twice.
  if (IsFavouriteListRoom(*this, room.generatorNo))
    ProcessNeedSatisfaction(clientManager->tables.needs.favouriteGeneratorNeedEffects);
  SetStatus("Finished " + room.activityVerb + "!");
}

void Client::AfterUse(GeneratorItem& item) {
  ClientManager& manager = *clientManager;
  // The reception gives the income sound in place of a bark, and returns even when that sound
  // cannot be played.
  if (item.generator->generatorNo == kReception) {
    if (manager.hooks.cameraFocus && manager.hooks.incomeSound) {
      const float d = glm::length(manager.hooks.cameraFocus() - Position());
      if (d < kHearingDistance) manager.hooks.incomeSound(HeardVolume(kBarkLoudness, d));
    }
    return;
  }
  // The draw is compared with the time since any guest last barked. After less than 1 second of
  // silence no bark comes, after more than 3 one always does, and after 2 it takes a draw below 2.
  const float draw = engine::World::Current().GetRandom().Range(kBarkChanceMin, kBarkChanceMax);
  if (draw < manager.RealTime() - manager.lastBarkSoundPlayTime) Bark();
}

engine::Routine Client::PotterRoutine(Client* self, GeneratorItem* item, float seconds, float range, bool sounds) {
  engine::RandomGenerator& random = engine::World::Current().GetRandom();
  const float boost = self->clientManager->SpeedBoost();
  const glm::vec3 centre = item->GetTransform().Position();
  for (int step = 0, steps = PotterSteps(seconds, kPotterStep); step < steps; ++step) {
    if (self->nav.navAgent != nullptr) {
      self->nav.navAgent->angularSpeed = kPotterAngularSpeed;
      self->nav.navAgent->SetSpeed(boost * kPotterSpeed);
    }
    // A new goal is drawn only once the last is reached. Goals lie in a square round the slot, so
    // a range of 0.5 keeps them within 0.5 along each axis.
    if (self->HasReachedDestination())
      self->Move(centre + glm::vec3(random.Range(-range, range), 0, random.Range(-range, range)));
    co_await engine::Seconds(kPotterStep);
    // One step in ten makes a sound, which at 0.1 seconds a step is about once a second on
    // average.
    if (sounds && random.Range(0, kPotterSoundChances) == 0) item->generator->PlaySound();
  }
}

// The dog swims and the slot's object follows it. After the given time the dog returns to the
// starting place, so the whole ride lasts longer than the seconds passed in.
engine::Routine Client::RideRoutine(Client* self, GeneratorItem* item, float seconds) {
  engine::RandomGenerator& random = engine::World::Current().GetRandom();
  const glm::vec3 middle = RoomFloor(*item->generator);
  const float boost = self->clientManager->SpeedBoost();
  engine::Transform& slot = item->GetTransform();
  double elapsed = 0;
  while (elapsed < seconds) {
    const glm::vec3 here = self->Position();
    // Only x and z come from the dog; the height stays fixed so that the float does not take on
    // the dog's.
    slot.SetPosition({here.x, kRideHeight, here.z});
    if (self->nav.navAgent != nullptr) self->nav.navAgent->SetSpeed(boost * kRideSpeed);
    if (self->HasReachedDestination())
      self->Move(middle + glm::vec3(random.Range(-kPaddleX, kPaddleX), 0, random.Range(-kPaddleZ, kPaddleZ)));
    co_await engine::NextFrame();
    elapsed += engine::World::Current().GetClock().DeltaTime();
  }
  // The original place has to be used, since the slot's transform has travelled with the dog.
  self->Move(item->itemOriginalPosition);
  while (!self->HasReachedDestination()) {
    const glm::vec3 here = self->Position();
    slot.SetPosition({here.x, kRideHeight, here.z});
    co_await engine::NextFrame();
  }
  // The dog may stop slightly off its goal, so the slot is set back exactly for the next guest.
  slot.SetPosition(item->itemOriginalPosition);
}

engine::Routine Client::TrailRoutine(Client* self, GeneratorItem* item, float seconds) {
  Generator& room = *item->generator;
  engine::NavAgent* agent = self->nav.navAgent;
  const float boost = self->clientManager->SpeedBoost();
  if (agent != nullptr) {
    // Drawn once for each walk, so the dog keeps one pace over the whole trail.
    agent->SetSpeed(engine::World::Current().GetRandom().Range(kTrailSpeedMin, kTrailSpeedMax) * boost);
    // With braking on, the agent would slow down before each waypoint.
    agent->autoBraking = false;
  }
  self->PlayAnimation(ClientManager::animationWalk);
  item->ShowProgress();
  const float factor = room.generatorNo == self->dog.bonusGeneratorNo ? kFavouriteFactor : 1.0f;
  // Stands in for a missing path and must outlive the loop, which holds a reference to it. With no
  // waypoints the walk ends as soon as the dog has arrived.
  const std::vector<glm::vec3> noPath;
  const std::vector<glm::vec3>& waypoints = room.customPath != nullptr ? room.customPath->waypoints : noPath;
  size_t next = 0;
  int payments = 0;
  double walking = 0;
  engine::Transform& slot = item->GetTransform();
  while (true) {
    if (self->HasReachedDestination()) {
      // All waypoints have been handed out and the last one is reached, so the walk is over.
      if (next >= waypoints.size()) break;
      self->Move(waypoints[next]);
      ++next;
    } else {
      slot.SetPosition(self->Position());
      // Pays once for each full span walked: with 10 seconds, first past 10 and then past 20, so a
      // walk of 25 seconds pays twice. In a frame that turns to the next waypoint, a due payment
      // waits for the following frame.
      if (walking > seconds * (payments + 1)) {
        room.Produce(1, item, factor);
        self->ProcessNeedSatisfaction(room.needEffects);
        if (IsFavouriteListRoom(*self, room.generatorNo))
          self->ProcessNeedSatisfaction(self->clientManager->tables.needs.favouriteGeneratorNeedEffects);
        ++payments;
        item->ShowProgress();
      }
    }
    co_await engine::NextFrame();
    walking += engine::World::Current().GetClock().DeltaTime();
  }
  item->Reset();
  // EndUse does not run for the trail, so the claim has to be dropped here.
  self->nav.holdsTarget = false;
  slot.SetPosition(item->itemOriginalPosition);
  // The same agent serves the guest's later walks, which should slow down before their goal.
  if (agent != nullptr) agent->autoBraking = true;
}

}  // namespace paw
