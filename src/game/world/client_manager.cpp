/*
 * Keeps a fixed pool of dogs moving between off stage and the hotel. A repeating spawner step
 * first restores the player's own dogs, then compares guests with open slots and either lets one
 * guest in or leaves it for the next car. Ways in meet in CreateClient, which picks a pooled dog,
 * and ActivateAt, which hides it, gives it a place and a profile and switches it on. That switch
 * runs Client::OnEnable, which raises the guest count the spawner reads, while OnDisable lowers
 * it. Scene queries go through optional hooks with fallbacks, and the pickup queue's order decides
 * where its waiting guests stand.
 */
#include "game/world/client_manager.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/anim/animator.h"
#include "engine/nav/nav_crowd.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/tables/game_tables.h"
#include "game/world/client.h"
#include "game/world/client_rooms.h"
#include "game/world/client_rules.h"
#include "game/world/generator.h"
#include "game/world/guest_rules.h"

namespace paw {

namespace {

constexpr float kFloorSpread = 1.0f / 3;       // initial guests stand within a third of a floor's size of its centre
constexpr int kDelayMin = 10, kDelayMax = 45;  // whole seconds before a delayed guest arrives

// The saved list holds each of the player's dogs once; a dog in the hotel carries a copy of its entry.
bool SameDog(const ClientProfile& a, const ClientProfile& b) {
  return a.name == b.name && a.sex == b.sex && a.age == b.age && a.type == b.type && a.variation == b.variation &&
         a.neutralTrait == b.neutralTrait && a.negativeTrait == b.negativeTrait && a.isCustom == b.isCustom;
}

}  // namespace

ClientManager::ClientManager(const GameTables& tables) : tables(tables) {}

ClientManager::~ClientManager() = default;

// The unlock hook has to be set before this runs to have an effect here; without it the cards are
// granted from a default progress.
void ClientManager::Awake() {
  instance = this;
  const UnlockProgress progress = hooks.unlockProgress ? hooks.unlockProgress() : UnlockProgress{};
  GrantUnlockedCards(grantedCards, tables.types, tables.cardTypes, progress);
}

// Capacity is worked out before the routine starts because SpawnerStep passes it to MayAddGuest.
// The routine waits first, so the first step comes five seconds later.
void ClientManager::Start() {
  CalculateClientCapacity();
  StartRoutine(SpawnerRoutine(this));
}

// Empties the group and its topic only; the meeting point, the last speaking time and the last
// speakers keep their values.
void ClientManager::SocializingGroup::Reset() {
  clients.clear();
  topic = nullptr;
  topicResponseCount = 0;
}

void ClientManager::OnDestroy() {
  // Cleared only while it still points here, so a manager that registered later keeps its place.
  if (instance == this) instance = nullptr;
}

void ClientManager::Update(float dt) {
  if (crowd == nullptr) return;
  // The crowd moves before the dogs are placed, so each active dog follows this frame's agent
  // position and not the last one's.
  crowd->Update(dt);
  for (Client* client : clientPool) {
    if (client->GetObject().ActiveSelf()) client->FollowAgent();
  }
}

Client& ClientManager::AddToPool(engine::Object& dogObject, int type, int variation, engine::NavAgent* agent) {
  // The object is switched off before it gets its Client, because Client::OnEnable dereferences
  // clientManager, which is set only two lines below, and would count the dog as a guest.
  dogObject.SetActive(false);
  Client& client = dogObject.AddComponent<Client>();
  client.clientManager = this;
  client.animator = dogObject.GetComponent<engine::Animator>();
  client.dog.typeClass = type;
  client.dog.typeVariation = variation;
  client.dog.profile.type = type;
  client.dog.profile.variation = variation;
  client.dog.type = tables.types[type].name;
  client.needs.value.assign(tables.needs.needs.size(), 1.0f);
  client.nav.navAgent = agent;
  dogObject.GetTransform().SetPosition(kParked);
  clientPool.push_back(&client);
  return client;
}

engine::Routine ClientManager::SpawnerRoutine(ClientManager* self) {
  while (true) {
    co_await engine::Seconds(kSpawnerSeconds);
    self->SpawnerStep();
  }
}

void ClientManager::SpawnerStep() {
  // Runs before the counts are read, so a player's dog activated here already counts against the
  // slots and capacity below.
  CreateMissingCustomClients();
  const int openSlots = OpenSlotCount();
  // The floor of 1 avoids a division by zero: 6 guests over 12 slots give 0.5, while 6 guests with
  // no open slot give 6.
  clientRatio = static_cast<float>(clientCountCurrent) / static_cast<float>(std::max(openSlots, 1));
  const bool tutorialDone =
      hooks.ftueDone ? hooks.ftueDone() : (GameManager::instance != nullptr && GameManager::instance->loaded.ftueDone);
  if (!WantsGuest(clientCountCurrent, openSlots) ||
      !MayAddGuest(clientCountCurrent, openSlots, clientCapacityCurrent, tutorialDone))
    return;
  // A guest walks in unseen where the player is not looking; with both arrival points in view the next car
  // brings it instead.
  for (glm::vec3 arrival : {kArrivalNear, kArrivalKerb}) {
    if (PositionVisible(arrival)) continue;
    CreateClient(GetClosestNavigationPosition(arrival).value_or(arrival));
    pickup.clientsToCreate = 0;
    return;
  }
  // Set, not added to, so repeated steps with both points in view still leave one guest waiting
  // for the car.
  pickup.clientsToCreate = 1;
}

Client* ClientManager::CreateClient(std::optional<glm::vec3> customPos, const ClientProfile* customClientProfile) {
  Client* chosen = nullptr;
  if (customClientProfile == nullptr) {
    // The first free dog of an available breed wins. Client::Leave moves a departing dog to the
    // next-to-last place, so dogs ahead of it get their turn before it returns.
    for (Client* client : clientPool) {
      if (!client->GetObject().ActiveSelf() && IsAvailable(client->dog.typeClass)) {
        chosen = client;
        break;
      }
    }
  } else {
    const auto qualifies = [&](const Client& client) {
      return client.dog.profile.type == customClientProfile->type &&
             client.dog.profile.variation == customClientProfile->variation;
    };
    if (customClientProfile->isCustom) {
      // A player's dog takes over an ordinary guest of its breed and colour before it waits for a free one.
      for (Client* client : clientPool) {
        if (qualifies(*client) && !client->dog.profile.isCustom) {
          chosen = client;
          break;
        }
      }
    }
    // Reached by a profile that isn't custom, or by a custom one that found no ordinary dog to
    // take over. Only inactive dogs count here, whatever profile they still carry, and IsAvailable
    // is not asked.
    if (chosen == nullptr) {
      for (Client* client : clientPool) {
        if (qualifies(*client) && !client->GetObject().ActiveSelf()) {
          chosen = client;
          break;
        }
      }
    }
  }
  if (chosen == nullptr) return nullptr;
  return ActivateAt(*chosen, customPos, customClientProfile);
}

Client* ClientManager::ActivateAt(Client& client, std::optional<glm::vec3> customPos, const ClientProfile* profile) {
  // A copy: the profile may be the dog's own, which the hide below leaves but the profile step replaces.
  std::optional<ClientProfile> given;
  if (profile != nullptr) given = *profile;
  // Hiding first releases what the dog held in an earlier stay, and makes the activation below a
  // real change from off to on, so OnEnable restarts its routines even for a guest that was in the
  // hotel.
  HideClient(client);
  const glm::vec3 wanted = customPos.value_or(kEntrance);
  client.GetTransform().SetPosition(GetClosestNavigationPosition(wanted).value_or(wanted));
  SetClientProfile(client, given ? &*given : nullptr);
  // Comes last, since OnEnable starts the navigation and need routines, which should find the new
  // profile in place.
  client.GetObject().SetActive(true);
  return &client;
}

void ClientManager::CreateClients(int amount) {
  const std::vector<Generator*>& rooms = Rooms();
  // One past the last built room's index, not a count: rooms built at 0 and 3 give n = 4. It stays
  // 0 when none is built, and the guests then stand at the entrance.
  int n = 0;
  for (size_t i = 0; i < rooms.size(); ++i) {
    if (RoomBuilt(*rooms[i])) n = static_cast<int>(i) + 1;
  }
  engine::RandomGenerator& random = engine::World::Current().GetRandom();
  for (int i = 0; i < amount; ++i) {
    glm::vec3 point = kEntrance;
    if (n > 0) {
      const Generator& room = *rooms[random.Range(0, n)];
      const glm::vec3 floor = RoomFloor(room);
      const glm::vec2 size = RoomFloorSize(room);
      // The offset is drawn separately for x and z: a floor 12 units wide puts the guest within 4
      // units of the centre along x.
      point = floor + glm::vec3(random.Range(-size.x * kFloorSpread, size.x * kFloorSpread), 0,
                                random.Range(-size.y * kFloorSpread, size.y * kFloorSpread));
    }
    const glm::vec3 onMesh = GetClosestNavigationPosition(point).value_or(point);
    if (Client* client = CreateClient(onMesh)) {
      // Activation warps a dog with an agent to the entrance, so the drawn point has to be applied
      // again afterwards.
      client->Warp(onMesh);
      client->life.runCycles = 1;  // already inside: no greeting as at an arrival
    }
  }
}

void ClientManager::CreateMissingCustomClients() {
  if (customClients.empty()) return;
  for (const ClientProfile& profile : customClients) {
    const bool inHotel = std::any_of(clientPool.begin(), clientPool.end(), [&](const Client* client) {
      return client->GetObject().ActiveSelf() && client->dog.profile.isCustom && SameDog(client->dog.profile, profile);
    });
    // A null result is ignored: with no matching dog to use, the profile stays missing and the
    // next spawner step tries again.
    if (!inHotel) CreateClient(kEntrance, &profile);
  }
}

void ClientManager::HideClient(Client& client) {
  // The slot is freed only when this guest holds it: another guest may have taken it since.
  if (GeneratorItem* item = client.nav.currentTarget; item != nullptr && client.nav.holdsTarget) {
    ResetSlot(*item);
  }
  // Cleared after the slot is freed, so hiding the same dog twice cannot free a slot that someone
  // else has taken in between.
  client.nav.holdsTarget = false;
  client.nav.currentTarget = nullptr;
  LeavePickupQueue(client);
  client.LeaveSocializingGroup();
  if (clientInFocus == &client) clientInFocus = nullptr;
  client.GetObject().SetActive(false);
  client.GetTransform().SetPosition(kHidden);
}

void ClientManager::HideAllClients() {
  // Walking the pool directly relies on HideClient leaving its order alone, unlike Client::Leave,
  // which erases and reinserts.
  for (Client* client : clientPool) HideClient(*client);
}

void ClientManager::SetNewGeneratorThoughts(const std::vector<Thought>& newGenThoughts) {
  // SetRandomThought needs a non-empty list.
  if (newGenThoughts.empty()) return;
  for (Client* client : clientPool) {
    if (client->GetObject().ActiveSelf()) client->SetRandomThought(newGenThoughts, true);
  }
}

std::optional<glm::vec3> ClientManager::GetClosestNavigationPosition(glm::vec3 point) const {
  // Without a mesh there is nothing to snap to; the callers in this file then use the raw point
  // through value_or.
  if (crowd == nullptr || crowd->Mesh() == nullptr) return std::nullopt;
  return crowd->Mesh()->SamplePosition(point, kSampleRadius);
}

bool ClientManager::HasRoomToTalk(glm::vec3 point) const {
  if (crowd == nullptr || crowd->Mesh() == nullptr) return true;
  constexpr float kOnFloor = 0.5f;  // units the straight walk may end short of the point it aims at
  std::vector<glm::vec3> corners;
  for (glm::vec3 way : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
    const glm::vec3 reach = point + kTalkRoom * way;
    // A straight walk there: the path has no corner between its ends.
    if (!crowd->Mesh()->FindPath(point, reach, corners) || corners.size() > 2) return false;
    // Height is left out, so only the ground distance counts. With a reach of 3, a walk ending 2.6
    // units out passes and one ending 2.4 units out fails.
    if (glm::distance(glm::vec2(corners.back().x, corners.back().z), glm::vec2(reach.x, reach.z)) > kOnFloor)
      return false;
  }
  return true;
}

engine::Routine ClientManager::CreateClientLater(ClientManager* self) {
  const int delay = engine::World::Current().GetRandom().Range(kDelayMin, kDelayMax);
  co_await engine::Seconds(delay);
  // The dog is picked after the wait, from those free by then. Neither slots nor capacity are
  // checked on this way in.
  self->CreateClient(kEntrance);
}

void ClientManager::CreateClientWithDelay() { StartRoutine(CreateClientLater(this)); }

void ClientManager::JoinPickupQueue(Client& client) {
  // A guest already queued keeps its place, so joining twice neither duplicates it nor sends it to
  // the back.
  if (std::find(pickup.clientsToPickup.begin(), pickup.clientsToPickup.end(), &client) == pickup.clientsToPickup.end())
    pickup.clientsToPickup.push_back(&client);
}

void ClientManager::LeavePickupQueue(Client& client) {
  auto& queue = pickup.clientsToPickup;
  const auto found = std::find(queue.begin(), queue.end(), &client);
  // Done before the early return, so the car's current guest is cleared even when it is no longer
  // in the list.
  if (pickup.clientToPickup == &client) pickup.clientToPickup = nullptr;
  if (found == queue.end()) return;
  queue.erase(found);
  RearrangePickupQueue();
}

void ClientManager::RearrangePickupQueue() {
  for (size_t i = 0; i < pickup.clientsToPickup.size(); ++i) {
    Client& client = *pickup.clientsToPickup[i];
    // Guests still walking to the queue are passed over; LeaveRoutine calls this again once they
    // arrive and are marked ready. When the second of three leaves, the third moves from place 2
    // to place 1.
    if (client.life.readyForPickup) client.Move({QueuePlaceX(static_cast<int>(i)), 0, kQueueZ});
  }
}

// Unscaled, so changes to the game's time scale don't stretch or shorten intervals measured with
// it.
double ClientManager::RealTime() const { return engine::World::Current().GetClock().UnscaledTime(); }

float ClientManager::SpeedBoost() const {
  if (hooks.speedBoost) return hooks.speedBoost();
  return GameManager::instance != nullptr ? GameManager::instance->boosts.speedBoost : 1.0f;
}

int ClientManager::OpenSlotCount() const {
  return hooks.openSlotCount ? hooks.openSlotCount() : Generator::generatorItemCountCurrent;
}

const std::vector<Generator*>& ClientManager::Rooms() const { return Generator::generators; }

std::vector<GeneratorItem*> ClientManager::AvailableSlots() const {
  return hooks.availableSlots ? hooks.availableSlots() : Generator::generatorItemsAvailable;
}

bool ClientManager::PositionVisible(glm::vec3 point) const {
  if (hooks.positionVisible) return hooks.positionVisible(point);
  const engine::Camera* camera = engine::Camera::Main();
  // With no main camera nothing counts as visible: the spawner then lets guests walk in, and
  // queued guests the car isn't fetching vanish at their next check.
  return camera != nullptr && camera->SeesPoint(point);
}

int ClientManager::ActiveCount() const {
  return static_cast<int>(std::count_if(clientPool.begin(), clientPool.end(),
                                        [](const Client* client) { return client->GetObject().ActiveSelf(); }));
}

// The result points into the tables and is null when no record has that number, so callers must
// check it.
const RoomType* ClientManager::RoomRecord(int generatorNo) const {
  for (const RoomType& room : tables.rooms) {
    if (room.generatorNo == generatorNo) return &room;
  }
  return nullptr;
}

}  // namespace paw
