// The authored records that describe dogs: breeds with their colours and encyclopedia pages, traits,
// needs, thoughts and conversation topics. Field names are the game's own, so the guest code reads
// `type.weightRange` as the tables write it. Plain values, loaded once with GameTables and read for the
// whole run; pictures are named (an emoji or an icon name) and drawn by whoever shows them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/tables/card_enums.h"

namespace paw {

// A [min, max] pair as the tables write it (min <= max, checked at load).
struct Range {
  double min = 0;
  double max = 0;
};

struct BreedVariation {
  std::string name;   // the coat's name, matching the breed shape's coats
  std::string color;  // "#rrggbb"
};

// The breed's encyclopedia page.
struct BreedInfo {
  std::string name;
  std::string origin;
  Range height;          // inches
  Range weight;          // pounds
  Range lifeExpectancy;  // years
  std::vector<BreedVariation> colors;
  std::string marks;
  std::string coat;
  // The fourteen ratings, 1 to 5, in kBreedRatingNames order.
  std::array<int, 14> values{};
  std::string textAbout;
  std::string link;
  std::string colorBackgroundGradient1, colorBackgroundGradient2, colorGradient1, colorGradient2;
};
inline constexpr std::array<const char*, 14> kBreedRatingNames = {
    "valueGoodWithFamily",  "valueGoodWithDogs",   "valueGoodWithChildren",  "valueHairShedding",
    "valueNeedForGrooming", "valueDrooling",       "valueGoodWithStrangers", "valueProtectiveNature",
    "valuePlayfulness",     "valueAdaptibility",   "valueEaseOfLearning",    "valueBarking",
    "valueEnergy",          "valueNeedForActivity"};

// A breed (entry 0 of the list is a placeholder that no rule counts).
struct BreedType {
  std::string name;
  std::string model;  // id in the breed-shape table
  CardID cardID = CardID::None;
  CardType cardType = CardType::BreedCommon;
  UnlockMethod unlockMethod = UnlockMethod::Card;
  int typePrestige = 1;
  int typeDailyStreakRequirement = 1;
  Range ageRange{1, 10};       // years
  Range weightRange{0.5, 50};  // kg
  float speed = 7;
  float speedAnimator = 1;
  float voicePitch = 1;
  std::vector<BreedVariation> variations;
  std::vector<int> traitsNeutralHash;
  std::vector<int> traitsNegativeHash;
  std::vector<std::string> givenNamesMale;  // shared lists from names.json
  std::vector<std::string> givenNamesFemale;
  std::vector<std::string> observations;
  BreedInfo info;
};

// The change that one event makes to one need.
struct NeedEffect {
  float rateEffect = 0;
  float rateEffectOnOthers = 0;  // authored, read by no rule
};

struct Trait {
  std::string name;
  int hash = 0;
  std::vector<int> favouriteGeneratorIndices;  // 0-based room places; neutral traits only
  std::vector<NeedEffect> needEffects;         // one per need
  std::string description;
  std::string icon;
};

// The authored description of one need; a guest keeps its own level beside it.
struct Need {
  int hash = 0;
  std::string description;  // the need's label
  std::string icon;
  float rateIncrease = 0;  // authored, read by no rule
  float rateDecrease = 0;  // level lost per second
  float rateEffectOnOthers = 0;
  std::vector<int> generatorIndices;  // 0-based room places that satisfy it
};

struct Thought {
  std::string text;
  std::string emoji;
};

struct ConversationTopic {
  std::string icon;
  std::string iconResponsePositive;
  std::string iconResponseNegative;
};

// One dog: saved for the player's own, authored for the tutorial's two guests.
struct ClientProfile {
  std::string name;
  int sex = 0;    // 0 male, 1 female
  float age = 0;  // years
  int type = 0;   // index into the breeds
  int variation = 0;
  int neutralTrait = 0;  // index into traitsNeutral
  int negativeTrait = 0;
  bool isCustom = false;
};

}  // namespace paw
