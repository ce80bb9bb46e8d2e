// The dog pages' rules: the breed page's facts and layout, the gallery's order, the profile's age, weight,
// greeting and arrows, and the creator's age slider, name check, allowance and event.
#include "game/ui/dog_page_rules.h"

#include <gtest/gtest.h>

namespace paw::testing {
namespace {

// Whole numbers show no decimals and fractions keep the digits they need, so 22 is not written
// 22.0 and 12.25 is not rounded.
TEST(BreedPageTest, FactsReadAsRangesWithTheirUnit) {
  EXPECT_EQ(RangeText({22, 24}, "in"), "22 - 24\n<size=70%>in</size>");
  EXPECT_EQ(RangeText({1.5, 12.25}, "years"), "1.5 - 12.25\n<size=70%>years</size>");
}

TEST(BreedPageTest, ANarrowScreenScalesThePageDownAndMakesItTaller) {
  const BreedLayout narrow = BreedPageLayout(0.45f);  // 9:20
  EXPECT_FLOAT_EQ(narrow.scale, 0.9f);
  // The height grows as the scale shrinks: 1750 / 0.9 = 1944.4, which comes to 1750 again once
  // scaled. The width stays 860 before scaling.
  EXPECT_NEAR(narrow.size.y, 1944.4f, 0.1f);
  EXPECT_FLOAT_EQ(narrow.size.x, 860);
  const BreedLayout wide = BreedPageLayout(0.5625f);  // 9:16 is never scaled up
  EXPECT_FLOAT_EQ(wide.scale, 1);
  EXPECT_FLOAT_EQ(wide.size.y, 1750);
}

TEST(BreedPageTest, TheGalleryPutsUnlockedBreedsFirstThenByMethodStreakLevelAndRarity) {
  // Sets just the fields the order looks at. Each case leaves the fields that do not matter to its
  // method at 1.
  auto breed = [](UnlockMethod method, int streak, int level, CardType rarity) {
    BreedType b;
    b.unlockMethod = method;
    b.typeDailyStreakRequirement = streak;
    b.typePrestige = level;
    b.cardType = rarity;
    return b;
  };
  std::vector<BreedType> types = {
      BreedType{},                                                    // the placeholder
      breed(UnlockMethod::DailyStreak, 5, 1, CardType::BreedCommon),  // 1: login day 5
      breed(UnlockMethod::Prestige, 1, 3, CardType::BreedCommon),     // 2: level 3
      breed(UnlockMethod::Card, 1, 1, CardType::BreedEpic),           // 3
      breed(UnlockMethod::Card, 1, 1, CardType::BreedCommon),         // 4
      breed(UnlockMethod::Base, 1, 1, CardType::BreedCommon),         // 5, unlocked
      breed(UnlockMethod::Card, 1, 1, CardType::BreedCommon),         // 6, unlocked: ties keep index order
      breed(UnlockMethod::Prestige, 1, 2, CardType::BreedCommon),     // 7: level 2
  };
  const auto unlocked = [](int i) { return i == 5 || i == 6; };
  // 5 and 6 are unlocked and lead. Of the locked ones the card breeds come next, common 4 before
  // epic 3, then the level breeds, 7 at level 2 before 2 at level 3, and the login breed 1 last.
  // The placeholder at 0 is left out.
  EXPECT_EQ(GalleryOrder(types, 7, unlocked), (std::vector<int>{5, 6, 4, 3, 7, 2, 1}));
  // With three cards just the breeds 1 to 3 take part. None of them is unlocked, so the method
  // alone decides: card, level, login streak.
  EXPECT_EQ(GalleryOrder(types, 3, unlocked), (std::vector<int>{3, 2, 1})) << "only the cards the gallery has";
}

// Half years round to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Below one year the
// months are years * 12, as in 0.5 * 12 = 6, and never less than 1: 0.02 years is 0.24 months and
// still shows 1.
TEST(ProfileTest, AgeShowsWholeYearsFromOneAndMonthsBelow) {
  struct Case {
    float years;
    const char* text;
  } cases[] = {{0.5f, "6<size=60%> month"}, {0.02f, "1<size=60%> month"}, {2.5f, "2<size=60%> year"},
               {3.5f, "4<size=60%> year"},  {1, "1<size=60%> year"},      {0, "1<size=60%> month"}};
  for (const Case& c : cases) EXPECT_EQ(ProfileAgeText(c.years), c.text) << c.years;
  EXPECT_EQ(ProfileWeightText(12.345f), "12.3<size=60%> kg");
}

TEST(ProfileTest, TheGreetingJoinsItsFourChoicesAndShowsATypedNameAsTyped) {
  // Each flag picks one of two wordings for its part of the text. All true and all false between
  // them show both wordings of each part.
  EXPECT_EQ(ProfileGreeting("Biscuit", "Shiba", "swimming", {true, true, true, true}),
            "Hi there! I'm <color=#FFD973>Biscuit</color>. I'm a Shiba who likes swimming. Thanks for having me "
            "here as a guest!");
  EXPECT_EQ(ProfileGreeting("Biscuit", "Shiba", "swimming", {false, false, false, false}),
            "Hey! My name is <color=#FFD973>Biscuit</color>. I'm a Shiba and I like swimming. I'm very happy to "
            "be here!");
  // The name carries a size tag that would enlarge the rest of the greeting if the text read it as
  // markup, so it must not come through intact.
  const std::string sly = ProfileGreeting("<size=500>Rex", "Pug", "naps", {});
  EXPECT_EQ(sly.find("<size=500>"), std::string::npos) << "a typed tag never opens";
}

TEST(ProfileTest, ArrowsStepToTheNextActiveGuestEitherWay) {
  // Pool A, B, C, D with B and D active, B shown: both arrows find D.
  const std::vector<bool> pool = {false, true, false, true};
  EXPECT_EQ(SwitchDogIndex(pool, 1, 1), 3);
  // Backward from 1 meets the inactive 0, wraps to the end and stops at 3. Forward skips the
  // inactive 2 and reaches the same guest.
  EXPECT_EQ(SwitchDogIndex(pool, 1, -1), 3);
  EXPECT_EQ(SwitchDogIndex(pool, 1, 0), 3) << "zero steps backward";
  // The search goes all the way round and comes back to the guest it started from.
  EXPECT_EQ(SwitchDogIndex({false, true, false, false}, 1, 1), 1) << "alone, the guest stays";
  EXPECT_EQ(SwitchDogIndex({true, true, true}, 0, -1), 2) << "backward wraps round";
  EXPECT_EQ(SwitchDogIndex(pool, -1, 1), -1) << "nothing shown, nothing happens";
}

// Up to 40 a step is 12 / 40 = 0.3 months, so 20 gives 6. From there 60 steps cover the remaining
// 228 months, 3.8 each, so 41 gives 15.8, rounded to 16. The texts turn to years at 12 months and
// drop the remainder: 16 months read as 1.
TEST(CreatorTest, TheAgeSliderMapsItsFirstFortyOntoTheFirstYear) {
  struct Case {
    float x;
    int months;
    const char* text;
    const char* summary;
  } cases[] = {{20, 6, "6 <size=75%>months</size>", "6 month(s)"},
               {40, 12, "1 <size=75%>years</size>", "1 year(s)"},
               {41, 16, "1 <size=75%>years</size>", "1 year(s)"},
               {100, 240, "20 <size=75%>years</size>", "20 year(s)"},
               {0, 0, "0 <size=75%>months</size>", "0 month(s)"}};
  for (const Case& c : cases) {
    const CreatorAge age = CreatorAgeAt(c.x);
    EXPECT_EQ(age.months, c.months) << c.x;
    EXPECT_EQ(CreatorAgeText(age.months), c.text) << c.x;
    EXPECT_EQ(SummaryAgeText(age.months), c.summary) << c.x;
  }
  EXPECT_FLOAT_EQ(CreatorAgeAt(20).adultMultiplier, 0.5f);
  EXPECT_FLOAT_EQ(CreatorAgeAt(50).lightPeakToOld, 0) << "the light turns old only from 60";
  // 80 lies halfway between 60 and the slider's end at 100, which gives the 0.5 below.
  EXPECT_FLOAT_EQ(CreatorAgeAt(80).lightPeakToOld, 0.5f);
  EXPECT_FLOAT_EQ(CreatorAgeAt(80).animationSpeed, 0.75f);
}

TEST(CreatorTest, ANameIsCheckedAgainstOwnDogsThenBadWordsThenItsLength) {
  std::vector<ClientProfile> own(1);
  own[0].name = "Biscuit";
  const auto filter = [](const std::string& text) { return text == "Badword"; };
  EXPECT_EQ(CheckDogName("Biscuit", own, filter), NameVerdict::Taken);
  EXPECT_EQ(CheckDogName("biscuit", own, filter), NameVerdict::Good) << "another letter case is another name";
  EXPECT_EQ(CheckDogName("Badword", own, filter), NameVerdict::BadWord);
  EXPECT_EQ(CheckDogName("B", own, filter), NameVerdict::OneLetter);
  EXPECT_EQ(CheckDogName("Bo", own, filter), NameVerdict::Good);
  // This letter takes two bytes in UTF-8, so a byte count would let it pass as a two-letter name.
  EXPECT_EQ(CheckDogName("Ö", own, filter), NameVerdict::OneLetter) << "letters are counted, not bytes";
  EXPECT_EQ(CheckDogName("", own, filter), NameVerdict::Empty);
  EXPECT_EQ(NameVerdictText(NameVerdict::Taken), "You already have a dog with this name!");
  EXPECT_EQ(NameVerdictText(NameVerdict::BadWord), "There might be a bad word in there!");
  EXPECT_EQ(NameVerdictText(NameVerdict::OneLetter), "That's just one letter!");
  // An empty name has a verdict of its own but no message to show.
  EXPECT_EQ(NameVerdictText(NameVerdict::Empty), "");
}

// The first argument is the number of own dogs and the second the hotel level. One dog at level 1
// has to wait for a renovation, while two at level 3 leave room for a third.
TEST(CreatorTest, TheHotelLevelAllowsUpToThreeOwnDogsAndEachAfterTheFirstCostsMore) {
  EXPECT_EQ(CreatorAvailabilityOf(0, 1), CreatorAvailability::Available);
  EXPECT_EQ(CreatorAvailabilityOf(1, 1), CreatorAvailability::RenovateFirst);
  EXPECT_EQ(CreatorAvailabilityOf(2, 3), CreatorAvailability::Available);
  EXPECT_EQ(CreatorAvailabilityOf(3, 6), CreatorAvailability::Maximum);
  // The maximum is decided before the level: at level 1 with three dogs a renovation would not
  // help, so it must not be suggested.
  EXPECT_EQ(CreatorAvailabilityOf(3, 1), CreatorAvailability::Maximum);
  EXPECT_EQ(CreatorGemPrice(0), 0);
  EXPECT_EQ(CreatorGemPrice(2), 150);
}

TEST(CreatorTest, TheNewDogsEventAndBannerName) {
  // The breed loses its spaces and the last number is cut to one decimal, 1.33 to 1.3.
  EXPECT_EQ(CreateDogEvent("Labrador Retriever", 2, 1.33f), "CustomClient:Create:LabradorRetriever:Custom2:1.3");
  EXPECT_EQ(NewDogBanner("Biscuit"), "<size=150%>BISCUIT\n<size=90%><color=#FFFFFFFF>IS IN THE HOTEL!");
  // The banner capitalises the name, so a tag that got through would appear as <B>; searching for
  // the small letter would prove nothing.
  EXPECT_EQ(NewDogBanner("<b>x").find("<B>"), std::string::npos) << "a typed tag never opens";
}

}  // namespace
}  // namespace paw::testing
