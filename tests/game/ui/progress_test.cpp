// The progress widgets' rules: the bar's sliver, the milestone payments, the stack's glow and the ring's
// glow position.
#include "game/ui/progress.h"

#include <gmock/gmock.h>

#include "engine/canvas/graphic.h"
#include "ui_fixture.h"

namespace paw::testing {
namespace {

class ProgressTest : public UiTest {
 protected:
  engine::RectTransform& Rect(const std::string& name, glm::vec2 size, engine::Object* parent = nullptr) {
    engine::Object& o = ActiveScene().CreateObject(name, parent ? parent : &canvas->GetObject());
    auto& rect = o.ReplaceTransform<engine::RectTransform>();
    rect.SetSizeDelta(size);
    return rect;
  }
};

TEST_F(ProgressTest, ABarShowsAtLeastASliverOfAnyPositiveValue) {
  engine::RectTransform& back = Rect("Bar", {400, 40});
  engine::RectTransform& fill = Rect("Fill", {0, 40}, &back.GetObject());
  fill.SetAnchors({{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
  ProgressBar& bar = back.GetObject().AddComponent<ProgressBar>();
  bar.progressFill = &fill;
  struct Case {
    float value;
    bool shown;
    float width;
  };
  for (Case c : {Case{0, false, 20}, Case{0.0001f, true, 20.038f}, Case{0.5f, true, 210}, Case{2, true, 400}}) {
    bar.SetProgress(c.value);
    EXPECT_EQ(fill.GetObject().ActiveSelf(), c.shown) << c.value;
    if (c.shown) {
      EXPECT_NEAR(fill.Size().x, c.width, 0.01f) << c.value;
    }
  }
  bar.SetProgress(1, true);
  EXPECT_NEAR(fill.Size().x, 400, 0.01f) << "the last set value stands until the tween steps";
  bar.SetProgress(0.5f);
  bar.SetProgress(1, true);
  RunFor(0.5);
  EXPECT_GT(fill.Size().x, 210);
  EXPECT_LT(fill.Size().x, 400);
  RunFor(0.6);
  EXPECT_NEAR(fill.Size().x, 400, 0.01f);
}

TEST_F(ProgressTest, EachMilestonePaysOncePerShowingOfItsBubble) {
  ProgressMilestone& bar = Rect("Milestones", {600, 40}).GetObject().AddComponent<ProgressMilestone>();
  std::vector<int> paid;
  bar.earnGem = [&](int gems, engine::Object&) { paid.push_back(gems); };
  for (auto [requirement, gems] : {std::pair{3, 1}, std::pair{6, 2}, std::pair{10, 5}}) {
    engine::Object& bubble = Rect("Bubble", {60, 60}).GetObject();
    bar.milestones.push_back({.requirement = requirement, .rewardAmount = gems, .rewardBubble = &bubble});
  }
  bar.SetProgress(6);
  EXPECT_THAT(paid, ::testing::ElementsAre(1, 2));
  bar.SetProgress(6);
  EXPECT_EQ(paid.size(), 2u);
  bar.SetProgress(0);
  EXPECT_TRUE(bar.milestones[0].rewardBubble->ActiveSelf());
  bar.SetProgress(3);
  EXPECT_THAT(paid, ::testing::ElementsAre(1, 2, 1));
}

TEST_F(ProgressTest, TheStackGlowsOnlyWhenTheCountGrowsOrChanges) {
  ProgressStack& stack = Rect("Stack", {400, 40}).GetObject().AddComponent<ProgressStack>();
  for (int i = 0; i < 4; ++i) {
    engine::RectTransform& seg = Rect("Segment", {40, 40}, &stack.GetObject());
    seg.SetAnchoredPosition({50.0f * i, 0});
    stack.stacks.push_back(&seg.GetObject().AddComponent<engine::Image>());
  }
  engine::RectTransform& glow = Rect("Glow", {40, 40}, &stack.GetObject());
  stack.hasGlow = true;
  stack.glowRT = &glow;
  stack.glowImage = &glow.GetObject().AddComponent<engine::Image>();
  stack.glowImage->SetEnabled(false);
  stack.hasCustomColor = true;
  stack.customFillColor = glm::vec4(0, 1, 0, 1);

  stack.SetProgress(0);
  EXPECT_FALSE(stack.glowImage->Enabled()) << "no glow for an empty stack";
  stack.SetProgress(3);
  EXPECT_TRUE(stack.glowImage->Enabled());
  EXPECT_EQ(glow.AnchoredPosition(), glm::vec2(100, 0)) << "at the last filled segment";
  EXPECT_EQ(stack.stacks[2]->Color(), stack.customFillColor);
  EXPECT_EQ(stack.stacks[3]->Color(), stack.customNoFillColor);
  RunFor(1);
  EXPECT_FALSE(stack.glowImage->Enabled());
  stack.SetProgress(3);
  EXPECT_FALSE(stack.glowImage->Enabled()) << "an unchanged count does not pop";
}

TEST(ProgressRingGlow, SitsAtTheEndOfTheFill) {
  EXPECT_NEAR(ProgressRing::GlowPosition(true, 0.25f, 200).x, 100, 1e-3);
  EXPECT_NEAR(ProgressRing::GlowPosition(true, 0.25f, 200).y, 0, 1e-3);
  EXPECT_NEAR(ProgressRing::GlowPosition(true, 0.5f, 200).y, -100, 1e-3);
  EXPECT_NEAR(ProgressRing::GlowPosition(false, 0.3f, 200).x, 60, 1e-3);
}

}  // namespace
}  // namespace paw::testing
