// The card collection's rules that need no scene: milestone levels, which breeds are unlocked, the guest
// capacity they give, the counts that non-card unlocks grant, and drawing the cards of a pack with an
// injected random source. The card manager and the client manager call these with their own state; the
// functions keep none.
#pragma once

#include <cmath>
#include <concepts>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/tables/card_records.h"
#include "game/tables/dog_records.h"

namespace paw {

// How many of each card the player owns; an absent key counts 0.
using CardCollection = std::map<CardID, int>;

// What the unlock rules read besides the collection.
struct UnlockProgress {
  int currentPrestige = 1;   // the hotel level
  int userDaysDistinct = 0;  // distinct days of play
};

int GetCardCount(const CardCollection& collection, CardID id);

// How many cumulative milestones, counted from the first, `count` has reached (0: locked). Counting stops
// at the first milestone above the count.
int MilestoneLevel(std::span<const int> milestones, int count);
int GetCardMilestone(const std::vector<CardTypeClass>& cardTypes, CardType type, CardID id,
                     const CardCollection& collection);
// True when the kind has milestones and the count has reached the last; a copy of a complete card is
// exchanged for a gem.
bool IsCardCompleted(const CardTypeClass& type, int count);

// Whether a breed's dogs may stay in the hotel.
bool IsBreedUnlocked(const BreedType& breed, const std::vector<CardTypeClass>& cardTypes,
                     const CardCollection& collection, UnlockProgress progress);
// Card once the breed's card has reached level 1 (for any authored method but Base), else the authored one.
UnlockMethod CurrentUnlockMethod(const BreedType& breed, const std::vector<CardTypeClass>& cardTypes,
                                 const CardCollection& collection);
// Active guests a breed admits: its card's milestone level × its colours.
int BreedGuestLimit(const BreedType& breed, const std::vector<CardTypeClass>& cardTypes,
                    const CardCollection& collection);
// The sum of BreedGuestLimit over the breeds from index 1 (the placeholder never counts).
int ClientCapacity(const std::vector<BreedType>& types, const std::vector<CardTypeClass>& cardTypes,
                   const CardCollection& collection);

// Grants the counts that non-card unlocks imply (Base breeds hold their last milestone; level and
// login-streak breeds at least their first once earned) and tells whether every breed is unlocked. The
// result is not meant to be saved on its own: it is rebuilt at every load.
bool GrantUnlockedCards(CardCollection& collection, const std::vector<BreedType>& types,
                        const std::vector<CardTypeClass>& cardTypes, UnlockProgress progress);

// The breed indices a breed drop may give: with ID None the breeds of its rarity now unlocked by cards,
// otherwise the breed whose card it names (whatever its method).
std::vector<int> BreedCandidates(const Drop& drop, const std::vector<BreedType>& types,
                                 const std::vector<CardTypeClass>& cardTypes, const CardCollection& collection);

// The icon an icon drop gives: the first in hall order still short of its cards, or the last when all are
// complete.
size_t PickIconIndex(const std::vector<IconDog>& icons, const CardCollection& collection);

// A card drawn for a drop. `breedIndex` is set for breed cards, `iconIndex` for icon cards. `amountCashFactor`
// is the drawn factor of the moment's instant-cash amount, which the caller multiplies in.
struct DrawnCard {
  CardType type = CardType::BreedCommon;
  CardID ID = CardID::None;
  int amount = 1;  // gems or tickets; 1 for other kinds
  float amountCashFactor = 0;
  std::optional<int> breedIndex;
  std::optional<size_t> iconIndex;
};

// A random source with Range(int a, int b) (a included, b excluded) and Range(float a, float b) (both
// included), as the engine's generator.
template <typename T>
concept CardRandom = requires(T& random) {
  { random.Range(0, 1) } -> std::convertible_to<int>;
  { random.Range(0.0f, 1.0f) } -> std::convertible_to<float>;
};

// Nearest whole number, halves to even (how drawn amounts round).
inline int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

// Draws one card. A breed drop with no candidate gives none: the slot is skipped rather than inventing a
// card (the tables are checked so that authored drops always have one).
template <CardRandom Random>
std::optional<DrawnCard> PickCard(const Drop& drop, const std::vector<BreedType>& types,
                                  const std::vector<CardTypeClass>& cardTypes, const std::vector<IconDog>& icons,
                                  const CardCollection& collection, Random& random) {
  DrawnCard card{drop.type, drop.ID};
  switch (drop.type) {
    case CardType::BreedCommon:
    case CardType::BreedRare:
    case CardType::BreedEpic: {
      std::vector<int> candidates = BreedCandidates(drop, types, cardTypes, collection);
      if (candidates.empty()) return std::nullopt;
      int chosen = candidates[random.Range(0, static_cast<int>(candidates.size()))];
      card.breedIndex = chosen;
      card.ID = types[chosen].cardID;
      break;
    }
    case CardType::Icon:
      if (icons.empty()) return std::nullopt;
      card.iconIndex = PickIconIndex(icons, collection);
      card.ID = icons[*card.iconIndex].cardID;
      break;
    case CardType::Gem:
    case CardType::Ticket: card.amount = RoundHalfToEven(random.Range(drop.amountMin, drop.amountMax)); break;
    case CardType::Cash: card.amountCashFactor = random.Range(drop.amountMin, drop.amountMax); break;
  }
  return card;
}

// Draws one card per drop, in order, all against the collection as it was before the pack (so one pack may
// hold the same icon twice). Skipped slots leave no gap.
template <CardRandom Random>
std::vector<DrawnCard> PickDrops(const std::vector<Drop>& drops, const std::vector<BreedType>& types,
                                 const std::vector<CardTypeClass>& cardTypes, const std::vector<IconDog>& icons,
                                 const CardCollection& collection, Random& random) {
  std::vector<DrawnCard> cards;
  for (const Drop& drop : drops) {
    if (std::optional<DrawnCard> card = PickCard(drop, types, cardTypes, icons, collection, random)) {
      cards.push_back(*card);
    }
  }
  return cards;
}

// The rich-text names of drawn cards.
std::string BreedCardText(const BreedType& breed);
std::string IconCardText(const IconDog& icon);
std::string GemCardText(int amount);
std::string TicketCardText(int amount);

}  // namespace paw
