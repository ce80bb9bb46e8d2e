// The GL plumbing under the renderers: shader errors that say where, pictures to and from PNG, mipmapped
// and single-channel textures, multisampled targets and their resolve.
#include <gtest/gtest.h>

#include <array>

#include <filesystem>
#include <fstream>

#include "demo_interface.h"
#include "engine/render/batch.h"
#include "engine/render/program.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "gl_fixture.h"

namespace engine::testing {
namespace {

class PlumbingTest : public GlTest {};

TEST_F(PlumbingTest, ShaderErrorsNameTheProgramAndStage) {
  const char* vertex = "void main() { gl_Position = vec4(0); }";
  try {
    Program("desk lamp", vertex, "out vec4 c; void main() { c = vec4(undeclared); }");
    FAIL() << "a fragment shader with an unknown name compiled";
  } catch (const ShaderError& e) {
    std::string message = e.what();
    EXPECT_NE(message.find("desk lamp"), std::string::npos) << message;
    EXPECT_NE(message.find("fragment"), std::string::npos) << message;
    EXPECT_NE(message.find("undeclared"), std::string::npos) << message;
  }
  Program fine("fine", vertex, "out vec4 c; uniform vec4 uTint; void main() { c = uTint; }");
  EXPECT_GE(fine.Location("uTint"), 0);
  EXPECT_EQ(fine.Location("uAbsent"), -1);
}

TEST_F(PlumbingTest, PicturesRoundTripThroughPngAndTextures) {
  Bitmap image{
      3, 2, 4, {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255}};
  std::string path = PicturePath("plumbing-roundtrip");
  WritePng(path, image);
  Bitmap back = ReadPng(path);
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.pixels, image.pixels);
  EXPECT_THROW(ReadPng(path + ".missing"), std::runtime_error);

  // Drawn through the batcher at its own size, the picture comes back as it was, alpha included.
  Texture texture = Texture::FromPng(path, {.smooth = false});
  RenderTarget target(3, 2);
  target.Clear(glm::vec4(0));
  Batcher batcher;
  batcher.Begin({{3, 2}, {0, 0, 3, 2}});
  batcher.SetPicture(&texture);
  batcher.Picture({}, {0, 0}, {3, 2}, {});
  batcher.End();
  Bitmap drawn = target.Read();
  EXPECT_EQ(drawn.At(0, 0), glm::u8vec4(255, 0, 0, 255));
  EXPECT_TRUE(Near(Rgba(drawn.At(1, 0)), {0, 255, 0, 128}, 2)) << "half-transparent green";
  EXPECT_EQ(drawn.At(2, 1), glm::u8vec4(70, 80, 90, 255));
}

TEST_F(PlumbingTest, PixelFilesRoundTripAndRefuseWhatIsNotOne) {
  const Bitmap image{3, 2, 4, std::vector<uint8_t>(3 * 2 * 4)};
  Bitmap patterned = image;
  for (size_t i = 0; i < patterned.pixels.size(); ++i) patterned.pixels[i] = static_cast<uint8_t>(i * 11);
  const std::string path = PicturePath("plumbing-roundtrip") + ".pixels";
  WritePixelFile(path, patterned);
  const Bitmap back = ReadPixelFile(path);
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.channels, 4);
  EXPECT_EQ(back.pixels, patterned.pixels);
  EXPECT_FALSE(back.premultiplied);
  // A sheet baked premultiplied says so, and is then taken as it is: multiplying it again would darken
  // every soft edge.
  Bitmap baked = patterned;
  Premultiply(baked);
  WritePixelFile(path, baked);
  Bitmap bakedBack = ReadPixelFile(path);
  EXPECT_TRUE(bakedBack.premultiplied);
  EXPECT_EQ(bakedBack.pixels, baked.pixels);
  Premultiply(bakedBack);
  EXPECT_EQ(bakedBack.pixels, baked.pixels) << "premultiplied twice";
  WritePixelFile(path, patterned);

  const auto bytes = std::filesystem::file_size(path);
  std::filesystem::resize_file(path, bytes - 1);
  EXPECT_THROW(ReadPixelFile(path), std::runtime_error) << "cut short";
  WritePixelFile(path, patterned);
  std::filesystem::resize_file(path, bytes + 1);
  EXPECT_THROW(ReadPixelFile(path), std::runtime_error) << "trailing bytes";
  const std::string png = PicturePath("plumbing-roundtrip");
  WritePng(png, patterned);
  EXPECT_THROW(ReadPixelFile(png), std::runtime_error) << "a PNG is not a pixel file";
  EXPECT_THROW(ReadPixelFile(path + ".missing"), std::runtime_error);
  WritePixelFile(path, patterned);
  {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(20);  // the alpha form
    file.put(7);
  }
  EXPECT_THROW(ReadPixelFile(path), std::runtime_error) << "an unknown alpha form";
  EXPECT_THROW(WritePixelFile(path, Bitmap{3, 2, 4, {1, 2, 3}}), std::runtime_error) << "too few pixels";
}

