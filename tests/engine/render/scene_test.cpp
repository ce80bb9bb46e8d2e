// A first scene through the whole layer: a tiled floor and props with baked light, baked dogs posed from
// their clips with blob shadows, sparkles, the post-process pass, and a button of the interface on top.
#include <gtest/gtest.h>

#include <glm/ext/matrix_transform.hpp>

#include "demo_interface.h"
#include "engine/model/animation_file.h"
#include "engine/model/skeleton_pose.h"
#include "engine/render/batch.h"
#include "engine/render/dog_model.h"
#include "engine/render/particle_renderer.h"
#include "engine/render/post_process.h"
#include "engine/render/render_target.h"
#include "engine/render/scenery_renderer.h"
#include "gl_fixture.h"

namespace engine::testing {
namespace {

constexpr int kWidth = 540, kHeight = 960;

std::array<uint8_t, 4> Bytes(uint32_t rgb, uint8_t glow = 0) {
  return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), glow};
}

// A box from `low` to `high`, every face clockwise from outside, its top lighter than its sides as a bake
// would leave it.
void Box(std::vector<SceneryVertex>& v, std::vector<uint32_t>& ix, glm::vec3 low, glm::vec3 high, uint32_t rgb) {
  glm::vec3 c[8];
  for (int i = 0; i < 8; ++i) c[i] = {(i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z};
  // Corner quadruples, clockwise seen from outside, with the light each face keeps.
  const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  const float light[6] = {0.82f, 0.9f, 0.7f, 1.0f, 0.78f, 0.86f};
  for (int f = 0; f < 6; ++f) {
    auto first = static_cast<uint32_t>(v.size());
    glm::vec3 colour = glm::vec3(Bytes(rgb)[0], Bytes(rgb)[1], Bytes(rgb)[2]) * light[f];
    for (int corner : faces[f])
      v.push_back(
          {c[corner],
           {static_cast<uint8_t>(colour.r), static_cast<uint8_t>(colour.g), static_cast<uint8_t>(colour.b), 0}});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) ix.push_back(first + i);
  }
}

struct Guest {
  const char* breed;
  const char* clip;
  glm::vec3 at;
  float heading;
};

