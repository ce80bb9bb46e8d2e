// CardManager: the player's card collection (how many of each card they own), the card and pack kinds the
// tables author, and the drawing of a pack's cards. One scene component, made with the game scene and
// destroyed with it; the collection is loaded when the save is and stored under "CardCollection" with every
// card added. The counts that non-card unlocks imply (base breeds, hotel levels, login days) are granted
// again at every load by RefreshCards and reach the save with the next card added.
#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/collection/card_rules.h"
#include "game/core/ombrix.h"
#include "game/tables/card_records.h"

namespace paw {

struct GameTables;

class CardManager : public engine::Component {
 public:
  static constexpr std::string_view kAllBreedsAchievement = "unlockAllBreeds";
  static constexpr std::string_view kUserDaysDistinctKey = "UserDaysDistinct";

  // One drawn card, as a pack holds it and the card view shows it.
  struct Card {
    CardType type = CardType::BreedCommon;
    CardID ID = CardID::None;
    std::string avatar;                // the portrait's name ("husky-0", "icon-balto"); empty on reward cards
    std::string text;                  // the card's name as rich text
    int amount = 1;                    // gems or tickets paid; 1 for other kinds
    std::optional<Ombrix> amountCash;  // set on cash cards only
    int breedIndex = -1;               // breed cards: the breed drawn
    int iconIndex = -1;                // icon cards: the icon in hall order
  };

  // What the manager reads from the rest of the scene; each may be empty.
  struct Hooks {
    std::function<int()> currentPrestige;     // the hotel level (1 without one)
    std::function<void()> calculateCapacity;  // the guests' capacity after every change
    std::function<void(const std::string&)> unlockAchievement;
    std::function<Ombrix()> instantCashAmount;  // what an instant-cash reward pays now
    std::function<void()> loaded;               // the collection is read: the icon hall's boost follows it
  };

  explicit CardManager(const GameTables& tables);
  ~CardManager() override;

  static inline CardManager* instance = nullptr;

  const GameTables& tables;
  Hooks hooks;
  CardCollection cardCollection;
  // Copies of the authored kinds: the icon card kind's first milestone is rewritten for each icon shown, and
  // the mission and daily-reward claims rewrite their packs' drops before they open them.
  std::vector<CardTypeClass> cardTypes;
  std::vector<PackTypeClass> packTypes;
  Card cardGemExchange;  // the face a duplicate of a complete card turns into

  int GetCardCount(CardID cardID) const;
  int GetCardMilestone(CardType cardType, CardID cardID) const;
  UnlockMethod GetCurrentUnlockMethodForTypeIndex(int typeIndex) const;
  bool IsCardCompleted(CardType cardType, CardID cardID) const;
  // One more of the card (None adds nothing); the collection is stored and the capacity recomputed.
  void AddToCollection(CardID cardID);
  // The daily reward starts its day's card again from `count` before it builds the day's pack; stored.
  void SetCardCount(CardID cardID, int count);
  // A card for the drop with the game's generator; none when a breed drop has no breed to draw.
  std::optional<Card> PickCard(const Drop& drop);
  // The cards of a pack kind, all drawn against the collection as it is now (so one pack may hold the same
  // icon twice); skipped drops leave no gap.
  std::vector<Card> PickDrops(PackType type);
  // Grants the non-card unlocks' counts, recomputes the capacity and, with every breed unlocked, the
  // achievement. After the load and after each renovation.
  void RefreshCards();
  // The collection from the save ("CardCollection"; absent is empty).
  void Load();

  const CardTypeClass* TypeOf(CardType type) const;
  const PackTypeClass* PackOf(PackType type) const;
  PackTypeClass* PackOf(PackType type);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Store() const;
  Card Describe(const DrawnCard& drawn) const;
};

// The portrait name of a breed's first coat ("husky-0") and of an icon dog ("icon-balto").
std::string BreedPortrait(const BreedType& breed, int variation = 0);
std::string IconPortrait(const IconDog& icon);
// Two colours from bottom (0) to top (1) behind a card or a pack.
struct Backdrop {
  glm::vec4 bottom{1};
  glm::vec4 top{1};
};
Backdrop BackdropOf(const std::string& bottom, const std::string& top);

// An authored "#rrggbb" (or "#rrggbbaa") colour; white when it is not one.
glm::vec4 CardColour(std::string_view hex);

}  // namespace paw
