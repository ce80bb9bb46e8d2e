// Panels' show and hide records, listeners and turning gradient, the back key with the return slot and its
// click (played into OpenAL's loopback device), closing every panel, the currency bar, the reward groups,
// the quiz button, the staff boxes, the toast stack, and what a closed panel costs.
#include "game/ui/panel.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/audio/sound_manifest.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/text.h"
#include "engine/input/keys.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/audio_manager_scene.h"
#include "game/presentation/audio_manager_source.h"
#include "game/ui/message.h"
#include "ui_fixture.h"

namespace paw::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(UiTest, ShowRunsEveryRecordAndHidesTheWorldOncePerFinishedTween) {
  // The two records get different lengths so that their ends can be told apart: the fade is over
  // at 0.2 s and the zoom at 0.4 s, with one check after each.
  Panel& panel = AddPanel("PanelStore");
  panel.animationsShow = {{.animationType = Panel::AnimationType::Zoom, .animationTime = 0.4f},
                          {.animationType = Panel::AnimationType::Fade, .animationTime = 0.2f}};
  int shown = 0, hidden = 0;
  auto a = panel.onShow.Subscribe([&] { ++shown; });
  auto b = panel.onHide.Subscribe([&] { ++hidden; });

  ui->Show(&panel);
  EXPECT_TRUE(panel.GetObject().ActiveSelf());
  EXPECT_TRUE(panel.IsOpen());
  EXPECT_EQ(shown, 1) << "onShow runs at the end of Show, not when the tweens end";
  // Show puts both tweens at their start values at once, before any frame runs, so the panel is
  // never drawn at full size and opacity first.
  EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 0.7f);
  EXPECT_FLOAT_EQ(panel.Group().Alpha(), 0);
  RunFor(0.25);
  EXPECT_THAT(worldCalls, ElementsAre(false)) << "the shorter tween has ended";
  RunFor(0.25);
  // Each record that ends asks for the world to be hidden, so two records give two calls. Whatever
  // receives them must accept the repeat.
  EXPECT_THAT(worldCalls, ElementsAre(false, false));
  EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 1);
  EXPECT_FLOAT_EQ(panel.Group().Alpha(), 1);

  ui->Hide(&panel);
  EXPECT_THAT(worldCalls, ElementsAre(false, false, true)) << "the world comes back at once";
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(panel.IsOpen()) << "open until the hide tween ends";
  // The raycaster goes off as soon as Hide is called, so a panel that is still fading out takes no
  // more taps.
  EXPECT_FALSE(panel.GetObject().GetComponent<engine::GraphicRaycaster>()->Enabled());
  RunFor(0.35);
  EXPECT_FALSE(panel.IsOpen());
  EXPECT_FALSE(panel.GetObject().ActiveSelf());
}

TEST_F(UiTest, HidingAClosedPanelTellsNoListenerButFreesTheCurrencyButtons) {
  Panel& panel = AddPanel("PanelStore");
  panel.disableCurrencyButtons = true;
  engine::Object& cash = ActiveScene().CreateObject("ButtonCash", &canvas->GetObject());
  cash.ReplaceTransform<engine::RectTransform>();
  ui->buttonCash = &cash.AddComponent<engine::Button>();
  int hidden = 0;
  auto s = panel.onHide.Subscribe([&] { ++hidden; });

  ui->Show(&panel);
  EXPECT_FALSE(ui->buttonCash->Interactable());
  RunFor(0.5);
  ui->Hide(&panel);
  RunFor(0.5);
  EXPECT_EQ(hidden, 1);
  // The first Hide has already freed the button. It is switched off by hand so that the second
  // Hide, on a panel that is now closed, has something visible to undo.
  ui->buttonCash->SetInteractable(false);
  ui->Hide(&panel);
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(ui->buttonCash->Interactable());
}