// Renderers of one kind share a program while any of them lives: the same sources and defines give the
// same program, other defines another, and once none is held the next is linked afresh.
TEST_F(PlumbingTest, ProgramsOfTheSameSourcesAreShared) {
  constexpr const char* kVertex = "void main() { gl_Position = vec4(0, 0, 0, 1); }";
  constexpr const char* kFragment = "out vec4 o;\nvoid main() { o = vec4(1); }";
  auto first = Program::Shared("shared", kVertex, kFragment);
  auto second = Program::Shared("shared", kVertex, kFragment);
  EXPECT_EQ(first, second);
  EXPECT_NE(Program::Shared("shared", kVertex, kFragment, "#define OTHER"), first);
  const std::weak_ptr<Program> gone = first;
  first.reset();
  second.reset();
  EXPECT_TRUE(gone.expired());
  EXPECT_NE(Program::Shared("shared", kVertex, kFragment)->Id(), 0u);
}

// A block of a pixel file reads the same pixels as the whole file holds there, and only a block that lies
// inside the picture reads; the shape alone tells a file cut short.
TEST_F(PlumbingTest, PixelFilesReadABlockOrTheirShapeAlone) {
  Bitmap patterned{5, 4, 4, std::vector<uint8_t>(5 * 4 * 4)};
  for (size_t i = 0; i < patterned.pixels.size(); ++i) patterned.pixels[i] = static_cast<uint8_t>(i * 7);
  Premultiply(patterned);
  const std::string path = PicturePath("plumbing-block") + ".pixels";
  WritePixelFile(path, patterned);

  const Bitmap block = ReadPixelBlock(path, 1, 2, 3, 2);
  ASSERT_EQ(block.pixels.size(), 3u * 2 * 4);
  EXPECT_TRUE(block.premultiplied);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(block.At(x, y), patterned.At(1 + x, 2 + y)) << x << ", " << y;
  for (auto [x, y, w, h] : {std::array{3, 0, 3, 1}, {0, 3, 1, 2}, {-1, 0, 1, 1}, {0, 0, 0, 1}})
    EXPECT_THROW(ReadPixelBlock(path, x, y, w, h), std::runtime_error) << x << ", " << y << ", " << w << ", " << h;

  const Bitmap shape = ReadPixelFileShape(path);
  EXPECT_EQ(glm::ivec3(shape.width, shape.height, shape.channels), glm::ivec3(5, 4, 4));
  EXPECT_TRUE(shape.pixels.empty());
  std::filesystem::resize_file(path, std::filesystem::file_size(path) - 1);
  EXPECT_THROW(ReadPixelFileShape(path), std::runtime_error) << "cut short";
  EXPECT_THROW(ReadPixelBlock(path, 0, 3, 5, 1), std::runtime_error) << "its last row cut short";
}

TEST_F(PlumbingTest, MipmapsAverageFarAwayAndMasksTintTheirColour) {
  // A 64 x 64 checker of single texels, drawn 4 x 4: the mipmaps give its average grey, not aliasing.
  std::vector<uint8_t> checker(64 * 64 * 4);
  for (int i = 0; i < 64 * 64; ++i)
    for (int c = 0; c < 4; ++c) checker[i * 4 + c] = c == 3 || (i % 64 + i / 64) % 2 ? 255 : 0;
  Texture mipmapped(64, 64, TextureFormat::Rgba8, checker.data(), {.mipmaps = true});
  const uint8_t mask[] = {0, 255};
  Texture coverage(2, 1, TextureFormat::R8, mask, {.smooth = false});
  RenderTarget target(8, 4);
  target.Clear(glm::vec4(0, 0, 0, 1));
  Batcher batcher;
  batcher.Begin({{8, 4}, {0, 0, 8, 4}});
  batcher.SetPicture(&mipmapped);
  batcher.Picture({}, {0, 0}, {4, 4}, {});
  batcher.SetField(&coverage);
  batcher.Draw(Quad{{glm::vec2(4, 0), glm::vec2(4, 4), glm::vec2(8, 4), glm::vec2(8, 0)},
                    {glm::vec2(0, 1), glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1)},
                    {Colour(0xFBC549), Colour(0xFBC549), Colour(0xFBC549), Colour(0xFBC549)}},
               BatchMode::kMask);
  batcher.End();
  Bitmap image = target.Read();
  EXPECT_TRUE(Near(Rgba(image.At(1, 1)), {128, 128, 128, 255}, 12));
  EXPECT_TRUE(Near(Rgba(image.At(4, 1)), Hex(0)));
  EXPECT_TRUE(Near(Rgba(image.At(7, 1)), Hex(0xFBC549)));
}

