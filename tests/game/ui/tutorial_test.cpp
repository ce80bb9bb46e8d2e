// The tutorial overlay over a real save store: showing, chaining and hiding steps, what is recorded and
// saved, the spotlight and the finger on their targets and their delays, the taps, the later steps that
// wait for the overlay, and the hub's start, which opens the first-time tutorial.
#include "game/ui/tutorial.h"

#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/camera.h"
#include "game/core/cache.h"
#include "game/core/hub_fixture.h"
#include "game/ui/button_animate.h"
#include "game/ui/hole_effect.h"
#include "game/ui/tap_animation.h"

namespace paw::testing {
namespace {

using ::testing::ElementsAre;

engine::RectTransform& AddRect(engine::Object& parent, const std::string& name, const engine::RectAnchors& anchors) {
  engine::Object& o = parent.GetScene().CreateObject(name, &parent);
  auto& rect = o.ReplaceTransform<engine::RectTransform>();
  rect.SetAnchors(anchors);
  return rect;
}

engine::RectAnchors Stretched() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }
engine::RectAnchors Centred(glm::vec2 at, glm::vec2 size) {
  return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size};
}

class TutorialTest : public HubTest {
 protected:
  static constexpr glm::vec2 kWorldPoint{120, -340};  // where the fake camera sees every world object

  TutorialTest() {
    engine::Camera::SetScreenSize({1080, 1920});
    root = &ActiveScene().CreateObject("Canvas");
    root->ReplaceTransform<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    engine::RectTransform& overlay = AddRect(*root, "Tutorial", Stretched());
    engine::Object& o = overlay.GetObject();
    group = &o.AddComponent<engine::CanvasGroup>();
    tutorial = &o.AddComponent<Tutorial>();
    tutorial->myCanvasGroup = group;
    engine::RectTransform& hole = AddRect(o, "Spotlight", Centred({0, 0}, {50, 50}));
    spotlight = &hole.GetObject().AddComponent<HoleEffect>();
    spotlight->myImage = &hole.GetObject().AddComponent<engine::Image>();
    spotlight->myTransform = &hole;
    spotlight->worldToCanvas = [](glm::vec3) { return kWorldPoint; };
    tutorial->focusEffect = spotlight;
    engine::RectTransform& finger = AddRect(o, "FingerUI", Centred({0, 0}, {0, 0}));
    engine::RectTransform& tip = AddRect(finger.GetObject(), "Finger", Centred({0, 0}, {100, 100}));
    hint = &finger.GetObject().AddComponent<TapAnimation>();
    hint->fingerImage = &tip.GetObject().AddComponent<engine::Image>();
    hint->fingerRT = &tip;
    finger.GetObject().SetActive(false);
    tutorial->tapAnimationUI = hint;
    // A button of 60 x 300 to point at, with its press feedback, and a world object.
    engine::RectTransform& b = AddRect(*root, "ButtonUpgradeLevel", Centred({-200, 400}, {60, 300}));
    b.GetObject().AddComponent<engine::Image>();
    button = &b.GetObject().AddComponent<engine::Button>();
    animate = &b.GetObject().AddComponent<ButtonAnimate>();
    animate->button = button;
    clicks = button->onClick.Subscribe([this] { ++presses; });
    coin = &ActiveScene().CreateObject("Dividend");
    tutorial->hooks.stepCompleted = [this](const std::string& tag, const std::string& type) {
      completed.push_back(tag + "/" + type);
    };
    tutorial->hooks.voiceCount = [] { return 4; };
    tutorial->hooks.random = [](int below) { return below - 1; };
    tutorial->hooks.playVoice = [this](int voice) { voices.push_back(voice); };
    o.SetActive(false);
  }

  // A talking step that moves on to `next` (or closes) on a tap anywhere.
  Tutorial::Instruction Talk(const std::string& tag, const std::string& next = {}) {
    Tutorial::Instruction step;
    step.tag = tag;
    step.type = "Talk";
    step.hasText = true;
    step.text = tag;
    step.blocksRaycasts = true;
    step.hasActionOnTapAnywhere = true;
    Tutorial* t = tutorial;
    step.actionOnTapAnywhere = {[t] { t->Hide(); }};
    if (!next.empty()) step.actionOnTapAnywhere.push_back([t, next] { t->Show(next); });
    return step;
  }

