// The card manager in its scene: adding cards counts, stores and recomputes the capacity, the refresh
// grants what non-card unlocks imply and earns the full set's achievement, and packs are drawn whole.
#include "game/collection/card_manager.h"

#include <gtest/gtest.h>

#include "collection_fixture.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace paw::testing {
namespace {

class CardManagerTest : public CollectionTest {
 protected:
  CardManager& Make() {
    CardManager& cards = ActiveScene().CreateObject("Cards").AddComponent<CardManager>(tables);
    cards.hooks.calculateCapacity = [this] { ++capacityRecomputed; };
    cards.hooks.currentPrestige = [this] { return prestige; };
    cards.hooks.unlockAchievement = [this](const std::string& id) { achievements.push_back(id); };
    return cards;
  }

  int capacityRecomputed = 0;
  int prestige = 1;
  std::vector<std::string> achievements;
};

TEST_F(CardManagerTest, AddingCountsAndStoresButNoneOnlyRecomputesTheCapacity) {
  CardManager& cards = Make();
  const CardCollection granted = cards.cardCollection;  // what waking granted: the base breed
  cards.AddToCollection(CardID::None);
  EXPECT_EQ(capacityRecomputed, 1);
  EXPECT_FALSE(Cache::KeyExists(Cache::kCardCollectionKey));
  EXPECT_EQ(cards.cardCollection, granted);

  cards.AddToCollection(CardID::Poodle);
  cards.AddToCollection(CardID::Poodle);
  cards.AddToCollection(CardID::Gems);  // reward identities count too
  EXPECT_EQ(cards.GetCardCount(CardID::Poodle), 2);
  EXPECT_EQ(cards.GetCardMilestone(CardType::BreedCommon, CardID::Poodle), 1);
  EXPECT_EQ(cards.GetCardCount(CardID::Beagle), 0);
  EXPECT_EQ(capacityRecomputed, 4);
  const std::map<int, int> saved = Cache::LoadCardCollection();
  EXPECT_EQ(saved.at(static_cast<int>(CardID::Poodle)), 2);
  EXPECT_EQ(saved.at(static_cast<int>(CardID::Gems)), 1);
}

TEST_F(CardManagerTest, RefreshGrantsNonCardUnlocksAndTheAchievement) {
  CardManager& cards = Make();
  cards.cardCollection[CardID::CrossBreed] = 40;  // a base breed is set back to its last milestone
  cards.cardCollection[CardID::Beagle] = 7;       // a level breed above its first milestone keeps its count
  prestige = 2;
  cards.RefreshCards();
  EXPECT_EQ(cards.GetCardCount(CardID::CrossBreed), 10);
  EXPECT_EQ(cards.GetCardCount(CardID::Beagle), 7);
  // Card breeds without cards never hold the full set back.
  EXPECT_EQ(achievements, std::vector<std::string>{"unlockAllBreeds"});
  EXPECT_FALSE(Cache::KeyExists(Cache::kCardCollectionKey));  // rebuilt at every load, not stored

  // A breed only the dog show unlocks always does.
  tables.types[4].unlockMethod = UnlockMethod::DogShow;
  achievements.clear();
  cards.RefreshCards();
  EXPECT_TRUE(achievements.empty());
}

TEST_F(CardManagerTest, CurrentUnlockMethodTurnsToCardOnceTheCardUnlocks) {
  CardManager& cards = Make();
  EXPECT_EQ(cards.GetCurrentUnlockMethodForTypeIndex(4), UnlockMethod::Prestige);
  cards.cardCollection[CardID::Beagle] = 2;
  EXPECT_EQ(cards.GetCurrentUnlockMethodForTypeIndex(4), UnlockMethod::Card);
  cards.cardCollection[CardID::CrossBreed] = 10;
  EXPECT_EQ(cards.GetCurrentUnlockMethodForTypeIndex(1), UnlockMethod::Base);
}

TEST_F(CardManagerTest, APackIsDrawnWholeAgainstTheCollectionBeforeIt) {
  CardManager& cards = Make();
  const CardCollection before = cards.cardCollection;
  std::vector<CardManager::Card> drawn = cards.PickDrops(PackType::Standard);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_TRUE(drawn[0].ID == CardID::GermanShepherd || drawn[0].ID == CardID::Poodle);
  EXPECT_GT(drawn[0].breedIndex, 0);
  EXPECT_EQ(drawn[0].text, std::string(NameOf(drawn[0].ID)) + "\n<size=55%>COMMON</size>");
  EXPECT_EQ(drawn[0].avatar, std::string(NameOf(drawn[0].ID)) + "-0");
  EXPECT_EQ(drawn[1].amount, 3);
  EXPECT_EQ(drawn[1].text, "<color=white>3\n<size=50%><alpha=#88>GEMS</size>");
  EXPECT_EQ(cards.cardCollection, before);  // drawing counts nothing

  // Two icon drops both see the collection before the pack: the same icon twice.
  cards.PackOf(PackType::Mission)->drops = {{CardType::Icon}, {CardType::Icon}};
  drawn = cards.PickDrops(PackType::Mission);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].ID, CardID::IconBoji);
  EXPECT_EQ(drawn[1].ID, CardID::IconBoji);
  EXPECT_EQ(drawn[1].avatar, "icon-boji");
}

TEST_F(CardManagerTest, ABreedDropWithoutCandidateIsSkipped) {
  CardManager& cards = Make();
  // No epic breed at all: the slot gives nothing rather than a made-up card.
  cards.PackOf(PackType::Premium)->drops = {{CardType::BreedEpic}, {CardType::Ticket, CardID::Ticket, 2, 2}};
  const std::vector<CardManager::Card> drawn = cards.PickDrops(PackType::Premium);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].type, CardType::Ticket);
  EXPECT_TRUE(drawn[0].text.ends_with("TICKETS"));
}

TEST(CardColourTest, ReadsAuthoredColoursAndFallsBackToWhite) {
  EXPECT_EQ(CardColour("#ff8000"), glm::vec4(1, 128 / 255.0f, 0, 1));
  EXPECT_EQ(CardColour("#00000080"), glm::vec4(0, 0, 0, 128 / 255.0f));
  for (const char* bad : {"", "ff8000", "#ff80", "#gg8000"}) EXPECT_EQ(CardColour(bad), glm::vec4(1)) << bad;
}

}  // namespace
}  // namespace paw::testing
