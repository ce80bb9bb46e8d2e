/*
 * Runs coroutines out of a table of slots. Start moves a coroutine into a slot and runs its first
 * step; each co_await that suspends records its condition through BeginWait, and Step later
 * resumes the slots whose condition holds. Slots and completions are reused under a new
 * generation, which is how old handles and old order_ entries are recognised. Once started, a
 * routine's frame is destroyed only in Free, reached from Kill or from the end of RunStep.
 */
#include "engine/routine/routine.h"

#include <cstdio>
#include <exception>

#include "engine/scene/component.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

// Room for this many routines before the tables grow.
constexpr size_t kReserve = 512;
// A time wait ends this close to its deadline, so that summed frame times (1/60 s sixty times) that
// land a hair short of a whole second do not cost a frame.
constexpr double kTimeSlack = 1e-5;

RoutineScheduler* currentScheduler = nullptr;

}  // namespace

void Routine::promise_type::unhandled_exception() {
  // Routines run inside the frame; an exception escaping one has nowhere sensible to go.
  std::fputs("engine: a routine threw an exception\n", stderr);
  std::terminate();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  // Without this check, a self-move would destroy the frame it is meant to keep.
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

// Start empties the object through Release, so this destroys only a frame that was never handed to
// a scheduler.
Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Returning false lets the routine carry on within the same step; returning true parks it until
// Step finds the wait over.
bool RoutineWait::await_suspend(Routine::Handle handle) const noexcept {
  auto& promise = handle.promise();
  RoutineScheduler& scheduler = *promise.scheduler;
  if (kind == WaitKind::kRoutine && !scheduler.IsRunning({index, generation})) return false;
  if (kind == WaitKind::kCompletion && scheduler.IsComplete({index, generation})) {
    // A wait uses the completion up, so its slot goes back to the free list even when no
    // suspension was needed.
    scheduler.ReleaseCompletion(index, generation);
    return false;
  }
  // A stale completion can no longer be signalled, so waiting for it would never end.
  if (kind == WaitKind::kCompletion && !scheduler.IsLiveCompletion({index, generation})) return false;
  scheduler.BeginWait(promise.slot, *this);
  return true;
}

RoutineScheduler::RoutineScheduler(Clock& clock) : clock_(&clock) {
  slots_.reserve(kReserve);
  freeSlots_.reserve(kReserve);
  order_.reserve(kReserve);
  completions_.reserve(kReserve);
  freeCompletions_.reserve(kReserve);
  currentScheduler = this;
}

RoutineScheduler::~RoutineScheduler() {
  KillAll();
  // A scheduler made later may have replaced the pointer, and that one must stay.
  if (currentScheduler == this) currentScheduler = nullptr;
}

const RoutineScheduler::Slot* RoutineScheduler::Find(RoutineHandle handle) const {
  if (handle.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[handle.index];
  // A routine killed during its own step counts as gone at once, although its slot is held until
  // the step ends.
  return slot.live && slot.generation == handle.generation && !slot.killed ? &slot : nullptr;
}

RoutineScheduler::Slot* RoutineScheduler::Find(RoutineHandle handle) {
  return const_cast<Slot*>(static_cast<const RoutineScheduler*>(this)->Find(handle));
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner, bool stopOnDisable) {
  // Nothing would ever stop a routine whose owner is already gone; the routine is dropped unrun.
  if (owner && owner->destroyed_) return {};
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.handle = handle;
  slot.live = true;
  slot.killed = false;
  slot.paused = false;
  slot.onStack = false;
  slot.stopOnDisable = stopOnDisable;
  slot.wait = WaitKind::kNone;
  slot.owner = owner;
  // Balanced in Free; KillOwnedBy uses the count to stop searching early.
  if (owner) ++owner->ownedRoutines_;
  handle.promise().scheduler = this;
  handle.promise().slot = index;
  // Built before the first step, which may end the routine and free the slot, or grow the table
  // and leave `slot` dangling. If the routine has already ended, the caller gets a handle that is
  // simply stale.
  RoutineHandle result{index, slot.generation};
  // Entered before the first step, so routines started by that step come after this one in the
  // order.
  order_.push_back({index, slot.generation});
  ++running_;
  RunStep(index);
  return result;
}

void RoutineScheduler::RunStep(uint32_t index) {
  RoutineHandle self{index, slots_[index].generation};
  // Steps nest when a routine starts another; the outer handle is put back once the inner step
  // returns.
  RoutineHandle outer = current_;
  current_ = self;
  slots_[index].onStack = true;
  // Cleared so that a routine which finishes in this step does not make Free release the
  // completion of an earlier wait.
  slots_[index].wait = WaitKind::kNone;
  Routine::Handle handle = slots_[index].handle;
  handle.resume();
  current_ = outer;
  // The table may have grown during the step: index, never a reference held across resume().
  Slot& slot = slots_[index];
  slot.onStack = false;
  // resume() returns at a wait or at the end. A routine killed during the step is freed in either
  // case, along with any completion it had just begun to wait for.
  if (slot.killed || handle.done()) Free(index);
}

void RoutineScheduler::BeginWait(uint32_t index, const RoutineWait& wait) {
  Slot& slot = slots_[index];
  slot.wait = wait.kind;
  // Remembered for every kind of wait, since WaitOver lets none end in the frame it began.
  slot.waitFrame = clock_->FrameCount();
  slot.targetIndex = wait.index;
  slot.targetGeneration = wait.generation;
  if (wait.kind == WaitKind::kScaled) slot.until = clock_->Time() + wait.seconds;
  if (wait.kind == WaitKind::kRealtime) slot.until = clock_->UnscaledTime() + wait.seconds;
}

bool RoutineScheduler::WaitOver(const Slot& slot) const {
  // Even Seconds(0) begun in frame 10 is not over before frame 11.
  if (clock_->FrameCount() <= slot.waitFrame) return false;
  switch (slot.wait) {
    case WaitKind::kNone:
    case WaitKind::kNextFrame: return true;
    // With a deadline of 1.0, a clock at 0.999995 is enough, because adding the slack gives
    // 1.000005.
    case WaitKind::kScaled: return clock_->Time() + kTimeSlack >= slot.until;
    case WaitKind::kRealtime: return clock_->UnscaledTime() + kTimeSlack >= slot.until;
    case WaitKind::kRoutine: return !IsRunning({slot.targetIndex, slot.targetGeneration});
    case WaitKind::kCompletion:
      // A completion that was released elsewhere also ends the wait, which would otherwise last
      // forever.
      return IsComplete({slot.targetIndex, slot.targetGeneration}) ||
             !IsLiveCompletion({slot.targetIndex, slot.targetGeneration});
  }
  return true;
}

void RoutineScheduler::Step() {
  // Fixed before the loop, so routines started during this pass are not visited until the next.
  size_t count = order_.size();
  for (size_t i = 0; i < count; ++i) {
    // Copied, because a resumed routine may start others and make order_ reallocate.
    Entry e = order_[i];
    const Slot* slot = Find({e.index, e.generation});
    if (!slot || slot->paused || slot->onStack || !WaitOver(*slot)) continue;
    // Done before RunStep, which clears the wait kind and may move the slot that `slot` points to.
    if (slot->wait == WaitKind::kCompletion) ReleaseCompletion(slot->targetIndex, slot->targetGeneration);
    RunStep(e.index);
  }
  // Compaction waits until the loop is over, since moving entries would shift those not yet
  // visited. A reused slot has a newer generation, so its old entry is dropped and its new one
  // kept: A, B, C with B freed becomes A, C.
  if (orderHasHoles_) {
    orderHasHoles_ = false;
    size_t out = 0;
    for (const Entry& e : order_) {
      const Slot& slot = slots_[e.index];
      if (slot.live && slot.generation == e.generation) order_[out++] = e;
    }
    order_.resize(out);
  }
}

void RoutineScheduler::Free(uint32_t index) {
  Slot& slot = slots_[index];
  // Handle and owner are copied out because the slot is reset below, before the frame is
  // destroyed.
  Routine::Handle handle = slot.handle;
  Component* owner = slot.owner;
  // A routine killed while waiting never gets to consume its completion, so it is released here.
  if (slot.wait == WaitKind::kCompletion) ReleaseCompletion(slot.targetIndex, slot.targetGeneration);
  slot = Slot{.generation = slot.generation + 1};
  // On overflow the generation skips 0, which stands for an empty handle.
  if (slot.generation == 0) slot.generation = 1;
  freeSlots_.push_back(index);
  orderHasHoles_ = true;
  --running_;
  if (owner) --owner->ownedRoutines_;
  // Last: the frame's locals may run code that starts or kills routines.
  handle.destroy();
}

void RoutineScheduler::Kill(RoutineHandle handle) {
  Slot* slot = Find(handle);
  if (!slot) return;
  if (slot->onStack) {
    // It is running (or has started a routine that is): it dies when its step ends.
    slot->killed = true;
    return;
  }
  Free(handle.index);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const { return Find(handle) != nullptr; }

void RoutineScheduler::Pause(RoutineHandle handle) {
  Slot* slot = Find(handle);
  if (!slot || slot->paused) return;
  slot->paused = true;
  // Taken from the clock the wait runs on, so that Resume subtracts like from like.
  slot->pausedAt = slot->wait == WaitKind::kRealtime ? clock_->UnscaledTime() : clock_->Time();
}

void RoutineScheduler::Resume(RoutineHandle handle) {
  Slot* slot = Find(handle);
  if (!slot || !slot->paused) return;
  slot->paused = false;
  // Moves the deadline by the length of the pause: due at 12, paused at 10 and resumed at 15, it
  // becomes 17, with the same 2 seconds left. Waits without a deadline need no change.
  if (slot->wait == WaitKind::kScaled) slot->until += clock_->Time() - slot->pausedAt;
  if (slot->wait == WaitKind::kRealtime) slot->until += clock_->UnscaledTime() - slot->pausedAt;
}

bool RoutineScheduler::IsPaused(RoutineHandle handle) const {
  const Slot* slot = Find(handle);
  return slot && slot->paused;
}

void RoutineScheduler::KillOwnedBy(const Component& owner, bool onlyStopOnDisable) {
  // Indexed, with the size read again each time, because destroying a frame can run code that
  // starts more routines. Free leaves order_ entries in place, so positions do not shift.
  for (size_t i = 0; i < order_.size() && owner.ownedRoutines_ > 0; ++i) {
    Entry e = order_[i];
    const Slot* slot = Find({e.index, e.generation});
    if (slot && slot->owner == &owner && (!onlyStopOnDisable || slot->stopOnDisable)) Kill({e.index, e.generation});
  }
}

void RoutineScheduler::KillAll() {
  // Routines started by a dying one are appended and reached too; one whose step is running is
  // only marked and goes when that step ends.
  for (size_t i = 0; i < order_.size(); ++i) Kill({order_[i].index, order_[i].generation});
}

Completion RoutineScheduler::NewCompletion() {
  uint32_t index;
  if (!freeCompletions_.empty()) {
    index = freeCompletions_.back();
    freeCompletions_.pop_back();
  } else {
    index = static_cast<uint32_t>(completions_.size());
    completions_.emplace_back();
  }
  CompletionSlot& c = completions_[index];
  c.live = true;
  c.done = false;
  // The slot keeps the generation set at its last release, so copies from its earlier use do not
  // match.
  return {index, c.generation};
}

void RoutineScheduler::Complete(Completion completion) {
  if (completion.index >= completions_.size()) return;
  CompletionSlot& c = completions_[completion.index];
  // Only sets a flag: a waiting routine resumes in a later Step, and if none waits yet the flag
  // stays for the first that does.
  if (c.live && c.generation == completion.generation) c.done = true;
}

bool RoutineScheduler::IsComplete(Completion completion) const {
  if (completion.index >= completions_.size()) return false;
  const CompletionSlot& c = completions_[completion.index];
  return c.live && c.generation == completion.generation && c.done;
}

bool RoutineScheduler::IsLiveCompletion(Completion completion) const {
  if (completion.index >= completions_.size()) return false;
  const CompletionSlot& c = completions_[completion.index];
  return c.live && c.generation == completion.generation;
}

void RoutineScheduler::ReleaseCompletion(uint32_t index, uint32_t generation) {
  if (index >= completions_.size()) return;
  CompletionSlot& c = completions_[index];
  // Stops a second release from putting the same index on the free list twice, which would give
  // two completions one slot.
  if (!c.live || c.generation != generation) return;
  c.live = false;
  c.done = false;
  if (++c.generation == 0) c.generation = 1;
  freeCompletions_.push_back(index);
}

}  // namespace engine