// A panel that holds the buttons off keeps them off while others open and close over or beside it.
TEST_F(UiTest, APanelThatHoldsTheCurrencyButtonsOffKeepsThemOffUntilItCloses) {
  // Only this panel sets disableCurrencyButtons. The HUD and the popup leave it unset, and neither
  // their opening nor their closing may release a hold that belongs to another panel.
  Panel& show = AddPanel("PanelEvent");
  show.disableCurrencyButtons = true;
  Panel& hud = AddPanel("PanelInGame");
  Panel& popup = AddPanel("PanelRate");
  engine::Object& cash = ActiveScene().CreateObject("ButtonCash", &canvas->GetObject());
  cash.ReplaceTransform<engine::RectTransform>();
  ui->buttonCash = &cash.AddComponent<engine::Button>();

  ui->Show(&hud);
  RunFor(0.5);
  ui->Show(&show);
  ui->Hide(&hud);  // the HUD closing after the show opened
  EXPECT_FALSE(ui->buttonCash->Interactable());
  ui->Show(&popup);
  EXPECT_FALSE(ui->buttonCash->Interactable()) << "a popup over the show";
  RunFor(0.5);
  ui->Hide(&popup);
  EXPECT_FALSE(ui->buttonCash->Interactable());
  // The hold ends with the call to Hide, not with the end of the fade: no frame runs before the
  // check.
  ui->Hide(&show);
  EXPECT_TRUE(ui->buttonCash->Interactable());
  // Still fading out, the closed show no longer holds them.
  ui->Show(&popup);
  EXPECT_TRUE(ui->buttonCash->Interactable());
}

TEST_F(UiTest, TheHudWaitsForItsTutorialStep) {
  Panel& hud = AddPanel("PanelInGame", false);
  ui->panelInGame = &hud;
  bool stepShown = false;
  // The hook reads stepShown by reference, so the same function refuses the first Show and allows
  // the second. It also compares the tag, so asking for any other step would keep the HUD closed.
  ui->tutorial.hasShown = [&](std::string_view tag) { return stepShown && tag == UIManager::kHudStep; };
  ui->Show(&hud);
  EXPECT_FALSE(hud.IsOpen());
  stepShown = true;
  ui->Show(&hud);
  EXPECT_TRUE(hud.IsOpen());
}

TEST_F(UiTest, ViewsArePublishedWithoutSpacesExceptTheHud) {
  std::vector<std::string> events;
  // Both panels are shown but one event is expected: the HUD publishes none, and "Panel Store"
  // loses its space in the event's name.
  ui->designEvent = [&](const std::string& e) { events.push_back(e); };
  Panel& hud = AddPanel("PanelInGame", false);
  ui->panelInGame = &hud;
  Panel& store = AddPanel("Panel Store");
  ui->Show(&hud);
  ui->Show(&store);
  EXPECT_THAT(events, ElementsAre("UI:PanelView:PanelStore"));
}

// Five panels placed in the manager's own slots, since the back key treats some of them by role:
// the HUD is where it returns to and the quit panel is what it opens from there.
class BackKeyTest : public UiTest {
 protected:
  BackKeyTest() {
    // The second argument tells whether the back key may dismiss the panel. The HUD and the event
    // panel are made with false.
    hud = &AddPanel("PanelInGame", false);
    quit = &AddPanel("PanelQuit");
    store = &AddPanel("PanelStore");
    popup = &AddPanel("PanelChoice");
    locked = &AddPanel("PanelEvent", false);
    ui->panelInGame = hud;
    ui->panelQuit = quit;
    ui->panelStore = store;
    ui->panelChoice = popup;
    ui->panelEvent = locked;
  }
  // Half a second outlasts the fades. Tests call this between steps because the key is ignored
  // while the HUD fades in, and a closing panel counts as open until its fade ends.
  void Settle() { RunFor(0.5); }
  Panel *hud, *quit, *store, *popup, *locked;
};