TEST_F(PlumbingTest, TargetWithoutDepthIsCompleteAndReadsBack) {
  for (int samples : {1, 4}) {
    RenderTarget flat(4, 4, samples, TargetDepth::None);
    EXPECT_EQ(flat.DepthTexture(), 0u);
    flat.Clear(glm::vec4(0, 0, 1, 1));
    flat.Resolve(true);  // asks for a depth it has not: only the colour is copied
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << samples << " samples";
    EXPECT_EQ(flat.Read().At(3, 3), glm::u8vec4(0, 0, 255, 255)) << samples << " samples";
  }
}

TEST_F(PlumbingTest, MultisampledTargetResolvesSoftEdges) {
  RenderTarget plain(16, 16), smooth(16, 16, 4);
  EXPECT_EQ(smooth.Samples(), 4);
  for (RenderTarget* target : {&plain, &smooth}) {
    target->Clear(glm::vec4(0, 0, 0, 1));
    Batcher batcher;
    batcher.Begin({{16, 16}, {0, 0, 16, 16}});
    // A triangle whose long edge crosses pixels diagonally.
    batcher.Draw(Quad{{glm::vec2(0, 0), glm::vec2(0, 16), glm::vec2(16, 0), glm::vec2(16, 0)}}, BatchMode::kSolid);
    batcher.End();
  }
  auto greys = [](const Bitmap& image) {
    int count = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) count += image.At(x, y).r > 20 && image.At(x, y).r < 235;
    return count;
  };
  EXPECT_EQ(greys(plain.Read()), 0);
  EXPECT_GE(greys(smooth.Read()), 10) << "the resolve averages the samples along the edge";
}

TEST_F(PlumbingTest, SlicedKeepsCornersAndTiledRepeats) {
  // 4 x 4 texels: a one-texel red border around a white middle.
  std::vector<uint8_t> frame(4 * 4 * 4, 255);
  for (int i = 0; i < 16; ++i)
    if (i % 4 == 0 || i % 4 == 3 || i / 4 == 0 || i / 4 == 3) frame[i * 4 + 1] = frame[i * 4 + 2] = 0;
  Texture texture(4, 4, TextureFormat::Rgba8, frame.data(), {.smooth = false});
  RenderTarget target(40, 20);
  target.Clear(glm::vec4(0, 0, 0, 1));
  Batcher batcher;
  batcher.Begin({{40, 20}, {0, 0, 40, 20}});
  batcher.SetPicture(&texture);
  batcher.Sliced({}, {0, 0}, {20, 20}, {}, glm::vec4(2), glm::vec4(0.25f));  // borders 2 wide
  batcher.Tiled({}, {20, 0}, {40, 20}, {}, {8, 8});
  batcher.End();
  Bitmap image = target.Read();
  EXPECT_TRUE(Near(Rgba(image.At(1, 10)), Hex(0xFF0000))) << "the border stays 2 wide";
  EXPECT_TRUE(Near(Rgba(image.At(3, 10)), Hex(0xFFFFFF))) << "the middle stretches";
  EXPECT_TRUE(Near(Rgba(image.At(16, 10)), Hex(0xFFFFFF)));
  EXPECT_TRUE(Near(Rgba(image.At(19, 10)), Hex(0xFF0000)));
  // Tiles of 8 from the lower-left corner, 2 units a texel. Row 14 of the picture is 5.5 up: a white row.
  EXPECT_TRUE(Near(Rgba(image.At(23, 14)), Hex(0xFFFFFF)));
  EXPECT_TRUE(Near(Rgba(image.At(27, 14)), Hex(0xFF0000))) << "the first tile's right border";
  EXPECT_TRUE(Near(Rgba(image.At(29, 14)), Hex(0xFF0000))) << "the second tile's left border";
  // The last tile, 36 to 40, shows the texture's left half: cut, not squeezed.
  EXPECT_TRUE(Near(Rgba(image.At(37, 14)), Hex(0xFF0000)));
  EXPECT_TRUE(Near(Rgba(image.At(39, 14)), Hex(0xFFFFFF)));
}

}  // namespace
}  // namespace engine::testing
