/*
 * Wakes a hub through HubTest and checks what the wake and its bound actions do to the scene and
 * the hooks. Scenery and hooks are bound in the callback passed to Wake, which runs before the hub
 * wakes, so the load already finds them. The fade is timed with RunFor on the fixture's virtual
 * clock.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "game/core/hub_fixture.h"

namespace paw::testing {
namespace {

TEST_F(HubTest, TheWakeTurnsMultiTouchOffAndPlacesTheStaff) {
  engine::Object& x2 = ActiveScene().CreateObject("Receptionist");
  engine::Object& away = ActiveScene().CreateObject("Porter");
  // Both start inactive, so the checks below can pass only if the wake switched them on.
  x2.SetActive(false);
  away.SetActive(false);
  // Records each call of the hook; comparing with a single false also proves that it runs once per
  // wake.
  std::vector<bool> multiTouch;
  Wake(Ombrix(), nullptr, [&](GameManager& hub) {
    hub.hooks.setMultiTouch = [&](bool on) { multiTouch.push_back(on); };
    hub.scenery.permanentX2BoostEmployee = &x2;
    hub.scenery.awayProfitsBoostEmployee = &away;
  });
  EXPECT_EQ(multiTouch, std::vector<bool>{false});
  EXPECT_TRUE(x2.ActiveSelf());
  EXPECT_TRUE(away.ActiveSelf());
  // Both stand on the floor, apart.
  EXPECT_EQ(x2.GetTransform().LocalPosition(), glm::vec3(-37.5f, 0, -11));
  // Same x and y as the other, but z is -1.5 instead of -11, which keeps them 9.5 units apart.
  EXPECT_EQ(away.GetTransform().LocalPosition(), glm::vec3(-37.5f, 0, -1.5f));
}

TEST_F(HubTest, WithoutAStoredMaximumTheDisplaysRateDecidesTheSlider) {
  struct Case {
    int display;  // 0: no display (off screen)
    int expectedMax;
    int sliderMax;
  };
  for (const auto& [display, expectedMax, sliderMax] : {Case{144, 144, 2}, Case{60, 60, 1}, Case{0, 60, 1}}) {
    SCOPED_TRACE(display);
    GameManager& hub = Wake(Ombrix(), nullptr, [display](GameManager& h) {
      // For 0 the hook stays unbound, and the load falls back to 60, which gives slider maximum 1.
      if (display > 0) h.hooks.displayRefreshRate = [display] { return display; };
    });
    EXPECT_EQ(hub.loaded.frameRateMax, expectedMax);
    EXPECT_EQ(hub.loaded.refreshRateSliderMax, sliderMax);
    Unload();
  }
  // With 60 stored, a 144 Hz display gives slider maximum 1, not the 2 it gave above.
  Cache::SaveInt("FrameRateMax", 60);  // the start-up scene's word wins over the display
  GameManager& hub = Wake(Ombrix(), nullptr, [](GameManager& h) { h.hooks.displayRefreshRate = [] { return 144; }; });
  EXPECT_EQ(hub.loaded.refreshRateSliderMax, 1);
}

TEST_F(HubTest, TheShellFadesOutAndIsPutAwayAfterwards) {
  engine::Object& shell = ActiveScene().CreateObject("Shell");
  shell.ReplaceTransform<engine::RectTransform>();
  std::vector<engine::Image*> pictures;
  for (int i = 0; i < 2; ++i) {
    engine::Object& piece = ActiveScene().CreateObject("Piece", &shell);
    piece.ReplaceTransform<engine::RectTransform>();
    pictures.push_back(&piece.AddComponent<engine::Image>());
  }
  GameManager& hub = Wake(Ombrix(), nullptr, [&](GameManager& h) {
    h.scenery.hotelShell = &shell;
    h.scenery.hotelShellElements.assign(pictures.begin(), pictures.end());
  });
  hub.FadeHotelShell();
  // The pictures must be clear by 1.05 s; the further 0.5 s makes 1.55 s, just past the moment the
  // shell is switched off.
  RunFor(1.05);
  for (engine::Image* picture : pictures) EXPECT_FLOAT_EQ(picture->Color().a, 0);
  EXPECT_TRUE(shell.ActiveSelf()) << "put away only 1.5 s after the fade began";
  RunFor(0.5);
  EXPECT_FALSE(shell.ActiveSelf());
}

TEST_F(HubTest, BoundActionsReachTheAppAndTheRooms) {
  int quits = 0;
  std::vector<std::pair<int, float>> fades;
  GameManager& hub = Wake(Ombrix(), nullptr, [&](GameManager& h) {
    h.hooks.quitApplication = [&] { ++quits; };
    h.hooks.fadeGeneratorIndicatorIn = [&](int index, float seconds) { fades.emplace_back(index, seconds); };
  });
  hub.QuitGame();
  hub.FadeGeneratorIndicatorIn(3);
  EXPECT_EQ(quits, 1);
  // The caller passes just the index; the fade time of one second is added by the hub.
  EXPECT_EQ(fades, (std::vector<std::pair<int, float>>{{3, 1.f}}));
}

}  // namespace
}  // namespace paw::testing
