// The dog creator's adding: the allowance and the price are checked at every tap, a shortage of gems sends the
// player to the store, and a hotel with no place for the dog takes nothing; also the opening's reasons, the
// stage swipe and the name stage.
#include "game/ui/panel_add_dogs.h"

#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "engine/scene/world_fixture.h"

namespace paw::testing {
namespace {

// Runs the panel against plain members in place of the game: each hook reads or records a field
// here, so a test sets level, gems and own dogs first and then reads what was spent, created,
// saved and shown.
class PanelAddDogsTest : public engine::testing::WorldTest {
 protected:
  PanelAddDogsTest() {
    // Type 0 stays blank; the five named breeds sit at 1 to 5 with two variations each.
    types.resize(6);
    for (int i = 1; i < 6; ++i) {
      types[i].name = "Breed " + std::to_string(i);
      types[i].variations.resize(2);
    }
    traits.resize(2);
    engine::Object& o = ActiveScene().CreateObject("Panel Add Dogs");
    // Inactive until a test opens it, because activation is the opening and needs the hooks and
    // groups in place.
    o.SetActive(false);
    creator = &o.AddComponent<PanelAddDogs>();
    summary = &ActiveScene().CreateObject("Summary", &o);
    customization = &ActiveScene().CreateObject("Customization", &o);
    unavailable = &ActiveScene().CreateObject("Unavailable", &o);
    reason = &ActiveScene().CreateObject("Reason", unavailable).AddComponent<engine::Text>();
    creator->groupSummary = summary;
    creator->groupCustomization = customization;
    creator->groupAddYourDogUnavailable = unavailable;
    creator->textAddYourDogUnavailable = reason;
    creator->stages.resize(5);
    creator->stages[PanelAddDogs::kNameStage].done = false;
    auto& h = creator->hooks;
    // The reference return type is spelled out because a lambda would otherwise return a copy of
    // the vector.
    h.types = [this]() -> const std::vector<BreedType>& { return types; };
    h.traitsNeutral = [this]() -> const std::vector<Trait>& { return traits; };
    h.traitsNegative = [this]() -> const std::vector<Trait>& { return traits; };
    // Hands out the list itself, so a dog the panel adds shows up in own directly.
    h.ownDogs = [this] { return &own; };
    h.hotelLevel = [this] { return level; };
    h.gems = [this] { return gems; };
    // Takes the gems without checking the balance, so comparing price and gems is left to the
    // panel.
    h.spendGem = [this](int amount, const std::string& sink, const std::string& id) {
      gems -= amount;
      spent.push_back(sink + "/" + id);
    };
    h.openGemStore = [this] { ++storeOpened; };
    h.showMessage = [this](const std::string& text) { messages.push_back(text); };
    // The address of dummy only stands for "not null"; no Client lives there, so the result may be
    // compared with null but not dereferenced. Null means the hotel has no place.
    h.createClient = [this](const ClientProfile& profile) -> Client* {
      created.push_back(profile);
      return placeFree ? reinterpret_cast<Client*>(&dummy) : nullptr;
    };
    h.saveOwnDogs = [this](const std::vector<ClientProfile>& dogs) { saved = dogs; };
    h.designEvent = [this](const std::string& name) { events.push_back(name); };
  }

  // Activation comes first because opening shows the gallery. ValidateName then completes the name
  // stage, and only after that is the summary shown.
  void OpenWithName(const std::string& name) {
    creator->GetObject().SetActive(true);
    creator->ValidateName(name);
    creator->SwitchGroup(summary);
  }

