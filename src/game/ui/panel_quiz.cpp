/*
 * Runs a quiz from its start box to its score. Prepare resets everything and shows the start box;
 * StartQuiz picks the questions and moves the next opening date; ShowQuestion, AnswerQuestion and
 * NextQuestion then take turns until quizStep reaches kQuestions and ShowResults closes the round.
 * Much of this is driven by the ends of tweens, so shownQuestion_ serves as a ticket: a callback
 * keeps the number it started with and does nothing once that has changed. answered_ and movingOn_
 * hold each question to one answer and one step forward.
 */
#include "game/ui/panel_quiz.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/events/quiz_rules.h"
#include "game/events/quiz_texts.h"
#include "game/ui/button_animate.h"
#include "game/ui/progress.h"

namespace paw {

namespace {

constexpr glm::vec4 kRight{0, 1, 0, 1};
constexpr glm::vec4 kWrong{1, 0, 0, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

void Call(const std::function<void()>& f) {
  if (f) f();
}

// Cuts a date to whole seconds so that it compares evenly with Now(): 12:00:00.9 becomes 12:00:00.
std::chrono::local_seconds Seconds(const engine::DateTime& date) {
  return std::chrono::floor<std::chrono::seconds>(date.AsLocal());
}

engine::DateTime DateOf(std::chrono::local_seconds moment) {
  return engine::DateTime::Local(std::chrono::local_time<engine::DateTime::Micros>(moment));
}

// The graphic an answer's colour is shown on: the kit's face, else the button's background.
engine::Graphic* BackgroundOf(const ButtonAnimate& answer) {
  if (answer.face != nullptr) return answer.face;
  return answer.buttonBackground;
}

}  // namespace

// The date lives in the bound quizNextDate if there is one, else in the panel itself. Writing
// through this reference therefore updates whichever of the two Available and TimeUntilNext read.
engine::DateTime& PanelQuiz::NextDate() { return quizNextDate != nullptr ? *quizNextDate : ownNextDate_; }

std::chrono::local_seconds PanelQuiz::Now() const {
  // A bound clock replaces the world's completely, for availability, the countdown and the next
  // opening alike.
  if (hooks.now) return hooks.now();
  auto local = GetWorld().GetClock().NowLocal();
  return std::chrono::local_seconds(std::chrono::floor<std::chrono::seconds>(local.time_since_epoch()));
}

bool PanelQuiz::Available() const {
  const engine::DateTime& next = quizNextDate != nullptr ? *quizNextDate : ownNextDate_;
  return QuizAvailable(Now(), Seconds(next));
}

std::chrono::seconds PanelQuiz::TimeUntilNext() const {
  const engine::DateTime& next = quizNextDate != nullptr ? *quizNextDate : ownNextDate_;
  // Held at zero once the date has passed: 30 seconds before the opening gives 30, five minutes
  // after it gives 0 and not -300.
  return std::max(Seconds(next) - Now(), std::chrono::seconds(0));
}

// The distance a question box travels to be off screen. With neither a hook nor a rect it is 0,
// and questions then change in place.
float PanelQuiz::InterfaceWidth() const {
  if (hooks.interfaceWidth) return hooks.interfaceWidth();
  const engine::RectTransform* own = engine::RectOf(GetObject());
  return own != nullptr ? own->Size().x : 0;
}

engine::CanvasGroup* PanelQuiz::GroupOf(engine::RectTransform* box) const {
  return box != nullptr ? box->GetObject().GetComponent<engine::CanvasGroup>() : nullptr;
}

void PanelQuiz::OnEnable() {
  if (hooks.slideVolumeSound) {
    // Scales the saved level while the quiz is open; OnDisable reads the same key to go back to
    // the full level. The hook must therefore not store what it is given under "VolumeSound", or
    // each opening would scale an already scaled level.
    const float level = static_cast<float>(Cache::LoadInt("VolumeSound", kDefaultVolumeLevel));
    hooks.slideVolumeSound(kSoundVolumeShare * level);
  }
  Prepare();
}

void PanelQuiz::OnDisable() {
  StopTweens();
  if (hooks.slideVolumeSound)
    hooks.slideVolumeSound(static_cast<float>(Cache::LoadInt("VolumeSound", kDefaultVolumeLevel)));
}

// Covers what this panel animates: movement and scale run on a rect, fades on its CanvasGroup and
// colours on the graphic, so each target needs its own kill. A new animated element has to be
// added here, or its tween would outlive the panel's closing.
void PanelQuiz::StopTweens() {
  for (engine::RectTransform* box : {boxStartMenu, boxQuestion, boxResults, buttonNext}) {
    if (box == nullptr) continue;
    engine::KillTweens(*box);
    if (engine::CanvasGroup* group = GroupOf(box)) engine::KillTweens(*group);
  }
  if (textQuestion != nullptr) engine::KillTweens(textQuestion->Rect());
  if (textAnswerIndicator != nullptr) engine::KillTweens(textAnswerIndicator->Rect());
  for (ButtonAnimate* answer : buttonAnswers) {
    if (answer == nullptr) continue;
    if (engine::RectTransform* rect = engine::RectOf(answer->GetObject())) engine::KillTweens(*rect);
    if (auto* group = answer->GetObject().GetComponent<engine::CanvasGroup>()) engine::KillTweens(*group);
    if (engine::Graphic* background = BackgroundOf(*answer)) engine::KillTweens(*background);
  }
}

void PanelQuiz::Prepare() {
  quizStep = 0;
  correctAnswers = 0;
  answered_ = false;
  movingOn_ = false;
  ++shownQuestion_;  // a callback of the quiz left behind finds its question gone
  StopTweens();
  if (boxQuestion != nullptr) {
    // Blocks taps on a question left half answered; ShowQuestion switches the group on again.
    if (engine::CanvasGroup* group = GroupOf(boxQuestion)) group->SetInteractable(false);
    boxQuestion->GetObject().SetActive(false);
  }
  if (boxResults != nullptr) boxResults->GetObject().SetActive(false);
  if (boxStartMenu != nullptr) {
    boxStartMenu->GetObject().SetActive(true);
    engine::CanvasGroup* group = GroupOf(boxStartMenu);
    if (group != nullptr) {
      group->SetInteractable(true);
      group->SetAlpha(0);
      engine::Fade(*group, 1, kBoxPopSeconds).Ease(engine::Ease::OutBack);
    }
    boxStartMenu->SetLocalScale(glm::vec3(kBoxFromScale));
    engine::Scale(*boxStartMenu, 1, kBoxPopSeconds).Ease(engine::Ease::OutBack);
  }
  if (textAnswerIndicator != nullptr) textAnswerIndicator->GetObject().SetActive(false);
  if (quizProgress != nullptr) quizProgress->SetProgress(0);
  // The last question of a round changes this label to the result wording, so a new round has to
  // put it back.
  if (buttonNextText != nullptr) buttonNextText->SetText(std::string(kQuizNextLabel));

  // Two looks of the same box: the start button when a quiz is open, or the leaderboard button
  // with the time indicator when it is not. The text's position and the box's height below follow
  // the same value.
  const bool available = Available();
  if (buttonStart != nullptr) buttonStart->SetActive(available);
  if (buttonLeaderboard != nullptr) buttonLeaderboard->SetActive(!available);
  if (nextQuizTimeIndicator != nullptr) nextQuizTimeIndicator->SetActive(!available);
  if (textStartMenu != nullptr) {
    textStartMenu->Rect().SetAnchoredPositionY(available ? kStartTextY : kWaitTextY);
    textStartMenu->SetText(std::string(QuizStartText(Now(), Seconds(NextDate()))));
  }
  // Axis 1 is the height; ShowQuestion uses axis 0 for a width.
  if (boxStartMenu != nullptr) boxStartMenu->SetSizeWithCurrentAnchors(1, available ? kStartBoxHeight : kWaitBoxHeight);
}

void PanelQuiz::StartQuiz() {
  // Once the next date has been moved on below, Available() fails, so a second tap during the
  // fade-out starts nothing.
  if (!Available() || boxStartMenu == nullptr || !boxStartMenu->GetObject().ActiveSelf()) return;
  if (engine::CanvasGroup* group = GroupOf(boxStartMenu)) {
    group->SetInteractable(false);
    engine::KillTweens(*group);
    engine::Fade(*group, 0, kStartFadeSeconds).Ease(engine::Ease::OutCubic);
  }
  engine::KillTweens(*boxStartMenu);
  engine::Object* start = &boxStartMenu->GetObject();
  // The box is hidden only after it has shrunk. Prepare kills this tween before showing the box
  // again, so a quick reopening is not hidden by it.
  engine::Scale(*boxStartMenu, kBoxFromScale, kStartFadeSeconds).Ease(engine::Ease::OutCubic).Then([start] {
    start->SetActive(false);
  });

  // Has to come before ShowQuestion, which reads currentQuestions.
  PickQuestions();
  quizStep = 0;
  ShowQuestion(0);

  // The date moves when the quiz starts, not when it ends, so leaving half-way uses up this quiz.
  // It is saved at once for the same reason.
  NextDate() = DateOf(GameManager::GetNextHour(kQuizOpensAtHour, Now()));
  Cache::SaveDateTime("QuizNextDate", NextDate());

  Call(hooks.soundStart);
  Call(hooks.scheduleReminder);
  if (hooks.designEvent) hooks.designEvent("Quiz:Start");
}

void PanelQuiz::PickQuestions() {
  // Stays empty when no id was ever saved, which keeps a first quiz apart from a saved id of 0.
  std::optional<int> saved;
  if (Cache::KeyExists("QuizID")) saved = Cache::LoadInt("QuizID", 0);
  // The paw:: is needed: inside the class the plain name finds this member, which takes no
  // arguments.
  QuizPick pick = paw::PickQuestions(questions, saved, GetWorld().GetRandom());
  Cache::SaveInt("QuizID", pick.nextQuizID);
  // Needs at least kQuestions picked indices, each valid in the authored list.
  for (int i = 0; i < kQuestions; ++i) currentQuestions[static_cast<size_t>(i)] = questions[pick.questions[i]];
}

// Switches both the press animation and the button underneath, so a locked answer neither reacts
// nor clicks.
void PanelQuiz::SetAnswersEnabled(bool enabled) {
  for (ButtonAnimate* answer : buttonAnswers) {
    if (answer == nullptr) continue;
    answer->SetEnabled(enabled);
    if (answer->button != nullptr) answer->button->SetInteractable(enabled);
  }
}

void PanelQuiz::ShowQuestion(int k) {
  const QuizQuestion& question = currentQuestions[static_cast<size_t>(std::clamp(k, 0, kQuestions - 1))];
  // Takes a new ticket, which cancels the pending callbacks of the question before.
  const int shown = ++shownQuestion_;
  answered_ = false;
  movingOn_ = false;
  SetAnswersEnabled(false);
  if (textQuestion != nullptr) {
    engine::RectTransform& rect = textQuestion->Rect();
    engine::KillTweens(rect);  // the last answer's verdict must not come back over this question
    // Width and scale are set back because the verdict of the last answer widened and scaled this
    // same text.
    rect.SetSizeWithCurrentAnchors(0, kQuestionWidth);
    textQuestion->SetText(question.text);
    rect.SetLocalScale(glm::vec3(1));
    rect.SetAnchoredPosition({0, 0});
    engine::AnchorMoveY(rect, kQuestionRaisedY, kQuestionRiseSeconds)
        .Delay(kQuestionRiseDelay)
        .Ease(engine::Ease::OutCubic);
  }
  if (textQuestionNumber != nullptr) textQuestionNumber->SetText(QuizQuestionNumber(k));
  if (textAnswerIndicator != nullptr) textAnswerIndicator->GetObject().SetActive(false);
  const size_t options = question.options.size();
  // Texts beyond the question's options keep their old words; their buttons stay hidden below.
  for (size_t j = 0; j < buttonAnswerTexts.size(); ++j) {
    if (buttonAnswerTexts[j] != nullptr && j < options) buttonAnswerTexts[j]->SetText(question.options[j].text);
  }

  if (boxQuestion != nullptr) {
    engine::KillTweens(*boxQuestion);
    boxQuestion->GetObject().SetActive(true);
    // Enters from the right. With a width of 1080 it starts at x = 1080 and slides to 0;
    // NextQuestion later sends it on to -1080.
    boxQuestion->SetAnchoredPositionX(InterfaceWidth());
    engine::AnchorMoveX(*boxQuestion, 0, kQuestionSlideSeconds).Ease(engine::Ease::OutCubic);
    if (engine::CanvasGroup* group = GroupOf(boxQuestion)) {
      engine::KillTweens(*group);
      group->SetInteractable(true);
      group->SetAlpha(0);
      engine::Fade(*group, 1, kQuestionSlideSeconds).Ease(engine::Ease::OutCubic);
    }
  }
  if (buttonNext != nullptr) {
    engine::KillTweens(*buttonNext);
    buttonNext->GetObject().SetActive(false);
  }

  for (size_t j = 0; j < buttonAnswers.size(); ++j) {
    ButtonAnimate* answer = buttonAnswers[j];
    if (answer == nullptr) continue;
    engine::Object& o = answer->GetObject();
    // Each button is hidden and reset first, then only those with an option come back, so no
    // colour or position from the last answer remains.
    o.SetActive(false);
    answer->Reset();
    if (engine::Graphic* background = BackgroundOf(*answer)) {
      engine::KillTweens(*background);
      background->SetColor(answer->backgroundDefaultColor);
    }
    if (j >= options) continue;  // a two-answer question leaves the third button hidden
    o.SetActive(true);
    if (engine::RectTransform* rect = engine::RectOf(o)) {
      engine::KillTweens(*rect);
      rect->SetAnchoredPositionY(kAnswerTopY - kAnswerSpacing * static_cast<float>(j));
    }
    auto* group = o.GetComponent<engine::CanvasGroup>();
    if (group == nullptr) continue;
    engine::KillTweens(*group);
    group->SetAlpha(0);
    // The answers appear one after another: button j waits kAnswerDelay plus j times
    // kAnswerStagger.
    engine::Tween fade = engine::Fade(*group, 1, kAnswerFadeSeconds)
                             .Delay(kAnswerDelay + kAnswerStagger * static_cast<float>(j))
                             .Ease(engine::Ease::OutCubic);
    // The first button's fade unlocks all the answers, so a choice is possible while the later
    // ones still fade in. That button needs a CanvasGroup, as without one this callback is not
    // attached.
    if (j == 0) {
      fade.Then([this, shown] {
        if (shown == shownQuestion_ && !answered_) SetAnswersEnabled(true);
      });
    }
  }
  // The buttons were switched off before they were shown again; shown, they wake enabled, so switch
  // them off once more until the first has faded in.
  SetAnswersEnabled(false);
}

void PanelQuiz::ShowBadge(bool correct) {
  if (textAnswerIndicator == nullptr) return;
  textAnswerIndicator->GetObject().SetActive(true);
  textAnswerIndicator->SetText(std::string(correct ? kQuizCorrectBadge : kQuizWrongBadge));
  textAnswerIndicator->SetColor(correct ? kRight : kWhite);
  engine::RectTransform& rect = textAnswerIndicator->Rect();
  // Stops an earlier pop before the scale is set, so that each badge grows from the same size.
  engine::KillTweens(rect);
  rect.SetLocalScale(glm::vec3(kBadgeFromScale));
  engine::Scale(rect, 1, kBadgeSeconds).Ease(engine::Ease::OutBack);
}

void PanelQuiz::AnswerQuestion(ButtonAnimate* buttonChosen) {
  // Accepts one answer per question, and only while the question box is showing.
  if (answered_ || boxQuestion == nullptr || !boxQuestion->GetObject().ActiveSelf()) return;
  const auto found = std::find(buttonAnswers.begin(), buttonAnswers.end(), buttonChosen);
  // The null test matters on its own: buttonAnswers may hold empty slots, and a null choice would
  // match one of them.
  if (buttonChosen == nullptr || found == buttonAnswers.end()) return;
  const auto chosen = static_cast<size_t>(found - buttonAnswers.begin());
  const QuizQuestion& question = currentQuestions[static_cast<size_t>(std::clamp(quizStep, 0, kQuestions - 1))];
  // A button without an option, such as the third one of a two-answer question, is no choice.
  if (chosen >= question.options.size()) return;
  // Set before anything else, so a second tap is refused and the fade-in's end cannot unlock the
  // buttons again.
  answered_ = true;
  const bool correct = question.options[chosen].correct;
  if (correct) {
    ++correctAnswers;
    // The bar counts right answers, not questions answered: right, wrong, right leaves it at 2.
    // The score hook gets the same running total after each right answer.
    if (quizProgress != nullptr) quizProgress->SetProgress(correctAnswers);
    Call(hooks.soundCorrect);
    if (hooks.reportScore) hooks.reportScore(correctAnswers);
  } else {
    Call(hooks.soundWrong);
  }

  for (size_t j = 0; j < buttonAnswers.size(); ++j) {
    ButtonAnimate* answer = buttonAnswers[j];
    if (answer == nullptr) continue;
    engine::Object& o = answer->GetObject();
    engine::RectTransform* rect = engine::RectOf(o);
    auto* group = o.GetComponent<engine::CanvasGroup>();
    engine::Graphic* background = BackgroundOf(*answer);
    // The fade-in and any colour change must stop first, or they would fight the movement and
    // fades started below.
    if (rect != nullptr) engine::KillTweens(*rect);
    if (group != nullptr) engine::KillTweens(*group);
    if (background != nullptr) engine::KillTweens(*background);
    answer->SetEnabled(false);
    if (answer->button != nullptr) answer->button->SetInteractable(false);
    if (!o.ActiveSelf()) continue;
    // Say B is right of A, B and C. Choosing A turns A red at kWrongChoiceY and B green at
    // kRightAnswerY, while C fades out. Choosing B leaves only B, in green and marked as the
    // player's own answer.
    const bool right = j < question.options.size() && question.options[j].correct;
    const bool mine = j == chosen;
    if (group != nullptr) group->SetAlpha(1);  // a choice made as the buttons still faded in
    if (!mine && !right) {
      if (group != nullptr) engine::Fade(*group, 0, kAnswerOutSeconds).Ease(engine::Ease::OutCubic);
      continue;
    }
    const float y = right ? kRightAnswerY : kWrongChoiceY;
    if (rect != nullptr) engine::AnchorMoveY(*rect, y, kAnswerMoveSeconds).Ease(engine::Ease::OutCubic);
    if (background != nullptr)
      engine::ColorTo(*background, right ? kRight : kWrong, kAnswerMoveSeconds).Ease(engine::Ease::OutCubic);
    if (buttonAnswerTexts[j] != nullptr) {
      // The index is in range here: j is either the chosen option or a right one, and both were
      // checked against the option count.
      buttonAnswerTexts[j]->SetText(std::string(mine ? kQuizYourAnswer : kQuizCorrectAnswer) +
                                    question.options[j].text);
    }
  }

  ShowBadge(correct);
  if (textQuestion != nullptr) {
    engine::RectTransform& rect = textQuestion->Rect();
    engine::KillTweens(rect);
    rect.SetSizeWithCurrentAnchors(0, kVerdictWidth);
    // The question's text turns into the verdict, then into the explanation once the move below
    // has ended.
    textQuestion->SetText("<size=175%>" + std::string(correct ? kQuizCorrectBadge : kQuizWrongBadge) + "</size>");
    engine::Scale(rect, kVerdictScale, kVerdictSeconds).Ease(engine::Ease::OutCubic);
    engine::Text* text = textQuestion;
    // Kept as a copy because the callback runs later, when the question may have changed.
    const std::string description = question.description;
    const int shown = shownQuestion_;
    // The explanation belongs to this question alone: once the next one shows, it is dropped.
    engine::AnchorMoveY(rect, kVerdictY, kVerdictSeconds)
        .Ease(engine::Ease::OutCubic)
        .Then([this, text, description, shown] {
          if (shown == shownQuestion_) text->SetText(description);
        });
  }

  if (buttonNext != nullptr) {
    // quizStep counts from 0, so the last question is kQuestions - 1; from there the button leads
    // to the score.
    if (buttonNextText != nullptr && quizStep == kQuestions - 1) buttonNextText->SetText(std::string(kQuizResultLabel));
    engine::Object& next = buttonNext->GetObject();
    engine::KillTweens(*buttonNext);
    next.SetActive(true);
    if (auto* group = next.GetComponent<engine::CanvasGroup>()) {
      engine::KillTweens(*group);
      group->SetAlpha(0);
      group->SetInteractable(false);
      // The button is active but still invisible during the delay. It accepts taps only when the
      // fade begins, so an accidental tap cannot skip the verdict.
      engine::Fade(*group, 1, kNextSeconds).Delay(kNextDelay).Ease(engine::Ease::OutBack).OnStart([group] {
        group->SetInteractable(true);
      });
    }
    buttonNext->SetLocalScale(glm::vec3(kNextFromScale));
    engine::Scale(*buttonNext, 1, kNextSeconds).Delay(kNextDelay).Ease(engine::Ease::OutBack);
  }
}

void PanelQuiz::NextQuestion() {
  // Needs an answer first, and movingOn_ stops a double tap from starting a second slide.
  // ShowQuestion clears both flags for the next question.
  if (!answered_ || movingOn_ || boxQuestion == nullptr) return;
  movingOn_ = true;
  if (engine::CanvasGroup* group = GroupOf(boxQuestion)) group->SetInteractable(false);
  engine::KillTweens(*boxQuestion);
  const int shown = shownQuestion_;
  engine::AnchorMoveX(*boxQuestion, -InterfaceWidth(), kQuestionOutSeconds)
      .Ease(engine::Ease::OutCubic)
      .Then([this, shown] {
        if (shown != shownQuestion_) return;  // the panel was prepared anew meanwhile
        // The step advances only after the old question has left the screen, so quizStep keeps
        // naming the visible question throughout the slide.
        ++quizStep;
        if (quizStep < kQuestions) {
          ShowQuestion(quizStep);
        } else {
          boxQuestion->GetObject().SetActive(false);
          ShowResults();
        }
      });
}

void PanelQuiz::ShowResults() {
  if (boxResults != nullptr) {
    boxResults->GetObject().SetActive(true);
    engine::KillTweens(*boxResults);
    // Starts small and transparent after the old tweens are killed, so the results pop in the same
    // way each time.
    boxResults->SetLocalScale(glm::vec3(kBoxFromScale));
    engine::Scale(*boxResults, 1, kBoxPopSeconds).Ease(engine::Ease::OutBack);
    if (engine::CanvasGroup* group = GroupOf(boxResults)) {
      engine::KillTweens(*group);
      group->SetAlpha(0);
      engine::Fade(*group, 1, kBoxPopSeconds).Ease(engine::Ease::OutBack);
    }
  }
  if (textScore != nullptr) textScore->SetText(QuizScoreText(resultHeaders, correctAnswers));
  Call(hooks.soundEnd);
  if (hooks.designEvent) hooks.designEvent(QuizCompleteEvent(correctAnswers));
}

void PanelQuiz::ShowLeaderboard() {
  // The event below is sent even when no leaderboard hook is bound, as Call then simply does
  // nothing.
  Call(hooks.showLeaderboard);
  if (hooks.designEvent) hooks.designEvent("Quiz:Leaderboard");
}

}  // namespace paw
