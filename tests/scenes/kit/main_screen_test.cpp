// The main screen, the quit prompt, the popups and the kit's sheets drawn off screen: their draw calls,
// their touch areas, the quit prompt's round trip, the tabs' gold and the switch's knob. The pictures go to the build's
// test-pictures folder.
#include "scenes/hud/main_screen.h"

#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include "engine/canvas/controls.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/text.h"
#include "game/presentation/bonus_overlay.h"
#include "game/presentation/earn_effect.h"
#include "game/ui/button_animate.h"
#include "game/ui/message.h"
#include "game/ui/panel.h"
#include "game/ui/popups.h"
#include "game/ui/progress.h"
#include "scenes/kit/portraits.h"
#include "screen_fixture.h"

namespace paw::testing {
namespace {

// The whole main screen on the shared test canvas. SetUp shows no panel itself, so a test that
// draws shows panelInGame first.
class MainScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Backdrop();
    screen = hud::BuildMainScreen(canvas->GetObject(), *ui, {});
    // No hub is bound here, so the counters get fixed sample text. The size tags bring rich text
    // into the drawing as well.
    screen.cash.amount->SetText("128<size=75%>.45<size=100%> k");
    screen.cash.income->SetText("9.36 k / min");
    screen.gems.amount->SetText("1,240");
  }
  hud::MainScreen screen;
};

TEST_F(MainScreenTest, DrawsInAtMostTwelveCalls) {
  ui->Show(screen.panelInGame);
  // The banner mixes an icon, two text sizes and a line break, and all of it has to fit in the
  // same twelve calls.
  ui->ShowMessage("<sprite name=\"tick\"> MISSION COMPLETED<br><size=62%>Upgrade the Restaurant");
  RunFor(1);
  EXPECT_LE(Draw("main-screen"), 12);
}

TEST_F(MainScreenTest, TheQuitPromptDrawsInAtMostThirtyCallsAndStayReturnsToTheHud) {
  // The HUD has to be open before PressBack, since the test follows the step from it to the prompt
  // and back.
  ui->Show(screen.panelInGame);
  RunFor(0.5);
  ui->PressBack();
  RunFor(0.6);
  EXPECT_FALSE(screen.panelInGame->IsOpen());
  ASSERT_TRUE(screen.panelQuit->IsOpen());
  EXPECT_LE(Draw("quit-prompt"), 30);

  // The button is found by the names of its parents, so renaming Frame, Box or ButtonStay breaks
  // this line with a null pointer.
  auto* stay = screen.panelQuit->GetObject().Find("Frame/Box/ButtonStay")->GetComponent<engine::Button>();
  stay->Press();
  RunFor(0.6);
  EXPECT_TRUE(screen.panelInGame->IsOpen());
  EXPECT_FALSE(screen.panelQuit->IsOpen());
}

TEST_F(MainScreenTest, TheBonusBannerShowsAndLeaves) {
  ui->Show(screen.panelInGame);
  screen.bonusOverlay->Show(screen.bonusOverlay->bonusMarketingBoost, 1);
  RunFor(0.6);
  EXPECT_LE(Draw("bonus-banner"), 12);
  EXPECT_TRUE(screen.bonusOverlay->GetObject().ActiveSelf());
  // The banner is checked at 0.6 seconds and again at 2.2, so it must end by itself between the
  // two.
  RunFor(1.6);
  EXPECT_FALSE(screen.bonusOverlay->GetObject().ActiveSelf());
}

TEST_F(MainScreenTest, CoinsAndGemsFlyIntoTheirCountersAndLeaveNothingBehind) {
  ui->Show(screen.panelInGame);
  RunFor(0.5);
  for (EarnEffect* effect : {screen.earnEffectCash, screen.earnEffectGem}) {
    // Without icons the loops below would pass having checked nothing.
    ASSERT_FALSE(effect->earningTransforms.empty());
    effect->Animate();
  }
  // Short enough to catch the icons in mid-flight; the three seconds further down leave time for
  // the last of them to land.
  RunFor(0.4);
  EXPECT_LE(Draw("earn-effects"), 16);
  for (EarnEffect* effect : {screen.earnEffectCash, screen.earnEffectGem}) {
    // Under way: every icon shows, away from the counter it flies to.
    for (engine::RectTransform* icon : effect->earningTransforms) {
      EXPECT_TRUE(icon->GetObject().ActiveSelf());
      // The anchored position is the offset from the counter, so its length is the distance still
      // to fly.
      EXPECT_GT(glm::length(icon->AnchoredPosition()), 100.0f);
    }
  }
  RunFor(3);
  for (EarnEffect* effect : {screen.earnEffectCash, screen.earnEffectGem}) {
    for (engine::RectTransform* icon : effect->earningTransforms) EXPECT_FALSE(icon->GetObject().ActiveSelf());
  }
}

