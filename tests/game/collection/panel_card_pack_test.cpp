// The pack screen in its scene: taps pop the cards one by one once the pack has torn open, a copy of a
// complete card turns into exactly one gem, milestones wait for the reveal, and a screen closed (or a game
// quit, or sent away and never back) before every card popped still counts and pays the rest, once.
#include "game/collection/panel_card_pack.h"

#include <gtest/gtest.h>

#include "collection_fixture.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/collection/card.h"
#include "game/collection/card_manager.h"
#include "game/ui/progress.h"

namespace paw::testing {
namespace {

// Long enough for the pack to drop in, spring and tear open.
constexpr double kArrival = 3;
// Long enough for a popped card's rise, exchange or milestone to play out.
constexpr double kPop = 4;

class PanelCardPackTest : public CollectionTest {
 protected:
  PanelCardPackTest() {
    engine::Scene& scene = ActiveScene();
    cards = &scene.CreateObject("Cards").AddComponent<CardManager>(tables);
    panelObject = &scene.CreateObject("Panel");
    panelObject->SetActive(false);
    screen = &panelObject->AddComponent<PanelCardPack>();
    screen->cardManager = cards;
    engine::Object& packObject = scene.CreateObject("Pack", panelObject);
    screen->packRT = &packObject.ReplaceTransform<engine::RectTransform>();
    screen->packCG = &packObject.AddComponent<engine::CanvasGroup>();
    screen->pack = &packObject.AddComponent<CardPack>();
    screen->pack->cardManager = cards;
    screen->pack->drawOnEnable = false;
    engine::Object& cardObject = scene.CreateObject("Card", panelObject);
    screen->cardRT = &cardObject.ReplaceTransform<engine::RectTransform>();
    card = &cardObject.AddComponent<Card>();
    card->cardManager = cards;
    card->panel = screen;
    engine::Object& bar = scene.CreateObject("Bar", &cardObject);
    bar.ReplaceTransform<engine::RectTransform>();
    card->progressBar = &bar.AddComponent<ProgressBar>();
    card->textProgress = &scene.CreateObject("Text", &cardObject).AddComponent<engine::Text>();
    screen->card = card;
    engine::Object& banner = scene.CreateObject("Banner", panelObject);
    screen->messageBanner = &banner.AddComponent<engine::CanvasGroup>();
    screen->textMessageBanner = &banner.AddComponent<engine::Text>();
    screen->hooks.earnGem = [this](int amount) { gems += amount; };
    screen->hooks.left = [this] { ++left; };
    screen->hooks.close = [this](int) { ++closed; };
  }
  // The world ends while this fixture, which the hooks write to, still exists: an open screen is
  // disabled as its scene goes.
  ~PanelCardPackTest() override { world.reset(); }

  void Open() {
    panelObject->SetActive(true);
    RunFor(kArrival);
  }
  void Pop() {
    screen->OnTap();
    RunFor(kPop);
  }

