/*
 * Plays scripted presses, moves and lifts into the touch library on a simulated clock and compares
 * what it reports. Input is fed in between frames; Frame then advances the clock by a sixtieth of
 * a second and calls Update, and the checks read the results afterwards. Finger events arrive as
 * lines in the log, gestures as the last finger count and pinch, and the interface's events as a
 * list that covers one frame. Timing is therefore counted in frames, and a test that adds or drops
 * a Frame call changes which side of a time limit it lands on.
 */
#include "engine/input/touch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Records every event of the library as one line, and runs frames on a clock of its own.
class TouchTest : public testing::Test {
 protected:
  TouchTest() {
    subscriptions.push_back(touch.fingerDown.Subscribe([this](const Finger& f) { Log("down", f); }));
    subscriptions.push_back(touch.fingerUp.Subscribe([this](const Finger& f) { Log("up", f); }));
    subscriptions.push_back(touch.fingerTap.Subscribe([this](const Finger& f) { Log("tap", f); }));
    subscriptions.push_back(touch.fingerExpired.Subscribe([this](const Finger& f) { Log("expired", f); }));
    subscriptions.push_back(touch.gesture.Subscribe([this](Touch::FingerList fingers) {
      lastGestureCount = static_cast<int>(fingers.size());
      lastPinch = touch.PinchScale(fingers);
    }));
  }
  // A line reads event, finger index, tap count; the mouse finger prints as -1, so "tap -1 2" is
  // its second tap in a row.
  void Log(const char* what, const Finger& f) { log.push_back(fmt::format("{} {} {}", what, f.index, f.tapCount)); }
  void Frame() {
    now += kFrame;
    touch.Update(now);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Down this frame, up after `heldFrames` more frames.
  void Touch(glm::vec2 at, int heldFrames) {
    touch.Press(kMouseFinger, at);
    Frame();
    // The down was judged in the frame above, so the lift is judged exactly heldFrames frames
    // after it; with heldFrames 1 this loop runs no frame at all.
    Frames(heldFrames - 1);
    touch.Release(kMouseFinger);
    Frame();
  }

  engine::Touch touch;
  // Declared after touch, so destroyed before it: the subscriptions are gone before the object
  // they came from.
  std::vector<Subscription> subscriptions;
  std::vector<std::string> log;
  double now = 10;
  int lastGestureCount = 0;
  float lastPinch = 1;
};

TEST_F(TouchTest, DownAndUpInOneFrameAreJudgedInThatFrame) {
  touch.Press(kMouseFinger, {100, 200});
  touch.Release(kMouseFinger);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"down -1 0", "up -1 0", "tap -1 1"}));
  ASSERT_EQ(touch.InterfaceEvents().size(), 2u);
  EXPECT_EQ(touch.InterfaceEvents()[0].kind, PointerEvent::Kind::Down);
  EXPECT_EQ(touch.InterfaceEvents()[1].kind, PointerEvent::Kind::Up);
  EXPECT_EQ(lastGestureCount, 1);  // the lifting finger is still in this frame's gesture
  // A lifted finger stays listed for the frame of its lift and is dropped by the next one.
  Frame();
  EXPECT_TRUE(touch.Fingers().empty());
}

struct HoldCase {
  bool doubleTapToZoom;
  int heldFrames;
  bool tap;
};

class TouchHoldTest : public TouchTest, public testing::WithParamInterface<HoldCase> {};

TEST_P(TouchHoldTest, TapOnlyBelowTheThreshold) {
  // Reaching the threshold already counts as holding: with false, 11 frames (0.183 s) still make a
  // tap and 12 do not.
  touch.SetTapThreshold(TapThresholdFor(GetParam().doubleTapToZoom));
  Touch({500, 500}, GetParam().heldFrames);
  const bool tapped = std::find(log.begin(), log.end(), "tap -1 1") != log.end();
  EXPECT_EQ(tapped, GetParam().tap);
}

// 0.2 s is 12 frames at 60 a second, 0.15 s nine.
INSTANTIATE_TEST_SUITE_P(Threshold, TouchHoldTest,
                         testing::Values(HoldCase{false, 11, true}, HoldCase{false, 12, false}, HoldCase{true, 8, true},
                                         HoldCase{true, 9, false}));

// The second press takes over the first one's count, so its down and up already show 1 and its tap
// makes 2. The first tap never expires on its own; the chain expires once, with the final count.
TEST_F(TouchTest, SecondTapWithinTheWindowCountsTwoAndExpiresOnce) {
  Touch({500, 500}, 3);
  Frames(3);
  Touch({520, 510}, 3);
  EXPECT_EQ(log, (std::vector<std::string>{"down -1 0", "up -1 0", "tap -1 1", "down -1 1", "up -1 1", "tap -1 2"}));
  log.clear();
  Frames(11);  // 0.183 s since the lift: still waiting for a third tap
  EXPECT_TRUE(log.empty());
  // Now 13 frames, or 0.217 s, have passed since the lift, which is beyond the 0.2 s window.
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"expired -1 2"}));
}

TEST_F(TouchTest, TapsTooFarApartInTimeOrSpaceStartAgain) {
  Touch({500, 500}, 1);
  Frames(13);  // past the window: the first finger expires
  Touch({500, 500}, 1);
  Frames(2);
  Touch({900, 1500}, 1);  // within the window, but far away
  // The last two touches have no expiry here, because the log ends only 4 frames (0.067 s) after
  // the second one's lift.
  EXPECT_EQ(log, (std::vector<std::string>{"down -1 0", "up -1 0", "tap -1 1", "expired -1 1", "down -1 0", "up -1 0",
                                           "tap -1 1", "down -1 0", "up -1 0", "tap -1 1"}));
}