TEST_F(MainScreenTest, TheMissionButtonShowsACompletedMission) {
  // The next checks read through this pointer, so a missing image stops the test here.
  ASSERT_NE(screen.missions.animate->popImage, nullptr);
  ui->SwitchMissionButtonIcon(true);
  // No frame runs between the switch and the checks: icon, colour and pop have to change within
  // the call.
  EXPECT_TRUE(screen.missions.animate->popImage->Enabled()) << "the button pops";
  EXPECT_EQ(screen.missions.icon->String(), kit::IconMarkup("tick"));
  // The expected colour is taken from the kit's own palette, so a new shade of green needs no
  // change here.
  EXPECT_EQ(screen.missions.face->Style().faceTop, kit::Hex(kit::ColoursOf(kit::Tone::Green).top));
  // Switching back has to restore both the icon and the red face, or a finished mission would go
  // on showing as complete.
  ui->SwitchMissionButtonIcon(false);
  EXPECT_EQ(screen.missions.icon->String(), kit::IconMarkup("missions"));
  EXPECT_EQ(screen.missions.face->Style().faceTop, kit::Hex(kit::ColoursOf(kit::Tone::Red).top));
}

TEST_F(MainScreenTest, TheTooltipFitsItsTextAndTheGemPromptShowsThePrice) {
  ui->Show(screen.panelInGame);
  // The tooltip is used through the manager, as a panel would do it, so the manager must hold the
  // one built with this screen.
  ASSERT_EQ(ui->popupInfo, screen.popupInfo);
  PopupInfo& tip = *ui->popupInfo;
  tip.SetHeader("CAPACITY");
  tip.SetBody("Guests the hotel can hold at once. Build and upgrade rooms to make space for more.");
  tip.SetWidth(560);
  tip.SetLocation("UP");
  tip.SetTarget(*engine::RectOf(*screen.stats.object));
  tip.Show(8);
  PopupPrompt& prompt = *screen.gemPrompt;
  engine::Object* bought = nullptr;
  // A fixed price for whatever is asked about; the label must show it as "120".
  prompt.getPrice = [](engine::Object*) { return 120; };
  // The pointer starts as null and is captured by reference, so it can only change if the confirm
  // button really calls back.
  prompt.attemptToBuy = [&bought](engine::Object* row) { bought = row; };
  // The object given to Show is the one that attemptToBuy must get back when the purchase is
  // confirmed.
  prompt.Show(screen.store.object);
  RunFor(0.8);
  // The layout is brought up to date before the tooltip's height is read.
  canvas->Refresh();
  // The body wraps at the width of 560 set above. A height over 160 shows that the box grew with
  // its text, and one under 360 that it did not grow much too far.
  EXPECT_GT(tip.RT->Size().y, 160) << "two lines of body and a heading";
  EXPECT_LT(tip.RT->Size().y, 360);
  EXPECT_EQ(prompt.textPrice->String(), "120");
  EXPECT_LE(Draw("popups"), 16);
  auto* confirm = prompt.GetObject().Find("Box/ButtonConfirm")->GetComponent<engine::Button>();
  confirm->Press();
  EXPECT_EQ(bought, screen.store.object);
  // Confirming also closes the prompt, which is given 0.3 seconds to leave.
  RunFor(0.3);
  EXPECT_FALSE(prompt.GetObject().ActiveSelf());
}

TEST_F(MainScreenTest, EveryControlIsAtLeastAFingerWide) {
  ui->Show(screen.panelInGame);
  // The prompt is opened over the HUD so that the controls of both are measured in one pass.
  ui->Show(screen.panelQuit);
  RunFor(0.6);
  int checked = 0;
  for (engine::Selectable* control : engine::Selectable::All()) {
    engine::Graphic* g = control->TargetGraphic();
    ASSERT_NE(g, nullptr) << control->GetObject().Name();
    const glm::vec4 pad = g->TouchPadding();
    // The area a finger can hit is the drawn size plus the padding on each side: a picture 60 wide
    // with 20 on the left and 20 on the right counts as 100.
    const glm::vec2 size = g->Rect().Size() + glm::vec2(pad.x + pad.z, pad.y + pad.w);
    EXPECT_GE(size.x, kit::kMinTouch) << control->GetObject().Name();
    EXPECT_GE(size.y, kit::kMinTouch) << control->GetObject().Name();
    ++checked;
  }
  // A floor on the count, because an empty list of controls would pass the loop without a single
  // check.
  EXPECT_GE(checked, 17);
}

