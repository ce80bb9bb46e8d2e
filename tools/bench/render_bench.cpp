// What drawing costs on the machine at hand, off screen at the software renderer's size (540 x 960), each
// frame finished with glFinish so the figure is the GPU's (or llvmpipe's) time and not just the queueing.
// "The floor" is a clear and one full-screen textured quad: every other figure is read against it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/ext/matrix_transform.hpp>

#include "engine/model/animation_file.h"
#include "engine/model/skeleton_pose.h"
#include "engine/render/batch.h"
#include "engine/render/dog_model.h"
#include "engine/render/post_process.h"
#include "engine/render/render_target.h"
#include "engine/render/scenery_batch.h"
#include "engine/render/scenery_cache.h"
#include "engine/render/scenery_renderer.h"
#include "engine/window/offscreen_context.h"
#include "floor_frame.h"
#include "game/tables/game_tables.h"
#include "scenes/world/hotel_scenery.h"
#include "scenes/world/room_props.h"
#include "scenes/world/rooms.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
const engine::BatchView kView{{1080, 1920}, {0, 0, kWidth, kHeight}};

struct Stage {
  std::unique_ptr<engine::OffscreenContext> context;
  engine::RenderTarget target;
  std::unique_ptr<engine::Batcher> batcher;
  std::unique_ptr<bench::FloorFrame> floor;
};

// Null (and the benchmark skipped with the reason) when there is no GLES 3 off screen.
Stage* GetStage(benchmark::State& state) {
  static std::string error;
  static std::unique_ptr<Stage> stage = [] {
    auto s = std::make_unique<Stage>();
    s->context = engine::OffscreenContext::Create(error);
    if (!s->context) return std::unique_ptr<Stage>();
    s->target = engine::RenderTarget(kWidth, kHeight);
    s->batcher = std::make_unique<engine::Batcher>();
    s->floor = std::make_unique<bench::FloorFrame>();
    return s;
  }();
  if (!stage) state.SkipWithError(error.c_str());
  return stage.get();
}

engine::ShapeStyle Button() {
  engine::ShapeStyle s;
  s.radius = 18;
  s.faceTop = {0.56f, 0.92f, 0.27f, 1};
  s.faceBottom = {0.2f, 0.7f, 0.18f, 1};
  s.outlineColour = {0.07f, 0.29f, 0.13f, 1};
  s.outlineWidth = 5;
  s.lipColour = {0.12f, 0.52f, 0.16f, 1};
  s.lipHeight = 12;
  s.rimColour = {1, 1, 1, 0.7f};
  s.rimBottomAlpha = 0.12f;
  s.rimWidth = 4;
  s.glossHeight = 0.44f;
  s.glossTopAlpha = 0.36f;
  s.glossBottomAlpha = 0.1f;
  s.glint = 0.85f;
  s.shadowColour = {0.09f, 0.04f, 0.2f, 0.3f};
  s.shadowOffset = {0, -10};
  s.shadowBlur = 8;
  return s;
}

