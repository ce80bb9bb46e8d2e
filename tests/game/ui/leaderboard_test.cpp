#include "game/ui/leaderboard.h"

#include <gtest/gtest.h>

#include <set>

namespace paw {
namespace {

TEST(LeaderboardRules, ANameShowsUpToItsFirstHash) {
  EXPECT_EQ(leaderboard::ShownName("PAWTALLOW #-123"), "PAWTALLOW ");
  EXPECT_EQ(leaderboard::ShownName("BARK INN"), "BARK INN");
  EXPECT_EQ(leaderboard::ShownName("#1"), "");
  EXPECT_EQ(leaderboard::ShownName("A#B#C"), "A");
}

TEST(LeaderboardRules, TheShiftFollowsTheScrollWithinTheList) {
  struct Case {
    float y;
    int entries, views, shift;
  };
  for (const auto& [y, entries, views, shift] : {
           Case{0, 25, 8, 0}, Case{99, 25, 8, 0}, Case{100, 25, 8, 1}, Case{1750, 25, 8, 17}, Case{5000, 25, 8, 17},
           Case{-300, 25, 8, 0},  // pulled past the top
           Case{400, 5, 8, 0},    // fewer entries than views: it never moves
       })
    EXPECT_EQ(leaderboard::Shift(y, entries, views), shift) << y << " " << entries;
}

// After any jump, each view shows one of the R items from the shift, no two the same, and only views that
// exist are addressed.
TEST(LeaderboardRules, EveryRowIsPlacedAfterAJumpOfAnyLength) {
  constexpr int kViews = 8, kEntries = 25;
  for (int shift = 0; shift <= kEntries - kViews; ++shift) {
    const std::vector<int> shown = leaderboard::RowData(shift, kEntries, kViews);
    ASSERT_EQ(shown.size(), static_cast<size_t>(kViews));
    std::set<int> seen(shown.begin(), shown.end());
    EXPECT_EQ(seen.size(), static_cast<size_t>(kViews)) << shift;
    EXPECT_EQ(*seen.begin(), shift);
    EXPECT_EQ(*seen.rbegin(), shift + kViews - 1);
    // One step moves only the row that leaves the top to the bottom.
    if (shift > 0) {
      const std::vector<int> before = leaderboard::RowData(shift - 1, kEntries, kViews);
      int moved = 0;
      for (int v = 0; v < kViews; ++v) moved += before[v] != shown[v];
      EXPECT_EQ(moved, 1) << shift;
    }
  }
  // Fewer entries than views: the extra views show nothing.
  EXPECT_EQ(leaderboard::RowData(0, 3, kViews), (std::vector<int>{0, 1, 2, -1, -1, -1, -1, -1}));
  EXPECT_EQ(leaderboard::RowData(0, 0, kViews), std::vector<int>(kViews, -1));
}

TEST(LeaderboardRules, TheSnapPutsThePlayerThirdFromTheTop) {
  EXPECT_EQ(leaderboard::SnapY(0), 0);
  EXPECT_EQ(leaderboard::SnapY(2), 0);
  EXPECT_EQ(leaderboard::SnapY(3), 100);
  EXPECT_EQ(leaderboard::SnapY(20), 1800);
}

}  // namespace
}  // namespace paw
