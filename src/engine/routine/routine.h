// Routines: C++20 coroutines that the scheduler resumes on the main thread. A routine is a named
// function returning Routine and taking its parameters by value (never a capturing lambda: the
// captures would die before the routine does). Its first step runs at once, before Start returns.
// It waits only by `co_await` on Seconds, SecondsRealtime, NextFrame or WaitFor, each as a statement of
// its own that yields no value (g++ 12 miscompiles a co_await inside a condition, a ?: or next to a
// temporary that owns memory):
//
//   Routine Client::NeedRoutine() {
//     while (true) {
//       co_await Seconds(1);
//       DrainNeeds();
//     }
//   }
//
// A routine lives until it returns or is killed. Killing one that is waiting destroys it at once;
// killing one that is running (itself, or a routine above it on the stack) destroys it at its next
// wait, and it is never resumed again. Handles carry a generation, so a stale handle does nothing.
// Waiting costs no allocation; the coroutine frame is allocated once, when the routine is made.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Clock;
class Component;
class RoutineScheduler;

struct RoutineHandle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a routine
  explicit operator bool() const { return generation != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// A one-shot signal for a platform request: a routine waits for it and the request's answer calls
// RoutineScheduler::Complete. Completing a stale or finished one is harmless.
struct Completion {
  uint32_t index = 0;
  uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
};

enum class WaitKind : uint8_t { kNone, kScaled, kRealtime, kNextFrame, kRoutine, kCompletion };

class Routine {
 public:
  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    uint32_t slot = 0;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle Release() { return std::exchange(handle_, {}); }
  Handle handle_;
};

// What a co_await waits for; made by Seconds, SecondsRealtime, NextFrame and WaitFor.
struct RoutineWait {
  WaitKind kind = WaitKind::kNone;
  double seconds = 0;
  uint32_t index = 0;
  uint32_t generation = 0;

  bool await_ready() const noexcept { return false; }
  // Returns false (and so does not suspend) when the awaited routine or completion is already over.
  bool await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

// Waits this many seconds of game time (scaled, paused by a time scale of 0); at least one frame.
inline RoutineWait Seconds(double seconds) { return {WaitKind::kScaled, seconds}; }
// Waits this many seconds of unscaled time; at least one frame.
inline RoutineWait SecondsRealtime(double seconds) { return {WaitKind::kRealtime, seconds}; }
// Resumes in the next frame's routine pass.
inline RoutineWait NextFrame() { return {WaitKind::kNextFrame}; }
// Continues once the other routine has ended (at once if it already has).
inline RoutineWait WaitFor(RoutineHandle other) { return {WaitKind::kRoutine, 0, other.index, other.generation}; }
// Continues once the completion has been completed (at once if it already was).
inline RoutineWait WaitFor(Completion completion) {
  return {WaitKind::kCompletion, 0, completion.index, completion.generation};
}

class RoutineScheduler {
 public:
  explicit RoutineScheduler(Clock& clock);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Takes the routine and runs its first step now. An owner's routines die with it (see Component).
  RoutineHandle Start(Routine routine, Component* owner = nullptr, bool stopOnDisable = true);
  void Kill(RoutineHandle handle);
  bool IsRunning(RoutineHandle handle) const;
  // A paused routine is not resumed; its time waits are extended by the time spent paused.
  void Pause(RoutineHandle handle);
  void Resume(RoutineHandle handle);
  bool IsPaused(RoutineHandle handle) const;
  // The routine whose step is running now, or an empty handle.
  RoutineHandle Current() const { return current_; }

  void KillOwnedBy(const Component& owner, bool onlyStopOnDisable);
  void KillAll();

  Completion NewCompletion();
  void Complete(Completion completion);
  bool IsComplete(Completion completion) const;
  // Not yet consumed by a wait (a routine that waited for it, or was killed waiting, releases it).
  bool IsLiveCompletion(Completion completion) const;

  // Resumes every routine whose wait is over, in the order they started. Once a frame.
  void Step();
  size_t RunningCount() const { return running_; }

 private:
  friend struct RoutineWait;
  struct Slot {
    Routine::Handle handle;
    uint32_t generation = 1;
    bool live = false;
    bool killed = false;
    bool onStack = false;
    bool paused = false;
    bool stopOnDisable = true;
    WaitKind wait = WaitKind::kNone;
    uint64_t waitFrame = 0;  // the frame the wait began in; no wait ends within it
    double until = 0;
    uint32_t targetIndex = 0;
    uint32_t targetGeneration = 0;
    double pausedAt = 0;
    Component* owner = nullptr;
  };
  struct CompletionSlot {
    uint32_t generation = 1;
    bool live = false;
    bool done = false;
  };
  struct Entry {
    uint32_t index;
    uint32_t generation;
  };

  const Slot* Find(RoutineHandle handle) const;
  Slot* Find(RoutineHandle handle);
  bool WaitOver(const Slot& slot) const;
  void BeginWait(uint32_t index, const RoutineWait& wait);
  void RunStep(uint32_t index);
  void Free(uint32_t index);
  void ReleaseCompletion(uint32_t index, uint32_t generation);

  Clock* clock_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<Entry> order_;
  std::vector<CompletionSlot> completions_;
  std::vector<uint32_t> freeCompletions_;
  RoutineHandle current_;
  size_t running_ = 0;
  bool orderHasHoles_ = false;
};

}  // namespace engine
