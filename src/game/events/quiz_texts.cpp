/*
 * Compares local times to choose the host's words, and turns a step or a count of right answers
 * into display text and an event name, keeping no state.
 */
#include "game/events/quiz_texts.h"

#include <algorithm>

namespace paw {

bool QuizAvailable(std::chrono::local_seconds now, std::chrono::local_seconds nextDate) { return now > nextDate; }

std::string_view QuizStartText(std::chrono::local_seconds now, std::chrono::local_seconds nextDate) {
  using std::chrono::days;
  using std::chrono::floor;
  if (QuizAvailable(now, nextDate)) return kQuizWelcomeText;
  // Calendar days are compared, not elapsed hours: at 09:00 with the next quiz at 12:00 the days
  // match, so the last quiz was yesterday's.
  return floor<days>(nextDate) == floor<days>(now) ? kQuizSinceYesterdayText : kQuizSinceTodayText;
}

std::string QuizQuestionNumber(int step) { return "QUESTION " + std::to_string(step + 1) + " / 10"; }

// Whole division: 7 gives band 3, while 10 gives 5 and is clamped to 4.
int QuizResultBand(int correctAnswers) { return std::clamp(correctAnswers / 2, 0, kQuizResultBands - 1); }

std::string QuizScoreText(const std::vector<std::string>& headers, int correctAnswers) {
  const auto band = static_cast<size_t>(QuizResultBand(correctAnswers));
  const std::string header = band < headers.size() ? headers[band] : std::string();
  return "<size=150%>" + header + "</size><color=#FFCD00>\n" + std::to_string(correctAnswers) + " / 10</color>";
}

std::string QuizCompleteEvent(int correctAnswers) { return "Quiz:Complete" + std::to_string(correctAnswers); }

}  // namespace paw
