// The daily quiz as the game scene builds it, on a woken hub with a small bank whose right answers are
// known: a whole quiz with its gems, its score and its events; the next quiz's noon; a second answer, a
// two-answer question, a late explanation, a stored bank place out of range; and how each box looks.
#include <chrono>
#include <memory>

#include <gtest/gtest.h>

#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"
#include "engine/save/temp_folder.h"
#include "engine/scene/world.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/events/quiz_texts.h"
#include "game/tables/game_tables.h"
#include "game/ui/button_animate.h"
#include "game/ui/panel.h"
#include "game/ui/panel_quiz.h"
#include "game/ui/progress.h"
#include "scenes/hud/main_screen.h"
#include "scenes/kit/screen_fixture.h"
#include "scenes/panels/quiz_panel.h"

namespace paw::testing {
namespace {

using namespace std::chrono;

// 2026-12-29 at a local hour and minute.
local_seconds At(int hour, int minute = 0) {
  return local_days(year(2026) / December / 29) + hours(hour) + minutes(minute);
}

class QuizPanelTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    tables = GameTables::Load(PAWTALLOW_ASSET_DIR);
    cache = std::make_unique<Cache>(folder.Path(), std::vector<Cache::GeneratorState>(tables.rooms.size()), [this] {
      return std::chrono::floor<std::chrono::microseconds>(world->GetClock().NowUtc());
    });
    {
      engine::WakeHold hold(*world);
      hub = &ActiveScene().CreateObject("GameManager").AddComponent<GameManager>(tables, 1);
      screen = hud::BuildMainScreen(canvas->GetObject(), *ui, {});
      quiz = panels::BuildQuizPanel(canvas->GetObject(), *ui, screen, {hub, nullptr, &tables});
    }
    Backdrop();
    // Eleven questions; the right answer of question i is at i % 3, question 4 has two answers.
    quiz->questions.clear();
    for (int i = 0; i < 11; ++i) {
      QuizQuestion q{"Question " + std::to_string(i), "Because " + std::to_string(i), {}};
      const int options = i == 4 ? 2 : 3;
      for (int j = 0; j < options; ++j) q.options.push_back({j == (i == 4 ? 1 : i % 3), "Answer " + std::to_string(j)});
      quiz->questions.push_back(q);
    }
    quiz->hooks.now = [this] { return now; };
    quiz->hooks.designEvent = [this](const std::string& name) { events.push_back(name); };
    quiz->hooks.reportScore = [this](int score) { scores.push_back(score); };
    Frames(2);
    ui->Show(screen.panelInGame);
    RunFor(0.5);
  }
  void TearDown() override {
    world.reset();
    ScreenTest::TearDown();
  }

  void Open() {
    screen.quiz.button->Press();
    RunFor(1);
  }
  void Close() {
    ui->Hide(ui->panelQuiz);
    ui->Show(screen.panelInGame);
    RunFor(1);
  }
  // The question asked now, as the bank numbers it.
  int Asked() const { return std::stoi(quiz->currentQuestions[static_cast<size_t>(quiz->quizStep)].text.substr(9)); }
  int RightPlace() const {
    const auto& options = quiz->currentQuestions[static_cast<size_t>(quiz->quizStep)].options;
    for (size_t j = 0; j < options.size(); ++j) {
      if (options[j].correct) return static_cast<int>(j);
    }
    return -1;
  }
  // Taps an answer once the answers have faded in, and moves on when the next button shows.
  void Answer(bool right, bool moveOn = true) {
    RunFor(4.1);
    const int place = right ? RightPlace() : (RightPlace() + 1) % 2;
    quiz->buttonAnswers[static_cast<size_t>(place)]->button->Press();
    RunFor(1.6);
    if (moveOn) {
      quiz->buttonNext->GetObject().GetComponent<engine::Button>()->Press();
      RunFor(0.4);
    }
  }

  engine::testing::TempFolder folder;
  GameTables tables;
  std::unique_ptr<Cache> cache;
  GameManager* hub = nullptr;
  hud::MainScreen screen;
  PanelQuiz* quiz = nullptr;
  local_seconds now = At(11);
  std::vector<std::string> events;
  std::vector<int> scores;
};

