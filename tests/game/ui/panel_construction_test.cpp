/*
 * Drives the construction panel's Build and Renovate tabs, both by direct calls and by swipes on
 * its TabPages, and checks which page stays active. Showing Renovate calls the setScrollerBoxes
 * hook and showing Build calls refreshRooms, so the counters on them tell a switch that ran from
 * one that was skipped. The stars on the Renovate page follow a level that the fixture owns and
 * the tests change. The pages must exist before the stars, which are created under the second one.
 */
#include "game/ui/panel_construction.h"

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/input/touch.h"
#include "engine/tween/tween.h"
#include "game/ui/tab_pages.h"
#include "game/ui/ui_fixture.h"

namespace paw {
namespace {

// The panel's two pages and six star images, with counters on what each switch refreshes.
class PanelConstructionTest : public testing::UiTest {
 protected:
  PanelConstructionTest() {
    Panel& panel = AddPanel("PanelConstruction");
    c = &panel.GetObject().AddComponent<PanelConstruction>();
    tabs = &panel.GetObject().AddComponent<TabPages>();
    // The order matters: Build() and Renovate() below pick their pages by position 0 and 1.
    tabs->pages = {{nullptr, &Page("MenuBuild")}, {nullptr, &Page("MenuRenovate")}};
    c->tabs = tabs;
    c->Wire();
    for (int i = 0; i < 6; ++i) {
      engine::Object& star = ActiveScene().CreateObject("Star" + std::to_string(i), &Renovate().GetObject());
      c->stars.push_back(&star.ReplaceTransform<engine::RectTransform>());
      star.AddComponent<engine::Image>();
    }
    c->hooks.currentLevel = [this] { return level; };
    c->hooks.setScrollerBoxes = [this] { ++boxFills; };
    c->hooks.refreshRooms = [this] { ++roomRefreshes; };
    c->hooks.swipeFeedback = [this] { ++whooshes; };
    ui->Show(&panel);
  }
  engine::RectTransform& Page(const std::string& name) {
    engine::Object& page = ActiveScene().CreateObject(name, &c->GetObject());
    page.AddComponent<engine::CanvasGroup>();
    return page.ReplaceTransform<engine::RectTransform>();
  }
  engine::RectTransform& Build() const { return *tabs->pages[0].page; }
  engine::RectTransform& Renovate() const { return *tabs->pages[1].page; }
  int ActiveStars() const {
    int active = 0;
    for (const engine::RectTransform* star : c->stars) active += star->GetObject().ActiveSelf() ? 1 : 0;
    return active;
  }
  // A finger put down, then its gesture: held `age` seconds after moving `dx` screen pixels.
  void Swipe(double age, float dx, int fingers = 1) {
    // Each gesture begins with its own finger down, so one swipe does not continue the one before.
    tabs->FingerDown();
    tabs->Swipe(fingers, age, dx);
  }

  PanelConstruction* c = nullptr;
  TabPages* tabs = nullptr;
  int level = 1, boxFills = 0, roomRefreshes = 0, whooshes = 0;
};

TEST_F(PanelConstructionTest, PrepareAlwaysSwitchesAtOnceAndTheSameTabIsLeftAlone) {
  c->Prepare(PanelConstruction::Tab::Renovate);
  EXPECT_EQ(boxFills, 1);
  // A single frame is enough here because Prepare skips the fade; the SelectTab further down needs
  // its half second before the old page goes inactive.
  Frames(1);
  EXPECT_FALSE(Build().GetObject().ActiveSelf());  // faded out at once
  c->SelectTab(PanelConstruction::Tab::Renovate);
  EXPECT_EQ(boxFills, 1);  // already shown: nothing
  c->Prepare(PanelConstruction::Tab::Renovate);
  EXPECT_EQ(boxFills, 2);  // forced
  c->SelectTab(PanelConstruction::Tab::Build);
  EXPECT_EQ(roomRefreshes, 1);
  EXPECT_TRUE(Build().GetObject().ActiveSelf());
  RunFor(0.5);
  EXPECT_FALSE(Renovate().GetObject().ActiveSelf());
}

TEST_F(PanelConstructionTest, TheRenovateTabShowsTheReachedLevelsAndTheNextOnePulsing) {
  // Level 1 shows the reached star and the next one, 1 + 1 = 2, centred on zero at -28 and 28.
  c->SetStars();
  EXPECT_EQ(ActiveStars(), 2);
  EXPECT_FLOAT_EQ(c->stars[0]->AnchoredPosition().x, -28);
  EXPECT_FLOAT_EQ(c->stars[1]->AnchoredPosition().x, 28);
  EXPECT_FALSE(engine::IsTweening(*c->stars[0]));
  EXPECT_TRUE(engine::IsTweening(*c->stars[1]));
  // At level 6 there is no seventh star to add, so the count stays at 6 and the last one pulses.
  // The second star, which pulsed before, has to be stopped.
  level = 6;
  c->SetStars();
  EXPECT_EQ(ActiveStars(), 6);
  EXPECT_TRUE(engine::IsTweening(*c->stars[5]));
  EXPECT_FALSE(engine::IsTweening(*c->stars[1]));
}

TEST_F(PanelConstructionTest, AQuickSwipeSwitchesTabsAndASlowOrTwoFingerOneDoesNot) {
  c->Prepare(PanelConstruction::Tab::Build);
  // Three swipes that must fail beside the accepted one of 0.3 seconds and 600 pixels: two
  // fingers, too slow, too short. The slow one is also longer, so its time alone rules it out.
  Swipe(0.3, -600, 2);
  Swipe(0.6, -900);
  Swipe(0.3, -300);
  EXPECT_EQ(c->Selected(), PanelConstruction::Tab::Build);
  EXPECT_EQ(whooshes, 0);
  Swipe(0.3, -600);
  EXPECT_EQ(c->Selected(), PanelConstruction::Tab::Renovate);
  EXPECT_EQ(boxFills, 1);  // the swipe fills the page as a tap would
  // A leftward swipe on the last tab changes nothing and so makes no sound.
  Swipe(0.3, -600);        // already there
  EXPECT_EQ(whooshes, 1);
  Swipe(0.3, 600);
  EXPECT_EQ(c->Selected(), PanelConstruction::Tab::Build);
  EXPECT_EQ(whooshes, 2);
}

}  // namespace
}  // namespace paw
