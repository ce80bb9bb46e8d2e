// The main screen, the quit prompt and the kit drawn off screen: their draw calls, their touch areas, and
// the quit prompt's round trip. The pictures go to the build's test-pictures folder.
#include "scenes/hud/main_screen.h"

#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/text.h"
#include "game/presentation/bonus_overlay.h"
#include "game/presentation/earn_effect.h"
#include "game/ui/message.h"
#include "game/ui/panel.h"
#include "game/ui/progress.h"
#include "screen_fixture.h"

namespace paw::testing {
namespace {

class MainScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Backdrop();
    screen = hud::BuildMainScreen(canvas->GetObject(), *ui, {});
    screen.cash.amount->SetText("128<size=75%>.45<size=100%> k");
    screen.cash.income->SetText("9.36 k / min");
    screen.gems.amount->SetText("1,240");
  }
  hud::MainScreen screen;
};

TEST_F(MainScreenTest, DrawsInAtMostTwelveCalls) {
  ui->Show(screen.panelInGame);
  ui->ShowMessage("<sprite name=\"tick\"> MISSION COMPLETED<br><size=62%>Upgrade the Restaurant");
  RunFor(1);
  EXPECT_LE(Draw("main-screen"), 12);
}

TEST_F(MainScreenTest, TheQuitPromptDrawsInAtMostThirtyCallsAndStayReturnsToTheHud) {
  ui->Show(screen.panelInGame);
  RunFor(0.5);
  ui->PressBack();
  RunFor(0.6);
  EXPECT_FALSE(screen.panelInGame->IsOpen());
  ASSERT_TRUE(screen.panelQuit->IsOpen());
  EXPECT_LE(Draw("quit-prompt"), 30);

  auto* stay = screen.panelQuit->GetObject().Find("Box/ButtonStay")->GetComponent<engine::Button>();
  stay->Press();
  RunFor(0.6);
  EXPECT_TRUE(screen.panelInGame->IsOpen());
  EXPECT_FALSE(screen.panelQuit->IsOpen());
}

TEST_F(MainScreenTest, TheBonusBannerShowsAndLeaves) {
  ui->Show(screen.panelInGame);
  screen.bonusOverlay->Show(screen.bonusOverlay->bonusMarketingBoost, 1);
  RunFor(0.6);
  EXPECT_LE(Draw("bonus-banner"), 12);
  EXPECT_TRUE(screen.bonusOverlay->GetObject().ActiveSelf());
  RunFor(1.6);
  EXPECT_FALSE(screen.bonusOverlay->GetObject().ActiveSelf());
}

TEST_F(MainScreenTest, CoinsAndGemsFlyIntoTheirCountersAndLeaveNothingBehind) {
  ui->Show(screen.panelInGame);
  RunFor(0.5);
  for (EarnEffect* effect : {screen.earnEffectCash, screen.earnEffectGem}) {
    ASSERT_FALSE(effect->earningTransforms.empty());
    effect->Animate();
  }
  RunFor(0.4);
  EXPECT_LE(Draw("earn-effects"), 16);
  for (EarnEffect* effect : {screen.earnEffectCash, screen.earnEffectGem}) {
    // Under way: every icon shows, away from the counter it flies to.
    for (engine::RectTransform* icon : effect->earningTransforms) {
      EXPECT_TRUE(icon->GetObject().ActiveSelf());
      EXPECT_GT(glm::length(icon->AnchoredPosition()), 100.0f);
    }
  }
  RunFor(3);
  for (EarnEffect* effect : {screen.earnEffectCash, screen.earnEffectGem}) {
    for (engine::RectTransform* icon : effect->earningTransforms) EXPECT_FALSE(icon->GetObject().ActiveSelf());
  }
}

TEST_F(MainScreenTest, TheMissionButtonShowsACompletedMission) {
  ui->SwitchMissionButtonIcon(true);
  EXPECT_EQ(screen.missions.icon->String(), kit::IconMarkup("tick"));
  EXPECT_EQ(screen.missions.face->Style().faceTop, kit::Hex(kit::ColoursOf(kit::Tone::Green).top));
  ui->SwitchMissionButtonIcon(false);
  EXPECT_EQ(screen.missions.icon->String(), kit::IconMarkup("missions"));
  EXPECT_EQ(screen.missions.face->Style().faceTop, kit::Hex(kit::ColoursOf(kit::Tone::Red).top));
}