  CardManager* cards = nullptr;
  engine::Object* panelObject = nullptr;
  PanelCardPack* screen = nullptr;
  Card* card = nullptr;
  int gems = 0, left = 0, closed = 0;
};

TEST_F(PanelCardPackTest, EachTapPopsOneCardAndTheNextStartsTheReview) {
  panelObject->SetActive(true);
  screen->OnTap();  // while the pack arrives: ignored
  RunFor(kArrival);
  EXPECT_EQ(screen->cardsShown, 0);
  Pop();
  EXPECT_EQ(screen->cardsShown, 1);
  EXPECT_EQ(cards->GetCardCount(screen->pack->cards[0].ID), 1);
  Pop();
  EXPECT_EQ(screen->cardsShown, 2);
  EXPECT_EQ(gems, 3);
  EXPECT_FALSE(screen->canPopCard);
  Pop();  // the review
  EXPECT_EQ(screen->cardsShown, 0);
  EXPECT_EQ(screen->CardsPaid(), 2);
  Pop();  // nothing more
  EXPECT_EQ(gems, 3);
  // No milestone reached (one copy of a card that unlocks at two): COLLECT closes at once.
  screen->PressCollect();
  EXPECT_EQ(closed, 1);
}

TEST_F(PanelCardPackTest, APackWhoseSlotsWereAllSkippedOpensOntoAnEmptyReview) {
  cards->PackOf(PackType::Standard)->drops = {{CardType::BreedEpic}};  // no epic breed to draw
  Open();
  EXPECT_TRUE(screen->pack->cards.empty());
  EXPECT_FALSE(screen->canPopCard);
  Pop();  // the review, with nothing in it
  screen->PressCollect();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(gems, 0);
}

TEST_F(PanelCardPackTest, ACopyOfACompleteCardTurnsIntoOneGemAndTapsWaitMeanwhile) {
  cards->cardCollection[CardID::GermanShepherd] = 10;
  cards->cardCollection[CardID::Poodle] = 10;
  Open();
  screen->OnTap();
  RunFor(0.6);  // risen, now turning
  EXPECT_TRUE(card->animating);
  screen->OnTap();  // ignored during the exchange
  RunFor(kPop);
  EXPECT_EQ(screen->cardsShown, 1);
  EXPECT_EQ(gems, 1);
  EXPECT_EQ(cards->GetCardCount(screen->pack->cards[0].ID), 11);  // counted all the same
  EXPECT_EQ(screen->textMessageBanner->String(), PanelCardPack::kExchangeBanner);
}

TEST_F(PanelCardPackTest, AMilestoneWaitsForTheRevealAndIsCalledOut) {
  cards->cardCollection[CardID::GermanShepherd] = 1;
  cards->cardCollection[CardID::Poodle] = 1;
  Open();
  Pop();
  ASSERT_EQ(screen->milestonesToShow.size(), 1u);
  EXPECT_EQ(screen->milestonesToShow[0].second, 1);
  EXPECT_TRUE(screen->textMessageBanner->String().find("UNLOCKED!") != std::string::npos);
  EXPECT_FALSE(card->animating);
  Pop();
  Pop();                   // the review
  screen->PressCollect();  // the breed's reveal
  EXPECT_EQ(screen->milestonesShownCount, 1);
  EXPECT_EQ(closed, 0);
  screen->PressCollect();
  EXPECT_EQ(closed, 1);
}

TEST_F(PanelCardPackTest, ClosingBeforeEveryCardPoppedPaysTheRestOnce) {
  cards->cardCollection[CardID::GermanShepherd] = 10;
  cards->cardCollection[CardID::Poodle] = 10;
  Open();
  screen->OnTap();
  RunFor(0.6);  // the first card is turning into its gem
  panelObject->SetActive(false);
  EXPECT_EQ(gems, 1 + 3);  // the exchange's gem and the gem card left in the pack
  EXPECT_EQ(screen->CardsPaid(), 2);
  EXPECT_EQ(left, 1);  // the return slot empties
  RunFor(kPop);
  EXPECT_EQ(gems, 4);
  world->ApplicationQuit();
  EXPECT_EQ(gems, 4);
}

TEST_F(PanelCardPackTest, QuittingBeforeEveryCardPoppedPaysTheRest) {
  Open();
  Pop();
  world->ApplicationQuit();
  EXPECT_EQ(gems, 3);
  EXPECT_EQ(screen->CardsPaid(), 2);
  const std::map<int, int> saved = Cache::LoadCardCollection();
  EXPECT_EQ(saved.at(static_cast<int>(CardID::Gems)), 1);
  panelObject->SetActive(false);
  EXPECT_EQ(gems, 3);
}

TEST_F(PanelCardPackTest, AGameSentAwayMidPackKeepsWhatIsOwedUntilItResumes) {
  Open();
  Pop();
  world->ApplicationPause(true);
  EXPECT_EQ(gems, 0) << "nothing is paid ahead of the taps";
  EXPECT_EQ(Cache::LoadStringList(PanelCardPack::kUnpaidKey).size(), 1u);
  world->ApplicationPause(false);
  EXPECT_TRUE(Cache::LoadStringList(PanelCardPack::kUnpaidKey).empty());
  Pop();
  EXPECT_EQ(gems, 3);
  panelObject->SetActive(false);
  screen->SettleSaved();
  EXPECT_EQ(gems, 3) << "a pack played to the end leaves nothing owed";
}

TEST_F(PanelCardPackTest, AGameThatNeverResumedIsPaidOnceAtTheNextStart) {
  cards->cardCollection[CardID::GermanShepherd] = 10;
  cards->cardCollection[CardID::Poodle] = 10;
  Open();
  screen->OnTap();
  RunFor(0.6);  // the first card is turning into its gem
  world->ApplicationPause(true);
  const int cardsBefore = cards->GetCardCount(CardID::Gems);
  // The next start: the exchange's gem and the gem card left in the pack, counted as it would have been.
  screen->SettleSaved();
  EXPECT_EQ(gems, 1 + 3);
  EXPECT_EQ(cards->GetCardCount(CardID::Gems), cardsBefore + 1);
  EXPECT_TRUE(Cache::LoadStringList(PanelCardPack::kUnpaidKey).empty());
  screen->SettleSaved();
  EXPECT_EQ(gems, 4);
}

}  // namespace
}  // namespace paw::testing
