// The road traffic's rules: lanes and kerb, the taxi's choice and timing, the crossing, no two cars on one
// spot, the doors, and loudness by distance.
#include "game/world/car_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <random>

namespace paw::testing {
namespace {

// Both cars run for `seconds` with each pass chosen by `choose` as the car manager would; the cross car
// continues after its hold. Calls `each` after every frame.
template <class Choose, class Each>
void Drive(TrafficModel& traffic, float seconds, float frame, Choose choose, Each each) {
  traffic.StartRoad(choose());
  traffic.StartCross(false);
  for (float t = 0; t < seconds; t += frame) {
    for (const TrafficModel::Event& event : traffic.Advance(frame)) {
      if (event.road && event.event == kEventPassEnded) traffic.StartRoad(choose());
      if (!event.road && event.event == kEventCrossHold) traffic.ContinueCross();
      if (!event.road && event.event == kEventPassEnded) traffic.StartCross(false);
    }
    each(traffic);
  }
}

TEST(CarRules, TheLanesStayOnTheRoadAndClearOfTheParkedCars) {
  // The road's tarmac runs from x -56 to the kerb at x -45; cars are kCarHalfWidth either side of their lane.
  for (float lane : {kRoadPassingX, kRoadTaxiX}) {
    EXPECT_GT(lane - kCarHalfWidth, -56.0f);
    EXPECT_LT(lane + kCarHalfWidth, -45.0f);
    EXPECT_GT(lane - kCarHalfWidth, kParkedCarsX + kCarHalfWidth) << lane;
  }
  // The taxi stops beside the queue at the kerb.
  EXPECT_LT(std::abs(kTaxiPickupZ - -17.5f), kCarHalfLength + 1);
}

TEST(CarRules, ThePassIsChosenWhenItStartsAndThePickupComesFirst) {
  struct Case {
    bool headReady;
    int due;
    RoadPass pass;
  };
  for (const Case& c : {Case{false, 0, RoadPass::Passing}, Case{true, 0, RoadPass::Pickup},
                        Case{false, 1, RoadPass::Delivery}, Case{true, 1, RoadPass::Pickup}})
    EXPECT_EQ(ChooseRoadPass(c.headReady, c.due), c.pass) << c.headReady << " " << c.due;

  // A guest ready while a passing car drives waits for the next pass: the taxi stops at the kerb 5 s into it.
  TrafficModel traffic;
  bool ready = false;
  int passes = 0;
  float stoppedAt = -1, t = 0;
  traffic.StartRoad(RoadPass::Passing);
  traffic.StartCross(false);
  while (t < 30 && stoppedAt < 0) {
    t += 0.01f;
    if (t > 2) ready = true;
    for (const TrafficModel::Event& event : traffic.Advance(0.01f)) {
      if (event.road && event.event == kEventPassEnded) {
        ++passes;
        traffic.StartRoad(ChooseRoadPass(ready, 0));
      }
      if (event.road && event.event == kEventTaxiStop) stoppedAt = t;
    }
  }
  EXPECT_EQ(passes, 1);
  EXPECT_NEAR(stoppedAt, kPassingSeconds + kTaxiArriveSeconds, 0.05f);
  EXPECT_FLOAT_EQ(traffic.road.position.z, kTaxiPickupZ);
  EXPECT_FLOAT_EQ(traffic.road.position.x, kRoadTaxiX);
}

TEST(CarRules, TheCrossCarWaitsOnlyWhileTheRoadCarIsAtTheCrossing) {
  for (float z : {10.0f, -25.0f, 25.0f}) EXPECT_FLOAT_EQ(CrossingWait(z), 3) << z;
  for (float z : {-40.0f, 30.0f}) EXPECT_FLOAT_EQ(CrossingWait(z), 0) << z;
  // The whole pass: 5.44 s to the hold, a wait of 3 s for each look that finds the crossing busy, 2.56 s
  // beyond. The road car here stands where the table puts it, for as many looks.
  struct Case {
    float roadZ;
    int busyLooks;
  };
  for (const Case& c : {Case{-40, 0}, Case{10, 1}, Case{-4, 2}}) {
    TrafficModel traffic;
    traffic.road.position.z = c.roadZ;
    traffic.StartCross(false);
    float t = 0;
    int looks = 0;
    bool ended = false;
    while (!ended && t < 30) {
      t += 0.01f;
      for (const TrafficModel::Event& event : traffic.Advance(0.01f)) {
        if (event.event == kEventCrossHold) {
          if (looks++ == c.busyLooks) traffic.road.position.z = -100;  // the road car has gone
          traffic.ContinueCross();
        }
        ended = ended || (!event.road && event.event == kEventPassEnded);
      }
    }
    EXPECT_NEAR(t, 5.44f + 3 * c.busyLooks + 2.56f, 0.05f) << c.roadZ;
    EXPECT_FLOAT_EQ(traffic.cross.position.x, kCrossEndX);
  }
  // While a guest is due the cross car idles out of the way.
  EXPECT_GE(CrossPassLegs(true).front().from.x, kParkStartX);
}

TEST(CarRules, TheTwoCarsNeverMeetWhateverTheRoadCarDoes) {
  std::mt19937 random(7);
  for (int run = 0; run < 20; ++run) {
    TrafficModel traffic;
    int overlaps = 0;
    Drive(
        traffic, 600, 1.0f / 30,
        [&] { return static_cast<RoadPass>(std::uniform_int_distribution<int>(0, 2)(random)); },
        [&](const TrafficModel& t) { overlaps += CarsOverlap(t.road.position, t.cross.position); });
    EXPECT_EQ(overlaps, 0) << "run " << run;
  }
}

TEST(CarRules, AStepLongerThanALegEndsItAndReportsItsEvent) {
  TrafficModel traffic;
  traffic.StartRoad(RoadPass::Pickup);
  const auto& events = traffic.Advance(60);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].event, kEventTaxiStop);
  EXPECT_FLOAT_EQ(traffic.road.position.z, kTaxiPickupZ);
  EXPECT_FLOAT_EQ(traffic.road.travelled, kTaxiPickupZ - kRoadStartZ);
}

