// The view the hotel opens on, and that a renovation and the tutorial's end come back to: on every screen from
// 9:16 to 9:21 and at any zoom the hotel's sign stands above the buttons along the bottom, and the hotel's
// middle is in view at the resting zoom.
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "game/ui/ui_manager.h"
#include "game/world/camera_rules.h"
#include "scenes/hud/main_screen.h"
#include "scenes/kit/screen_fixture.h"
#include "scenes/world/hotel_world.h"

namespace paw::testing {
namespace {

class HomeViewTest : public ScreenTest {};

TEST_F(HomeViewTest, TheSignStandsAboveTheBottomButtonsOnEveryScreen) {
  for (const glm::vec2 pixels : {glm::vec2(540, 960), glm::vec2(540, 1170), glm::vec2(540, 1260)}) {
    SCOPED_TRACE(::testing::Message() << pixels.x << "x" << pixels.y);
    engine::Camera::SetScreenSize(pixels);
    engine::Object& root = ActiveScene().CreateObject("GameCanvas");
    root.ReplaceTransform<engine::RectTransform>();
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
    UIManager& ui = root.AddComponent<UIManager>();
    hud::MainScreen screen = hud::BuildMainScreen(root, ui, {});
    canvas.Refresh();

    engine::Object& rigObject = ActiveScene().CreateObject("Rig");
    engine::Transform& rig = rigObject.GetTransform();
    rig.SetEulerAngles(scenes::kCameraAngles);
    engine::Camera& camera = rigObject.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = camera::kRestSize;
    rig.SetPosition(scenes::HomeRigPosition(rig, camera::kRestSize));

    // The sign's foot, its lowest point, where its post stands: above the BOOST chip and right of the BOOST
    // button, so that neither hides any of the sign.
    const glm::vec3 foot = camera.WorldToScreenPoint(scenes::kHotelSignPosition);
    const auto chip = engine::RectOf(*screen.boostChip->GetObject().Parent())->WorldCorners();
    const auto boost = engine::RectOf(*screen.boost.object)->WorldCorners();
    EXPECT_GT(foot.y, chip[2].y);
    EXPECT_GT(foot.x, boost[2].x);
    EXPECT_LT(foot.x, pixels.x / 2);
    EXPECT_TRUE(camera.SeesPoint(scenes::kHotelRestPoint));
    // Zoomed in or out, as the player may have left it when the view comes home, the sign stands as high.
    for (const float size : {camera::kMinSize + 4, camera::kMaxSize - 4}) {
      camera.orthographicSize = size;
      rig.SetPosition(scenes::HomeRigPosition(rig, size));
      EXPECT_NEAR(camera.WorldToScreenPoint(scenes::kHotelSignPosition).y, foot.y, 1) << "at size " << size;
    }

    engine::Destroy(root);
    engine::Destroy(rigObject);
  }
}

}  // namespace
}  // namespace paw::testing
