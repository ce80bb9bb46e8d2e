// The main screen's labels bound to the hub: every change of a currency rewrites them.
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/camera.h"
#include "game/core/hub_fixture.h"
#include "game/presentation/earn_effect.h"
#include "game/ui/ui_manager.h"
#include "scenes/hud/main_screen.h"

namespace paw::testing {
namespace {

class MainScreenHubTest : public HubTest {
 protected:
  MainScreenHubTest() {
    engine::Camera::SetScreenSize({1080, 1920});
    engine::Object& root = ActiveScene().CreateObject("Canvas");
    root.ReplaceTransform<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    ui = &root.AddComponent<UIManager>();
    screen = hud::BuildMainScreen(root, *ui, {});
  }
  UIManager* ui = nullptr;
  hud::MainScreen screen;
};

TEST_F(MainScreenHubTest, TheBarAndTheTicketsFollowEveryChange) {
  GameManager& hub = Wake(Ombrix(1554.0891, 0));
  hud::BindToHub(screen, hub);
  hub.EarnCash(Ombrix(130));
  EXPECT_EQ(screen.cash.amount->String(), "1<size=75%>.13<size=100%> k");
  EXPECT_EQ(screen.cash.income->String(), "93.25 k<size=85%> / min</size>");
  EXPECT_EQ(screen.gems.amount->String(), "0");
  EXPECT_FALSE(screen.dogShowBadge->ActiveSelf()) << "no tickets, no badge";

  hub.SpendCash(Ombrix(1000));
  EXPECT_EQ(screen.cash.amount->String(), "130");
  hub.EarnGem(1240, "Test", "Test");
  EXPECT_EQ(screen.gems.amount->String(), "1,240");
  hub.EarnTicket(2, "Test", "Test");
  EXPECT_TRUE(screen.dogShowBadge->ActiveSelf());
  EXPECT_EQ(screen.dogShowTickets->String(), "2");
  hub.SpendTicket(2, "Test", "Test");
  EXPECT_FALSE(screen.dogShowBadge->ActiveSelf());
}

// A burst that a panel starts on its own (the store's cash) pays the hub once the coins have landed.
TEST_F(MainScreenHubTest, CoinsThatAPanelSendsFlyingArePaidWhenTheyLand) {
  GameManager& hub = Wake();
  hud::BindToHub(screen, hub);
  const Ombrix before = hub.economy.cash;
  screen.earnEffectCash->EarnAndAnimate(Ombrix(500));
  EXPECT_TRUE(hub.economy.cash == before) << "paid only when the coins land";
  Frames(static_cast<int>(EarnEffect::kCreditDelay * 60) + 5);
  EXPECT_TRUE(hub.economy.cash == before + Ombrix(500));
}

TEST_F(MainScreenHubTest, TheDailyRewardButtonShowsWhileTheCalendarHasATileForTheDay) {
  using namespace std::chrono;
  const int tiles = static_cast<int>(tables.rewardElements.size());
  Cache::SaveInt("UserDaysDistinct", tiles - 1);
  Wake(Ombrix(), ui);  // a new day: the last tile
  EXPECT_EQ(Cache::LoadInt("UserDaysDistinct", 0), tiles);
  EXPECT_TRUE(screen.daily.object->ActiveSelf());
  Unload();
  clockSource->MoveWall(24 * 3600);
  Wake(Ombrix(), ui);  // one day past the calendar
  EXPECT_FALSE(screen.daily.object->ActiveSelf());
}

// A reward tab waits for its video, but one tapped with no video to play stays pressable.
TEST_F(MainScreenHubTest, ARewardTabTappedWithNoVideoStaysPressable) {
  GameManager& hub = Wake();
  hud::BindRewards(screen, hub, *ui, adsManager);
  engine::Button& tab = *screen.instantCash.button;
  ads.videoAvailable = false;
  tab.onClick.Invoke();
  EXPECT_TRUE(tab.Interactable());
  EXPECT_TRUE(ads.shown.empty());
  ads.videoAvailable = true;
  tab.onClick.Invoke();
  EXPECT_FALSE(tab.Interactable()) << "waiting for the video";
  EXPECT_EQ(ads.shown.size(), 1u);
}

}  // namespace
}  // namespace paw::testing
