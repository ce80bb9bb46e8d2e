// The hotel's pigeons: each Bird flies from perch to perch (a Waypoint on a roof ridge, a wire, a lamp or the
// pavement), holds the perch while it sits there, and plays the perch's own animation on arrival. A flight
// takes a second for every 5 units, eased sideways and lifted or dropped by a height curve. Perches and birds
// are objects of the game scene and live as long as it; nothing here is saved.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"

namespace engine {
class Animator;
class RandomGenerator;
}  // namespace engine

namespace paw {

class Waypoint : public engine::Component {
 public:
  glm::vec3 position{0};  // world units, where the bird's feet land
  bool occupied = false;
  std::string animationTag = "Idle";  // the animation state played on arrival
  float stayTime = 0;                 // seconds, before the random extra
  glm::vec3 customRotation{0};        // Euler degrees taken on arrival
};

class Bird : public engine::Component {
 public:
  static constexpr float kFlightSpeed = 5;  // units a second
  static constexpr float kTurnSeconds = 0.5f;
  static constexpr float kFirstWaitMin = 4, kFirstWaitMax = 6;   // seconds before the first flight
  static constexpr float kExtraStayMin = 3, kExtraStayMax = 15;  // seconds on top of a perch's own stay
  static constexpr const char* kFlyState = "Fly";
  static constexpr const char* kTapTrigger = "Tap";

  std::vector<Waypoint*> waypoints;  // more than the other birds sharing them can hold at once
  Waypoint* currentDestination = nullptr;
  engine::Curve tweenCurveY;  // kept with the rest of a bird's data; flights use the two below
  engine::Curve tweenCurveYDown = DefaultCurveDown(), tweenCurveYUp = DefaultCurveUp();
  engine::Animator* animator = nullptr;
  std::string lastAnimationState = "Idle";
  // The draws of waits and perches; the world's generator when none is given. The scene gives the ambience a
  // generator of its own, so that the pigeons do not shift the game's seeded draws.
  engine::RandomGenerator* random = nullptr;

  // Seconds a flight over `distance` units takes.
  static float FlightSeconds(float distance) { return distance / kFlightSpeed; }
  // The heading (degrees about the up axis, 0 along +z) of a flight from `from` to `to`.
  static float HeadingOf(glm::vec3 from, glm::vec3 to);
  // The height profiles of a flight, over 0..1 of the way: downwards it rises a little before it drops, so it
  // clears the edge it leaves; upwards it climbs early and settles onto the perch.
  static engine::Curve DefaultCurveDown();
  static engine::Curve DefaultCurveUp();

  // Plays the perch state it had before a tap, once the tap's animation has run.
  void ReturnToLastAnimationState();
  // A tap on the bird: a perching bird startles ("Tap"); a flying one ignores it. Returns whether it reacted.
  bool Tap();

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  static engine::Routine FlyRoutine(Bird* self);
  // Takes a free perch drawn at random and flies there; false when every perch is held.
  bool FlyToFreePerch();
  void Arrive(Waypoint& perch);
  void PlayState(const std::string& state);
  engine::RandomGenerator& Random() const;
};

}  // namespace paw
