// Panels' show and hide records and listeners, the back key with the return slot, the toast stack, and what
// a closed panel costs.
#include "game/ui/panel.h"

#include <gmock/gmock.h>

#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/text.h"
#include "engine/input/keys.h"
#include "game/ui/message.h"
#include "ui_fixture.h"

namespace paw::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(UiTest, ShowRunsEveryRecordAndHidesTheWorldOncePerFinishedTween) {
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
  EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 0.7f);
  EXPECT_FLOAT_EQ(panel.Group().Alpha(), 0);
  RunFor(0.25);
  EXPECT_THAT(worldCalls, ElementsAre(false)) << "the shorter tween has ended";
  RunFor(0.25);
  EXPECT_THAT(worldCalls, ElementsAre(false, false));
  EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 1);
  EXPECT_FLOAT_EQ(panel.Group().Alpha(), 1);

  ui->Hide(&panel);
  EXPECT_THAT(worldCalls, ElementsAre(false, false, true)) << "the world comes back at once";
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(panel.IsOpen()) << "open until the hide tween ends";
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
  ui->buttonCash->SetInteractable(false);
  ui->Hide(&panel);
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(ui->buttonCash->Interactable());
}

TEST_F(UiTest, TheHudWaitsForItsTutorialStep) {
  Panel& hud = AddPanel("PanelInGame", false);
  ui->panelInGame = &hud;
  bool stepShown = false;
  ui->tutorial.hasShown = [&](std::string_view tag) { return stepShown && tag == UIManager::kHudStep; };
  ui->Show(&hud);
  EXPECT_FALSE(hud.IsOpen());
  stepShown = true;
  ui->Show(&hud);
  EXPECT_TRUE(hud.IsOpen());
}

TEST_F(UiTest, ViewsArePublishedWithoutSpacesExceptTheHud) {
  std::vector<std::string> events;
  ui->designEvent = [&](const std::string& e) { events.push_back(e); };
  Panel& hud = AddPanel("PanelInGame", false);
  ui->panelInGame = &hud;
  Panel& store = AddPanel("Panel Store");
  ui->Show(&hud);
  ui->Show(&store);
  EXPECT_THAT(events, ElementsAre("UI:PanelView:PanelStore"));
}

class BackKeyTest : public UiTest {
 protected:
  BackKeyTest() {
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
  void Settle() { RunFor(0.5); }
  Panel *hud, *quit, *store, *popup, *locked;
};

TEST_F(BackKeyTest, OnTheShownHudOpensTheQuitPromptAndBackAgainReturns) {
  ui->Show(hud);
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
  auto pressThenFrame = [&](SDL_Keycode key) {
    keys.Press(key);
    Frames(1);
    keys.EndFrame();
    Settle();
  };
  pressThenFrame(SDLK_SPACE);
  EXPECT_THAT(Open(), ElementsAre("PanelInGame"));
  for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK, SDLK_RETURN}) {
    pressThenFrame(key);
    EXPECT_THAT(Open(), ElementsAre("PanelQuit")) << key;
    pressThenFrame(key);
    EXPECT_THAT(Open(), ElementsAre("PanelInGame")) << key;
  }
}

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

// --- Toasts -------------------------------------------------------------------------------------------

class ToastTest : public UiTest {
 protected:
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
    for (Message* m : ui->messages) {
      if (m->GetObject().ActiveSelf())
        out.push_back({m->textMessage->String(), m->Rect().AnchoredPosition().y, m->Rect().LocalScale().x});
    }
    return out;
  }
  std::vector<Message*> views;
};

TEST_F(ToastTest, NewestOnTopOlderPushedDownAndShrunkOldestDropped) {
  for (const char* text : {"one", "two", "three"}) {
    ui->ShowMessage(text);
    RunFor(0.2);
  }
  RunFor(0.6);
  auto shown = Showing();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].text, "three");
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
  ASSERT_EQ(shown.size(), 3u) << "four views show at most three toasts";
  EXPECT_EQ(shown[0].text, "four");
  EXPECT_EQ(shown[2].text, "two");
}

TEST_F(ToastTest, EachHidesFiveSecondsAfterItsLastShow) {
  Message& m = *views[0];
  m.Show("saved");
  RunFor(3);
  m.Show("saved again");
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
  RunFor(0.5);
  EXPECT_EQ(world->UpdateListSize(), updates);
  const auto rebuilds = canvas->Rebuilds();
  Frames(30);
  EXPECT_EQ(canvas->Rebuilds(), rebuilds) << "a steady frame rebuilds nothing";
  for (engine::Graphic* g : canvas->DrawnGraphics()) EXPECT_FALSE(g->GetObject().IsChildOf(closed.GetObject()));
}

}  // namespace
}  // namespace paw::testing