  // A step with the spotlight on a target, pressing it on a tap in the middle.
  Tutorial::Instruction Point(const std::string& tag, engine::Object* target, float delay) {
    Tutorial::Instruction step = Talk(tag);
    step.target = target;
    step.hasFocusOverlay = true;
    step.tapAnimationType = Tutorial::TapAnimationType::UI;
    step.focusDelay = step.tapAnimationDelay = delay;
    step.hasActionOnTapAnywhere = false;
    step.hasActionOnTapCenter = true;
    Tutorial* t = tutorial;
    step.actionOnTapCenter = {[t] { t->PressTargetedButton(); }};
    return step;
  }

  bool Up() const { return tutorial->GetObject().ActiveSelf(); }

  engine::Object* root = nullptr;
  engine::CanvasGroup* group = nullptr;
  Tutorial* tutorial = nullptr;
  HoleEffect* spotlight = nullptr;
  TapAnimation* hint = nullptr;
  engine::Button* button = nullptr;
  ButtonAnimate* animate = nullptr;
  engine::Object* coin = nullptr;
  engine::Subscription clicks;
  int presses = 0;
  std::vector<std::string> completed;
  std::vector<int> voices;
};

TEST_F(TutorialTest, TapsMoveAlongTheChainOnceEachStepHasFadedIn) {
  tutorial->instructions = {Talk("WELCOME", "WELCOME_2"), Talk("WELCOME_2")};
  tutorial->Show("WELCOME");
  ASSERT_TRUE(Up());
  EXPECT_EQ(tutorial->CurrentTag(), "WELCOME");
  // Early taps, while the step is still fading in, are ignored.
  RunFor(0.1);
  tutorial->TapAnywhere();
  EXPECT_EQ(tutorial->CurrentTag(), "WELCOME");
  RunFor(0.5);
  tutorial->TapAnywhere();
  // Hidden and shown in one go: the first step is complete, the overlay stays up and fades in again.
  EXPECT_EQ(tutorial->CurrentTag(), "WELCOME_2");
  EXPECT_THAT(completed, ElementsAre("WELCOME/Talk"));
  EXPECT_FLOAT_EQ(group->Alpha(), 0);
  RunFor(0.6);
  EXPECT_TRUE(Up());
  EXPECT_FLOAT_EQ(group->Alpha(), 1);
  // The last tap closes it once its fade is over.
  tutorial->TapAnywhere();
  EXPECT_FALSE(tutorial->currentInstruction);
  EXPECT_TRUE(Up());
  RunFor(0.6);
  EXPECT_FALSE(Up());
  EXPECT_THAT(completed, ElementsAre("WELCOME/Talk", "WELCOME_2/Talk"));
}

TEST_F(TutorialTest, EveryStepShownIsRecordedAndSavedAtOnceTheLastFinishingTheFirstTimeTutorial) {
  std::vector<std::string> reported;
  tutorial->hooks.recorded = [&reported](const std::vector<std::string>& shown, bool done) {
    reported = shown;
    if (done) reported.push_back("done");
  };
  tutorial->instructions = {Talk("WELCOME"), Talk("UPGRADE_8")};
  tutorial->Show("NO_SUCH_STEP");
  EXPECT_FALSE(Up());
  EXPECT_TRUE(tutorial->instructionsShown.empty());
  tutorial->Show("WELCOME");
  tutorial->Show("WELCOME");  // never tapped, shown again: recorded twice
  EXPECT_THAT(Cache::LoadStringList("InstructionsShown"), ElementsAre("WELCOME", "WELCOME"));
  EXPECT_FALSE(tutorial->ftueDone);
  tutorial->Show("UPGRADE_8");
  EXPECT_TRUE(tutorial->ftueDone);  // before the step is hidden
  EXPECT_THAT(reported, ElementsAre("WELCOME", "WELCOME", "UPGRADE_8", "done"));
  tutorial->Hide();
  EXPECT_THAT(completed, ElementsAre("UPGRADE_8/Talk"));
  EXPECT_EQ(tutorial->GetInstructionIndex("UPGRADE_8"), 1);
  EXPECT_EQ(tutorial->GetInstructionIndex("upgrade_8"), -1);
}

