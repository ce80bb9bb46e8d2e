// Press feedback: the press and release, the locked state, the pop, and the auto-repeat's timing.
#include "game/ui/button_animate.h"

#include <gmock/gmock.h>

#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "ui_fixture.h"

namespace paw::testing {
namespace {

// A button with the parts its feedback moves: a background to tint and a child image to flash. It
// is driven by calling the pointer handlers directly with an empty event.
class ButtonAnimateTest : public UiTest {
 protected:
  ButtonAnimateTest() {
    engine::Object& o = ActiveScene().CreateObject("Button", &canvas->GetObject());
    o.ReplaceTransform<engine::RectTransform>();
    background = &o.AddComponent<engine::Shape>();
    button = &o.AddComponent<engine::Button>();
    engine::Object& p = ActiveScene().CreateObject("Pop", &o);
    popRect = &p.ReplaceTransform<engine::RectTransform>();
    popImage = &p.AddComponent<engine::Image>();
    // The flash image starts off, so that Enabled() tells a test whether a flash is playing.
    popImage->SetEnabled(false);
    animate = &o.AddComponent<ButtonAnimate>();
    animate->buttonBackground = background;
    // Scale and colour feedback are off on a new component, so the fixture has to switch on what
    // the tests measure.
    animate->tweenScale = true;
    animate->tweenBackgroundColor = true;
    animate->backgroundToColor = glm::vec4(0.9f, 0.9f, 0.9f, 1);
    animate->pop = popRect;
    animate->popImage = popImage;
    // Each click leaves its unscaled time, from which a test can count the clicks and measure the
    // gaps between them.
    subscription = button->onClick.Subscribe([this] { clicks.push_back(world->GetClock().UnscaledTime()); });
  }
  engine::PointerEventData data;
  engine::Shape* background = nullptr;
  engine::Button* button = nullptr;
  engine::RectTransform* popRect = nullptr;
  engine::Image* popImage = nullptr;
  ButtonAnimate* animate = nullptr;
  engine::Subscription subscription;
  std::vector<double> clicks;
};

TEST_F(ButtonAnimateTest, PressScalesUpAndReleaseComesBack) {
  engine::Object& label = ActiveScene().CreateObject("Label", &animate->GetObject());
  label.ReplaceTransform<engine::RectTransform>();
  animate->buttonImage = &label.AddComponent<engine::Image>();
  animate->tweenImageColor = true;
  animate->imageToColor = glm::vec4(0.5f, 0.5f, 0.5f, 1);
  animate->easeTypePress = engine::Ease::OutBack;
  animate->OnPointerDown(data);
  EXPECT_TRUE(animate->isHovering);
  // No frame has run yet, so the background must take its press colour at once; the scale and the
  // image colour are sampled over the next frames.
  EXPECT_EQ(background->Color(), animate->backgroundToColor);
  float peak = 0, darkest = 1;
  // The overshoot is passed through on the way to the final scale, so the extremes are gathered
  // frame by frame; a single look at the end would miss the peak.
  for (int i = 0; i < 8; ++i) {
    Frames(1);
    peak = std::max(peak, animate->GetTransform().LocalScale().x);
    darkest = std::min(darkest, animate->buttonImage->Color().r);
  }
  EXPECT_GT(peak, 1.1f) << "OutBack overshoots the press scale";
  // OutBack on the colour would carry red below its target of 0.5 for a few frames. This lower
  // bound catches that, and the next check shows that the target is still reached.
  EXPECT_GE(darkest, 0.5f - 1e-4f) << "the colours take a plain ease-out";
  EXPECT_NEAR(darkest, 0.5f, 1e-3f);
  animate->OnPointerUp(data);
  RunFor(0.3);
  EXPECT_FLOAT_EQ(animate->GetTransform().LocalScale().x, 1);
  EXPECT_EQ(background->Color(), glm::vec4(1));
}

TEST_F(ButtonAnimateTest, ALockedButtonNeitherPressesNorPops) {
  animate->SetState(false);
  EXPECT_EQ(background->Color(), animate->backgroundLockedColor);
  animate->OnPointerDown(data);
  EXPECT_FALSE(animate->isHovering);
  animate->Pop();
  EXPECT_FALSE(popImage->Enabled());
  // On an unlocked button a release brings the background back to white, as the test above shows.
  // Here it must leave the locked colour alone.
  animate->OnPointerUp(data);
  EXPECT_EQ(background->Color(), glm::vec4(0.5f, 0.5f, 0.5f, 1)) << "stays grey after a release";

  animate->SetState(true);
  animate->Pop();
  EXPECT_TRUE(popImage->Enabled());
  // The flash lasts 0.6 s, so 0.7 s is past its end. The scale is left at popToScale and not put
  // back to 1.
  RunFor(0.7);
  EXPECT_FALSE(popImage->Enabled()) << "the flash ends by itself";
  EXPECT_NEAR(popRect->LocalScale().x, animate->popToScale, 1e-4);
}

// The expected timing is a first click at 0.6 s, then ten gaps of 0.1 s up to 1.6 s, then shorter
// gaps until the release.
TEST_F(ButtonAnimateTest, HoldingRepeatsTheClickSlowlyThenFast) {
  animate->autoTapOnHold = true;
  const double start = world->GetClock().UnscaledTime();
  animate->OnPointerDown(data);
  // Two seconds leave about 0.4 s for the fast part after the slow one ends at 1.6 s.
  RunFor(2);
  animate->OnPointerUp(data);
  RunFor(0.5);
  // An ASSERT, since the lines below index up to clicks[10] and must not run on a shorter list.
  ASSERT_GE(clicks.size(), 12u);
  EXPECT_NEAR(clicks[0] - start, 0.6, 1.5 / 60) << "after the delay and one slow interval";
  // Clicks land on frames, so a gap may be off by a frame; the tolerance is one and a half frames
  // at 60 a second.
  for (size_t i = 1; i <= 10; ++i) EXPECT_NEAR(clicks[i] - clicks[i - 1], 0.1, 1.5 / 60) << i;
  EXPECT_NEAR(clicks[10] - start, 1.6, 0.1);
  // Starts at 12 because the gap before clicks[11] is where the pace changes, and it is held to
  // neither limit.
  for (size_t i = 12; i < clicks.size(); ++i) EXPECT_LT(clicks[i] - clicks[i - 1], 0.09) << i;
  const size_t held = clicks.size();
  RunFor(0.5);
  EXPECT_EQ(clicks.size(), held) << "releasing stops the repeat";
  EXPECT_EQ(animate->autoTapCount, 0);
}

// Press() raises a click with no pointer-up. A repeating button clicks many times during one hold,
// so if a click released it, the hold would end at the first repeat.
TEST_F(ButtonAnimateTest, AClickReleasesThePressUnlessItRepeats) {
  animate->OnPointerDown(data);
  button->Press();
  EXPECT_FALSE(animate->isHovering);
  animate->autoTapOnHold = true;
  animate->OnPointerDown(data);
  button->Press();
  EXPECT_TRUE(animate->isHovering) << "only the pointer-up releases an auto-repeat button";
}

TEST_F(ButtonAnimateTest, DisablingAPressedButtonSnapsItToRest) {
  animate->OnPointerDown(data);
  // Long enough for the press tween to start but not to finish, so disabling catches the scale on
  // its way.
  RunFor(0.05);
  animate->SetEnabled(false);
  // Checked before another frame runs: the reset happens inside SetEnabled itself. The later
  // check, after 0.3 s, would show a tween still moving the scale.
  EXPECT_FLOAT_EQ(animate->GetTransform().LocalScale().x, 1);
  EXPECT_FALSE(animate->isHovering);
  RunFor(0.3);
  EXPECT_FLOAT_EQ(animate->GetTransform().LocalScale().x, 1) << "no tween is left running";
}

TEST_F(ButtonAnimateTest, ANewButtonDoesNotScale) {
  engine::Object& o = ActiveScene().CreateObject("Plain", &canvas->GetObject());
  o.ReplaceTransform<engine::RectTransform>();
  o.AddComponent<engine::Button>();
  // Made apart from the fixture's button, whose feedback is already switched on. The press is
  // still tracked in isHovering, though nothing moves.
  ButtonAnimate& plain = o.AddComponent<ButtonAnimate>();
  plain.OnPointerDown(data);
  RunFor(0.2);
  EXPECT_TRUE(plain.isHovering);
  EXPECT_FLOAT_EQ(o.GetTransform().LocalScale().x, 1) << "every feedback is off until the scene turns it on";
}

TEST_F(ButtonAnimateTest, TheFlashesDifferInSizeAndLength) {
  // Plain functions rather than pointers to members: GCC 12's vptr check of a call through a pointer to a
  // member reads the object from a slot it fills only for virtual members.
  struct Case {
    const char* name;
    void (*flash)(ButtonAnimate&);
    float seconds, scale;
  };
  // Each flash is checked just before and just after its end; for PopQuick that is at 0.25 s and
  // 0.35 s. One button serves all the cases, so each flash after the first also starts from the
  // scale the last one left.
  for (const Case& c : {Case{"Pop", [](ButtonAnimate& b) { b.Pop(); }, 0.6f, 1.5f},
                        Case{"PopQuick", [](ButtonAnimate& b) { b.PopQuick(); }, 0.3f, 1.5f},
                        Case{"PopBig", [](ButtonAnimate& b) { b.PopBig(); }, 0.6f, 3}}) {
    c.flash(*animate);
    EXPECT_TRUE(popImage->Enabled()) << c.name;
    RunFor(c.seconds - 0.05);
    EXPECT_TRUE(popImage->Enabled()) << c.name << " still fading";
    RunFor(0.1);
    EXPECT_FALSE(popImage->Enabled()) << c.name;
    EXPECT_NEAR(popRect->LocalScale().x, c.scale, 1e-4) << c.name;
  }
}

// The cadence pops a button of an open panel every cooldown, and ends once the panel has closed.
TEST_F(UiTest, ThePopCadenceRunsWhileItsPanelIsOpen) {
  Panel& panel = AddPanel("PanelMissions");
  engine::Object& o = ActiveScene().CreateObject("Button", &panel.GetObject());
  o.ReplaceTransform<engine::RectTransform>();
  o.AddComponent<engine::Button>();
  engine::Object& p = ActiveScene().CreateObject("Pop", &o);
  ButtonAnimate& animate = o.AddComponent<ButtonAnimate>();
  animate.pop = &p.ReplaceTransform<engine::RectTransform>();
  animate.popImage = &p.AddComponent<engine::Image>();
  animate.popImage->SetEnabled(false);
  int pops = 0;
  double last = 0;
  // Counts the changes from off to on, so a flash that stays lit for many frames counts once. It
  // also keeps the time of the last one.
  auto countPops = [&] {
    for (int frame = 0; frame < 600; ++frame) {
      const bool before = animate.popImage->Enabled();
      Frames(1);
      if (!before && animate.popImage->Enabled()) {
        ++pops;
        last = world->GetClock().Time();
      }
    }
  };

  animate.StartPopping();  // the panel is closed: its object is inactive
  EXPECT_FALSE(static_cast<bool>(animate.popRoutine)) << "nothing starts on an inactive object";
  // Set while the panel is still closed, so that becoming active is what starts the cadence.
  animate.popping = true;
  const double shown = world->GetClock().Time();
  panel.Show();  // enabling the object starts the cadence
  countPops();   // ten seconds
  // The pops fall at 0.7, 2.2, 3.7, 5.2, 6.7, 8.2 and 9.7 s; an eighth would come at 11.2 s, after
  // the ten seconds counted.
  EXPECT_EQ(pops, 7) << "after 0.7 s, then every 1.5 s";
  EXPECT_NEAR(last - shown, 0.7 + 6 * 1.5, 0.05);

  panel.Hide();
  RunFor(0.5);
  pops = 0;
  // Activating the object without Show() separates the two conditions: with the object active, it
  // is the panel's closed state that has to hold the pops back.
  panel.GetObject().SetActive(true);  // the object is active again, but the panel's canvas stays off
  countPops();
  EXPECT_EQ(pops, 0) << "a closed panel's button stops popping";
}

}  // namespace
}  // namespace paw::testing
