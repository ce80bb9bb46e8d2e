// Where a card stands among its milestones as a copy is revealed: the level and bar segment with this copy
// and without it, and whether the card was already complete before it (such a copy is exchanged for a gem).
// The card view asks it each time it shows a card.
#pragma once

#include <span>

namespace paw {

// `value` toward `step` on the bar between two milestones (step 0 past the last).
struct MilestoneSegment {
  int value = 0;
  int step = 0;
};

struct CardProgress {
  int newLevel = 0;
  MilestoneSegment newSegment;
  int oldLevel = 0;  // the level without the copy just revealed
  MilestoneSegment oldSegment;
  bool wasComplete = false;  // the card had reached its last milestone before this copy
};

// `count` includes the copy just revealed. The milestones must not be empty.
CardProgress CardMilestoneProgress(std::span<const int> milestones, int count);

}  // namespace paw