TEST_F(TutorialTest, TheSpotlightLandsOnItsTargetAfterItsDelayAndPressesTheRealButton) {
  tutorial->instructions = {Point("UPGRADE", &button->GetObject(), 0.5f)};
  tutorial->Show("UPGRADE");
  // Waiting off screen for the delay; the finger is not shown within the show.
  EXPECT_EQ(spotlight->myTransform->AnchoredPosition(), glm::vec2(HoleEffect::kOffScreen));
  EXPECT_FALSE(hint->GetObject().ActiveSelf());
  RunFor(0.55);
  EXPECT_EQ(spotlight->TargetScale(), glm::vec3(2, 6, 1));
  EXPECT_NEAR(spotlight->myTransform->AnchoredPosition().x, -200, 0.01);
  EXPECT_NEAR(spotlight->myTransform->AnchoredPosition().y, 400, 0.01);
  EXPECT_TRUE(hint->GetObject().ActiveSelf());
  EXPECT_NEAR(engine::RectOf(hint->GetObject())->AnchoredPosition().y, 400, 0.01);
  RunFor(0.6);
  EXPECT_EQ(spotlight->myTransform->LocalScale(), glm::vec3(2, 6, 1));
  EXPECT_TRUE(spotlight->myImage->RaycastTarget());  // only the middle leaves the button reachable
  tutorial->TapCenter();
  tutorial->TapCenter();
  EXPECT_EQ(presses, 2);
  // The middle relays a resting finger to the button's own pressed look.
  tutorial->OnCenterHoverEnter();
  EXPECT_TRUE(animate->isHovering);
  tutorial->OnCenterHoverExit();
  EXPECT_FALSE(animate->isHovering);
}

TEST_F(TutorialTest, AWorldTargetGetsAHoleOfFourWhereTheCameraSeesIt) {
  tutorial->instructions = {Point("UPGRADE_7", coin, 0)};
  tutorial->Show("UPGRADE_7");
  RunFor(0.1);
  EXPECT_EQ(spotlight->TargetScale(), glm::vec3(4, 4, 1));
  EXPECT_EQ(spotlight->myTransform->AnchoredPosition(), kWorldPoint);
  // Without a button on the target, a tap in the middle presses nothing.
  RunFor(0.6);
  tutorial->TapCenter();
  EXPECT_EQ(presses, 0);
}

TEST_F(TutorialTest, APendingSpotlightOrFingerIsCancelledByTheNextStepOrTheHide) {
  tutorial->instructions = {Point("UPGRADE_3", &button->GetObject(), 1), Talk("UPGRADE_2")};
  tutorial->Show("UPGRADE_3");
  RunFor(0.5);
  tutorial->Show("UPGRADE_2");  // no spotlight: a leftover one goes at once
  EXPECT_FALSE(spotlight->GetObject().ActiveSelf());
  RunFor(1);
  EXPECT_FALSE(spotlight->GetObject().ActiveSelf());
  EXPECT_FALSE(hint->GetObject().ActiveSelf());
  tutorial->Show("UPGRADE_3");
  RunFor(0.5);
  tutorial->Hide();
  RunFor(0.2);
  tutorial->Show("UPGRADE_2");  // back up before the hide ended: the old delays must not land now
  RunFor(1);
  EXPECT_FALSE(spotlight->GetObject().ActiveSelf());
  EXPECT_FALSE(hint->GetObject().ActiveSelf());
  EXPECT_EQ(tutorial->CurrentTag(), "UPGRADE_2");
  // A delay that would end during the fade-out of a hide does not land on the closing overlay either.
  tutorial->instructions = {Point("UPGRADE_3", &button->GetObject(), 0.3f)};
  tutorial->Show("UPGRADE_3");
  RunFor(0.1);
  tutorial->Hide();
  RunFor(0.3);
  ASSERT_TRUE(Up());
  EXPECT_FALSE(hint->GetObject().ActiveSelf());
  EXPECT_EQ(spotlight->myTransform->AnchoredPosition(), glm::vec2(HoleEffect::kOffScreen));
}

