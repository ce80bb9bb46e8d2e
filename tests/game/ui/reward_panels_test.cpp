// The boost panel's ladder and the daily reward calendar's claim and continue, with their hooks recorded.
#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/scene/object.h"
#include "engine/scene/world_fixture.h"
#include "game/ui/panel_boost.h"
#include "game/ui/panel_daily_reward.h"

namespace paw {
namespace {

using ::testing::ElementsAre;

TEST(BoostLadder, LightsTheReachedTiersAndPulsesTheNext) {
  const std::vector<float> rates{2, 2.5f, 3, 4, 5};
  BoostLadder none = LayOutBoostLadder(0, rates);
  EXPECT_FALSE(none.markerShown);
  EXPECT_TRUE(none.tiers[0].pulses);
  EXPECT_FALSE(none.tiers[0].reached);
  EXPECT_EQ(none.description, "Get <sprite name=cash> x2");
  for (const BoostLadderTier& tier : none.tiers) EXPECT_TRUE(tier.textShown);

  BoostLadder two = LayOutBoostLadder(2, rates);
  EXPECT_TRUE(two.tiers[1].reached && two.tiers[1].glowShown && two.tiers[1].textShown);
  EXPECT_FALSE(two.tiers[0].textShown);  // below the highest reached one
  EXPECT_TRUE(two.tiers[2].pulses);
  EXPECT_EQ(two.markerPosition, glm::vec2(-125, -25));
  EXPECT_EQ(two.markerSize, glm::vec2(125, 240));
  EXPECT_EQ(two.description, "Get <sprite name=cash> x3");

  BoostLadder all = LayOutBoostLadder(5, rates);
  for (const BoostLadderTier& tier : all.tiers) EXPECT_TRUE(tier.reached && !tier.pulses);
  EXPECT_EQ(all.description, "Refill Timer");
  EXPECT_EQ(LayOutBoostLadder(99, rates).description, "Refill Timer");  // a stored tier out of range
}

class DailyRewardTest : public engine::testing::WorldTest {
 protected:
  DailyRewardTest() {
    panel = &ActiveScene().CreateObject("PanelDailyReward").AddComponent<PanelDailyReward>();
    for (auto [type, id] : {std::pair{CardType::Gem, CardID::Gems},
                            {CardType::Gem, CardID::Gems},
                            {CardType::BreedCommon, CardID::Pug},
                            {CardType::Cash, CardID::Cash}}) {
      PanelDailyReward::RewardElement day;
      day.cardType = type;
      day.cardID = id;
      panel->rewardElements.push_back(day);
    }
    breeds.type = CardType::BreedCommon;
    breeds.hasMilestones = true;
    breeds.milestones = {3, 6, 10};
    panel->hooks.cardTypeOf = [this](CardType type) { return type == CardType::BreedCommon ? &breeds : nullptr; };
    panel->hooks.resetCardCount = [this](CardID id) { reset.push_back(id); };
    panel->hooks.openPack = [this](int day, std::vector<Drop> drops) {
      openedDay = day;
      opened = std::move(drops);
    };
    panel->hooks.claimed = [this] { ++claims; };
    panel->hooks.closeToMainScreen = [this] { ++closes; };
    panel->hooks.showAwayBonus = [this] { ++awayChecks; };
    panel->hooks.hideDailyRewardButton = [this] { ++buttonHidden; };
  }

  void Claim(int day) {
    panel->dayToShow = day;
    panel->todayClaimed = false;
    panel->ClaimReward();
  }

  PanelDailyReward* panel = nullptr;
  CardTypeClass breeds;
  std::vector<CardID> reset;
  std::vector<Drop> opened;
  int openedDay = 0, claims = 0, closes = 0, awayChecks = 0, buttonHidden = 0;
};

TEST_F(DailyRewardTest, AClaimOpensThePackOfTheDaysCard) {
  Claim(2);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].type, CardType::Gem);
  EXPECT_EQ(opened[0].amountMin, 10);
  EXPECT_TRUE(panel->todayClaimed);
  // A breed whose kind has milestones comes as many single cards as its first milestone, counted from 0.
  Claim(3);
  EXPECT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0].ID, CardID::Pug);
  EXPECT_THAT(reset, ElementsAre(CardID::Gems, CardID::Pug));
  // Day 1 opens the authored pack as it stands.
  Claim(1);
  EXPECT_EQ(openedDay, 1);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(claims, 3);
}

TEST_F(DailyRewardTest, ASecondTapClaimsNothing) {
  Claim(2);
  panel->ClaimReward();
  EXPECT_EQ(claims, 1);
}

// The pack screen returns to the calendar, which then shows CONTINUE; when something cut the pack short
// (a welcome back, the store from the currency bar) the calendar could be left on screen with its CLAIM,
// which the back key may not close: the claimed day's CLAIM must then lead on, not do nothing.
TEST_F(DailyRewardTest, AClaimLeftOnScreenAfterItsPackTurnsIntoContinue) {
  panel->buttonClaimCG = &ActiveScene().CreateObject("ButtonClaim").AddComponent<engine::CanvasGroup>();
  panel->buttonContinueCG = &ActiveScene().CreateObject("ButtonContinue").AddComponent<engine::CanvasGroup>();
  panel->buttonContinueCG->GetObject().SetActive(false);
  Claim(2);
  ASSERT_TRUE(panel->buttonClaimCG->GetObject().ActiveSelf());  // the pack screen is on top of it now
  panel->ClaimReward();
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_FALSE(panel->buttonClaimCG->GetObject().ActiveSelf());
  EXPECT_TRUE(panel->buttonContinueCG->GetObject().ActiveSelf());
}

TEST_F(DailyRewardTest, ContinueRunsTheAwayCheckWhenAskedAndEndsTheCalendarOnItsLastDay) {
  Claim(3);
  panel->PressContinue();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(awayChecks, 0);
  EXPECT_EQ(buttonHidden, 0);
  Claim(4);
  panel->checkAwayBonusAfterwards = true;
  panel->PressContinue();
  EXPECT_EQ(awayChecks, 1);
  EXPECT_EQ(buttonHidden, 1);
}

}  // namespace
}  // namespace paw

namespace paw {
namespace {

class BoostPanelTest : public engine::testing::WorldTest {
 protected:
  BoostPanelTest() {
    panel = &ActiveScene().CreateObject("PanelBoost").AddComponent<PanelBoost>();
    panel->hooks.showRewardedAd = [this](const std::string& placement) { shown.push_back(placement); };
    panel->hooks.refreshMarketingBoost = [this] { ++refreshes; };
    panel->hooks.storedTier = [this] { return tier; };
    for (float rate : {2.0f, 3.0f}) panel->multiplierTiers.push_back({nullptr, rate});
    panel->buttonDescriptionTexts.push_back(nullptr);
  }
  PanelBoost* panel = nullptr;
  std::vector<std::string> shown;
  int refreshes = 0, tier = 0;
};

TEST_F(BoostPanelTest, EachModeShowsItsOwnVideoAndOnlyTheAdditiveOneClimbs) {
  panel->ShowAd();
  tier = 2;
  panel->Prepare();
  EXPECT_EQ(panel->ShownTier(), 2);
  panel->marketingBoostIsAdditive = false;
  tier = 1;
  panel->Prepare();  // the ladder is left as it was
  EXPECT_EQ(panel->ShownTier(), 2);
  panel->ShowAd();
  EXPECT_THAT(shown, ElementsAre("MarketingBoost", "Boost2x"));
  EXPECT_EQ(refreshes, 2);
}

}  // namespace
}  // namespace paw
