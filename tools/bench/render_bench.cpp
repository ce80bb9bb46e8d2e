// What drawing costs on the machine at hand, off screen at the software renderer's size (540 x 960), each
// frame finished with glFinish so the figure is the GPU's (or llvmpipe's) time and not just the queueing.
// "The floor" is a clear and one full-screen textured quad: every other figure is read against it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/batch.h"
#include "engine/render/render_target.h"
#include "engine/window/offscreen_context.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
const engine::BatchView kView{{1080, 1920}, {0, 0, kWidth, kHeight}};

struct Stage {
  std::unique_ptr<engine::OffscreenContext> context;
  engine::RenderTarget target;
  std::unique_ptr<engine::Batcher> batcher;
  engine::Texture picture;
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
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7 % 251);
    s->picture = engine::Texture(kWidth, kHeight, engine::TextureFormat::Rgba8, pixels.data());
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
  for (auto _ : state) {
    s->target.Clear({1, 1, 1, 1});
    s->batcher->Begin(kView);
    s->batcher->SetPicture(&s->picture);
    s->batcher->Picture({}, {0, 0}, {1080, 1920}, {});
    s->batcher->End();
    glFinish();
  }
}
BENCHMARK(RenderFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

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

}  // namespace
