/*
 * Drives Detour's crowd and mirrors its results into the agents. An agent's index is its slot
 * there, -1 while disabled; the setters change the agent's own fields and then push a fresh set of
 * parameters to that slot. Update runs the simulation first, then lets every enabled agent copy
 * its position and velocity, notice a finished or failed plan, decide whether it has arrived, and
 * turn. A change of mesh replaces the Detour crowd, so all slots are given up and taken again.
 */
#include "engine/nav/nav_crowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/nav/nav_mesh.h"

namespace engine {
namespace {

// Passed to Detour as the largest radius in the crowd; an agent's own radius is not checked
// against it.
constexpr float kMaxAgentRadius = 2;
constexpr float kDestinationSearch = 500;  // how far from the mesh a destination may lie
constexpr float kWarpSearch = 500;
constexpr unsigned char kAvoidanceFlags = DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
constexpr unsigned char kPathFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
constexpr float kDegrees = 57.2957795f;

float HorizontalDistance(const float* a, const float* b) {
  const float dx = b[0] - a[0], dz = b[2] - a[2];
  return std::sqrt(dx * dx + dz * dz);
}

void FreeCrowd(dtCrowd* crowd) { dtFreeCrowd(crowd); }

}  // namespace

NavCrowd::NavCrowd(int capacity) : capacity(capacity), crowd(dtAllocCrowd(), FreeCrowd) { agents.reserve(capacity); }

NavCrowd::~NavCrowd() {
  for (NavAgent* agent : agents) agent->index = -1;
}

void NavCrowd::Reinitialise() {
  // Without a mesh the new crowd stays uninitialised, so the methods that use it test mesh or
  // index first.
  crowd.reset(dtAllocCrowd());
  if (!mesh) return;
  crowd->init(capacity, kMaxAgentRadius, &mesh->Detour());
  // One avoidance setting of middling quality: dogs weave, but cheaply.
  dtObstacleAvoidanceParams params = *crowd->getObstacleAvoidanceParams(0);
  // Setting 0 is the one FillParams selects. It lives inside the dtCrowd, so it has to be written
  // again after each replacement.
  params.velBias = 0.5f;
  params.adaptiveDivs = 5;
  params.adaptiveRings = 2;
  params.adaptiveDepth = 1;
  crowd->setObstacleAvoidanceParams(0, &params);
}

void NavCrowd::SetMesh(const NavMesh* newMesh) {
  std::vector<NavAgent*> enabled;
  for (NavAgent* agent : agents)
    if (agent->index >= 0) {
      enabled.push_back(agent);
      agent->index = -1;
    }
  mesh = newMesh;
  Reinitialise();
  for (NavAgent* agent : enabled) {
    // Cleared before Join, because FillParams reads moving to choose the steering flags.
    agent->moving = agent->requested = agent->arrived = false;
    agent->hasDestination = false;
    if (auto snapped = mesh ? mesh->SamplePosition(agent->position, kWarpSearch) : std::nullopt) {
      agent->position = *snapped;
      Join(*agent);
    }
  }
}

void NavCrowd::SetAvoidance(bool on) {
  avoidance = on;
  for (NavAgent* agent : agents)
    if (agent->index >= 0) agent->PushParams();
}

int NavCrowd::EnabledCount() const {
  return static_cast<int>(std::count_if(agents.begin(), agents.end(), [](NavAgent* a) { return a->index >= 0; }));
}

void NavCrowd::FillParams(const NavAgent& agent, dtCrowdAgentParams& params) const {
  params = {};
  params.radius = agent.radius;
  params.height = agent.height;
  params.maxAcceleration = agent.acceleration;
  // The agent's speed is kept while it is stopped, so SetStopped(false) brings it back.
  params.maxSpeed = agent.stopped ? 0 : agent.speed;
  params.collisionQueryRange = agent.radius * 8;
  params.pathOptimizationRange = agent.radius * 30;
  params.separationWeight = 1.5f;
  // A dog with nowhere to go only stands: walkers steer round it and the crowd still parts dogs that
  // overlap, so it need not look for a way round anyone itself.
  params.updateFlags = kPathFlags | (avoidance && agent.moving ? kAvoidanceFlags : 0);
  params.obstacleAvoidanceType = 0;
  params.queryFilterType = 0;
}

bool NavCrowd::Join(NavAgent& agent) {
  if (!mesh) return false;
  dtCrowdAgentParams params;
  FillParams(agent, params);
  // addAgent gives -1 when every slot is taken, which is also the mark of a disabled agent.
  agent.index = crowd->addAgent(&agent.position.x, &params);
  return agent.index >= 0;
}

void NavCrowd::Leave(NavAgent& agent) {
  if (agent.index < 0) return;
  crowd->removeAgent(agent.index);
  agent.index = -1;
}

void NavCrowd::Register(NavAgent& agent) { agents.push_back(&agent); }

void NavCrowd::Unregister(NavAgent& agent) {
  Leave(agent);
  std::erase(agents, &agent);
}

void NavCrowd::Update(float dt) {
  if (!mesh || dt <= 0) return;
  crowd->update(dt, nullptr);
  for (NavAgent* agent : agents)
    if (agent->index >= 0) agent->AfterUpdate(dt);
}

// A new agent stands at the origin until it is warped. If the crowd has no mesh yet it stays
// disabled, and since SetMesh rejoins only agents that were enabled, it then needs
// SetEnabled(true).
NavAgent::NavAgent(NavCrowd& crowd, float radius, float height) : crowd(crowd), radius(radius), height(height) {
  crowd.Register(*this);
  crowd.Join(*this);
}

NavAgent::~NavAgent() { crowd.Unregister(*this); }

void NavAgent::PushParams() {
  if (index < 0) return;
  dtCrowdAgentParams params;
  crowd.FillParams(*this, params);
  crowd.crowd->updateAgentParameters(index, &params);
}

// Walking and standing dogs steer differently (see FillParams), so a change between them reaches the crowd.
void NavAgent::SetMoving(bool value) {
  if (moving == value) return;
  moving = value;
  PushParams();
}

bool NavAgent::SetDestination(glm::vec3 target) {
  if (index < 0 || !crowd.mesh) return false;
  glm::vec3 nearest;
  const dtPolyRef ref = crowd.mesh->NearestPolygon(target, glm::vec3(kDestinationSearch), nearest);
  // The agent's fields change only once the crowd has accepted the target, so a failed call leaves
  // the earlier destination in force.
  if (!ref || !crowd.crowd->requestMoveTarget(index, ref, &nearest.x)) return false;
  destination = nearest;
  hasDestination = true;
  requested = true;
  arrived = false;
  SetMoving(true);
  // The largest float makes the first measurement near the goal count as headway.
  bestRemaining = std::numeric_limits<float>::max();
  sinceProgress = 0;
  return true;
}

bool NavAgent::Warp(glm::vec3 target) {
  if (!crowd.mesh) return false;
  auto snapped = crowd.mesh->SamplePosition(target, kWarpSearch);
  if (!snapped) return false;
  const bool wasEnabled = index >= 0;
  // Detour keeps its own position and AfterUpdate copies it back, so moving an agent means leaving
  // and joining again. A disabled agent is moved too, but stays disabled although the result is
  // true.
  crowd.Leave(*this);
  position = *snapped;
  velocity = glm::vec3(0);
  moving = requested = hasDestination = arrived = false;
  return !wasEnabled || crowd.Join(*this);
}

void NavAgent::ResetPath() {
  requested = hasDestination = arrived = false;
  SetMoving(false);
  if (index >= 0) crowd.crowd->resetMoveTarget(index);
}

bool NavAgent::PathPending() const {
  if (!requested || index < 0) return false;
  const dtCrowdAgent* agent = crowd.crowd->getAgent(index);
  return agent->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
         agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float NavAgent::RemainingDistance() const {
  // No destination reads as 0, so with a stopping distance of 0 or more ReachedDestination is true
  // for an idle agent.
  if (!hasDestination) return 0;
  // Once arrived, an agent that others jostle stays arrived until it is sent somewhere else.
  if (arrived) return std::min(HorizontalDistance(&position.x, &destination.x), stoppingDistance);
  if (!moving || index < 0) return HorizontalDistance(&position.x, &destination.x);
  const dtCrowdAgent* agent = crowd.crowd->getAgent(index);
  if (agent->ncorners == 0) return HorizontalDistance(&position.x, &destination.x);
  // Detour holds only the next few corners. When the last of them is not the path's end, the rest
  // counts as a straight line, so the sum can fall short of the real walk: from (0,0,0) by corners
  // (3,0,0) and (3,0,4) to a destination at (3,0,10) it is 3 + 4 + 6 = 13.
  float total = HorizontalDistance(&position.x, &agent->cornerVerts[0]);
  for (int i = 1; i < agent->ncorners; ++i)
    total += HorizontalDistance(&agent->cornerVerts[3 * (i - 1)], &agent->cornerVerts[3 * i]);
  if (!(agent->cornerFlags[agent->ncorners - 1] & DT_STRAIGHTPATH_END))
    total += HorizontalDistance(&agent->cornerVerts[3 * (agent->ncorners - 1)], &destination.x);
  return total;
}

void NavAgent::SetSpeed(float unitsPerSecond) {
  speed = std::max(0.f, unitsPerSecond);
  PushParams();
}

void NavAgent::SetAcceleration(float unitsPerSecondSquared) {
  acceleration = std::max(0.f, unitsPerSecondSquared);
  PushParams();
}

void NavAgent::SetStopped(bool value) {
  stopped = value;
  PushParams();
}

void NavAgent::SetEnabled(bool enabled) {
  if (enabled == (index >= 0)) return;
  if (!enabled) {
    crowd.Leave(*this);
    moving = requested = false;
    velocity = glm::vec3(0);
    return;
  }
  // Snapping and joining can both fail without a report; Enabled() tells afterwards. The agent
  // comes back standing, without its old path.
  if (auto snapped = crowd.mesh ? crowd.mesh->SamplePosition(position, kWarpSearch) : std::nullopt) {
    position = *snapped;
    crowd.Join(*this);
  }
}

void NavAgent::AfterUpdate(float dt) {
  const dtCrowdAgent* agent = crowd.crowd->getAgent(index);
  position = glm::vec3(agent->npos[0], agent->npos[1], agent->npos[2]);
  velocity = glm::vec3(agent->vel[0], agent->vel[1], agent->vel[2]);

  if (requested && !PathPending()) {
    requested = false;
    // A failed plan ends the walk without setting arrived. The destination stays, so
    // RemainingDistance then gives the straight distance to it.
    if (agent->targetState == DT_CROWDAGENT_TARGET_FAILED) SetMoving(false);
  }
  if (moving && !requested) {
    const float remaining = RemainingDistance();
    // Near a goal that others crowd round, an agent that makes no headway stops as if it had arrived.
    if (remaining <= stoppingDistance + radius * kCrowdedGoalRadii) {
      // With a radius of 0.7 and a stopping distance of 0 this begins within 2.8 units. After a
      // best of 2.5, only a distance below 2.4 restarts the clock, so being pushed to and fro does
      // not pass for progress.
      if (remaining < bestRemaining - kProgressStep) {
        bestRemaining = remaining;
        sinceProgress = 0;
      } else {
        sinceProgress += dt;
      }
    }
    // The crowd slows an agent within two radii of its goal; without braking it counts as there already,
    // so that a walk along waypoints keeps its pace.
    const float arrival = std::max(stoppingDistance, autoBraking ? kArrivalEpsilon : radius * 2);
    // For a radius of 0.7 and no stopping distance, arrival lies at 0.15 units with braking and at
    // 1.4 without.
    if (remaining <= arrival || sinceProgress >= kBlockedSeconds) {
      SetMoving(false);
      arrived = true;
      crowd.crowd->resetMoveTarget(index);
      velocity = glm::vec3(0);
    }
  }

  // Turn toward the direction of travel, no faster than the angular speed.
  if (velocity.x * velocity.x + velocity.z * velocity.z > 0.01f) {
    const float wanted = std::atan2(velocity.x, velocity.z) * kDegrees;
    // The remainder gives the short way round: from heading 170 to a wanted -170 the difference is
    // 20, not -340. At 450 degrees a second and a dt of 0.02 the step is 9, so the heading becomes
    // 179.
    float difference = std::remainder(wanted - heading, 360.f);
    const float step = angularSpeed * dt;
    heading += std::clamp(difference, -step, step);
    heading = std::remainder(heading, 360.f);
  }
}

}  // namespace engine