TEST_F(BackKeyTest, OnTheShownHudOpensTheQuitPromptAndBackAgainReturns) {
  ui->Show(hud);
  // A tenth of a second leaves the HUD in the middle of its fade.
  RunFor(0.1);
  ui->PressBack();
  Settle();
  EXPECT_THAT(Open(), ElementsAre("PanelInGame")) << "still fading in: the key does nothing";

  ui->PressBack();
  Settle();
  EXPECT_THAT(Open(), ElementsAre("PanelQuit"));
  ui->PressBack();
  Settle();
  EXPECT_THAT(Open(), ElementsAre("PanelInGame")) << "the empty slot returns to the HUD";
}

TEST_F(BackKeyTest, EscapeTheBackButtonAndReturnRunItInTheirFrameOnly) {
  engine::Keys keys;
  ui->Show(hud);
  Settle();
  // The press lives for exactly one frame: EndFrame clears it before Settle runs many more. A
  // press seen twice would open the quit prompt and then close it again, and the checks below
  // would fail.
  auto pressThenFrame = [&](SDL_Keycode key) {
    keys.Press(key);
    Frames(1);
    keys.EndFrame();
    Settle();
  };
  // A key that means nothing here comes first, to show that not every key press counts as back.
  pressThenFrame(SDLK_SPACE);
  EXPECT_THAT(Open(), ElementsAre("PanelInGame"));
  // Each key is pressed twice, to the quit prompt and back to the HUD, so the next key starts from
  // the same state.
  for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK, SDLK_RETURN}) {
    pressThenFrame(key);
    EXPECT_THAT(Open(), ElementsAre("PanelQuit")) << key;
    pressThenFrame(key);
    EXPECT_THAT(Open(), ElementsAre("PanelInGame")) << key;
  }
}

// The first press closes the popup, opens the store from the slot and empties the slot. The second
// finds it empty and falls back to the HUD.
TEST_F(BackKeyTest, UsesTheReturnSlotOnce) {
  ui->Show(popup);
  ui->panelBefore = store;
  Settle();
  ui->PressBack();
  Settle();
  EXPECT_THAT(Open(), ElementsAre("PanelStore"));
  EXPECT_EQ(ui->panelBefore, nullptr);
  ui->PressBack();
  Settle();
  EXPECT_THAT(Open(), ElementsAre("PanelInGame"));
}

// The popup still closes, but the event panel stays, and while it does neither the slot's panel
// nor the HUD may open. The slot keeps its store for a later press.
TEST_F(BackKeyTest, ANonDismissablePanelStaysAndNothingElseOpens) {
  ui->Show(locked);
  ui->Show(popup);
  ui->panelBefore = store;
  Settle();
  ui->PressBack();
  Settle();
  EXPECT_THAT(Open(), ElementsAre("PanelEvent"));
  EXPECT_EQ(ui->panelBefore, store);
}

TEST_F(BackKeyTest, DoesNothingUnderTheTutorialOrTheBanner) {
  // The key is blocked while the tutorial's object is active. Switching that object off is enough
  // to free it, as the second half shows.
  engine::Object& overlay = ActiveScene().CreateObject("Tutorial");
  ui->tutorial.object = &overlay;
  ui->Show(popup);
  Settle();
  ui->PressBack();
  Settle();
  EXPECT_THAT(Open(), ElementsAre("PanelChoice"));
  overlay.SetActive(false);
  ui->PressBack();
  Settle();
  EXPECT_THAT(Open(), ElementsAre("PanelInGame"));
}

