#include "game/events/show_game_rules.h"

#include <gtest/gtest.h>

#include "game/events/score_rules.h"

namespace paw {
namespace {

TEST(ShowGameRulesTest, TapsAreJudgedByTheirDistanceFromTheMark) {
  struct Case {
    float x, width, pace;
    TapVerdict verdict;
  };
  const Case cases[] = {
      {0, 160, 1, TapVerdict::Perfect},          // the learning target waits on the mark
      {-31.9f, 160, 1.4f, TapVerdict::Perfect},  // inside width / 5
      {32, 160, 1.4f, TapVerdict::Hit},          // from width / 5 ...
      {84, 160, 1.4f, TapVerdict::Hit},          // ... to width / 1.9
      {85, 160, 1.2f, TapVerdict::NotYet},       // too early while learning costs nothing
      {-85, 160, 1.25f, TapVerdict::Miss},       // from pace 1.25 on it ends the game
  };
  for (const Case& c : cases) EXPECT_EQ(JudgeTap(c.x, c.width, c.pace), c.verdict) << c.x << " at " << c.pace;
}

TEST(ShowGameRulesTest, HoldsAreJudgedByTheBarAgainstTheZone) {
  struct Case {
    float h, pace;
    HoldVerdict verdict;
  };
  // A zone centred at 300, 80 high: perfect within 20, a hit within 42.1.
  const Case cases[] = {
      {300, 1, HoldVerdict::Perfect},     {319, 1.4f, HoldVerdict::Perfect},  {320, 1.4f, HoldVerdict::Hit},
      {258, 1.4f, HoldVerdict::Hit},      {200, 1.2f, HoldVerdict::HoldMore}, {400, 1.2f, HoldVerdict::HoldLess},
      {200, 1.4f, HoldVerdict::TooShort}, {343, 1.4f, HoldVerdict::TooLong},
  };
  for (const Case& c : cases) EXPECT_EQ(JudgeHold(c.h, 300, 80, c.pace), c.verdict) << c.h << " at " << c.pace;
}

TEST(ShowGameRulesTest, TheBarGrowsByTimeNotByFramesAndStopsAtItsLimit) {
  // One second held at 30, 60 and 120 frames a second reaches the same height.
  for (int fps : {30, 60, 120}) {
    float h = 75;
    for (int frame = 0; frame < fps; ++frame) h = GrowHoldBar(h, 1.0f / static_cast<float>(fps), 1.4f, 300, 500);
    EXPECT_NEAR(h, 75 + 280, 0.01f) << fps;
  }
  EXPECT_EQ(GrowHoldBar(290, 1, 1, 300, 500), 300);     // while learning it cannot pass the zone's centre
  EXPECT_EQ(GrowHoldBar(490, 1, 1.4f, 300, 500), 500);  // afterwards the meter's top
}

TEST(ShowGameRulesTest, NotesAreJudgedByTheirDistanceFromTheLine) {
  EXPECT_EQ(JudgeNote(13.7f, 110), NoteVerdict::Perfect);  // under h / 8
  EXPECT_EQ(JudgeNote(13.75f, 110), NoteVerdict::Hit);
  EXPECT_EQ(JudgeNote(64.9f, 110), NoteVerdict::Hit);
  EXPECT_EQ(JudgeNote(65, 110), NoteVerdict::Miss);  // h / 2 + 10
  // With the line at -75 a note falls 2 s to it and 1.625 s more to the floor at pace 1.
  EXPECT_FLOAT_EQ(NoteFallRatio(-75), 1.8125f);
  float pace = 1;
  const float passes[] = {1.25f, 1.5625f, 1.953125f, 2.44140625f, 3, 3};
  for (float expected : passes) EXPECT_FLOAT_EQ(pace = NextSongPace(pace), expected);
}

TEST(ShowGameRulesTest, ASwipeIsJudgedOnceInsideItsWindowAndHorizontalWins) {
  EXPECT_EQ(ClassifySwipe({40, 0}, 0.1), std::nullopt);  // 400 a second, and too early
  EXPECT_EQ(ClassifySwipe({120, 0}, 0.2), DanceMove::Right);
  EXPECT_EQ(ClassifySwipe({-120, 300}, 0.2), DanceMove::Left);  // fast both ways: horizontal first
  EXPECT_EQ(ClassifySwipe({0, 150}, 0.2), DanceMove::Up);
  EXPECT_EQ(ClassifySwipe({0, -150}, 0.2), DanceMove::Down);
  EXPECT_EQ(ClassifySwipe({90, 90}, 0.2), std::nullopt);  // too slow: no move at all
  EXPECT_EQ(ClassifySwipe({900, 0}, 0.5), std::nullopt);  // too late
}

TEST(ShowGameRulesTest, DanceSequencesGrowByOneMoveAndAFlawlessDanceScores702) {
  std::vector<DanceMove> sequence = GrowDanceSequence({}, 1, 2);
  ASSERT_EQ(sequence, std::vector<DanceMove>{DanceMove::Left});
  sequence[0] = DanceMove::Right;
  ShowScore score;
  for (int length = 1; length <= kDanceLongest; ++length) {
    if (length > 1) sequence = GrowDanceSequence(sequence, length, length % 4);
    ASSERT_EQ(static_cast<int>(sequence.size()), length);
    EXPECT_EQ(sequence[0], DanceMove::Right);  // earlier moves are kept
    for (int move = 0; move < length; ++move) score.Hit(true);
  }
  EXPECT_EQ(score.score, 702);
  EXPECT_FLOAT_EQ(DanceBoxX(1, 0), 0);
  EXPECT_FLOAT_EQ(DanceBoxX(8, 0), -336);
  EXPECT_FLOAT_EQ(DanceBoxX(8, 7), 336);
}

TEST(ShowGameRulesTest, ASecondChanceGoesHalfwayBackAndOnlyHigherScoresAreBests) {
  EXPECT_FLOAT_EQ(SecondChancePace(2.2f), 1.6f);
  EXPECT_FLOAT_EQ(SecondChancePace(1), 1);
  const ShowBests equal = CompareBests(148, 148, 212);
  EXPECT_FALSE(equal.newToday);
  EXPECT_FALSE(equal.newOverall);
  const ShowBests both = CompareBests(213, 148, 212);
  EXPECT_TRUE(both.newToday);
  EXPECT_TRUE(both.newOverall);
}

}  // namespace
}  // namespace paw
