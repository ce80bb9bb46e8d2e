// The hall of icon dogs: the boost its complete icons give, which icons are revealed, where the statues
// stand, and the list's rows as the hall opens.
#include "game/collection/panel_icon.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "collection_fixture.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/collection/card_manager.h"

namespace paw::testing {
namespace {

// The hall is wired by hand and left inactive, so a test either calls RefreshIcons() itself or
// opens the hall with SetActive(true).
class PanelIconTest : public CollectionTest {
 protected:
  PanelIconTest() {
    // Replaces the two icons of the base fixture. This has to come before the loop below stores
    // pointers to the records; resizing tables.icons later would leave those pointers dangling.
    tables.icons = {{.name = "A", .cardID = CardID::IconBoji, .cardsRequired = 5},
                    {.name = "B", .cardID = CardID::IconBalto, .cardsRequired = 5},
                    {.name = "C", .cardID = CardID::IconHachiko, .cardsRequired = 5},
                    {.name = "D", .cardID = CardID::IconLaika, .cardsRequired = 5}};
    cards = &ActiveScene().CreateObject("Cards").AddComponent<CardManager>(tables);
    engine::Scene& scene = ActiveScene();
    hallObject = &scene.CreateObject("Hall");
    hallObject->SetActive(false);
    hall = &hallObject->AddComponent<PanelIcon>();
    hall->cardManager = cards;
    // The fixture's copy of the boost starts at {0, 0}, which no case expects, so a refresh that
    // fails to write it shows up.
    hall->hooks.writeBoost = [this](const IconBoost& b) { boost = b; };
    hall->statuesParent = &scene.CreateObject("Statues").GetTransform();
    hall->statuesGround = &scene.CreateObject("Ground");
    for (const IconDog& record : tables.icons) {
      PanelIcon::Icon icon;
      icon.record = &record;
      icon.statue = &scene.CreateObject("Statue " + record.name);
      icon.statueShadows = &scene.CreateObject("Shadows", icon.statue);
      // Rows hang under the hall and follow its active state, while the statues are created
      // outside it.
      engine::Object& row = scene.CreateObject("Row " + record.name, hallObject);
      icon.groupRevealed = &scene.CreateObject("Revealed", &row);
      icon.groupHidden = &scene.CreateObject("Hidden", &row);
      icon.groupCompleted = &scene.CreateObject("Completed", &row);
      hall->icons.push_back(icon);
    }
  }

  // Sets card counts in icon order. Icons past the end of counts keep what they had, and counts
  // must not be longer than tables.icons.
  void Collect(std::vector<int> counts) {
    for (size_t i = 0; i < counts.size(); ++i) cards->cardCollection[tables.icons[i].cardID] = counts[i];
  }