// The back key's low click, on the baked sounds.
class BackKeyClickTest : public BackKeyTest {
 protected:
  BackKeyClickTest()
      : audio(std::make_unique<engine::Audio>(engine::Audio::OpenLoopback({.assetDir = PAWTALLOW_ASSET_DIR}, 44100))) {
    auto manifest = engine::ReadSoundManifest(std::filesystem::path(PAWTALLOW_ASSET_DIR) / "audio" / "sounds.json");
    // The hold lasts to the end of the constructor, so it covers both the adding of the manager
    // and the building of its sources.
    engine::WakeHold hold(*world);
    manager = &ActiveScene().CreateObject("Audio Manager").AddComponent<AudioManager>();
    if (manifest) BuildAudioSources(*manager, *audio, *manifest);
  }
  // The audio member belongs to this class and would be destroyed before the base fixture's world.
  // Resetting the world here turns that order round.
  ~BackKeyClickTest() override { world.reset(); }  // the sources go before their device
  // Tells whether effect sound 1 is playing at the lowered pitch of 0.8, then stops it. The stop
  // makes each answer concern only the latest press: without it a click from one press could still
  // be heard at the next question.
  bool Clicked() {
    SoundSource& button = *manager->effectSounds.at(1);
    const bool clicked = button.IsPlaying() && std::abs(button.Pitch() - 0.8f) < 1e-4f;
    button.Stop();
    return clicked;
  }
  std::unique_ptr<engine::Audio> audio;
  AudioManager* manager = nullptr;
};

TEST_F(BackKeyClickTest, ClicksLowOnlyWhenTheKeyDidSomething) {
  // The manifest may fail to load, which leaves the list empty. Stopping here gives a clear
  // failure instead of an exception from at(1) in Clicked.
  ASSERT_GT(manager->effectSounds.size(), 1u);
  ui->Show(hud);
  RunFor(0.1);
  // The sound is asked about straight after the press, before Settle, because half a second of
  // frames could let a short click run out.
  ui->PressBack();
  EXPECT_FALSE(Clicked()) << "the HUD is still fading in";
  Settle();
  ui->PressBack();
  EXPECT_TRUE(Clicked()) << "the HUD closed and the quit prompt opened";
  Settle();
  ui->Show(locked);
  ui->PressBack();
  EXPECT_FALSE(Clicked()) << "a panel that cannot be dismissed stopped the key";
  // The back key cannot close this panel, so the test hides it directly before it goes on.
  ui->Hide(locked);
  Settle();
  ui->Show(store);
  Settle();
  ui->PressBack();
  EXPECT_TRUE(Clicked());
}

TEST_F(BackKeyTest, HideAllPanelsClosesEveryOpenPanelDismissableOrNot) {
  ui->Show(hud);
  // The HUD and this panel both refuse the back key, so their closing shows that HideAllPanels
  // does not look at that setting.
  ui->Show(locked);
  ui->Show(store);
  Settle();
  ui->HideAllPanels();
  Settle();
  EXPECT_THAT(Open(), ElementsAre());
}

TEST_F(UiTest, ARotatingGradientTurnsOnceATourWhileShown) {
  Panel& panel = AddPanel("PanelStore");
  engine::UiGradient& gradient = panel.GetObject().AddComponent<engine::UiGradient>();
  panel.backgroundGradient = &gradient;
  panel.rotateGradient = true;
  // The angle starts away from 0 so that the reset done by Show can be seen.
  gradient.SetAngle(45);
  ui->Show(&panel);
  EXPECT_FLOAT_EQ(gradient.Angle(), 0);
  RunFor(2.5);
  EXPECT_NEAR(gradient.Angle(), 90, 0.5f) << "linear, 360 degrees in 10 s";
  // 12.5 s in all is one full turn of 10 s and a quarter of the next, so the angle is 90 again and
  // has not grown to 450.
  RunFor(10);
  EXPECT_NEAR(gradient.Angle(), 90, 0.5f) << "each loop starts again at 0";
  ui->Hide(&panel);
  const float stopped = gradient.Angle();
  RunFor(1);
  // An exact comparison, because a stopped tween writes nothing more to the angle.
  EXPECT_EQ(gradient.Angle(), stopped);

  Panel& still = AddPanel("PanelRate");
  engine::UiGradient& plain = still.GetObject().AddComponent<engine::UiGradient>();
  still.backgroundGradient = &plain;
  plain.SetAngle(45);
  ui->Show(&still);
  RunFor(1);
  EXPECT_EQ(plain.Angle(), 45) << "without rotateGradient it stays";
}

