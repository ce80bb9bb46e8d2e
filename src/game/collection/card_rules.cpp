/*
 * Works out everything a card count implies: milestone level, breed unlocks, guest capacity, which
 * cards a drop may give, and the card texts. The functions keep no state and take the tables and
 * the collection as arguments; GrantUnlockedCards is the only one that changes the collection.
 * MilestoneLevel is the base for GetCardMilestone, on which both the current unlock method and the
 * guest limits rest.
 */
#include "game/collection/card_rules.h"

#include <algorithm>

namespace paw {

namespace {

const std::vector<int>& MilestonesOf(const std::vector<CardTypeClass>& cardTypes, CardType type) {
  // The result is a reference, so an unknown kind needs an empty list that outlives the call.
  static const std::vector<int> kNone;
  size_t index = static_cast<size_t>(type);
  return index < cardTypes.size() ? cardTypes[index].milestones : kNone;
}

// The card rule: the breed's card has reached its first milestone.
bool HasUnlockingCard(const BreedType& breed, const std::vector<CardTypeClass>& cardTypes,
                      const CardCollection& collection) {
  const std::vector<int>& milestones = MilestonesOf(cardTypes, breed.cardType);
  // The empty test must come first, as front() on an empty vector is undefined.
  return !milestones.empty() && GetCardCount(collection, breed.cardID) >= milestones.front();
}

}  // namespace

int GetCardCount(const CardCollection& collection, CardID id) {
  // Looks the card up without inserting it, so asking about an unowned card leaves no zero entry
  // behind.
  auto found = collection.find(id);
  return found == collection.end() ? 0 : found->second;
}

// Counts the milestones reached and stops at the first one missed, so they must be in ascending
// order. With 1, 3, 6 a count of 4 gives level 2.
int MilestoneLevel(std::span<const int> milestones, int count) {
  int level = 0;
  for (int milestone : milestones) {
    if (count < milestone) break;
    ++level;
  }
  return level;
}

int GetCardMilestone(const std::vector<CardTypeClass>& cardTypes, CardType type, CardID id,
                     const CardCollection& collection) {
  return MilestoneLevel(MilestonesOf(cardTypes, type), GetCardCount(collection, id));
}

bool IsCardCompleted(const CardTypeClass& type, int count) {
  // Copies beyond the last milestone still count as complete. A kind without milestones never
  // completes.
  return type.hasMilestones && !type.milestones.empty() && count >= type.milestones.back();
}

bool IsBreedUnlocked(const BreedType& breed, const std::vector<CardTypeClass>& cardTypes,
                     const CardCollection& collection, UnlockProgress progress) {
  switch (breed.unlockMethod) {
    case UnlockMethod::Base: return true;
    case UnlockMethod::Card: return HasUnlockingCard(breed, cardTypes, collection);
    case UnlockMethod::Prestige:
      // Either way is enough: a breed below its hotel level is still unlocked once its card
      // reaches the first milestone.
      return progress.currentPrestige >= breed.typePrestige || HasUnlockingCard(breed, cardTypes, collection);
    case UnlockMethod::DailyStreak:
      return progress.userDaysDistinct >= breed.typeDailyStreakRequirement ||
             HasUnlockingCard(breed, cardTypes, collection);
    case UnlockMethod::DogShow: return false;
  }
  return false;
}

// A breed that starts behind another method reports Card as soon as its count reaches the first
// milestone, also when GrantUnlockedCards raised that count. Base breeds stay Base whatever they
// hold.
UnlockMethod CurrentUnlockMethod(const BreedType& breed, const std::vector<CardTypeClass>& cardTypes,
                                 const CardCollection& collection) {
  bool byCard = GetCardMilestone(cardTypes, breed.cardType, breed.cardID, collection) > 0;
  return byCard && breed.unlockMethod != UnlockMethod::Base ? UnlockMethod::Card : breed.unlockMethod;
}

int BreedGuestLimit(const BreedType& breed, const std::vector<CardTypeClass>& cardTypes,
                    const CardCollection& collection) {
  // Each level admits one guest per coat: level 2 with 3 variations gives 6. A breed at level 0
  // gives 0, so ClientCapacity needs no unlock test.
  return GetCardMilestone(cardTypes, breed.cardType, breed.cardID, collection) *
         static_cast<int>(breed.variations.size());
}

int ClientCapacity(const std::vector<BreedType>& types, const std::vector<CardTypeClass>& cardTypes,
                   const CardCollection& collection) {
  int capacity = 0;
  for (size_t i = 1; i < types.size(); ++i) capacity += BreedGuestLimit(types[i], cardTypes, collection);
  return capacity;
}

bool GrantUnlockedCards(CardCollection& collection, const std::vector<BreedType>& types,
                        const std::vector<CardTypeClass>& cardTypes, UnlockProgress progress) {
  bool allUnlocked = true;
  // From index 1: the placeholder is no breed, and counting it would hold the full set back for ever.
  for (size_t i = 1; i < types.size(); ++i) {
    const BreedType& breed = types[i];
    const std::vector<int>& milestones = MilestonesOf(cardTypes, breed.cardType);
    auto raiseToFirst = [&] {
      if (!milestones.empty()) {
        // Only ever raises the count: with a first milestone of 2, an owned 0 becomes 2 and an
        // owned 5 stays 5. Repeating the grant at each load therefore changes nothing more.
        collection[breed.cardID] = std::max(GetCardCount(collection, breed.cardID), milestones.front());
      }
    };
    switch (breed.unlockMethod) {
      case UnlockMethod::Base:
        // Always full, whatever was saved.
        if (!milestones.empty()) collection[breed.cardID] = milestones.back();
        break;
      case UnlockMethod::Card: continue;  // card breeds never hold back the full set
      case UnlockMethod::Prestige:
        if (progress.currentPrestige >= breed.typePrestige) raiseToFirst();
        break;
      case UnlockMethod::DailyStreak:
        if (progress.userDaysDistinct >= breed.typeDailyStreakRequirement) raiseToFirst();
        break;
      case UnlockMethod::DogShow: break;
    }
    // Checked after the switch so that it sees the count just granted. One locked breed settles
    // the result, but the loop goes on because later breeds still need their grants.
    allUnlocked = allUnlocked && IsBreedUnlocked(breed, cardTypes, collection, progress);
  }
  return allUnlocked;
}

std::vector<int> BreedCandidates(const Drop& drop, const std::vector<BreedType>& types,
                                 const std::vector<CardTypeClass>& cardTypes, const CardCollection& collection) {
  std::vector<int> candidates;
  for (size_t i = 1; i < types.size(); ++i) {
    const BreedType& breed = types[i];
    // A drop that names a card matches on that ID alone, whatever the breed's rarity or unlock
    // method. An open drop needs the right rarity and a current method of Card, which leaves out
    // base breeds and those still waiting for a hotel level or login days.
    bool fits = drop.ID == CardID::None ? breed.cardType == drop.type &&
                                              CurrentUnlockMethod(breed, cardTypes, collection) == UnlockMethod::Card
                                        : breed.cardID == drop.ID;
    if (fits) candidates.push_back(static_cast<int>(i));
  }
  return candidates;
}

// Gives the first icon in hall order that still lacks cards: with 3 and 5 required and 3 and 2
// owned, it is index 1. Once all are complete the last icon keeps being drawn. An empty list gives
// 0, which is no valid index, so test for that before using it.
size_t PickIconIndex(const std::vector<IconDog>& icons, const CardCollection& collection) {
  for (size_t i = 0; i < icons.size(); ++i) {
    if (GetCardCount(collection, icons[i].cardID) < icons[i].cardsRequired) return i;
  }
  return icons.empty() ? 0 : icons.size() - 1;
}

std::string BreedCardText(const BreedType& breed) {
  // Kinds other than rare and epic fall through to COMMON.
  const char* rarity = breed.cardType == CardType::BreedRare   ? "RARE"
                       : breed.cardType == CardType::BreedEpic ? "EPIC"
                                                               : "COMMON";
  return breed.info.name + "\n<size=55%>" + rarity + "</size>";
}

std::string IconCardText(const IconDog& icon) { return icon.name + "\n<size=55%>ICON</size>"; }

std::string GemCardText(int amount) {
  return "<color=white>" + std::to_string(amount) + "\n<size=50%><alpha=#88>GEM" +
         (amount < 2 ? "</size>" : "S</size>");
}

std::string TicketCardText(int amount) {
  return "<size=150%>" + std::to_string(amount) + "<size=1%>\n\n<size=75%><alpha=#99>DOG SHOW\n" +
         (amount < 2 ? "TICKET" : "TICKETS");
}

}  // namespace paw