// The kit's pieces laid out as the kit's picture shows them, on two sheets: buttons at rest, pressed and
// locked, round buttons, the two-line button and the MAX tag, tabs, bars, milestones, rings and the stack,
// three toasts; then switches, sliders, fields, the open dropdown, a box and a well; then the cards and packs.
class KitSheetTest : public ScreenTest {
 protected:
  // Where a piece goes in the sheet's content, by its top-left corner measured from the content's top left.
  static kit::Place Spot(float x, float y, glm::vec2 size) { return kit::At({0, 1}, {x, -y}, size); }
  // Turns a distance from the top into a height from the bottom, which is how the round buttons
  // are placed.
  static constexpr float kContentHeight = 1272;

  // Puts each sheet on a panel of its own and remembers the panel for ShowAll. The returned object
  // is the sheet's content, into which the caller places its pieces.
  engine::Object& NewSheet(const std::string& name) {
    Panel& panel = MakePanel(canvas->GetObject(), name);
    panel.animationsShow = Panel::FadeInAnimations();
    panel.animationsHide = Panel::FadeOutAnimations();
    panels.push_back(&panel);
    return *kit::Sheet(panel.GetObject(), 0x5560F5, 0x34188E, "PAWTALLOW KIT", nullptr).content;
  }

  // Builds the first sheet and keeps the pieces that ShowAll or a test will need again. It has to
  // run before ShowAll, which only acts on what it finds.
  void BuildPieces() {
    engine::Object& c = NewSheet("PanelKit");
    const kit::Tone tones[] = {kit::Tone::Green, kit::Tone::Gold, kit::Tone::Blue, kit::Tone::Purple, kit::Tone::Red};
    const char* labels[] = {"<sprite name=\"cash\"> 12<size=75%>.60<size=100%> k", "COLLECT", "NEXT",
                            "<sprite name=\"gem\"> 25", "QUIT"};
    for (int row = 0; row < 3; ++row)
      for (int i = 0; i < 5; ++i) {
        // A grid of steps 202 wide and 120 high: the last button, column 4 of row 2, has its
        // corner at 820, 246 and ends at 340, just above the PLAY button at 346.
        kit::ButtonParts b = kit::ToneButton(c, "B", Spot(i * 202.0f + 12, row * 120.0f + 6, {176, 94}), tones[i],
                                             labels[i], nullptr, 40);
        // Row 0 stays at rest, row 1 is kept for ShowAll to press, and row 2 is locked at once.
        if (row == 1) pressed.push_back(b);
        if (row == 2) kit::SetLocked(b, tones[i], true);
      }
    // 862 from the bottom is 410 from the top, the same centre line as PLAY (346 + 128 / 2) and
    // the MAX tag (370 + 80 / 2).
    const float roundY = kContentHeight - 410;
    kit::RoundButton(c, "Close", {60, roundY}, 110, kit::Tone::Red, "close", {});
    kit::RoundButton(c, "Next", {190, roundY}, 110, kit::Tone::Blue, "arrow-right", {});
    kit::ButtonParts daily = kit::RoundButton(c, "Daily", {330, roundY}, 120, kit::Tone::Blue, "gift", "DAILY");
    kit::Badge(*daily.object, "!");
    kit::RoundButton(c, "Missions", {470, roundY}, 120, kit::Tone::Green, "tick-white", "MISSIONS");
    kit::TwoLineButton(c, "Play", Spot(570, 346, {270, 128}), kit::Tone::Green, "PLAY", "2 LEFT TODAY");
    kit::Tag(c, "Max", Spot(856, 370, {144, 80}), "MAX", "star");

    // The first tab starts as the chosen one and there is no callback, so the gold has to move
    // without help from the caller.
    tabs = kit::Tabs(c, "Tabs", Spot(0, 520, {600, 100}),
                     {"<sprite name=\"hammer\"> BUILD", "<sprite name=\"star\"> RENOVATE"}, 0, nullptr);
    kit::Bar(c, "Bar", Spot(0, 650, {290, 44}), kit::Tone::Green, "13/20").bar->SetProgress(0.65f);
    kit::Bar(c, "Timer", Spot(310, 650, {290, 44}), kit::Tone::Blue, "4m 12s").bar->SetProgress(0.3f);
    // Markers at 3, 6 and 10: a progress of 4 therefore reaches the first and not the second.
    milestones = &kit::MilestoneBar(c, "Milestones", Spot(20, 820, {560, 40}), 10, {{3, 0}, {6, 3}, {10, 5}});

    engine::Shape& box = kit::Box(c, "RingBox", Spot(620, 540, {380, 330}));
    engine::Object& b = box.GetObject();
    // The rings are children of the box and measured inside it. Their centres are 124 apart for a
    // width of 118, which leaves 6 between them and 7 at either side of the 380.
    rings.push_back(kit::Ring(b, "Ring", {66, 215}, 118, kit::Tone::Green, "38"));
    rings.push_back(kit::Ring(b, "Timer", {190, 215}, 118, kit::Tone::Gold, "6.4<size=60%>s"));
    rings.push_back(kit::Ring(b, "Max", {314, 215}, 118, kit::Tone::Purple, "MAX"));
    stack = &kit::StackRow(b, "Stack", kit::At({0.5f, 0}, {0, 40}, {340, 56}), 8);
    // Five of eight, so cell 4 is the last filled one and cell 5 the first empty one, counted from
    // 0.
    stack->SetProgress(5);

    const struct {
      float width, y;
      bool subLine;
      const char* text;
    } toastLooks[] = {
        {620, 920, true, "<sprite name=\"card-pack\"> MISSION PACK READY!<br><size=62%>All missions completed!"},
        {560, 1070, false, "<sprite name=\"hammer\"> New area available!"},
        {520, 1180, false, "<sprite name=\"gem\"> You need more Gems!"},
    };
    for (const auto& look : toastLooks) {
      Message& toast = kit::Toast(c, "Toast", look.width, look.subLine);
      toasts.push_back({&toast, look.text});
      const float h = look.subLine ? 124 : 88;
      // Places a toast by its centre, measured from the top middle of a content 1000 wide. For the
      // first, x is 310 + 10 - 500 = -180, which puts its left edge 10 from the content's, and y
      // is -(920 + 62) = -982.
      toast.Rect().SetAnchoredPosition({look.width / 2 + 10 - 500, -(look.y + h / 2)});
    }
  }

