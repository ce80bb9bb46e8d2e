// The missions' rules that need no scene: which four missions are active, whether each is complete and how
// far along, and the drops of the mission pack. The missions panel calls them when the scene starts, once a
// second and at each claim, with the hotel's state gathered into plain values.
#pragma once

#include <concepts>
#include <set>
#include <span>
#include <vector>

#include "game/tables/card_records.h"
#include "game/tables/hotel_records.h"

namespace paw {

inline constexpr int kActiveMissions = 4;

// The missions to show, as indices into `missions`: in authored order, skipping claimed ones and every
// Dividend mission after the first met, at most four.
std::vector<size_t> ChooseActiveMissions(std::span<const Mission> missions, const std::set<int>& claimedIds);

// A room as a mission sees it, by room number (index 0 is room 1).
struct MissionRoom {
  bool unlocked = false;
  int level = 1;
  int stack = 1;
  int time = 0;
};

struct MissionWorld {
  int currentLevel = 1;                // the hotel level
  std::span<const MissionRoom> rooms;  // in room-number order
  int dividendsAndInstantCash = 0;     // collected since the app started or the last Dividend claim
};

struct MissionProgress {
  bool complete = false;
  int progress = 0;  // the box's count toward neededAmount
};

// `recorded`: the mission was already completed earlier, so a room kind stays complete after a renovation.
MissionProgress EvaluateMission(const Mission& mission, const MissionWorld& world, bool recorded);

// The mission pack's drops: every Icon drop removed; when `withIcon`, an icon drop inserted at place 1; the
// first drop's kind set to `firstRarity` (a breed rarity).
std::vector<Drop> MissionPackDrops(std::vector<Drop> drops, bool withIcon, CardType firstRarity);

// The chances of MissionPackDrops: an icon 35 % of the time or always while the player has no first icon card,
// and a rarity for the first drop with a third each. `Range(a, b)` draws a whole number from a to b − 1.
template <typename Random>
requires requires(Random& random) {
  { random.Range(0, 1) } -> std::convertible_to<int>;
}
std::vector<Drop> DrawMissionPackDrops(std::vector<Drop> drops, bool hasFirstIconCard, Random& random) {
  constexpr int kIconPercent = 35, kPercent = 100, kRarities = 3;
  bool withIcon = kIconPercent >= random.Range(1, kPercent + 1) || !hasFirstIconCard;
  CardType rarity = static_cast<CardType>(random.Range(0, kRarities));
  return MissionPackDrops(std::move(drops), withIcon, rarity);
}

}  // namespace paw
