// The start-up scene's buttons answer a finger as every other button does: each grows while pressed and
// can be reached by a finger however small its picture.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/services/loading_screen.h"
#include "game/ui/button_animate.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/screen_fixture.h"
#include "scenes/scenes.h"
#include "scenes/start/start_scene.h"

namespace paw::testing {
namespace {

// Builds the start-up scene on the real assets for each test, with a scratch folder for its data
// that goes again at the end.
class StartSceneTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    std::string error;
    ASSERT_TRUE(sprites.Load(PAWTALLOW_ASSET_DIR, Fonts(), error)) << error;
    // The process id in the name keeps test processes running side by side out of each other's
    // folder.
    folder = std::filesystem::temp_directory_path() / ("start-scene-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    scenes::SceneContext context;
    context.assets = PAWTALLOW_ASSET_DIR;
    // The scene is handed a pointer, so the library is a member of the fixture and outlives SetUp.
    context.sprites = &sprites;
    context.dataFolder = folder;
    scenes::BuildStartScene(ActiveScene(), context);
    RunFor(0.1);
  }
  void TearDown() override {
    // The base class tears down first, while the data folder still exists.
    ScreenTest::TearDown();
    std::filesystem::remove_all(folder);
  }

  scenes::SpriteLibrary sprites;
  std::filesystem::path folder;
};

TEST_F(StartSceneTest, EveryButtonGrowsUnderAFingerAndIsAFingerWideEachWay) {
  // The age gate and the update prompt are both opened, so that every button can be pressed. The screen's
  // own start-up goes on meanwhile and may close a prompt: each press opens them again.
  LoadingScreen* screen = LoadingScreen::instance;
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->panelConsent, nullptr);
  ASSERT_NE(screen->groupUpdate, nullptr);
  auto open = [this, screen] {
    // An object is active in the hierarchy only if its ancestors are too, so the walk goes from
    // each prompt up to the root.
    for (engine::Object* shown : {screen->panelConsent, &screen->groupUpdate->GetObject()})
      for (engine::Transform* at = &shown->GetTransform(); at != nullptr; at = at->Parent())
        at->GetObject().SetActive(true);
    ActiveScene().ForEachObject([](engine::Object& object) {
      if (auto* group = object.GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(1);
        group->SetInteractable(true);
      }
    });
    screen->buttonConsent->SetInteractable(true);
  };
  open();
  // Gathered before any press, since the frames run below may change what is active. The order is
  // the scene's own, which the last check relies on.
  std::vector<engine::Button*> buttons;
  ActiveScene().ForEachObject([&buttons](engine::Object& object) {
    if (auto* button = object.GetComponent<engine::Button>(); button != nullptr && object.ActiveInHierarchy())
      buttons.push_back(button);
  });
  std::vector<std::string> names;
  for (engine::Button* button : buttons) {
    const std::string name = button->GetObject().Name();
    names.push_back(name);
    const engine::Graphic* target = button->TargetGraphic();
    ASSERT_NE(target, nullptr) << name;
    // The reach is the picture plus its padding: x and z widen it, y and w heighten it. A picture
    // 60 wide with 10 on either side counts as 80.
    const glm::vec4 pad = target->TouchPadding();
    const glm::vec2 size = target->Rect().Size();
    EXPECT_GE(size.x + pad.x + pad.z, kit::kMinTouch) << name << " is a finger wide";
    EXPECT_GE(size.y + pad.y + pad.w, kit::kMinTouch) << name << " is a finger high";
    auto* animate = button->GetObject().GetComponent<ButtonAnimate>();
    ASSERT_NE(animate, nullptr) << name;
    open();
    // The animation is called directly, so no touch has to land on the button.
    animate->OnFingerDown();
    RunFor(0.15);
    EXPECT_GT(button->GetTransform().LocalScale().x, 1.02f) << name << " grows while pressed";
    animate->OnFingerUp();
    RunFor(0.3);
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 1, 0.01f) << name << " comes back";
  }
  // The exact list also keeps the loop from passing with no buttons at all, and fails when a
  // button is added, lost or reordered.
  EXPECT_EQ(names, (std::vector<std::string>{"Update", "Skip", "ArrowLeft", "ArrowRight", "Confirm", "PrivacyPolicy"}));
}

}  // namespace
}  // namespace paw::testing
