/*
 * Checks the frame clock and the random generator against values worked out by hand. The clock
 * reads a virtual source that the test moves itself, so no real time passes; a change of the
 * source shows up in the frame times at the next BeginFrame().
 */
#include <chrono>
#include <map>

#include <gtest/gtest.h>

#include "engine/scene/world_fixture.h"

namespace engine::testing {
namespace {

// The first frame has no earlier one to measure from, so its delta is 0.
TEST(ClockTest, FrameTimeIsCappedScaledAndCounted) {
  VirtualClockSource source;
  Clock clock(source);
  clock.BeginFrame();
  EXPECT_EQ(clock.DeltaTime(), 0);
  EXPECT_EQ(clock.FrameCount(), 1u);
  source.Advance(5);  // a stall
  clock.BeginFrame();
  EXPECT_FLOAT_EQ(clock.DeltaTime(), Clock::kDefaultMaximumDeltaTime);
  clock.SetTimeScale(0.5f);
  source.Advance(0.1);
  clock.BeginFrame();
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.1f);
  // Both totals add up the capped deltas: the 5 second stall counts as the maximum only. The last
  // frame then adds 0.1 unscaled and 0.05 at half speed.
  EXPECT_NEAR(clock.UnscaledTime(), Clock::kDefaultMaximumDeltaTime + 0.1, 1e-6);
  EXPECT_NEAR(clock.Time(), Clock::kDefaultMaximumDeltaTime + 0.05, 1e-6);
}

TEST(ClockTest, WallClockMovesForTimeAwayButFramesDoNot) {
  using namespace std::chrono;
  VirtualClockSource source(sys_days(year(2026) / 3 / 1) + hours(23));
  Clock clock(source);
  clock.SetLocalOffset(hours(2));
  clock.BeginFrame();
  source.MoveWall(3600);
  source.Advance(0.01);
  clock.BeginFrame();
  EXPECT_NEAR(clock.UnscaledDeltaTime(), 0.01, 1e-6);
  // 23:00 plus 3600 seconds is midnight on the 2nd; floor drops the hundredth of a second. The
  // local offset of two hours is added to that.
  EXPECT_EQ(floor<seconds>(clock.NowUtc()), sys_days(year(2026) / 3 / 2) + seconds(0));
  // Local fields: 02:00 on the 2nd.
  EXPECT_EQ(floor<seconds>(clock.NowLocal()), sys_days(year(2026) / 3 / 2) + hours(2));
}

TEST(RandomTest, RangeEdges) {
  RandomGenerator r(3);
  EXPECT_EQ(r.Range(5, 5), 5);
  // An empty or reversed range gives back its first argument.
  EXPECT_EQ(r.Range(5, 2), 5);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 10000; ++i) {
    // Whole numbers leave out the upper end, so -2 to 2 can come up; floats may reach it.
    int v = r.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    sawLow |= v == -2;
    sawHigh |= v == 2;
    float f = r.Range(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(r.Range(1.0f, 1.0f), 1.0f);
  // Both float ends are reachable: Value has exactly 2^24 + 1 ... steps from 0 to 1 inclusive.
  RandomGenerator edges(11);
  bool zero = false, one = false;
  for (int i = 0; i < 60'000'000 && !(zero && one); ++i) {
    float v = edges.Value();
    zero |= v == 0.0f;
    one |= v == 1.0f;
  }
  EXPECT_TRUE(zero && one);
}

TEST(RandomTest, SeedRepeatsAndStreamsAreIndependent) {
  RandomGenerator a(42), b(42), c(43);
  for (int i = 0; i < 100; ++i) {
    uint32_t x = a.NextU32();
    EXPECT_EQ(x, b.NextU32());
  }
  EXPECT_NE(a.NextU32(), c.NextU32());
  std::map<int, int> counts;
  RandomGenerator d(5);
  for (int i = 0; i < 60000; ++i) ++counts[d.Range(0, 6)];
  // 60000 throws over six faces average 10000 each. The standard deviation is about 91, so 500
  // leaves ample room for chance.
  for (auto [face, n] : counts) EXPECT_NEAR(n, 10000, 500) << face;
}

}  // namespace
}  // namespace engine::testing
