/*
 * Checks the collection rules as plain functions over tables and a map of card counts, with no
 * scene or storage. Counts become milestone levels, and those levels feed capacity, unlocking,
 * granting and the choice of cards for a drop. The fixture builds one small world that the tests
 * adjust in place, so the order of statements inside a test matters: later expectations rely on
 * counts set earlier. Drawing takes the random source as an argument, which lets a test fix the
 * outcome.
 */
#include "game/collection/card_rules.h"

#include <gtest/gtest.h>

#include "engine/time/random.h"

namespace paw {
namespace {

// A small collection world: three breed kinds with milestones, and three breeds.
class CardRulesTest : public ::testing::Test {
 protected:
  // The rules look a kind up by its CardType value, so each entry must sit at the index equal to
  // its own type.
  CardRulesTest() {
    cardTypes.resize(kCardTypeCount);
    for (int i = 0; i < kCardTypeCount; ++i) cardTypes[i].type = static_cast<CardType>(i);
    for (CardType rarity : {CardType::BreedCommon, CardType::BreedRare, CardType::BreedEpic}) {
      cardTypes[static_cast<int>(rarity)].hasMilestones = true;
      cardTypes[static_cast<int>(rarity)].milestones = {2, 5, 10};
    }
    cardTypes[static_cast<int>(CardType::Icon)].hasMilestones = true;
    cardTypes[static_cast<int>(CardType::Icon)].milestones = {5};
    types.resize(4);  // 0 is the placeholder, which no rule counts
    types[0].unlockMethod = UnlockMethod::DogShow;
    types[0].variations.resize(1);
    Breed(1, CardID::CrossBreed, UnlockMethod::Base, 2);
    Breed(2, CardID::GermanShepherd, UnlockMethod::Card, 3);
    Breed(3, CardID::Beagle, UnlockMethod::Prestige, 1);
    // Breed() leaves the requirement alone, so it is set here: prestige 1 keeps breed 3 locked and
    // prestige 2 opens it.
    types[3].typePrestige = 2;
    // The order matters, because icon drops fill this list from the front. An icon is complete at
    // its own cardsRequired, here 2 and 3, not at the Icon kind's milestone of 5.
    icons = {{.name = "A", .cardID = CardID::IconBoji, .cardsRequired = 2},
             {.name = "B", .cardID = CardID::IconBalto, .cardsRequired = 3}};
  }

  // Fills one row of types, which must already be resized past index. The number of variations is
  // the colour count that capacity multiplies by.
  void Breed(int index, CardID id, UnlockMethod method, int colours) {
    types[index].cardID = id;
    types[index].unlockMethod = method;
    types[index].cardType = CardType::BreedCommon;
    types[index].variations.resize(colours);
  }

