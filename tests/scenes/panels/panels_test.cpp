// The settings, welcome-back and rating panels drawn off screen over the main screen: their draw calls,
// their touch areas, and that each closes back to the main screen. The pictures go to the build's
// test-pictures folder.
#include <gmock/gmock.h>

#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "game/tables/game_tables.h"
#include "game/ui/panel.h"
#include "game/ui/panel_rate.h"
#include "game/ui/panel_settings.h"
#include "game/ui/panel_welcome.h"
#include "game/ui/video_card.h"
#include "scenes/hud/main_screen.h"
#include "scenes/kit/screen_fixture.h"
#include "scenes/panels/achievements_panel.h"
#include "scenes/panels/popup_panels.h"
#include "scenes/panels/settings_panel.h"
#include "scenes/panels/video_card.h"

namespace paw::testing {
namespace {

// Builds the settings, welcome-back and rating panels on one canvas with the main screen, which is
// already open when a test begins. The tests show a panel, run the clock until its animation is
// over, draw and measure it, press a button by its path, and run the clock again before asking
// which panels are open. Draw counts the calls of the whole canvas, so the limits cover whatever
// else is showing too.
class PanelsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Backdrop();
    screen = hud::BuildMainScreen(canvas->GetObject(), *ui, {});
    settings = &panels::BuildSettingsPanel(canvas->GetObject(), *ui, {.appVersion = "0.1"});
    welcome = &panels::BuildWelcomePanel(canvas->GetObject(), *ui, nullptr, nullptr);
    // The text carries size markup, and the welcome test expects it back from the label unchanged.
    welcome->hooks.amountText = [] { return std::string("24<size=75%>.80<size=100%> k"); };
    rate = &panels::BuildRatePanel(canvas->GetObject(), *ui, nullptr);
    ui->Show(screen.panelInGame);
    RunFor(0.5);
  }

  // Every control that a finger can use now is at least a finger wide each way; returns how many.
  int CheckTouchAreas(const Panel& panel) {
    int checked = 0;
    for (engine::Selectable* control : engine::Selectable::All()) {
      if (!control->GetObject().ActiveInHierarchy() || !control->GetObject().IsChildOf(panel.GetObject())) continue;
      engine::Graphic* g = control->TargetGraphic();
      EXPECT_NE(g, nullptr) << control->GetObject().Name();
      // The function returns a value, so a fatal assertion cannot be used; a control without a
      // graphic is reported, then passed over and left out of the count.
      if (g == nullptr) continue;
      const glm::vec4 pad = g->TouchPadding();
      // Padding widens the area on both sides: a 60 by 60 graphic with 15 on every side counts as
      // 90 by 90.
      const glm::vec2 size = g->Rect().Size() + glm::vec2(pad.x + pad.z, pad.y + pad.w);
      EXPECT_GE(size.x, kit::kMinTouch) << control->GetObject().Name();
      EXPECT_GE(size.y, kit::kMinTouch) << control->GetObject().Name();
      ++checked;
    }
    return checked;
  }

  // Presses the button directly, with no pointer event, so neither its place nor what covers it
  // matters. The path starts at the panel and must lead to an object with a Button. A missing path
  // ends only this helper, not the test that called it.
  void Press(const Panel& panel, const std::string& path) {
    engine::Object* found = panel.GetObject().Find(path);
    ASSERT_NE(found, nullptr) << path;
    found->GetComponent<engine::Button>()->Press();
  }

  hud::MainScreen screen;
  PanelSettings* settings = nullptr;
  PanelWelcome* welcome = nullptr;
  PanelRate* rate = nullptr;
};

TEST_F(PanelsTest, TheSettingsPanelDrawsInAtMostTwelveCallsAndClosesToTheMainScreen) {
  // Closed first, so that finding it open at the end proves that closing the settings brought it
  // back.
  ui->Hide(screen.panelInGame);
  ui->Show(ui->panelSettings);
  RunFor(0.5);
  EXPECT_LE(Draw("settings-panel"), 12);
  // A lower bound, so that the size checks cannot pass by finding no controls.
  EXPECT_GE(CheckTouchAreas(*ui->panelSettings), 9);
  // Scrolled to its end, the list shows the last box whole.
  settings->scrollRect->SetVerticalNormalizedPosition(0);
  RunFor(0.5);
  EXPECT_LE(Draw("settings-panel-end"), 12);

  Press(*ui->panelSettings, "Close");
  RunFor(0.5);
  EXPECT_FALSE(ui->panelSettings->IsOpen());
  EXPECT_TRUE(screen.panelInGame->IsOpen());
}

