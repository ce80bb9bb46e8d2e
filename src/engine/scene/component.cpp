/*
 * Links a component to its object and world: it passes enable changes on to the world and starts
 * or stops routines the component owns.
 */
#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

Transform& Component::GetTransform() const { return object_->GetTransform(); }

World& Component::GetWorld() const { return object_->GetWorld(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyed_ && object_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed_) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes; the world is not told.
  if (!object_->ActiveInHierarchy()) return;
  if (enabled) {
    GetWorld().Wake(*this);
  } else {
    GetWorld().Disable(*this);
  }
}

RoutineHandle Component::StartRoutine(Routine routine, RoutineLife life) {
  // A routine on a component that cannot run would never be stopped by its owner's disable.
  if (destroyed_ || (life == RoutineLife::kStopOnDisable && !IsActiveAndEnabled())) return {};
  return GetWorld().Routines().Start(std::move(routine), this, life == RoutineLife::kStopOnDisable);
}

void Component::StopAllRoutines() {
  if (ownedRoutines_ > 0) GetWorld().Routines().KillOwnedBy(*this, false);
}

// Runs when a component does not override it, and clears the flag asking for the call. An override
// that calls this base version clears its own flag too.
void Component::Update(float) { wantsUpdate_ = false; }

void Component::LateUpdate() { wantsLateUpdate_ = false; }

}  // namespace engine
