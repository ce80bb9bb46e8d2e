// The quiz panel as its picture reads, top to bottom on the quiz's blue: the title plaque, the milestone
// bar with its gem bubbles, the bulldog host in a gold ring among question marks, and under the host one
// of three cream boxes: the start box with the host's words, the question box with its number tag, the
// question and the three answer buttons, or the result box with the score. The close button ends it.
#include "scenes/panels/quiz_panel.h"

#include <chrono>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/events/quiz_texts.h"
#include "game/presentation/audio_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/game_services_manager.h"
#include "game/services/live_ops_manager.h"
#include "game/services/notification_manager.h"
#include "game/tables/game_tables.h"
#include "game/ui/button_animate.h"
#include "game/ui/panel.h"
#include "game/ui/panel_quiz.h"
#include "game/ui/panel_settings.h"
#include "game/ui/progress.h"
#include "game/ui/ui_manager.h"
#include "platform/game_services.h"
#include "scenes/hud/main_screen.h"
#include "scenes/kit/kit.h"
#include "scenes/panels/leaderboard_panel.h"

namespace paw::panels {

namespace {

using kit::Tone;
constexpr float W = kit::kScreenWidth;
constexpr float H = kit::kScreenHeight;
constexpr uint32_t kSheetTop = 0x5560F5, kSheetBottom = 0x34188E;
constexpr float kBarFromTop = 468, kBarWidth = 900, kBarHeight = 40;
constexpr float kHostFromTop = 712, kHostRing = 330;
constexpr const char* kHostPortrait = "bulldog-0";
// The boxes hang from one top edge under the host; the start box, without a tag, a little higher, as
// waiting it is at its tallest.
constexpr float kBoxTopFromTop = 864, kBoxWidth = 956, kQuestionBoxHeight = 857, kResultBoxHeight = 620;
constexpr float kStartBoxTopFromTop = 836;
constexpr glm::vec2 kAnswerSize{820, 124};
constexpr glm::vec2 kNextSize{520, 150};
constexpr float kNextY = 175;
constexpr float kQuestionHeight = 170;
constexpr uint32_t kRingTop = 0xFFE259, kRingBottom = 0xFFA51F, kRingLine = 0x66300A;

glm::vec2 FromTop(float x, float y) { return {x, H - y}; }

// A place whose top middle is `fromTop` below the top of the screen's picture, measured like the sheet's
// from the bottom, so that the boxes stay with the plaque and the host on a taller screen.
kit::Place Hanging(float fromTop, glm::vec2 size) {
  kit::Place place;
  place.anchorMin = place.anchorMax = {0.5f, 0};
  place.pivot = {0.5f, 1};
  place.position = {0, H - fromTop};
  place.size = size;
  return place;
}

// A place whose centre is `y` above the parent's bottom middle: the answers and the next button stand on
// these heights in the question box.
kit::Place OnBottom(float y, glm::vec2 size) {
  kit::Place place;
  place.anchorMin = place.anchorMax = {0.5f, 0};
  place.pivot = {0.5f, 0.5f};
  place.position = {0, y};
  place.size = size;
  return place;
}

// A place about the parent's centre.
kit::Place Middle(glm::vec2 at, glm::vec2 size) {
  kit::Place place;
  place.position = at;
  place.size = size;
  return place;
}

// The gold tag on a box's top edge: the gold tone's face with a white outlined word.
engine::Text& GoldTag(engine::Object& box, std::string name, const kit::Place& place, std::string text) {
  engine::Shape& tag = kit::ShapeNode(box, std::move(name), place, kit::ButtonStyle(Tone::Gold, place.size.y));
  engine::TextFormat f = kit::OnColour(kit::type::kHeading - 4, kit::ColoursOf(Tone::Gold).line);
  f.wrap = false;
  f.autoSize = true;
  return kit::Label(tag.GetObject(), "Label", std::move(text), kit::Fill({18, kit::kLip, 18, 4}), f);
}

engine::Shape& CreamBox(engine::Object& parent, std::string name, const kit::Place& place) {
  engine::Shape& box = kit::ShapeNode(parent, std::move(name), place, kit::BoxStyle(0xFFFDF6, 0xFFEDCE, 56));
  engine::ShapeStyle stitch;
  stitch.radius = 42;
  stitch.faceTop = stitch.faceBottom = glm::vec4(0);
  // A line just inside the box's edge, drawn as the rim of a clear face.
  stitch.rimColour = kit::Hex(0xE0B586, 0.9f);
  stitch.rimBottomAlpha = 0.9f;
  stitch.rimWidth = 3;
  kit::ShapeNode(box.GetObject(), "Stitch", kit::Fill(glm::vec4(18)), stitch);
  box.GetObject().AddComponent<engine::CanvasGroup>();
  return box;
}

// The host: rays behind a gold ring holding the bulldog's portrait, question marks around it.
void BuildHost(engine::Object& o) {
  engine::RectTransform& host = kit::Node(o, "Host", kit::Centre(FromTop(W / 2, kHostFromTop), glm::vec2(kHostRing)));
  engine::Object& h = host.GetObject();
  if (engine::Image* rays = kit::SpriteNode(h, "Rays", kit::Fill(glm::vec4(-330)), "rays"))
    rays->SetColor(glm::vec4(1, 1, 1, 0.35f));
  engine::ShapeStyle ring = kit::BoxStyle(kRingTop, kRingBottom, engine::ShapeStyle::kPill);
  ring.outlineColour = kit::Hex(kRingLine);
  ring.outlineWidth = 6;
  engine::Shape& disc = kit::ShapeNode(h, "Ring", kit::Fill(), ring);
  engine::ShapeStyle inner = kit::BoxStyle(0xFFF4C8, 0xFFC94A, engine::ShapeStyle::kPill);
  inner.shadowColour = glm::vec4(0);
  kit::ShapeNode(disc.GetObject(), "Inner", kit::Fill(glm::vec4(18)), inner);
  if (!kit::Portrait(h, "Bulldog", kit::Fill(glm::vec4(6, -4, 6, 40)), kHostPortrait))
    kit::Icon(h, "Bulldog", "dogs", kit::Fill(glm::vec4(40)));
  struct Mark {
    float x, y, size;
    uint32_t colour;
  };
  for (const Mark& m : {Mark{170, 690, 190, 0xFFC93C}, Mark{290, 590, 100, 0x5FE3F0}, Mark{780, 600, 100, 0x8FE04A},
                        Mark{910, 700, 190, 0xFF7FC0}}) {
    engine::TextFormat f = kit::OnColour(m.size);
    kit::Label(o, "Mark", "?", kit::Centre(FromTop(m.x, m.y), glm::vec2(m.size * 1.2f)), f, kit::Hex(m.colour));
  }
}

// An answer button: blue, with its letter in a disc at the left; its face takes the tint that the quiz
// turns green or red.
kit::ButtonParts AnswerButton(engine::Object& box, int j, PanelQuiz& quiz) {
  const float y = PanelQuiz::kAnswerTopY - PanelQuiz::kAnswerSpacing * static_cast<float>(j);
  kit::ButtonParts parts = kit::ToneButton(box, "ButtonAnswer" + std::string(1, static_cast<char>('A' + j)),
                                           OnBottom(y, kAnswerSize), Tone::Blue, "", nullptr, kit::type::kButton + 4);
  // The face is drawn in the blue's shades over white, so that its colour gives it the blue again, and a
  // green or a red with the same light.
  const kit::ToneColours& blue = kit::ColoursOf(Tone::Blue);
  const glm::vec4 top = kit::Hex(blue.top);
  engine::ShapeStyle shades = parts.face->Style();
  shades.faceTop = glm::vec4(1);
  shades.faceBottom = shades.faceBottom / top;
  shades.lipColour = shades.lipColour / top;
  shades.faceBottom.a = shades.lipColour.a = 1;
  parts.face->SetStyle(shades);
  parts.face->SetColor(top);
  parts.animate->backgroundDefaultColor = top;
  parts.object->AddComponent<engine::CanvasGroup>();
  engine::ShapeStyle disc = kit::PillStyle(0x2A6FD0, 0x1E56B0, blue.line, 3);
  engine::Shape& letter =
      kit::ShapeNode(parts.face->GetObject(), "Letter", kit::At({0, 0.5f}, {24, 4}, {76, 76}), disc);
  kit::Label(letter.GetObject(), "Text", std::string(1, static_cast<char>('A' + j)), kit::Fill(),
             kit::OnColour(kit::type::kButton, blue.line));
  if (parts.label != nullptr) {
    engine::RectTransform& rect = parts.label->Rect();
    rect.SetOffsetMin({110, rect.OffsetMin().y});
    rect.SetOffsetMax({-110, rect.OffsetMax().y});
  }
  PanelQuiz* q = &quiz;
  ButtonAnimate* animate = parts.animate;
  kit::Bind(*parts.object, parts.button->onClick, [q, animate] { q->AnswerQuestion(animate); });
  return parts;
}

engine::RectTransform& BuildQuestionBox(engine::Object& o, PanelQuiz& quiz) {
  engine::Shape& box = CreamBox(o, "BoxQuestion", Hanging(kBoxTopFromTop, {kBoxWidth, kQuestionBoxHeight}));
  engine::Object& b = box.GetObject();
  engine::TextFormat question = kit::OnCream(kit::type::kHeading);
  question.lineSpacing = 0.05f;
  // Long questions and explanations shrink to their place: shrunk to the verdict's scale, the explanation
  // ends just above the right answer.
  question.autoSize = true;
  question.minFontSize = 26;
  quiz.textQuestion = &kit::Label(b, "TextQuestion", "", Middle({0, 0}, {PanelQuiz::kQuestionWidth, kQuestionHeight}),
                                  question, kit::Hex(kit::colour::kTextOnCream));
  for (int j = 0; j < PanelQuiz::kAnswerButtons; ++j) {
    kit::ButtonParts parts = AnswerButton(b, j, quiz);
    quiz.buttonAnswers[static_cast<size_t>(j)] = parts.animate;
    quiz.buttonAnswerTexts[static_cast<size_t>(j)] = parts.label;
  }
  PanelQuiz* q = &quiz;
  kit::ButtonParts next = kit::ToneButton(b, "ButtonNext", OnBottom(kNextY, kNextSize), Tone::Green,
                                          std::string(kQuizNextLabel), [q] { q->NextQuestion(); });
  next.object->AddComponent<engine::CanvasGroup>();
  quiz.buttonNext = engine::RectOf(*next.object);
  quiz.buttonNextText = next.label;
  // The number tag rides on the box's top edge.
  quiz.textQuestionNumber =
      &GoldTag(b, "QuestionNumber", kit::At({0.5f, 1}, {0, 44}, {460, 92}), QuizQuestionNumber(0));
  // The verdict stands over the host, and leaves with the box.
  engine::TextFormat badge = kit::OnColour(kit::type::kDisplay);
  quiz.textAnswerIndicator = &kit::Label(b, "TextAnswerIndicator", "", kit::At({0.5f, 1}, {0, 300}, {700, 120}), badge);
  return box.Rect();
}

// Counts down to the next quiz on the waiting start box, once a second.
class QuizCountdown : public engine::Component {
 public:
  engine::Text* text = nullptr;
  PanelQuiz* quiz = nullptr;

