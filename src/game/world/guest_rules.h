// The guests' rules that need no scene: when the spawner adds a guest, how breeds and traits are looked up,
// a new guest's random profile, and what a profile makes of a dog (its weight, favourite room, growth).
// The client manager calls these with its pool's counts and its seeded generator; nothing here keeps state.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables/dog_records.h"
#include "game/tables/dog_tables.h"

namespace paw {

// A guest is wanted while fewer than half the open slots are taken, or while some are free and there are
// at most 4 slots.
bool WantsGuest(int guests, int openSlots);
// A random guest may join when a slot is open, the first-time tutorial is done and the capacity leaves more
// than 4 places.
bool MayAddGuest(int guests, int openSlots, int capacity, bool tutorialDone);
// Whether the capacity leaves the spawner no place for another random guest: the hotel is as full as its
// breeds allow, however few of its slots are taken.
bool AtGuestCapacity(int guests, int capacity);

// The first breed index from 1 whose card is `id`; 0 when none.
int GetTypeIndexFromCardID(const std::vector<BreedType>& types, CardID id);
// The first breed index whose name occurs in `text` (a pool object's name); 0 when none.
int GetTypeIndexFromClientObjectName(const std::vector<BreedType>& types, std::string_view text);
// The index of the trait with that hash among the neutral traits, else the negative ones, else 0.
int GetTraitIndexFromHash(const TraitTable& traits, int hash);

// A seed that is the same on every run for the same dog (its name followed by its breed's name), so a dog
// keeps its weight and favourite room.
uint64_t ProfileSeed(std::string_view name, std::string_view breedName);

// A random source as the engine's: Range(int a, int b) from a to b − 1, Range(float a, float b) both ends.
template <typename T>
concept ProfileRandom = requires(T& random) {
  { random.Range(0, 1) } -> std::convertible_to<int>;
  { random.Range(0.0f, 1.0f) } -> std::convertible_to<float>;
};

// A new ordinary guest of breed `type` in the colour its pool object carries. The breed's name and trait
// lists must not be empty (the tables are checked for it).
template <ProfileRandom Random>
ClientProfile RandomProfile(const std::vector<BreedType>& types, int type, int variation, const TraitTable& traits,
                            Random& random) {
  const BreedType& breed = types[type];
  ClientProfile profile;
  profile.type = type;
  profile.sex = random.Range(0, 2);
  const std::vector<std::string>& names = profile.sex == 1 ? breed.givenNamesFemale : breed.givenNamesMale;
  profile.name = names[random.Range(0, static_cast<int>(names.size()))];
  profile.age = random.Range(static_cast<float>(breed.ageRange.min), static_cast<float>(breed.ageRange.max));
  profile.variation = variation;
  int neutral = breed.traitsNeutralHash[random.Range(0, static_cast<int>(breed.traitsNeutralHash.size()))];
  int negative = breed.traitsNegativeHash[random.Range(0, static_cast<int>(breed.traitsNegativeHash.size()))];
  profile.neutralTrait = GetTraitIndexFromHash(traits, neutral);
  profile.negativeTrait = GetTraitIndexFromHash(traits, negative);
  profile.isCustom = false;
  return profile;
}

// What a profile makes of its dog, drawn from the generator seeded with ProfileSeed.
struct GuestLooks {
  float weight = 0;          // kg
  int bonusGeneratorNo = 1;  // the favourite room's number
  float growth = 1;          // 0 newborn .. 1 full-sized
};

// Full size from this age on (years): growth is age × 0.75, clamped.
inline constexpr float kGrowthPerYear = 0.75f;
// A dog younger than this (years) is a puppy: it moves with its breed's puppy clips, which give it a
// puppy's proportions, on top of its smaller size.
inline constexpr float kPuppyYears = 1;
inline bool IsPuppy(float age) { return age < kPuppyYears; }

float GrowthOfAge(float age);

template <ProfileRandom Random>
GuestLooks LooksOf(const ClientProfile& profile, const BreedType& breed, const Trait& neutralTrait, Random& random) {
  constexpr float kNewbornWeightShare = 0.1f;  // of the drawn adult weight
  constexpr float kFemaleWeightShare = 0.9f;
  GuestLooks looks;
  float ageShare = kNewbornWeightShare + (1 - kNewbornWeightShare) * std::clamp(profile.age, 0.0f, 1.0f);
  looks.weight = ageShare *
                 random.Range(static_cast<float>(breed.weightRange.min), static_cast<float>(breed.weightRange.max)) *
                 (profile.sex == 1 ? kFemaleWeightShare : 1.0f);
  const std::vector<int>& favourites = neutralTrait.favouriteGeneratorIndices;
  if (!favourites.empty())
    looks.bonusGeneratorNo = favourites[random.Range(0, static_cast<int>(favourites.size()))] + 1;
  looks.growth = GrowthOfAge(profile.age);
  return looks;
}

}  // namespace paw
