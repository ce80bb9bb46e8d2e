// Component: a piece of behaviour attached to an Object, which owns it and destroys it with itself.
//
// Lifecycle, all on the main thread:
//   Awake        once, when the object is first active in the hierarchy (for a scene, only after every
//                object of the scene exists and is wired);
//   OnEnable     each time the component becomes enabled while its object is active in the hierarchy,
//                within the call that causes it (SetActive, SetEnabled, AddComponent, scene wake);
//   Start        once, before the first frame in which it is updated;
//   Update       every frame while enabled and active, with the scaled frame time in seconds;
//   LateUpdate   every frame, after tweens have run;
//   OnDisable    within the call that disables it, deactivates its object or destroys it;
//   OnDestroy    once, when it or its object is destroyed (only if it had woken).
// Inactive components are in no per-frame list, so an inactive subtree costs nothing a frame.
#pragma once

#include <cstdint>

#include "engine/routine/routine.h"

namespace engine {

class Object;
class Transform;
class World;

// Whether a routine started by a component survives the component being disabled. It never survives
// the component being destroyed.
enum class RoutineLife { kStopOnDisable, kKeepOnDisable };

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& GetObject() const { return *object_; }
  Transform& GetTransform() const;
  World& GetWorld() const;

  bool Enabled() const { return enabled_; }
  // Enabled and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;
  void SetEnabled(bool enabled);
  bool IsAwake() const { return awake_; }

  // Runs a routine owned by this component: its first step runs before this returns. It is killed
  // when this component is destroyed and, with kStopOnDisable, when it is disabled.
  RoutineHandle StartRoutine(Routine routine, RoutineLife life = RoutineLife::kStopOnDisable);
  // Kills every routine this component owns.
  void StopAllRoutines();

  // Application events, delivered to every enabled component on an active object.
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationQuit() {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A component that does not override Update or LateUpdate leaves that list after its first call.
  virtual void Update(float dt);
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class World;
  friend class RoutineScheduler;
  friend class Scene;
  friend void Destroy(Object& object);
  friend void Destroy(Component& component);
  friend void DontDestroyOnLoad(Object& object);

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;  // true between OnEnable and OnDisable
  bool destroyed_ = false;
  bool wantsUpdate_ = true;      // cleared by the base Update
  bool wantsLateUpdate_ = true;  // cleared by the base LateUpdate
  bool pendingStart_ = false;
  bool wakeQueued_ = false;   // waiting in the world's held wakes
  int32_t updateIndex_ = -1;  // position in the world's update list, -1 when absent
  int32_t lateUpdateIndex_ = -1;
  int32_t ownedRoutines_ = 0;  // how many running routines name this component as owner
};

}  // namespace engine
