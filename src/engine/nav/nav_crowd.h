// Dogs walking on a navigation mesh. A NavCrowd moves every enabled NavAgent once a frame, steering them
// round walls and each other; a NavAgent is one walker's handle, with the controls the game's guests use
// (destination, warp, speed, stopping distance, enable and disable). The crowd lives as long as its
// scene; an agent must not outlive its crowd. Updating allocates nothing; a disabled agent costs nothing, and
// one that stands without a destination spends nothing on steering round the others.
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

class dtCrowd;
struct dtCrowdAgentParams;

namespace engine {

class NavMesh;
class NavAgent;

class NavCrowd {
 public:
  static constexpr int kDefaultCapacity = 128;

  explicit NavCrowd(int capacity = kDefaultCapacity);
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  // Puts the crowd on another mesh (a renovation changes the hotel's floor). Every enabled agent is placed
  // at the nearest point of the new mesh and loses its path; one that is nowhere near it is disabled.
  void SetMesh(const NavMesh* mesh);
  const NavMesh* Mesh() const { return mesh; }

  // Steering round other agents; off, agents only follow their paths (about half the cost).
  void SetAvoidance(bool on);
  bool Avoidance() const { return avoidance; }

  // Moves every enabled agent by `dt` seconds.
  void Update(float dt);

  int EnabledCount() const;

 private:
  friend class NavAgent;
  bool Join(NavAgent& agent);  // false when the crowd is full or the agent is off the mesh
  void Leave(NavAgent& agent);
  void Register(NavAgent& agent);
  void Unregister(NavAgent& agent);
  void FillParams(const NavAgent& agent, dtCrowdAgentParams& params) const;
  void Reinitialise();

  int capacity;
  std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd;
  const NavMesh* mesh = nullptr;
  bool avoidance = true;
  std::vector<NavAgent*> agents;  // every agent made on this crowd, enabled or not
};

class NavAgent {
 public:
  // How close counts as arrived when the stopping distance is smaller; and how near a crowded goal an
  // agent that can no longer move forward stops as if it had arrived (units, seconds).
  static constexpr float kArrivalEpsilon = 0.15f;
  static constexpr float kCrowdedGoalRadii = 4;
  static constexpr float kBlockedSeconds = 0.5f;
  static constexpr float kProgressStep = 0.1f;  // headway that counts, units

  explicit NavAgent(NavCrowd& crowd, float radius = 0.7f, float height = 1.6f);
  ~NavAgent();
  NavAgent(const NavAgent&) = delete;
  NavAgent& operator=(const NavAgent&) = delete;

  // Heads for the nearest mesh point to `destination` (within 500 units); false when there is none.
  bool SetDestination(glm::vec3 destination);
  // Puts the agent at the nearest mesh point at once, without a path; false when there is none.
  bool Warp(glm::vec3 position);
  // Forgets the destination; the agent stops where it is.
  void ResetPath();

  // True from SetDestination until the crowd has found the path.
  bool PathPending() const;
  bool HasPath() const { return moving; }
  // Along the path to the destination; after arrival, the distance left to it.
  float RemainingDistance() const;
  bool ReachedDestination() const { return !PathPending() && RemainingDistance() <= stoppingDistance; }

  float stoppingDistance = 0;
  bool autoBraking = true;  // slow to a stop at the destination; off, pass it at speed

  void SetSpeed(float unitsPerSecond);
  float Speed() const { return speed; }
  void SetAcceleration(float unitsPerSecondSquared);
  // Degrees a second the heading turns toward the direction of travel.
  float angularSpeed = 450;
  // Holds the agent in place, keeping its path.
  void SetStopped(bool stopped);
  bool IsStopped() const { return stopped; }

  // A disabled agent leaves the crowd and keeps its position.
  void SetEnabled(bool enabled);
  bool Enabled() const { return index >= 0; }

  glm::vec3 Position() const { return position; }
  glm::vec3 Velocity() const { return velocity; }
  glm::vec3 Destination() const { return destination; }
  // Rotation about y in degrees, 0 facing +z.
  float Heading() const { return heading; }
  void SetHeading(float degrees) { heading = degrees; }
  float Radius() const { return radius; }
  float Height() const { return height; }

 private:
  friend class NavCrowd;
  void AfterUpdate(float dt);
  void PushParams();
  void SetMoving(bool value);

  NavCrowd& crowd;
  int index = -1;  // the slot in the crowd while enabled
  float radius, height;
  float speed = 7;
  float acceleration = 60;  // high, so dogs start and turn briskly
  bool stopped = false;
  bool moving = false;      // has a destination it has not reached
  bool requested = false;   // waits for the crowd to plan the path
  bool arrived = false;     // reached its destination (or stopped short of a crowded one)
  float bestRemaining = 0;  // the least remaining distance near the goal so far
  float sinceProgress = 0;  // seconds since it last got nearer by kProgressStep
  float heading = 0;
  glm::vec3 position{0}, velocity{0}, destination{0};
  bool hasDestination = false;
};

}  // namespace engine
