// The world's renderers off screen: depth and dropped back faces, baked light and night glow, the ground's
// light map, blobs, particles, skinned dogs and their shapes behind walls, and the post-process pass.
#include <gtest/gtest.h>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/packing.hpp>

#include "demo_interface.h"
#include "engine/render/camera.h"
#include "engine/render/dog_renderer.h"
#include "engine/render/particle_renderer.h"
#include "engine/render/post_process.h"
#include "engine/render/render_target.h"
#include "engine/render/scenery_batch.h"
#include "engine/render/scenery_cache.h"
#include "engine/render/scenery_renderer.h"
#include "gl_fixture.h"

namespace engine::testing {
namespace {

constexpr int kSize = 200;

std::array<uint8_t, 4> Bytes(uint32_t rgb, uint8_t glow = 0) {
  return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), glow};
}

// A square facing the camera (-z), at depth z, clockwise as seen from the camera unless `backwards`.
void Square(std::vector<SceneryVertex>& v, std::vector<uint32_t>& ix, glm::vec2 low, glm::vec2 high, float z,
            std::array<uint8_t, 4> colour, bool backwards = false) {
  auto first = static_cast<uint32_t>(v.size());
  v.push_back({{low.x, low.y, z}, colour});
  v.push_back({{low.x, high.y, z}, colour});
  v.push_back({{high.x, high.y, z}, colour});
  v.push_back({{high.x, low.y, z}, colour});
  std::array<uint32_t, 6> order =
      backwards ? std::array<uint32_t, 6>{0, 2, 1, 0, 3, 2} : std::array<uint32_t, 6>{0, 1, 2, 0, 2, 3};
  for (uint32_t i : order) ix.push_back(first + i);
}

// A triangle on the floor at (x, z), one unit across, facing up (clockwise seen from above) unless `down`.
void FloorTriangle(std::vector<SceneryVertex>& v, std::vector<uint32_t>& ix, float x, float z, bool down = false) {
  const auto first = static_cast<uint32_t>(v.size());
  v.push_back({{x, 0, z}, Bytes(0xFFFFFF)});
  v.push_back({{x, 0, z + 1}, Bytes(0xFFFFFF)});
  v.push_back({{x + 1, 0, z}, Bytes(0xFFFFFF)});
  ix.insert(ix.end(), {first, down ? first + 2 : first + 1, down ? first + 1 : first + 2});
}

// The triangles a prepared batch draws, corner by corner, in its order.
std::vector<glm::vec3> Corners(const PreparedScenery& prepared) {
  std::vector<glm::vec3> corners;
  for (uint32_t i : prepared.indices) corners.push_back(prepared.vertices[i].position);
  return corners;
}