TEST_F(UiTest, TheCurrencyBarSlidesInAndOut) {
  engine::Object& bar = ActiveScene().CreateObject("CurrencyIndicator", &canvas->GetObject());
  ui->currencyIndicator = &bar.ReplaceTransform<engine::RectTransform>();
  ui->HideCurrencyIndicator();
  RunFor(0.5);
  const float halfway = ui->currencyIndicator->AnchoredPosition().y;
  // OutCubic at half time is 1 - 0.5^3 = 0.875, so the bar is near 87.5 of its 100. A linear slide
  // would be at 50.
  EXPECT_GT(halfway, 50) << "OutCubic is past half at half time";
  EXPECT_LT(halfway, 100);
  RunFor(0.6);
  EXPECT_FLOAT_EQ(ui->currencyIndicator->AnchoredPosition().y, 100);
  ui->HideCurrencyIndicator();
  // Both calls come with no frame between them. If the slide out went on, two tweens would write
  // the same y and the bar might not end at 0.
  ui->ShowCurrencyIndicator();  // the slide out is stopped
  RunFor(1.1);
  EXPECT_FLOAT_EQ(ui->currencyIndicator->AnchoredPosition().y, 0);
}

TEST_F(UiTest, EveryFormOfTheRewardSwitchShowsEveryClaim) {
  std::vector<engine::Object*> claims;
  for (const char* placement : {"InstantCash", "Quiz", "DogShow"}) {
    claims.push_back(&ActiveScene().CreateObject(std::string("Claim") + placement, &canvas->GetObject()));
    ui->rewardButtonGroups.push_back({placement, 1, claims.back()});
  }
  // The three ways to call the switch, each with a label so that a failure names the form and the
  // claim.
  const std::vector<std::pair<const char*, std::function<void()>>> forms = {
      {"plain", [&] { ui->SwitchAdWatchButtons(); }},
      {"no video", [&] { ui->SwitchAdWatchButtons(false); }},
      {"routine", [&] { ui->SwitchAdWatchButtonsAsync(); }},
  };
  for (const auto& [form, call] : forms) {
    // The claims are switched off before each form, or the later forms would pass on what the
    // first one did.
    for (engine::Object* claim : claims) claim->SetActive(false);
    call();
    for (engine::Object* claim : claims) EXPECT_TRUE(claim->ActiveSelf()) << form << " " << claim->Name();
  }
  ui->SwitchAdWatchButtonsAsync();  // stops the routine that runs, if any, and starts again
  EXPECT_TRUE(claims[0]->ActiveSelf());
}

TEST_F(UiTest, TheQuizButtonAndTheStaffBoxes) {
  engine::Object& quiz = ActiveScene().CreateObject("ButtonQuiz", &canvas->GetObject());
  ui->buttonQuiz = &quiz;
  // Each state comes twice in a row, so both a change and a repeat of the same state are checked.
  for (bool state : {false, false, true, true}) {
    ui->SwitchQuizButton(state);
    EXPECT_EQ(quiz.ActiveSelf(), state);
  }

  engine::Object& x2 = ActiveScene().CreateObject("BoxX2", &canvas->GetObject());
  engine::Object& away = ActiveScene().CreateObject("BoxAway", &canvas->GetObject());
  // Both boxes start hidden, so the checks below prove that ShowStaffHired turned them on.
  x2.SetActive(false);
  away.SetActive(false);
  ui->boxesHiredPermanentX2Boost = {&x2};
  ui->boxesHiredAwayProfitsBoost = {&away};
  engine::Object& label = ActiveScene().CreateObject("AwayTime", &canvas->GetObject());
  ui->awayTimeText = &label.AddComponent<engine::Text>();
  ui->ShowStaffHired();
  EXPECT_TRUE(x2.ActiveSelf());
  EXPECT_TRUE(away.ActiveSelf());
  EXPECT_EQ(ui->awayTimeText->String(), "10h <size=55%>MAX</size>");
}

