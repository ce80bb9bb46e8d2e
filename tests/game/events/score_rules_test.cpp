/*
 * Plays a run of hits and checks score, combo and sound step against sums worked out by hand.
 */
#include "game/events/score_rules.h"

#include <gtest/gtest.h>

namespace paw {
namespace {

TEST(ShowScoreTest, PerfectHitsAddTheComboAndOthersResetIt) {
  ShowScore score;
  score.Hit(true);   // 1 + 1
  score.Hit(true);   // 1 + 2
  score.Hit(false);  // 1, combo 0
  score.Hit(true);   // 1 + 1
  EXPECT_EQ(score.score, 8);
  EXPECT_EQ(score.combo, 1);
  for (int i = 0; i < 20; ++i) score.Hit(true);
  EXPECT_EQ(score.combo, 21);
  // The combo runs on to 21, but its sound step stops at 15.
  EXPECT_EQ(score.ComboSoundStep(), 15);
}

}  // namespace
}  // namespace paw
