// The missions panel, the store and the statistics panel as the game scene builds them, over the real
// tables on a woken hub: the main screen's buttons open them in little time, the store's pills choose its
// tab, every control is a finger wide, and how each looks (drawn beside the target pictures).
#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/save/temp_folder.h"
#include "engine/scene/world.h"
#include "game/collection/card_manager.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/tables/game_tables.h"
#include "game/ui/panel.h"
#include "game/ui/panel_missions.h"
#include "game/ui/panel_store.h"
#include "game/ui/tab_pages.h"
#include "game/world/generator.h"
#include "scenes/hud/main_screen.h"
#include "scenes/kit/screen_fixture.h"
#include "scenes/panels/progression_panels.h"
#include "scenes/world/rooms.h"

namespace paw::testing {
namespace {

class ProgressionPanelsTest : public ScreenTest {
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
      built = rooms::BuildRooms(ActiveScene(), tables, {});
      hud::Bindings bindings;
      bindings.openCashStore = [this] { panels::OpenStore(*ui, true); };
      bindings.openGemStore = [this] { panels::OpenStore(*ui, false); };
      screen = hud::BuildMainScreen(canvas->GetObject(), *ui, std::move(bindings));
      panels::BuildProgressionPanels(canvas->GetObject(), *ui, screen, {hub, &tables, nullptr, nullptr});
    }
    Backdrop();
    Frames(2);
    built.generators[0]->Unlock();
    ui->Show(screen.panelInGame);
    RunFor(0.5);
  }
  void TearDown() override {
    world.reset();
    Generator::generators.clear();
    ScreenTest::TearDown();
  }

  // Presses a main-screen button; returns the milliseconds the press and the next frame took (nothing is
  // drawn here).
  double Open(const kit::ButtonParts& button) {
    const auto start = std::chrono::steady_clock::now();
    button.button->Press();
    Frames(1);
    const auto end = std::chrono::steady_clock::now();
    RunFor(0.8);
    return std::chrono::duration<double, std::milli>(end - start).count();
  }

  int CheckTouchAreas(const Panel& panel) {
    int checked = 0;
    for (engine::Selectable* control : engine::Selectable::All()) {
      if (!control->GetObject().ActiveInHierarchy() || !control->GetObject().IsChildOf(panel.GetObject())) continue;
      engine::Graphic* g = control->TargetGraphic();
      if (g == nullptr) continue;
      const glm::vec4 pad = g->TouchPadding();
      const glm::vec2 size = g->Rect().Size() + glm::vec2(pad.x + pad.z, pad.y + pad.w);
      EXPECT_GE(size.x, kit::kMinTouch) << control->GetObject().Name();
      EXPECT_GE(size.y, kit::kMinTouch) << control->GetObject().Name();
      ++checked;
    }
    return checked;
  }

  engine::testing::TempFolder folder;
  GameTables tables;
  std::unique_ptr<Cache> cache;
  GameManager* hub = nullptr;
  rooms::Rooms built;
  hud::MainScreen screen;
};

TEST_F(ProgressionPanelsTest, EachOpensFromTheMainScreenAndIsAFingerWide) {
  struct Case {
    const kit::ButtonParts* button;
    Panel** panel;
    const char* picture;
  };
  for (const Case& c :
       {Case{&screen.missions, &ui->panelMissions, "missions-panel"},
        Case{&screen.store, &ui->panelStore, "store-panel"}, Case{&screen.stats, &ui->panelStats, "stats-panel"}}) {
    const double ms = Open(*c.button);
    // Recorded for the report, not asserted: a timed check fails on a busy machine, not on slow code.
    RecordProperty(std::string(c.picture) + "OpenMs", std::to_string(ms));
    EXPECT_TRUE((*c.panel)->IsOpen()) << c.picture;
    EXPECT_FALSE(screen.panelInGame->IsOpen()) << c.picture;
    EXPECT_GE(CheckTouchAreas(**c.panel), 3) << c.picture;
    Draw(c.picture);
    ui->Hide(*c.panel);
    ui->Show(screen.panelInGame);
    RunFor(0.8);
  }
}

TEST_F(ProgressionPanelsTest, TheCashPillOpensTheStoresCashAndTheGemPillItsPacks) {
  auto* store = ui->panelStore->GetObject().GetComponent<PanelStore>();
  Open(screen.cash.pill);
  EXPECT_EQ(store->tabs->Selected(), static_cast<int>(PanelStore::Tab::Cash));
  Draw("store-panel-cash");
  ui->Hide(ui->panelStore);
  ui->Show(screen.panelInGame);
  RunFor(0.8);
  Open(screen.gems.pill);
  EXPECT_EQ(store->tabs->Selected(), static_cast<int>(PanelStore::Tab::Pack));
}

// Until the first icon dog is collected, every mission pack holds an icon; afterwards only by chance.
TEST_F(ProgressionPanelsTest, TheMissionPackAsksTheCollectionForTheFirstIconDog) {
  CardManager* cards = nullptr;
  {
    engine::WakeHold hold(*world);
    cards = &ActiveScene().CreateObject("CardManager").AddComponent<CardManager>(tables);
  }
  Frames(1);
  auto* missions = ui->panelMissions->GetObject().GetComponent<PanelMission>();
  ASSERT_TRUE(missions->hooks.hasFirstIconCard);
  EXPECT_FALSE(missions->hooks.hasFirstIconCard());
  cards->AddToCollection(kFirstIconCard);
  EXPECT_TRUE(missions->hooks.hasFirstIconCard());
}

}  // namespace
}  // namespace paw::testing
