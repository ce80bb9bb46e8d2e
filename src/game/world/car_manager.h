// CarManager: the two cars that drive past the hotel for as long as the game scene lives, one scene
// component made with the scene. The road car passes along the road in front of the entrance and doubles as
// the guests' taxi: it stops at the kerb to fetch the first guest of the pickup queue, or to drop off a guest
// when the spawner could not let one walk in unseen; it also carries the instant-guest reward's bus. The
// cross car drives along the cross street and gives way at the crossing. The cars' paths and timings are
// TrafficModel's (car_rules.h); this component picks each pass, acts at the stops, plays the engines and
// horns by distance to the camera and keeps each car's look, which the traffic layer draws.
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/time/random.h"
#include "game/world/car_rules.h"

namespace paw {

class Client;
class ClientManager;
class SoundSource;

class CarManager : public engine::Component {
 public:
  // What the manager reads from the rest of the scene; each may be empty.
  struct Hooks {
    std::function<glm::vec3()> cameraFocus;  // the point the camera looks at
    std::function<float()> volumeSound;      // the effect volume setting, 0..1
    std::function<bool()> ftueDone;
    std::function<float(float low, float high)> random;  // uniform, both ends included
  };

  explicit CarManager(ClientManager& clients);
  ~CarManager() override;

  static inline CarManager* instance = nullptr;

  Hooks hooks;
  // The looks (vehicle model names) each car may take.
  std::vector<std::string> spritesVertical, spritesHorizontal, spritesHorizontalClient;
  std::string spriteBus = "bus";
  // The look each car has now.
  std::string lookHorizontal, lookVertical;
  // Distance each car moved during the last engine step, and where it was then.
  float carVerticalSpeed = 0, carHorizontalSpeed = 0;
  glm::vec3 carVerticalLastPos{0}, carHorizontalLastPos{0};
  // The manager's sources, in the sound family's order: 0 the road engine, 1 the cross engine, 2 a single
  // horn, 3 a double horn. Set while the scene is built; missing ones stay silent.
  std::vector<SoundSource*> carSounds;
  SoundSource* soundCarHorizontal = nullptr;
  SoundSource* soundCarVertical = nullptr;
  SoundSource* soundCarHornSingle = nullptr;
  SoundSource* soundCarHornDouble = nullptr;

  TrafficModel traffic;
  ExhaustAnimation exhaustHorizontal, exhaustVertical;
  ClientManager& clients;
  // Starts the road car's next pass: a pickup when the first queued guest is ready, a delivery when a guest
  // is due, otherwise a passing car.
  void MoveHorizontal();
  void MoveVertical();
  void RearrangePickupQueue();
  void SoundHorn(float pitch);
  // Renovation: nothing due, nobody queued, both cars started afresh.
  void Reset();
  // The instant-guest bus, paced by the hub, which also lets its guests out: BringBus takes over the road car
  // and drives it to the kerb in kBusLegSeconds; BusArrived stands it at the kerb (should the hub's wait end a
  // frame before the drive does) and sounds the horn (lower for the bus than for a taxi); BusLeave drives it
  // off, and the road traffic then goes on. The last two do nothing once the road car is no longer the bus (a
  // renovation restarted the traffic).
  static constexpr float kHornPitchTaxi = 1, kHornPitchBus = 0.7f;
  void BringBus();
  void BusArrived(float hornPitch = kHornPitchBus);
  void BusLeave();
  bool BusOnRoad() const { return traffic.roadPass == RoadPass::Bus; }

  glm::vec3 CarHorizontal() const { return traffic.road.position; }
  glm::vec3 CarVertical() const { return traffic.cross.position; }
  // The road car's kerb door, 0 shut .. 1 open.
  float DoorOpen() const { return TaxiDoorOpen(traffic.roadPass, traffic.road); }
  int Pickups() const { return pickups_; }
  int Deliveries() const { return deliveries_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void PickupStop();
  void DeliveryStop();
  void RestartExhaust(ExhaustAnimation& exhaust, glm::vec3 pipe);
  glm::vec3 PipeHorizontal() const;
  glm::vec3 PipeVertical() const;
  std::string RandomLook(const std::vector<std::string>& looks);
  float Random(float low, float high);
  float DistanceSquaredToFocus(glm::vec3 point) const;
  float VolumeSound() const;
  static engine::Routine EngineRoutine(CarManager* self);

  // The traffic's chance (looks, horns, puffs) is a stream of its own, seeded once from the game's, so cars
  // coming and going leave the guests' chance as it was.
  engine::RandomGenerator random_;
  int pickups_ = 0, deliveries_ = 0;  // since the scene began, for the driver and tests
};

}  // namespace paw