// --- Toasts -------------------------------------------------------------------------------------------

class ToastTest : public UiTest {
 protected:
  // Builds four toast views in their resting state, with canvas and object both off, and gives
  // them to the manager. They are hidden before the manager gets them, so the first toast starts
  // from an empty stack.
  ToastTest() {
    for (int i = 0; i < 4; ++i) {
      engine::Object& o = ActiveScene().CreateObject("Message" + std::to_string(i), &canvas->GetObject());
      auto& rect = o.ReplaceTransform<engine::RectTransform>();
      Message& m = o.AddComponent<Message>();
      m.myRT = &rect;
      m.myCanvasGroup = &o.AddComponent<engine::CanvasGroup>();
      m.myCanvas = &o.AddComponent<engine::Canvas>();
      m.textMessage = &ActiveScene().CreateObject("Text", &o).AddComponent<engine::Text>();
      m.myCanvas->SetEnabled(false);
      o.SetActive(false);
      ui->messages.push_back(&m);
      views.push_back(&m);
    }
  }
  // The text of each view that shows, newest first, with its y and scale.
  struct Shown {
    std::string text;
    float y, scale;
  };
  std::vector<Shown> Showing() {
    std::vector<Shown> out;
    // The manager keeps its list newest first and moves views within it as toasts come, so this
    // order is the order on the screen.
    for (Message* m : ui->messages) {
      if (m->GetObject().ActiveSelf())
        out.push_back({m->textMessage->String(), m->Rect().AnchoredPosition().y, m->Rect().LocalScale().x});
    }
    return out;
  }
  // The same views in the order they were made. It does not change when the manager's list does,
  // so tests that need one particular view take it from here.
  std::vector<Message*> views;
};

TEST_F(ToastTest, NewestOnTopOlderPushedDownAndShrunkOldestDropped) {
  for (const char* text : {"one", "two", "three"}) {
    ui->ShowMessage(text);
    // The gap is shorter than a toast's life, so all three are up together.
    RunFor(0.2);
  }
  RunFor(0.6);
  auto shown = Showing();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].text, "three");
  // Each step down the stack moves a toast by 110 and takes 0.1 off its scale: -170 at 1, -280 at
  // 0.9, -390 at 0.8.
  EXPECT_FLOAT_EQ(shown[0].y, -170);
  EXPECT_NEAR(shown[0].scale, 1, 1e-4);
  EXPECT_EQ(shown[1].text, "two");
  EXPECT_FLOAT_EQ(shown[1].y, -280);
  EXPECT_NEAR(shown[1].scale, 0.9f, 1e-4);
  EXPECT_EQ(shown[2].text, "one");
  EXPECT_FLOAT_EQ(shown[2].y, -390);
  EXPECT_NEAR(shown[2].scale, 0.8f, 1e-4);

  ui->ShowMessage("four");
  RunFor(0.6);
  shown = Showing();
  // The view at the end of the list always drops out, so with four views "one" disappears when the
  // fourth message arrives.
  ASSERT_EQ(shown.size(), 3u) << "four views show at most three toasts";
  EXPECT_EQ(shown[0].text, "four");
  EXPECT_EQ(shown[2].text, "two");
}

