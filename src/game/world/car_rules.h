// The road traffic's rules, free of any scene: where the two cars drive, how long each leg takes, when the
// taxi stops, when the cross-street car waits at the crossing, how loud the engines and horns are by their
// distance from the camera, and how far a wheel turns. TrafficModel moves both cars along their legs by the
// clock; the car manager (car_manager.h) owns one for the life of the game scene and acts on its events.
#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/tween/ease.h"

namespace paw {

// The road in front of the entrance runs along z; the cross street along x. Heights are the cars' bodies'.
inline constexpr float kRoadPassingX = -51;    // passing cars: clear of those parked along the far kerb
inline constexpr float kRoadTaxiX = -48;       // the kerb lane the taxi stops in
inline constexpr float kParkedCarsX = -54.2f;  // the cars parked along the far kerb
inline constexpr float kCarHeight = 4;
inline constexpr float kRoadStartZ = -150;
inline constexpr float kTaxiPickupZ = -14;
inline constexpr float kTaxiDeliveryZ = -4;
inline constexpr float kRoadPassingEndZ = 60;
inline constexpr float kRoadLeavingEndZ = 40;
inline constexpr float kTaxiArriveSeconds = 5;
inline constexpr float kPassingSeconds = 10;
inline constexpr float kStopSeconds = 0.5f;  // the taxi's halt at the kerb
inline constexpr float kLeaveSeconds = 2;
inline constexpr float kCrossZ = 18.2f;
inline constexpr float kCrossStartX = 100;
inline constexpr float kCrossHoldX = -40;  // where the cross car halts before the road
inline constexpr float kCrossingX = -36;   // the crossing's position its timing is reckoned from
inline constexpr float kCrossEndX = -100;
inline constexpr float kCrossSpeed = 25;  // units a second
inline constexpr float kCrossingWaitSeconds = 3;
inline constexpr float kCrossingBusyZ = 25;                 // the road car within ±this of z 0 keeps the crossing busy
inline constexpr float kParkStartX = 200, kParkEndX = 210;  // the cross car's idling while a taxi is due
inline constexpr float kParkSeconds = 10;
// The instant-guest bus stops at the kerb from closer by, and leaves slower.
inline constexpr float kBusStartZ = -40, kBusStopZ = -6.1f, kBusLegSeconds = 3;

// Loudness: both are heard within kHearingSquared (squared units) of the camera's focus.
inline constexpr float kHearingSquared = 10000;
inline constexpr float kHornShare = 0.05f, kHornLevel = 0.35f, kEngineShare = 0.025f;
inline constexpr float kEnginePitchLow = 0.3f, kEnginePitchHigh = 1.25f, kEngineSpeedScale = 2.5f;
inline constexpr float kEngineStepSeconds = 0.1f;

// The volume both horns play at, given the squared distance from the camera's focus to the road car and the
// sound setting (0..1). Finite and at most kHornLevel, at distance 0 too.
float HornVolume(float distanceSquared, float volumeSound);
// An engine's volume (0..1) at that squared distance.
float EngineVolume(float distanceSquared, float volumeSound);
// The engine's pitch one step later: halfway from `current` towards what the car's speed asks for (units
// moved in the last step).
float EnginePitch(float current, float speedPerStep);
// How long the cross car waits at the crossing while the road car is at `roadCarZ`.
float CrossingWait(float roadCarZ);
// A wheel's turn (radians about its axle) after the car travelled `distance`; radius is the pivot's height.
float WheelTurn(float distance, float radius);

// One stretch of a car's drive: from `from` to `to` in `seconds` by an ease. A leg with from == to is a halt.
struct CarLeg {
  glm::vec3 from{0}, to{0};
  float seconds = 0;
  engine::Ease ease = engine::Ease::Linear;
  int event = 0;  // reported when the leg ends (0: none)
};

// What the road car's next pass is, chosen when the pass starts.
enum class RoadPass { Passing, Pickup, Delivery, Bus };
RoadPass ChooseRoadPass(bool queueHeadReady, int clientsToCreate);

// The legs of each pass.
std::vector<CarLeg> RoadPassLegs(RoadPass pass);
std::vector<CarLeg> CrossPassLegs(bool deliveryDue);
// The cross car's legs after its halt, when the road car is at `roadCarZ`: a wait, after which it looks
// again, or the drive on beyond the road.
std::vector<CarLeg> CrossOnwardLegs(float roadCarZ);

// Events a leg reports when it ends.
inline constexpr int kEventTaxiStop = 1;   // the taxi is at the kerb
inline constexpr int kEventCrossHold = 2;  // the cross car halts before the road
inline constexpr int kEventPassEnded = 3;  // the pass is over; the next one starts

// Both cars moving along their legs. Time is in game seconds; Advance reports the events of the legs that
// ended, in order. Positions are the cars' centres.
class TrafficModel {
 public:
  struct Car {
    glm::vec3 position{0, kCarHeight, 0};
    std::vector<CarLeg> legs;
    size_t leg = 0;
    float elapsed = 0;    // seconds into the current leg
    float travelled = 0;  // units driven since the scene began, for the wheels
    bool alongZ = true;   // drives along z (the road) or x (the cross street)
    bool Halted() const;  // no leg left, or halting
  };
  struct Event {
    bool road = true;  // the road car's, or the cross car's
    int event = 0;
  };

