// The room upgrade popup as the game scene builds it, over the real tables' rooms on a woken hub: what it
// says for a room, how its buttons follow the cash and the caps, that holding a price keeps buying, the
// arrows between built rooms, and how it looks (drawn to room-popup.png beside the target picture).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/canvas/controls.h"
#include "engine/canvas/reachable.h"
#include "engine/canvas/text.h"
#include "engine/save/temp_folder.h"
#include "engine/scene/camera.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/tables/game_tables.h"
#include "game/ui/button_animate.h"
#include "game/ui/panel.h"
#include "game/ui/panel_choice.h"
#include "game/world/generator.h"
#include "scenes/hud/main_screen.h"
#include "scenes/kit/screen_fixture.h"
#include "scenes/panels/room_popup.h"
#include "scenes/world/rooms.h"
#include "scenes/world/rooms_labels.h"

namespace paw::testing {
namespace {

// Each test starts with a whole scene in which only the first room is unlocked. The tests then
// write levels, stacks and cash straight into the live objects and read the popup's own widgets
// back.
class RoomPopupTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    tables = GameTables::Load(PAWTALLOW_ASSET_DIR);
    // The cache keeps one state per row of the rooms table and takes its time from the world's
    // clock, so time moves only as the test runs the world.
    cache = std::make_unique<Cache>(folder.Path(), std::vector<Cache::GeneratorState>(tables.rooms.size()), [this] {
      return std::chrono::floor<std::chrono::microseconds>(world->GetClock().NowUtc());
    });
    auto layouts = rooms::ReadLayouts((std::filesystem::path(PAWTALLOW_ASSET_DIR) / "models" / "rooms.json").string());
    {
      engine::WakeHold hold(*world);
      hub = &ActiveScene().CreateObject("GameManager").AddComponent<GameManager>(tables, 1);
      built = rooms::BuildRooms(ActiveScene(), tables, layouts);
      screen = hud::BuildMainScreen(canvas->GetObject(), *ui, {});
      rooms::BuildRoomLabels(canvas->GetObject(), built.generators);
      popup = panels::BuildRoomPopup(canvas->GetObject(), *ui);
      ui->AdoptPanels({screen.panelInGame, screen.panelQuit, popup.panel});
    }
    Backdrop();  // first, under the rooms' names
    Frames(2);
    reception = built.generators[0];
    // The other rooms stay unbuilt; a test that needs a neighbour unlocks generators[1] itself.
    reception->Unlock();
  }
  // The generator list is static and outlives the world, so it is emptied here to keep this test's
  // rooms out of the next one.
  void TearDown() override {
    world.reset();
    Generator::generators.clear();
    ScreenTest::TearDown();
  }

  // The second of running lets the opening motion finish before a test reads or presses anything.
  void Open(Generator& room) {
    panels::OpenRoom(room);
    RunFor(1);
  }
  // A missing label turns into a readable mismatch instead of a null dereference.
  static std::string TextOf(const engine::Text* text) { return text ? text->String() : "(none)"; }
  // Looks at the whole parent chain, so a button inside a hidden box counts as not shown even when
  // its own flag is on.
  bool Shown(const ButtonAnimate* button) const { return button->GetObject().ActiveInHierarchy(); }
  bool Enabled(const ButtonAnimate* button) const { return button->button->Interactable(); }

  // Declared before the cache, so it is destroyed after it: the cache never outlives the folder it
  // was given.
  engine::testing::TempFolder folder;
  GameTables tables;
  std::unique_ptr<Cache> cache;
  GameManager* hub = nullptr;
  rooms::Rooms built;
  hud::MainScreen screen;
  panels::RoomPopup popup;
  Generator* reception = nullptr;
};