  std::vector<CardTypeClass> cardTypes;
  std::vector<BreedType> types;
  std::vector<IconDog> icons;
  // Copies held per card. GoogleTest builds a new fixture for each test, so it starts empty every
  // time.
  CardCollection collection;
};

TEST_F(CardRulesTest, MilestoneLevelCountsReachedMilestones) {
  const std::vector<int> milestones = {2, 5, 10};
  // A milestone counts as soon as it is equalled: 4 copies are still level 1, 5 are level 2. Past
  // the last one the level stays at 3, even with 50 copies.
  for (auto [count, level] : {std::pair{0, 0}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {50, 3}}) {
    EXPECT_EQ(MilestoneLevel(milestones, count), level) << count;
  }
  EXPECT_EQ(GetCardCount(collection, CardID::Poodle), 0);
  EXPECT_EQ(GetCardMilestone(cardTypes, CardType::BreedCommon, CardID::Poodle, collection), 0);
  EXPECT_FALSE(IsCardCompleted(cardTypes[0], 9));
  EXPECT_TRUE(IsCardCompleted(cardTypes[0], 10));
  // A kind without milestones is never completed, however many copies are held.
  EXPECT_FALSE(IsCardCompleted(cardTypes[static_cast<int>(CardType::Gem)], 99));
}

TEST_F(CardRulesTest, CapacityIsMilestoneLevelTimesColoursBeyondThePlaceholder) {
  collection[CardID::None] = 10;           // the placeholder's card, never counted
  collection[CardID::CrossBreed] = 10;     // level 3 × 2 colours
  collection[CardID::GermanShepherd] = 5;  // level 2 × 3 colours
  EXPECT_EQ(BreedGuestLimit(types[2], cardTypes, collection), 6);
  // 3 × 2 for CrossBreed plus 2 × 3 for GermanShepherd gives 12; Beagle has no cards, so its level
  // 0 adds nothing.
  EXPECT_EQ(ClientCapacity(types, cardTypes, collection), 12);
}

TEST_F(CardRulesTest, UnlockFollowsTheMethodOrTheCard) {
  // The pairs hold the prestige first and the daily streak second.
  UnlockProgress level1{1, 0}, level2{2, 0};
  EXPECT_TRUE(IsBreedUnlocked(types[1], cardTypes, collection, level1));
  EXPECT_FALSE(IsBreedUnlocked(types[2], cardTypes, collection, level1));
  EXPECT_FALSE(IsBreedUnlocked(types[3], cardTypes, collection, level1));
  EXPECT_TRUE(IsBreedUnlocked(types[3], cardTypes, collection, level2));
  // Two copies reach the first milestone, which unlocks the breed by card although prestige 1 is
  // below the required 2.
  collection[CardID::Beagle] = 2;
  EXPECT_TRUE(IsBreedUnlocked(types[3], cardTypes, collection, level1));
  EXPECT_EQ(CurrentUnlockMethod(types[3], cardTypes, collection), UnlockMethod::Card);
  collection[CardID::CrossBreed] = 5;
  EXPECT_EQ(CurrentUnlockMethod(types[1], cardTypes, collection), UnlockMethod::Base);
  BreedType streak = types[3];
  streak.unlockMethod = UnlockMethod::DailyStreak;
  // A card with no copies yet, since Beagle's two would unlock the breed whatever the streak.
  streak.cardID = CardID::Pug;
  streak.typeDailyStreakRequirement = 3;
  EXPECT_FALSE(IsBreedUnlocked(streak, cardTypes, collection, {1, 2}));
  EXPECT_TRUE(IsBreedUnlocked(streak, cardTypes, collection, {1, 3}));
  streak.unlockMethod = UnlockMethod::DogShow;
  collection[CardID::Pug] = 10;
  // Neither a full card nor high progress opens a dog show breed.
  EXPECT_FALSE(IsBreedUnlocked(streak, cardTypes, collection, {6, 7}));
}

// GrantUnlockedCards edits the collection in place and returns whether the full set is held.
TEST_F(CardRulesTest, GrantedCardsResetBaseAndRaiseEarnedBreeds) {
  collection[CardID::CrossBreed] = 40;  // a Base breed above its last milestone goes back to it
  collection[CardID::Beagle] = 4;       // unlocked by its card, above the first milestone: kept
  // The Card breed without a card never holds the full set back.
  EXPECT_TRUE(GrantUnlockedCards(collection, types, cardTypes, {1, 0}));
  EXPECT_EQ(collection[CardID::CrossBreed], 10);
  EXPECT_EQ(collection[CardID::Beagle], 4);
  // Without its card, Beagle depends on prestige again: at 1 it gets nothing and the set is
  // incomplete, at 2 it is raised to the first milestone, 2 copies.
  collection.erase(CardID::Beagle);
  EXPECT_FALSE(GrantUnlockedCards(collection, types, cardTypes, {1, 0}));
  EXPECT_EQ(GetCardCount(collection, CardID::Beagle), 0);
  EXPECT_TRUE(GrantUnlockedCards(collection, types, cardTypes, {2, 0}));
  EXPECT_EQ(collection[CardID::Beagle], 2);
  // The placeholder must not even gain an entry in the map.
  EXPECT_EQ(collection.count(CardID::None), 0u);
  types[3].unlockMethod = UnlockMethod::DogShow;
  EXPECT_FALSE(GrantUnlockedCards(collection, types, cardTypes, {6, 7}));
}

// Fixed answers in place of the generator: Range(int) gives the last index, Range(float) a set value.
struct FakeRandom {
  float value = 0;
  // The upper bound is exclusive for integers, so b - 1 picks the last candidate.
  int Range(int, int b) { return b - 1; }
  float Range(float, float) { return value; }
};

TEST_F(CardRulesTest, BreedDropsDrawCardUnlockedBreedsOrTheNamedOne) {
  Drop anyCommon{CardType::BreedCommon, CardID::None};
  // Base breeds never drop; the level breed only once its card reached level 1.
  EXPECT_EQ(BreedCandidates(anyCommon, types, cardTypes, collection), std::vector<int>{2});
  collection[CardID::Beagle] = 2;
  EXPECT_EQ(BreedCandidates(anyCommon, types, cardTypes, collection), (std::vector<int>{2, 3}));
  Drop named{CardType::BreedCommon, CardID::CrossBreed};
  // Naming a card bypasses the filter: CrossBreed is a Base breed, yet it is the one candidate.
  EXPECT_EQ(BreedCandidates(named, types, cardTypes, collection), std::vector<int>{1});

  FakeRandom random;
  std::optional<DrawnCard> card = PickCard(anyCommon, types, cardTypes, icons, collection, random);
  ASSERT_TRUE(card);
  // The candidates are {2, 3} and the fake picks the last, so the result is the breed's index in
  // types, 3, not its position in the list.
  EXPECT_EQ(card->breedIndex, 3);
  EXPECT_EQ(card->ID, CardID::Beagle);
  EXPECT_FALSE(PickCard(Drop{CardType::BreedEpic, CardID::None}, types, cardTypes, icons, collection, random));
}

TEST_F(CardRulesTest, CurrencyAmountsRoundHalfToEvenAndIconsFillInHallOrder) {
  FakeRandom random;
  Drop gems{CardType::Gem, CardID::Gems, 1, 4};
  // The ties show the rounding: 2.5 goes down to 2 and 3.5 up to 4, where rounding halves up would
  // turn 2.5 into 3.
  for (auto [drawn, amount] : {std::pair{2.5f, 2}, {3.5f, 4}, {1.4f, 1}, {3.0f, 3}}) {
    random.value = drawn;
    EXPECT_EQ(PickCard(gems, types, cardTypes, icons, collection, random)->amount, amount) << drawn;
  }
  EXPECT_EQ(GemCardText(1), "<color=white>1\n<size=50%><alpha=#88>GEM</size>");
  EXPECT_EQ(GemCardText(3), "<color=white>3\n<size=50%><alpha=#88>GEMS</size>");
  EXPECT_TRUE(TicketCardText(1).ends_with("DOG SHOW\nTICKET"));
  EXPECT_TRUE(TicketCardText(2).ends_with("DOG SHOW\nTICKETS"));

  Drop icon{CardType::Icon, CardID::None};
  EXPECT_EQ(PickCard(icon, types, cardTypes, icons, collection, random)->ID, CardID::IconBoji);
  // Two copies meet IconBoji's cardsRequired, so the next drop moves on to IconBalto.
  collection[CardID::IconBoji] = 2;
  EXPECT_EQ(PickCard(icon, types, cardTypes, icons, collection, random)->ID, CardID::IconBalto);
  collection[CardID::IconBalto] = 3;  // all complete: the last again
  EXPECT_EQ(PickCard(icon, types, cardTypes, icons, collection, random)->ID, CardID::IconBalto);
}

TEST_F(CardRulesTest, APackIsDrawnAgainstTheCollectionBeforeItAndSkipsEmptySlots) {
  engine::RandomGenerator random(7);
  std::vector<Drop> drops = {{CardType::Icon, CardID::None},
                             {CardType::BreedEpic, CardID::None},  // no epic breed: skipped
                             {CardType::Icon, CardID::None},
                             {CardType::Cash, CardID::Cash, 1, 2}};
  std::vector<DrawnCard> cards = PickDrops(drops, types, cardTypes, icons, collection, random);
  // Four slots give three cards: the skipped one leaves no gap, so the cash card sits at index 2.
  // The assertion stops the test before a shorter result could be indexed out of range.
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[0].ID, CardID::IconBoji);
  EXPECT_EQ(cards[1].ID, CardID::IconBoji);
  // The real generator draws here, so only the bounds of the cash factor are checked.
  EXPECT_GE(cards[2].amountCashFactor, 1.0f);
  EXPECT_LE(cards[2].amountCashFactor, 2.0f);
}

}  // namespace
}  // namespace paw
