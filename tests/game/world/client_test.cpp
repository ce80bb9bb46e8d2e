// The guests in a small hotel: a stay from the entrance through rooms to the kerb, the spawner and the pool,
// what hiding a guest gives back, conversations, and the needs over time.
#include <gtest/gtest.h>

#include <algorithm>

#include "client_fixture.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/world/client_rules.h"

namespace paw::testing {
namespace {

TEST_F(ClientTest, AGuestArrivesUsesRoomsGoesHomeAndVanishesOffScreen) {
  // Two guests who stay and one who is due home: the hotel keeps at least three before anybody leaves.
  std::vector<Client*> guests;
  for (int i = 0; i < 3; ++i) guests.push_back(manager->CreateClient());
  ASSERT_TRUE(std::all_of(guests.begin(), guests.end(), [](Client* c) { return c != nullptr; }));
  EXPECT_EQ(manager->clientCountCurrent, 3);
  Client& leaver = *guests[0];
  EXPECT_LT(FlatDistance(leaver.Position(), ClientManager::kEntrance), 0.5f);
  EXPECT_GE(leaver.life.timeToSpend, 90);
  EXPECT_LT(leaver.life.timeToSpend, 240);
  for (Client* other : {guests[1], guests[2]}) other->life.timeToSpend = 1e6f;
  leaver.life.timeToSpend = 5;
  manager->clientRatio = 3.0f / 6;

  // It walks to a slot, uses it and is paid; the stay then ends at the next choice.
  int paid = 0;
  bool queued = false;
  for (int second = 0; second < 60 && !queued; ++second) {
    RunFor(1);
    paid = 0;
    for (Generator* room : Generator::generators) paid += room->producedInSession;
    queued = leaver.life.readyForPickup;
  }
  ASSERT_TRUE(queued) << leaver.status;
  EXPECT_GT(paid, 0);
  EXPECT_TRUE(leaver.nav.lastUsedGenerator != nullptr);
  // In view it waits at the head of the queue for the car.
  visible = true;
  RunFor(3);
  EXPECT_TRUE(leaver.GetObject().ActiveSelf());
  EXPECT_LT(FlatDistance(leaver.Position(), {QueuePlaceX(0), 0, kQueueZ}), 1.0f);
  ASSERT_EQ(manager->pickup.clientsToPickup.size(), 1u);
  // Out of view it waits only while the car is fetching it; then it is gone within a second, and its object
  // waits at the back of the pool.
  visible = false;
  manager->pickup.clientToPickup = &leaver;
  RunFor(2);
  EXPECT_TRUE(leaver.GetObject().ActiveSelf());
  manager->pickup.clientToPickup = nullptr;
  RunFor(1.1);
  EXPECT_FALSE(leaver.GetObject().ActiveSelf());
  EXPECT_EQ(manager->clientCountCurrent, 2);
  EXPECT_TRUE(manager->pickup.clientsToPickup.empty());
  EXPECT_EQ(manager->clientPool[manager->clientPool.size() - 2], &leaver);
  for (GeneratorItem* slot : Generator::generatorItemsAvailable) {
    const bool heldByStayer = guests[1]->nav.holdsTarget && guests[1]->nav.currentTarget == slot;
    const bool heldByOther = guests[2]->nav.holdsTarget && guests[2]->nav.currentTarget == slot;
    EXPECT_EQ(slot->inUse, heldByStayer || heldByOther) << "a slot is taken only by a guest that holds it";
  }
}

TEST_F(ClientTest, ASlotThatClosesOnTheWayIsGivenUpForAnother) {
  Client& guest = *manager->CreateClient();
  GeneratorItem* first = guest.nav.currentTarget;
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->inUse);
  // The hub's refresh after a smaller stack: the slot is hidden and no longer offered.
  first->GetObject().SetActive(false);
  auto& open = Generator::generatorItemsAvailable;
  open.erase(std::find(open.begin(), open.end(), first));
  RunFor(0.5);
  EXPECT_FALSE(first->inUse);
  ASSERT_NE(guest.nav.currentTarget, nullptr);
  EXPECT_NE(guest.nav.currentTarget, first);
  EXPECT_TRUE(guest.nav.currentTarget->inUse);
}

TEST_F(ClientTest, SlotsOfARoomStandingAsideAreNeverChosen) {
  // A room of a later hotel level stands aside while its slots are still offered: a guest that chose one
  // would give it up at once and choose again within the same frame, for ever.
  Generator::generators[1]->GetObject().SetActive(false);
  for (int i = 0; i < 4; ++i) {
    Client* guest = manager->CreateClient();
    ASSERT_NE(guest, nullptr);
    RunFor(0.5);
  }
  for (GeneratorItem* slot : Generator::generators[1]->items) EXPECT_FALSE(slot->inUse);
  for (Client* guest : Active()) {
    if (!guest->nav.holdsTarget) continue;
    EXPECT_EQ(guest->nav.currentTarget->generator, Generator::generators[0]);
  }
}

TEST_F(ClientTest, TheSpawnerFillsTheHotelOnlyWhereNobodyLooks) {
  tutorialDone = true;
  manager->CalculateClientCapacity();
  ASSERT_GT(manager->clientCapacityCurrent, 4);
  visible = true;  // both arrival points in view: the car brings the guest
  manager->SpawnerStep();
  EXPECT_EQ(manager->clientCountCurrent, 0);
  EXPECT_EQ(manager->pickup.clientsToCreate, 1);
  visible = false;
  manager->SpawnerStep();
  ASSERT_EQ(manager->clientCountCurrent, 1);
  EXPECT_EQ(manager->pickup.clientsToCreate, 0);
  // Before the tutorial is done nobody new comes, but the player's own dog is brought back.
  tutorialDone = false;
  ClientProfile own{.name = "Biscuit", .sex = 1, .age = 3, .type = kOtherBreed, .variation = 0, .isCustom = true};
  manager->customClients = {own};
  manager->SpawnerStep();
  manager->SpawnerStep();
  const std::vector<Client*> active = Active();
  EXPECT_EQ(active.size(), 2u) << "the own dog once, however often the spawner runs";
  EXPECT_EQ(std::count_if(active.begin(), active.end(), [](Client* c) { return c->dog.profile.isCustom; }), 1);
}

TEST_F(ClientTest, APlayersDogTakesOverAnOrdinaryGuestOfItsBreedAndColour) {
  std::vector<Client*> ordinary;
  while (Client* guest = manager->CreateClient(std::nullopt, nullptr)) ordinary.push_back(guest);
  ASSERT_EQ(ordinary.size(), 6u) << "the pool is full";
  ClientProfile own{.name = "Biscuit", .age = 3, .type = kBreed, .variation = 0, .isCustom = true};
  Client* dog = manager->CreateClient(std::nullopt, &own);
  ASSERT_NE(dog, nullptr);
  EXPECT_TRUE(dog->dog.profile.isCustom);
  EXPECT_EQ(dog->dog.profile.name, "Biscuit");
  EXPECT_EQ(manager->clientCountCurrent, 6) << "the ordinary guest left the hotel for it";
  // A second own dog of the same coat takes another ordinary guest; an ordinary profile finds no free dog.
  ClientProfile second = own;
  second.name = "Pickle";
  Client* other = manager->CreateClient(std::nullopt, &second);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other, dog);
  ClientProfile plain = own;
  plain.isCustom = false;
  EXPECT_EQ(manager->CreateClient(std::nullopt, &plain), nullptr);
}