TEST_F(TutorialTest, ALaterStepWaitsUntilTheOverlayHasClosedAfterTheFirstTimeTutorial) {
  tutorial->instructions = {Talk("UPGRADE"), Talk("UPGRADE_8"), Talk("NEWGENERATOR")};
  tutorial->Show("UPGRADE");
  tutorial->Show("NEWGENERATOR");  // the chain is not broken
  tutorial->Show("NEWGENERATOR");
  EXPECT_EQ(tutorial->CurrentTag(), "UPGRADE");
  EXPECT_THAT(tutorial->waiting, ElementsAre("NEWGENERATOR"));
  tutorial->Hide();
  tutorial->Show("UPGRADE_8");
  RunFor(0.6);
  tutorial->TapAnywhere();
  EXPECT_FALSE(tutorial->currentInstruction);
  RunFor(0.6);  // the fade ends, and the held step comes up
  EXPECT_EQ(tutorial->CurrentTag(), "NEWGENERATOR");
  EXPECT_TRUE(tutorial->waiting.empty());
  // Once done, a later step with nothing on screen shows at once.
  tutorial->HideImmediate();
  tutorial->instructions.push_back(Talk("PRESTIGE"));
  tutorial->Show("PRESTIGE");
  EXPECT_EQ(tutorial->CurrentTag(), "PRESTIGE");
}

TEST_F(TutorialTest, TheHostSpeaksInTheVoiceItsStepAsksFor) {
  Tutorial::Instruction silent = Talk("A"), random = Talk("B"), chosen = Talk("C");
  silent.hasAvatar = random.hasAvatar = chosen.hasAvatar = true;
  silent.avatarSoundIndex = -1;
  random.avatarSoundIndex = 1000;
  chosen.avatarSoundIndex = 1;
  for (const auto& step : {silent, random, chosen}) tutorial->Show(step);
  EXPECT_THAT(voices, ElementsAre(3, 1));
}

TEST_F(TutorialTest, ACardStepTakesItsTintAndShowsOnce) {
  Tutorial::Instruction card = Talk("FIRST_CARD");
  card.backgroundGradient = {{0, glm::vec4(0)}, {0.15f, glm::vec4(0)}, {1, glm::vec4(1)}};
  tutorial->instructions = {card};
  tutorial->ftueDone = true;
  const glm::vec4 rare(0.2f, 0.5f, 1, 1);
  tutorial->ShowTinted("FIRST_CARD", rare);
  ASSERT_EQ(tutorial->CurrentTag(), "FIRST_CARD");
  const auto& keys = tutorial->instructions[0].backgroundGradient;
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0].color, rare);
  EXPECT_EQ(keys[1].color, rare);
  EXPECT_FLOAT_EQ(keys[1].at, 0.15f);
  EXPECT_EQ(keys[2].color, glm::vec4(1));
  tutorial->HideImmediate();
  tutorial->ShowTinted("FIRST_CARD", rare);
  EXPECT_FALSE(tutorial->currentInstruction);
}

// The hub opens the first-time tutorial with its first step at the start, until the hotel has been
// revealed; the overlay takes over the progress the load found.
class HubTutorialTest : public TutorialTest {};

TEST_F(HubTutorialTest, TheHubStartsTheTutorialUntilTheHotelHasBeenRevealed) {
  tutorial->instructions = {Talk("WELCOME")};
  GameManager& hub = Wake(Ombrix(), nullptr, [this](GameManager& h) { h.tutorial = tutorial; });
  RunFor(0.1);
  EXPECT_EQ(tutorial->CurrentTag(), "WELCOME");
  EXPECT_FALSE(hub.loaded.ftueDone);
  Unload();
  tutorial->HideImmediate();
  Cache::SaveStringList("InstructionsShown", std::vector<std::string>{"WELCOME", "WELCOME_4", "UPGRADE_8"});
  Wake(Ombrix(), nullptr, [this](GameManager& h) { h.tutorial = tutorial; });
  RunFor(0.1);
  EXPECT_FALSE(tutorial->currentInstruction);
  EXPECT_TRUE(tutorial->ftueDone);
  EXPECT_TRUE(tutorial->HasShown("WELCOME_4"));
}

}  // namespace
}  // namespace paw::testing
