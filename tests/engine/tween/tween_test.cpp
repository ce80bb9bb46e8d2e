/*
 * Runs tweens and sequences in a test world whose time is stepped frame by frame, and compares the
 * values, callbacks and handles with results worked out by hand. A tween starts as soon as it is
 * created and runs on even if its handle is dropped; the handle is only needed to change, kill or
 * query it. Step lengths are mostly chosen to stop clearly inside or past a tween, so that the
 * exact frame of an ending does not matter.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/world_fixture.h"
#include "engine/tween/transform_tweens.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

class TweenTest : public WorldTest {
 protected:
  // A float behind a getter and setter, with its own key.
  float value = 0;
  // The address of the value serves as the target key, so the tweens of this float can be found or
  // killed without an object behind them.
  Tween Value(float to, float duration) { return To<float>(TweenTarget(&value, nullptr), &value, to, duration); }
  Object& NewObject() { return ActiveScene().CreateObject("o"); }
};

// Out-quad at half time is 1 - 0.5 * 0.5 = 0.75. The end is compared exactly: the last step must
// set the target value itself, not a rounded interpolation, and then release the tween.
TEST_F(TweenTest, DefaultEaseIsOutQuadAndEndIsExact) {
  Value(1, 1);
  RunFor(0.5);
  EXPECT_NEAR(value, 0.75f, 1e-4);
  RunFor(0.6);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  Object& o = NewObject();
  Move(o.GetTransform(), {10, 0, 0}, 1).Delay(0.5f).Ease(Ease::Linear);
  RunFor(0.25);
  EXPECT_EQ(o.GetTransform().Position().x, 0) << "nothing moves during the delay";
  o.GetTransform().SetPosition({4, 0, 0});
  RunFor(0.25 + 0.5);
  // The start is read at 0.5 s, after the position was set to 4. Half a second of the linear move
  // to 10 gives 4 + 6 / 2 = 7; a start read at creation would give 5.
  EXPECT_NEAR(o.GetTransform().Position().x, 7, 1e-3);
}

// The expected values a quarter into the second of three loops, and after all three.
struct LoopCase {
  Loop type;
  float at1_25;
  float atEnd;
};

// At 1.25 loops Restart is at 0.25 again, Yoyo is on its way back at 1 - 0.25, and Incremental
// goes on from 1. After three loops Yoyo ends on a forward pass, so at 1, and Incremental has
// added up to 3.
TEST_F(TweenTest, EachKindOfLoop) {
  const LoopCase cases[] = {{Loop::Restart, 0.25f, 1}, {Loop::Yoyo, 0.75f, 1}, {Loop::Incremental, 1.25f, 3}};
  for (const LoopCase& c : cases) {
    // The tween reads its start from the value, so what the previous case left there must be
    // cleared.
    value = 0;
    int steps = 0, completes = 0;
    Value(1, 1).Ease(Ease::Linear).Loops(3, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    RunFor(1.25);
    EXPECT_NEAR(value, c.at1_25, 1e-3) << static_cast<int>(c.type);
    EXPECT_EQ(steps, 1);
    RunFor(2);
    EXPECT_NEAR(value, c.atEnd, 1e-4);
    // The final loop counts as a step too, besides the single completion.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
  }
}

TEST_F(TweenTest, InfiniteLoopsRunUntilKilled) {
  int steps = 0;
  Tween t = Value(1, 0.25f).Loops(-1, Loop::Yoyo).OnStepComplete([&] { ++steps; });
  RunFor(5);
  // 5 s / 0.25 s per loop = 20 steps, with no completion to release the tween.
  EXPECT_EQ(steps, 20);
  EXPECT_TRUE(t.IsActive());
  t.Kill();
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KilledFromItsOwnCallbackCallsNothingMore) {
  int steps = 0, completes = 0;
  // Declared before the tween is made, so that the callback can capture the handle by reference
  // and find it assigned by the time it runs.
  Tween t;
  t = Value(1, 0.1f).Loops(5).OnStepComplete([&] {
    ++steps;
    t.Kill();
  });
  t.OnComplete([&] { ++completes; });
  RunFor(1);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, OnUpdateSeesEveryStepThroughTheLastAndCanEndIt) {
  std::vector<float> seen;
  bool completed = false;
  Value(1, 0.5f).Ease(Ease::Linear).OnUpdate([&] { seen.push_back(value); }).OnComplete([&] {
    completed = true;
    EXPECT_EQ(seen.back(), 1.0f) << "the last update comes before the completion";
  });
  RunFor(1);
  // 30 updates in 0.5 s means frames of 1/60 s, so the first one sees 1/60 / 0.5 = 1/30.
  ASSERT_EQ(seen.size(), 30u) << "once a frame for half a second";
  EXPECT_NEAR(seen.front(), 1.0f / 30, 1e-4);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_TRUE(completed);

  value = 0;
  Tween t;
  int updates = 0;
  completed = false;
  t = Value(1, 1)
          .OnUpdate([&] {
            // Killed in its third update, the tween must make no fourth one and must not report
            // completion.
            if (++updates == 3) t.Kill();
          })
          .OnComplete([&] { completed = true; });
  RunFor(1);
  EXPECT_EQ(updates, 3);
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, StartedFromACompletionAndChained) {
  // The second tween is created while the first is being completed, so the manager has to allow
  // additions in the middle of its update. It ends after about 0.4 s: not yet at 0.3, but before
  // 0.6.
  Value(1, 0.2f).OnComplete([&] {
    log.push_back("first");
    Value(2, 0.2f).OnComplete([&] { log.push_back("second"); });
  });
  RunFor(0.3);
  EXPECT_EQ(log, (Log{"first"}));
  RunFor(0.3);
  EXPECT_EQ(log, (Log{"first", "second"}));
  EXPECT_EQ(value, 2.0f);
}

TEST_F(TweenTest, KillByTargetCompletingOrNot) {
  Object& o = NewObject();
  Transform& t = o.GetTransform();
  int completes = 0;
  Move(t, {10, 0, 0}, 1).OnComplete([&] { ++completes; });
  Scale(t, 3, 1).OnComplete([&] { ++completes; });
  Value(5, 1);  // another target: untouched
  RunFor(0.5);
  EXPECT_TRUE(IsTweening(t));
  // With true, each tween jumps to its end and calls its completion before it goes; the count
  // returned covers the move and the scale but not the float, which has another key.
  EXPECT_EQ(KillTweens(t, true), 2);
  EXPECT_EQ(t.Position().x, 10);
  EXPECT_EQ(t.LocalScale().y, 3);
  EXPECT_EQ(completes, 2);
  EXPECT_FALSE(IsTweening(t));
  EXPECT_TRUE(IsTweening(TweenTarget(&value, nullptr)));

  Move(t, {0, 0, 0}, 1).OnComplete([&] { ++completes; });
  RunFor(0.5);
  // Without completing, the value stays where the kill caught it and no callback runs.
  float midway = t.Position().x;
  KillTweens(t);
  RunFor(1);
  EXPECT_EQ(t.Position().x, midway);
  EXPECT_EQ(completes, 2);

  // Completed while still in its delay: the start is read, the end set.
  Scale(t, 5, 1).Delay(3);
  KillTweens(t, true);
  EXPECT_EQ(t.LocalScale().x, 5);

  // A completion that starts the next tween on the same target keeps it.
  Move(t, {1, 0, 0}, 1).OnComplete([&] { Move(t, {2, 0, 0}, 1); });
  KillTweens(t, true);
  EXPECT_EQ(t.Position().x, 1);
  // Only the tweens present when the kill began may be ended. If it also took in new ones, a
  // completion that restarts itself would never let the call return.
  EXPECT_TRUE(IsTweening(t));
}

class Fader : public Component {
 public:
  float alpha = 1;
};

TEST_F(TweenTest, DestroyingATweenedComponentKillsItsTweensEvenInASequence) {
  Object& o = NewObject();
  Fader& f = o.AddComponent<Fader>();
  Tween fade = To<float>(f, &f.alpha, 0, 1);
  Sequence s = MakeSequence();
  // The sequence itself has no target; it dies because a tween inside it belongs to the component.
  // Those tweens write through a pointer into the component, so none may outlive it.
  s.AppendInterval(0.5f).Append(To<float>(f, &f.alpha, 0.5f, 1));
  Tween move = Move(o.GetTransform(), {1, 0, 0}, 1);
  // Two frames let the tweens begin before the component goes.
  Frames(2);
  Destroy(f);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(s.IsActive());
  EXPECT_TRUE(move.IsActive()) << "the object lives on";
  RunFor(1);  // the freed component is never written (run under the sanitizer to see it)
}

// Both tweens write the same float in every frame. They are updated in the order they were
// started, so the later one has the last word.
TEST_F(TweenTest, LaterStartedTweenWinsOnTheSameValue) {
  Value(10, 1);
  Value(-10, 1);
  RunFor(1.1);
  EXPECT_EQ(value, -10.0f);
}

TEST_F(TweenTest, StaleHandleIsHarmless) {
  Tween old = Value(1, 0.1f);
  RunFor(0.2);
  EXPECT_FALSE(old.IsActive());
  int completes = 0;
  Tween fresh = Value(2, 1).OnComplete([&] { ++completes; });
  // The new tween must have taken the old one's slot, or the calls below would prove nothing. The
  // stale handle has to notice that the slot has passed to another tween.
  ASSERT_EQ(fresh.Index(), old.Index());
  old.Kill(true);
  old.Pause();
  // If these calls reached the new tween, the callback would fail the test and the delay would
  // keep it from finishing in 1.1 s.
  old.OnComplete([] { FAIL(); }).Delay(5);
  EXPECT_TRUE(fresh.IsPlaying());
  RunFor(1.1);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, PauseAndPlayByTargetAndUnscaledTime) {
  Object& o = NewObject();
  Move(o.GetTransform(), {1, 0, 0}, 1).Ease(Ease::Linear);
  RunFor(0.5);
  PauseTweens(o.GetTransform());
  RunFor(0.5);
  // Paused time does not count: after 1 s of running the tween still stands at its half.
  EXPECT_NEAR(o.GetTransform().Position().x, 0.5f, 1e-3);
  PlayTweens(o.GetTransform());
  world->GetClock().SetTimeScale(0);
  Value(1, 0.5f).Unscaled();
  RunFor(0.6);
  EXPECT_NEAR(o.GetTransform().Position().x, 0.5f, 1e-3) << "scaled tween waits at time scale 0";
  EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, SequenceWithAppendJoinInsertIntervalsAndCallbacks) {
  float a = 0, b = 0, c = 0;
  Sequence s = MakeSequence();
  // The timeline: a runs from 0 to 1, b joins it at 0 and ends at 0.5, the interval lasts until
  // 1.5, where the callback sits, and c is inserted from 0.25 to 0.75.
  s.Append(To<float>(TweenTarget(&a, nullptr), &a, 1, 1).Ease(Ease::Linear))
      .Join(To<float>(TweenTarget(&b, nullptr), &b, 2, 0.5f).Ease(Ease::Linear))
      .AppendInterval(0.5f)
      .AppendCallback([&] { log.push_back("after interval"); })
      .Insert(0.25f, To<float>(TweenTarget(&c, nullptr), &c, 4, 0.5f).Ease(Ease::Linear))
      .InsertCallback(0, [&] { log.push_back("at start"); });
  s.OnComplete([&] { log.push_back("done"); });
  c = 1;  // read as the start when the inserted tween begins
  RunFor(0.5);
  EXPECT_NEAR(a, 0.5f, 1e-3);
  EXPECT_NEAR(b, 2, 1e-3);
  // At 0.5 s c is halfway from 1 to 4, so at 2.5.
  EXPECT_NEAR(c, 1 + 3 * 0.5f, 1e-3);
  EXPECT_EQ(log, (Log{"at start"}));
  RunFor(0.75);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(c, 4.0f);
  // At 1.25 s both a and c have ended, but the interval still holds back the callback and the
  // completion.
  EXPECT_EQ(log, (Log{"at start"}));
  RunFor(0.3);
  EXPECT_EQ(log, (Log{"at start", "after interval", "done"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceLoopsRestartFromTheStart) {
  int callbacks = 0;
  Sequence s = MakeSequence();
  s.Append(Value(1, 0.5f).Ease(Ease::Linear)).AppendCallback([&] { ++callbacks; });
  s.Loops(3);
  RunFor(0.75);
  // 0.75 s is the middle of the second loop. The float is back on its way from 0, so each loop
  // uses the start first read and not the 1 that the previous loop left.
  EXPECT_NEAR(value, 0.5f, 1e-3);
  EXPECT_EQ(callbacks, 1);
  RunFor(1);
  EXPECT_EQ(callbacks, 3);
  EXPECT_EQ(value, 1.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, KillingTheSequenceFromItsCallback) {
  int after = 0;
  Sequence s = MakeSequence();
  // The callback sits at time 0, before the tween. Once it has killed the sequence, nothing after
  // it may run in the same update, and the float stays untouched.
  s.AppendCallback([&] { s.Kill(); }).Append(Value(1, 0.5f)).AppendCallback([&] { ++after; });
  RunFor(1);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, RotationsBeyond360AndAboutTheLocalAxis) {
  Object& o = NewObject();
  Transform& t = o.GetTransform();
  LocalRotate(t, {0, 720, 0}, 1, RotateMode::FastBeyond360).Ease(Ease::Linear);
  RunFor(0.25);  // 180 degrees: the short way to 720 (= 0) would not turn at all
  // A quarter of 720 degrees is 180, so forward points along -z; at 0.75 s 540 degrees point the
  // same way, and the full two turns end at +z.
  EXPECT_NEAR(t.Forward().z, -1, 1e-3);
  RunFor(0.5);  // 540
  EXPECT_NEAR(t.Forward().z, -1, 1e-3);
  RunFor(0.5);
  EXPECT_NEAR(t.Forward().z, 1, 1e-3);

  // Tipped over 90 about x, a local-axis turn about y spins around the tipped axis.
  t.SetLocalEulerAngles({90, 0, 0});
  LocalRotate(t, {0, 90, 0}, 1, RotateMode::LocalAxisAdd).Ease(Ease::Linear);
  RunFor(1.1);
  // The added turn is multiplied on the right, so it happens in the object's own axes before the
  // tilt is applied.
  glm::vec3 expected = QuatFromEuler({90, 0, 0}) * (QuatFromEuler({0, 90, 0}) * glm::vec3(0, 0, 1));
  EXPECT_NEAR(glm::length(t.Forward() - expected), 0, 1e-3);

  // Absolute angles take the short way: 350 from 10 passes through 0.
  t.SetLocalEulerAngles({0, 10, 0});
  LocalRotate(t, {0, 350, 0}, 1).Ease(Ease::Linear);
  RunFor(0.5);
  // 350 is the same as -10, and halfway from 10 to -10 is 0. The long way round would be at 180
  // here.
  EXPECT_NEAR(t.LocalEulerAngles().y, 0, 0.5f);
}

TEST_F(TweenTest, JumpLandsAndShakeReturns) {
  Object& o = NewObject();
  Transform& t = o.GetTransform();
  Jump(t, {4, 0, 0}, 2, 2, 1).Ease(Ease::Linear);
  RunFor(0.25);  // the top of the first hop
  // Two hops in 1 s take 0.5 s each, so the first peaks at height 2 after 0.25 s, with a quarter
  // of the 4 units covered.
  EXPECT_NEAR(t.Position().y, 2, 1e-2);
  EXPECT_NEAR(t.Position().x, 1, 1e-2);
  RunFor(0.8);
  EXPECT_EQ(t.Position(), glm::vec3(4, 0, 0));

  bool moved = false;
  ShakePosition(t, 0.5f, glm::vec3(1), 20).OnStepComplete([] {});
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    // A shake may pass through its rest position, so one frame away from it in the 20 is enough.
    moved = moved || t.LocalPosition() != glm::vec3(4, 0, 0);
  }
  RunFor(0.3);
  EXPECT_TRUE(moved);
  // 20 frames and 0.3 s are more than the shake's 0.5 s. It must end exactly where it began, or
  // repeated shakes would make the object drift.
  EXPECT_EQ(t.LocalPosition(), glm::vec3(4, 0, 0));
}

TEST_F(TweenTest, CurveEaseAndEaseNames) {
  // A curve that rises to 1 by the middle and stays.
  Value(10, 1).Ease(Curve({{0, 0, 2, 2}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}}));
  RunFor(0.5);
  // The curve has reached 1 at half time, so the value is already at its end of 10.
  EXPECT_NEAR(value, 10, 1e-2);
  EXPECT_EQ(EaseFromName("OutBack"), Ease::OutBack);
  EXPECT_FALSE(EaseFromName("Wobble"));
  for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
                 Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InBack, Ease::OutBack,
                 Ease::OutElastic, Ease::OutBounce}) {
    // An ease must start at 0 and end at 1, or the value would jump at the first or last step. In
    // between it may overshoot, as OutBack does at 0.7.
    EXPECT_NEAR(EaseValue(e, 0), 0, 1e-5) << static_cast<int>(e);
    EXPECT_NEAR(EaseValue(e, 1), 1, 1e-5) << static_cast<int>(e);
  }
  EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1);
}

TEST_F(TweenTest, CapacityIsOnlyAStartingSize) {
  Tweens().SetCapacity(8, 1);
  // The vector gets its full size first because the tweens keep pointers to its elements; growing
  // it later would move them. 2000 tweens against a capacity of 8 force the storage to grow many
  // times over.
  std::vector<float> values(2000, 0);
  for (float& v : values) To<float>(TweenTarget(&v, nullptr), &v, 1, 0.5f);
  RunFor(0.6);
  for (float v : values) ASSERT_EQ(v, 1.0f);
}

}  // namespace
}  // namespace engine::testing
