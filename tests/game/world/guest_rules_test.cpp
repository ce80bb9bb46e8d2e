/*
 * Checks the guest rules as plain functions: whether the spawner wants and may add a guest, how
 * breeds and traits are looked up, and how a profile and its looks are drawn. The fixture builds a
 * small breed and trait table that the later tests share. Profiles and looks take their randomness
 * from a generator passed in, so a fixed seed makes each test repeatable.
 */
#include "game/world/guest_rules.h"

#include <gtest/gtest.h>

#include "engine/time/random.h"

namespace paw {
namespace {

TEST(GuestRulesTest, TheSpawnerFillsHalfTheSlotsOrSmallHotelsWhole) {
  // Both rules must agree: 4 of 10 slots is under half, and 12 − 4 leaves 8 places.
  EXPECT_TRUE(WantsGuest(4, 10) && MayAddGuest(4, 10, 12, true));
  EXPECT_FALSE(MayAddGuest(4, 10, 8, true));  // 8 − 4 leaves only 4 places
  EXPECT_TRUE(WantsGuest(3, 4) && MayAddGuest(3, 4, 20, true));
  EXPECT_FALSE(WantsGuest(3, 5));  // 0.6 with 5 slots
  // An empty hotel with 20 places is still refused, so the last flag alone can block an arrival.
  EXPECT_FALSE(MayAddGuest(0, 10, 20, false));
  EXPECT_FALSE(MayAddGuest(0, 0, 20, true));
  EXPECT_TRUE(WantsGuest(0, 0));  // no slots counts as one, but MayAddGuest still refuses
}

class GuestProfileTest : public ::testing::Test {
 protected:
  GuestProfileTest() {
    // Entry 0 stays blank because lookups return 0 for a breed they can't find; real breeds start
    // at 1.
    types.resize(3);
    types[1].name = "Boxer";
    types[1].cardID = CardID::Boxer;
    types[2].name = "Pug";
    types[2].cardID = CardID::Pug;
    types[2].ageRange = {1, 10};
    types[2].weightRange = {6, 8};
    types[2].givenNamesMale = {"Max"};
    types[2].givenNamesFemale = {"Bella"};
    types[2].traitsNeutralHash = {1002};
    types[2].traitsNegativeHash = {2001};
    traits.traitsNeutral = {{.name = "Calm", .hash = 1001, .favouriteGeneratorIndices = {4}},
                            {.name = "Curious", .hash = 1002, .favouriteGeneratorIndices = {2, 6}}};
    traits.traitsNegative = {{.name = "Grumpy", .hash = 2001}};
  }
  std::vector<BreedType> types;
  TraitTable traits;
};

TEST_F(GuestProfileTest, BreedsAndTraitsAreFoundByCardNameAndHash) {
  EXPECT_EQ(GetTypeIndexFromCardID(types, CardID::Pug), 2);
  EXPECT_EQ(GetTypeIndexFromCardID(types, CardID::Shiba), 0);
  EXPECT_EQ(GetTypeIndexFromClientObjectName(types, "Dog Pug (2)"), 2);
  EXPECT_EQ(GetTypeIndexFromClientObjectName(types, "Dog Corgi"), 0);
  EXPECT_EQ(GetTraitIndexFromHash(traits, 1002), 1);
  // Hash 2001 exists, but among the negative traits, and this lookup searches only the neutral
  // ones.
  EXPECT_EQ(GetTraitIndexFromHash(traits, 2001), 0);
  EXPECT_EQ(GetTraitIndexFromHash(traits, 777), 0);
}

TEST_F(GuestProfileTest, ARandomProfileDrawsFromTheBreed) {
  engine::RandomGenerator random(3);
  for (int i = 0; i < 20; ++i) {
    ClientProfile profile = RandomProfile(types, 2, 1, traits, random);
    EXPECT_EQ(profile.name, profile.sex == 1 ? "Bella" : "Max");
    EXPECT_GE(profile.age, 1);
    EXPECT_LE(profile.age, 10);
    EXPECT_EQ(profile.variation, 1);
    // The breed lists only hash 1002, which sits at index 1 of the neutral table.
    EXPECT_EQ(profile.neutralTrait, 1);
    EXPECT_FALSE(profile.isCustom);
  }
}

TEST_F(GuestProfileTest, TheSameDogAlwaysGetsTheSameLooks) {
  ClientProfile pup{.name = "Bella", .sex = 1, .age = 0.5f, .type = 2};
  engine::RandomGenerator first(ProfileSeed(pup.name, types[2].name));
  // A second generator is needed because drawing from the first moves its state on.
  engine::RandomGenerator again(ProfileSeed(pup.name, types[2].name));
  GuestLooks looks = LooksOf(pup, types[2], traits.traitsNeutral[1], first);
  GuestLooks same = LooksOf(pup, types[2], traits.traitsNeutral[1], again);
  EXPECT_EQ(looks.weight, same.weight);
  EXPECT_EQ(looks.bonusGeneratorNo, same.bonusGeneratorNo);
  // The trait's favourite indices 2 and 6 count from zero, while room numbers count from one.
  EXPECT_TRUE(looks.bonusGeneratorNo == 3 || looks.bonusGeneratorNo == 7);
  // Half a year: weight share 0.1 + 0.9 × 0.5, a female 0.9 of that, of 6..8 kg.
  EXPECT_GE(looks.weight, 0.55f * 0.9f * 6 - 1e-4f);
  EXPECT_LE(looks.weight, 0.55f * 0.9f * 8 + 1e-4f);
  EXPECT_FLOAT_EQ(looks.growth, 0.375f);
  EXPECT_FLOAT_EQ(GrowthOfAge(2), 1);
}

}  // namespace
}  // namespace paw