void RenderFloor(benchmark::State& state) {
  Stage* s = GetStage(state);
  if (!s) return;
  for (auto _ : state) s->floor->Draw();
}
BENCHMARK(RenderFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same floor through the post-process pass's plain full-screen program, to see what the batcher's
// general shader adds.
void RenderFloorThroughPostProcess(benchmark::State& state) {
  Stage* s = GetStage(state);
  if (!s) return;
  static engine::PostProcess post;
  for (auto _ : state) {
    s->target.Clear({1, 1, 1, 1});
    post.Draw(s->floor->Picture(), {});
    glFinish();
  }
}
BENCHMARK(RenderFloorThroughPostProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// The hotel as the game scene draws it: the first level's baked scenery with the world round it, at the
// resting zoom (23) and the widest (40), then the post pass. "Resting" is a frame while the camera rests:
// the kept scenery restored in one pass, then the post pass. The second argument is the samples a pixel
// (4 smooths the edges, as a graphics chip draws the world).
struct Hotel {
  engine::SceneryBatch ground, props;
  engine::SceneryRenderer renderer;
  engine::SceneryCache cache;
  engine::PostProcess post;
  engine::RenderTarget frame{kWidth, kHeight};
  // The frame at the given samples a pixel, made again when they change.
  engine::RenderTarget& Frame(int samples) {
    if (frame.Samples() != samples) frame = engine::RenderTarget(kWidth, kHeight, samples);
    return frame;
  }
};

Hotel* GetHotel(benchmark::State& state) {
  static std::string error;
  static std::unique_ptr<Hotel> hotel = []() -> std::unique_ptr<Hotel> {
    try {
      auto meshes = paw::scenes::ReadHotelLevel(std::filesystem::path(PAWTALLOW_ASSET_DIR) / "models" / "hotel", 1);
      auto h = std::make_unique<Hotel>();
      const glm::vec3 forward = glm::vec3(engine::EulerRotation({35, 135, 0})[2]);
      h->ground = engine::SceneryBatch(meshes.groundVertices, meshes.groundIndices, forward, 10);
      h->props = engine::SceneryBatch(meshes.propVertices, meshes.propIndices, forward, 10);
      return h;
    } catch (const std::exception& failure) {
      error = failure.what();
      return nullptr;
    }
  }();
  if (!hotel) state.SkipWithError(error.c_str());
  return hotel.get();
}

engine::ViewCamera HotelCamera(float size) {
  const glm::vec3 lookAt(-20, 0, -16), euler(35, 135, 0);
  const glm::vec3 forward = glm::vec3(engine::EulerRotation(euler)[2]);
  return engine::ViewCamera::Orthographic(lookAt - forward * 104.6f, euler, size, float(kWidth) / kHeight, 1, 1000);
}

void RenderHotel(benchmark::State& state) {
  Stage* s = GetStage(state);
  if (!s) return;
  Hotel* h = GetHotel(state);
  if (!h) return;
  const engine::ViewCamera camera = HotelCamera(static_cast<float>(state.range(0)));
  const engine::PostSettings settings{.temperature = 0.04f, .vignette = 0.16f};
  engine::RenderTarget& frame = h->Frame(static_cast<int>(state.range(1)));
  size_t triangles = 0;
  for (auto _ : state) {
    frame.Clear({0.81f, 0.9f, 0.89f, 1});
    triangles = h->ground.Draw(h->renderer, camera, {}) + h->props.Draw(h->renderer, camera, {});
    frame.Resolve();
    s->target.Bind();
    h->post.Draw(frame.Colour(), settings);
    glFinish();
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(RenderHotel)
    ->Args({23, 1})
    ->Args({40, 1})
    ->Args({23, 4})
    ->Args({40, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void RenderHotelResting(benchmark::State& state) {
  Stage* s = GetStage(state);
  if (!s) return;
  Hotel* h = GetHotel(state);
  if (!h) return;
  const engine::ViewCamera camera = HotelCamera(23);
  const auto samples = static_cast<int>(state.range(0));
  h->cache.BeginCapture(kWidth, kHeight, {0.81f, 0.9f, 0.89f, 1}, samples);
  h->ground.Draw(h->renderer, camera, {});
  h->props.Draw(h->renderer, camera, {});
  h->cache.EndCapture();
  const engine::PostSettings settings{.temperature = 0.04f, .vignette = 0.16f};
  engine::RenderTarget& frame = h->Frame(samples);
  for (auto _ : state) {
    frame.Bind();
    h->cache.Restore();
    frame.Resolve();
    s->target.Bind();
    h->post.Draw(frame.Colour(), settings);
    glFinish();
  }
}
BENCHMARK(RenderHotelResting)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same hotel with every room furnished as the full hotel shows it: eight slots and the decoration in the
// last look, their unseen detail left out and gathered into one batch as the rooms' layer does, drawn after
// the scenery.
engine::SceneryBatch* GetRoomProps(benchmark::State& state) {
  static std::string error;
  static std::unique_ptr<engine::SceneryBatch> batch = []() -> std::unique_ptr<engine::SceneryBatch> {
    try {
      const std::filesystem::path models = std::filesystem::path(PAWTALLOW_ASSET_DIR) / "models";
      const paw::GameTables tables = paw::GameTables::Load(PAWTALLOW_ASSET_DIR);
      const auto layouts = paw::rooms::ReadLayouts((models / "rooms.json").string());
      paw::scenes::PropMesh all;
      for (const paw::RoomType& room : tables.rooms) {
        const std::string id = paw::rooms::ModelId(room.name);
        const glm::mat4 centre = glm::translate(glm::mat4(1), {room.centre[0], 0, room.centre[1]});
        auto read = [&models](const std::string& file) {
          paw::scenes::PropMesh prop = paw::scenes::ReadPropMesh(models / "rooms" / file);
          paw::scenes::SimplifyPropMesh(prop, paw::scenes::kPropDetailError);
          return prop;
        };
        paw::scenes::AppendPlaced(read(id + "-decor-3.prop"), centre, all);
        const paw::scenes::PropMesh slot = read(id + "-slot-3.prop");
        for (const auto& layout : layouts) {
          if (layout.id != id) continue;
          for (const paw::rooms::SlotPlace& place : layout.slots)
            paw::scenes::AppendPlaced(
                slot, glm::translate(centre, {place.x, 0, place.z}) * engine::EulerRotation({0, place.heading, 0}),
                all);
        }
      }
      const glm::vec3 forward = glm::vec3(engine::EulerRotation({35, 135, 0})[2]);
      return std::make_unique<engine::SceneryBatch>(all.vertices, all.indices, forward, 10);
    } catch (const std::exception& failure) {
      error = failure.what();
      return nullptr;
    }
  }();
  if (!batch) state.SkipWithError(error.c_str());
  return batch.get();
}

void RenderHotelWithRooms(benchmark::State& state) {
  Stage* s = GetStage(state);
  if (!s) return;
  Hotel* h = GetHotel(state);
  if (!h) return;
  engine::SceneryBatch* rooms = GetRoomProps(state);
  if (!rooms) return;
  const engine::ViewCamera camera = HotelCamera(static_cast<float>(state.range(0)));
  const engine::PostSettings settings{.temperature = 0.04f, .vignette = 0.16f};
  h->Frame(1);
  size_t triangles = 0, roomTriangles = 0;
  for (auto _ : state) {
    h->frame.Clear({0.81f, 0.9f, 0.89f, 1});
    triangles = h->ground.Draw(h->renderer, camera, {}) + h->props.Draw(h->renderer, camera, {});
    roomTriangles = rooms->Draw(h->renderer, camera, {});
    s->target.Bind();
    h->post.Draw(h->frame.Colour(), settings);
    glFinish();
  }
  state.counters["triangles"] = static_cast<double>(triangles + roomTriangles);
  state.counters["roomTriangles"] = static_cast<double>(roomTriangles);
}
BENCHMARK(RenderHotelWithRooms)->Arg(23)->Arg(40)->Unit(benchmark::kMillisecond)->UseRealTime();

// Many buttons of 100 x 60 spread over the screen, each with shadow, outline, lip, rim, gloss and glint.
void RenderShapes(benchmark::State& state) {
  Stage* s = GetStage(state);
  if (!s) return;
  const auto count = static_cast<int>(state.range(0));
  const engine::ShapeStyle style = Button();
  for (auto _ : state) {
    s->target.Clear({1, 1, 1, 1});
    s->batcher->Begin(kView);
    for (int i = 0; i < count; ++i) {
      glm::vec2 at(std::fmod(i * 97.0f, 980.0f), std::fmod(i * 61.0f, 1840.0f));
      s->batcher->Shape({}, at, at + glm::vec2(100, 60), style);
    }
    s->batcher->End();
    glFinish();
  }
  state.counters["drawCalls"] = s->batcher->Stats().drawCalls;
}
BENCHMARK(RenderShapes)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same shapes clipped to nothing: batching, upload and vertex work without the pixels.
void BatchShapesClippedAway(benchmark::State& state) {
  Stage* s = GetStage(state);
  if (!s) return;
  const engine::ShapeStyle style = Button();
  for (auto _ : state) {
    s->batcher->Begin(kView);
    s->batcher->SetClip({{0, 0}, {0, 0}});
    for (int i = 0; i < 2000; ++i) {
      glm::vec2 at(std::fmod(i * 97.0f, 980.0f), std::fmod(i * 61.0f, 1840.0f));
      s->batcher->Shape({}, at, at + glm::vec2(100, 60), style);
    }
    s->batcher->End();
    glFinish();
  }
}
BENCHMARK(BatchShapesClippedAway)->Unit(benchmark::kMillisecond)->UseRealTime();

// Dogs posed mid-walk, with their blobs on a plain floor: what guests cost, at the game's level of detail (1)
// and the crowd's (2).
void RenderDogs(benchmark::State& state) {
  Stage* s = GetStage(state);
  if (!s) return;
  const std::string folder = std::string(PAWTALLOW_ASSET_DIR) + "/models/dogs/";
  static std::unique_ptr<engine::DogModel> dog;
  static std::vector<std::vector<glm::mat4>> skins;
  const auto count = static_cast<int>(state.range(0));
  const auto lod = static_cast<size_t>(state.range(1));
  try {
    engine::Model model = engine::ReadModel(folder + "corgi.dog");
    engine::AnimationSet clips = engine::ReadAnimations(folder + "corgi.anim");
    if (!dog) dog = std::make_unique<engine::DogModel>(model);
    engine::SkeletonPose pose;
    engine::SampleClip(*clips.Find("walk"), 0.2f, model.bones.size(), pose);
    skins.assign(count, std::vector<glm::mat4>(model.bones.size()));
    for (int i = 0; i < count; ++i) {
      glm::vec3 at(std::fmod(i * 2.3f, 9.0f) - 4.5f, 0, std::fmod(i * 3.7f, 14.0f) - 7);
      engine::ComputeSkin(model.bones, pose,
                          glm::translate(glm::mat4(1), at) * engine::EulerRotation({0, i * 47.0f, 0}) *
                              glm::scale(glm::mat4(1), glm::vec3(model.scale)),
                          skins[i]);
    }
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  std::vector<engine::DogDraw> draws;
  std::vector<engine::Blob> blobs;
  for (int i = 0; i < count; ++i) {
    draws.push_back({&dog->Lod(lod), &dog->Coat(0), skins[i]});
    blobs.push_back({glm::vec3(skins[i][0][3]), {0.4f, 0.7f}, i * 47.0f});
  }
  static engine::DogRenderer dogs;
  static engine::BlobRenderer blobRenderer;
  const glm::vec3 euler(35, 135, 0), forward = glm::vec3(engine::EulerRotation(euler)[2]);
  const engine::ViewCamera camera = engine::ViewCamera::Orthographic(-forward * 40.0f, euler, 8, 9.0f / 16, 1, 100);
  for (auto _ : state) {
    s->target.Clear({1, 0.95f, 0.9f, 1});
    blobRenderer.Draw(blobs, camera);
    dogs.Draw(draws, camera, glm::normalize(glm::vec3(-0.48f, 0.76f, 0.74f)));
    glFinish();
  }
}
BENCHMARK(RenderDogs)->Args({14, 1})->Args({80, 1})->Args({80, 2})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