TEST_F(ClientTest, HidingAGuestGivesBackOnlyWhatItHolds) {
  Client& guest = *manager->CreateClient();
  GeneratorItem& slot = *Generator::generatorItemsAvailable[0];
  // The guest headed for this slot once, but another guest has it now.
  guest.nav.currentTarget = &slot;
  guest.nav.holdsTarget = false;
  slot.inUse = true;
  manager->HideClient(guest);
  EXPECT_TRUE(slot.inUse) << "another guest's slot stays taken";
  EXPECT_FALSE(guest.GetObject().ActiveSelf());

  // A guest riding a slot (the pool's float) and waiting in the queue.
  Client& rider = *manager->CreateClient();
  rider.nav.currentTarget = &slot;
  rider.nav.holdsTarget = true;
  slot.GetTransform().SetPosition({-30, 0.25f, -10});
  manager->JoinPickupQueue(rider);
  manager->pickup.clientToPickup = &rider;
  manager->HideClient(rider);
  EXPECT_FALSE(slot.inUse);
  EXPECT_EQ(slot.GetTransform().Position(), slot.itemOriginalPosition) << "the float is back in its place";
  EXPECT_TRUE(manager->pickup.clientsToPickup.empty());
  EXPECT_EQ(manager->pickup.clientToPickup, nullptr);
  EXPECT_EQ(manager->clientCountCurrent, 0);
}

