// A room's economy and sound as plain rules: level milestones, income per use and per second, the prices of
// the next level, slot and speed step, the seconds of a use, which level-ups are reported, and how loud the
// room sounds. The room component calls these with its authored record and its saved level, stack and
// speed; nothing here keeps state.
#pragma once

#include <optional>
#include <span>

#include "game/core/ombrix.h"
#include "game/tables/room_records.h"

namespace paw {

inline constexpr int kMaxRoomLevel = 1000;
inline constexpr int kMaxRoomStack = 8;

// The product of the multipliers of every milestone reached at `level`; 1 when none is.
int TotalLevelMilestoneMultiplier(std::span<const LevelMilestoneMultiplier> milestones, int level);
// How many milestones are reached, scanning from the last: the 1-based place of the last one reached.
int GetMilestone(std::span<const LevelMilestoneMultiplier> milestones, int level);
// The last milestone reached, or the neutral record (level 0, factor 1).
LevelMilestoneMultiplier CurrentLevelMilestoneMultiplier(std::span<const LevelMilestoneMultiplier> milestones,
                                                         int level);
// The first milestone still ahead; once all are reached, the last. The list must not be empty.
LevelMilestoneMultiplier NextLevelMilestoneMultiplier(std::span<const LevelMilestoneMultiplier> milestones, int level);
// True when a level-up to `level` lands exactly on a milestone (its glow and sound play).
bool IsMilestoneLevel(std::span<const LevelMilestoneMultiplier> milestones, int level);

// Cash of one use: multiplierGlobal × incomeBase × kIncomeLevel^(level − 1) × stack × milestones × 2, each
// step a big-number product.
Ombrix ProductionOutput(const RoomType& room, float multiplierGlobal, int level, int stack);
// Cash per second; the speed boost shortens the use instead and does not enter here.
Ombrix ProductionRate(const Ombrix& output, float timespan);

// Prices of the next step. Level and stack start from the build price, speed from costLevelBase.
Ombrix UpgradeLevelCost(const RoomType& room, int level);
Ombrix UpgradeStackCost(const RoomType& room, int stack);
Ombrix UpgradeTimeCost(const RoomType& room, int time);

// Seconds of one use after a speed upgrade to `time` (>= 1), or at 0 the base.
float TimespanAfterUpgrade(const RoomType& room, int time);
// Seconds of one use of a built room after a load: the same as after its upgrades (level 0 at the base), a
// stored level past the last step at the last.
float TimespanAfterLoad(const RoomType& room, int time);

// Whether a level-up to `level` is reported to analytics: every 5 up to 25, every 10 or 25 up to 100, every
// 25 up to 2000, never beyond.
bool ReportsLevelUp(int level);

// Which of a slot's four model looks shows for a milestone count: none below 0, the count itself up to 3,
// the grandest (3) beyond.
std::optional<int> SlotModelVariant(int milestone);

// The room sound's chance: a draw uniform in [0, timespanBase] above the current timespan stays silent,
// so a sped-up room sounds proportionally less often.
bool RoomSoundDrawPlays(float draw, float timespan);
// Volume of the room sound at `distance` from the camera's focus: 0 at or beyond the fall-off distance,
// else min(1, falloff / 6 / distance) × intensity × the sound setting (0..1) × (1 − stack / 12).
float RoomSoundVolume(const RoomType& room, float distance, float soundSetting, int stack);

}  // namespace paw