TEST_F(MainScreenTest, EveryControlIsAtLeastAFingerWide) {
  ui->Show(screen.panelInGame);
  ui->Show(screen.panelQuit);
  RunFor(0.6);
  int checked = 0;
  for (engine::Selectable* control : engine::Selectable::All()) {
    engine::Graphic* g = control->TargetGraphic();
    ASSERT_NE(g, nullptr) << control->GetObject().Name();
    const glm::vec4 pad = g->TouchPadding();
    const glm::vec2 size = g->Rect().Size() + glm::vec2(pad.x + pad.z, pad.y + pad.w);
    EXPECT_GE(size.x, kit::kMinTouch) << control->GetObject().Name();
    EXPECT_GE(size.y, kit::kMinTouch) << control->GetObject().Name();
    ++checked;
  }
  EXPECT_GE(checked, 17);
}

TEST_F(ScreenTest, TheKitSheetDrawsInAtMostThirtyCalls) {
  Panel& panel = MakePanel(canvas->GetObject(), "PanelKit");
  panel.animationsShow = Panel::FadeInAnimations();
  panel.animationsHide = Panel::FadeOutAnimations();
  kit::SheetParts sheet = kit::Sheet(panel.GetObject(), 0x5560F5, 0x34188E, "PAWTALLOW KIT", nullptr);
  engine::Object& c = *sheet.content;
  const kit::Tone tones[] = {kit::Tone::Green, kit::Tone::Gold, kit::Tone::Blue, kit::Tone::Purple, kit::Tone::Red};
  const char* labels[] = {"<sprite name=\"cash\"> 12<size=75%>.60<size=100%> k", "COLLECT", "NEXT",
                          "<sprite name=\"gem\"> 25", "QUIT"};
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 5; ++i) {
      kit::ButtonParts b = kit::ToneButton(c, "B", kit::At({0, 1}, {i * 202.0f, -row * 130.0f}, {186, 104}), tones[i],
                                           labels[i], nullptr, 40);
      if (row == 1) kit::SetLocked(b, tones[i], true);
    }
  kit::Tabs(c, "Tabs", kit::At({0, 1}, {0, -290}, {640, 112}), {"BUILD", "RENOVATE"}, 0, nullptr);
  kit::BarParts bar = kit::Bar(c, "Bar", kit::At({0, 1}, {0, -440}, {420, 48}), kit::Tone::Green, "13/20");
  bar.bar->SetProgress(0.65f);
  kit::BarParts timer = kit::Bar(c, "Timer", kit::At({0, 1}, {500, -440}, {420, 48}), kit::Tone::Blue, "4m 12s");
  timer.bar->SetProgress(0.3f);
  ProgressMilestone& milestones =
      kit::MilestoneBar(c, "Milestones", kit::At({0, 1}, {20, -640}, {600, 40}), 10, {{3, 0}, {6, 3}, {10, 5}});
  kit::Box(c, "Box", kit::At({1, 1}, {0, -520}, {330, 330}));
  Message& toast = kit::Toast(c, "Toast", 600, false);
  kit::RingParts ring = kit::Ring(c, "Ring", {835, 680}, 210, kit::Tone::Green, "38");
  kit::StackRow(c, "Stack", kit::At({0, 1}, {0, -760}, {600, 70}), 8).SetProgress(5);
  kit::Switch(c, "On", kit::At({0, 1}, {0, -880}, {150, 70}), true, nullptr);
  kit::Switch(c, "Off", kit::At({0, 1}, {200, -880}, {150, 70}), false, nullptr);
  kit::PawSlider(c, "Slider", kit::At({0, 1}, {420, -890}, {400, 36}), 0.6f, nullptr);
  kit::ButtonParts daily = kit::RoundButton(c, "Daily", {90, 200}, 132, kit::Tone::Blue, "gift", "DAILY");
  kit::Badge(*daily.object, "!");
  kit::RoundButton(c, "Next", {270, 200}, 110, kit::Tone::Blue, "arrow-right", {});
  kit::RoundButton(c, "Missions", {420, 200}, 132, kit::Tone::Green, "tick-white", "MISSIONS");
  kit::Well(c, "Well", kit::At({1, 0}, {0, 120}, {420, 200}));
  kit::Field(c, "Name", kit::At({1, 0}, {-20, 240}, {380, 90}), "Your dog's name", nullptr);
  kit::DropdownBox(c, "Breed", kit::At({1, 0}, {-20, 140}, {380, 90}), {"Welsh Corgi", "Beagle"}, 0, nullptr);
  panel.Show();
  ring.ring->SetProgress(0.62f);
  milestones.SetProgress(4);
  toast.Rect().SetAnchoredPosition({0, -960});
  toast.Show("<sprite name=\"hammer\"> New area available!");
  RunFor(0.6);
  EXPECT_LE(Draw("kit-sheet"), 30);
}

}  // namespace
}  // namespace paw::testing