  // Seven controls in all: two switches, two sliders, two fields and a dropdown. The box and the
  // well at the end are only drawn. Tests rely on the order, with the ON switch and the untouched
  // field at index 0.
  void BuildControls() {
    engine::Object& c = NewSheet("PanelKitControls");
    switches.push_back(&kit::Switch(c, "On", Spot(20, 20, {150, 70}), true, nullptr));
    switches.push_back(&kit::Switch(c, "Off", Spot(220, 20, {150, 70}), false, nullptr));
    sliders.push_back(&kit::PawSlider(c, "Slider", Spot(40, 180, {400, 36}), 0.6f, nullptr));
    sliders.push_back(&kit::PawSlider(c, "Slider", Spot(40, 290, {400, 36}), 0.15f, nullptr));
    fields.push_back(&kit::Field(c, "Name", Spot(540, 10, {440, 90}), "Your dog's name", nullptr));
    fields.push_back(&kit::Field(c, "Typed", Spot(540, 150, {440, 90}), "Your dog's name", nullptr));
    dropdown = &kit::DropdownBox(c, "Breed", Spot(540, 320, {440, 90}), {"Welsh Corgi", "Beagle"}, 0, nullptr);
    kit::Box(c, "Box", Spot(0, 420, {460, 220}));
    kit::Well(c, "Well", Spot(0, 680, {460, 180}));
  }

