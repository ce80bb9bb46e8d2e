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

}  // namespace
}  // namespace paw::testing
