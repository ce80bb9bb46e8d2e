// What a card view shows for a copy: on the pack screen the bar starts where the copy found it (a card
// already complete shows it full), elsewhere it shows where the card stands now.
#include "game/collection/card.h"

#include <gtest/gtest.h>

namespace paw {
namespace {

CardManager::Card Breed(int amount = 1) {
  CardManager::Card card;
  card.type = CardType::BreedRare;
  card.ID = CardID::Dalmatian;
  card.text = "Dalmatian\n<size=55%>RARE</size>";
  card.amount = amount;
  return card;
}

CardTypeClass Kind() {
  CardTypeClass kind;
  kind.type = CardType::BreedRare;
  kind.hasMilestones = kind.hasProgressBar = true;
  kind.milestones = {3, 6, 10};
  return kind;
}

TEST(CardViewTest, ThePackScreenStartsTheBarWhereTheCopyFoundIt) {
  struct Case {
    int collected;
    int level;
    bool locked;
    int progress, step;
    bool reached, wasComplete;
  };
  const Case cases[] = {
      {3, 0, true, 2, 3, true, false},    // the copy that unlocks: two thirds, then the animation
      {7, 2, false, 1, 4, false, false},  // between milestones: 1/4
      {10, 2, false, 3, 4, true, false},  // the copy that completes
      {11, 3, false, 4, 4, false, true},  // already complete: a full bar, no step left to divide by
  };
  for (const Case& c : cases) {
    const Card::Shown shown = Card::Describe(Breed(), Kind(), c.collected, 1, true);
    EXPECT_EQ(shown.face.level, c.level) << c.collected;
    EXPECT_EQ(shown.face.locked, c.locked) << c.collected;
    EXPECT_EQ(shown.face.progress, c.progress) << c.collected;
    EXPECT_EQ(shown.face.step, c.step) << c.collected;
    EXPECT_EQ(shown.progress.newLevel > shown.progress.oldLevel, c.reached) << c.collected;
    EXPECT_EQ(shown.progress.wasComplete, c.wasComplete) << c.collected;
  }
}

TEST(CardViewTest, TheReviewShowsTheNewLevelAndItsCount) {
  const Card::Shown shown = Card::Describe(Breed(), Kind(), 3, 3, false);
  EXPECT_EQ(shown.face.level, 1);
  EXPECT_FALSE(shown.face.locked);
  EXPECT_EQ(shown.face.progress, 0);
  EXPECT_EQ(shown.face.step, 3);
  EXPECT_EQ(shown.face.count, 3);
  EXPECT_EQ(shown.face.name, "Dalmatian");
  EXPECT_EQ(shown.face.caption, "RARE BREED");
}

TEST(CardViewTest, RewardCardsShowTheirAmountWithoutLevels) {
  CardManager::Card gem;
  gem.type = CardType::Gem;
  gem.ID = CardID::Gems;
  gem.amount = 1;
  CardTypeClass kind;
  kind.type = CardType::Gem;
  const Card::Shown one = Card::Describe(gem, kind, 4, 1, true);
  EXPECT_FALSE(one.hasBar);
  EXPECT_EQ(one.face.name, "1");
  EXPECT_EQ(one.face.caption, "GEM");
  gem.amount = 3;
  EXPECT_EQ(Card::Describe(gem, kind, 4, 1, true).face.caption, "GEMS");
  EXPECT_FALSE(one.face.locked);
}

TEST(CardViewTest, TheGalleryTellsHowALockedBreedIsWon) {
  struct Case {
    UnlockMethod method;
    int oldLevel;
    bool unlocked, customLocked, bar;
    std::string text;
  };
  const Case cases[] = {
      {UnlockMethod::Base, 0, true, false, false, ""},
      {UnlockMethod::Prestige, 0, false, true, false, "RENOVATION\n<size=80%><alpha=#aa>REWARD</size>"},
      {UnlockMethod::DailyStreak, 0, false, true, false, "DAY 5\n<size=80%><alpha=#aa>LOGIN REWARD</size>"},
      {UnlockMethod::DogShow, 0, false, true, false, "DOG SHOW\n<size=80%><alpha=#aa>REWARD</size>"},
      {UnlockMethod::Card, 2, true, false, false, ""},  // milestones [3, 6, 10] with 7 cards: 6 stood at 2
      {UnlockMethod::Card, 1, false, false, true, ""},  // with 6 cards: still counting
  };
  for (const Case& c : cases) {
    const Card::GalleryState state = Card::Gallery(c.method, c.oldLevel, 3, 5);
    EXPECT_EQ(state.unlocked, c.unlocked) << NameOf(c.method);
    EXPECT_EQ(state.customLocked, c.customLocked) << NameOf(c.method);
    EXPECT_EQ(state.showBar, c.bar) << NameOf(c.method);
    EXPECT_EQ(state.customText, c.text) << NameOf(c.method);
  }
}

}  // namespace
}  // namespace paw
