// PanelQuiz: the daily dog trivia quiz. The host greets the player on the start box (or, between quizzes,
// says when the next one opens), then asks ten questions from the bank, one at a time: each slides in,
// its two or three answers fade in under it, and the chosen answer turns green or red with the right one
// shown. Every right answer moves the milestone bar, whose bubbles pay gems, and is reported to the
// quiz's leaderboard; after the tenth the result box gives the score. Starting a quiz sets the next one to
// the coming noon (local time). Lives on the quiz panel's object as long as the game scene; a quiz left
// half way keeps nothing but the saved next date and bank place.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/save/date_time.h"
#include "engine/scene/component.h"
#include "game/tables/event_records.h"

namespace engine {
class CanvasGroup;
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace paw {

class ButtonAnimate;
class ProgressMilestone;

class PanelQuiz : public engine::Component {
 public:
  static constexpr int kQuestions = 10;
  static constexpr int kAnswerButtons = 3;
  static constexpr float kSoundVolumeShare = 0.2f;  // of the saved level, while the quiz is open
  static constexpr int kDefaultVolumeLevel = 10;

  // Box pops and slides, seconds.
  static constexpr float kBoxPopSeconds = 0.7f, kBoxFromScale = 0.7f, kStartFadeSeconds = 0.4f;
  static constexpr float kQuestionSlideSeconds = 0.55f, kQuestionOutSeconds = 0.3f;
  // The question reads alone at the box's middle, then rises above its answers.
  static constexpr float kQuestionWidth = 650, kQuestionRiseDelay = 2.5f, kQuestionRiseSeconds = 1;
  static constexpr float kQuestionRaisedY = 225;
  // The answers fade in one after another under it, at these heights in the box.
  static constexpr float kAnswerDelay = 3, kAnswerStagger = 0.25f, kAnswerFadeSeconds = 1;
  static constexpr float kAnswerTopY = 460, kAnswerSpacing = 150;
  // After an answer: the right one rises under the verdict, a wrong choice stays just below it.
  static constexpr float kRightAnswerY = 600, kWrongChoiceY = 450, kAnswerMoveSeconds = 1, kAnswerOutSeconds = 0.4f;
  static constexpr float kVerdictWidth = 900, kVerdictScale = 0.7f, kVerdictY = 300, kVerdictSeconds = 1;
  static constexpr float kBadgeFromScale = 0.5f, kBadgeSeconds = 0.5f;
  static constexpr float kNextDelay = 1, kNextSeconds = 0.5f, kNextFromScale = 0.7f;
  // The start box's two layouts: the welcome with its start button, or the wait with the clock.
  static constexpr float kStartTextY = 85, kStartBoxHeight = 800, kWaitTextY = 200, kWaitBoxHeight = 905;

  // The rest of the game; the builder binds them. Each may be empty.
  struct Hooks {
    std::function<std::chrono::local_seconds()> now;  // unset: the world clock's local reading
    std::function<void(const std::string&)> designEvent;
    std::function<void(int score)> reportScore;  // to the quiz's leaderboard
    std::function<void()> showLeaderboard;       // today's scores
    std::function<void()> scheduleReminder;      // cancels the waiting reminder and sets the next noon's
    std::function<void(float level)> slideVolumeSound;
    std::function<void()> soundStart, soundEnd, soundCorrect, soundWrong;
    std::function<float()> interfaceWidth;  // unset: the panel's own width
  };

  std::vector<QuizQuestion> questions;  // the bank
  engine::Text* textStartMenu = nullptr;
  engine::Object* buttonStart = nullptr;
  engine::Object* buttonLeaderboard = nullptr;
  engine::Object* nextQuizTimeIndicator = nullptr;
  engine::RectTransform* boxStartMenu = nullptr;
  engine::RectTransform* boxQuestion = nullptr;
  engine::RectTransform* boxResults = nullptr;
  engine::Text* textQuestion = nullptr;
  engine::Text* textQuestionNumber = nullptr;
  std::array<ButtonAnimate*, kAnswerButtons> buttonAnswers{};
  std::array<engine::Text*, kAnswerButtons> buttonAnswerTexts{};
  int quizStep = 0;
  int correctAnswers = 0;
  std::array<QuizQuestion, kQuestions> currentQuestions{};
  engine::RectTransform* buttonNext = nullptr;
  engine::Text* buttonNextText = nullptr;
  engine::Text* textAnswerIndicator = nullptr;
  engine::Text* textScore = nullptr;
  ProgressMilestone* quizProgress = nullptr;
  std::vector<std::string> resultHeaders;  // five, by score band
  // The hub's next quiz date, which the game loads and the "Quiz" reward moves; the panel's own without it.
  engine::DateTime* quizNextDate = nullptr;
  Hooks hooks;

  void Prepare();
  void StartQuiz();
  void AnswerQuestion(ButtonAnimate* buttonChosen);
  void NextQuestion();
  void ShowLeaderboard();

  // What the panel shows, for the driver and the tests.
  bool Available() const;
  bool Answered() const { return answered_; }
  engine::DateTime& NextDate();
  // How long until the next quiz opens; zero once it is open.
  std::chrono::seconds TimeUntilNext() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PickQuestions();
  void ShowQuestion(int k);
  void ShowResults();
  void StopTweens();
  std::chrono::local_seconds Now() const;
  float InterfaceWidth() const;
  engine::CanvasGroup* GroupOf(engine::RectTransform* box) const;
  void SetAnswersEnabled(bool enabled);
  void ShowBadge(bool correct);

  engine::DateTime ownNextDate_ = engine::MinDateTime(engine::DateTimeKind::Local);
  bool answered_ = false;
  bool movingOn_ = false;
  int shownQuestion_ = 0;  // counts the questions shown, so that a late callback knows its own
};

}  // namespace paw
