// The hotel levels' rules that need no scene: the income factor of the reached levels, which level's price
// the renovation sign shows, whether the current level's last room is built, and how far the cash has come
// toward the next price. The level manager calls them at every availability check.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/core/ombrix.h"
#include "game/tables/room_records.h"

namespace paw {

// Each level's bonus: the remote values when there is exactly one per level, else the authored ones.
std::vector<int> LevelBonuses(std::span<const HotelLevel> levels, std::span<const int> remoteBonuses);
// The product of the bonuses of levels 1 .. currentLevel (1, 50, 2500 ... with the defaults).
int64_t PrestigeBoost(std::span<const int> bonuses, int currentLevel);
// The level index whose price the renovation sign shows: the next level's, or the top level's own at the top.
int ShownPriceLevelIndex(int currentLevel, int levelCount);

// A room as the level check sees it, in the hub's room order.
struct RoomProgress {
  int generatorPrestige = 1;
  bool unlocked = false;
};
// True when the last listed room of the current level is built (a level with no room counts as ready).
bool RenovationSiteReady(std::span<const RoomProgress> rooms, int currentLevel);
// cash ÷ price as the sign's meter shows it (the meter clamps it to 0.1..1).
float RenovationProgress(const Ombrix& cash, const Ombrix& price);

// A renovation may only go to a level that exists (1 .. levelCount); any other target does nothing.
bool RenovationTargetValid(int level, int levelCount);
// Which levels stand reached after a renovation to `level`: every level up to it, none above, so that a
// renovation downward locks the higher levels and the scene and the save agree.
std::vector<bool> LevelsReachedAfter(int level, int levelCount);

// The build list's target: the first room not built, or the last room when all are built (0 when none).
int BuildTargetIndex(std::span<const RoomProgress> rooms);
// The build list's scroll offset in canvas units: none while the target is among the first five rows,
// else a share of the scrollable height that grows with the target's place.
float BuildListScroll(int targetIndex, float contentHeight, float viewportHeight, int roomCount);

// The stars of the renovate tab: the reached levels and the next one, at most every level.
int RenovateTabStarCount(int currentLevel, int levelCount);
// Centred rows: the renovate tab's stars (56 apart), the sequence's row before and after it gains the new
// level's star (110 apart), and the sign's stars along its face (0.4 world units apart).
float RenovateTabStarX(int index, int count);
float SequenceOldStarX(int index, int level);
float SequenceNewStarX(int level);
float SignStarOffset(int index, int count);

}  // namespace paw
