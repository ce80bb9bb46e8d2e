// Loaders of the collection tables (card kinds, packs, icon dogs, the daily calendar). Each reads one file's
// Table into plain records and checks its rules, resolving the breeds and card kinds it names. Called once
// by GameTables::Load.
#pragma once

#include <vector>

#include "engine/data/table.h"
#include "game/tables/card_records.h"
#include "game/tables/dog_records.h"
#include "game/tables/event_records.h"

namespace paw {

inline constexpr int kIconCount = 4;
inline constexpr int kCalendarDays = 7;
inline constexpr size_t kBreedMilestones = 3;

struct CardTable {
  std::vector<CardTypeClass> cardTypes;  // one per CardType, at its value
  CardGemExchange cardGemExchange;
};

CardTable LoadCards(const engine::Table& table);
std::vector<IconDog> LoadIcons(const engine::Table& table);
// A breed drop names an existing breed, or (None) has at least one card-unlocked breed of its rarity.
std::vector<PackTypeClass> LoadPacks(const engine::Table& table, const std::vector<BreedType>& breeds);
// The breed days are the login-streak breeds of those days.
std::vector<RewardElement> LoadCalendar(const engine::Table& table, const std::vector<BreedType>& breeds);

// The breed index (1 on) whose card is `id`, or 0.
int BreedIndexOfCard(const std::vector<BreedType>& breeds, CardID id);

}  // namespace paw