TEST_F(RoomPopupTest, ItLooksLikeTheRoomPicture) {
  reception->level = 38;
  reception->stack = 4;
  reception->time = 6;
  reception->ApplyLoadedTimespan();
  built.generators[1]->Unlock();
  // Read after level and stack are set, so the cash is exactly the price of the next stack for the
  // room in this state.
  hub->SetCash(reception->GetUpgradeStackCost());
  Open(*reception);
  Draw("room-popup");
  PopupChoice& p = *popup.popup;
  EXPECT_EQ(TextOf(p.textGeneratorName), "RECEPTION");
  EXPECT_EQ(TextOf(p.textCurrentLevel), "<size=50%>LEVEL</size>\n<b>38</b>");
  EXPECT_EQ(TextOf(p.textCurrentStack), "<b>4</b> <size=45%>DESKS</size>");
  EXPECT_EQ(TextOf(p.textNextLevelMilestoneLevel), "LEVEL 50");
  EXPECT_TRUE(TextOf(p.textGeneratorIncome).ends_with("<size=65%>/m (max)</size>"));
  EXPECT_FALSE(Shown(p.buttonPrevious));
  EXPECT_TRUE(Shown(p.buttonNext));
  std::vector<engine::VisibleText> texts;
  engine::CollectVisibleTexts(texts);
  for (const auto& text : texts) {
    // True when the first '>' is also the last character. "<sprite=3>" has it at index 9 and 9 + 1
    // is the length 10, so it counts as an icon; "<sprite=3> 20" is 13 long and does not.
    bool iconOnly = text.text.starts_with("<sprite") && text.text.find('>') + 1 == text.text.size();
    if (!iconOnly) {
      EXPECT_FALSE(text.clipped) << text.text;  // an icon may overhang its box
    }
  }
}

TEST_F(RoomPopupTest, PriceButtonsFollowTheCashAndGiveWayToTheCaps) {
  hub->SetCash(reception->GetUpgradeLevelCost());
  Open(*reception);
  PopupChoice& p = *popup.popup;
  EXPECT_TRUE(Enabled(p.buttonUpgradeLevel));  // exactly the price
  p.AttemptToUpgradeLevel();
  EXPECT_EQ(reception->level, 2);
  EXPECT_FALSE(Enabled(p.buttonUpgradeLevel));  // the next level costs more than is left
  reception->stack = Generator::kMaxStack;
  reception->level = Generator::kMaxLevel;
  // The caps were written straight into the fields, so the popup has to be told to read them
  // again.
  hub->Refresh();
  EXPECT_FALSE(Shown(p.buttonUpgradeStack));
  EXPECT_TRUE(p.boxUpgradeStackFull->ActiveInHierarchy());
  EXPECT_FALSE(Shown(p.buttonUpgradeLevel));
  EXPECT_FALSE(p.boxNextMultiplier->ActiveInHierarchy());
  EXPECT_TRUE(p.boxUpgradeLevelFull->ActiveInHierarchy());
}

TEST_F(RoomPopupTest, AButtonThatBecomesAffordablePopsOnce) {
  hub->SetCash(Ombrix(0));
  Open(*reception);
  const engine::Graphic* flash = popup.level.animate->popImage;
  EXPECT_FALSE(flash->Enabled());
  hub->SetCash(reception->GetUpgradeLevelCost());
  // No frame runs after SetCash, so the flash must come on within that call.
  EXPECT_TRUE(flash->Enabled());
  RunFor(1);
  EXPECT_FALSE(flash->Enabled());
  hub->EarnCash(Ombrix(1));  // still affordable: no second pop
  EXPECT_FALSE(flash->Enabled());
}

TEST_F(RoomPopupTest, HoldingAPriceKeepsBuyingWhileTheCashLasts) {
  hub->SetCash(Ombrix(1e9, 0));
  Open(*reception);
  // Brings the layout up to date first, since the finger's position is taken from the button's
  // world bounds.
  canvas->Refresh();
  const glm::vec2 at = popup.level.button->Rect().WorldBounds().Center();
  // Time stamp for the pointer events, kept by hand; the release is stamped two seconds later to
  // match the RunFor between them.
  double now = 10;
  events.HandlePointer({engine::PointerEvent::Kind::Down, 0, at}, now);
  RunFor(2);
  events.HandlePointer({engine::PointerEvent::Kind::Up, 0, at}, now + 2);
  // A single press buys one level, so passing ten takes repeated buying during the hold.
  EXPECT_GT(reception->level, 10);
  int held = reception->level;
  RunFor(1);
  EXPECT_EQ(reception->level, held);  // released: no more
}

