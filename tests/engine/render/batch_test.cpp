#include "engine/render/batch.h"

#include <gtest/gtest.h>

#include "demo_interface.h"
#include "engine/render/render_target.h"
#include "gl_fixture.h"

namespace engine::testing {
namespace {

// The game screen (1080 x 1920) drawn at half size, as the software renderer runs it.
constexpr int kWidth = 540, kHeight = 960;
const BatchView kView{{1080, 1920}, {0, 0, kWidth, kHeight}};

class BatchTest : public GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    target_ = RenderTarget(kWidth, kHeight);
    target_.Clear(glm::vec4(0, 0, 0, 1));
    batcher_ = std::make_unique<Batcher>();
  }
  // The pixel covering a point of the game screen.
  glm::ivec4 At(const Bitmap& image, float x, float y) {
    return Rgba(image.At(static_cast<int>(x / 2), kHeight - 1 - static_cast<int>(y / 2)));
  }

  RenderTarget target_;
  std::unique_ptr<Batcher> batcher_;
};

glm::ivec4 Mix(uint32_t a, uint32_t b, float t) {
  return glm::ivec4(glm::round(glm::mix(glm::vec4(Hex(a)), glm::vec4(Hex(b)), t)));
}

TEST_F(BatchTest, ButtonHasItsOutlineLipGradientAndShadow) {
  // A 300 x 120 green button with its lower-left corner at (100, 1500).
  batcher_->Begin(kView);
  batcher_->Solid({}, {0, 0}, {1080, 1920}, Colour(0xFFFFFF));
  batcher_->Shape({}, {100, 1500}, {400, 1620}, ButtonStyle(kGreen, 120));
  batcher_->End();
  Bitmap image = target_.Read();
  WritePng(PicturePath("batch-button"), image);

  EXPECT_TRUE(Near(At(image, 97, 1560), Hex(kGreen.line))) << "outline, 5 wide outside the left edge";
  EXPECT_TRUE(Near(At(image, 250, 1505), Hex(kGreen.lip))) << "lip, the bottom 12";
  // Low on the face, under neither rim nor gloss: the gradient, 92 % of the way down the 108-high face.
  EXPECT_TRUE(Near(At(image, 250, 1521), Mix(kGreen.top, kGreen.bottom, (1620 - 1521.0f) / 108), 4));
  // The gloss lightens the top of the face; the rim lightens its edge.
  glm::ivec4 glossed = At(image, 250, 1590), plain = At(image, 250, 1540);
  EXPECT_GT(glossed.g, plain.g + 10);
  EXPECT_GT(At(image, 103, 1560).g, At(image, 111, 1560).g + 10) << "rim inside the face's left edge";
  // The violet shadow falls below, blurred: darker near the button, gone far from it, and none above.
  glm::ivec4 near = At(image, 250, 1489), far = At(image, 250, 1440), above = At(image, 250, 1635);
  EXPECT_LT(near.g, 235);
  EXPECT_GT(near.b, near.g) << "the shadow is violet, not grey";
  EXPECT_TRUE(Near(far, Hex(0xFFFFFF), 2));
  EXPECT_GT(above.g, near.g + 10);
}

TEST_F(BatchTest, PressedButtonSinksAndRingShowsItsAmount) {
  batcher_->Begin(kView);
  batcher_->Shape({}, {100, 1500}, {400, 1620}, ButtonStyle(kBlue, 120, ButtonState::kPressed));
  ShapeStyle arc;
  arc.faceTop = arc.faceBottom = Colour(0xFFA51F);
  arc.ringThickness = 40;
  arc.ringAmount = 0.25f;  // twelve to three o'clock
  batcher_->Shape({}, {500, 500}, {900, 900}, arc);
  batcher_->End();
  Bitmap image = target_.Read();
  WritePng(PicturePath("batch-pressed-ring"), image);

  EXPECT_TRUE(Near(At(image, 250, 1619), Hex(0))) << "the top came down by 9";
  EXPECT_TRUE(Near(At(image, 250, 1613), Hex(kBlue.line)));
  EXPECT_TRUE(Near(At(image, 250, 1501), Hex(kBlue.lip))) << "the lip shrank to 3";
  EXPECT_FALSE(Near(At(image, 250, 1506), Hex(kBlue.lip), 10));
  // The arc's middle radius is 180 around (700, 700).
  EXPECT_TRUE(Near(At(image, 700 + 127, 700 + 127), Hex(0xFFA51F))) << "half past one: drawn";
  EXPECT_TRUE(Near(At(image, 700 - 127, 700 - 127), Hex(0))) << "half past seven: not drawn";
  EXPECT_TRUE(Near(At(image, 700, 700), Hex(0))) << "the middle is empty";
}

