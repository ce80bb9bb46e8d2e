// Press feedback: the press and release, the locked state, the pop, and the auto-repeat's timing.
#include "game/ui/button_animate.h"

#include <gmock/gmock.h>

#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "ui_fixture.h"

namespace paw::testing {
namespace {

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
    popImage->SetEnabled(false);
    animate = &o.AddComponent<ButtonAnimate>();
    animate->buttonBackground = background;
    animate->tweenBackgroundColor = true;
    animate->backgroundToColor = glm::vec4(0.9f, 0.9f, 0.9f, 1);
    animate->pop = popRect;
    animate->popImage = popImage;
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
  animate->easeTypePress = engine::Ease::OutBack;
  animate->OnPointerDown(data);
  EXPECT_TRUE(animate->isHovering);
  EXPECT_EQ(background->Color(), animate->backgroundToColor);
  float peak = 0;
  for (int i = 0; i < 8; ++i) {
    Frames(1);
    peak = std::max(peak, animate->GetTransform().LocalScale().x);
  }
  EXPECT_GT(peak, 1.1f) << "OutBack overshoots the press scale";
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
  animate->OnPointerUp(data);
  EXPECT_EQ(background->Color(), glm::vec4(0.5f, 0.5f, 0.5f, 1)) << "stays grey after a release";

  animate->SetState(true);
  animate->Pop();
  EXPECT_TRUE(popImage->Enabled());
  RunFor(0.7);
  EXPECT_FALSE(popImage->Enabled()) << "the flash ends by itself";
  EXPECT_NEAR(popRect->LocalScale().x, animate->popToScale, 1e-4);
}

TEST_F(ButtonAnimateTest, HoldingRepeatsTheClickSlowlyThenFast) {
  animate->autoTapOnHold = true;
  const double start = world->GetClock().UnscaledTime();
  animate->OnPointerDown(data);
  RunFor(2);
  animate->OnPointerUp(data);
  RunFor(0.5);
  ASSERT_GE(clicks.size(), 12u);
  EXPECT_NEAR(clicks[0] - start, 0.6, 1.5 / 60) << "after the delay and one slow interval";
  for (size_t i = 1; i <= 10; ++i) EXPECT_NEAR(clicks[i] - clicks[i - 1], 0.1, 1.5 / 60) << i;
  EXPECT_NEAR(clicks[10] - start, 1.6, 0.1);
  for (size_t i = 12; i < clicks.size(); ++i) EXPECT_LT(clicks[i] - clicks[i - 1], 0.09) << i;
  const size_t held = clicks.size();
  RunFor(0.5);
  EXPECT_EQ(clicks.size(), held) << "releasing stops the repeat";
  EXPECT_EQ(animate->autoTapCount, 0);
}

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
  RunFor(0.05);
  animate->SetEnabled(false);
  EXPECT_FLOAT_EQ(animate->GetTransform().LocalScale().x, 1);
  EXPECT_FALSE(animate->isHovering);
  RunFor(0.3);
  EXPECT_FLOAT_EQ(animate->GetTransform().LocalScale().x, 1) << "no tween is left running";
}

}  // namespace
}  // namespace paw::testing