  Car road, cross{.alongZ = false};
  RoadPass roadPass = RoadPass::Passing;

  void StartRoad(RoadPass pass);
  void StartRoadLegs(RoadPass pass, std::vector<CarLeg> legs);
  void StartCross(bool deliveryDue);
  // Appends the cross car's onward legs (after its hold), reckoned from where the road car is now.
  void ContinueCross();
  // Moves both cars; returns what happened, the road car's events first.
  const std::vector<Event>& Advance(float dt);

 private:
  void Step(Car& car, float dt, bool isRoad);
  std::vector<Event> events_;
};

// A taxi's or the bus's kerb door, 0 shut .. 1 open, on the road car in that pass: it swings open as the car
// comes to a halt and shuts as it pulls away.
float TaxiDoorOpen(RoadPass pass, const TrafficModel::Car& car);

// A car's exhaust: puffs leave the pipe one after another, each growing from a tenth of its size to its
// full size, fading out and drifting up and back from where it left the pipe over one second, and then
// starting again from the pipe. The first cycle's puffs leave 0.2 s apart. Positions are in world units and
// stay where the puff left the car, so a moving car trails them.
class ExhaustAnimation {
 public:
  static constexpr int kPuffs = 3;
  static constexpr float kPuffSeconds = 1, kPuffGap = 0.2f, kPuffStartScale = 0.1f, kPuffRise = 2;
  static constexpr float kDriftLow = 2.5f, kDriftHigh = 3.5f;
  struct Puff {
    glm::vec3 from{0}, to{0};
    float age = 0;  // seconds into its cycle; below 0 it waits to start
    bool shown = false;
    glm::vec3 position{0};
    float scale = 0, alpha = 0;
  };

  bool vertical = false;  // the car drives along x (then the puffs drift along +x, else along -z)
  std::array<Puff, kPuffs> puffs;

  // Shows every puff and starts the first cycle at the pipe; `random` gives a uniform value in 0..1.
  template <class Random>
  void PlayExhaust(glm::vec3 pipe, Random random) {
    for (int i = 0; i < kPuffs; ++i) Restart(puffs[i], pipe, -kPuffGap * static_cast<float>(i), random());
  }
  void StopExhaust();
  // Ages the puffs; a puff whose cycle ended starts again at the pipe.
  template <class Random>
  void Advance(float dt, glm::vec3 pipe, Random random) {
    for (Puff& puff : puffs) {
      if (!puff.shown) continue;
      puff.age += dt;
      if (puff.age >= kPuffSeconds) Restart(puff, pipe, 0, random());
      Pose(puff, pipe);
    }
  }

 private:
  void Restart(Puff& puff, glm::vec3 pipe, float age, float random01);
  void Pose(Puff& puff, glm::vec3 pipe) const;
};

// Where a car's exhaust pipe is: at its back, on its right, low. `length` is the vehicle's.
glm::vec3 ExhaustPipe(glm::vec3 car, bool alongX, float length);
inline constexpr float kCarLength = 5.6f, kBusLength = 11.2f;

// Footprints for the overlap rule: the cars' half extents across and along their way (units).
inline constexpr float kCarHalfWidth = 1.6f, kCarHalfLength = 3.2f;
// True when the two cars' footprints (road car along z, cross car along x) overlap on the ground.
bool CarsOverlap(glm::vec3 roadCar, glm::vec3 crossCar);

}  // namespace paw