  // Breed cards (common, rare with two copies, a completed epic, an icon, a locked one), the three reward
  // cards and the four packs, at 0.6 of their size.
  void BuildCards() {
    portraits = std::make_unique<scenes::PortraitLibrary>(PAWTALLOW_ASSET_DIR, Fonts());
    // The kit gets a plain pointer while the fixture keeps ownership. It is set before the cards
    // are built, since they take their portraits from it.
    kit::UsePortraits(portraits.get());
    engine::Object& c = NewSheet("PanelKitCards");
    constexpr float kScale = 0.6f, kPitch = 203;
    // After the portrait come the level, the lock, the number of copies, and the progress with its
    // goal. The corgi is thus level 2, unlocked, a single copy, with 3 of 4 cards. It must stay
    // first, because a test reads it back as cards[0].
    const kit::CardData breeds[] = {
        {kit::CardLook::Common, "Welsh Corgi", {}, "corgi-0", 2, false, 1, 3, 4},
        {kit::CardLook::Rare, "Siberian Husky", {}, "husky-0", 1, false, 2, 1, 3},
        {kit::CardLook::Epic, "Poodle", {}, "poodle-0", 3, false, 1, 0, 0, true},
        {kit::CardLook::Icon, "Balto", {}, "icon-balto", 0, false, 1, 2, 5},
        {kit::CardLook::Rare, "Shiba", {}, "shiba-0", 0, true, 1, 1, 3},
    };
    const kit::CardData rewards[] = {
        {kit::CardLook::Gems, "5"},
        {kit::CardLook::Cash, "24<size=70%>.80<size=100%> k"},
        {kit::CardLook::Tickets, "2"},
    };
    auto place = [&](const kit::CardData& data, float x, float y) {
      cards.push_back(kit::Card(c, "Card", Spot(x, y, kit::kCardSize), data));
      // The card is laid out at full size and only then scaled, so the sizes read inside it remain
      // unscaled.
      cards.back().object->GetTransform().SetLocalScale(glm::vec3(kScale, kScale, 1));
    };
    for (int i = 0; i < 5; ++i) place(breeds[i], 4 + i * kPitch, 20);
    for (int i = 0; i < 3; ++i) place(rewards[i], 4 + i * kPitch, 330);
    const kit::PackKind packs[] = {kit::PackKind::Standard, kit::PackKind::Premium, kit::PackKind::Mega,
                                   kit::PackKind::Mission};
    for (int i = 0; i < 4; ++i)
      kit::Pack(c, "Pack", Spot(i * 250.0f - 10, 650, kit::kPackSize), packs[i])
          .GetTransform()
          .SetLocalScale(glm::vec3(0.66f, 0.66f, 1));
  }

  void TearDown() override {
    // The kit must let go of the library before the fixture destroys it. This runs for sheets
    // without cards too, where it changes nothing.
    kit::UsePortraits(nullptr);
    ScreenTest::TearDown();
  }

  // Opens whatever sheets the test has built and puts their pieces into the states to be drawn.
  // Lists that were not filled are simply empty, so any mix of the Build functions works.
  void ShowAll() {
    for (Panel* panel : panels) panel->Show();
    // A finger goes down and is never lifted, which holds the row pressed for as long as the test
    // runs.
    for (kit::ButtonParts& b : pressed) b.animate->OnFingerDown();
    for (size_t i = 0; i < rings.size(); ++i) rings[i].ring->SetProgress(i == 0 ? 0.62f : i == 1 ? 0.35f : 1);
    // Only BuildPieces sets this pointer, so it is null for the other sheets.
    if (milestones != nullptr) milestones->SetProgress(4);
    for (auto& [toast, text] : toasts) toast->Show(text);
  }

  // The Build functions fill these; ShowAll and the tests read them. The pointers only refer to
  // objects that live under the canvas, while the portrait library is owned here.
  std::vector<Panel*> panels;
  std::vector<kit::ButtonParts> pressed, tabs;
  std::vector<kit::RingParts> rings;
  ProgressMilestone* milestones = nullptr;
  ProgressStack* stack = nullptr;
  std::vector<std::pair<Message*, std::string>> toasts;
  std::vector<engine::Toggle*> switches;
  std::vector<engine::Slider*> sliders;
  std::vector<engine::InputField*> fields;
  engine::Dropdown* dropdown = nullptr;
  std::unique_ptr<scenes::PortraitLibrary> portraits;
  std::vector<kit::CardParts> cards;
};

TEST_F(KitSheetTest, TheKitSheetDrawsEveryPieceInAtMostThirtyCalls) {
  BuildPieces();
  ShowAll();
  RunFor(1.1);  // the toasts' flashes are over
  EXPECT_LE(Draw("kit-sheet"), 30);
  // The press is animated towards 1, so the check allows for a value just short of it.
  for (kit::ButtonParts& b : pressed) EXPECT_GT(b.face->Pressed(), 0.99f) << "the pressed row is pressed";
}