TEST_F(PanelsTest, TheAchievementsSheetShowsWhatIsUnlockedEachTimeAndClosesToTheSettings) {
  GameTables tables;
  tables.rooms.resize(3);
  tables.rooms[0].name = "Reception", tables.rooms[1].name = "Restaurant", tables.rooms[2].name = "Playroom";
  tables.levels.resize(2);
  tables.levels[0].number = 1, tables.levels[1].number = 2, tables.levels[1].name = "Country Inn";
  Panel* sheet = panels::BuildAchievementsPanel(canvas->GetObject(), *ui, &tables);
  // Looks the label up afresh on each call, so it reads what the sheet shows now; a missing path
  // gives "(none)" and fails the comparison instead of crashing.
  const auto text = [&](const std::string& path) {
    engine::Object* found = sheet->GetObject().Find(path);
    return found != nullptr ? found->GetComponent<engine::Text>()->String() : std::string("(none)");
  };
  ui->Show(ui->panelSettings);
  ASSERT_TRUE(panels::OpenAchievements({"achievementBuildGenerator2", "achievementPrestige2", "somethingElse"}));
  RunFor(0.5);
  EXPECT_FALSE(ui->panelSettings->IsOpen());
  EXPECT_LE(Draw("achievements-sheet"), 12);
  // Three ids were passed but two are counted: "somethingElse" unlocks nothing.
  EXPECT_EQ(text("Unlocked/Label"), "2 / 5 UNLOCKED");
  EXPECT_EQ(text("List/Content/Achievement1/Mark"), kit::IconMarkup("padlock"));
  EXPECT_EQ(text("List/Content/Achievement2/Mark"), kit::IconMarkup("tick"));
  EXPECT_EQ(text("List/Content/Achievement4/Title"), "Renovate to the Country Inn");

  // Opened again, it shows the services' list as it is then.
  ASSERT_TRUE(panels::OpenAchievements({}));
  RunFor(0.5);
  EXPECT_EQ(text("Unlocked/Label"), "0 / 5 UNLOCKED");
  // Ticked a moment ago, now locked: the new list replaces the old one and is not added to it.
  EXPECT_EQ(text("List/Content/Achievement2/Mark"), kit::IconMarkup("padlock"));
  Press(*sheet, "Close");
  RunFor(0.5);
  EXPECT_FALSE(sheet->IsOpen());
  EXPECT_TRUE(ui->panelSettings->IsOpen());
}

TEST_F(PanelsTest, OpeningTheSettingsScrollsTheListBackToItsTop) {
  ui->Show(ui->panelSettings);
  RunFor(0.5);
  settings->scrollRect->SetVerticalNormalizedPosition(0);
  ui->Hide(ui->panelSettings);
  RunFor(0.5);
  ui->Show(ui->panelSettings);
  // Checked with no time run after Show, so the list must be at its top (1) from the moment the
  // panel opens, not scroll there later.
  EXPECT_FLOAT_EQ(settings->scrollRect->NormalizedPosition().y, 1);
}

TEST_F(PanelsTest, ASwitchSlidesItsKnobAndNamesItsState) {
  ui->Show(ui->panelSettings);
  RunFor(0.5);
  engine::Toggle& vibration = *settings->toggleVibration;
  engine::RectTransform& knob = *engine::RectOf(*vibration.GetObject().Find("Knob"));
  // Where the knob rests while on; off is 0, so the slide runs from this value down to 0.
  const float on = knob.AnchoredPosition().x;
  EXPECT_GT(on, 0);
  vibration.SetIsOn(false);  // what a tap does
  RunFor(0.05);
  // After 0.05 seconds the knob must be strictly between its two rests, which a jump straight to 0
  // would fail.
  EXPECT_GT(knob.AnchoredPosition().x, 0);
  EXPECT_LT(knob.AnchoredPosition().x, on);
  RunFor(0.3);
  EXPECT_FLOAT_EQ(knob.AnchoredPosition().x, 0);
  EXPECT_EQ(vibration.GetObject().Find("Label")->GetComponent<engine::Text>()->String(), "OFF");
  EXPECT_TRUE(settings->groupVibrationDisabled->ActiveSelf());
}

TEST_F(PanelsTest, TheWelcomeBackPanelShowsTheAmountAndCollectClosesIt) {
  ui->Show(ui->panelWelcome);
  RunFor(0.6);
  EXPECT_EQ(welcome->amountText->String(), "24<size=75%>.80<size=100%> k");
  EXPECT_LE(Draw("welcome-panel"), 12);
  EXPECT_EQ(CheckTouchAreas(*ui->panelWelcome), 2);
  Press(*ui->panelWelcome, "Frame/Box/ButtonCollect");
  RunFor(0.5);
  EXPECT_FALSE(ui->panelWelcome->IsOpen());
  EXPECT_TRUE(screen.panelInGame->IsOpen());
}

TEST_F(PanelsTest, TheRatingPanelDrawsAndEachAnswerClosesIt) {
  for (const char* answer : {"Frame/Box/ButtonRate", "Frame/Box/ButtonLater", "Frame/Box/ButtonNever"}) {
    ui->Show(ui->panelRate);
    RunFor(0.6);
    // The drawing is the same whichever answer follows, so it is measured on the first pass only.
    // The std::string makes this compare the characters and not the pointers.
    if (std::string(answer) == "Frame/Box/ButtonRate") {
      EXPECT_LE(Draw("rate-panel"), 12);
      EXPECT_EQ(CheckTouchAreas(*ui->panelRate), 3);
    }
    Press(*ui->panelRate, answer);
    RunFor(0.5);
    EXPECT_FALSE(ui->panelRate->IsOpen()) << answer;
  }
}

TEST_F(PanelsTest, TheVideoCardCoversEverythingWhileItPlaysAndItsCloseEndsItEarly) {
  VideoCard& card = panels::BuildVideoCard(canvas->GetObject());
  std::vector<bool> answers;
  card.Present("AwayBonus2x", [&](bool completed) { answers.push_back(completed); });
  RunFor(1.5);
  EXPECT_LE(Draw("video-card"), 12);
  EXPECT_EQ(CheckTouchAreas(*card.panel), 1);
  Press(*card.panel, "Close");
  RunFor(0.5);
  // One entry, false: the early close must answer exactly once, and as not completed.
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(card.panel->IsOpen());
}

}  // namespace
}  // namespace paw::testing
