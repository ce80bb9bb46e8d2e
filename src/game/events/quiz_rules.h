// Choosing the ten questions of a daily quiz from the bank: a stride through the bank from the saved
// "QuizID", which moves one place on for the next quiz; a question without text, or one already asked in
// this quiz, is replaced by a random one. Called once when a quiz starts.
#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <stdexcept>
#include <vector>

#include "game/core/extensions.h"
#include "game/tables/event_records.h"

namespace paw {

inline constexpr int kQuestionsPerQuiz = 10;
inline constexpr int kQuizStrideParts = 11;  // the stride is the bank's size / 11

struct QuizPick {
  std::array<int, kQuestionsPerQuiz> questions{};  // indices into the bank, in asking order
  int nextQuizID = 0;                              // to save as "QuizID"
};

// `savedQuizID` is absent for a new player (a random start is drawn). The bank must hold at least ten
// questions with text; the check is made here, since a smaller bank could never fill a quiz.
template <typename Random>
requires requires(Random& random) {
  { random.Range(0, 1) } -> std::convertible_to<int>;
}
QuizPick PickQuestions(const std::vector<QuizQuestion>& bank, std::optional<int> savedQuizID, Random& random) {
  int n = static_cast<int>(bank.size());
  int usable = 0;
  for (const QuizQuestion& question : bank) usable += question.text.empty() ? 0 : 1;
  if (usable < kQuestionsPerQuiz) throw std::invalid_argument("the quiz bank holds fewer than ten questions");

  QuizPick pick;
  int start = savedQuizID ? Extensions::Mod(*savedQuizID, n) : random.Range(0, n);
  pick.nextQuizID = (start + 1) % n;
  int stride = n / kQuizStrideParts;
  auto taken = [&pick](int index, int count) {
    for (int j = 0; j < count; ++j) {
      if (pick.questions[j] == index) return true;
    }
    return false;
  };
  for (int i = 0; i < kQuestionsPerQuiz; ++i) {
    int index = (start + i * stride) % n;
    // A stride pick may meet an earlier random replacement: it is replaced too, so no question repeats.
    while (bank[index].text.empty() || taken(index, i)) index = random.Range(0, n);
    pick.questions[i] = index;
  }
  return pick;
}

}  // namespace paw
