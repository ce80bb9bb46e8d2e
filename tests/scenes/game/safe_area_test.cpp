// The safe area on a 9:21 screen, as the game scene sets it up: the currency bar comes down below the
// notch when the UI manager wakes and still leaves the screen when hidden, and a 9:16 screen keeps it at the top. Drawn
// for a look.
#include "scenes/game/safe_area.h"

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "game/ui/ui_manager.h"
#include "platform/screen_shape.h"
#include "scenes/hud/main_screen.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/screen_fixture.h"

namespace paw::testing {
namespace {

class SafeAreaTest : public ScreenTest {
 protected:
  // A game-scene interface on a screen of `pixels`, woken together as the scene wakes.
  hud::MainScreen Build(glm::vec2 pixels) {
    engine::Camera::SetScreenSize(pixels);
    engine::WakeHold hold(*world);
    engine::Object& root = ActiveScene().CreateObject("GameCanvas");
    root.ReplaceTransform<engine::RectTransform>();
    gameCanvas = &root.AddComponent<engine::Canvas>();
    gameUi = &root.AddComponent<UIManager>();
    hud::MainScreen screen = hud::BuildMainScreen(root, *gameUi, {});
    scenes::FitSafeArea(root, *gameUi, *screen.currencyBar);
    return screen;
  }
  engine::Canvas* gameCanvas = nullptr;
  UIManager* gameUi = nullptr;
};

TEST_F(SafeAreaTest, OnANotchedScreenTheCurrencyBarComesDownBelowTheNotch) {
  const glm::vec2 pixels{540, 1260};
  hud::MainScreen screen = Build(pixels);
  Frames(1);
  gameCanvas->Refresh();
  const std::vector<engine::Rect> notch = platform::DesktopScreenShape(pixels).cutouts;
  ASSERT_EQ(notch.size(), 1u);
  EXPECT_EQ(gameUi->cutouts.size(), 1u);
  const float barTop = screen.currencyBar->WorldCorners()[2].y;
  EXPECT_LE(barTop, notch[0].min.y + 1);
  // Lowered by 1.1 times the notch: the safe area's top offset in canvas units.
  const float h = gameUi->safeAreaRT->ParentRect().Height();
  EXPECT_FLOAT_EQ(gameUi->safeAreaRT->OffsetMax().y, std::round(-h * notch[0].size.y / pixels.y * 1.1f));
  // Hidden, the bar still leaves the screen whole.
  gameUi->currencyIndicator = screen.currencyBar;
  gameUi->HideCurrencyIndicator();
  RunFor(1.2);
  gameCanvas->Refresh();
  EXPECT_GE(engine::RectOf(*screen.cash.pill.object)->WorldCorners()[0].y, pixels.y - 1);
}

TEST_F(SafeAreaTest, AScreenWithoutANotchKeepsTheBarAtTheTop) {
  hud::MainScreen screen = Build({540, 960});
  Frames(1);
  EXPECT_TRUE(gameUi->cutouts.empty());
  EXPECT_EQ(gameUi->safeAreaRT->OffsetMax().y, 0);
}

// A full-screen panel built after the safe area hangs its heading from the top, below the lowered currency
// bar, and its content starts under the heading and reaches down to the close button.
void ExpectPanelLaidOutBelowTheBar(hud::MainScreen& screen, engine::Canvas& canvas, glm::vec2 pixels) {
  engine::Object& panel = kit::Node(canvas.GetObject(), "Panel", kit::Fill()).GetObject();
  kit::SheetParts sheet = kit::Sheet(panel, 0x3F8CF0, 0x2A1F9E, "CONSTRUCTION", [] {});
  canvas.Refresh();
  auto rectOf = [](engine::Object& o) {
    auto corners = engine::RectOf(o)->WorldCorners();
    return engine::Rect{glm::vec2(corners[0]), glm::vec2(corners[2] - corners[0])};
  };
  const engine::Rect bar = rectOf(screen.currencyBar->GetObject());
  const engine::Rect title = rectOf(*sheet.title->GetObject().Parent());
  const engine::Rect content = rectOf(*sheet.content);
  const engine::Rect close = rectOf(*sheet.close.object);
  EXPECT_LE(title.Max().y, bar.min.y) << "the heading under the currency bar";
  EXPECT_GE(title.min.y, content.Max().y) << "the heading above the content";
  EXPECT_GE(content.min.y, close.Max().y) << "the content above the close button";
  // Without a notch the panel is the picture itself: its heading 222 below the top.
  if (pixels.y < 2 * pixels.x) {
    EXPECT_NEAR(title.min.y + title.size.y / 2, pixels.y - 222 * pixels.x / 1080, 1);
  }
}

TEST_F(SafeAreaTest, APanelsHeadingHangsBelowTheBarOnANotchedScreen) {
  const glm::vec2 pixels{540, 1260};
  hud::MainScreen screen = Build(pixels);
  Frames(1);
  ExpectPanelLaidOutBelowTheBar(screen, *gameCanvas, pixels);
}

TEST_F(SafeAreaTest, APanelsHeadingKeepsItsPlaceOnAScreenWithoutANotch) {
  const glm::vec2 pixels{540, 960};
  hud::MainScreen screen = Build(pixels);
  Frames(1);
  ExpectPanelLaidOutBelowTheBar(screen, *gameCanvas, pixels);
}

}  // namespace
}  // namespace paw::testing
