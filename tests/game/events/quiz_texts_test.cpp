/*
 * Compares the host's greeting, chosen from the current time and the time the next quiz opens, and
 * the result strings, built from a score out of ten, with the texts expected for them.
 */
#include "game/events/quiz_texts.h"

#include <gtest/gtest.h>

namespace paw {
namespace {

using namespace std::chrono;

local_seconds On(int day, int hour, int minute = 0) {
  return local_days(year(2026) / December / day) + hours(hour) + minutes(minute);
}

TEST(QuizTextsTest, TheHostWelcomesOrSaysWhenTheNextQuizOpens) {
  struct Case {
    local_seconds now, next;
    std::string_view text;
  };
  // Year 1 lies before the other dates used here, so the first case acts as a quiz that has long
  // been open.
  const local_seconds never = local_seconds(local_days(year(1) / January / 1));
  for (const Case& c : {
           Case{On(29, 9), never, kQuizWelcomeText},
           Case{On(29, 12, 1), On(29, 12), kQuizWelcomeText},
           Case{On(29, 12), On(29, 12), kQuizSinceYesterdayText},  // open only once noon has passed
           // A quiz last evening: the next opens at today's noon.
           Case{On(29, 11, 30), On(29, 12), kQuizSinceYesterdayText},
           // A quiz this afternoon: the next opens at tomorrow's noon.
           Case{On(29, 20), On(30, 12), kQuizSinceTodayText},
       }) {
    EXPECT_EQ(QuizStartText(c.now, c.next), c.text);
  }
}

TEST(QuizTextsTest, ResultsGoByBandsOfTwoAndTheEventCarriesTheScore) {
  const std::vector<std::string> headers{"a", "b", "c", "d", "e"};
  struct Case {
    int correct, band;
  };
  // Two correct answers make a band: 7 / 2 gives 3. 10 / 2 would give 5, past the last of the five
  // headers, so 10 stays in band 4.
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{5, 2}, Case{7, 3}, Case{8, 4}, Case{10, 4}}) {
    EXPECT_EQ(QuizResultBand(c.correct), c.band) << c.correct;
  }
  EXPECT_EQ(QuizScoreText(headers, 7), "<size=150%>d</size><color=#FFCD00>\n7 / 10</color>");
  EXPECT_EQ(QuizCompleteEvent(7), "Quiz:Complete7");
  EXPECT_EQ(QuizQuestionNumber(4), "QUESTION 5 / 10");
}

}  // namespace
}  // namespace paw
