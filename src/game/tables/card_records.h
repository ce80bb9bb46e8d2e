// The authored records of the card collection: card kinds with their milestones, pack kinds with their
// drops, the icon dogs of the hall and the face of a duplicate. Plain values, loaded once with GameTables;
// the mission and daily-reward claims build drop lists of their own from them.
#pragma once

#include <string>
#include <vector>

#include "game/tables/card_enums.h"

namespace paw {

// Look and rules of one card kind.
struct CardTypeClass {
  CardType type = CardType::BreedCommon;
  std::string name;  // shown on the reveal screen
  bool hasMilestones = false;
  std::vector<int> milestones;  // cumulative counts, ascending; entry 0 unlocks
  bool hasProgressBar = false;
  int textFontSize = 32;
  std::string colorMain, colorSecondary, colorGlowAnimation;
  std::string gradientBottom, gradientTop;  // the pack screen's backdrop while such a card shows
};

// One slot of a pack.
struct Drop {
  CardType type = CardType::BreedCommon;
  CardID ID = CardID::None;            // None draws a breed of this rarity
  float amountMin = 1, amountMax = 1;  // for gem, cash and ticket cards
};

struct PackTypeClass {
  PackType type = PackType::Standard;
  std::string name;  // names the pack in analytics
  std::vector<Drop> drops;
  std::string colorGlow, colorBackground, colorTearTop, colorTearBottom;
  bool hasAvatar = true;
  bool hasText = true;
  std::string colorText;
  std::string gradientBottom, gradientTop;  // the pack screen's backdrop while the pack shows
};

// A famous dog of the hall, in hall order.
struct IconDog {
  std::string name;
  std::string breed;
  std::string dateOfBirth, dateOfDeath;  // as shown; "Unknown" when not known
  std::string bio;
  std::string link;
  CardID cardID = CardID::IconBoji;
  int cardsRequired = 1;
};

// The face a duplicate of a complete card turns into.
struct CardGemExchange {
  CardType type = CardType::Gem;
  CardID ID = CardID::Gems;
  int amount = 1;
  std::string text;
};

}  // namespace paw