TEST_F(TouchTest, ATouchJudgedJustPastTheWindowStartsANewChain) {
  Touch({500, 500}, 1);
  Frames(12);  // 0.2 s after the lift: the window is not yet over, and nothing expired
  log.clear();
  Touch({500, 500}, 1);  // judged at 0.217 s
  // The late press and the old finger's expiry fall in the same frame, and the down is reported
  // first, already with a count of 0.
  EXPECT_EQ(log, (std::vector<std::string>{"down -1 0", "expired -1 1", "up -1 0", "tap -1 1"}));
}

TEST_F(TouchTest, AMovedFingerIsNoTapAndCarriesItsDeltas) {
  touch.Press(kMouseFinger, {100, 100});
  Frame();
  touch.Move(kMouseFinger, {100, 180});
  Frame();
  touch.Move(kMouseFinger, {100, 320});  // 220 units is 110 scaled
  Frame();
  ASSERT_EQ(touch.Fingers().size(), 1u);
  const Finger& finger = *touch.Fingers()[0];
  // ScreenDelta covers the last frame only, 320 - 180 = 140, while the swipe delta runs from the
  // press, 320 - 100 = 220.
  EXPECT_FLOAT_EQ(finger.ScreenDelta().y, 140);
  EXPECT_FLOAT_EQ(finger.SwipeScreenDelta().y, 220);
  EXPECT_FLOAT_EQ(finger.ScaledSwipeDistanceSquared(), 110 * 110);
  touch.Release(kMouseFinger);
  Frame();
  // A tap is logged after its up, so an up in last place shows that no tap followed.
  EXPECT_EQ(log.back(), "up -1 0");
}

TEST_F(TouchTest, MultiTouchOffKeepsTheSecondFingerFromTheInterfaceOnly) {
  touch.SetMultiTouch(false);
  touch.Press(0, {400, 1000});
  touch.Press(1, {600, 1000});
  Frame();
  // Gestures still see both fingers; the setting holds back only the second finger's interface
  // events.
  EXPECT_EQ(lastGestureCount, 2);
  ASSERT_EQ(touch.InterfaceEvents().size(), 1u);
  EXPECT_EQ(touch.InterfaceEvents()[0].finger, 0);
  // Spreading from 200 apart to 400 apart doubles the pinch.
  touch.Move(0, {300, 1000});
  touch.Move(1, {700, 1000});
  Frame();
  // The scale compares this frame's spread with the previous one's: (700 - 300) / (600 - 400) = 2.
  EXPECT_FLOAT_EQ(lastPinch, 2);
  EXPECT_EQ(touch.InterfaceEvents().size(), 1u);  // only finger 0's move
  // Once the first finger lifts, a new one reaches the interface again.
  touch.Release(0);
  touch.Release(1);
  Frame();
  touch.Press(0, {400, 400});
  Frame();
  EXPECT_EQ(touch.InterfaceEvents().size(), 1u);
}

TEST_F(TouchTest, WheelIsAPinchAtThePointer) {
  touch.Wheel(2, {300, 400});
  Frame();
  // No finger is down, so the wheel alone raised the gesture event; 1.21 is 1.1 * 1.1 for the two
  // steps.
  EXPECT_NEAR(lastPinch, 1.21f, 1e-5);
  EXPECT_EQ(touch.ScreenCenter({}), glm::vec2(300, 400));
  Frame();
  // The wheel's pinch lasts one frame. PinchScale is asked directly because lastPinch would keep
  // its old value if no gesture event came.
  EXPECT_FLOAT_EQ(touch.PinchScale(touch.Fingers()), 1);
}

TEST_F(TouchTest, StartedOverInterfaceAsksTheProbe) {
  touch.SetInterfaceProbe([](glm::vec2 at) { return at.y < 200; });
  touch.Press(kMouseFinger, {100, 100});
  Frame();
  EXPECT_TRUE(touch.Fingers()[0]->startedOverInterface);
  touch.Move(kMouseFinger, {100, 900});
  Frame();
  // IsOverInterface goes by where the finger is now, y 900, while startedOverInterface keeps the
  // answer from the press at y 100.
  EXPECT_FALSE(touch.IsOverInterface(*touch.Fingers()[0]));
  EXPECT_TRUE(touch.Fingers()[0]->startedOverInterface);
}

TEST_F(TouchTest, SdlMouseMapsToGameUnitsAndTouchMouseIsIgnored) {
  const ScreenMapping mapping(540, 960);
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = 270;
  event.button.y = 240;
  touch.HandleEvent(event, mapping);
  event.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a touch
  touch.HandleEvent(event, mapping);
  Frame();
  ASSERT_EQ(touch.Fingers().size(), 1u);
  // A window 540 wide shows 1080 units, so a pixel is 2 units: x is 270 * 2 = 540, and y, counted
  // from the bottom, is (960 - 240) * 2 = 1440.
  EXPECT_EQ(touch.Fingers()[0]->screenPosition, glm::vec2(540, 1440));
}

TEST_F(TouchTest, FocusLossLiftsWithoutATap) {
  touch.Press(kMouseFinger, {100, 100});
  Frame();
  touch.CancelAll();
  Frame();
  // A hold of one frame would otherwise be a tap; after CancelAll the finger still reports its up,
  // and the interface gets a Cancel in place of an Up.
  EXPECT_EQ(log, (std::vector<std::string>{"down -1 0", "up -1 0"}));
  EXPECT_EQ(touch.InterfaceEvents().back().kind, PointerEvent::Kind::Cancel);
}

}  // namespace
}  // namespace engine