TEST_F(ClientTest, ADogHiddenOnAWalkWithoutBrakesComesBackWithThem) {
  Client& guest = *manager->CreateClient();
  ASSERT_NE(guest.nav.navAgent, nullptr);
  guest.nav.navAgent->autoBraking = false;  // as the garden trail walks
  manager->HideClient(guest);
  guest.GetObject().SetActive(true);
  EXPECT_TRUE(guest.nav.navAgent->autoBraking);
}

TEST_F(ClientTest, ApplyingAProfileKeepsTheDogsLooksAndLeavesTheGamesChanceAlone) {
  Client& guest = *manager->clientPool[0];
  const ClientProfile profile{.name = "Rolo", .sex = 1, .age = 0.5f, .type = kBreed, .variation = 0};
  const auto before = engine::World::Current().GetRandom().GetState();
  manager->SetClientProfile(guest, &profile);
  EXPECT_EQ(engine::World::Current().GetRandom().GetState(), before);
  const float weight = guest.dog.weight;
  const int favourite = guest.dog.bonusGeneratorNo;
  manager->SetClientProfile(guest, nullptr);  // somebody else for a while
  manager->SetClientProfile(guest, &profile);
  EXPECT_EQ(guest.dog.weight, weight);
  EXPECT_EQ(guest.dog.bonusGeneratorNo, favourite);
  EXPECT_FLOAT_EQ(guest.dog.growth, 0.375f);
  EXPECT_EQ(manager->randomOffset, 3);
}

TEST_F(ClientTest, ConversationsFormAwayFromSlotsAndEndForAMemberTheGroupLost) {
  const auto ready = [this](glm::vec3 at) -> Client& {
    Client& guest = *manager->CreateClient();
    engine::World::Current().Routines().Kill(guest.nav.navRoutine);
    guest.Warp(at);
    guest.social.socializingCooldown = -1;
    return guest;
  };
  // Two ready guests by the reception's desks: their meeting point would be too near a slot.
  Client& c = ready({-27, 0, -6});
  ready({-25, 0, -6});
  c.social.socializingRoutine = c.StartRoutine(Client::SocializingRoutine(&c));
  EXPECT_FALSE(c.InSocializingGroup());
  EXPECT_TRUE(manager->socializingGroup.clients.empty());

  // Nor at the floor's edge, where a talk would leave no way past.
  Client& e = ready({-20, 0, -29});
  ready({-16, 0, -29});
  e.social.socializingRoutine = e.StartRoutine(Client::SocializingRoutine(&e));
  EXPECT_FALSE(e.InSocializingGroup());

  // Two ready guests 4 units apart in the open talk, and the one who asked opens a topic.
  Client& a = ready({-20, 0, -24});
  Client& b = ready({-16, 0, -24});
  a.social.socializingRoutine = a.StartRoutine(Client::SocializingRoutine(&a));
  ASSERT_TRUE(a.InSocializingGroup() && b.InSocializingGroup());
  EXPECT_EQ(a.status, manager->statusStringSocializing);
  EXPECT_EQ(manager->socializingGroup.clientLastTopicStarter, &a);

  // The group is reset under a's feet (a renovation): a ends its talk at its next tick.
  RunFor(2);
  manager->socializingGroup.Reset();
  RunFor(1.5);
  EXPECT_FALSE(engine::World::Current().Routines().IsRunning(a.social.socializingRoutine));
  EXPECT_GE(a.social.socializingCooldown, 24);
  EXPECT_FALSE(a.nav.placedByTween);
  EXPECT_FALSE(a.InSocializingGroup());
}

// A use of room 8 (the puzzle room) on a slot the guest stands at.
class RoomUseTest : public ClientTest {
 protected:
  RoomUseTest() : puzzles(AddRoom(8, {-20, 0, -24}, 3)) {
    Generator::bindings.showCashIndicator = [this](const std::string& text, glm::vec3, float) { paid.push_back(text); };
  }
  ~RoomUseTest() override { Generator::bindings.showCashIndicator = nullptr; }

  // Seconds until the use ends, at most 10.
  double Use(Client& guest, float boost) {
    manager->hooks.speedBoost = [boost] { return boost; };
    engine::World::Current().Routines().Kill(guest.nav.navRoutine);
    GeneratorItem& slot = *puzzles.items[0];
    guest.Warp(slot.itemOriginalPosition);
    slot.inUse = true;
    guest.nav.holdsTarget = true;
    guest.use.generatorRoutine = guest.StartRoutine(Client::GeneratorBehaviour(&guest, &slot));
    EXPECT_TRUE(guest.use.usingGenerator);
    EXPECT_EQ(guest.status, "Solving treat puzzles...");
    double seconds = 0;
    while (engine::World::Current().Routines().IsRunning(guest.use.generatorRoutine) && seconds < 10) {
      Frames(1);
      seconds += engine::testing::kFrame;
    }
    EXPECT_FALSE(slot.inUse);
    EXPECT_FALSE(guest.nav.holdsTarget);
    EXPECT_EQ(guest.status, "Finished solving treat puzzles!");
    return seconds;
  }

