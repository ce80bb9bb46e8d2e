/*
 * Tests how a world swaps scenes: a background load that waits for permission, what a scene change
 * destroys or keeps, and a change requested by the scene being left. SetUp registers two scenes by
 * name; the tests load "Menu", move to "Game" and step frames on the fixture's virtual clock. Each
 * builder makes one object with a Counter, whose static count shows how many died.
 */
#include <gtest/gtest.h>

#include "engine/scene/world_fixture.h"
#include "engine/tween/transform_tweens.h"

namespace engine::testing {
namespace {

class Counter : public Component {
 public:
  static inline int destroyed = 0;
  int ticks = 0;
  void OnDestroy() override { ++destroyed; }
};

Routine TickForever(Counter* counter) {
  while (true) {
    co_await Seconds(0.1);
    ++counter->ticks;
  }
}

class SceneTest : public WorldTest {
 protected:
  void SetUp() override {
    world->Scenes().Register("Menu", [](Scene& s) { s.CreateObject("menu").AddComponent<Counter>(); });
    preparedSlices = 0;
    // The last callback reports preparation progress, a quarter more on each call: 0.25, 0.5,
    // 0.75, 1.
    world->Scenes().Register(
        "Game", [](Scene& s) { s.CreateObject("game").AddComponent<Counter>(); },
        [this] { return ++preparedSlices / 4.0f; });
  }
  int preparedSlices = 0;
};

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
  ASSERT_TRUE(world->Scenes().Load("Menu"));
  SceneLoad* load = world->Scenes().LoadAsync("Game");
  ASSERT_NE(load, nullptr);
  load->allowActivation = false;
  Frames(2);
  // Two slices of four give 0.5, and preparation fills only the first 0.9 of the bar, so 0.45 is
  // expected.
  EXPECT_FLOAT_EQ(load->progress, 0.9f * 0.5f);
  Frames(5);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(world->Scenes().Active()->Name(), "Menu");
  load->allowActivation = true;
  Frames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_FLOAT_EQ(load->progress, 1.0f);
  EXPECT_EQ(world->Scenes().Active()->Name(), "Game");
  EXPECT_NE(world->Scenes().Active()->Find("game"), nullptr);
  EXPECT_EQ(world->Scenes().LoadAsync("Nowhere"), nullptr);
}

TEST_F(SceneTest, PersistentObjectsSurviveAndPendingWorkDiesWithItsScene) {
  ASSERT_TRUE(world->Scenes().Load("Menu"));
  Scene& menu = *world->Scenes().Active();
  Object& keeper = menu.CreateObject("keeper");
  Counter& kept = keeper.AddComponent<Counter>();
  DontDestroyOnLoad(keeper);
  kept.StartRoutine(TickForever(&kept));

  Object& doomed = menu.CreateObject("doomed");
  Counter& lost = doomed.AddComponent<Counter>();
  RoutineHandle lostRoutine = lost.StartRoutine(TickForever(&lost));
  // Ten frames are about 0.17 s, so this tween is still in its 1 s delay when the scene goes,
  // while the rotation is already running.
  Tween move = Move(doomed.GetTransform(), {5, 0, 0}, 10).Delay(1);
  Tween rot = Rotate(doomed.GetTransform(), {0, 90, 0}, 10);
  Sequence seq = MakeSequence();
  // The keeper's step comes first and lasts 1 s, so the step on "doomed" has not begun when that
  // object dies.
  seq.Append(Scale(keeper.GetTransform(), 2, 1)).Append(Scale(doomed.GetTransform(), 3, 1));
  Frames(10);

  // The count is static and outlives each test, so it is cleared just before the load it measures.
  Counter::destroyed = 0;
  ASSERT_TRUE(world->Scenes().Load("Game"));
  EXPECT_EQ(Counter::destroyed, 2);  // menu's own Counter and "doomed"
  EXPECT_FALSE(world->Routines().IsRunning(lostRoutine));
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(rot.IsActive());
  EXPECT_FALSE(seq.IsActive()) << "a sequence dies with any object it moves";
  Frames(30);  // the freed objects are never touched again (run under the sanitizer to see it)
  // At 0.1 s a tick, at most one falls in the ten frames before the load, so passing 3 needs the
  // routine to go on afterwards.
  EXPECT_GT(kept.ticks, 3);
  EXPECT_EQ(world->Scenes().Persistent().Find("keeper"), &keeper);
}

TEST_F(SceneTest, SceneChangeRequestedFromInsideTheOldScene) {
  class Switcher : public Component {
   protected:
    // The request comes while this component's own Update is running, so freeing the old scene at
    // once would destroy the object in use.
    void Update(float) override { GetWorld().Scenes().Load("Game"); }
  };
  ASSERT_TRUE(world->Scenes().Load("Menu"));
  world->Scenes().Active()->CreateObject("switch").AddComponent<Switcher>();
  Frames(2);
  EXPECT_EQ(world->Scenes().Active()->Name(), "Game");
}

}  // namespace
}  // namespace engine::testing