  CardManager* cards = nullptr;
  engine::Object* hallObject = nullptr;
  PanelIcon* hall = nullptr;
  IconBoost boost{0, 0};
};

TEST_F(PanelIconTest, CompleteLeadingIconsRaiseTheBoostUpToTwice) {
  struct Case {
    std::vector<int> counts;
    int revealed, unlocked;
    float boost, effective;
  };
  // The expected boost is 1 plus 0.25 for each unlocked icon, and effective is its square root:
  // one icon gives 1.25 and 1.1180, four give 2 and 1.4142. Nine cards of each give no more than
  // five.
  const Case cases[] = {
      {{}, 0, 0, 1, 1},
      {{5, 2}, 2, 1, 1.25f, 1.1180f},
      {{0, 5}, 0, 0, 1, 1},  // the second complete while the first is not: nothing unlocked
      {{5, 5, 5, 5}, 4, 4, 2, 1.4142f},
      {{9, 9, 9, 9}, 4, 4, 2, 1.4142f},
  };
  for (const Case& c : cases) {
    // Collect() only overwrites the icons it is given, so without this a shorter list would
    // inherit counts from the case before.
    cards->cardCollection.clear();
    Collect(c.counts);
    hall->RefreshIcons();
    EXPECT_EQ(hall->GetIconsRevealedCount(), c.revealed);
    EXPECT_EQ(hall->GetIconsUnlockedCount(), c.unlocked);
    EXPECT_FLOAT_EQ(boost.boost, c.boost);
    EXPECT_NEAR(boost.effective, c.effective, 1e-4);
  }
  // Six icons would come to 2.5 by the same sum, so this shows the cap at 2.
  EXPECT_FLOAT_EQ(IconBoostFor(6).boost, 2);
}

// An icon with some of its cards has a statue in the revealed colour; a complete one gets the
// unlocked colour and its shadows as well. Icons without cards show nothing.
TEST_F(PanelIconTest, StatuesStandForIconsWithCardsCentredOverTheRevealedOnes) {
  hall->colorStatueRevealed = glm::vec4(0.8f, 0.7f, 0.9f, 1);
  hall->colorStatueUnlocked = glm::vec4(1, 0.8f, 0.3f, 1);
  std::map<std::string, glm::vec4> tints;
  hall->hooks.tintStatue = [&](engine::Object& statue, glm::vec4 colour) { tints[statue.Name()] = colour; };
  hall->RefreshIcons();
  EXPECT_TRUE(tints.empty()) << "no statue shown, none tinted";
  EXPECT_FALSE(hall->statuesGround->ActiveSelf());
  for (const PanelIcon::Icon& icon : hall->icons) EXPECT_FALSE(icon.statue->ActiveSelf());

  Collect({5, 2});
  hall->RefreshIcons();
  EXPECT_TRUE(hall->statuesGround->ActiveSelf());
  EXPECT_TRUE(hall->icons[0].statue->ActiveSelf());
  EXPECT_TRUE(hall->icons[0].statueShadows->ActiveSelf());  // complete
  EXPECT_TRUE(hall->icons[1].statue->ActiveSelf());
  EXPECT_FALSE(hall->icons[1].statueShadows->ActiveSelf());
  EXPECT_FALSE(hall->icons[2].statue->ActiveSelf());
  // Comparing the whole map also proves that the two hidden statues were not tinted.
  EXPECT_EQ(tints, (std::map<std::string, glm::vec4>{{"Statue A", hall->colorStatueUnlocked},
                                                     {"Statue B", hall->colorStatueRevealed}}));
  // Two revealed: 2.5 apart, either side of the middle, and 3 back.
  EXPECT_NEAR(hall->icons[0].statue->GetTransform().Position().x, 1.25f, 1e-4);
  // The spread is centred, (2 - 1) / 2 x 2.5 = 1.25, and x falls as the index rises.
  EXPECT_NEAR(hall->icons[1].statue->GetTransform().Position().x, -1.25f, 1e-4);
  EXPECT_NEAR(hall->icons[0].statue->GetTransform().Position().z, -3, 1e-4);
}

// The hall is opened rather than refreshed by hand, so this also covers the refresh and the boost
// written on activation.
TEST_F(PanelIconTest, OpeningRevealsARowOnceTheIconBeforeItIsComplete) {
  Collect({5, 2});
  hallObject->SetActive(true);
  // A is complete, which reveals B; B has 2 of 5, so C stays hidden, and D after it.
  const bool revealed[] = {true, true, false, false};
  for (size_t i = 0; i < hall->icons.size(); ++i) {
    EXPECT_EQ(hall->icons[i].groupRevealed->ActiveSelf(), revealed[i]) << i;
    EXPECT_EQ(hall->icons[i].groupHidden->ActiveSelf(), !revealed[i]) << i;
  }
  EXPECT_TRUE(hall->icons[0].groupCompleted->ActiveSelf());
  EXPECT_FALSE(hall->icons[1].groupCompleted->ActiveSelf());
  EXPECT_FLOAT_EQ(boost.boost, 1.25f);
}

// A card outside the icon table gives -1 as index and null as record, so callers have to check
// before using either.
TEST_F(PanelIconTest, IconsAreFoundByTheirCardOnly) {
  EXPECT_EQ(hall->GetIconIndexFromCardID(CardID::IconHachiko), 2);
  EXPECT_EQ(hall->GetIconFromCardID(CardID::IconHachiko)->name, "C");
  EXPECT_EQ(hall->GetIconIndexFromCardID(CardID::Poodle), -1);
  EXPECT_EQ(hall->GetIconFromCardID(CardID::Poodle), nullptr);
}

}  // namespace
}  // namespace paw::testing
