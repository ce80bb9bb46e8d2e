// The instant rewards over a real hub and advertising adapter: the timers show their buttons only when the
// income and a video allow, the claims pay and re-arm, the speed boost adds up and survives a restart, the
// bus brings its guests, and the dividend coin pays once per showing.
#include <gtest/gtest.h>

#include "game/core/hub_fixture.h"

namespace paw::testing {
namespace {

using namespace std::chrono;

class InstantRewardsTest : public HubTest {
 protected:
  InstantRewardsTest() { Cache::SaveInt("Prestige", 2); }  // the first-time tutorial is done

  GameManager& WakeEarning(Ombrix perSecond) {
    GameManager& hub = Wake(perSecond);
    hub.hooks.guestConditions = [this] { return guests; };
    hub.hooks.createClient = [this] { ++created; };
    return hub;
  }

  GuestConditions guests{1, 0.2f, 20, 4, 20};
  int created = 0;
};

TEST_F(InstantRewardsTest, ButtonsShowAfterTheirFirstWaitsWhenIncomeAndVideoAllow) {
  GameManager& hub = WakeEarning(Ombrix(2));  // 120 a minute
  RunFor(44);
  EXPECT_FALSE(hub.rewards.cash.shown);
  RunFor(2);
  EXPECT_TRUE(hub.rewards.cash.shown);
  EXPECT_FALSE(hub.rewards.guests.shown);
  RunFor(45);
  EXPECT_TRUE(hub.rewards.guests.shown);
  EXPECT_FALSE(hub.rewards.complete.shown);
  RunFor(90);
  EXPECT_TRUE(hub.rewards.complete.shown);
  // The amount is fixed when the button shows: 2 a second × 120 × 1..2.
  EXPECT_GE(hub.rewards.adBonusAmount, Ombrix(240));
  EXPECT_LE(hub.rewards.adBonusAmount, Ombrix(480));
  EXPECT_EQ(hub.rewards.instantGuestCount, 8);  // (20 slots − 4 guests) ÷ 2
}

TEST_F(InstantRewardsTest, NothingShowsBelowAHundredAMinuteOrWithoutAVideo) {
  GameManager& low = WakeEarning(Ombrix(1.65, 0));  // 99 a minute
  RunFor(300);
  EXPECT_FALSE(low.rewards.cash.shown || low.rewards.guests.shown || low.rewards.complete.shown);
  EXPECT_FALSE(low.rewards.dividendShown);
  Unload();
  ads.videoAvailable = false;
  GameManager& noVideo = WakeEarning(Ombrix(100));
  RunFor(300);
  EXPECT_FALSE(noVideo.rewards.cash.shown || noVideo.rewards.guests.shown || noVideo.rewards.complete.shown);
  EXPECT_TRUE(noVideo.rewards.dividendShown);  // the coin needs no video
  ads.videoAvailable = true;
  RunFor(5);
  EXPECT_TRUE(noVideo.rewards.cash.shown);
}

TEST_F(InstantRewardsTest, TheInstantCashPaysTheAmountShownAndReturnsAfterItsWait) {
  GameManager& hub = WakeEarning(Ombrix(2));
  RunFor(46);
  const Ombrix shown = hub.rewards.adBonusAmount;
  const Ombrix before = hub.economy.cash;
  adsManager->RewardForAd("InstantCash");  // no hook: nothing is granted
  EXPECT_TRUE(hub.rewards.cash.shown);
  adsManager->hooks.instantCash = [&hub] { hub.GetAdInstantCash(); };
  int flights = 0;
  hub.hooks.animateEarnCash = [&flights](std::optional<glm::vec2>) { ++flights; };
  adsManager->RewardForAd("InstantCash");
  EXPECT_EQ(flights, 1);  // one burst of coins, one collect sound
  EXPECT_FALSE(hub.rewards.cash.shown);
  EXPECT_EQ(hub.collected.instantCashCollected, 1);
  RunFor(1.4);
  EXPECT_EQ(hub.economy.cash, before + shown);
  RunFor(RemoteConfig::adTimerNoAds - 2);
  EXPECT_FALSE(hub.rewards.cash.shown);
  RunFor(3);
  EXPECT_TRUE(hub.rewards.cash.shown);
}

TEST_F(InstantRewardsTest, SpeedBoostAddsUpSurvivesARestartAndHoldsTheButtonBack) {
  GameManager* hub = &WakeEarning(Ombrix(2));
  RunFor(181);
  ASSERT_TRUE(hub->rewards.complete.shown);
  hub->GetAdInstantComplete();
  hub->AddSpeedBoost();
  EXPECT_EQ(hub->boosts.speedBoostTimeRemaining, minutes(10));
  EXPECT_EQ(hub->boosts.speedBoost, 1.5f);
  EXPECT_TRUE(hub->rewards.bannerShown);
  EXPECT_FALSE(hub->rewards.complete.shown);

  Unload();
  clockSource->MoveWall(60);
  hub = &WakeEarning(Ombrix(2));
  EXPECT_EQ(hub->boosts.speedBoost, 1.5f);
  EXPECT_TRUE(hub->rewards.bannerShown);
  // The completion waits its first 180 s plus the 9 minutes left, and its button then comes back.
  RunFor(9 * 60 + 179);
  EXPECT_FALSE(hub->rewards.complete.shown);
  EXPECT_EQ(hub->boosts.speedBoost, 1);
  EXPECT_FALSE(hub->rewards.bannerShown);
  RunFor(6);
  EXPECT_TRUE(hub->rewards.complete.shown);
}

TEST_F(InstantRewardsTest, TheBusBringsItsGuestsOnArrival) {
  GameManager& hub = WakeEarning(Ombrix(2));
  int arrived = 0, left = 0;
  hub.hooks.busArrived = [&arrived] { ++arrived; };
  hub.hooks.busLeave = [&left] { ++left; };
  hub.SetInstantGuestCount();
  hub.GetAdInstantGuest();
  RunFor(2.9);
  EXPECT_EQ(created, 0);
  RunFor(0.2);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(created, 1);
  RunFor(8);
  EXPECT_EQ(created, 8);
  EXPECT_EQ(left, 1);
  // More guests than slots: the bus comes and goes empty.
  guests = {1, 0.2f, 3, 9, 20};
  hub.SetInstantGuestCount();
  hub.FocusOnBus();
  RunFor(4);
  EXPECT_EQ(created, 8);
  EXPECT_EQ(left, 2);
}

TEST_F(InstantRewardsTest, TheDividendCoinPaysOncePerShowing) {
  GameManager& hub = WakeEarning(Ombrix(10));
  int shows = 0;
  hub.hooks.showDividend = [&shows](bool shown) { shows += shown ? 1 : 0; };
  RunFor(54);
  EXPECT_FALSE(hub.rewards.dividendShown);
  RunFor(2);
  ASSERT_TRUE(hub.rewards.dividendShown);
  EXPECT_EQ(shows, 1);
  const Ombrix before = hub.economy.cash;
  std::vector<std::optional<glm::vec2>> flights;
  hub.hooks.animateEarnCash = [&flights](std::optional<glm::vec2> from) { flights.push_back(from); };
  hub.CollectDividend(glm::vec2(120, -40));  // the coins start where the coin was
  hub.CollectDividend(glm::vec2(120, -40));  // a second tap on the same coin
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0], glm::vec2(120, -40));
  RunFor(1.4);
  EXPECT_EQ(hub.collected.dividendsCollected, 1);
  EXPECT_EQ(flights.size(), 1u);
  const Ombrix paid = hub.economy.cash - before;
  EXPECT_GE(paid, Ombrix(100));  // 10 a second × 20 × 0.5..1.5
  EXPECT_LE(paid, Ombrix(300));
  RunFor(56);
  EXPECT_TRUE(hub.rewards.dividendShown);
}

TEST_F(InstantRewardsTest, TheTutorialHoldsTheDividendBack) {
  Cache::SaveInt("Prestige", 1);  // level 1 with no steps shown: a first start, tutorial not done
  GameManager& hub = WakeEarning(Ombrix(10));
  RunFor(104);
  EXPECT_FALSE(hub.rewards.cash.shown);  // the rewards wait longer while the tutorial runs
  RunFor(2);
  EXPECT_TRUE(hub.rewards.cash.shown);
  RunFor(600);
  EXPECT_FALSE(hub.rewards.dividendShown);
}

}  // namespace
}  // namespace paw::testing
