// The progress widgets' rules: the bar's sliver and its smooth form, the world bar, the milestone
// payments, the stack's and the ring's glows, and the need meter's arrow.
#include "game/ui/progress.h"

#include <gmock/gmock.h>

#include "engine/canvas/graphic.h"
#include "ui_fixture.h"

namespace paw::testing {
namespace {

// Adds a shortcut for objects with a given size, because the expected fill widths below are all
// derived from the size of the bar.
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
  // Pinned to the bar's left edge and stretched over its height, so the horizontal size alone
  // decides how much is filled.
  fill.SetAnchors({{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
  ProgressBar& bar = back.GetObject().AddComponent<ProgressBar>();
  bar.progressFill = &fill;
  // The expected width is 400 * (0.05 + 0.95 * value), with the value limited to 1. So 0.0001
  // gives 20 + 0.038 = 20.038, 0.5 gives 20 + 190 = 210, and 2 counts as 1 and gives 400.
  struct Case {
    float value;
    bool shown;
    float width;
  };
  // Any value above zero shows, however small: a long timer's first moments are far below the float's
  // epsilon.
  for (Case c : {Case{0, false, 20}, Case{1e-9f, true, 20}, Case{0.0001f, true, 20.038f}, Case{0.5f, true, 210},
                 Case{2, true, 400}}) {
    bar.SetProgress(c.value);
    EXPECT_EQ(fill.GetObject().ActiveSelf(), c.shown) << c.value;
    // At zero the fill object is switched off and its width no longer matters, so the 20 in that
    // row is not compared.
    if (c.shown) {
      EXPECT_NEAR(fill.Size().x, c.width, 0.01f) << c.value;
    }
  }
  bar.SetProgress(1, true);
  EXPECT_NEAR(fill.Size().x, 400, 0.01f) << "the last set value stands until the tween steps";
  // Sets 210 at once to give the smooth call a distance to cover. The tween is under way at 0.5 s
  // and finished at 1.1 s.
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
  bar.earnGem = [&](int gems, engine::Object&) {
    paid.push_back(gems);
    return true;
  };
  for (auto [requirement, gems] : {std::pair{3, 1}, std::pair{6, 2}, std::pair{10, 5}}) {
    engine::Object& bubble = Rect("Bubble", {60, 60}).GetObject();
    bar.milestones.push_back({.requirement = requirement, .rewardAmount = gems, .rewardBubble = &bubble});
  }
  // Jumping straight to 6 passes the milestones at 3 and 6, and both pay in order; the one at 10
  // stays unpaid.
  bar.SetProgress(6);
  EXPECT_THAT(paid, ::testing::ElementsAre(1, 2));
  bar.SetProgress(6);
  EXPECT_EQ(paid.size(), 2u);
  // The bubble doubles as the record of payment: a hidden bubble has paid. Falling back to 0 shows
  // the bubbles again, so reaching 3 pays the first gem a second time.
  bar.SetProgress(0);
  EXPECT_TRUE(bar.milestones[0].rewardBubble->ActiveSelf());
  bar.SetProgress(3);
  EXPECT_THAT(paid, ::testing::ElementsAre(1, 2, 1));
}

TEST_F(ProgressTest, AMilestoneThatCannotPayKeepsItsBubble) {
  ProgressMilestone& bar = Rect("Milestones", {600, 40}).GetObject().AddComponent<ProgressMilestone>();
  engine::RectTransform& fill = Rect("Fill", {0, 40}, &bar.GetObject());
  fill.SetAnchors({{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
  fill.GetObject().AddComponent<engine::Image>();
  bar.progressFillRect = &fill;
  bar.colorFill = glm::vec4(1, 0.8f, 0.2f, 1);
  engine::Object& bubble = Rect("Bubble", {60, 60}).GetObject();
  bar.milestones.push_back({.requirement = 3, .rewardAmount = 2, .rewardBubble = &bubble});
  bar.SetProgress(4);  // no hub and no binding: nobody can pay
  EXPECT_TRUE(bubble.ActiveSelf()) << "the gems wait for a later call";
  EXPECT_EQ(fill.GetObject().GetComponent<engine::Image>()->Color(), bar.colorFill) << "the fill takes colorFill";
  // 240 is 600 * 0.4 for a progress of 4; the minimum of 0.05 that ProgressBar adds does not apply
  // to this widget.
  EXPECT_NEAR(fill.Size().x, 240, 0.01f);
  int paid = 0;
  bar.earnGem = [&](int gems, engine::Object&) {
    paid += gems;
    return true;
  };
  // The progress is still 4, yet the payment has to be tried again. Skipping unchanged values
  // would leave the gems unpaid. The call with 5 then finds the bubble hidden and pays nothing.
  bar.SetProgress(4);
  bar.SetProgress(5);
  EXPECT_EQ(paid, 2) << "paid exactly once";
  EXPECT_FALSE(bubble.ActiveSelf());
}

TEST_F(ProgressTest, TheSmoothBarTweensItsWidthAndColourAlsoOnAFillAmountBar) {
  engine::RectTransform& back = Rect("Mood", {400, 40});
  engine::RectTransform& fill = Rect("Fill", {0, 40}, &back.GetObject());
  fill.SetAnchors({{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
  ProgressBar& bar = back.GetObject().AddComponent<ProgressBar>();
  bar.progressFill = &fill;
  auto& image = fill.GetObject().AddComponent<engine::Image>();
  bar.progressFillImage = &image;
  // With this flag the immediate form writes the image's fill amount, while the smooth form still
  // tweens the width. The test goes through both on the same bar.
  bar.hasFillProperty = true;
  bar.hasGradient = true;
  // Red at 0 and green at 1, so the green channel alone tells how far the colour has come.
  bar.gradient = {{0, glm::vec4(1, 0, 0, 1)}, {1, glm::vec4(0, 1, 0, 1)}};
  bar.SetProgress(0);
  bar.SetProgress(1, true);
  EXPECT_TRUE(fill.GetObject().ActiveSelf());
  RunFor(0.5);
  EXPECT_GT(fill.Size().x, 100);
  EXPECT_LT(fill.Size().x, 400);
  EXPECT_GT(image.Color().g, 0.1f);
  EXPECT_LT(image.Color().g, 0.99f);
  RunFor(0.6);
  EXPECT_NEAR(fill.Size().x, 400, 0.01f) << "the smooth form works on the width";
  EXPECT_EQ(image.Color(), glm::vec4(0, 1, 0, 1));
  bar.SetProgress(0.5f, false);
  // The minimum applies to the fill amount too: 0.05 + 0.95 * 0.5 = 0.525. The width keeps the 400
  // that the tween left.
  EXPECT_NEAR(image.FillAmount(), 0.525f, 1e-5) << "at once, by fill amount";
  RunFor(0.1);
  EXPECT_NEAR(fill.Size().x, 400, 0.01f) << "and no tween runs";
}

TEST_F(ProgressTest, TheWorldBarFillsOverARoomUseAndHides) {
  engine::Object& o = ActiveScene().CreateObject("ProgressBar");
  ProgressBarSprite& bar = o.AddComponent<ProgressBarSprite>();
  o.SetActive(false);
  // The hook is asked when a run starts, and its answer picks the fill's colour for that run.
  bar.boostShown = [] { return false; };
  bar.ProgressRoutine(2);
  EXPECT_TRUE(o.ActiveSelf());
  EXPECT_EQ(bar.fillSR.color, bar.colorNormal);
  EXPECT_EQ(bar.fillSR.size, glm::vec2(0, 1.2f));
  RunFor(1);
  // The full width is 7.5, so half of a 2 s run gives 3.75. The tolerance leaves room for about
  // one frame of movement.
  EXPECT_NEAR(bar.fillSR.size.x, 3.75f, 0.07f) << "linear";
  RunFor(1.1);
  EXPECT_FALSE(o.ActiveSelf());
  // The bar hides itself but keeps its full width, so each new run has to reset the width to 0.
  EXPECT_EQ(bar.fillSR.size, glm::vec2(7.5f, 1.2f));

  bar.boostShown = [] { return true; };
  bar.ProgressRoutine(2);
  EXPECT_EQ(bar.fillSR.color, glm::vec4(1, 1, 0, 1)) << "yellow while the speed boost shows";
  RunFor(1);
  bar.ProgressRoutine(2);
  EXPECT_EQ(bar.fillSR.size.x, 0) << "a new use starts over";
  // This is 2.5 s after the first run began and 1.5 s into the second. A surviving first tween
  // would have hidden the bar at 2 s.
  RunFor(1.5);
  EXPECT_TRUE(o.ActiveSelf()) << "the first use's tween is gone";
  // Set directly, the width is a plain share of the full one, 0.4 * 7.5 = 3, without a minimum.
  bar.SetProgress(0.4f);
  EXPECT_NEAR(bar.fillSR.size.x, 3, 1e-5);
}

TEST_F(ProgressTest, TheRingsGlowPopsAtTheFillsEndWhenItMoves) {
  ProgressRing& ring = Rect("Ring", {200, 200}).GetObject().AddComponent<ProgressRing>();
  ring.myRT = engine::RectOf(ring.GetObject());
  engine::RectTransform& glow = Rect("Glow", {40, 40}, &ring.GetObject());
  ring.hasGlow = true;
  ring.glowRT = &glow;
  ring.glowImage = &glow.GetObject().AddComponent<engine::Image>();
  // Switched off by hand, so that an enabled image can only come from a pop.
  ring.glowImage->SetEnabled(false);
  ring.SetProgress(0);
  EXPECT_FALSE(ring.glowImage->Enabled()) << "unchanged from 0";
  ring.SetProgress(0.25f);
  EXPECT_TRUE(ring.glowImage->Enabled());
  // A quarter of the way round a ring 200 wide is its rightmost point, one radius of 100 from the
  // centre.
  EXPECT_NEAR(glow.AnchoredPosition().x, 100, 1e-3);
  EXPECT_FLOAT_EQ(ring.glowImage->Color().a, 1);
  RunFor(0.2);
  EXPECT_NEAR(ring.glowImage->Color().a, 1, 0.05) << "the fade waits 0.2 s";
  // The glow is over 0.75 s after the pop: the image is off again and has grown to twice its size.
  RunFor(0.55);
  EXPECT_FALSE(ring.glowImage->Enabled());
  EXPECT_NEAR(glow.LocalScale().x, 2, 1e-3);
  ring.SetProgress(0.25f);
  EXPECT_FALSE(ring.glowImage->Enabled()) << "the same value does not pop";
}

TEST_F(ProgressTest, TheNeedMeterClampsAndItsArrowShowsTheTrend) {
  engine::RectTransform& back = Rect("Meter", {300, 30});
  engine::RectTransform& fill = Rect("Fill", {0, 30}, &back.GetObject());
  fill.SetAnchors({{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
  ProgressBar& meter = back.GetObject().AddComponent<ProgressBar>();
  meter.progressFill = &fill;
  engine::RectTransform& arrow = Rect("Arrow", {30, 30});
  BoxNeed& need = back.GetObject().AddComponent<BoxNeed>();
  need.meter = &meter;
  need.arrowChangeRT = &arrow;
  need.arrowChange = &arrow.GetObject().AddComponent<engine::Image>();
  need.positionLeft = {-100, 0};
  need.positionRight = {100, 0};

  // The last argument true sets the meter at once, so the width can be checked without running any
  // frames. A need of 0 is raised to 0.07, which gives 300 * 0.1165 = 34.95.
  need.SetNeed(0, 0, true);
  EXPECT_NEAR(fill.Size().x, 300 * (0.05f + 0.95f * 0.07f), 0.01f) << "never emptier than 0.07";
  EXPECT_EQ(need.arrowChange->Color(), glm::vec4(1)) << "a flat need leaves the arrow alone";

  // A falling need sends a red arrow from right to left, turned by 90; a rising one sends a green
  // arrow the other way, turned by -90.
  struct Case {
    float change;
    glm::vec2 from, to;
    float turn;
    glm::vec4 colour;
  };
  for (const Case& c : {Case{-0.05f, need.positionRight, need.positionLeft, 90, glm::vec4(1, 0, 0, 1)},
                        Case{0.05f, need.positionLeft, need.positionRight, -90, glm::vec4(0, 1, 0, 1)}}) {
    need.SetNeed(0.5f, c.change, false);
    EXPECT_EQ(arrow.AnchoredPosition(), c.from) << c.change;
    // Euler angles are read back as 0 to 360, so the turn of -90 is expected as 270.
    EXPECT_NEAR(arrow.LocalEulerAngles().z, c.turn < 0 ? c.turn + 360 : c.turn, 1e-3) << c.change;
    EXPECT_EQ(need.arrowChange->Color(), c.colour) << c.change;
    RunFor(0.45);
    EXPECT_FLOAT_EQ(need.arrowChange->Color().a, 1) << "the fade waits half a second";
    // At 1.05 s in all, the fade that began at half a second has ended and the arrow has arrived.
    RunFor(0.6);
    EXPECT_NEAR(need.arrowChange->Color().a, 0, 1e-4) << c.change;
    EXPECT_NEAR(arrow.AnchoredPosition().x, c.to.x, 1) << c.change;
    EXPECT_NEAR(fill.Size().x, 300 * (0.05f + 0.95f * 0.5f), 0.01f) << "reached smoothly";
  }
}

TEST_F(ProgressTest, TheStackGlowsOnlyWhenTheCountGrowsOrChanges) {
  ProgressStack& stack = Rect("Stack", {400, 40}).GetObject().AddComponent<ProgressStack>();
  for (int i = 0; i < 4; ++i) {
    engine::RectTransform& seg = Rect("Segment", {40, 40}, &stack.GetObject());
    // The segments stand at 0, 50, 100 and 150, so the place of the glow tells which segment it
    // marks.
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
  // A count of 3 fills indices 0 to 2. The glow therefore goes to index 2, at 100, and index 3
  // keeps the colour for empty segments.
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

// With true the position runs clockwise round a circle from the top, its radius half the size: a
// quarter is (100, 0) and a half is 100 below the centre. With false it runs along a straight
// line, 0.3 * 200 = 60.
TEST(ProgressRingGlow, SitsAtTheEndOfTheFill) {
  EXPECT_NEAR(ProgressRing::GlowPosition(true, 0.25f, 200).x, 100, 1e-3);
  EXPECT_NEAR(ProgressRing::GlowPosition(true, 0.25f, 200).y, 0, 1e-3);
  EXPECT_NEAR(ProgressRing::GlowPosition(true, 0.5f, 200).y, -100, 1e-3);
  EXPECT_NEAR(ProgressRing::GlowPosition(false, 0.3f, 200).x, 60, 1e-3);
}

}  // namespace
}  // namespace paw::testing
