/*
 * Judges from plain counts whether another guest is wanted and allowed, and turns names, hashes
 * and card ids into table indices. Each answer depends on the arguments alone. A name or hash that
 * is not found gives 0, which callers cannot tell from a match at entry 0.
 */
#include "game/world/guest_rules.h"

#include "game/tables/card_tables.h"

namespace paw {

namespace {

constexpr float kHalfFull = 0.5f;
constexpr int kFewSlots = 4;     // with this few slots the hotel fills them all
constexpr int kSpareGuests = 4;  // capacity kept free for the player's own dogs and deliveries

}  // namespace

bool WantsGuest(int guests, int openSlots) {
  // The max avoids dividing by zero when no slot is open. Three guests in four slots still want a
  // fourth; three in five do not.
  float ratio = static_cast<float>(guests) / static_cast<float>(std::max(openSlots, 1));
  return ratio < kHalfFull || (ratio < 1 && openSlots <= kFewSlots);
}

bool MayAddGuest(int guests, int openSlots, int capacity, bool tutorialDone) {
  return openSlots >= 1 && tutorialDone && !AtGuestCapacity(guests, capacity);
}

// With capacity 10, five guests leave room for another and six do not.
bool AtGuestCapacity(int guests, int capacity) { return capacity - guests <= kSpareGuests; }

int GetTypeIndexFromCardID(const std::vector<BreedType>& types, CardID id) { return BreedIndexOfCard(types, id); }

int GetTypeIndexFromClientObjectName(const std::vector<BreedType>& types, std::string_view text) {
  for (size_t i = 0; i < types.size(); ++i) {
    if (!types[i].name.empty() && text.find(types[i].name) != std::string_view::npos) return static_cast<int>(i);
  }
  return 0;
}

int GetTraitIndexFromHash(const TraitTable& traits, int hash) {
  // A hash present in both lists resolves to the neutral one.
  for (const std::vector<Trait>* list : {&traits.traitsNeutral, &traits.traitsNegative}) {
    for (size_t i = 0; i < list->size(); ++i) {
      if ((*list)[i].hash == hash) return static_cast<int>(i);
    }
  }
  return 0;
}

uint64_t ProfileSeed(std::string_view name, std::string_view breedName) {
  // FNV-1a over the bytes: stable across runs and builds, unlike std::hash.
  constexpr uint64_t kOffset = 14695981039346656037ull, kPrime = 1099511628211ull;
  uint64_t hash = kOffset;
  for (std::string_view part : {name, breedName}) {
    // Reading bytes as unsigned keeps the seed independent of whether char is signed.
    for (unsigned char c : part) hash = (hash ^ c) * kPrime;
  }
  return hash;
}

float GrowthOfAge(float age) { return std::clamp(age * kGrowthPerYear, 0.0f, 1.0f); }

}  // namespace paw