TEST_F(RoomPopupTest, TheArrowsStepBetweenBuiltRoomsOnly) {
  Generator& second = *built.generators[1];
  second.Unlock();
  Open(*reception);
  PopupChoice& p = *popup.popup;
  p.PressNext();
  // Read before any frame runs, so this is the starting offset of the slide; a second later it has
  // to be back at zero and fully opaque.
  EXPECT_FLOAT_EQ(p.layoutRT->AnchoredPosition().x, -150);  // slides in from the left
  RunFor(1);
  EXPECT_EQ(p.layoutRT->AnchoredPosition(), glm::vec2(0));
  EXPECT_FLOAT_EQ(p.layoutCG->Alpha(), 1);
  EXPECT_EQ(p.focusedGenerator, &second);
  EXPECT_EQ(TextOf(p.textGeneratorName), "RESTAURANT");
  EXPECT_TRUE(Shown(p.buttonPrevious));
  EXPECT_FALSE(Shown(p.buttonNext));  // the third room is not built
  p.PressPrevious();
  // The focus changes within the press itself, without waiting for the slide.
  EXPECT_EQ(p.focusedGenerator, reception);
}

TEST_F(RoomPopupTest, TheSpeedBoostShowsAShorterUseInItsColour) {
  Open(*reception);
  PopupChoice& p = *popup.popup;
  bool boosted = true;
  // Captures the local by reference, so flipping it further down changes the answer without
  // binding again.
  p.bindings.speedBoostShown = [&boosted] { return boosted; };
  hub->boosts.speedBoost = 1.5f;
  p.Refresh();
  // The expected text comes from the same formatter, so this checks which timespan and boost the
  // popup uses, not the wording.
  EXPECT_EQ(TextOf(p.textCurrentTime), ChoiceTimeText(reception->timespan, 1.5f));
  EXPECT_TRUE(p.indicatorTimeBoost->ActiveSelf());
  EXPECT_FLOAT_EQ(p.textCurrentTime->Rect().AnchoredPosition().y, PopupChoice::kTimeYBoosted);
  EXPECT_EQ(p.textCurrentTime->Color(), p.timeBoostedColour);
  boosted = false;
  hub->boosts.speedBoost = 1;
  p.Refresh();
  EXPECT_FALSE(p.indicatorTimeBoost->ActiveSelf());
  EXPECT_EQ(p.textCurrentTime->Color(), p.timeColour);
}

TEST_F(RoomPopupTest, RoomNamesFloatOverTheRoomsInCapitals) {
  engine::Object& eye = ActiveScene().CreateObject("Camera");
  eye.SetTag("MainCamera");
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 30;
  // The 0.01 keeps the line of sight from being exactly vertical, where a look-at with a vertical
  // up direction has no defined sideways axis.
  eye.GetTransform().SetPosition({-16, 80, -16 + 0.01f});
  eye.GetTransform().LookAt({-16, 0, -16});
  hub->SetCash(Ombrix(1e30, 0));
  RunFor(0.1);
  Draw("room-labels");
  std::vector<engine::VisibleText> texts;
  engine::CollectVisibleTexts(texts);
  std::vector<std::string> shown;
  for (const auto& text : texts) shown.push_back(text.text);
  // Matches the whole string, so a name with markup or a price attached would not count.
  auto has = [&shown](const std::string& t) { return std::find(shown.begin(), shown.end(), t) != shown.end(); };
  EXPECT_TRUE(has("RECEPTION"));
  EXPECT_TRUE(has("RESTAURANT"));
  EXPECT_FALSE(has("BATHS"));  // a later hotel level's room stands aside
  // Only the room that waits for its build shows its price.
  int prices = static_cast<int>(std::count_if(
      shown.begin(), shown.end(), [](const std::string& t) { return t.starts_with("<size=65%>BUILD</size>"); }));
  EXPECT_EQ(prices, 2);  // the restaurant and the playroom, the unbuilt rooms of this level
}

TEST_F(RoomPopupTest, AnUnbuiltRoomDoesNotOpen) {
  panels::OpenRoom(*built.generators[2]);
  // Leaves time for an opening that starts late, so the check does not pass merely by looking too
  // early.
  RunFor(1);
  EXPECT_FALSE(popup.panel->IsOpen());
}

}  // namespace
}  // namespace paw::testing
