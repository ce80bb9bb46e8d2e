// Figures for the engine core: the cost of one float tween step with many running, and a count of
// the allocations that a frame of running tweens, waiting routines and updating components makes
// (it must be 0).
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Counts every allocation of the bench binary; the figures read the count around a measured span.
// g++ cannot see that these deletes pair with the news below, which allocate with malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Rig {
  engine::VirtualClockSource* source;
  std::unique_ptr<engine::World> world;
  Rig() {
    auto s = std::make_unique<engine::VirtualClockSource>();
    source = s.get();
    world = std::make_unique<engine::World>(std::move(s), 1);
    world->Scenes().Register("Bench", [](engine::Scene&) {});
    world->Scenes().Load("Bench");
    world->Frame();
  }
};

void FloatTweenStep(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Rig rig;
  std::vector<float> values(count, 0.0f);
  for (float& v : values) {
    engine::To<float>(engine::TweenTarget(&v, nullptr), &v, 1.0f, 1.0f).Loops(-1, engine::Loop::Yoyo);
  }
  engine::Clock& clock = rig.world->GetClock();
  engine::TweenManager& tweens = rig.world->Tweens();
  rig.source->Advance(kFrame);
  clock.BeginFrame();
  tweens.Step();  // past their first frame
  for (auto _ : state) {
    rig.source->Advance(kFrame);
    clock.BeginFrame();
    tweens.Step();
    benchmark::DoNotOptimize(values.data());
  }
  // Seconds per tween step, printed with an SI prefix ("8n" is 8 ns).
  state.counters["s_per_tween_step"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FloatTweenStep)->Arg(500)->Arg(5000);

engine::Routine Waiter(double every, int* count) {
  while (true) {
    co_await engine::Seconds(every);
    ++*count;
  }
}

engine::Routine FrameWaiter(int* count) {
  while (true) {
    co_await engine::NextFrame();
    ++*count;
  }
}

class Spinner : public engine::Component {
 protected:
  void Update(float dt) override { GetTransform().Rotate({0, 90 * dt, 0}); }
};

void FrameAllocations(benchmark::State& state) {
  Rig rig;
  engine::Scene& scene = *rig.world->Scenes().Active();
  std::vector<float> values(250, 0.0f);
  int ticks = 0;
  for (int i = 0; i < 250; ++i) {
    engine::Object& o = scene.CreateObject("o");
    o.AddComponent<Spinner>();
    engine::Move(o.GetTransform(), {1, 2, 3}, 0.5f + i * 0.01f).Loops(-1, engine::Loop::Yoyo);
    engine::To<float>(engine::TweenTarget(&values[i], nullptr), &values[i], 1.0f, 0.3f).Loops(-1);
    rig.world->Routines().Start(Waiter(0.05 + i * 0.001, &ticks));
    if (i % 5 == 0) rig.world->Routines().Start(FrameWaiter(&ticks));
  }
  for (int i = 0; i < 120; ++i) {  // warm up: every list has grown to its size
    rig.source->Advance(kFrame);
    rig.world->Frame();
  }
  long frames = 0;
  long before = allocations.load();
  for (auto _ : state) {
    rig.source->Advance(kFrame);
    rig.world->Frame();
    ++frames;
  }
  long made = allocations.load() - before;
  state.counters["allocations_per_frame"] = frames ? static_cast<double>(made) / frames : 0.0;
  state.counters["routine_steps"] = ticks;
}
BENCHMARK(FrameAllocations);

}  // namespace
