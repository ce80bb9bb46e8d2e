// The taxi in a small hotel: it fetches the guest queued at the kerb in view so that the next can go home,
// passes a fetch whose guest vanished, brings a guest that could not walk in unseen, and carries the bus.
#include "game/world/car_manager.h"

#include <gtest/gtest.h>

#include "client_fixture.h"

namespace paw::testing {
namespace {

class CarManagerTest : public ClientTest {
 protected:
  CarManagerTest() {
    engine::Object& road = ActiveScene().CreateObject("Traffic");
    cars = &road.AddComponent<CarManager>(*manager);
    cars->spritesHorizontal = {"car"};
    cars->spritesVertical = {"car-van"};
    cars->spritesHorizontalClient = {"taxi"};
    Frames(1);
  }

  // Three guests; the first is due home, the others stay.
  std::vector<Client*> ThreeGuests() {
    std::vector<Client*> guests;
    for (int i = 0; i < 3; ++i) guests.push_back(manager->CreateClient());
    for (Client* guest : guests) guest->life.timeToSpend = 1e6f;
    guests[0]->life.timeToSpend = 3;
    manager->clientRatio = 0.5f;
    return guests;
  }

  bool RunUntil(float seconds, const std::function<bool()>& done) {
    for (float t = 0; t < seconds; t += 0.1f) {
      RunFor(0.1);
      if (done()) return true;
    }
    return false;
  }

  CarManager* cars = nullptr;
};

TEST_F(CarManagerTest, TheTaxiFetchesTheGuestWaitingInViewAndTheQueueEmpties) {
  visible = true;  // the camera looks at the kerb: nobody may vanish there
  std::vector<Client*> guests = ThreeGuests();
  Client& leaver = *guests[0];
  ASSERT_TRUE(RunUntil(90, [&] { return leaver.life.readyForPickup; })) << leaver.status;
  EXPECT_EQ(cars->Pickups(), 0);

  // The pass on its way was chosen before the guest was ready; the next one, within 10 s, is the taxi's.
  ASSERT_TRUE(RunUntil(kPassingSeconds + kTaxiArriveSeconds + 1, [&] { return cars->Pickups() == 1; }));
  EXPECT_EQ(cars->lookHorizontal, "taxi");
  EXPECT_FLOAT_EQ(cars->CarHorizontal().z, kTaxiPickupZ);
  EXPECT_GT(cars->DoorOpen(), 0.9f);
  EXPECT_TRUE(manager->pickup.clientsToPickup.empty());
  EXPECT_EQ(manager->pickup.clientToPickup, nullptr);
  RunFor(1);
  EXPECT_FALSE(leaver.GetObject().ActiveSelf());  // stepped in at the door

  // With the queue empty the next guest may go home (a new arrival keeps three in the hotel), and is fetched
  // in turn.
  ASSERT_NE(manager->CreateClient(), nullptr);
  Client& next = *guests[1];
  next.life.timeToSpend = 1;
  ASSERT_TRUE(RunUntil(120, [&] { return cars->Pickups() == 2; })) << next.status;
  RunFor(1);
  EXPECT_FALSE(next.GetObject().ActiveSelf());
}

TEST_F(CarManagerTest, ATaxiWhoseGuestVanishedStopsAndDrivesOnEmpty) {
  std::vector<Client*> guests = ThreeGuests();
  Client& leaver = *guests[0];
  visible = true;
  ASSERT_TRUE(RunUntil(90, [&] { return leaver.life.readyForPickup; }));
  ASSERT_TRUE(RunUntil(kPassingSeconds + 1, [&] { return manager->pickup.clientToPickup == &leaver; }));
  manager->HideClient(leaver);  // gone before the taxi is there
  EXPECT_EQ(manager->pickup.clientToPickup, nullptr);
  RunFor(kTaxiArriveSeconds + kStopSeconds + kLeaveSeconds + 0.2f);
  EXPECT_EQ(cars->Pickups(), 0);
  EXPECT_NE(cars->lookHorizontal, "taxi");  // a passing car again
}

TEST_F(CarManagerTest, AGuestDueByTaxiArrivesAtTheNextPassAndTheCrossCarIdlesTillThen) {
  manager->pickup.clientsToCreate = 1;
  cars->MoveVertical();
  EXPECT_GE(cars->CarVertical().x, kParkStartX);
  const int before = manager->clientCountCurrent;
  ASSERT_TRUE(RunUntil(kPassingSeconds + kTaxiArriveSeconds + 1, [&] { return cars->Deliveries() == 1; }));
  EXPECT_EQ(manager->clientCountCurrent, before + 1);
  EXPECT_EQ(manager->pickup.clientsToCreate, 0);
  // The idling pass ends and the cross street has traffic again.
  ASSERT_TRUE(RunUntil(kParkSeconds + 1, [&] { return cars->CarVertical().x < kCrossStartX; }));
}

TEST_F(CarManagerTest, TheBusWaitsAtTheKerbUntilToldToLeaveAndTheTrafficGoesOn) {
  cars->BringBus();
  EXPECT_EQ(cars->lookHorizontal, "bus");
  EXPECT_FLOAT_EQ(cars->CarHorizontal().z, kBusStartZ);
  // The hub's wait may end a frame before the drive does: the bus stands at the kerb then.
  RunFor(kBusLegSeconds - 0.05f);
  EXPECT_LT(cars->CarHorizontal().z, kBusStopZ);
  cars->BusArrived();
  EXPECT_FLOAT_EQ(cars->CarHorizontal().z, kBusStopZ);
  RunFor(5);
  EXPECT_FLOAT_EQ(cars->CarHorizontal().z, kBusStopZ);
  EXPECT_EQ(cars->lookHorizontal, "bus");
  EXPECT_GT(cars->DoorOpen(), 0.9f);
  EXPECT_EQ(manager->clientCountCurrent, 0);  // the hub lets the guests out, not the bus

  cars->BusLeave();
  cars->BusLeave();  // a second word changes nothing
  RunFor(kBusLegSeconds - 0.1f);
  EXPECT_EQ(cars->lookHorizontal, "bus");
  EXPECT_GT(cars->CarHorizontal().z, 20);
  ASSERT_TRUE(RunUntil(0.5f, [&] { return cars->lookHorizontal != "bus"; }));
  EXPECT_EQ(cars->traffic.roadPass, RoadPass::Passing);
}

TEST_F(CarManagerTest, ARenovationDuringTheBusLeavesTheNewPassAlone) {
  cars->BringBus();
  RunFor(1);
  cars->Reset();
  const glm::vec3 passing = cars->CarHorizontal();
  cars->BusArrived();
  cars->BusLeave();
  EXPECT_EQ(cars->CarHorizontal(), passing);
  EXPECT_EQ(cars->traffic.road.legs.size(), 1u);
  EXPECT_EQ(cars->traffic.roadPass, RoadPass::Passing);
}

TEST_F(CarManagerTest, ResetForgetsTheQueueAndWhatWasDue) {
  std::vector<Client*> guests = ThreeGuests();
  manager->pickup.clientsToCreate = 2;
  manager->JoinPickupQueue(*guests[0]);
  manager->pickup.clientToPickup = guests[0];
  cars->Reset();
  EXPECT_TRUE(manager->pickup.clientsToPickup.empty());
  EXPECT_EQ(manager->pickup.clientToPickup, nullptr);
  EXPECT_EQ(manager->pickup.clientsToCreate, 0);
  EXPECT_EQ(cars->lookHorizontal, "car");
}

}  // namespace
}  // namespace paw::testing
