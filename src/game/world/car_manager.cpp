/*
 * Keeps two cars driving by an event loop: Update advances the traffic model, and the events it
 * returns trigger the taxi's stops or start the next pass. A car's traffic goes on only through
 * its pass-ended event, which the bus gets when BusLeave adds its last leg. The guest queue
 * belongs to ClientManager and is read afresh at each new pass and each stop. Engine sound runs
 * apart from this, in a routine with its own slower step.
 */
#include "game/world/car_manager.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/presentation/audio_manager_source.h"
#include "game/world/client.h"
#include "game/world/client_manager.h"

namespace paw {

namespace {

constexpr float kBusLeaveZ = 40;

}  // namespace

CarManager::CarManager(ClientManager& clients) : clients(clients) { exhaustVertical.vertical = true; }

CarManager::~CarManager() {
  // Cleared only while it still points here, so a manager that has since taken over `instance`
  // keeps it.
  if (instance == this) instance = nullptr;
}

void CarManager::Awake() {
  instance = this;
  random_.Seed(engine::World::Current().GetRandom().NextU32());
}

void CarManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void CarManager::Start() {
  // A short list gives null for the missing sources, which is why each later use checks for null.
  auto source = [this](size_t index) { return index < carSounds.size() ? carSounds[index] : nullptr; };
  soundCarHorizontal = source(0);
  soundCarVertical = source(1);
  soundCarHornSingle = source(2);
  soundCarHornDouble = source(3);
  // The engines loop silently from here on. EngineRoutine only tunes pitch and volume and never
  // calls Play, so an engine not started here would stay mute.
  for (SoundSource* engineSound : {soundCarHorizontal, soundCarVertical}) {
    if (engineSound == nullptr) continue;
    engineSound->SetLoop(true);
    engineSound->SetVolume(0);
    engineSound->Play();
  }
  // During the first-time tutorial its arrival scenes start the cars.
  if (!hooks.ftueDone || hooks.ftueDone()) {
    MoveHorizontal();
    MoveVertical();
  }
  StartRoutine(EngineRoutine(this));
}

void CarManager::Update(float dt) {
  auto random = [this] { return Random(0, 1); };
  exhaustHorizontal.Advance(dt, PipeHorizontal(), random);
  exhaustVertical.Advance(dt, PipeVertical(), random);
  // The loop reads the model's own event list. Handlers may start passes or add legs, which leave
  // that list alone, but must not call Advance, which clears it.
  for (const TrafficModel::Event& event : traffic.Advance(dt)) {
    if (event.road) {
      if (event.event == kEventTaxiStop) {
        if (traffic.roadPass == RoadPass::Pickup) PickupStop();
        if (traffic.roadPass == RoadPass::Delivery) DeliveryStop();
      } else if (event.event == kEventPassEnded) {
        MoveHorizontal();
      }
    } else if (event.event == kEventCrossHold) {
      // Adds either another wait, which ends in this same event and so asks again, or the drive
      // on, which ends the pass.
      traffic.ContinueCross();
    } else if (event.event == kEventPassEnded) {
      MoveVertical();
    }
  }
}

void CarManager::MoveHorizontal() {
  ClientManager::PickupQueue& queue = clients.pickup;
  const bool headReady = !queue.clientsToPickup.empty() && queue.clientsToPickup.front()->life.readyForPickup;
  const RoadPass pass = ChooseRoadPass(headReady, queue.clientsToCreate);
  if (pass == RoadPass::Pickup) queue.clientToPickup = queue.clientsToPickup.front();
  lookHorizontal = RandomLook(pass == RoadPass::Passing ? spritesHorizontal : spritesHorizontalClient);
  traffic.StartRoad(pass);
  // Comes after the look and the start position are set, since the pipe's place depends on both.
  RestartExhaust(exhaustHorizontal, PipeHorizontal());
}

void CarManager::MoveVertical() {
  const bool deliveryDue = clients.pickup.clientsToCreate > 0;
  // While a guest is due the cross car only idles far off, between x 200 and 210, so it keeps its
  // old look for that pass.
  if (!deliveryDue) lookVertical = RandomLook(spritesVertical);
  traffic.StartCross(deliveryDue);
  RestartExhaust(exhaustVertical, PipeVertical());
}

void CarManager::RestartExhaust(ExhaustAnimation& exhaust, glm::vec3 pipe) {
  exhaust.StopExhaust();
  exhaust.PlayExhaust(pipe, [this] { return Random(0, 1); });
}

glm::vec3 CarManager::PipeHorizontal() const {
  // The longer bus has its pipe 5.7 behind the centre, a car 2.9.
  return ExhaustPipe(traffic.road.position, false, lookHorizontal == spriteBus ? kBusLength : kCarLength);
}

glm::vec3 CarManager::PipeVertical() const { return ExhaustPipe(traffic.cross.position, true, kCarLength); }

void CarManager::PickupStop() {
  ClientManager::PickupQueue& queue = clients.pickup;
  Client* fetched = queue.clientToPickup;
  // The guest was chosen when the pass began, a five-second drive ago, so it is checked again. If
  // it is inactive or no longer ready, the taxi drives on with no horn and no pickup counted.
  if (fetched != nullptr && fetched->GetObject().ActiveSelf() && fetched->life.readyForPickup) {
    // Leaving takes the guest out of the queue, lines up the rest and lets go of the fetch.
    fetched->Leave(false);
    queue.clientToPickup = nullptr;
    ++pickups_;
    SoundHorn(kHornPitchTaxi);
  }
  queue.clientToPickup = nullptr;
}

void CarManager::DeliveryStop() {
  if (clients.CreateClient() != nullptr) ++deliveries_;
  // The due count drops even when no guest could be created, so one failed delivery is not tried
  // again on the next pass; it never falls below 0.
  clients.pickup.clientsToCreate = std::max(clients.pickup.clientsToCreate - 1, 0);
  SoundHorn(kHornPitchTaxi);
}

void CarManager::BringBus() {
  lookHorizontal = spriteBus;
  // Replaces the legs of the pass under way, so that pass's remaining stop or end events never
  // come.
  traffic.StartRoad(RoadPass::Bus);
  RestartExhaust(exhaustHorizontal, PipeHorizontal());
}

void CarManager::BusArrived(float hornPitch) {
  if (!BusOnRoad()) return;
  TrafficModel::Car& bus = traffic.road;
  if (bus.leg < bus.legs.size()) {
    // The skipped stretch still counts as driven, so the wheels agree with the new position.
    // Moving `leg` past the end makes the model treat the bus as halted with its door open. This
    // belongs before BusLeave: it jumps to the end of the last leg and would skip that leg's
    // event.
    bus.travelled += std::abs(bus.legs.back().to.z - bus.position.z);
    bus.position = bus.legs.back().to;
    bus.leg = bus.legs.size();
    bus.elapsed = 0;
  }
  SoundHorn(hornPitch);
}

void CarManager::BusLeave() {
  if (!BusOnRoad()) return;
  TrafficModel::Car& bus = traffic.road;
  if (bus.legs.size() > 1) return;  // already on its way
  // From the kerb, after the drive in should that still be running.
  const glm::vec3 kerb = bus.legs.front().to;
  // The leg index either already points at this new slot or reaches it when the drive in ends. Its
  // event makes Update call MoveHorizontal, which returns the road to normal traffic.
  bus.legs.push_back({kerb, {kerb.x, kerb.y, kBusLeaveZ}, kBusLegSeconds, engine::Ease::InCubic, kEventPassEnded});
}

void CarManager::RearrangePickupQueue() { clients.RearrangePickupQueue(); }

void CarManager::SoundHorn(float pitch) {
  const float volume = HornVolume(DistanceSquaredToFocus(traffic.road.position), VolumeSound());
  for (SoundSource* horn : {soundCarHornSingle, soundCarHornDouble}) {
    if (horn == nullptr) continue;
    horn->SetPitch(pitch);
    horn->SetVolume(volume);
  }
  // An even draw picks the horn. If the picked one is missing nothing sounds, even when the other
  // exists.
  SoundSource* horn = Random(0, 1) < 0.5f ? soundCarHornSingle : soundCarHornDouble;
  if (horn != nullptr) horn->Play();
}

void CarManager::Reset() {
  // The queue is emptied before the restarts because both read it: with nobody ready and none due,
  // the road car simply passes and the cross car drives its normal route.
  clients.pickup.clientsToCreate = 0;
  clients.pickup.clientsToPickup.clear();
  clients.pickup.clientToPickup = nullptr;
  MoveHorizontal();
  MoveVertical();
}

engine::Routine CarManager::EngineRoutine(CarManager* self) {
  while (true) {
    co_await engine::Seconds(kEngineStepSeconds);
    // Speed is the distance moved since the last step, so it must be taken before the last
    // positions are overwritten. A passing car does 21 units a second, about 2.1 a step.
    self->carHorizontalSpeed = glm::distance(self->traffic.road.position, self->carHorizontalLastPos);
    self->carVerticalSpeed = glm::distance(self->traffic.cross.position, self->carVerticalLastPos);
    self->carHorizontalLastPos = self->traffic.road.position;
    self->carVerticalLastPos = self->traffic.cross.position;
    const float volume = self->VolumeSound();
    auto tune = [&](SoundSource* engineSound, glm::vec3 car, float speed) {
      if (engineSound == nullptr) return;
      const float distanceSquared = self->DistanceSquaredToFocus(car);
      // Out of hearing the volume is 0 and the pitch is left as it was, to move on from there when
      // the car comes near again.
      if (distanceSquared < kHearingSquared) engineSound->SetPitch(EnginePitch(engineSound->Pitch(), speed));
      engineSound->SetVolume(EngineVolume(distanceSquared, volume));
    };
    tune(self->soundCarHorizontal, self->traffic.road.position, self->carHorizontalSpeed);
    tune(self->soundCarVertical, self->traffic.cross.position, self->carVerticalSpeed);
  }
}

std::string CarManager::RandomLook(const std::vector<std::string>& looks) {
  if (looks.empty()) return {};
  // The upper end lies just under the count, so three looks draw from 0 to 2.999 and truncate to
  // 0, 1 or 2. The min below covers a draw that rounds up to the count.
  const auto index = static_cast<size_t>(Random(0, static_cast<float>(looks.size()) - 0.001f));
  return looks[std::min(index, looks.size() - 1)];
}

float CarManager::Random(float low, float high) {
  if (hooks.random) return hooks.random(low, high);
  return random_.Range(low, high);
}

float CarManager::DistanceSquaredToFocus(glm::vec3 point) const {
  // The volume rules need a distance strictly below this one, so the result is silence.
  if (!hooks.cameraFocus) return kHearingSquared;  // nobody listens
  const glm::vec3 offset = point - hooks.cameraFocus();
  return glm::dot(offset, offset);
}

float CarManager::VolumeSound() const { return hooks.volumeSound ? hooks.volumeSound() : 1.0f; }

}  // namespace paw
