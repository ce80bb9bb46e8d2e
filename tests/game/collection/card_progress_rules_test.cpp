/*
 * Checks how one new copy moves a card along its milestones; the count passed in already includes
 * that copy.
 */
#include "game/collection/card_progress_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace paw {
namespace {

const std::vector<int> kMilestones = {2, 5, 10};

TEST(CardProgressTest, ACopyThatReachesAMilestoneRaisesTheLevel) {
  CardProgress second = CardMilestoneProgress(kMilestones, 2);
  EXPECT_EQ(second.oldLevel, 0);
  EXPECT_EQ(second.newLevel, 1);
  // Two copies reach milestone 2, so the new segment is 0 of 5 - 2 = 3, while one copy earlier
  // stood at 1 of 2.
  EXPECT_EQ(second.newSegment.value, 0);
  EXPECT_EQ(second.newSegment.step, 3);
  EXPECT_EQ(second.oldSegment.value, 1);
  EXPECT_EQ(second.oldSegment.step, 2);
  CardProgress seventh = CardMilestoneProgress(kMilestones, 7);
  EXPECT_EQ(seventh.newLevel, 2);
  EXPECT_EQ(seventh.oldLevel, 2);
  EXPECT_EQ(seventh.newSegment.value, 2);
  EXPECT_EQ(seventh.newSegment.step, 5);
  EXPECT_FALSE(seventh.wasComplete);
}

TEST(CardProgressTest, OnlyACopyBeyondTheLastMilestoneIsExchanged) {
  CardProgress tenth = CardMilestoneProgress(kMilestones, 10);
  EXPECT_EQ(tenth.newLevel, 3);
  EXPECT_FALSE(tenth.wasComplete);
  CardProgress eleventh = CardMilestoneProgress(kMilestones, 11);
  // Ten copies had already reached the last milestone, so no step is left.
  EXPECT_TRUE(eleventh.wasComplete);
  EXPECT_EQ(eleventh.oldLevel, 3);
  EXPECT_EQ(eleventh.oldSegment.step, 0);
}

}  // namespace
}  // namespace paw
