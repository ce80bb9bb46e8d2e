/*
 * Walks the milestones once, tracking the level and bar segment for `count` and `count - 1` side
 * by side.
 */
#include "game/collection/card_progress_rules.h"

#include <algorithm>

namespace paw {

CardProgress CardMilestoneProgress(std::span<const int> milestones, int count) {
  CardProgress progress;
  if (milestones.empty()) return progress;
  int last = static_cast<int>(milestones.size());
  progress.newSegment = {count, milestones[0]};
  progress.oldSegment = {count - 1, milestones[0]};
  for (int j = 0; j < last; ++j) {
    bool atLast = j + 1 == last;
    if (count >= milestones[j]) {
      progress.newLevel = j + 1;
      // With milestones 1, 3, 6 and count 3, the new state is level 2 at 0/3, the old one level 1
      // at 1/2. The last milestone keeps the previous segment, so count 6 shows 3/3.
      if (!atLast) progress.newSegment = {std::max(0, count - milestones[j]), milestones[j + 1] - milestones[j]};
    }
    if (count - 1 >= milestones[j]) {
      progress.oldLevel = j + 1;
      progress.oldSegment = {std::max(0, count - 1 - milestones[j]), atLast ? 0 : milestones[j + 1] - milestones[j]};
      if (atLast) progress.wasComplete = true;
    }
  }
  return progress;
}

}  // namespace paw