  std::vector<BreedType> types;
  std::vector<Trait> traits;
  PanelAddDogs* creator = nullptr;
  engine::Object *summary = nullptr, *customization = nullptr, *unavailable = nullptr;
  engine::Text* reason = nullptr;
  std::vector<ClientProfile> own, saved, created;
  int level = 1, gems = 0, storeOpened = 0;
  bool placeFree = true;
  int dummy = 0;
  std::vector<std::string> spent, messages, events;
};

TEST_F(PanelAddDogsTest, TwoQuickTapsAddOneDogAndChargeOnce) {
  level = 3;
  // With one own dog the next costs 75, so 200 gems become 125. The second tap must neither charge
  // nor create: the first has already cleared the name.
  own.resize(1);
  own[0].name = "Rex";
  gems = 200;
  OpenWithName("Biscuit");
  creator->SelectAddClient();
  creator->SelectAddClient();
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(own[1].name, "Biscuit");
  EXPECT_TRUE(own[1].isCustom);
  EXPECT_EQ(gems, 125);
  // The id carries the new dog's number counted from 1: it lands at index 1 and becomes
  // CustomClient2.
  EXPECT_EQ(spent, (std::vector<std::string>{"CustomClient/CustomClient2"}));
  EXPECT_EQ(created.size(), 1u);
  EXPECT_EQ(saved.size(), 2u) << "the whole list is written";
  EXPECT_EQ(events, (std::vector<std::string>{"CustomClient:Create:Breed5:Custom2:1.0"}));
  EXPECT_TRUE(creator->characterName.empty()) << "the name is cleared for the next dog";
}

// Creating the client has to come before the charge and the save, since only its result tells
// whether there is a place. The 100 gems cover the price of 75, so money is not what stops this
// one.
TEST_F(PanelAddDogsTest, WithNoPlaceForTheDogNothingIsChargedOrSavedAndThePanelStays) {
  level = 2;
  own.resize(1);
  gems = 100;
  placeFree = false;
  OpenWithName("Biscuit");
  creator->SelectAddClient();
  EXPECT_EQ(own.size(), 1u);
  EXPECT_EQ(gems, 100);
  EXPECT_TRUE(spent.empty());
  EXPECT_TRUE(saved.empty());
  EXPECT_TRUE(creator->SummaryShown());
  EXPECT_EQ(creator->characterName, "Biscuit") << "the choices stay for another try";
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(PanelAddDogsTest, TooFewGemsOpenTheStoreAndSpendNothing) {
  level = 3;
  own.resize(2);
  own[0].name = "A1";
  own[1].name = "B2";
  gems = 100;
  OpenWithName("Biscuit");
  // The price grows with the dogs already owned: 0 for none, 75 for one, 150 for two. With 100
  // gems the player is 50 short, and the panel must find that out before it calls createClient.
  EXPECT_EQ(creator->gemPrice, 150);
  creator->SelectAddClient();
  EXPECT_EQ(storeOpened, 1);
  EXPECT_EQ(messages, (std::vector<std::string>{"You need more gems!"}));
  EXPECT_EQ(gems, 100);
  EXPECT_TRUE(created.empty());
  EXPECT_EQ(own.size(), 2u);
}

TEST_F(PanelAddDogsTest, TheFirstDogIsFreeAndAFullHotelRefusesAnother) {
  OpenWithName("Biscuit");
  EXPECT_EQ(creator->gemPrice, 0);
  creator->SelectAddClient();
  EXPECT_EQ(own.size(), 1u);
  // A price of 0 skips spendGem altogether instead of spending nothing under a sink name.
  EXPECT_TRUE(spent.empty());
  // Back in the summary with another name, the level-1 hotel has no place for a second own dog.
  OpenWithName("Second");
  creator->SelectAddClient();
  EXPECT_EQ(own.size(), 1u);
}

TEST_F(PanelAddDogsTest, OpeningWithoutAPlaceSaysWhy) {
  own.resize(1);
  creator->GetObject().SetActive(true);
  EXPECT_TRUE(unavailable->ActiveSelf());
  EXPECT_EQ(reason->String(), "RENOVATE\n<size=45%><alpha=#aa>THE HOTEL TO ADD ANOTHER DOG");
  // The reason is worked out on opening, so the panel is closed and opened again after the dogs
  // and the level change. At level 6 with three dogs the limit itself is reached and renovating is
  // no longer offered.
  creator->GetObject().SetActive(false);
  own.resize(3);
  level = 6;
  creator->GetObject().SetActive(true);
  EXPECT_EQ(reason->String(), "<size=85%>MAXIMUM REACHED\n<size=40%><alpha=#aa>YOU'VE ADDED 3 DOGS");
  EXPECT_EQ(events.back(), "UI:GroupView:PanelAddDogs:MenuBreeds") << "it opens on the gallery";
}

TEST_F(PanelAddDogsTest, StagesMoveForwardOnlyWhenDoneAndByQuickSwipes) {
  creator->GetObject().SetActive(true);
  creator->FingerDown();
  EXPECT_FALSE(creator->Swipe(1, 0.3, -300)) << "1000 pixels a second is too slow";
  // The speed is distance over time: 420 / 0.3 = 1400 passes where 300 / 0.3 = 1000 does not.
  // Negative is leftwards and goes to the next stage.
  EXPECT_TRUE(creator->Swipe(1, 0.3, -420)) << "1400 pixels a second to the left";
  EXPECT_EQ(creator->indexCurrent, 1);
  EXPECT_FALSE(creator->Swipe(1, 0.3, -420)) << "one switch for each finger";
  creator->SelectStage(PanelAddDogs::kNameStage);
  creator->SelectNextTab();
  EXPECT_FALSE(creator->SummaryShown()) << "no summary without a name";
  // One letter is too short to complete the stage. Spaces around a name are trimmed before it is
  // stored, so the next call keeps just "Bo".
  creator->ValidateName("B");
  EXPECT_FALSE(creator->stages[PanelAddDogs::kNameStage].done);
  creator->ValidateName("  Bo  ");
  EXPECT_EQ(creator->characterName, "Bo");
  creator->SelectNextTab();
  EXPECT_TRUE(creator->SummaryShown());
}

TEST_F(PanelAddDogsTest, AnotherBreedStartsFromItsFirstColour) {
  creator->GetObject().SetActive(true);
  creator->SelectCharacter(1);
  creator->SetVariation(1);
  // The variation picked for the previous breed must not carry over. The argument is not the index
  // itself: passing 2 here leaves characterIndex at 3.
  creator->SelectCharacter(2);
  EXPECT_EQ(creator->characterIndex, 3);
  EXPECT_EQ(creator->variationIndex, 0);
  creator->SelectAge(20);
  EXPECT_EQ(creator->characterAge, 6);
  creator->SwitchSex();
  EXPECT_EQ(creator->characterSex, 0);
}

}  // namespace
}  // namespace paw::testing