TEST_F(QuizPanelTest, AWholeQuizPaysItsMilestonesAndEndsWithItsScore) {
  Cache::SaveInt("QuizID", 0);
  Open();
  EXPECT_LE(Draw("quiz-start"), 30);
  ASSERT_TRUE(quiz->buttonStart->ActiveInHierarchy());
  const int gems = hub->economy.gem;
  quiz->buttonStart->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(events, std::vector<std::string>{"Quiz:Start"});
  EXPECT_EQ(Cache::LoadInt("QuizID", -1), 1);
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(quiz->quizStep, k);
    EXPECT_EQ(quiz->textQuestionNumber->String(), "QUESTION " + std::to_string(k + 1) + " / 10");
    if (k == 4) {
      Answer(true, false);
      EXPECT_LE(Draw("quiz-answered"), 30);
      quiz->buttonNext->GetObject().GetComponent<engine::Button>()->Press();
      RunFor(0.4);
      continue;
    }
    Answer(k < 7);  // seven right, then three wrong
  }
  RunFor(1);
  EXPECT_TRUE(quiz->boxResults->GetObject().ActiveInHierarchy());
  EXPECT_FALSE(quiz->boxQuestion->GetObject().ActiveInHierarchy());
  EXPECT_EQ(quiz->correctAnswers, 7);
  EXPECT_EQ(scores, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  // The bar's bubbles at 3 and 6 paid; the one at 10 waits.
  int paid = 0;
  for (const QuizMilestone& m : tables.quiz.milestones) paid += m.requiredValue <= 7 ? m.rewardGems : 0;
  EXPECT_EQ(hub->economy.gem, gems + paid);
  EXPECT_EQ(quiz->textScore->String(),
            "<size=150%>" + tables.quiz.resultHeaders[3] + "</size><color=#FFCD00>\n7 / 10</color>");
  EXPECT_EQ(events.back(), "Quiz:Complete7");
  EXPECT_LE(Draw("quiz-results"), 30);
  // Opened again before noon: the wait with its clock.
  Close();
  Open();
  EXPECT_FALSE(quiz->buttonStart->ActiveInHierarchy());
  EXPECT_TRUE(quiz->nextQuizTimeIndicator->ActiveInHierarchy());
  EXPECT_LE(Draw("quiz-waiting"), 30);
}

TEST_F(QuizPanelTest, TheNextQuizOpensAtTheComingNoon) {
  struct Case {
    local_seconds startedAt;
    local_seconds opensAfter;
  };
  for (const Case& c : {Case{At(11), At(12)}, Case{At(12, 30), At(12) + days(1)}}) {
    now = c.startedAt;
    quiz->NextDate() = engine::MinDateTime(engine::DateTimeKind::Local);
    Open();
    quiz->StartQuiz();
    EXPECT_EQ(floor<seconds>(hub->loaded.quizNextDate.AsLocal()), c.opensAfter);
    EXPECT_EQ(Cache::LoadDateTime("QuizNextDate", {}), hub->loaded.quizNextDate);
    now = c.opensAfter;
    EXPECT_FALSE(quiz->Available());
    now += seconds(1);
    EXPECT_TRUE(quiz->Available());
    Close();
  }
}

TEST_F(QuizPanelTest, ASecondAnswerAndAnEarlyTapDoNothingAndTwoAnswersHideTheThird) {
  Cache::SaveInt("QuizID", 4);  // question 4 first, with two answers
  Open();
  quiz->StartQuiz();
  RunFor(1);
  // Before the answers have faded in, they take no finger.
  EXPECT_FALSE(quiz->buttonAnswers[0]->button->Interactable());
  EXPECT_FALSE(quiz->buttonAnswers[2]->GetObject().ActiveSelf());
  RunFor(3.1);
  quiz->buttonAnswers[0]->button->Press();  // wrong
  quiz->buttonAnswers[1]->button->Press();  // the right one, too late
  RunFor(2);
  EXPECT_EQ(quiz->correctAnswers, 0);
  EXPECT_TRUE(scores.empty());
  EXPECT_FALSE(quiz->buttonAnswers[1]->button->Interactable());
}

TEST_F(QuizPanelTest, TheLastExplanationNeverOverwritesTheNextQuestion) {
  Cache::SaveInt("QuizID", 0);
  Open();
  quiz->StartQuiz();
  RunFor(4.1);
  quiz->AnswerQuestion(quiz->buttonAnswers[0]);
  RunFor(0.2);
  quiz->NextQuestion();  // before the explanation has shown
  RunFor(1.5);
  EXPECT_EQ(quiz->quizStep, 1);
  EXPECT_EQ(quiz->textQuestion->String(), quiz->currentQuestions[1].text);
}

TEST_F(QuizPanelTest, AStoredBankPlaceOutsideTheBankIsBroughtIntoIt) {
  for (int stored : {11, 500, -3}) {
    Cache::SaveInt("QuizID", stored);
    Open();
    quiz->NextDate() = engine::MinDateTime(engine::DateTimeKind::Local);
    quiz->Prepare();
    quiz->StartQuiz();
    const int first = ((stored % 11) + 11) % 11;
    EXPECT_EQ(Asked(), first) << stored;
    EXPECT_EQ(Cache::LoadInt("QuizID", -1), (first + 1) % 11) << stored;
    Close();
  }
}

TEST_F(QuizPanelTest, EveryQuestionOfTheBankFitsItsPlaces) {
  Open();
  quiz->StartQuiz();
  RunFor(5);
  engine::Text& text = *quiz->textQuestion;
  for (const QuizQuestion& question : tables.quiz.questions) {
    text.Rect().SetSizeWithCurrentAnchors(0, PanelQuiz::kQuestionWidth);
    text.SetText(question.text);
    EXPECT_FALSE(text.Clipped()) << question.text;
    text.Rect().SetSizeWithCurrentAnchors(0, PanelQuiz::kVerdictWidth);
    text.SetText(question.description);
    EXPECT_FALSE(text.Clipped()) << question.description;
    for (const QuizOption& option : question.options) {
      engine::Text& label = *quiz->buttonAnswerTexts[0];
      label.SetText(std::string(kQuizCorrectAnswer) + option.text);
      EXPECT_FALSE(label.Clipped()) << option.text;
    }
  }
}

}  // namespace
}  // namespace paw::testing