TEST_F(BatchTest, PicturesSlicesAndFillsSampleTheRightTexels) {
  // 2 x 2 texels: red, green on top; blue, white below.
  const uint8_t texels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  Texture texture(2, 2, TextureFormat::Rgba8, texels, {.smooth = false});
  batcher_->Begin(kView);
  batcher_->SetPicture(&texture);
  batcher_->Picture({}, {0, 0}, {400, 400}, {});
  batcher_->Filled({}, {500, 0}, {900, 400}, {}, FillMethod::kRadial360, 0.5f);
  batcher_->Filled({}, {0, 500}, {400, 900}, {}, FillMethod::kHorizontal, 0.25f);
  batcher_->End();
  Bitmap image = target_.Read();

  EXPECT_TRUE(Near(At(image, 100, 300), Hex(0xFF0000)));
  EXPECT_TRUE(Near(At(image, 300, 300), Hex(0x00FF00)));
  EXPECT_TRUE(Near(At(image, 100, 100), Hex(0x0000FF)));
  EXPECT_TRUE(Near(At(image, 300, 100), Hex(0xFFFFFF)));
  // Half a turn clockwise from twelve o'clock covers the right half only.
  EXPECT_TRUE(Near(At(image, 800, 300), Hex(0x00FF00)));
  EXPECT_TRUE(Near(At(image, 800, 100), Hex(0xFFFFFF)));
  EXPECT_TRUE(Near(At(image, 600, 300), Hex(0)));
  // A quarter from the left: the red column's left half.
  EXPECT_TRUE(Near(At(image, 50, 800), Hex(0xFF0000)));
  EXPECT_TRUE(Near(At(image, 150, 800), Hex(0)));
}

TEST_F(BatchTest, ClipKeepsDrawingInsideItsRectangle) {
  batcher_->Begin(kView);
  batcher_->SetClip({{200, 200}, {600, 600}});
  batcher_->Solid({}, {0, 0}, {1080, 1920}, Colour(0xFF0000));
  batcher_->SetClip({});
  batcher_->Solid({}, {700, 700}, {800, 800}, Colour(0x00FF00));
  batcher_->End();
  Bitmap image = target_.Read();

  EXPECT_TRUE(Near(At(image, 400, 400), Hex(0xFF0000)));
  EXPECT_TRUE(Near(At(image, 190, 400), Hex(0)));
  EXPECT_TRUE(Near(At(image, 400, 610), Hex(0)));
  EXPECT_TRUE(Near(At(image, 750, 750), Hex(0x00FF00)));
  EXPECT_EQ(batcher_->Stats().drawCalls, 2);
}

TEST_F(BatchTest, ShapesTextAndOnePageShareOneDrawCall) {
  Texture picture(1, 1, TextureFormat::Rgba8, std::vector<uint8_t>{255, 255, 255, 255}.data());
  std::vector<uint8_t> field = DiscField(64, 20);
  Texture glyphs(64, 64, TextureFormat::R8, field.data());
  Texture otherPicture(1, 1, TextureFormat::Rgba8, std::vector<uint8_t>{0, 0, 255, 255}.data());
  Glyph glyph{{0, 0}, {128, 128}, {}, glm::vec4(1), 96};

  batcher_->Begin(kView);
  batcher_->SetPicture(&picture);
  batcher_->SetField(&glyphs);
  for (int i = 0; i < 100; ++i) {
    batcher_->Shape({}, {i * 10.0f, 0}, {i * 10.0f + 80, 60}, ButtonStyle(i % 2 ? kGold : kRed, 60));
    batcher_->Picture({}, {i * 10.0f, 100}, {i * 10.0f + 8, 108}, {});
    batcher_->Text({&glyph, 1}, {.outlineColour = Colour(0x66300A), .outlineWidth = 0.095f});
  }
  batcher_->End();
  EXPECT_EQ(batcher_->Stats().drawCalls, 1);
  EXPECT_EQ(batcher_->Stats().quads, 300);

  batcher_->Begin(kView);
  batcher_->SetPicture(&picture);
  batcher_->Picture({}, {0, 0}, {8, 8}, {});
  batcher_->SetPicture(&otherPicture);
  batcher_->Solid({}, {0, 0}, {8, 8}, glm::vec4(1));  // a solid does not care which picture is bound
  batcher_->Picture({}, {0, 0}, {8, 8}, {});
  batcher_->End();
  EXPECT_EQ(batcher_->Stats().drawCalls, 2);
}

TEST_F(BatchTest, GlyphHasFillOutlineAndHardDrop) {
  std::vector<uint8_t> field = DiscField(64, 20);
  Texture glyphs(64, 64, TextureFormat::R8, field.data());
  // The 64-pixel cell at 96 units an em is 128 units square; the disc is 40 units in radius.
  Glyph glyph{{400, 800}, {528, 928}, {}, Colour(0xFFFFFF), 96};
  TextStyle style{.outlineColour = Colour(0x124A20),
                  .outlineWidth = 0.095f,  // 9.1 units
                  .dropColour = Colour(0x124A20),
                  .dropOffset = 0.07f};  // 6.7 units
  batcher_->Begin(kView);
  batcher_->SetField(&glyphs);
  batcher_->Text({&glyph, 1}, style);
  batcher_->End();
  Bitmap image = target_.Read();
  WritePng(PicturePath("batch-glyph"), image);

  EXPECT_TRUE(Near(At(image, 464, 864), Hex(0xFFFFFF)));
  EXPECT_TRUE(Near(At(image, 464 - 45, 864), Hex(0x124A20))) << "outline beside";
  EXPECT_TRUE(Near(At(image, 464 + 45, 864), Hex(0x124A20)));
  EXPECT_TRUE(Near(At(image, 464, 864 - 53), Hex(0x124A20))) << "drop copy below the outline";
  EXPECT_TRUE(Near(At(image, 464, 864 + 53), Hex(0))) << "no drop above";
  EXPECT_TRUE(Near(At(image, 464 - 56, 864), Hex(0)));
}

TEST_F(BatchTest, DemoInterfaceInFewCalls) {
  batcher_->Begin(kView);
  DrawDemoInterface(*batcher_);
  batcher_->End();
  EXPECT_EQ(batcher_->Stats().drawCalls, 1);
  WritePng(PicturePath("batch-demo"), target_.Read());
}

}  // namespace
}  // namespace engine::testing