// A level's pieces are prepared each on its own worker and joined: the join must draw what preparing the
// whole at once draws, square by square in the same order, on the grid of squares and past it (a far
// triangle makes the squares too many to count out, and they are sorted).
TEST(SceneryPreparation, PiecesPreparedApartJoinIntoWhatTheWholeGives) {
  const glm::vec3 down{0, -1, 0};
  for (const bool far : {false, true}) {
    std::vector<SceneryVertex> a, b, whole;
    std::vector<uint32_t> ai, bi, wholeIndices;
    FloorTriangle(a, ai, 13, 1);       // square (2, 0)
    FloorTriangle(a, ai, 1, 1);        // square (0, 0)
    FloorTriangle(a, ai, 2, 2, true);  // faces away: dropped
    FloorTriangle(a, ai, -5, 7);       // square (-1, 1)
    FloorTriangle(b, bi, 2, 3);        // square (0, 0), after the first piece's
    FloorTriangle(b, bi, 14, -4);      // square (2, -1)
    if (far) FloorTriangle(b, bi, 6e6f, 2);
    for (const auto* piece : {&a, &b}) {
      const auto& indices = piece == &a ? ai : bi;
      const auto base = static_cast<uint32_t>(whole.size());
      whole.insert(whole.end(), piece->begin(), piece->end());
      for (uint32_t i : indices) wholeIndices.push_back(base + i);
    }
    const PreparedScenery all = PrepareScenery(whole, wholeIndices, down, 6);
    const PreparedScenery parts[] = {PrepareScenery(a, ai, down, 6), PrepareScenery(b, bi, down, 6)};
    const PreparedScenery joined = JoinScenery(parts);

    std::vector<glm::ivec2> squares;
    for (const SceneryChunk& chunk : all.chunks) squares.push_back(chunk.square);
    std::vector<glm::ivec2> expected = {{-1, 1}, {0, 0}, {2, -1}, {2, 0}};
    if (far) expected.push_back({1000000, 0});
    EXPECT_EQ(squares, expected) << "in order of x, then z; far " << far;
    EXPECT_EQ(all.chunks[1].count, 6u) << "both pieces' triangles in square (0, 0)";
    EXPECT_EQ(all.vertices.size(), whole.size() - 3) << "the dropped face's corners are gone";
    EXPECT_EQ(Corners(all)[3], glm::vec3(1, 0, 1)) << "square (0, 0) starts with the first piece's triangle";
    EXPECT_EQ(Corners(all)[6], glm::vec3(2, 0, 3));

    EXPECT_EQ(Corners(joined), Corners(all)) << "far " << far;
    EXPECT_EQ(joined.vertices.size(), all.vertices.size());
    ASSERT_EQ(joined.chunks.size(), all.chunks.size());
    for (size_t c = 0; c < all.chunks.size(); ++c) {
      EXPECT_EQ(joined.chunks[c].square, all.chunks[c].square);
      EXPECT_EQ(joined.chunks[c].first, all.chunks[c].first);
      EXPECT_EQ(joined.chunks[c].count, all.chunks[c].count);
      EXPECT_EQ(joined.chunks[c].low, all.chunks[c].low);
      EXPECT_EQ(joined.chunks[c].high, all.chunks[c].high);
    }
  }
}

// Scenery prepared again in the same workspace (the rooms' props, gathered anew as they change) gives what a
// fresh preparation gives, nothing of the last one left over, in the storage the larger one left.
TEST(SceneryPreparation, PreparingAgainInAWorkspaceLeavesNothingOfTheLastAndKeepsItsStorage) {
  const glm::vec3 down{0, -1, 0};
  std::vector<SceneryVertex> big, small;
  std::vector<uint32_t> bigIndices, smallIndices;
  for (int k = 0; k < 8; ++k) FloorTriangle(big, bigIndices, 7.0f * static_cast<float>(k), -3);
  FloorTriangle(small, smallIndices, 2, 2);
  FloorTriangle(small, smallIndices, 3, 3, true);  // faces away
  FloorTriangle(small, smallIndices, -9, 1);
  SceneryWorkspace work;
  PrepareScenery(big, bigIndices, down, 6, work);
  const SceneryVertex* const storage = work.prepared.vertices.data();
  PrepareScenery(small, smallIndices, down, 6, work);
  const PreparedScenery fresh = PrepareScenery(small, smallIndices, down, 6);
  EXPECT_EQ(Corners(work.prepared), Corners(fresh));
  EXPECT_EQ(work.prepared.vertices.size(), fresh.vertices.size());
  ASSERT_EQ(work.prepared.chunks.size(), fresh.chunks.size());
  for (size_t c = 0; c < fresh.chunks.size(); ++c) {
    EXPECT_EQ(work.prepared.chunks[c].square, fresh.chunks[c].square);
    EXPECT_EQ(work.prepared.chunks[c].count, fresh.chunks[c].count);
  }
  EXPECT_EQ(work.prepared.vertices.data(), storage) << "the smaller scenery fits where the larger was";
}

