// The world view: layers draw in their order behind the interface, still layers are kept while the camera
// and the light rest and drawn anew when either changes or a layer asks, and the post pass lands on the
// framebuffer that was bound.
#include "engine/render/world_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/render_target.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_fixture.h"
#include "gl_fixture.h"

namespace engine::testing {
namespace {

// Both halves of a 32-pixel frame are 16 rows high, and the tests read one pixel in each, 3 or 4
// rows from the outer edge and so well away from the seam.
constexpr int kSize = 32;

// Fills the frame it is given with one colour, and notes each draw.
class FillLayer : public WorldLayer {
 public:
  // The log is kept as a pointer, so the caller's vector has to outlive the layer.
  FillLayer(std::string name, glm::vec4 colour, std::vector<std::string>& log)
      : name_(std::move(name)), colour_(colour), log_(&log) {}
  void DrawWorld(const WorldPass& pass) override {
    log_->push_back(name_);
    if (colour_.a == 0) return;  // draws nothing, so what lies below shows
    // glClear obeys the scissor box, which confines the colour to part of the frame. The test is
    // context-wide state, so it is switched off again below; left on, it would clip whatever is
    // cleared or drawn next.
    glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom, so a box from 0 to height / 2 is the lower half.
    glScissor(0, 0, pass.width, pass.height / 2);  // the lower half
    glClearColor(colour_.r, colour_.g, colour_.b, colour_.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }

 private:
  std::string name_;
  glm::vec4 colour_;
  std::vector<std::string>* log_;
};

class WorldViewTest : public WorldTest {
 protected:
  void SetUp() override {
    // Stops the setup here when there is no GL context, since the render target made next needs
    // one.
    ASSERT_NE(Context(), nullptr);
    screen = RenderTarget(kSize, kSize);
    // Lives to the end of SetUp, so it spans the making and the configuring of the camera, the
    // view and both layers.
    WakeHold hold(*world);
    Object& eye = ActiveScene().CreateObject("Camera");
    camera = &eye.AddComponent<Camera>();
    camera->orthographic = true;
    view = &eye.AddComponent<WorldView>();
    view->clearColour = {0, 0, 1, 1};
    Object& layers = ActiveScene().CreateObject("Layers");
    // Alpha 0 makes this layer log its turn without painting, so the pixels read back come from
    // the still layer or the clear colour alone. It is added first but gets the higher order, so a
    // log of "still", "moving" shows sorting by drawOrder and not by insertion.
    moving = &layers.AddComponent<FillLayer>("moving", glm::vec4(0), log);
    moving->drawOrder = 5;
    still = &layers.AddComponent<FillLayer>("still", glm::vec4(1, 0, 0, 1), log);
    still->still = true;
  }

  // Draws a frame into `screen` and reads its lower and upper halves.
  std::pair<glm::ivec4, glm::ivec4> Draw() {
    // DrawAll finishes on whichever framebuffer is bound when it is called, so the target has to
    // be bound first for Read to find the picture.
    screen.Bind();
    WorldView::DrawAll(0, 0, kSize, kSize);
    Bitmap picture = screen.Read();
    // The bitmap's rows count from the top: row 28 lies in the lower half and row 3 in the upper.
    return {Rgba(picture.At(kSize / 2, kSize - 4)), Rgba(picture.At(kSize / 2, 3))};
  }

  RenderTarget screen;
  Camera* camera = nullptr;
  WorldView* view = nullptr;
  FillLayer* moving = nullptr;
  FillLayer* still = nullptr;
};

TEST_F(WorldViewTest, LayersDrawInTheirOrderAndStillOnesAreKeptWhileNothingChanges) {
  auto [lower, upper] = Draw();
  EXPECT_EQ(log, (std::vector<std::string>{"still", "moving"})) << "the still layer's order is 0, below 5";
  EXPECT_TRUE(Near(lower, {255, 0, 0, 255}));
  EXPECT_TRUE(Near(upper, {0, 0, 255, 255})) << "the clear colour where no layer drew";

  log.clear();
  std::tie(lower, upper) = Draw();
  EXPECT_EQ(log, (std::vector<std::string>{"moving"})) << "kept, not drawn again";
  // The still layer did not run in this frame and the moving one paints nothing, so red here can
  // only come from the kept picture.
  EXPECT_TRUE(Near(lower, {255, 0, 0, 255})) << "and restored";
  EXPECT_EQ(view->StillRedraws(), 1);

  // Each change draws the still layer anew once.
  const auto changes = std::vector<std::pair<const char*, std::function<void()>>>{
      {"the camera moves",
       [&] {
         camera->GetTransform().SetPosition({1, 0, 0});
       }},
      {"the camera zooms", [&] { camera->orthographicSize = 3; }},
      {"the light changes", [&] { view->light.glow = 0.5f; }},
      {"the layer asks", [&] { still->Changed(); }},
  };
  // Starts at 1 from the first frame. Each change must raise it by exactly one, to 2, 3, 4 and 5,
  // and the second Draw of each round must leave it there.
  int redraws = view->StillRedraws();
  for (const auto& [what, change] : changes) {
    change();
    Draw();
    EXPECT_EQ(view->StillRedraws(), ++redraws) << what;
    Draw();
    EXPECT_EQ(view->StillRedraws(), redraws) << what << ", then rests";
  }
}

TEST_F(WorldViewTest, WithoutKeepingEveryLayerDrawsEveryFrame) {
  view->keepStill = false;
  Draw();
  Draw();
  EXPECT_EQ(log, (std::vector<std::string>{"still", "moving", "still", "moving"}));
  // The counter tells of fills of the kept picture, not of layer draws, so it stays 0 although the
  // still layer ran twice.
  EXPECT_EQ(view->StillRedraws(), 0);
}

TEST_F(WorldViewTest, AStillLayerThatLeavesTakesItsPictureWithIt) {
  Draw();
  // Both layers sit on this one object, so both go. The lower half must fall back to the blue
  // clear colour instead of showing the red picture kept from the frame before.
  still->GetObject().SetActive(false);
  auto [lower, upper] = Draw();
  EXPECT_TRUE(Near(lower, {0, 0, 255, 255}));
  camera->SetEnabled(false);
  log.clear();
  Draw();
  EXPECT_TRUE(log.empty()) << "a view whose camera is off draws nothing";
}

TEST(DeviceSamples, SoftwareRasterisersDrawOneSampleAndGraphicsChipsFour) {
  const std::vector<std::pair<const char*, int>> renderers = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", 1},
      {"Google SwiftShader", 1},
      {"Software Rasterizer", 1},
      {"", 1},
      {"Mali-G78", 4},
      {"Adreno (TM) 650", 4},
      {"Apple A15 GPU", 4},
  };
  for (const auto& [name, samples] : renderers) EXPECT_EQ(DeviceSamples(name), samples) << name;
}

TEST_F(WorldViewTest, AMultisampledViewKeepsAndRestoresItsStillLayers) {
  // Set before the first Draw, so the still layer's picture is multisampled from its first fill.
  view->samples = 4;
  auto [lower, upper] = Draw();
  EXPECT_EQ(view->FrameSamples(), 4);
  log.clear();
  std::tie(lower, upper) = Draw();
  EXPECT_EQ(log, (std::vector<std::string>{"moving"}));
  EXPECT_TRUE(Near(lower, {255, 0, 0, 255})) << "restored from the multisampled cache";
  EXPECT_TRUE(Near(upper, {0, 0, 255, 255}));
}

}  // namespace
}  // namespace engine::testing