TEST_F(KitSheetTest, AReachedMilestoneShowsATickAndAnEmptySegmentIsCream) {
  BuildPieces();
  ShowAll();
  RunFor(0.2);
  // Four right answers: the marker at 3 is reached, the one at 6 still shows its number.
  ASSERT_GE(milestones->milestones.size(), 2u);
  // On a reached marker the tick takes the number's place, so the number must be hidden and not
  // just covered.
  EXPECT_FALSE(milestones->milestones[0].text->GetObject().ActiveSelf());
  EXPECT_TRUE(milestones->milestones[1].text->GetObject().ActiveSelf());
  engine::Object* reached = &milestones->milestones[0].image->GetObject();
  ASSERT_NE(reached->Find("Tick"), nullptr);
  EXPECT_TRUE(reached->Find("Tick")->ActiveInHierarchy());
  // Five of eight segments filled: an empty one shows its cream cell through a clear blue one.
  engine::Object* row = &stack->GetObject();
  EXPECT_EQ(stack->stacks[4]->Color().a, 1);
  EXPECT_EQ(stack->stacks[5]->Color().a, 0);
  // A missing cell gives a null pointer here and fails the next line, where a direct call would
  // crash the whole test binary.
  auto* cream = row->Find("Empty5") != nullptr ? row->Find("Empty5")->GetComponent<engine::Shape>() : nullptr;
  ASSERT_NE(cream, nullptr);
  // High red together with fairly high blue tells the pale cream from a saturated colour.
  EXPECT_GT(cream->Style().faceTop.r, 0.9f);
  EXPECT_GT(cream->Style().faceTop.b, 0.8f);
}

TEST_F(KitSheetTest, TheControlsSheetDrawsInAtMostThirtyCalls) {
  BuildControls();
  ShowAll();
  fields[1]->ActivateInputField();
  // The two escaped bytes are a single letter in UTF-8, so the field is also drawn with text
  // beyond ASCII. The first field stays empty and shows its placeholder.
  fields[1]->SetText("Zo\xc3\xab");
  // The open list adds its options to the picture, and they count towards the thirty calls.
  dropdown->Show();
  RunFor(0.6);
  EXPECT_LE(Draw("kit-controls"), 30);
}

TEST_F(KitSheetTest, TheCardsSheetDrawsInAtMostThirtyCalls) {
  BuildCards();
  ShowAll();
  RunFor(0.6);
  EXPECT_LE(Draw("kit-cards"), 30);
  EXPECT_EQ(portraits->Pages(), 1) << "the five portraits share a page";
}

TEST_F(KitSheetTest, ACardShowsItsBadgesBarAndPortraitForItsData) {
  BuildCards();
  kit::CardParts& card = cards[0];
  auto shown = [](engine::Object* object) { return object->ActiveSelf(); };
  EXPECT_TRUE(shown(card.levelBadge));
  EXPECT_EQ(card.levelText->String(), "2");
  EXPECT_FALSE(shown(card.lockBadge));
  EXPECT_FALSE(shown(card.countBadge));
  EXPECT_EQ(card.progressBar.label->String(), "3/4");
  // 244 is the width of a full bar, so 3 of 4 should fill about 183 of it.
  EXPECT_NEAR(card.progressBar.fill->Rect().Size().x / 244, 0.75f, 0.02f);
  EXPECT_EQ(card.caption->String(), "COMMON");
  // Texture 0 stands for no picture, so any other number means the portrait was found.
  EXPECT_NE(card.avatar->Sprite().texture, 0u);

  kit::CardData data{kit::CardLook::Rare, "Shiba", {}, "shiba-0", 2, true, 3, 5, 3};
  // The same card is filled again and again from here on, so each call also has to undo what the
  // earlier data had shown.
  kit::ShowCard(card, data);
  EXPECT_TRUE(shown(card.lockBadge)) << "a locked card shows the padlock in place of the star";
  EXPECT_FALSE(shown(card.levelBadge));
  EXPECT_EQ(card.caption->String(), "LOCKED");
  EXPECT_EQ(card.progressBar.label->String(), "3/3") << "more cards than the step fill the bar, no further";
  EXPECT_TRUE(shown(card.countBadge));
  EXPECT_EQ(card.countText->String(), "x3");
  // The portrait of a locked dog stays visible but faded to less than half.
  EXPECT_LT(card.avatar->Color().a, 0.5f);

  // The last value marks the breed as completed, and the word then replaces a count that would
  // read 0/0.
  data = {kit::CardLook::Epic, "Poodle", {}, "poodle-0", 3, false, 1, 0, 0, true};
  kit::ShowCard(card, data);
  EXPECT_EQ(card.progressBar.label->String(), "COMPLETED!");
  EXPECT_FALSE(shown(card.countBadge)) << "one copy has no count";

  // The fields left out take their defaults, and the look alone has to hide everything that
  // belongs to a dog.
  data = {kit::CardLook::Cash, "24.80 k"};
  kit::ShowCard(card, data);
  EXPECT_FALSE(shown(&card.avatar->GetObject())) << "a reward shows its icon, not a portrait";
  EXPECT_TRUE(shown(&card.rewardIcon->GetObject()));
  EXPECT_FALSE(shown(&card.progressBar.bar->GetObject())) << "rewards have no bar";
  EXPECT_FALSE(shown(card.levelBadge));
  EXPECT_EQ(card.caption->String(), "CASH");
}

