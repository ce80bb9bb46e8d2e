// The hall of icon dogs' rules that need no scene: which icons are complete, revealed and unlocked, the
// income boost the complete ones give and where their statues stand. The hall panel asks them with the
// collection as it is.
#pragma once

#include <vector>

#include "game/collection/card_rules.h"
#include "game/tables/card_records.h"

namespace paw {

inline constexpr float kIconBoostStep = 0.25f;  // income factor each complete icon adds...
inline constexpr float kIconBoostMax = 2;       // ... up to this
inline constexpr float kStatueSpacing = 2.5f;   // world units between statues
inline constexpr float kStatueSetBack = 3;      // along the statue's own forward axis

bool IsIconComplete(const IconDog& icon, const CardCollection& collection);
// The first icon, or one whose predecessor is complete, shows in the hall's list.
bool IsIconRevealedInList(const std::vector<IconDog>& icons, size_t index, const CardCollection& collection);
// Leading icons with at least one card, stopping at the first without.
int IconsRevealedCount(const std::vector<IconDog>& icons, const CardCollection& collection);
// Leading complete icons, stopping at the first incomplete one.
int IconsUnlockedCount(const std::vector<IconDog>& icons, const CardCollection& collection);

struct IconBoost {
  float boost = 1;      // shown in the statistics
  float effective = 1;  // what multiplies the income: the square root of the boost
};
IconBoost IconBoostFor(int unlockedCount);

// How far statue `index` stands along the hall's right axis from its middle, with `revealed` statues shown:
// centred over the revealed ones, kStatueSpacing apart.
float StatueOffset(int index, int revealed);

}  // namespace paw
