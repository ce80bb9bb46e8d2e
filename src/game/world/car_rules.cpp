/*
 * Moves cars along lists of timed legs and derives sound, door and exhaust values from where they
 * are. The leg builders describe a whole pass up front, and Step then walks the list, placing the
 * car by each leg's ease. A leg with an event ends that car's step, so the owner can replace or
 * extend the list before the next Advance. The sound, door and overlap rules keep no state, while
 * the exhaust keeps each puff's age and path.
 */
#include "game/world/car_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/distance_volume.h"

namespace paw {

namespace {

using engine::Ease;

constexpr float kDoorSwingSeconds = 0.4f;  // the door opens over the approach's last, shuts over the leave's first

CarLeg Drive(glm::vec3 from, glm::vec3 to, float seconds, Ease ease, int event = 0) {
  return {from, to, seconds, ease, event};
}

CarLeg Halt(glm::vec3 at, float seconds, int event = 0) { return {at, at, seconds, Ease::Linear, event}; }

}  // namespace

float HornVolume(float distanceSquared, float volumeSound) {
  // Written as a negated less-than so that a NaN distance is silent too.
  if (!(distanceSquared < kHearingSquared)) return 0;
  return engine::DistanceVolume(kHearingSquared * volumeSound * kHornShare, distanceSquared) * kHornLevel;
}

float EngineVolume(float distanceSquared, float volumeSound) {
  if (!(distanceSquared < kHearingSquared)) return 0;
  return engine::DistanceVolume(kHearingSquared * volumeSound * kEngineShare, distanceSquared);
}

float EnginePitch(float current, float speedPerStep) {
  // A passing car's 2.1 units a step ask for 0.84; from 0.3 the pitch goes to 0.57, then 0.705.
  // The clamp also tames the huge "speed" when a car jumps to the start of a new pass.
  const float wanted = std::clamp(speedPerStep / kEngineSpeedScale, kEnginePitchLow, kEnginePitchHigh);
  return current + (wanted - current) * 0.5f;
}

// The limits count as busy. A passing car crosses the 50 units in about 2.4 s, so one wait
// outlasts it.
float CrossingWait(float roadCarZ) { return std::abs(roadCarZ) <= kCrossingBusyZ ? kCrossingWaitSeconds : 0; }

float WheelTurn(float distance, float radius) { return radius > 0 ? distance / radius : 0; }

RoadPass ChooseRoadPass(bool queueHeadReady, int clientsToCreate) {
  // A waiting guest goes before a due one; the due count is untouched here and serves a later
  // pass.
  if (queueHeadReady) return RoadPass::Pickup;
  if (clientsToCreate > 0) return RoadPass::Delivery;
  return RoadPass::Passing;
}

std::vector<CarLeg> RoadPassLegs(RoadPass pass) {
  const glm::vec3 taxiStart{kRoadTaxiX, kCarHeight, kRoadStartZ};
  switch (pass) {
    case RoadPass::Pickup:
    case RoadPass::Delivery: {
      const glm::vec3 stop{kRoadTaxiX, kCarHeight, pass == RoadPass::Pickup ? kTaxiPickupZ : kTaxiDeliveryZ};
      // TaxiDoorOpen relies on this order: 0 approach, 1 halt, 2 leave. The stop is reported as
      // the halt begins, and the halt has no event, so the car runs on into the leave by itself.
      return {Drive(taxiStart, stop, kTaxiArriveSeconds, Ease::OutCubic, kEventTaxiStop), Halt(stop, kStopSeconds),
              Drive(stop, {kRoadTaxiX, kCarHeight, kRoadLeavingEndZ}, kLeaveSeconds, Ease::InCubic, kEventPassEnded)};
    }
    case RoadPass::Bus: {
      const glm::vec3 stop{kRoadTaxiX, kCarHeight, kBusStopZ};
      // The bus waits at the kerb until its guests are out (the last leg is added then).
      return {Drive({kRoadTaxiX, kCarHeight, kBusStartZ}, stop, kBusLegSeconds, Ease::OutCubic)};
    }
    case RoadPass::Passing: break;
  }
  return {Drive({kRoadPassingX, kCarHeight, kRoadStartZ}, {kRoadPassingX, kCarHeight, kRoadPassingEndZ},
                kPassingSeconds, Ease::Linear, kEventPassEnded)};
}

std::vector<CarLeg> CrossPassLegs(bool deliveryDue) {
  if (deliveryDue)
    return {Drive({kParkStartX, kCarHeight, kCrossZ}, {kParkEndX, kCarHeight, kCrossZ}, kParkSeconds, Ease::Linear,
                  kEventPassEnded)};
  // The time is reckoned to x -36, not to the hold at -40: 136 / 25 = 5.44 s for a drive of 140
  // units.
  return {Drive({kCrossStartX, kCarHeight, kCrossZ}, {kCrossHoldX, kCarHeight, kCrossZ},
                (kCrossStartX - kCrossingX) / kCrossSpeed, Ease::OutCubic, kEventCrossHold)};
}

std::vector<CarLeg> CrossOnwardLegs(float roadCarZ) {
  const glm::vec3 hold{kCrossHoldX, kCarHeight, kCrossZ};
  std::vector<CarLeg> legs;
  // After a wait the crossing is looked at again: a taxi that was stopping there may be pulling away now.
  if (const float wait = CrossingWait(roadCarZ); wait > 0) return {Halt(hold, wait, kEventCrossHold)};
  // Reckoned from x -36 as well: 64 / 25 = 2.56 s for the 60 units from the hold.
  legs.push_back(Drive(hold, {kCrossEndX, kCarHeight, kCrossZ}, (kCrossingX - kCrossEndX) / kCrossSpeed, Ease::InCubic,
                       kEventPassEnded));
  return legs;
}

float TaxiDoorOpen(RoadPass pass, const TrafficModel::Car& car) {
  if (pass == RoadPass::Passing || car.legs.empty()) return 0;
  const size_t leaving = pass == RoadPass::Bus ? 1 : 2;  // the bus has no halt leg: it waits for its guests
  if (car.leg == 0)
    return std::clamp((car.elapsed - (car.legs[0].seconds - kDoorSwingSeconds)) / kDoorSwingSeconds, 0.0f, 1.0f);
  // A bus out of legs counts as waiting at the kerb, door open; a taxi out of legs has finished
  // its pass.
  if (car.leg >= car.legs.size()) return pass == RoadPass::Bus ? 1.0f : 0.0f;
  if (car.leg < leaving) return 1;
  if (car.leg == leaving) return std::clamp(1 - car.elapsed / kDoorSwingSeconds, 0.0f, 1.0f);
  return 0;
}

// The index test comes first, as there is no leg to read once the list has run out.
bool TrafficModel::Car::Halted() const { return leg >= legs.size() || legs[leg].from == legs[leg].to; }

void TrafficModel::StartRoad(RoadPass pass) { StartRoadLegs(pass, RoadPassLegs(pass)); }

void TrafficModel::StartRoadLegs(RoadPass pass, std::vector<CarLeg> legs) {
  roadPass = pass;
  road.legs = std::move(legs);
  road.leg = 0;
  road.elapsed = 0;
  // The jump to the start is not added to `travelled`, so the wheels do not spin for it. An empty
  // list leaves the car where it stands.
  if (!road.legs.empty()) road.position = road.legs.front().from;
}

void TrafficModel::StartCross(bool deliveryDue) {
  cross.legs = CrossPassLegs(deliveryDue);
  cross.leg = 0;
  cross.elapsed = 0;
  // Relies on CrossPassLegs returning at least one leg, as both its branches do.
  cross.position = cross.legs.front().from;
}

void TrafficModel::ContinueCross() {
  std::vector<CarLeg> onward = CrossOnwardLegs(road.position.z);
  // The leg index already stands one past the finished hold, so the first leg added is the next
  // one driven. Repeated waits lengthen the list until StartCross replaces it.
  cross.legs.insert(cross.legs.end(), onward.begin(), onward.end());
}

const std::vector<TrafficModel::Event>& TrafficModel::Advance(float dt) {
  // The returned list is this same member, so a caller's reference shows the old events only until
  // the next call.
  events_.clear();
  Step(road, dt, true);
  Step(cross, dt, false);
  return events_;
}

void TrafficModel::Step(Car& car, float dt, bool isRoad) {
  float left = std::max(dt, 0.0f);
  while (car.leg < car.legs.size()) {
    const CarLeg& leg = car.legs[car.leg];
    // Takes no more than the current leg has left. With a step of 0.1 s and 0.04 s left of a halt,
    // the loop ends the halt and gives 0.06 s to the drive away.
    const float step = std::min(left, leg.seconds - car.elapsed);
    car.elapsed += step;
    left -= step;
    // A leg of no length in time goes straight to its end instead of dividing by zero.
    const float t = leg.seconds > 0 ? std::clamp(car.elapsed / leg.seconds, 0.0f, 1.0f) : 1;
    const glm::vec3 next = leg.from + (leg.to - leg.from) * engine::EaseValue(leg.ease, t);
    car.travelled += std::abs(car.alongZ ? next.z - car.position.z : next.x - car.position.x);
    car.position = next;
    if (car.elapsed < leg.seconds) return;
    // The leg is over: the next one starts with what is left of the step.
    const int event = leg.event;
    ++car.leg;
    car.elapsed = 0;
    if (event != 0) {
      events_.push_back({isRoad, event});
      // The owner starts the next pass or adds legs; this step stops here.
      return;
    }
  }
}

glm::vec3 ExhaustPipe(glm::vec3 car, bool alongX, float length) {
  constexpr float kPipeHeight = 0.45f, kPipeAside = 0.9f, kPipeBehind = 0.1f;
  // A taxi at x -48, z -14 has its pipe at x -47.1, z -16.9. The height is fixed and ignores the
  // car's y.
  const float behind = length / 2 + kPipeBehind;
  // The road car faces +z, its right towards +x; the cross car faces -x, its right towards +z.
  return alongX ? glm::vec3(car.x + behind, kPipeHeight, car.z + kPipeAside)
                : glm::vec3(car.x + kPipeAside, kPipeHeight, car.z - behind);
}

void ExhaustAnimation::StopExhaust() {
  for (Puff& puff : puffs) {
    // Advance skips hidden puffs, so they stay gone until PlayExhaust shows them again.
    puff.shown = false;
    puff.alpha = 0;
  }
}

void ExhaustAnimation::Restart(Puff& puff, glm::vec3 pipe, float age, float random01) {
  // The draw sets how far the puff drifts in its one second: 0.5 gives 3 units. Clamping keeps a
  // stray draw within 2.5 to 3.5.
  const float drift = kDriftLow + (kDriftHigh - kDriftLow) * std::clamp(random01, 0.0f, 1.0f);
  puff.shown = true;
  puff.age = age;
  puff.from = pipe;
  puff.to = pipe + (vertical ? glm::vec3(drift, kPuffRise, 0) : glm::vec3(0, kPuffRise, -drift));
  Pose(puff, pipe);
}

void ExhaustAnimation::Pose(Puff& puff, glm::vec3 pipe) const {
  if (puff.age < 0) {
    // Waiting for its turn: it sits at the pipe, small, until it leaves.
    puff.position = pipe;
    puff.scale = kPuffStartScale;
    puff.alpha = 1;
    return;
  }
  // Halfway through its second a puff is halfway along its path, at scale 0.55 and alpha 0.5.
  const float t = std::clamp(puff.age / kPuffSeconds, 0.0f, 1.0f);
  puff.position = puff.from + (puff.to - puff.from) * t;
  puff.scale = kPuffStartScale + (1 - kPuffStartScale) * t;
  puff.alpha = 1 - t;
}

bool CarsOverlap(glm::vec3 roadCar, glm::vec3 crossCar) {
  // The road car is long along z, the cross car along x.
  return std::abs(roadCar.x - crossCar.x) < kCarHalfWidth + kCarHalfLength &&
         std::abs(roadCar.z - crossCar.z) < kCarHalfLength + kCarHalfWidth;
}

}  // namespace paw