TEST_F(KitSheetTest, PortraitsLoadOnceAndAMissingOneIsPlain) {
  // A library of the test's own, so its page count starts from nothing.
  scenes::PortraitLibrary library(PAWTALLOW_ASSET_DIR, Fonts());
  const engine::SpriteRef corgi = library.Get("corgi-0");
  ASSERT_NE(corgi.texture, 0u);
  EXPECT_EQ(corgi.size, glm::vec2(256));
  EXPECT_EQ(library.Get("corgi-0"), corgi) << "asked again, the same place on the page";
  // The small size is a separate picture with its own place: the same page, but other coordinates
  // on it.
  const engine::SpriteRef small = library.Get("corgi-0", scenes::PortraitSize::Small);
  EXPECT_EQ(small.size, glm::vec2(128));
  EXPECT_EQ(small.texture, corgi.texture);
  EXPECT_NE(small.uv, corgi.uv);
  EXPECT_EQ(library.Get("no-such-dog").texture, 0u);
  EXPECT_FALSE(library.Has("no-such-dog"));
  // Neither the second size nor the failed lookup may open another page.
  EXPECT_EQ(library.Pages(), 1);
}

// Portraits are held once, on the GPU: no page of them keeps its pixels, full or still being filled.
// A page of portraits holds nothing of its own and is made again from the portraits' files, each where its
// sprite says it is.
TEST_F(KitSheetTest, PagesOfPortraitsKeepNoPixelsAndRefillFromTheirFiles) {
  scenes::PortraitLibrary library(PAWTALLOW_ASSET_DIR, Fonts());
  std::vector<engine::SpriteRef> photos;
  // With two photos to a page, the third one leaves the first page full and the second still being
  // filled.
  for (const char* dog : {"basset-0", "basset-1", "beagle-0"})
    photos.push_back(library.Get(dog, scenes::PortraitSize::Photo));
  ASSERT_EQ(library.Pages(), 2) << "two photos to a page";
  // Texture numbers count pages from 1, which leaves 0 free to mean none; hence the minus one.
  const engine::AtlasPage& first = Fonts().Pages()[photos[0].texture - 1];
  EXPECT_EQ(photos[1].texture, photos[0].texture);
  EXPECT_TRUE(first.pixels.empty());
  ASSERT_TRUE(first.refill);

  // An empty page of the same shape stands in for one whose contents were lost. As it keeps no
  // pixels, what refill reads can be inspected in its pending blocks.
  engine::AtlasPage again;
  again.format = first.format;
  again.width = first.width;
  again.height = first.height;
  again.keepsPixels = false;
  first.refill(again);
  // The third photo lies on the other page and must not turn up here.
  ASSERT_EQ(again.pending.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const engine::AtlasPage::Block& block = again.pending[i];
    // The sprite's coordinates are fractions of the page, so times its size they give the block's
    // first column and row: 0.5 on a page 1024 wide would be column 512. A block anywhere else
    // would put the wrong dog under a sprite already in use.
    EXPECT_EQ(glm::vec2(block.x, block.y),
              glm::vec2(photos[i].uv.x, photos[i].uv.w) * glm::vec2(first.width, first.height));
    EXPECT_EQ(glm::ivec2(block.w, block.h), glm::ivec2(512, 512));
  }
}