TEST(RenderedScene, HotelCornerWithDogsDrawsThroughTheLayer) {
  ASSERT_NE(Context(), nullptr);
  const std::string models = std::string(PAWTALLOW_ASSET_DIR) + "/models/dogs/";

  // Checked floor tiles and a few desks.
  std::vector<SceneryVertex> groundVertices, propVertices;
  std::vector<uint32_t> groundIndices, propIndices;
  for (int i = -6; i < 6; ++i)
    for (int j = -6; j < 6; ++j) {
      auto first = static_cast<uint32_t>(groundVertices.size());
      auto colour = Bytes((i + j) & 1 ? 0xFCEDD6 : 0xF3CFA8);
      for (glm::vec2 p : {glm::vec2(i, j), glm::vec2(i, j + 1), glm::vec2(i + 1, j + 1), glm::vec2(i + 1, j)})
        groundVertices.push_back({{p.x, 0, p.y}, colour});
      for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) groundIndices.push_back(first + k);
    }
  Box(propVertices, propIndices, {-3.5f, 0, 1}, {-1.5f, 0.9f, 1.8f}, 0xF4806F);
  Box(propVertices, propIndices, {-3.5f, 0.9f, 1}, {-1.5f, 1.0f, 1.8f}, 0xFFFAF0);
  Box(propVertices, propIndices, {2, 0, -4}, {2.6f, 2.4f, 4}, 0x4FB9B0);
  Mesh ground = UploadScenery(groundVertices, groundIndices);
  Mesh props = UploadScenery(propVertices, propIndices);
  // A light map brighter in the middle, as a lamp would leave it.
  std::vector<uint8_t> map(64 * 64 * 4);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      float lit = 1 - 0.35f * glm::min(1.0f, glm::length(glm::vec2(x - 32, y - 32)) / 32);
      uint8_t value = static_cast<uint8_t>(lit * 204);
      for (int c = 0; c < 3; ++c) map[(y * 64 + x) * 4 + c] = value;
      map[(y * 64 + x) * 4 + 3] = 255;
    }
  Texture lightMap(64, 64, TextureFormat::Rgba8, map.data());

  // Screen right is (-x, -z) and up the screen (+x, -z).
  const Guest guests[] = {{"corgi", "walk", {0, 0, 0}, 290},
                          {"dalmatian", "idle", {0.35f, 0, 1.8f}, 330},
                          {"husky", "sit", {-0.35f, 0, -2.47f}, 315}};
  std::vector<std::unique_ptr<DogModel>> dogs;
  std::vector<std::vector<glm::mat4>> skins;
  std::vector<DogDraw> draws;
  std::vector<Blob> blobs;
  std::vector<glm::vec3> bodies;  // where each dog's root bone stands
  for (const Guest& g : guests) {
    Model model = ReadModel(models + g.breed + ".dog");
    AnimationSet clips = ReadAnimations(models + g.breed + ".anim");
    const Clip* clip = clips.Find(g.clip);
    ASSERT_NE(clip, nullptr) << g.breed << " has no clip " << g.clip;
    SkeletonPose pose;
    SampleClip(*clip, 0.3f, model.bones.size(), pose);
    skins.emplace_back(model.bones.size());
    glm::mat4 world = glm::translate(glm::mat4(1), g.at) * EulerRotation({0, g.heading, 0}) *
                      glm::scale(glm::mat4(1), glm::vec3(model.scale));
    ComputeSkin(model.bones, pose, world, skins.back());
    bodies.push_back(glm::vec3(skins.back()[0] * glm::vec4(model.bones[0].pivot, 1)));
    dogs.push_back(std::make_unique<DogModel>(model));
    int mouth = clip->CurveIndex("mouthOpen"), eyes = clip->CurveIndex("eyesShut");
    draws.push_back({&dogs.back()->Lod(1),
                     &dogs.back()->Coat(0),
                     {},
                     mouth >= 0 ? pose.curves[mouth] : -1.0f,
                     eyes >= 0 ? pose.curves[eyes] : 0.0f});
    blobs.push_back({g.at, glm::vec2(0.45f, 0.75f) * model.scale, g.heading, 0.46f});
  }
  for (size_t i = 0; i < draws.size(); ++i) draws[i].skin = skins[i];

  // The hotel's camera: looking down 35 degrees along (+x, -z), an orthographic size of 4.5.
  const glm::vec3 lookAt(0, 0.4f, 0), euler(35, 135, 0);
  const glm::vec3 forward = glm::vec3(EulerRotation(euler)[2]);
  ViewCamera camera = ViewCamera::Orthographic(lookAt - forward * 40.0f, euler, 4.5f, 9.0f / 16, 1, 100);

  RenderTarget world(kWidth, kHeight, 4), screen(kWidth, kHeight);
  world.Clear(glm::vec4(1));
  SceneryRenderer scenery;
  scenery.DrawGround(ground, camera, {}, {&lightMap, {-6, -6}, 12, 1.25f});
  scenery.Draw(props, camera, {});
  BlobRenderer blobRenderer;
  blobRenderer.Draw(blobs, camera);
  DogRenderer dogRenderer;
  dogRenderer.Draw(draws, camera, glm::normalize(glm::vec3(-0.48f, 0.76f, 0.74f)));
  Texture white(1, 1, TextureFormat::Rgba8, std::vector<uint8_t>{255, 255, 255, 255}.data());
  const Particle sparkles[] = {{{-0.5f, 1.3f, -0.5f}, 0.16f, Colour(0xFBC549), 45},
                               {{-0.2f, 1.5f, -0.6f}, 0.1f, Colour(0xFBC549), 20}};
  ParticleRenderer particles;
  particles.Draw(sparkles, camera, white);
  world.Resolve();

  screen.Bind();
  PostProcess post;
  post.Draw(world.Colour(), {.temperature = 0.08f, .vignette = 0.25f});
  Batcher batcher;
  batcher.Begin({{1080, 1920}, {0, 0, kWidth, kHeight}});
  batcher.Shape({}, {300, 80}, {780, 220}, ButtonStyle(kGreen, 140));
  batcher.End();
  Bitmap image = screen.Read();
  WritePng(PicturePath("scene-hotel-corner"), image);

  // Each dog covers the floor where its body projects; the floor elsewhere is the tiles' warm cream.
  auto pixelOf = [&](glm::vec3 p) {
    glm::vec3 ndc = camera.Project(p);
    return Rgba(image.At(static_cast<int>((ndc.x + 1) / 2 * kWidth), static_cast<int>((1 - ndc.y) / 2 * kHeight)));
  };
  glm::ivec4 corgi = pixelOf(bodies[0]);
  EXPECT_GT(corgi.r, corgi.b + 60) << "the corgi's orange coat";
  glm::ivec4 husky = pixelOf(bodies[2]);
  EXPECT_LT(glm::abs(husky.r - husky.b), 40) << "the husky's grey and white coat, not the warm floor";
  glm::ivec4 floor = pixelOf({3, 0, 5});
  EXPECT_GT(floor.r, floor.b + 20) << "the floor is warm";
  glm::ivec4 button = Rgba(image.At(270, kHeight - 1 - 60));
  EXPECT_GT(button.g, button.r + 40) << "the interface is drawn over the world";
}

}  // namespace
}  // namespace engine::testing
