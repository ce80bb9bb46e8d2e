/*
 * Each answer comes from the icon list in its stored order and the collection passed in, so
 * nothing is kept between calls. The two counts stop at the first icon that fails their test, even
 * if later ones pass.
 */
#include "game/collection/icon_rules.h"

#include <algorithm>
#include <cmath>

namespace paw {

bool IsIconComplete(const IconDog& icon, const CardCollection& collection) {
  return GetCardCount(collection, icon.cardID) >= icon.cardsRequired;
}

bool IsIconRevealedInList(const std::vector<IconDog>& icons, size_t index, const CardCollection& collection) {
  return index == 0 || (index < icons.size() && IsIconComplete(icons[index - 1], collection));
}

int IconsRevealedCount(const std::vector<IconDog>& icons, const CardCollection& collection) {
  int count = 0;
  for (const IconDog& icon : icons) {
    if (GetCardCount(collection, icon.cardID) < 1) break;
    ++count;
  }
  return count;
}

int IconsUnlockedCount(const std::vector<IconDog>& icons, const CardCollection& collection) {
  int count = 0;
  for (const IconDog& icon : icons) {
    if (!IsIconComplete(icon, collection)) break;
    ++count;
  }
  return count;
}

IconBoost IconBoostFor(int unlockedCount) {
  IconBoost boost;
  // Four complete icons reach the cap, 1 + 0.25 × 4 = 2, with an effective factor of about 1.41.
  boost.boost = std::clamp(1 + kIconBoostStep * static_cast<float>(unlockedCount), 1.0f, kIconBoostMax);
  boost.effective = std::sqrt(boost.boost);
  return boost;
}

float StatueOffset(int index, int revealed) {
  // With three revealed, indices 0, 1 and 2 stand at 2.5, 0 and -2.5.
  return kStatueSpacing / 2 * static_cast<float>(revealed - 1) - kStatueSpacing * static_cast<float>(index);
}

}  // namespace paw
