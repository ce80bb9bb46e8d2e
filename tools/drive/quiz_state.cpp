/*
 * Reads the quiz panel and returns its state as one JSON object. QuizState finds the PanelQuiz
 * component on the panel's object, names the box on show with the help of Shown, then looks up the
 * question and its right answer. A missing interface, panel or component gives null.
 */
#include "drive/quiz_state.h"

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/core/cache.h"
#include "game/ui/panel.h"
#include "game/ui/panel_quiz.h"
#include "game/ui/ui_manager.h"

namespace drive {

namespace {

bool Shown(const engine::RectTransform* box) { return box != nullptr && box->GetObject().ActiveInHierarchy(); }

}  // namespace

nlohmann::json QuizState(const paw::UIManager* ui) {
  if (ui == nullptr || ui->panelQuiz == nullptr) return nullptr;
  auto* quiz = ui->panelQuiz->GetObject().GetComponent<paw::PanelQuiz>();
  if (quiz == nullptr) return nullptr;
  std::string box = "none";
  // The first box found showing gives the name, so results win over a question box that is active
  // too.
  if (Shown(quiz->boxResults)) {
    box = "results";
  } else if (Shown(quiz->boxQuestion)) {
    box = "question";
  } else if (Shown(quiz->boxStartMenu)) {
    box = "start";
  }
  // The clamp keeps the index in range when quizStep is below 0 or past the last question: a step
  // equal to kQuestions reads the last one. The step member below still reports the raw value.
  const paw::QuizQuestion& asked =
      quiz->currentQuestions[static_cast<size_t>(std::clamp(quiz->quizStep, 0, paw::PanelQuiz::kQuestions - 1))];
  nlohmann::json right = nullptr;
  for (size_t j = 0; j < asked.options.size(); ++j) {
    if (asked.options[j].correct) right = j;
  }
  // quizID is null until a value has been stored, which tells that case from a stored 0.
  return {{"open", ui->panelQuiz->IsOpen()},
          {"box", box},
          {"available", quiz->Available()},
          {"step", quiz->quizStep},
          {"correct", quiz->correctAnswers},
          {"answered", quiz->Answered()},
          {"question", asked.text},
          {"rightAnswer", right},  // the place of the right answer, A = 0
          {"nextDate", engine::FormatIso8601(quiz->NextDate())},
          {"quizID", paw::Cache::KeyExists("QuizID") ? nlohmann::json(paw::Cache::LoadInt("QuizID", 0)) : nullptr}};
}

}  // namespace drive