TEST_F(ToastTest, AToastFlashesAndStretchesItsFlashOnUnscaledTime) {
  Message& m = *views[0];
  engine::Object& flash = ActiveScene().CreateObject("Flash", &m.GetObject());
  m.popTransform = &flash.ReplaceTransform<engine::RectTransform>();
  m.popImage = &flash.AddComponent<engine::Image>();
  m.popImage->SetEnabled(false);
  // With the time scale at 0 any tween on scaled time would stand still, and the checks below
  // would find the flash unchanged.
  world->GetClock().SetTimeScale(0);  // a paused game still shows its notices
  m.Show("New area available!");
  EXPECT_TRUE(m.popImage->Enabled());
  EXPECT_FLOAT_EQ(m.popImage->Color().a, 1);
  RunFor(0.5);
  EXPECT_GT(m.popTransform->LocalScale().y, 1.4f);
  // At half time OutCubic leaves 1 - 0.875 = 0.125 of the alpha.
  EXPECT_LT(m.popImage->Color().a, 0.2f) << "OutCubic fades most of it in the first half";
  EXPECT_NEAR(m.Rect().LocalScale().x, 1, 1e-3) << "the bubble has popped in";
  // 1.05 s in all is just past the end of the flash, when its image is switched off and the
  // stretch holds its final values.
  RunFor(0.55);
  EXPECT_FALSE(m.popImage->Enabled());
  EXPECT_NEAR(m.popTransform->LocalScale().x, 1.25f, 1e-3);
  EXPECT_NEAR(m.popTransform->LocalScale().y, 1.75f, 1e-3);
  world->GetClock().SetTimeScale(1);
}

TEST_F(ToastTest, ASingleViewHidesTheToastItShows) {
  // A list of one makes the newest view also the last one, and the last one is hidden. The manager
  // therefore needs at least two views for a toast to stay up.
  ui->messages = {views[0]};
  ui->ShowMessage("alone");
  RunFor(0.6);
  EXPECT_FALSE(views[0]->GetObject().ActiveSelf()) << "the last view always drops out";
}

TEST_F(ToastTest, EachHidesFiveSecondsAfterItsLastShow) {
  Message& m = *views[0];
  m.Show("saved");
  RunFor(3);
  m.Show("saved again");
  // Now 6 s after the first show and 3 s after the second. A first timer left running would have
  // hidden the toast at 5 s; the second is due at 8 s, and the next wait goes to 8.6 s to leave
  // room for the hiding itself.
  RunFor(3);
  EXPECT_TRUE(m.GetObject().ActiveSelf()) << "the first show's timer was stopped";
  RunFor(2.6);
  EXPECT_FALSE(m.GetObject().ActiveSelf());
  EXPECT_FALSE(m.myCanvas->Enabled());
}

// --- Cost of a closed panel ---------------------------------------------------------------------------

TEST_F(UiTest, AClosedPanelCostsNothingInAFrame) {
  Panel& open = AddPanel("PanelInGame", false);
  Frames(2);
  // The count is taken before the closed panel exists, so anything its children add to the update
  // list would show as a difference.
  const size_t updates = world->UpdateListSize();
  Panel& closed = AddPanel("PanelStore");
  // A closed panel full of graphics and a control with a per-frame update.
  for (int i = 0; i < 20; ++i) {
    engine::Object& o = ActiveScene().CreateObject("Item", &closed.GetObject());
    o.ReplaceTransform<engine::RectTransform>();
    o.AddComponent<engine::Shape>();
    o.AddComponent<engine::Button>();
  }
  ui->Show(&open);
  // The show tween has to be over before the count is compared, or its own work could be mistaken
  // for a cost of the closed panel.
  RunFor(0.5);
  EXPECT_EQ(world->UpdateListSize(), updates);
  // One request first, so that the rebuild caused by the show is done before the counter is read.
  canvas->GetDrawList();
  const auto rebuilds = canvas->Rebuilds();
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    canvas->GetDrawList();  // as the drawing asks for it
  }
  EXPECT_EQ(canvas->Rebuilds(), rebuilds) << "a steady frame rebuilds nothing";
  // The counters alone would not notice graphics drawn from a closed panel, so the drawn list is
  // checked for its children as well.
  for (engine::Graphic* g : canvas->DrawnGraphics()) EXPECT_FALSE(g->GetObject().IsChildOf(closed.GetObject()));
}

}  // namespace
}  // namespace paw::testing