class WorldTest : public GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    target_ = RenderTarget(kSize, kSize);
    target_.Clear(glm::vec4(0, 0, 0, 1));
  }
  // Looks along +z at the square from -10..10 in x and y.
  ViewCamera Front() const { return ViewCamera::Orthographic({0, 0, -50}, {0, 0, 0}, 10, 1, 0.1f, 100); }
  // A pixel by world x and y under Front().
  glm::ivec4 At(const Bitmap& image, float x, float y) const {
    return Rgba(image.At(static_cast<int>((x + 10) / 20 * kSize), static_cast<int>((10 - y) / 20 * kSize)));
  }
  // A blue wall over the right half of the view, 5 in front of the middle, drawn into the target.
  void DrawRightHalfWall() {
    std::vector<SceneryVertex> v;
    std::vector<uint32_t> ix;
    Square(v, ix, {0, -10}, {10, 10}, 5, Bytes(0x0000FF));
    const Mesh wall = UploadScenery(v, ix);
    SceneryRenderer().Draw(wall, Front(), {});
  }
  RenderTarget target_;
};

TEST_F(WorldTest, CameraFollowsTheEngineAxes) {
  ViewCamera c = ViewCamera::Orthographic({0, 0, 0}, {30, 90, 0}, 5, 0.5f, -10, 10);
  // Yaw 90 turns +z toward +x; a positive pitch looks down.
  EXPECT_NEAR(c.forward.x, std::cos(glm::radians(30.0f)), 1e-5f);
  EXPECT_NEAR(c.forward.y, -0.5f, 1e-5f);
  EXPECT_NEAR(c.right.z, -1, 1e-5f);
  // Half the height maps to the top of the view; half the width (2.5) to its right edge.
  ViewCamera straight = ViewCamera::Orthographic({0, 0, 0}, {0, 0, 0}, 5, 0.5f, -10, 10);
  EXPECT_NEAR(straight.Project({0, 5, 1}).y, 1, 1e-5f);
  EXPECT_NEAR(straight.Project({2.5f, 0, 1}).x, 1, 1e-5f);
  glm::vec2 onScreen = straight.ToScreen({1.25f, -2.5f, 1}, {1080, 1920});
  EXPECT_NEAR(onScreen.x, 810, 1e-3f);
  EXPECT_NEAR(onScreen.y, 480, 1e-3f);
  ViewCamera wide = ViewCamera::Perspective({0, 0, -10}, {0, 0, 0}, 90, 1, 1, 100);
  EXPECT_NEAR(wide.Project({10, 0, 0}).x, 1, 1e-5f) << "90 degrees: 45 each side";
}

TEST_F(WorldTest, NearerWinsWhateverTheOrderAndBackFacesDrop) {
  std::vector<SceneryVertex> v;
  std::vector<uint32_t> ix;
  Square(v, ix, {-8, -8}, {2, 2}, 5, Bytes(0xFF0000));        // near, drawn first
  Square(v, ix, {-2, -2}, {8, 8}, 6, Bytes(0x00FF00));        // far, drawn over it
  Square(v, ix, {-9, 6}, {-6, 9}, 1, Bytes(0x0000FF), true);  // faces away
  Mesh mesh = UploadScenery(v, ix);
  SceneryRenderer scenery;
  scenery.Draw(mesh, Front(), {});
  Bitmap image = target_.Read();
  EXPECT_TRUE(Near(At(image, 0, 0), Hex(0xFF0000))) << "the overlap shows the nearer square";
  EXPECT_TRUE(Near(At(image, 5, 5), Hex(0x00FF00)));
  EXPECT_TRUE(Near(At(image, -7.5f, 7.5f), Hex(0))) << "a back face is not drawn";
}

