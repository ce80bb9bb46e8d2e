// A guest's company: conversations in the hotel's one group of up to three guests, with topics, answers and
// their places round a meeting point; and its reaction while the player strokes it.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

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
#include "game/world/client_rooms.h"
#include "game/world/client_rules.h"

namespace paw {

namespace {

constexpr float kCompanyDistance = 5;  // units within which a ready guest is asked to talk
constexpr float kSlotClearance = 4;    // units a meeting point keeps from every slot
constexpr double kConversationSeconds = 15;
constexpr float kCircleRadius = 1.25f;    // × the dog's scale
constexpr float kReplaceDistance = 0.5f;  // units off its place before a member steps back
// A step of 2 units turns the dog in 0.2 s and walks it there in 0.5 s, both starting together.
constexpr float kTurnPerUnit = 0.1f;      // seconds of turning a unit of the step
constexpr float kStepPerUnit = 0.25f;     // seconds of walking a unit of the step
constexpr float kFaceSeconds = 0.5f;
constexpr float kTickMin = 0.5f, kTickMax = 1;        // seconds between two conversation ticks
constexpr int kCooldownMin = 25, kCooldownMax = 100;  // whole seconds after a conversation
constexpr double kStrokeTick = 0.35;                  // seconds
constexpr int kMiddleRooms[] = {0, 1, 5, 9};          // rooms whose meeting points move toward the floor's middle

bool Contains(const std::vector<Client*>& clients, const Client* client) {
  return std::find(clients.begin(), clients.end(), client) != clients.end();
}

}  // namespace

// The group belongs to the manager and is shared by its members, so membership is looked up there
// afresh and no copy is kept on the guest.
bool Client::InSocializingGroup() const { return Contains(clientManager->socializingGroup.clients, this); }

// The cooldown must have run below zero; at exactly 0 the guest still declines. Being in the group
// already does not count against it, which is what lets a third guest find the conversation
// through one of its members.
bool Client::IsAvailableToSocialize() const {
  return social.socializingCooldown < 0 && !use.usingGenerator && !life.leaveRoutine;
}

// Measured flat, on x and z only, so height differences never excuse a spot. Rooms not yet built
// are skipped, and a point exactly 4 units from a slot passes.
bool Client::IsTooCloseToGenerators(glm::vec3 pos) const {
  for (const Generator* room : clientManager->Rooms()) {
    if (!RoomBuilt(*room)) continue;
    for (glm::vec3 slot : RoomSlotPositions(*room)) {
      if (glm::distance(glm::vec2(slot.x, slot.z), glm::vec2(pos.x, pos.z)) < kSlotClearance) return true;
    }
  }
  return false;
}

// Does nothing for a guest that is not a member, so the routine may call it after the group was
// already ended. The speaker and topic starter pointers are cleared with the membership, or
// NextSpeech would go on judging by a guest that has gone. The last one out resets the group.
void Client::LeaveSocializingGroup() {
  if (clientManager == nullptr) return;
  ClientManager::SocializingGroup& group = clientManager->socializingGroup;
  const auto found = std::find(group.clients.begin(), group.clients.end(), this);
  if (found == group.clients.end()) return;
  group.clients.erase(found);
  if (group.clientLastSpoke == this) group.clientLastSpoke = nullptr;
  if (group.clientLastTopicStarter == this) group.clientLastTopicStarter = nullptr;
  if (group.clients.empty()) group.Reset();
}

// Runs one guest's side of a talk: look for company, hold the conversation, then return to the
// crowd. Every member runs its own copy against the one shared group. A guest that another has put
// in the group skips the search and goes straight to talking.
engine::Routine Client::SocializingRoutine(Client* self) {
  ClientManager& manager = *self->clientManager;
  ClientManager::SocializingGroup& group = manager.socializingGroup;
  engine::RandomGenerator& random = engine::World::Current().GetRandom();
  if (self->social.socializingCooldown < 0 && !self->InSocializingGroup()) {
    const glm::vec3 here = self->Position();
    for (Client* other : manager.clientPool) {
      if (other == self || !other->GetObject().ActiveSelf() || !other->IsAvailableToSocialize()) continue;
      if (glm::distance(other->Position(), here) > kCompanyDistance) continue;
      // With the group empty this forms one. With two members, a partner among them means joining,
      // while a partner outside gives neither. At three members nobody is added.
      const Company company = SeekCompany(other->InSocializingGroup(), static_cast<int>(group.clients.size()));
      if (company == Company::kFormGroup) {
        const glm::vec3 midpoint = (here + other->Position()) / 2.0f;
        glm::vec3 meeting = manager.GetClosestNavigationPosition(midpoint).value_or(midpoint);
        const int area = self->GetCurrentAreaIndex();
        // The area index also picks the room, and this search admits just the listed values before
        // it is used on Rooms(). The point then moves halfway to the floor's centre: x 4 with a
        // centre at x 0 becomes 2.
        if (std::find(std::begin(kMiddleRooms), std::end(kMiddleRooms), area) != std::end(kMiddleRooms)) {
          meeting = (meeting + RoomFloor(*manager.Rooms()[area])) / 2.0f;
        }
        // Not by a slot, and not where the talk would block the way.
        if (self->IsTooCloseToGenerators(meeting) || !manager.HasRoomToTalk(meeting)) continue;
        // The old state goes before the new members enter. The founder's first topic has no
        // gesture, as it is about to walk to its place, but it stamps the time, so the first
        // answer waits more than 1.5 s.
        group.Reset();
        group.position = meeting;
        group.clients = {self, other};
        self->TopicCreate(false);
      } else if (company == Company::kJoinGroup && !self->InSocializingGroup()) {
        // The loop runs on after a group forms or is joined, so without the membership test the
        // next member it meets would add this guest a second time.
        group.clients.push_back(self);
      }
    }
  }
  // Nothing about the guest has been changed up to here, so leaving needs no clean-up.
  if (!self->InSocializingGroup()) co_return;

  // Needs the membership settled first, since it picks whom to think about from the group's list.
  self->SetSocialThought(false);
  self->SetStatus(manager.statusStringSocializing);
  // The talkers step out of the crowd for the talk, so that nobody passing a doorway waits behind them.
  self->nav.placedByTween = true;
  if (self->nav.navAgent != nullptr) self->nav.navAgent->SetEnabled(false);
  engine::Transform& transform = self->GetTransform();
  double t = 0;
  bool firstTick = true;
  // The time is the sum of the pauses, tested before each tick. A talk at 14.9 s therefore starts
  // one more tick and may end just under a second late.
  while (t < kConversationSeconds) {
    // Somebody else may have ended the group (a renovation, a new group): the talk is over then.
    if (!self->InSocializingGroup()) break;
    // A lone member has nobody to answer it. Ending here also means that at least two members
    // remain for the speech rules and the division of the circle below.
    if (group.clients.size() == 1) {
      group.Reset();
      break;
    }
    // Built anew each tick, because the other members' routines change the group while this one
    // waits.
    const ConversationState speech{group.topic != nullptr,        manager.RealTime() - group.lastSpokeTime,
                                   group.clientLastSpoke == self, group.clientLastTopicStarter == self,
                                   group.topicResponseCount,      static_cast<int>(group.clients.size())};
    // With two members, A opens and the count is 0, so A keeps silent and B answers. The count is
    // then 1, which is members − 1, and B, not being the opener, raises the next topic once the
    // gap has passed again.
    switch (NextSpeech(speech)) {
      case Speech::kOpenTopic: self->TopicCreate(true); break;
      case Speech::kRespond: self->TopicRespond(true); break;
      case Speech::kNone: break;
    }
    // Each member stands at its own place round the meeting point.
    const auto place = std::find(group.clients.begin(), group.clients.end(), self) - group.clients.begin();
    // Two members stand opposite each other and three stand 120 degrees apart. When someone joins
    // or leaves, the angles change and the distance test below sends the others to their new
    // places.
    const float angle = static_cast<float>(place) * glm::two_pi<float>() / static_cast<float>(group.clients.size());
    const glm::vec3 around =
        group.position + kCircleRadius * transform.LocalScale().x * glm::vec3(std::cos(angle), 0, std::sin(angle));
    glm::vec3 target = manager.GetClosestNavigationPosition(around).value_or(around);
    // Keeping the guest's own height makes the distance flat and stops the tween from lifting or
    // sinking it.
    target.y = transform.Position().y;
    const float distance = glm::distance(target, transform.Position());
    // The first tick always takes the step, even from close by, so that the guest ends up idle and
    // facing the meeting point. Later, offsets of up to half a unit are left alone.
    if (distance > kReplaceDistance || firstTick) {
      self->PlayAnimation(ClientManager::animationWalk);
      // A long step can outlast a tick: 6 units take 1.5 s. The old tweens must go before a new
      // step starts from where the guest now stands, or both would drive the transform.
      engine::KillTweens(transform);
      // Copied, since the group may be reset or moved before the step completes.
      const glm::vec3 meeting = group.position;
      engine::Rotate(transform, self->GetLookRotation(target), distance * kTurnPerUnit);
      engine::Move(transform, target, distance * kStepPerUnit).OnComplete([self, meeting] {
        engine::Rotate(self->GetTransform(), self->GetLookRotation(meeting), kFaceSeconds);
        self->PlayAnimation(ClientManager::animationIdle);
      });
    }
    firstTick = false;
    // Applied once a tick, so a full talk gives these effects some 15 to 30 times, depending on
    // the random pauses.
    self->ProcessNeedSatisfaction(manager.tables.needs.socializingNeedEffects);
    const float pause = random.Range(kTickMin, kTickMax);
    co_await engine::Seconds(pause);
    t += pause;
  }
  self->SetSocialThought(true);
  // The upper bound is exclusive for whole numbers, so this gives 25 to 99.
  self->social.socializingCooldown = random.Range(kCooldownMin, kCooldownMax);
  self->LeaveSocializingGroup();
  // Back to the walk it was on.
  engine::KillTweens(transform);
  self->nav.placedByTween = false;
  if (self->nav.navAgent != nullptr) self->nav.navAgent->SetEnabled(true);
  self->Warp(transform.Position());
  self->ApplySpeed(1);
  self->Move(self->nav.destination);
}

// Makes this guest both last speaker and topic starter and sets the answers back to 0, so it stays
// silent until another speaks. With no favourite topic the group has none, and NextSpeech then
// lets nobody speak.
void Client::TopicCreate(bool withAnimation) {
  ClientManager::SocializingGroup& group = clientManager->socializingGroup;
  group.clientLastSpoke = this;
  group.clientLastTopicStarter = this;
  group.lastSpokeTime = clientManager->RealTime();
  group.topic = dog.topicFavourite;
  group.topicResponseCount = 0;
  if (group.topic != nullptr && clientManager->hooks.showEmoji)
    clientManager->hooks.showEmoji(*this, group.topic->icon);
  Bark();
  if (withAnimation) {
    static constexpr const char* kSpeeches[] = {ClientManager::animationSpeak, ClientManager::animationJump,
                                                ClientManager::animationSpin};
    PlayAnimation(kSpeeches[engine::World::Current().GetRandom().Range(0, 3)]);
  }
}

// Leaves the topic starter as it is, so the opener cannot open the next topic too. The count is of
// answers, not of members who answered: among three, the opener may itself give the second one.
void Client::TopicRespond(bool withAnimation) {
  ClientManager::SocializingGroup& group = clientManager->socializingGroup;
  group.clientLastSpoke = this;
  group.lastSpokeTime = clientManager->RealTime();
  ++group.topicResponseCount;
  if (group.topic != nullptr && clientManager->hooks.showEmoji)
    clientManager->hooks.showEmoji(*this, group.topic->iconResponsePositive);
  Bark();
  if (withAnimation) {
    static constexpr const char* kSpeeches[] = {ClientManager::animationSpeak, ClientManager::animationJump,
                                                ClientManager::animationSpin};
    PlayAnimation(kSpeeches[engine::World::Current().GetRandom().Range(0, 3)]);
  }
}

// On leaving, a random parting thought; otherwise one about a random other member, filled in from
// that dog's breed, name and traits and this guest's own favourite room.
void Client::SetSocialThought(bool leaving) {
  engine::RandomGenerator& random = engine::World::Current().GetRandom();
  if (leaving) {
    SetThought("emojiSmileCuteUI", LeavingConversationText(random.Range(0, kLeavingThoughtCount)), false);
    return;
  }
  const std::vector<Client*>& members = clientManager->socializingGroup.clients;
  std::vector<Client*> others;
  for (Client* member : members) {
    if (member != this) others.push_back(member);
  }
  Client* partner = nullptr;
  // Without another member the guest thinks about itself, so the partner is never null.
  if (others.empty()) {
    partner = members.empty() ? this : members.front();
  } else {
    // A group of three leaves two others, each with an even chance; with one other, front and back
    // are the same dog.
    partner = random.Range(0, 2) == 0 ? others.front() : others.back();
  }
  const GameTables& tables = clientManager->tables;
  const BreedType& breed = tables.types[partner->dog.typeClass];
  ConversationPartner about;
  about.name = partner->dog.profile.name;
  if (!breed.observations.empty())
    about.observation = breed.observations[random.Range(0, static_cast<int>(breed.observations.size()))];
  if (partner->dog.traitNeutral != nullptr) about.neutralTrait = partner->dog.traitNeutral->name;
  if (partner->dog.traitNegative != nullptr) about.negativeTrait = partner->dog.traitNegative->name;
  // The room may have no record, in which case the verb stays empty.
  const RoomType* favourite = clientManager->RoomRecord(dog.bonusGeneratorNo);
  SocialThought said = JoiningConversationThought(random.Range(0, kJoiningThoughtCount), about,
                                                  favourite ? favourite->activityVerb : "");
  SetThought(std::move(said.emoji), std::move(said.text), false);
}

// Repeats every 0.35 s while the touch lasts and notices its end at the next tick. Setting the
// speed to 0 each time also overrules a speed given in between.
engine::Routine Client::StrokeRoutine(Client* self) {
  ClientManager& manager = *self->clientManager;
  while (self->social.isBeingTouched) {
    if (self->nav.navAgent != nullptr) self->nav.navAgent->SetSpeed(0);
    // Both animation states count as being stroked; testing just one would restart the animation
    // and change the thought during a long stroke.
    if (!self->AnimatorIsIn(ClientManager::animationStroke) && !self->AnimatorIsIn(ClientManager::animationStroking)) {
      self->SetStrokeThought();
      self->PlayAnimation(ClientManager::animationStroke);
    }
    self->SetStatus(manager.statusStringStroke);
    if (manager.hooks.showHearts) manager.hooks.showHearts(*self);
    if (manager.hooks.rumble) manager.hooks.rumble(self->dog.voicePitch);
    if (manager.hooks.vibrateStroke) manager.hooks.vibrateStroke();
    self->ProcessNeedSatisfaction(manager.tables.needs.strokeNeedEffects);
    co_await engine::Seconds(kStrokeTick);
  }
}

}  // namespace paw