// A portrait asked for while its page is not shown is only given its place (the page reads it from its file
// when it is drawn); one asked for while its page is shown goes up at the next upload.
TEST_F(KitSheetTest, APortraitIsReadAtOnceOnlyForAPageThatIsShown) {
  // Sharing the renderer's pages is what lets a page count as shown in this test.
  engine::ShareCanvasPages(&Renderer().Pages());
  scenes::PortraitLibrary library(PAWTALLOW_ASSET_DIR, Fonts());
  const engine::SpriteRef first = library.Get("corgi-0");
  engine::AtlasPage& page = Fonts().Pages()[first.texture - 1];
  EXPECT_TRUE(page.pending.empty()) << "read while nothing shows its page";
  Renderer().SyncPages(Fonts().Pages());
  // Using the page once marks it as shown, which is the condition the second portrait is asked for
  // under.
  ASSERT_NE(Renderer().Pages().Use(first.texture - 1), nullptr);
  const engine::SpriteRef second = library.Get("husky-0");
  // On another page the second portrait would say nothing about a page already shown.
  ASSERT_EQ(second.texture, first.texture);
  ASSERT_EQ(page.pending.size(), 1u) << "not read while its page is shown";
  EXPECT_EQ(glm::ivec2(page.pending[0].w, page.pending[0].h), glm::ivec2(256, 256));
  engine::ShareCanvasPages(nullptr);
}

TEST_F(KitSheetTest, EveryControlOfTheKitIsAtLeastAFingerWide) {
  BuildPieces();
  BuildControls();
  ShowAll();
  dropdown->Show();  // its options too
  RunFor(0.6);
  int checked = 0;
  for (engine::Selectable* control : engine::Selectable::All()) {
    // A hidden control cannot be tapped, so its size does not matter. That is why the dropdown is
    // opened first: its options are then measured too.
    if (!control->GetObject().ActiveInHierarchy()) continue;
    engine::Graphic* g = control->TargetGraphic();
    ASSERT_NE(g, nullptr) << control->GetObject().Name();
    const glm::vec4 pad = g->TouchPadding();
    const glm::vec2 size = g->Rect().Size() + glm::vec2(pad.x + pad.z, pad.y + pad.w);
    EXPECT_GE(size.x, kit::kMinTouch) << control->GetObject().Name();
    EXPECT_GE(size.y, kit::kMinTouch) << control->GetObject().Name();
    ++checked;
  }
  // The 24 are fifteen tone buttons, four round ones, PLAY, two tabs and the close button of each
  // of the two sheets.
  EXPECT_GE(checked, 33) << "24 buttons and tabs, 7 other controls and the dropdown's two options";
}

TEST_F(KitSheetTest, TheGoldFollowsTheChosenTabAndTheSwitchKnobSlides) {
  BuildPieces();
  BuildControls();
  ShowAll();
  RunFor(0.5);
  const glm::vec4 gold = kit::Hex(kit::ColoursOf(kit::Tone::Gold).top);
  EXPECT_EQ(tabs[0].face->Style().faceTop, gold);
  tabs[1].button->Press();
  EXPECT_EQ(tabs[1].face->Style().faceTop, gold) << "the chosen tab turns gold";
  // The unchosen tab's face turns fully clear and does not take another colour, so only its
  // transparency is compared.
  EXPECT_EQ(tabs[0].face->Style().faceTop.a, 0) << "and the other one gives it up";
  EXPECT_EQ(tabs[0].label->Color(), kit::Hex(0xB8A8E0));

  engine::RectTransform& knob = *engine::RectOf(*switches[0]->GetObject().Find("Knob"));
  // The knob's place is measured from its OFF position, which is 0, so the ON position doubles as
  // the length of the slide.
  const float onSide = knob.AnchoredPosition().x;
  ASSERT_GT(onSide, 0) << "an ON switch holds its knob on the right";
  switches[0]->SetIsOn(false);
  RunFor(0.05);
  // A twentieth of a second after the change the knob must be strictly between the two ends, at
  // least 5% away from each.
  EXPECT_GT(knob.AnchoredPosition().x, 0.05f * onSide) << "the knob slides, it does not jump";
  EXPECT_LT(knob.AnchoredPosition().x, 0.95f * onSide);
  RunFor(0.3);
  // The comparison is exact: the slide has to finish on 0 and not merely close to it.
  EXPECT_EQ(knob.AnchoredPosition().x, 0);
}

}  // namespace
}  // namespace paw::testing
