/*
 * Computes the numbers and yes-or-no answers behind a renovation from plain arguments, keeping no
 * state between calls. LevelBonuses picks the list that PrestigeBoost multiplies, and the room
 * functions scan the same ordered list of rooms. Levels count from 1 while spans and star
 * positions count from 0, which explains most of the offsets by one.
 */
#include "game/progression/renovation_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace paw {

std::vector<int> LevelBonuses(std::span<const HotelLevel> levels, std::span<const int> remoteBonuses) {
  // A remote list of another length is ignored as a whole, never merged with the authored values.
  if (remoteBonuses.size() == levels.size()) return {remoteBonuses.begin(), remoteBonuses.end()};
  std::vector<int> bonuses;
  for (const HotelLevel& level : levels) bonuses.push_back(level.multiplierBonus);
  return bonuses;
}

int64_t PrestigeBoost(std::span<const int> bonuses, int currentLevel) {
  // Saturates rather than overflowing, whatever a remote value or a stored level asks for.
  int64_t boost = 1;
  for (int i = 0; i < currentLevel && i < static_cast<int>(bonuses.size()); ++i) {
    // A negative bonus counts as 0, which makes the product 0 from there on. With no negative
    // factors, overflow can only go upward, so the maximum is the right end to saturate at.
    const int64_t factor = std::max(bonuses[i], 0);
    if (__builtin_mul_overflow(boost, factor, &boost)) return std::numeric_limits<int64_t>::max();
  }
  return boost;
}

// A level counted from 1 is also the index of the next level: of 5 levels, level 2 gives index 2
// (the third), and level 5 is held at index 4.
int ShownPriceLevelIndex(int currentLevel, int levelCount) { return std::min(currentLevel, levelCount - 1); }

bool RenovationSiteReady(std::span<const RoomProgress> rooms, int currentLevel) {
  size_t lastOfLevel = 0, lastBuilt = 0;
  for (size_t i = 0; i < rooms.size(); ++i) {
    if (rooms[i].generatorPrestige != currentLevel) continue;
    lastOfLevel = i;
    if (rooms[i].unlocked) lastBuilt = i;
  }
  return lastOfLevel == lastBuilt;
}

float RenovationProgress(const Ombrix& cash, const Ombrix& price) {
  if (price.baseVal == 0) return 1;
  double mantissas = cash.baseValue() / price.baseValue();
  // Each step of kPow is worth a factor of 1000: 500 at kPow 1 against 2 at kPow 2 gives 250 ×
  // 0.001 = 0.25.
  float scale = std::pow(1000.0f, static_cast<float>(cash.kPow - price.kPow));
  return static_cast<float>(mantissas) * scale;
}

bool RenovationTargetValid(int level, int levelCount) { return level >= 1 && level <= levelCount; }

std::vector<bool> LevelsReachedAfter(int level, int levelCount) {
  std::vector<bool> reached(static_cast<size_t>(std::max(levelCount, 0)));
  for (int i = 0; i < levelCount; ++i) reached[i] = i < level;
  return reached;
}

int BuildTargetIndex(std::span<const RoomProgress> rooms) {
  for (size_t i = 0; i < rooms.size(); ++i) {
    if (!rooms[i].unlocked) return static_cast<int>(i);
  }
  return rooms.empty() ? 0 : static_cast<int>(rooms.size()) - 1;
}

float BuildListScroll(int targetIndex, float contentHeight, float viewportHeight, int roomCount) {
  constexpr int kRowsShownAtTop = 5;
  if (targetIndex < kRowsShownAtTop || roomCount <= 0) return 0;
  // Target 9 of 20 rooms, with 1200 units to scroll, gives 10 / 20 × 1200 = 600.
  const float share = static_cast<float>(targetIndex + 1) / static_cast<float>(roomCount);
  return std::max(0.0f, share * (contentHeight - viewportHeight));
}

// The clamp needs levelCount to be at least 1.
int RenovateTabStarCount(int currentLevel, int levelCount) { return std::clamp(currentLevel + 1, 1, levelCount); }

float RenovateTabStarX(int index, int count) { return 56.0f * index - 28.0f * (count - 1); }
float SequenceOldStarX(int index, int level) { return 110.0f * index - (55.0f * level - 110.0f); }
float SequenceNewStarX(int level) { return 55.0f * level - 55.0f; }
float SignStarOffset(int index, int count) { return 0.4f * index - 0.2f * (count - 1); }

}  // namespace paw