TEST(CarRules, TheKerbDoorOpensAtTheStopAndShutsAsTheTaxiPullsAway) {
  TrafficModel traffic;
  traffic.StartRoad(RoadPass::Pickup);
  traffic.Advance(1);
  EXPECT_FLOAT_EQ(TaxiDoorOpen(RoadPass::Pickup, traffic.road), 0);
  traffic.Advance(4);  // at the kerb
  EXPECT_FLOAT_EQ(TaxiDoorOpen(RoadPass::Pickup, traffic.road), 1);
  traffic.Advance(0.5f);  // the halt is over
  traffic.Advance(1);
  EXPECT_FLOAT_EQ(TaxiDoorOpen(RoadPass::Pickup, traffic.road), 0);
  // A passing car never opens it.
  traffic.StartRoad(RoadPass::Passing);
  traffic.Advance(5);
  EXPECT_FLOAT_EQ(TaxiDoorOpen(RoadPass::Passing, traffic.road), 0);
}

TEST(CarRules, LoudnessFallsWithDistanceAndStaysFiniteAtTheCameraFocus) {
  // 50 units away (2500 squared): min(4 × volume × 0.05, 1) × 0.35.
  EXPECT_FLOAT_EQ(HornVolume(2500, 1), 4 * 0.05f * 0.35f);
  EXPECT_FLOAT_EQ(HornVolume(2500, 0.5f), 2 * 0.05f * 0.35f);
  EXPECT_FLOAT_EQ(HornVolume(10000, 1), 0);
  EXPECT_FLOAT_EQ(EngineVolume(20000, 1), 0);
  EXPECT_FLOAT_EQ(EngineVolume(2500, 1), 4 * 0.025f);
  for (float d2 : {0.0f, 1e-9f, -1.0f}) {
    EXPECT_FLOAT_EQ(HornVolume(d2, 1), 0.35f) << d2;
    EXPECT_FLOAT_EQ(EngineVolume(d2, 1), 1) << d2;
  }
  EXPECT_FLOAT_EQ(HornVolume(0, 0), 0);
  EXPECT_FLOAT_EQ(HornVolume(std::nanf(""), 1), 0);
  // The engine's pitch goes halfway to what the speed asks, within 0.3..1.25.
  EXPECT_FLOAT_EQ(EnginePitch(1, 0), 0.65f);
  EXPECT_FLOAT_EQ(EnginePitch(1, 100), 1.125f);
  EXPECT_FLOAT_EQ(EnginePitch(0.5f, 2.5f), 0.75f);
}

TEST(CarRules, AWheelTurnsByTheDistanceOverItsRadius) {
  EXPECT_FLOAT_EQ(WheelTurn(2 * 3.14159265f * 0.6f, 0.6f), 2 * 3.14159265f);
  EXPECT_FLOAT_EQ(WheelTurn(5, 0), 0);
}

}  // namespace
}  // namespace paw::testing

namespace paw::testing {
namespace {

TEST(CarRules, ExhaustPuffsLeaveInTurnGrowFadeAndDriftBehindTheCar) {
  const glm::vec3 pipe{0, 0.45f, 0};
  auto half = [] { return 0.5f; };  // a drift of 3 units
  for (bool vertical : {false, true}) {
    ExhaustAnimation exhaust;
    exhaust.vertical = vertical;
    exhaust.PlayExhaust(pipe, half);
    exhaust.Advance(0.5f, pipe, half);
    // The first puff is halfway, the second 0.3 s into its cycle, the third 0.1 s.
    EXPECT_NEAR(exhaust.puffs[0].alpha, 0.5f, 1e-5f);
    EXPECT_NEAR(exhaust.puffs[0].scale, 0.55f, 1e-5f);
    EXPECT_NEAR(exhaust.puffs[1].alpha, 0.7f, 1e-5f);
    EXPECT_NEAR(exhaust.puffs[2].alpha, 0.9f, 1e-5f);
    const glm::vec3 drift = vertical ? glm::vec3(1.5f, 1, 0) : glm::vec3(0, 1, -1.5f);
    EXPECT_NEAR(glm::length(exhaust.puffs[0].position - (pipe + drift)), 0, 1e-4f) << vertical;
    // A puff whose second is over starts again at the pipe where the car now is.
    const glm::vec3 moved = pipe + glm::vec3(0, 0, 10);
    exhaust.Advance(0.6f, moved, half);
    EXPECT_NEAR(glm::length(exhaust.puffs[0].from - moved), 0, 1e-5f);
    EXPECT_GT(exhaust.puffs[0].alpha, 0.85f);
    exhaust.StopExhaust();
    for (const auto& puff : exhaust.puffs) EXPECT_FALSE(puff.shown);
  }
}

}  // namespace
}  // namespace paw::testing
