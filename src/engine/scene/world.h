// World: the engine's frame driver and the owner of everything that lives across scenes: the clock,
// the random generator, the routine scheduler, the tweens, the scenes and the per-frame lists of
// enabled components. There is one World for the life of the app (a test makes its own); while it
// exists it is the current world that free functions such as Seconds() and Move() reach.
//
// One frame (Frame) runs, in this order:
//   1. the clock advances (the frame time is capped, so a stall is not a leap);
//   2. a background scene load is stepped (a held or finished load may activate here);
//   3. Start runs for every component enabled since the last frame;
//   4. waiting routines whose wait is over resume, in the order they started;
//   5. Update runs for every enabled component, in the order they were enabled;
//   6. tweens step, in the order they started;
//   7. LateUpdate runs, in the same order as Update;
//   8. destroyed objects are freed.
// Work started during a step joins the next frame's pass of that step. A frame in which nothing
// changes allocates nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "engine/tween/tween.h"

namespace engine {

class World {
 public:
  // With no source the clock reads the machine's clocks.
  explicit World(std::unique_ptr<ClockSource> source = nullptr, uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world that is alive; there must be one.
  static World& Current();
  static bool Exists() { return current_ != nullptr; }

  Clock& GetClock() { return clock_; }
  RandomGenerator& GetRandom() { return random_; }
  // The seed the world's generator started from, for streams of their own that must repeat with a run.
  uint64_t Seed() const { return seed_; }
  RoutineScheduler& Routines() { return routines_; }
  TweenManager& Tweens() { return tweens_; }
  SceneManager& Scenes() { return scenes_; }
  Physics& GetPhysics() { return physics_; }

  void Frame();

  // Until the matching ReleaseWakes, components added to active objects wait to wake; then they
  // wake in the order they were added. Used while a scene or a prefab is built and wired.
  void HoldWakes() { ++wakeHold_; }
  void ReleaseWakes();
  bool HoldingWakes() const { return wakeHold_ > 0; }

  // Application events for every enabled component on an active object, in every scene.
  void ApplicationPause(bool paused);
  void ApplicationQuit();

  // How many components each per-frame list holds now (for tests and the bench).
  size_t UpdateListSize() const { return update_.size(); }

 private:
  friend class Component;
  friend class Object;
  friend class Scene;
  friend class SceneManager;
  friend void Destroy(Object& object);
  friend void Destroy(Component& component);
  friend void DontDestroyOnLoad(Object& object);

  // Lifecycle bookkeeping.
  void Wake(Component& c);
  void Enable(Component& c);
  void Disable(Component& c);
  void Kill(Component& c);  // OnDisable (when enabled), OnDestroy, leave every list
  void AddToLists(Component& c);
  void RemoveFromLists(Component& c);
  void RunStarts();
  void RunUpdates(float dt);
  void RunLateUpdates();
  template <class F>
  void ForEachEnabled(F&& f);
  void CompactLists();

  static World* current_;

  std::unique_ptr<ClockSource> source_;
  Clock clock_;
  uint64_t seed_;
  RandomGenerator random_;
  RoutineScheduler routines_;
  TweenManager tweens_;
  Physics physics_;
  SceneManager scenes_;

  int wakeHold_ = 0;
  std::vector<Component*> heldWakes_;
  std::vector<Component*> update_;  // null where a component left mid-frame
  std::vector<Component*> lateUpdate_;
  std::vector<Component*> pendingStarts_;
  std::vector<Component*> startsRunning_;
  bool listsHaveHoles_ = false;
};

// Holds wakes for as long as it lives: build and wire a group of objects (a prefab) inside it, and
// they wake together when it ends.
class WakeHold {
 public:
  explicit WakeHold(World& world) : world_(&world) { world_->HoldWakes(); }
  ~WakeHold() { world_->ReleaseWakes(); }
  WakeHold(const WakeHold&) = delete;
  WakeHold& operator=(const WakeHold&) = delete;

 private:
  World* world_;
};

}  // namespace engine
