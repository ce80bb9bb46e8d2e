// A guest's navigation: the routine that chooses slots by the guest's needs, walks there polling its agent
// four times a second, wanders when nothing is free, and hands over to the leaving routine once the stay is
// over; and the dog's place each frame from its agent.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/anim/animator.h"
#include "engine/nav/nav_crowd.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/tables/game_tables.h"
#include "game/world/client.h"
#include "game/world/client_manager.h"
#include "game/world/client_rooms.h"
#include "game/world/client_rules.h"
#include "game/world/guest_rules.h"

namespace paw {

namespace {

// Leads a guest through its stay: NavRoutine chooses a slot, claims it, walks there, waits for the
// slot's use to end and starts over until it is time to go home. The routine only sets goals,
// speeds and animations; FollowAgent copies the agent's movement to the dog. Both share the nav
// state, in which holdsTarget tells whether this guest has a claim on a slot that must be
// released. Talks and strokes interrupt a walk as child routines that the walk waits for, so speed
// and animation are set again after them.
constexpr double kWalkingPoll = 0.25;                           // seconds between checks on the way to a slot
constexpr double kWanderPollMin = 0.15, kWanderPollMax = 0.25;  // seconds between checks while wandering
constexpr float kAngularSpeed = 450;                            // degrees a second
constexpr float kZoneSpeed = 0.5f;                              // of the walking speed, inside a zone
constexpr float kWanderSpeed = 0.7f;
constexpr float kFloorSpread = 1.0f / 3;
constexpr float kWalkingReference = 7;  // the walking speed at which the animator runs at the breed's rate
constexpr float kMovingSpeed = 0.2f;    // units a second: slower than this, a dog stands and keeps its heading
constexpr int kAfterThoughtChances = 20, kEmojiBelow = 5, kAfterBelow = 10;
constexpr const char* kWaveEmoji = "Wave";

// Compares on the floor plane and ignores height. The edge counts as outside, so a width of 4
// round x = 10 covers the values between 8 and 12, and an area of size zero contains nothing.
bool Inside(glm::vec3 point, glm::vec3 centre, float width, float height) {
  return std::fabs(point.x - centre.x) < width / 2 && std::fabs(point.z - centre.z) < height / 2;
}

}  // namespace

engine::Routine Client::NavRoutine(Client* self) {
  ClientManager& manager = *self->clientManager;
  engine::RandomGenerator& random = engine::World::Current().GetRandom();
  self->SetUpStay();
  while (true) {
    // Runs at the top of every round, because a room's use can leave the agent with other speeds.
    self->BeginChoosing();
    const StayState stay{self->life.timeSpent,
                         self->life.timeToSpend,
                         self->dog.profile.isCustom,
                         manager.ActiveCount(),
                         manager.pickup.clientsToPickup.empty(),
                         manager.clientRatio,
                         AtGuestCapacity(manager.clientCountCurrent, manager.clientCapacityCurrent)};
    // The leaving routine is started before this one ends, so the guest passes straight from one
    // to the other. No slot is claimed at this point, so there is nothing to release.
    if (ShouldGoHome(stay)) {
      self->life.leaveRoutine = self->StartRoutine(LeaveRoutine(self));
      co_return;
    }
    GeneratorItem* slot = self->ChooseNextSlot();
    while (slot == nullptr) {
      // Nothing free: stroll to a random spot of a built room's floor and look again there.
      self->ApplySpeed(kWanderSpeed);
      self->Move(self->RandomFloorPoint());
      self->PlayAnimation(ClientManager::animationWalk);
      while (!self->HasReachedDestination()) {
        // A guest joins a talk when its own cooldown has run below zero or when others have
        // already drawn it into a group.
        if (self->social.socializingCooldown < 0 || self->InSocializingGroup()) {
          self->social.socializingRoutine = self->StartRoutine(SocializingRoutine(self));
          co_await engine::WaitFor(self->social.socializingRoutine);
        }
        if (self->social.isBeingTouched) {
          self->social.strokeRoutine = self->StartRoutine(StrokeRoutine(self));
          co_await engine::WaitFor(self->social.strokeRoutine);
        }
        self->ApplySpeed(1);
        self->PlayAnimation(ClientManager::animationWalk);
        const double pause = random.Range(static_cast<float>(kWanderPollMin), static_cast<float>(kWanderPollMax));
        co_await engine::Seconds(pause);
      }
      self->SetStatus(manager.statusStringIdle);
      self->ApplySpeed(1);
      self->PlayAnimation(ClientManager::animationIdle);
      // This wait also makes the loop pause when the walk ends at once, as it does without an
      // enabled agent; otherwise the search would spin within one frame.
      co_await engine::Seconds(kWalkingPoll);
      slot = self->GetAvailableGeneratorItem();
    }
    // Claims the slot before the walk starts. From here on, each way out of the round has to
    // release it.
    self->HeadFor(*slot);
    const std::string destinationStatus = "Going to the " + RoomName(SlotRoom(*slot)) + "...";
    self->SetStatus(destinationStatus);
    bool lost = false;
    while (!self->HasReachedDestination()) {
      if (self->social.socializingCooldown < 0 || self->InSocializingGroup()) {
        self->social.socializingRoutine = self->StartRoutine(SocializingRoutine(self));
        co_await engine::WaitFor(self->social.socializingRoutine);
      }
      if (self->social.isBeingTouched) {
        self->social.strokeRoutine = self->StartRoutine(StrokeRoutine(self));
        co_await engine::WaitFor(self->social.strokeRoutine);
      }
      // A slot closed on the way (a renovation, a smaller stack) is given up, and the guest chooses again.
      if (!SlotActive(*slot)) {
        lost = true;
        break;
      }
      self->WalkingPoll(destinationStatus);
      co_await engine::Seconds(kWalkingPoll);
    }
    if (lost) {
      // The claim is dropped only if this guest still holds it, so that a slot which has meanwhile
      // gone to another guest is not freed.
      if (self->nav.holdsTarget) SetSlotInUse(*slot, false);
      self->nav.holdsTarget = false;
      // Skips the use, so lastUsedGenerator still names the room that was really used last.
      continue;
    }
    self->use.generatorRoutine = self->StartRoutine(GeneratorBehaviour(self, slot));
    co_await engine::WaitFor(self->use.generatorRoutine);
    // Set only after the use: HeadFor and BeginUse compare against the previous room to tell
    // whether the guest has changed rooms.
    self->nav.lastUsedGenerator = &SlotRoom(*slot);
  }
}

void Client::BeginChoosing() {
  const float boost = clientManager->SpeedBoost();
  // With an animator rate of 1, a speed of 3.5 and a boost of 2, this gives 1 * 3.5 * 2 / 7 = 1.
  if (animator != nullptr) animator->speed = dog.speedAnimator * dog.speedDefault * boost / kWalkingReference;
  use.usingGenerator = false;
  if (nav.navAgent != nullptr) {
    // The agent must be on before the next Move, which passes no destination to a disabled agent.
    nav.navAgent->SetEnabled(true);
    nav.navAgent->angularSpeed = kAngularSpeed;
  }
  ApplySpeed(1);
  SetStatus(clientManager->statusStringIdle);
}

// The boost is read anew at each call, so a change to it reaches a walking guest with its next
// poll.
void Client::ApplySpeed(float factor) {
  if (nav.navAgent != nullptr) nav.navAgent->SetSpeed(dog.speedDefault * clientManager->SpeedBoost() * factor);
}

// Offers the guest its last slot again before searching. The count of repeats goes into that
// decision and returns to 0 as soon as the guest looks elsewhere.
GeneratorItem* Client::ChooseNextSlot() {
  GeneratorItem* last = nav.lastUsedGeneratorItem;
  // The null check has to come first, since a new guest has no last slot.
  const bool lastUsable = last != nullptr && !SlotInUse(*last) && SlotActive(*last);
  const float lastTimespan = nav.lastUsedGenerator != nullptr ? RoomTimespan(*nav.lastUsedGenerator) : 0;
  if (TakesLastSlotAgain(lastUsable, nav.generatorRepeatCount, lastTimespan, engine::World::Current().GetRandom())) {
    ++nav.generatorRepeatCount;
    return last;
  }
  nav.generatorRepeatCount = 0;
  return GetAvailableGeneratorItem();
}

GeneratorItem* Client::GetAvailableGeneratorItem() {
  std::vector<GeneratorItem*> candidates;
  // Only slots that stand in the hotel now: one whose room stands aside would be given up at once, and the
  // guest would choose again in the same frame without end.
  for (GeneratorItem* item : clientManager->AvailableSlots()) {
    if (!SlotInUse(*item) && SlotActive(*item)) candidates.push_back(item);
  }
  std::vector<int> roomNos;
  roomNos.reserve(candidates.size());
  // Built in the order of the candidates, so the index chosen from the room numbers also picks the
  // slot. Several free slots of one room appear as repeated numbers.
  for (GeneratorItem* item : candidates) roomNos.push_back(RoomNumber(SlotRoom(*item)));
  const int chosen = ChooseSlotByNeeds(roomNos, needs.value, clientManager->tables.needs.needs,
                                       nav.lastUsedGeneratorItem != nullptr, engine::World::Current().GetRandom());
  // A negative index means that no slot was chosen; the caller then lets the guest wander.
  return chosen < 0 ? nullptr : candidates[chosen];
}

void Client::HeadFor(GeneratorItem& item) {
  const Generator& room = SlotRoom(item);
  // Thoughts about the change are for guests that come from another room; the first walk and a
  // return to the same room skip them.
  if (nav.lastUsedGenerator != nullptr && nav.lastUsedGenerator != &room) {
    // The draw runs from 0 to 19, and one draw decides both things. Values 0 to 4 show the emoji
    // and also give a thought about the room just left, 5 to 9 give that thought alone, and 10 to
    // 19 give one about the room ahead.
    const int r = engine::World::Current().GetRandom().Range(0, kAfterThoughtChances);
    if (r < kEmojiBelow && clientManager->hooks.showEmoji) clientManager->hooks.showEmoji(*this, RoomEmoji(room));
    if (r < kAfterBelow) {
      SetRandomThought(RoomThoughtsAfter(*nav.lastUsedGenerator), false);
    } else {
      SetRandomThought(RoomThoughtsBefore(room), false);
    }
  }
  nav.currentTarget = &item;
  nav.lastUsedGeneratorItem = &item;
  Move(SlotPosition(item));
  // Marked as in use while the guest is still on its way, so that other guests' searches pass it
  // over.
  SetSlotInUse(item, true);
  nav.holdsTarget = true;
}

// One check on the way to a slot. It sets status, animation and speed anew each time, which also
// undoes what a talk or a stroke has changed.
void Client::WalkingPoll(const std::string& destinationStatus) {
  ClientManager& manager = *clientManager;
  const float boost = manager.SpeedBoost();
  SetStatus(destinationStatus);
  if (animator != nullptr) animator->speed = dog.speedAnimator * dog.speedDefault * boost / kWalkingReference;
  const glm::vec3 here = Position();
  bool inZone = false;
  for (const ClientManager::AreaNavigationBehavior& zone : manager.areaNavigationBehaviors) {
    if (!Inside(here, zone.centre, zone.width, zone.height)) continue;
    inZone = true;
    // Where zones overlap, the last match in the list decides the animation, while the speed is
    // the same for all of them.
    PlayAnimation(zone.animationTag);
    ApplySpeed(kZoneSpeed);
  }
  // Polls inside a zone do not count as run cycles, so a guest that arrives through one keeps its
  // first thought and its wave until it is outside.
  if (inZone) return;
  PlayAnimation(ClientManager::animationRun);
  ApplySpeed(1);
  // True for one poll at most: the first outside a zone, before the guest has used a room.
  if (life.runCycles == 0 && nav.lastUsedGenerator == nullptr) {
    SetRandomThought(manager.tables.thoughtInitial, false);
    // The hook takes precedence over the loaded game state. With neither there, the tutorial
    // counts as unfinished and no wave is shown.
    const bool tutorialDone = manager.hooks.ftueDone
                                  ? manager.hooks.ftueDone()
                                  : (GameManager::instance != nullptr && GameManager::instance->loaded.ftueDone);
    if (tutorialDone && manager.hooks.showEmoji) manager.hooks.showEmoji(*this, kWaveEmoji);
  }
  ++life.runCycles;
}

glm::vec3 Client::RandomFloorPoint() {
  const std::vector<Generator*>& rooms = clientManager->Rooms();
  int n = 0;
  for (size_t i = 0; i < rooms.size(); ++i) {
    // Ends as one past the last built place, the exclusive upper bound of the draw below: with
    // places 0 and 1 built, n is 2 and the draw gives 0 or 1.
    if (RoomBuilt(*rooms[i])) n = static_cast<int>(i) + 1;
  }
  // With nothing built the guest stays where it is, and its walk ends at once.
  if (n == 0) return Position();
  engine::RandomGenerator& random = engine::World::Current().GetRandom();
  const Generator& room = *rooms[random.Range(0, n)];
  const glm::vec2 size = RoomFloorSize(room);
  // A third of the size to either side keeps the point away from the walls: on a floor 9 wide it
  // lies within 3 of the centre. The size's y runs along the world's z.
  const glm::vec3 point = RoomFloor(room) + glm::vec3(random.Range(-size.x * kFloorSpread, size.x * kFloorSpread), 0,
                                                      random.Range(-size.y * kFloorSpread, size.y * kFloorSpread));
  return clientManager->GetClosestNavigationPosition(point).value_or(point);
}

void Client::Move(glm::vec3 destination) {
  // Stored even when the agent is off. If no point of the mesh is found, the raw destination is
  // used.
  nav.destination = clientManager->GetClosestNavigationPosition(destination).value_or(destination);
  if (nav.navAgent != nullptr && nav.navAgent->Enabled()) nav.navAgent->SetDestination(nav.destination);
}

// Moves agent and dog together; if only the dog were moved, FollowAgent would put it back at the
// agent's place.
void Client::Warp(glm::vec3 target) {
  const glm::vec3 onMesh = clientManager->GetClosestNavigationPosition(target).value_or(target);
  if (nav.navAgent != nullptr) nav.navAgent->Warp(onMesh);
  GetTransform().SetPosition(onMesh);
}

bool Client::HasReachedDestination() const {
  // A missing or disabled agent counts as arrived, so the loops that wait for a walk to end cannot
  // hang on it.
  if (nav.navAgent == nullptr || !nav.navAgent->Enabled()) return true;
  return nav.navAgent->ReachedDestination();
}

glm::vec3 Client::Position() const { return GetTransform().Position(); }

// The result is a place in the list of rooms, not a room number. The first room that contains the
// dog wins, and -1 means it stands in none.
int Client::GetCurrentAreaIndex() const {
  const std::vector<Generator*>& rooms = clientManager->Rooms();
  const glm::vec3 here = Position();
  for (size_t i = 0; i < rooms.size(); ++i) {
    const glm::vec2 size = RoomFloorSize(*rooms[i]);
    if (Inside(here, RoomFloor(*rooms[i]), size.x, size.y)) return static_cast<int>(i);
  }
  return -1;
}

glm::vec3 Client::GetLookRotation(glm::vec3 targetPos) const {
  const glm::vec3 towards = targetPos - Position();
  // A target straight above or below has no direction on the floor, so the dog keeps its present
  // rotation.
  if (towards.x == 0 && towards.z == 0) return GetTransform().EulerAngles();
  // The angle is measured from +z towards +x: a target along +z gives 0 and one along +x gives 90.
  return {0, glm::degrees(std::atan2(towards.x, towards.z)), 0};
}

void Client::FollowAgent() {
  engine::NavAgent* agent = nav.navAgent;
  // While the agent is off, the dog's place belongs to others, such as the tween that lays it in a
  // bath or bed.
  if (agent == nullptr || !agent->Enabled()) return;
  engine::Transform& transform = GetTransform();
  if (nav.placedByTween) {
    // A tween moves the dog; the agent keeps up so that the crowd steers others round it.
    agent->Warp(transform.Position());
    return;
  }
  transform.SetPosition(agent->Position());
  const glm::vec3 velocity = agent->Velocity();
  const float speed = glm::length(glm::vec2(velocity.x, velocity.z));
  if (speed > kMovingSpeed) {
    transform.SetEulerAngles({0, agent->Heading(), 0});
  } else {
    // A slow agent takes over the dog's heading rather than the reverse. The turn made by
    // BeginUse's tween therefore survives, and the next walk starts from the way the dog faces.
    agent->SetHeading(transform.EulerAngles().y);
  }
  // The gaits' paws plant at the clip's own ground speed, so the animation runs at the pace the dog moves.
  if (animator != nullptr && gaitSpeed > 0 &&
      (AnimatorIsIn(ClientManager::animationWalk) || AnimatorIsIn(ClientManager::animationRun))) {
    // The clip's ground speed shrinks with the dog: at scale 0.5, a clip made for speed 2 covers 1
    // unit a second, so a dog moving at 2 needs it played twice as fast.
    const float clip = AnimatorIsIn(ClientManager::animationWalk) ? gaitSpeed : runSpeed;
    if (clip > 0) animator->speed = speed / (clip * transform.LocalScale().x);
  }
  nav.myLastPosition = transform.Position();
}

void Client::PlayAnimation(std::string_view state) {
  // Asking for the state that already plays changes nothing, so the polls can call this repeatedly
  // without restarting the clip.
  if (animator == nullptr || state.empty() || animator->IsInState(state)) return;
  animator->CrossFade(state, kCrossFade);
}

bool Client::AnimatorIsIn(std::string_view state) const { return animator != nullptr && animator->IsInState(state); }

void Client::Bark() {
  ClientManager& manager = *clientManager;
  // The time is shared by all guests and is noted even if the bark goes unheard, because AfterUse
  // spaces barks by it.
  manager.lastBarkSoundPlayTime = manager.RealTime();
  if (!manager.hooks.cameraFocus || !manager.hooks.bark) return;
  const float d = glm::length(manager.hooks.cameraFocus() - Position());
  // The second value is the inverse of the age, held between 1 and 1.5: age 0.8 gives 1.25, age
  // 0.5 is cut from 2 to 1.5, and from age 1 on it is 1. The floor of 0.01 prevents a division by
  // zero.
  if (d < kHearingDistance)
    manager.hooks.bark(HeardVolume(kBarkLoudness, d), std::clamp(1 / std::max(dog.profile.age, 0.01f), 1.0f, 1.5f));
}

}  // namespace paw