 protected:
  void Update(float) override {
    if (text == nullptr || quiz == nullptr) return;
    using namespace std::chrono;
    const seconds left = quiz->TimeUntilNext();
    if (left == shown_) return;
    shown_ = left;
    const auto h = duration_cast<hours>(left).count();
    const auto m = duration_cast<minutes>(left).count() % 60;
    const auto s = left.count() % 60;
    char line[32];
    std::snprintf(line, sizeof line, "%02lld:%02lld:%02lld", static_cast<long long>(h), static_cast<long long>(m),
                  static_cast<long long>(s));
    text->SetText(kit::IconMarkup("clock") + " " + line);
  }

 private:
  std::chrono::seconds shown_{-1};
};

engine::RectTransform& BuildStartBox(engine::Object& o, PanelQuiz& quiz, AdsManager* ads, UIManager& ui) {
  engine::Shape& box =
      CreamBox(o, "BoxStartMenu", Hanging(kStartBoxTopFromTop, {kBoxWidth, PanelQuiz::kStartBoxHeight}));
  engine::Object& b = box.GetObject();
  engine::TextFormat words = kit::OnCream(kit::type::kBody + 4);
  words.lineSpacing = 0.08f;
  quiz.textStartMenu = &kit::Label(b, "TextStartMenu", "", Middle({0, PanelQuiz::kStartTextY}, {820, 520}), words,
                                   kit::Hex(kit::colour::kTextOnCream));
  PanelQuiz* q = &quiz;
  kit::ButtonParts start = kit::ToneButton(
      b, "ButtonStart", OnBottom(110, {560, 150}), Tone::Green, "START", [q] { q->StartQuiz(); },
      kit::type::kButton + 20);
  quiz.buttonStart = start.object;

  // While waiting: the time left, the leaderboard, and a video that opens the next quiz now.
  engine::Shape& clock = kit::Well(b, "NextQuizTime", OnBottom(330, {520, 100}), 0.75f);
  auto& countdown = clock.GetObject().AddComponent<QuizCountdown>();
  countdown.quiz = &quiz;
  countdown.text = &kit::Label(clock.GetObject(), "Text", "", kit::Fill(), kit::OnColour(kit::type::kHeading));
  quiz.nextQuizTimeIndicator = &clock.GetObject();
  engine::RectTransform& waiting = kit::Node(b, "Waiting", kit::Fill());
  kit::ButtonParts board =
      kit::ToneButton(waiting.GetObject(), "ButtonLeaderboard", OnBottom(110, {400, 130}), Tone::Purple,
                      kit::IconMarkup("trophy") + " SCORES", [q] { q->ShowLeaderboard(); });
  engine::RectOf(*board.object)->SetAnchoredPosition({-220, 110});
  kit::ButtonParts again =
      kit::ToneButton(waiting.GetObject(), "ButtonQuizVideo", OnBottom(110, {400, 130}), Tone::Green, "PLAY NOW");
  kit::Badge(*again.object, "AD", Tone::Purple, 50);
  engine::RectOf(*again.object)->SetAnchoredPosition({220, 110});
  ui.rewardButtonGroups.push_back({"Quiz", 1, again.object});
  engine::Button* againButton = again.button;
  kit::Bind(*again.object, again.button->onClick, [ads, againButton] {
    if (ads == nullptr || !againButton->Interactable()) return;
    againButton->SetInteractable(false);
    ads->ShowRewardedAd("Quiz");
  });
  if (ads != nullptr) {
    auto& bindings = again.object->AddComponent<kit::Bindings>();
    bindings.subscriptions.push_back(
        ads->onRewarded.Subscribe([againButton](const std::string&) { againButton->SetInteractable(true); }));
    bindings.subscriptions.push_back(
        ads->onShowFailed.Subscribe([againButton] { againButton->SetInteractable(true); }));
  }
  // The leaderboard and the video stand and go together.
  quiz.buttonLeaderboard = &waiting.GetObject();
  return box.Rect();
}

engine::RectTransform& BuildResultBox(engine::Object& o, PanelQuiz& quiz, std::function<void()> close) {
  engine::Shape& box = CreamBox(o, "BoxResults", Hanging(kBoxTopFromTop, {kBoxWidth, kResultBoxHeight}));
  engine::Object& b = box.GetObject();
  GoldTag(b, "ResultTag", kit::At({0.5f, 1}, {0, 44}, {360, 92}), "RESULT");
  engine::Shape& well = kit::Well(b, "ScoreWell", kit::At({0.5f, 1}, {0, -90}, {820, 280}), 0.8f);
  well.SetStyle([&] {
    engine::ShapeStyle s = well.Style();
    s.radius = 40;
    return s;
  }());
  engine::TextFormat score = kit::OnColour(kit::type::kTitle);
  quiz.textScore = &kit::Label(well.GetObject(), "TextScore", "", kit::Fill(glm::vec4(20)), score);
  kit::ToneButton(b, "ButtonDone", OnBottom(120, {520, 150}), Tone::Green, "CONTINUE", std::move(close),
                  kit::type::kButton + 16);
  return box.Rect();
}

}  // namespace

PanelQuiz* BuildQuizPanel(engine::Object& canvasRoot, UIManager& ui, const hud::MainScreen& screen,
                          const QuizWiring& w) {
  if (w.tables == nullptr) return nullptr;
  Panel& panel = MakePanel(canvasRoot, "PanelQuiz");
  panel.animationsShow = Panel::FadeInAnimations();
  panel.animationsHide = Panel::FadeOutAnimations();
  engine::Object& o = panel.GetObject();
  UIManager* manager = &ui;
  Panel* self = &panel;
  auto close = [manager, self] {
    manager->Hide(self);
    manager->Show(manager->panelInGame);
  };
  kit::Sheet(o, kSheetTop, kSheetBottom, "DOG TRIVIA QUIZ", close);
  PanelQuiz& quiz = o.AddComponent<PanelQuiz>();
  const QuizTable& table = w.tables->quiz;
  quiz.questions = table.questions;
  quiz.resultHeaders = table.resultHeaders;
  std::vector<std::pair<int, int>> milestones;
  for (const QuizMilestone& m : table.milestones) milestones.emplace_back(m.requiredValue, m.rewardGems);
  engine::Object& f = kit::Frame(o);
  quiz.quizProgress =
      &kit::MilestoneBar(f, "QuizProgress", kit::Centre(FromTop(W / 2, kBarFromTop), {kBarWidth, kBarHeight}),
                         PanelQuiz::kQuestions, milestones);
  BuildHost(f);
  quiz.boxStartMenu = &BuildStartBox(f, quiz, w.ads, ui);
  quiz.boxQuestion = &BuildQuestionBox(f, quiz);
  quiz.boxResults = &BuildResultBox(f, quiz, close);
  quiz.boxQuestion->GetObject().SetActive(false);
  quiz.boxResults->GetObject().SetActive(false);

  if (w.hub != nullptr) quiz.quizNextDate = &w.hub->loaded.quizNextDate;
  quiz.hooks.designEvent = [](const std::string& name) { AnalyticsManager::Event(name); };
  quiz.hooks.reportScore = [](int score) {
    if (GameServicesManager::instance != nullptr)
      GameServicesManager::instance->ReportScore(std::string(kQuizLeaderboard), score);
    if (LiveOpsManager::instance != nullptr)
      LiveOpsManager::instance->ReportScore(std::string(kQuizLeaderboard), score);
  };
  // Today's board of the quiz, on the game's own leaderboard panel.
  quiz.hooks.showLeaderboard = [manager] { OpenLeaderboard(*manager, QuizLeaderboard()); };
  quiz.hooks.scheduleReminder = [] {
    if (NotificationManager* reminders = NotificationManager::instance) {
      reminders->CancelLocalNotification(NotificationManager::kQuizKey);
      reminders->ScheduleQuizNotification();
    }
  };
  quiz.hooks.slideVolumeSound = [manager](float level) {
    if (manager->panelSettings == nullptr) return;
    if (auto* settings = manager->panelSettings->GetObject().GetComponent<PanelSettings>())
      settings->SlideVolumeSound(level);
  };
  quiz.hooks.soundStart = [] {
    if (AudioManager::instance != nullptr) AudioManager::instance->SoundQuizStart();
  };
  quiz.hooks.soundEnd = [] {
    if (AudioManager::instance != nullptr) AudioManager::instance->SoundQuizEnd();
  };
  quiz.hooks.soundCorrect = [] {
    if (AudioManager::instance != nullptr) AudioManager::instance->SoundCorrect();
  };
  quiz.hooks.soundWrong = [] {
    if (AudioManager::instance != nullptr) AudioManager::instance->SoundWrong();
  };
  quiz.hooks.interfaceWidth = [manager] {
    const engine::RectTransform* rect = engine::RectOf(manager->GetObject());
    return rect != nullptr && rect->Size().x > 0 ? rect->Size().x : W;
  };
  PanelQuiz* q = &quiz;
  if (w.ads != nullptr) w.ads->hooks.quizPrepare = [q] { q->Prepare(); };

  std::vector<Panel*> panels = ui.allPanels;
  panels.push_back(&panel);
  ui.AdoptPanels(std::move(panels));
  ui.panelQuiz = &panel;
  if (screen.quiz.object != nullptr && screen.quiz.button != nullptr) {
    kit::Bind(*screen.quiz.object, screen.quiz.button->onClick, [manager, self] {
      manager->Hide(manager->panelInGame);
      manager->Show(self);
    });
  }
  return &quiz;
}

}  // namespace paw::panels
