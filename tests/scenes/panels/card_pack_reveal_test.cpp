// The pack screen's reveal of a breed that reached a milestone: the breed's own dog, drawn live from its
// baked model while the reveal shows, and the breed's portrait in its place when the model cannot be read.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/world_view.h"
#include "engine/save/temp_folder.h"
#include "engine/scene/world.h"
#include "game/collection/panel_card_pack.h"
#include "game/tables/game_tables.h"
#include "game/ui/panel.h"
#include "game/ui/ui_manager.h"
#include "scenes/hud/main_screen.h"
#include "scenes/kit/dog_preview.h"
#include "scenes/kit/screen_fixture.h"
#include "scenes/panels/collection_panels.h"

namespace paw::testing {
namespace {

class CardPackRevealTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    tables = GameTables::Load(PAWTALLOW_ASSET_DIR);
  }
  void TearDown() override {
    world.reset();
    ScreenTest::TearDown();
  }

  // The pack screen with its models read from `assets`.
  DogBox& Build(const std::filesystem::path& assets) {
    {
      engine::WakeHold hold(*world);
      screen = hud::BuildMainScreen(canvas->GetObject(), *ui, {});
      pack = &panels::BuildCardPackPanel(canvas->GetObject(), *ui, screen, {nullptr, &tables, nullptr, assets});
    }
    return *pack->dogBox;
  }
  static engine::Object& Live(DogBox& box) { return *box.GetObject().Find("Character/Dog3D"); }
  static engine::Object& Portrait(DogBox& box) { return *box.GetObject().Find("Character/Portrait"); }

  GameTables tables;
  hud::MainScreen screen;
  PanelCardPack* pack = nullptr;
  engine::testing::TempFolder empty;
};

TEST_F(CardPackRevealTest, EachRevealedBreedShowsItsOwnDog) {
  DogBox& box = Build(PAWTALLOW_ASSET_DIR);
  ASSERT_GT(tables.types.size(), 3u);
  const auto* preview = Live(box).GetComponent<kit::DogPreview>();
  ASSERT_NE(preview, nullptr);
  for (int breed : {1, 3}) {
    box.SelectCharacter(breed);
    EXPECT_EQ(preview->Model(), tables.types[static_cast<size_t>(breed)].model) << breed;
    EXPECT_TRUE(Live(box).ActiveSelf()) << breed;
    EXPECT_FALSE(Portrait(box).ActiveSelf()) << breed;
  }
}

TEST_F(CardPackRevealTest, TheLiveDogDrawsOnlyWhileTheRevealShows) {
  DogBox& box = Build(PAWTALLOW_ASSET_DIR);
  box.SelectCharacter(1);
  auto* preview = Live(box).GetComponent<kit::DogPreview>();
  const auto drawn = [preview] {
    const auto layers = engine::WorldLayer::Enabled();
    return std::find(layers.begin(), layers.end(), preview) != layers.end();
  };
  EXPECT_FALSE(drawn());  // the pack screen is closed
  ui->panelCardPack->GetObject().SetActive(true);
  pack->groupRevealCG->GetObject().SetActive(true);
  EXPECT_TRUE(drawn());
  ui->panelCardPack->GetObject().SetActive(false);
  EXPECT_FALSE(drawn());
}

TEST_F(CardPackRevealTest, WithoutAModelTheRevealShowsThePortrait) {
  DogBox& box = Build(empty.Path());
  box.SelectCharacter(1);
  EXPECT_FALSE(Live(box).ActiveSelf());
  EXPECT_TRUE(Portrait(box).ActiveSelf());
}

}  // namespace
}  // namespace paw::testing
