#include "game/events/quiz_rules.h"

#include <gtest/gtest.h>

#include <set>

namespace paw {
namespace {

std::vector<QuizQuestion> Bank(int size) {
  std::vector<QuizQuestion> bank(size);
  for (int i = 0; i < size; ++i) bank[i].text = "Q" + std::to_string(i);
  return bank;
}

// Answers a scripted list of draws, in order.
struct ScriptedRandom {
  std::vector<int> draws;
  size_t next = 0;
  int Range(int, int) { return draws.at(next++); }
};

TEST(QuizRulesTest, QuizzesStrideThroughTheBankAndMoveOnePlace) {
  ScriptedRandom random;
  QuizPick pick = PickQuestions(Bank(110), 5, random);
  EXPECT_EQ(pick.questions, (std::array<int, 10>{5, 15, 25, 35, 45, 55, 65, 75, 85, 95}));
  EXPECT_EQ(pick.nextQuizID, 6);
  QuizPick next = PickQuestions(Bank(110), pick.nextQuizID, random);
  EXPECT_EQ(next.questions[0], 6);
  EXPECT_EQ(next.questions[9], 96);
  EXPECT_EQ(PickQuestions(Bank(110), 109, random).nextQuizID, 0);
  EXPECT_EQ(PickQuestions(Bank(110), 115, random).questions[0], 5);  // a saved id out of range wraps
}

TEST(QuizRulesTest, EmptyOrRepeatedQuestionsAreReplaced) {
  std::vector<QuizQuestion> bank = Bank(22);  // stride 2
  bank[4].text.clear();
  // The empty question 4 is drawn again: 0 is already asked, 6 is taken. The stride's own 6 then meets that
  // earlier 6 and is replaced by 21.
  ScriptedRandom random{{0, 6, 21}};
  QuizPick pick = PickQuestions(bank, 0, random);
  EXPECT_EQ(pick.questions, (std::array<int, 10>{0, 2, 6, 21, 8, 10, 12, 14, 16, 18}));
  std::set<int> distinct(pick.questions.begin(), pick.questions.end());
  EXPECT_EQ(distinct.size(), 10u);
}

TEST(QuizRulesTest, ANewPlayerStartsAtARandomPlaceAndATinyBankIsRefused) {
  ScriptedRandom random{{42}};
  EXPECT_EQ(PickQuestions(Bank(110), std::nullopt, random).questions[0], 42);
  EXPECT_THROW(PickQuestions(Bank(9), 0, random), std::invalid_argument);
}

}  // namespace
}  // namespace paw