TEST_F(WorldTest, BatchDropsBackFacesAndSquaresOutOfView) {
  std::vector<SceneryVertex> v;
  std::vector<uint32_t> ix;
  Square(v, ix, {-8, -8}, {-2, -2}, 5, Bytes(0xFF0000));
  Square(v, ix, {2, 2}, {8, 8}, 5, Bytes(0x00FF00), true);  // faces away: gone at build time
  Square(v, ix, {40, 40}, {44, 44}, 5, Bytes(0x0000FF));    // out of view
  SceneryBatch batch(v, ix, Front().forward, 6);
  EXPECT_EQ(batch.TriangleCount(), 4u);
  SceneryRenderer scenery;
  EXPECT_EQ(batch.Draw(scenery, Front(), {}), 2u) << "only the square in view is drawn";
  Bitmap image = target_.Read();
  EXPECT_TRUE(Near(At(image, -5, -5), Hex(0xFF0000)));
  EXPECT_TRUE(Near(At(image, 5, 5), Hex(0)));
}

// A batch made again draws only its new geometry, whether that outgrows its buffers or takes less of them.
TEST_F(WorldTest, ARebuiltBatchDrawsOnlyItsNewGeometryAsItGrowsAndShrinks) {
  struct Step {
    std::vector<std::pair<glm::vec2, glm::vec2>> squares;  // red, low and high corners
    glm::vec2 lit, dark;                                   // a point inside one, and one in none
  };
  const Step steps[] = {
      {{{{-8, -8}, {-2, -2}}}, {-5, -5}, {5, 5}},
      {{{{-8, -8}, {-6, -6}}, {{2, 2}, {8, 8}}, {{-8, 2}, {-2, 8}}, {{2, -8}, {8, -2}}}, {5, 5}, {-5, -5}},
      {{{{3, -8}, {7, -4}}}, {5, -6}, {5, 5}},
  };
  SceneryBatch batch;
  SceneryRenderer scenery;
  for (size_t k = 0; k < std::size(steps); ++k) {
    std::vector<SceneryVertex> v;
    std::vector<uint32_t> ix;
    for (const auto& [low, high] : steps[k].squares) Square(v, ix, low, high, 5, Bytes(0xFF0000));
    batch.Rebuild(v, ix, Front().forward, 6);
    target_.Clear(glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(batch.Draw(scenery, Front(), {}), 2 * steps[k].squares.size()) << "step " << k;
    Bitmap image = target_.Read();
    EXPECT_TRUE(Near(At(image, steps[k].lit.x, steps[k].lit.y), Hex(0xFF0000))) << "step " << k;
    EXPECT_TRUE(Near(At(image, steps[k].dark.x, steps[k].dark.y), Hex(0))) << "step " << k;
  }
}

TEST_F(WorldTest, CachedSceneryRestoresColourAndDepth) {
  std::vector<SceneryVertex> v, w;
  std::vector<uint32_t> ix, jx;
  Square(v, ix, {-8, -8}, {2, 2}, 5, Bytes(0xFF0000));
  Square(w, jx, {-2, -2}, {8, 8}, 6, Bytes(0x00FF00));  // farther, drawn after the restore
  Mesh nearMesh = UploadScenery(v, ix), farMesh = UploadScenery(w, jx);
  SceneryRenderer scenery;
  SceneryCache cache;
  cache.BeginCapture(kSize, kSize, glm::vec4(0, 0, 0, 1));
  scenery.Draw(nearMesh, Front(), {});
  target_.Clear(glm::vec4(1));
  cache.Restore();
  scenery.Draw(farMesh, Front(), {});
  Bitmap image = target_.Read();
  EXPECT_TRUE(Near(At(image, -5, -5), Hex(0xFF0000)));
  EXPECT_TRUE(Near(At(image, 0, 0), Hex(0xFF0000))) << "the cached depth keeps the far square behind";
  EXPECT_TRUE(Near(At(image, 5, 5), Hex(0x00FF00)));
  EXPECT_TRUE(Near(At(image, -5, 5), Hex(0))) << "the cache's clear colour, not the target's";
}

// A multisampled frame keeps a multisampled cache: the resting scenery keeps its smoothed edges, and its
// depth still hides what lies behind it.
TEST_F(WorldTest, AMultisampledCacheKeepsSmoothEdgesAndDepth) {
  std::vector<SceneryVertex> v, w;
  std::vector<uint32_t> ix, jx;
  constexpr float kEdge = -8.05f;  // halfway across a pixel's column
  Square(v, ix, {kEdge, -8}, {2, 2}, 5, Bytes(0xFF0000));
  Square(w, jx, {-2, -2}, {8, 8}, 6, Bytes(0x00FF00));
  Mesh nearMesh = UploadScenery(v, ix), farMesh = UploadScenery(w, jx);
  SceneryRenderer scenery;
  for (int samples : {1, 4}) {
    SCOPED_TRACE(samples);
    RenderTarget frame(kSize, kSize, samples);
    SceneryCache cache;
    cache.BeginCapture(kSize, kSize, glm::vec4(0, 0, 0, 1), samples);
    scenery.Draw(nearMesh, Front(), {});
    cache.EndCapture();
    frame.Clear(glm::vec4(1));
    cache.Restore();
    scenery.Draw(farMesh, Front(), {});
    Bitmap image = frame.Read();
    EXPECT_TRUE(Near(At(image, 0, 0), Hex(0xFF0000))) << "the cached depth keeps the far square behind";
    EXPECT_TRUE(Near(At(image, 5, 5), Hex(0x00FF00)));
    const int red = At(image, kEdge, -5).r;
    if (samples > 1)
      EXPECT_TRUE(red > 60 && red < 200) << red << ": the edge's pixel is partly covered";
    else
      EXPECT_TRUE(red < 5 || red > 250) << red;
  }
}

// A see-through prop lays its nearest surface over the picture once, wherever its parts overlap, and keeps its
// depth for what is drawn after it.
TEST_F(WorldTest, SeeThroughPropsBlendOnceAndHideWhatIsDrawnBehindThem) {
  std::vector<SceneryVertex> back, cloud, later;
  std::vector<uint32_t> bx, cx, lx;
  Square(back, bx, {-8, -8}, {8, 8}, 6, Bytes(0xFF0000));
  Square(cloud, cx, {-6, -6}, {0, 0}, 4, Bytes(0x00FF00));
  Square(cloud, cx, {-3, -3}, {3, 3}, 4.5f, Bytes(0x00FF00));
  Square(later, lx, {-8, -8}, {8, 8}, 5, Bytes(0x0000FF));
  Mesh backMesh = UploadScenery(back, bx), cloudMesh = UploadScenery(cloud, cx), laterMesh = UploadScenery(later, lx);
  SceneryRenderer scenery;
  scenery.Draw(backMesh, Front(), {});
  scenery.DrawSeeThrough(cloudMesh, Front(), {}, glm::mat4(1), 0.5f);
  scenery.Draw(laterMesh, Front(), {});
  Bitmap image = target_.Read();
  const glm::ivec4 half{128, 128, 0, 255};  // half green over red
  EXPECT_TRUE(Near(At(image, -5, -5), half, 4));
  EXPECT_TRUE(Near(At(image, -1.5f, -1.5f), half, 4)) << "where the parts overlap, once";
  EXPECT_TRUE(Near(At(image, 2, 2), half, 4));
  EXPECT_TRUE(Near(At(image, 6, 6), Hex(0x0000FF))) << "beside the prop, what came after";
}

TEST_F(WorldTest, NightTintsBakedColourAndGlowingPartsKeepTheirLight) {
  std::vector<SceneryVertex> v;
  std::vector<uint32_t> ix;
  Square(v, ix, {-9, -9}, {-1, 9}, 5, Bytes(0xFFFFFF, 0));
  Square(v, ix, {1, -9}, {9, 9}, 5, Bytes(0xFFFFFF, 255));  // a window
  Mesh mesh = UploadScenery(v, ix);
  SceneryRenderer scenery;
  SceneLight night{.tint = {0.4f, 0.4f, 0.6f}, .glowColour = {1, 0.8f, 0.6f}, .glow = 1};
  scenery.Draw(mesh, Front(), night);
  Bitmap image = target_.Read();
  EXPECT_TRUE(Near(At(image, -5, 0), glm::ivec4(102, 102, 153, 255), 2));
  EXPECT_TRUE(Near(At(image, 5, 0), glm::ivec4(255, 204, 153, 255), 2));
}

TEST_F(WorldTest, GroundTakesItsLightMapAndBlobsDarkenIt) {
  // Seen from straight above: screen up is +z.
  ViewCamera above = ViewCamera::Orthographic({0, 50, 0}, {90, 0, 0}, 10, 1, 0.1f, 100);
  std::vector<SceneryVertex> v{{{-10, 0, -10}, Bytes(0xFFFFFF)},
                               {{-10, 0, 10}, Bytes(0xFFFFFF)},
                               {{10, 0, 10}, Bytes(0xFFFFFF)},
                               {{10, 0, -10}, Bytes(0xFFFFFF)}};
  std::vector<uint32_t> ix{0, 1, 2, 0, 2, 3};
  Mesh ground = UploadScenery(v, ix);
  // Two texels, left dark and right bright, over x from -10 to 10.
  const uint8_t map[] = {64, 64, 64, 255, 200, 200, 200, 255};
  Texture lightMap(2, 1, TextureFormat::Rgba8, map, {.smooth = false});
  SceneryRenderer scenery;
  scenery.DrawGround(ground, above, {}, {&lightMap, {-10, -10}, 20, 1.25f});
  BlobRenderer blobs;
  const Blob blob{{5, 0, 5}, {3, 3}, 0, 0.5f};
  blobs.Draw({&blob, 1}, above);
  Bitmap image = target_.Read();
  // Under the camera looking down, world x is screen x and world z is screen y.
  EXPECT_TRUE(Near(At(image, -5, -5), glm::ivec4(80, 80, 80, 255), 2));
  EXPECT_TRUE(Near(At(image, 5, -5), glm::ivec4(250, 250, 250, 255), 2));
  glm::ivec4 shaded = At(image, 5, 5);
  EXPECT_LT(shaded.r, 200) << "the blob darkens its middle";
  EXPECT_TRUE(Near(At(image, 5, 9.5f), glm::ivec4(250, 250, 250, 255), 2)) << "and fades out by its rim";
}

TEST_F(WorldTest, ABlobOnTheGroundShowsOverTheRoadAndThePavementLaidAboveIt) {
  // The outside's ground is layered 0.004 apart: lawn, road, its markings, the pavement's slabs.
  ViewCamera above = ViewCamera::Orthographic({0, 50, 0}, {90, 0, 0}, 10, 1, 0.1f, 100);
  std::vector<SceneryVertex> v;
  std::vector<uint32_t> ix;
  for (int layer = 0; layer < 4; ++layer) {
    const float x = -10 + layer * 5.0f, y = layer * 0.004f;
    const auto first = static_cast<uint32_t>(v.size());
    for (glm::vec2 corner : {glm::vec2(x, -10), glm::vec2(x, 10), glm::vec2(x + 5, 10), glm::vec2(x + 5, -10)})
      v.push_back({{corner.x, y, corner.y}, Bytes(0xFFFFFF)});
    ix.insert(ix.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  Mesh ground = UploadScenery(v, ix);
  SceneryRenderer scenery;
  scenery.Draw(ground, above, {});
  const Bitmap bare = target_.Read();
  std::vector<Blob> shadows;
  for (int layer = 0; layer < 4; ++layer) shadows.push_back({{-7.5f + layer * 5.0f, 0, 0}, {2, 2}, 0, 0.5f});
  BlobRenderer blobs;
  blobs.Draw(shadows, above);
  const Bitmap image = target_.Read();
  for (int layer = 0; layer < 4; ++layer)
    EXPECT_LT(At(image, -7.5f + layer * 5.0f, 0).r, At(bare, -7.5f + layer * 5.0f, 0).r - 40) << "layer " << layer;
}

TEST_F(WorldTest, ParticlesFaceTheCameraAndHideBehindWalls) {
  DrawRightHalfWall();
  Texture white(1, 1, TextureFormat::Rgba8, std::vector<uint8_t>{255, 255, 255, 255}.data());
  const Particle sparks[] = {{{-5, 0, 8}, 4, Colour(0xFF0000), 45}, {{5, 0, 8}, 4, Colour(0xFF0000), 0}};
  ParticleRenderer particles;
  particles.Draw(sparks, Front(), white);
  Bitmap image = target_.Read();
  EXPECT_TRUE(Near(At(image, -5, 0), Hex(0xFF0000)));
  EXPECT_TRUE(Near(At(image, -5, 1.8f), Hex(0xFF0000))) << "turned 45 degrees it reaches 2.8 up";
  EXPECT_TRUE(Near(At(image, -3.3f, 1.8f), Hex(0))) << "but not into its old corner";
  EXPECT_TRUE(Near(At(image, 5, 0), Hex(0x0000FF))) << "behind the wall";
}

// A cube of half size 2 on one bone, as a dog's body part.
struct TestDog {
  std::vector<uint8_t> vertices;
  std::vector<uint16_t> indices;
};

TestDog Cube() {
  TestDog dog;
  for (int i = 0; i < 8; ++i) {
    glm::vec3 p((i & 1) ? 2 : -2, (i & 2) ? 2 : -2, (i & 4) ? 2 : -2);
    uint16_t half[4] = {glm::packHalf1x16(p.x), glm::packHalf1x16(p.y), glm::packHalf1x16(p.z), glm::packHalf1x16(1)};
    glm::vec3 n = glm::normalize(p);
    int8_t normal[4] = {static_cast<int8_t>(n.x * 127), static_cast<int8_t>(n.y * 127), static_cast<int8_t>(n.z * 127),
                        127};
    uint16_t paint[4] = {half[0], half[1], half[2], glm::packHalf1x16(0)};
    uint8_t overlay[4] = {0, 0, 0, 0}, skin[4] = {0, 0, 0, 0};
    auto add = [&](const void* bytes, size_t size) {
      dog.vertices.insert(dog.vertices.end(), static_cast<const uint8_t*>(bytes),
                          static_cast<const uint8_t*>(bytes) + size);
    };
    add(half, 8), add(normal, 4), add(paint, 8), add(overlay, 4), add(skin, 4);
  }
  // Clockwise from outside, two triangles a face.
  dog.indices = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                 2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
  return dog;
}

TEST_F(WorldTest, DogFollowsItsBonesAndWearsItsCoat) {
  TestDog cube = Cube();
  ASSERT_EQ(cube.vertices.size(), 8 * kDogVertexBytes);
  Mesh mesh(DogVertexLayout(), std::as_bytes(std::span(cube.vertices)), std::span<const uint16_t>(cube.indices));
  DogMesh dogMesh{&mesh, {IndexRange{0, static_cast<uint32_t>(cube.indices.size())}}};
  DogLook look;
  look.base = Colour(0xE3AE74);
  look.bodyMarks = {{0, 2, -2, 0}, {1.5f, 1.5f, 1.5f, 0}, {Colour(0xFFFFFF).r, 1, 1, 0.01f}};  // a white corner
  const glm::mat4 left = glm::translate(glm::mat4(1), {-5, 0, 0});
  const glm::mat4 right = glm::translate(glm::mat4(1), {5, 0, 0});
  const DogDraw dogs[] = {{&dogMesh, &look, {&left, 1}}, {&dogMesh, &look, {&right, 1}}};
  DogRenderer renderer;
  renderer.Draw(dogs, Front(), glm::normalize(glm::vec3(-0.3f, 0.8f, -0.5f)));
  Bitmap image = target_.Read();
  WritePng(PicturePath("world-dogs"), image);
  for (float x : {-5.0f, 5.0f}) {
    glm::ivec4 coat = At(image, x - 0.5f, -0.5f);
    EXPECT_GT(coat.r, coat.b + 40) << "a warm coat at x = " << x;
  }
  EXPECT_TRUE(Near(At(image, 0, 0), Hex(0))) << "nothing at the rest position between them";
  glm::ivec4 mark = At(image, -5, 1.5f);
  EXPECT_GT(mark.b, At(image, -5, -1.5f).b + 40) << "the white mark over the top of the face";
}

TEST_F(WorldTest, ADogsHiddenShapeShowsThroughAWallOnlyWhereTheWallHidesIt) {
  DrawRightHalfWall();
  TestDog cube = Cube();
  Mesh mesh(DogVertexLayout(), std::as_bytes(std::span(cube.vertices)), std::span<const uint16_t>(cube.indices));
  DogMesh dogMesh{&mesh, {IndexRange{0, static_cast<uint32_t>(cube.indices.size())}}};
  DogLook look;
  look.base = Colour(0xE3AE74);
  // The cube's near face is 2 in front of its middle: behind the wall by 3, by 0.1 (within the margin), and
  // out in the open.
  const glm::mat4 behind = glm::translate(glm::mat4(1), {5, 5, 10});
  const glm::mat4 against = glm::translate(glm::mat4(1), {5, -5, 7.1f});
  const glm::mat4 open = glm::translate(glm::mat4(1), {-5, 5, 10});
  const DogDraw dogs[] = {
      {&dogMesh, &look, {&behind, 1}}, {&dogMesh, &look, {&against, 1}}, {&dogMesh, &look, {&open, 1}}};
  DogRenderer renderer;
  renderer.DrawHidden(dogs, Front(), glm::vec4(1, 0, 0, 0.5f), 0.3f);
  renderer.Draw(dogs, Front(), glm::normalize(glm::vec3(-0.3f, 0.8f, -0.5f)));
  Bitmap image = target_.Read();
  EXPECT_TRUE(Near(At(image, 5, 5), glm::ivec4(128, 0, 128, 255), 2)) << "half the tint over the wall";
  EXPECT_TRUE(Near(At(image, 5, 8.5f), Hex(0x0000FF))) << "and only within the dog's shape";
  EXPECT_TRUE(Near(At(image, 5, -5), Hex(0x0000FF))) << "a dog against the wall shows nothing through it";
  const glm::ivec4 coat = At(image, -5.5f, 4.5f);
  EXPECT_GT(coat.r, coat.b + 40) << "a dog in the open wears its coat";
  EXPECT_GT(coat.g, 40) << "untinted";
}

TEST(WhiteBalance, NeutralIsIdentityAndWarmLeansRed) {
  glm::mat3 neutral = WhiteBalance(0, 0);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(neutral[i][j], i == j ? 1 : 0, 1e-4f);
  glm::vec3 warm = WhiteBalance(0.5f, 0) * glm::vec3(1);
  EXPECT_GT(warm.r, warm.b + 0.1f);
  glm::vec3 magenta = WhiteBalance(0, 0.5f) * glm::vec3(1);
  EXPECT_LT(magenta.g, magenta.r);
}

TEST_F(WorldTest, PostProcessKeepsTheMiddleAndDarkensCorners) {
  RenderTarget scene(kSize, kSize);
  scene.Clear(glm::vec4(0.8f, 0.8f, 0.8f, 1));
  target_.Bind();
  PostProcess post;
  post.Draw(scene.Colour(), {.vignette = 0.6f, .vignetteColour = {0, 0, 0}});
  Bitmap image = target_.Read();
  EXPECT_TRUE(Near(Rgba(image.At(kSize / 2, kSize / 2)), glm::ivec4(204, 204, 204, 255), 2));
  EXPECT_LT(Rgba(image.At(1, 1)).r, 120);
}

}  // namespace
}  // namespace engine::testing
