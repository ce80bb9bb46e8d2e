/*
 * Checks how a window in pixels is fitted to a game screen 1080 units wide, and how points pass
 * between the two. Each case gives a window size with the game height and viewport expected of it,
 * and the test then maps the viewport's corners, a round trip and points in the bars. Two further
 * tests cover a window of no size and a viewport counted from the bottom edge.
 */
#include "engine/input/screen_mapping.h"

#include <cmath>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct MappingCase {
  int width, height;
  float gameHeight;
  PixelRect viewport;
};

class ScreenMappingTest : public testing::TestWithParam<MappingCase> {};

TEST_P(ScreenMappingTest, CornersAndBarsRoundTrip) {
  const MappingCase& c = GetParam();
  const ScreenMapping mapping(c.width, c.height);
  EXPECT_FLOAT_EQ(mapping.GameWidth(), 1080);
  EXPECT_NEAR(mapping.GameHeight(), c.gameHeight, 0.01f);
  EXPECT_EQ(mapping.Viewport().x, c.viewport.x);
  EXPECT_EQ(mapping.Viewport().y, c.viewport.y);
  EXPECT_EQ(mapping.Viewport().width, c.viewport.width);
  EXPECT_EQ(mapping.Viewport().height, c.viewport.height);

  // The viewport's top-left window corner is the game's top-left; its bottom-right the game's (1080, 0).
  const PixelRect& v = mapping.Viewport();
  // Window y counts down and game y counts up, so the top edge maps to GameHeight and the bottom
  // edge to 0.
  const glm::vec2 topLeft = mapping.WindowToGame({float(v.x), float(v.y)});
  EXPECT_NEAR(topLeft.x, 0, 1e-3);
  EXPECT_NEAR(topLeft.y, mapping.GameHeight(), 1e-2);
  const glm::vec2 bottomRight = mapping.WindowToGame({float(v.x + v.width), float(v.y + v.height)});
  EXPECT_NEAR(bottomRight.x, 1080, 1e-2);
  EXPECT_NEAR(bottomRight.y, 0, 1e-3);

  const glm::vec2 game{300, 700};
  const glm::vec2 back = mapping.WindowToGame(mapping.GameToWindow(game));
  EXPECT_NEAR(back.x, game.x, 1e-3);
  EXPECT_NEAR(back.y, game.y, 1e-3);

  // A point in a bar is off the screen; the window's centre never is.
  EXPECT_TRUE(mapping.OnScreen(mapping.WindowToGame({c.width / 2.0f, c.height / 2.0f})));
  if (v.x > 0) {
    EXPECT_FALSE(mapping.OnScreen(mapping.WindowToGame({v.x / 2.0f, c.height / 2.0f})));
  }
  if (v.y > 0) {
    EXPECT_FALSE(mapping.OnScreen(mapping.WindowToGame({c.width / 2.0f, v.y / 2.0f})));
  }
}

// Between the limits the height follows the window: 1080 * 1440 / 720 = 2160. Beyond them it stays
// at 1920 or 2520 and bars take the rest: 1080 * 1080 / 1920 = 607.5 becomes 608 wide, which
// leaves (1920 - 608) / 2 = 656 on each side.
INSTANTIATE_TEST_SUITE_P(
    Windows, ScreenMappingTest,
    testing::Values(MappingCase{540, 960, 1920, {0, 0, 540, 960}},       // 9:16, half size
                    MappingCase{1080, 2520, 2520, {0, 0, 1080, 2520}},   // 9:21
                    MappingCase{720, 1440, 2160, {0, 0, 720, 1440}},     // 9:18, in between
                    MappingCase{1920, 1080, 1920, {656, 0, 608, 1080}},  // landscape: bars at the sides
                    MappingCase{900, 1280, 1920, {90, 0, 720, 1280}},    // a little wider than 9:16
                    MappingCase{400, 1200, 2520, {0, 133, 400, 933}}));  // taller than 9:21: bars above and below

TEST(ScreenMapping, MinimisedWindowDividesByNothing) {
  const ScreenMapping mapping(0, 0);
  const glm::vec2 p = mapping.WindowToGame({0, 0});
  // Dividing by a zero size would give an infinity or a NaN, and either fails this check.
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(ScreenMapping, GlViewportCountsFromTheBottom) {
  const ScreenMapping mapping(400, 1200);
  const PixelRect gl = mapping.ViewportFromBottom();
  // This comes to 134, not 133: the bars share 267 spare pixels, and the odd one falls below.
  EXPECT_EQ(gl.y, 1200 - 133 - 933);
}

}  // namespace
}  // namespace engine
