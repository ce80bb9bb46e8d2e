// The game scene's interface drawn off screen: a world on the virtual clock, a root canvas with the UI
// manager, the fonts and the canvas renderer, and a way to draw the canvas into a picture while counting
// the draw calls it took.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/font_shaper.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/gl_fixture.h"
#include "engine/render/render_target.h"
#include "engine/scene/camera.h"
#include "engine/scene/world_fixture.h"
#include "engine/text/font_library.h"
#include "game/ui/ui_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/sprite_library.h"

namespace paw::testing {

class ScreenTest : public engine::testing::WorldTest {
 protected:
  static constexpr int kWidth = 540, kHeight = 960;  // half size: enough to judge the look

  void SetUp() override {
    ASSERT_NE(engine::testing::Context(), nullptr) << "drawing the interface needs an off-screen GLES 3 context";
    ASSERT_TRUE(fonts_.Open(PAWTALLOW_ASSET_DIR));
    shaper_ = std::make_unique<engine::FontShaper>(fonts_);
    engine::Text::SetShaper(shaper_.get());
    std::string error;
    ASSERT_TRUE(sprites_.Load(PAWTALLOW_ASSET_DIR, fonts_, error)) << error;
    kit::UseSprites(&sprites_);
    batcher_ = std::make_unique<engine::Batcher>();
    renderer_ = std::make_unique<engine::CanvasRenderer>(*batcher_);
    engine::Camera::SetScreenSize({1080, 1920});
    engine::Object& root = ActiveScene().CreateObject("Canvas");
    root.ReplaceTransform<engine::RectTransform>();
    canvas = &root.AddComponent<engine::Canvas>();
    ui = &root.AddComponent<UIManager>();
  }
  void TearDown() override {
    kit::SetTopInset(0);  // a notched screen's drop is set for every panel built after it
    engine::Text::SetShaper(nullptr);
    kit::UseSprites(nullptr);
  }

  // A stand-in for the world behind the interface: a pale sky over a lawn.
  void Backdrop() {
    engine::ShapeStyle sky;
    sky.faceTop = kit::Hex(0xF6E3C8);
    sky.faceBottom = kit::Hex(0x9ED7A0);
    kit::ShapeNode(canvas->GetObject(), "World", kit::Fill(), sky).GetObject().SetAsFirstSibling();
  }

  // Draws the root canvas; returns the draw calls and writes the picture when a name is given.
  int Draw(const std::string& picture = {}) {
    engine::RenderTarget target(kWidth, kHeight);
    target.Clear(glm::vec4(0, 0, 0, 1));
    canvas->Refresh();
    const auto& textures = renderer_->Pages();
    auto textureOf = [&textures](uint32_t id) -> GLuint {
      const engine::Texture* page = textures.Page(id - 1);
      return page ? page->Id() : 0;
    };
    auto glyphsOf = [](const engine::TextDraw& text) -> std::span<const engine::GlyphQuad> {
      const engine::LaidOutText* glyphs = text.layout ? text.layout->Glyphs() : nullptr;
      return glyphs ? std::span<const engine::GlyphQuad>(glyphs->quads) : std::span<const engine::GlyphQuad>();
    };
    renderer_->Draw(canvas->GetDrawList(), {{1080, 1920}, {0, 0, kWidth, kHeight}}, fonts_.Pages(), textureOf,
                    glyphsOf);
    if (!picture.empty()) engine::WritePng(engine::testing::PicturePath(picture), target.Read());
    const int calls = batcher_->Stats().drawCalls;
    RecordProperty("drawCalls", calls);  // in the test's report, for the figures
    return calls;
  }

  engine::FontLibrary& Fonts() { return fonts_; }
  engine::CanvasRenderer& Renderer() { return *renderer_; }

  engine::EventSystem events;
  engine::Canvas* canvas = nullptr;
  UIManager* ui = nullptr;

 private:
  engine::FontLibrary fonts_;
  std::unique_ptr<engine::FontShaper> shaper_;
  scenes::SpriteLibrary sprites_;
  std::unique_ptr<engine::Batcher> batcher_;
  std::unique_ptr<engine::CanvasRenderer> renderer_;
};

}  // namespace paw::testing
