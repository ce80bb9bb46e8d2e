/*
 * Runs coroutines on the world's scheduler and checks at which moment each of their steps happens.
 * Start carries a routine to its first wait before returning; later steps come as the test moves
 * the world on with Frames or RunFor. The routines report through pointers to a log or a counter
 * held by the test or a component, which must outlive them. The later tests cover handles that
 * have gone stale, completions signalled from outside, and routines that end with the component
 * owning them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/world_fixture.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

// Has no end of its own, so it runs until it is killed or its owner stops it. The name is taken by
// value because the coroutine goes on using it after the caller's argument is gone.
Routine Ticker(Log* log, std::string name, double every) {
  log->push_back(name + " begins");
  while (true) {
    co_await Seconds(every);
    log->push_back(name + " tick");
  }
}

// Adds four times across three waits: the count is 1 when Start returns, then 2, 3 and 4 after
// one, two and three frames.
Routine Steps(int* count) {
  for (int i = 0; i < 3; ++i) {
    ++*count;
    co_await NextFrame();
  }
  ++*count;
}

class RoutineTest : public WorldTest {
 protected:
  RoutineScheduler& routines() { return world->Routines(); }
};

TEST_F(RoutineTest, FirstStepRunsBeforeStartReturns) {
  RoutineHandle h = routines().Start(Ticker(&log, "a", 1));
  EXPECT_EQ(log, (Log{"a begins"}));
  EXPECT_TRUE(routines().IsRunning(h));
}

TEST_F(RoutineTest, SecondsCountFramesOfGameTime) {
  routines().Start(Ticker(&log, "a", 1));
  // 59/60 s is still short of the one-second wait, so the log holds only "a begins".
  Frames(59);
  EXPECT_EQ(log.size(), 1u);
  Frames(1);  // sixty frames of 1/60 s make a second despite rounding
  EXPECT_EQ(log.size(), 2u);
  // At scale 0 game time stands still, so 120 frames, enough for two more ticks at normal speed,
  // add none.
  world->GetClock().SetTimeScale(0);
  Frames(120);
  EXPECT_EQ(log.size(), 2u) << "scaled waits stop with time";
}

Routine Realtime(int* count) {
  co_await SecondsRealtime(0.5);
  ++*count;
}

TEST_F(RoutineTest, RealtimeWaitsIgnoreTheTimeScale) {
  int count = 0;
  // The scale is 0 before the routine starts, so no game time at all passes during its wait.
  world->GetClock().SetTimeScale(0);
  routines().Start(Realtime(&count));
  RunFor(0.5);
  EXPECT_EQ(count, 1);
}

TEST_F(RoutineTest, NextFrameWaitsExactlyOneFrameAndARoutineEnds) {
  int count = 0;
  RoutineHandle h = routines().Start(Steps(&count));
  EXPECT_EQ(count, 1);
  Frames(1);
  EXPECT_EQ(count, 2);
  // The second of these frames makes the last addition, and with no wait after it the routine
  // returns in that same frame. Its handle then reads as not running.
  Frames(2);
  EXPECT_EQ(count, 4);
  EXPECT_FALSE(routines().IsRunning(h));
  EXPECT_EQ(routines().RunningCount(), 0u);
}

Routine KillsItself(RoutineScheduler* scheduler, int* after) {
  scheduler->Kill(scheduler->Current());
  ++*after;  // the step runs on to its next wait
  co_await NextFrame();
  *after += 100;  // never reached
}

TEST_F(RoutineTest, RoutineThatKillsItselfDiesAtItsNextWait) {
  int after = 0;
  // Start returns after the step that killed its own routine. The count of 1 shows the body ran on
  // past Kill, while the handle already reads as dead.
  RoutineHandle h = routines().Start(KillsItself(&routines(), &after));
  EXPECT_EQ(after, 1);
  EXPECT_FALSE(routines().IsRunning(h));
  Frames(3);
  EXPECT_EQ(after, 1);
}

Routine Child(Log* log) {
  log->push_back("child starts");
  co_await Seconds(0.5);
  log->push_back("child ends");
}

Routine Parent(Log* log) {
  // Starts a routine from inside a running one. The child runs to its own first wait before Start
  // returns, so "child starts" is logged before the parent begins to wait.
  RoutineHandle child = World::Current().Routines().Start(Child(log));
  co_await WaitFor(child);
  log->push_back("parent resumes");
}

TEST_F(RoutineTest, WaitingForAnotherRoutine) {
  routines().Start(Parent(&log));
  RunFor(0.5);
  // One more frame lets the parent resume, in case it is not woken in the frame in which the child
  // ends.
  Frames(1);
  EXPECT_EQ(log, (Log{"child starts", "child ends", "parent resumes"}));
}

// The handle is read through the pointer only after a frame has passed, so the variable it points
// to must still exist then.
Routine KillsOther(RoutineHandle* other, Log* log) {
  co_await NextFrame();
  World::Current().Routines().Kill(*other);
  log->push_back("killer done");
}

TEST_F(RoutineTest, KillWhileWaitingAndStaleHandles) {
  RoutineHandle victim = routines().Start(Ticker(&log, "v", kFrame));
  routines().Start(KillsOther(&victim, &log));
  Frames(5);
  EXPECT_FALSE(routines().IsRunning(victim));
  size_t ticks = log.size();
  // The freed slot is reused; the old handle must not reach the new routine.
  RoutineHandle fresh = routines().Start(Ticker(&log, "f", kFrame));
  // The victim and its killer have both left a slot free, and the first start may take the
  // killer's. A second start then gets the victim's.
  if (fresh.index != victim.index) fresh = routines().Start(Ticker(&log, "f", kFrame));
  ASSERT_EQ(fresh.index, victim.index);
  // The old handle shares its index with the new routine and differs only in generation. Both
  // calls must therefore do nothing; a check by index alone would stop the wrong routine.
  routines().Kill(victim);
  routines().Pause(victim);
  EXPECT_TRUE(routines().IsRunning(fresh));
  Frames(2);
  EXPECT_GT(log.size(), ticks + 1);
}

TEST_F(RoutineTest, PauseDefersTimeWaitsByThePause) {
  RoutineHandle h = routines().Start(Ticker(&log, "a", 1));
  // Half of the one-second wait passes, and the two paused seconds do not count. After Resume, 0.4
  // s brings it to 0.9 s with no tick, and 0.2 s more to 1.1 s, past the due time.
  RunFor(0.5);
  routines().Pause(h);
  RunFor(2);
  EXPECT_EQ(log.size(), 1u);
  routines().Resume(h);
  RunFor(0.4);
  EXPECT_EQ(log.size(), 1u);
  RunFor(0.2);
  EXPECT_EQ(log.size(), 2u);
}

// The answer is read through its pointer after the wait, so it must be written before the request
// is completed.
Routine AwaitRequest(Completion request, int* result, const int* answer) {
  co_await WaitFor(request);
  *result = *answer;
}

TEST_F(RoutineTest, PlatformRequestCompletesARoutine) {
  int result = 0, answer = 0;
  Completion request = routines().NewCompletion();
  routines().Start(AwaitRequest(request, &result, &answer));
  Frames(3);
  EXPECT_EQ(result, 0);
  answer = 42;
  routines().Complete(request);
  Frames(1);
  EXPECT_EQ(result, 42);
  routines().Complete(request);  // stale: harmless
  // Already complete before the wait: it goes straight on.
  Completion early = routines().NewCompletion();
  routines().Complete(early);
  answer = 7;
  // No frame runs after this Start, so the 7 must have been copied before it returned.
  routines().Start(AwaitRequest(early, &result, &answer));
  EXPECT_EQ(result, 7);
}

// The log has to be set before either Begin call, because Ticker writes to it in its first step,
// inside StartRoutine.
class Walker : public Component {
 public:
  Log* log = nullptr;
  void Begin() { StartRoutine(Ticker(log, "walk", kFrame)); }
  void BeginKept() { StartRoutine(Ticker(log, "kept", kFrame), RoutineLife::kKeepOnDisable); }
};

TEST_F(RoutineTest, OwnedRoutinesStopWithTheirOwner) {
  Object& o = ActiveScene().CreateObject("dog");
  Walker& w = o.AddComponent<Walker>();
  w.log = &log;
  w.Begin();
  w.BeginKept();
  EXPECT_EQ(routines().RunningCount(), 2u);
  // Ends "walk" but spares "kept", which was started with kKeepOnDisable.
  o.SetActive(false);
  EXPECT_EQ(routines().RunningCount(), 1u);
  // The owner is inactive here, yet the start still yields a handle with a nonzero generation.
  // Destroy then ends this routine together with "kept", which takes the count to 0.
  EXPECT_EQ(routines().Start(Ticker(&log, "x", 1), &w).generation != 0, true);
  Destroy(o);
  EXPECT_EQ(routines().RunningCount(), 0u);
  Frames(3);
}

// The second addition runs after the routine has been killed, so its coroutine frame has to stay
// alive until the step reaches its wait. The third is not reached, which leaves steps at 2.
Routine DeactivatesOwner(Object* object, int* steps) {
  ++*steps;
  object->SetActive(false);  // kills this very routine, which is running
  ++*steps;
  co_await NextFrame();
  ++*steps;
}

class SelfStopper : public Component {
 public:
  int steps = 0;

 protected:
  void Start() override { StartRoutine(DeactivatesOwner(&GetObject(), &steps)); }
};

TEST_F(RoutineTest, OwnerDeactivatedFromInsideItsRoutine) {
  auto& c = ActiveScene().CreateObject("guest").AddComponent<SelfStopper>();
  Frames(3);
  EXPECT_EQ(c.steps, 2);
  EXPECT_EQ(routines().RunningCount(), 0u);
}

}  // namespace
}  // namespace engine::testing
