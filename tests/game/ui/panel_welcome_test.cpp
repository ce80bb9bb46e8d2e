// The welcome-back panel over a real hub and advertising adapter: the away bonus pays once however the
// panel closes, and twice only when the reward video has played to its end.
#include "game/ui/panel_welcome.h"

#include <gmock/gmock.h>

#include "game/core/hub_fixture.h"

namespace paw::testing {
namespace {

using ::testing::ElementsAre;

class PanelWelcomeTest : public HubTest {
 protected:
  static constexpr int64_t kEarned = 27'000;  // 10 per second for an hour, at three quarters

  PanelWelcomeTest() {
    Cache::SaveInt("Prestige", 2);  // the first-time tutorial is done
    hub = &Wake(Ombrix(10));
    world->ApplicationPause(true);
    clockSource->MoveWall(3600);
    world->ApplicationPause(false);
    welcome = &ActiveScene().CreateObject("PanelWelcome").AddComponent<PanelWelcome>();
    welcome->hooks.getAwayBonus = [this](int multiplier) { hub->GetAwayBonus(multiplier); };
    welcome->hooks.showRewardedAd = [this](const std::string& placement) { adsManager->ShowRewardedAd(placement); };
    welcome->hooks.rewardedAdReady = [this](const std::string& p) { return adsManager->IsRewardedAdReady(p); };
    welcome->hooks.showMessage = [this](const std::string& text) { messages.push_back(text); };
    welcome->hooks.amountText = [this] { return hub->lifecycle.awayBonusAmountText; };
    welcome->hooks.close = [this] {
      ++closes;
      welcome->OnHidden();  // what the panel's hide listener does
    };
    rewarded = adsManager->onRewarded.Subscribe([this](const std::string& p) { welcome->OnRewarded(p); });
    failed = adsManager->onShowFailed.Subscribe([this] { welcome->OnVideoFailed(); });
    before = hub->economy.cash;
    welcome->OnShown();
  }

  // The cash paid since the panel opened, once the coins have landed.
  Ombrix Paid() {
    RunFor(1.4);
    return hub->economy.cash - before;
  }

  GameManager* hub = nullptr;
  PanelWelcome* welcome = nullptr;
  engine::Subscription rewarded, failed;
  Ombrix before;
  int closes = 0;
  std::vector<std::string> messages;
};

TEST_F(PanelWelcomeTest, TheAwayBonusPaysOnceHoweverThePanelCloses) {
  ASSERT_EQ(welcomeBacks, 1);
  welcome->Collect();
  welcome->Collect();
  welcome->OnHidden();
  EXPECT_TRUE(Paid() == Ombrix(kEarned)) << Paid().ToString();
  EXPECT_EQ(closes, 2);

  // Closed another way (the back key): still paid, once.
  world->ApplicationPause(true);
  clockSource->MoveWall(3600);
  world->ApplicationPause(false);
  before = hub->economy.cash;
  welcome->OnShown();
  welcome->OnHidden();
  welcome->OnHidden();
  EXPECT_TRUE(Paid() == Ombrix(kEarned));
}

TEST_F(PanelWelcomeTest, DoublingPaysOnlyAfterTheRewardVideoPlayedToItsEnd) {
  welcome->CollectDoubled();
  welcome->CollectDoubled();
  EXPECT_THAT(ads.shown, ElementsAre("AwayBonus2x"));
  welcome->Collect();  // while the video plays its answer decides
  EXPECT_TRUE(Paid() == Ombrix(0));
  EXPECT_EQ(closes, 0);

  ads.events.rewarded("AwayBonus2x");
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(Paid() == Ombrix(2 * kEarned)) << Paid().ToString();
  welcome->OnHidden();
  EXPECT_TRUE(Paid() == Ombrix(2 * kEarned));
}

TEST_F(PanelWelcomeTest, AVideoClosedEarlyPaysNothingAndLeavesCollectToPaySingle) {
  welcome->CollectDoubled();
  ads.events.showFailed();
  EXPECT_FALSE(welcome->WaitingForVideo());
  EXPECT_TRUE(Paid() == Ombrix(0));
  EXPECT_EQ(closes, 0);
  ads.events.rewarded("InstantCash");  // another placement's reward closes nothing
  EXPECT_EQ(closes, 0);
  welcome->Collect();
  EXPECT_TRUE(Paid() == Ombrix(kEarned));
}

TEST_F(PanelWelcomeTest, WithoutAVideoToShowTheDoubledClaimSaysSoAndCollectStillPays) {
  ads.videoAvailable = false;
  welcome->CollectDoubled();
  EXPECT_TRUE(ads.shown.empty());
  EXPECT_THAT(messages, ElementsAre(std::string(PanelWelcome::kNoVideoMessage)));
  EXPECT_FALSE(welcome->WaitingForVideo());
  welcome->Collect();
  EXPECT_TRUE(Paid() == Ombrix(kEarned));
}

}  // namespace
}  // namespace paw::testing