  Generator& puzzles;
  std::vector<std::string> paid;
};

TEST_F(RoomUseTest, AUseLastsItsTimeOrLessWithTheSpeedBoostAndTheFavouritePaysHalfAsMuchAgain) {
  Client& guest = *manager->CreateClient();
  guest.dog.bonusGeneratorNo = 1;
  EXPECT_NEAR(Use(guest, 1), 3, 0.05);
  EXPECT_NEAR(Use(guest, 1.5f), 2, 0.05) << "the boost shortens the use";
  guest.dog.bonusGeneratorNo = 8;
  Use(guest, 1);
  ASSERT_EQ(paid.size(), 3u);
  EXPECT_EQ(paid[0], paid[1]) << "the boost does not change the amount";
  const Ombrix output = puzzles.GetCurrentProductionOutput();
  EXPECT_EQ(paid[0], GameManager::FormatCashString(output));
  EXPECT_EQ(paid[2], GameManager::FormatCashString(output * 1.5));
  EXPECT_EQ(puzzles.producedInSession, 3);
}

TEST_F(ClientTest, TheTrailPaysEveryWholeUseTimeWalkedAndPutsTheLeashBack) {
  Generator& trail = AddRoom(10, {-22, 0, -24}, 1);
  engine::Object& pathObject = ActiveScene().CreateObject("Path");
  PathConstructor& path = pathObject.AddComponent<PathConstructor>();
  path.waypoints = {{-20, 0, -24}, {-10, 0, -24}, {-2, 0, -24}};
  trail.customPath = &path;
  Client& guest = *manager->CreateClient();
  engine::World::Current().Routines().Kill(guest.nav.navRoutine);
  GeneratorItem& leash = *trail.items[0];
  guest.Warp(leash.itemOriginalPosition);
  leash.inUse = true;
  guest.use.generatorRoutine = guest.StartRoutine(Client::GeneratorBehaviour(&guest, &leash));
  double walked = 0;
  while (engine::World::Current().Routines().IsRunning(guest.use.generatorRoutine) && walked < 20) {
    Frames(1);
    walked += engine::testing::kFrame;
    if (walked > 1 && walked < 1.1) {
      EXPECT_NE(leash.GetTransform().Position(), leash.itemOriginalPosition) << "the leash goes with the dog";
    }
  }
  ASSERT_LT(walked, 20);
  EXPECT_GT(walked, 3);  // about 20 units at about 5 a second
  EXPECT_EQ(trail.producedInSession, static_cast<int>(walked)) << "the last part of a use time is not paid";
  EXPECT_FALSE(leash.inUse);
  EXPECT_EQ(leash.GetTransform().Position(), leash.itemOriginalPosition);
  EXPECT_TRUE(guest.nav.navAgent->autoBraking);
}

TEST_F(ClientTest, NeedsFallEachSecondByTheTraitsAndTheStayIsCounted) {
  Client& guest = *manager->CreateClient();
  engine::World::Current().Routines().Kill(guest.nav.navRoutine);
  const std::vector<float> start = guest.needs.value;
  for (float level : start) {
    EXPECT_GE(level, 0.75f);
    EXPECT_LE(level, 1);
  }
  const int cooldown = guest.social.socializingCooldown;
  RunFor(10.5);
  EXPECT_FLOAT_EQ(guest.life.timeSpent, 10);
  EXPECT_EQ(guest.social.socializingCooldown, cooldown - 10);
  const auto& needs = ShippedTables().needs.needs;
  for (size_t i = 0; i < start.size(); ++i) {
    const float fall = -10 * NeedChangePerSecond(needs[i], *guest.dog.traitNeutral, *guest.dog.traitNegative, i);
    EXPECT_NEAR(guest.needs.value[i], std::max(0.0f, start[i] - fall), 1e-4f) << i;
  }
  // A room's effects raise them, never above full.
  guest.ProcessNeedSatisfaction(std::vector<NeedEffect>(start.size(), NeedEffect{2, 0}));
  EXPECT_FLOAT_EQ(guest.MoodNow(), 1);
}

}  // namespace
}  // namespace paw::testing
