/*
 * Computes a room's milestones, income, prices, seconds per use and sound from its authored record
 * and the numbers passed in. The milestone product feeds ProductionOutput, whose result
 * ProductionRate turns into cash per second. Level and stack prices count from 1, so their
 * exponents are one less, while speed steps count from 0.
 */
#include "game/world/room_rules.h"

#include <algorithm>
#include <cmath>

namespace paw {

namespace {

constexpr double kIncomeFactor = 2;   // every use pays double its authored income
constexpr float kNearSoundShare = 6;  // full volume within a sixth of the fall-off distance
constexpr float kStackQuieting = 12;  // each open slot takes a twelfth off (more guests, more sounds)

}  // namespace

int TotalLevelMilestoneMultiplier(std::span<const LevelMilestoneMultiplier> milestones, int level) {
  int product = 1;
  for (const LevelMilestoneMultiplier& milestone : milestones) {
    // Multipliers compound: with ×2 at level 10 and ×3 at level 25, level 24 gives 2 and level 25
    // gives 6. The list's order does not matter here.
    if (milestone.levelRequired <= level) product *= milestone.multiplier;
  }
  return product;
}

int GetMilestone(std::span<const LevelMilestoneMultiplier> milestones, int level) {
  // The scan from the back needs the list sorted by rising levelRequired. Keeping i one above the
  // index lets the unsigned counter stop at 0 without wrapping.
  for (size_t i = milestones.size(); i > 0; --i) {
    if (milestones[i - 1].levelRequired <= level) return static_cast<int>(i);
  }
  return 0;
}

LevelMilestoneMultiplier CurrentLevelMilestoneMultiplier(std::span<const LevelMilestoneMultiplier> milestones,
                                                         int level) {
  int reached = GetMilestone(milestones, level);
  // The count is 1-based, so the record sits one place lower.
  return reached == 0 ? LevelMilestoneMultiplier{0, 1} : milestones[reached - 1];
}

LevelMilestoneMultiplier NextLevelMilestoneMultiplier(std::span<const LevelMilestoneMultiplier> milestones, int level) {
  // This too relies on rising order, since the first record above the level is taken as the
  // nearest.
  for (const LevelMilestoneMultiplier& milestone : milestones) {
    if (level < milestone.levelRequired) return milestone;
  }
  return milestones.back();
}

bool IsMilestoneLevel(std::span<const LevelMilestoneMultiplier> milestones, int level) {
  return std::any_of(milestones.begin(), milestones.end(),
                     [level](const LevelMilestoneMultiplier& milestone) { return milestone.levelRequired == level; });
}

Ombrix ProductionOutput(const RoomType& room, float multiplierGlobal, int level, int stack) {
  Ombrix output = room.incomeBase * static_cast<double>(multiplierGlobal);
  // At level 1 the power is 1 and the base income stands. With kIncomeLevel 1.1, level 3
  // multiplies it by 1.21.
  output = output * std::pow(static_cast<double>(room.kIncomeLevel), level - 1);
  output = output * static_cast<double>(stack);
  output = output * static_cast<double>(TotalLevelMilestoneMultiplier(room.levelMilestoneMultipliers, level));
  return output * kIncomeFactor;
}

Ombrix ProductionRate(const Ombrix& output, float timespan) { return output / static_cast<double>(timespan); }

Ombrix UpgradeLevelCost(const RoomType& room, int level) {
  // Level 1 gives costUnlock itself; with kCostLevel 1.5, level 3 gives 2.25 times that.
  return room.costUnlock * std::pow(static_cast<double>(room.kCostLevel), level - 1);
}

Ombrix UpgradeStackCost(const RoomType& room, int stack) {
  return room.costUnlock * std::pow(static_cast<double>(room.kCostStack), stack - 1);
}

Ombrix UpgradeTimeCost(const RoomType& room, int time) {
  // The exponent is the step itself, so at speed 0 the price is exactly costLevelBase.
  return room.costLevelBase * std::pow(static_cast<double>(room.kCostTime), time);
}

float TimespanAfterUpgrade(const RoomType& room, int time) {
  const std::vector<float>& factors = room.timeReductionMultipliers;
  if (time <= 0 || factors.empty()) return room.timespanBase;
  // Step 1 reads the first factor, and with three factors step 5 reads the third. Each factor
  // applies to the base time, not to the previous step's time.
  return room.timespanBase * factors[std::min<size_t>(time, factors.size()) - 1];
}

float TimespanAfterLoad(const RoomType& room, int time) {
  const std::vector<float>& factors = room.timeReductionMultipliers;
  // Speed level 0 runs at the base after a load, as it does before one.
  if (factors.empty() || time <= 0) return room.timespanBase;
  int last = static_cast<int>(factors.size()) - 1;
  return room.timespanBase * factors[std::min(time - 1, last)];
}

bool ReportsLevelUp(int level) {
  if (level <= 0) return false;
  if (level <= 25) return level % 5 == 0;
  // So 30, 50 and 75 are reported and 35 is not; past 100, 110 is silent and 125 is reported.
  if (level <= 100) return level % 10 == 0 || level % 25 == 0;
  if (level <= 2000) return level % 25 == 0;
  return false;
}

std::optional<int> SlotModelVariant(int milestone) {
  constexpr int kGrandestLook = 3;
  if (milestone < 0) return std::nullopt;
  return std::min(milestone, kGrandestLook);
}

bool RoomSoundDrawPlays(float draw, float timespan) { return draw <= timespan; }

float RoomSoundVolume(const RoomType& room, float distance, float soundSetting, int stack) {
  if (distance >= room.audioFalloffDistance) return 0;
  // With a fall-off of 60, distance 20 gives 60 / 6 / 20 = 0.5, and 10 or nearer gives 1. Distance
  // 0 is handled apart to avoid dividing by it.
  float nearness = distance > 0 ? std::min(1.0f, room.audioFalloffDistance / kNearSoundShare / distance) : 1.0f;
  // A stack of 6 halves the volume, and kMaxRoomStack (8) still leaves a third, so the factor
  // stays positive up to that limit.
  return nearness * room.audioIntensity * soundSetting * (1 - static_cast<float>(stack) / kStackQuieting);
}

}  // namespace paw
