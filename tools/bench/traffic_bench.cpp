// What the road traffic costs a frame: the two cars driving their passes with the taxi's stops and the
// engines tuned every tenth of a second (one world frame of 1/60 s, with no guests), and drawing both cars
// near the kerb off screen at 540 x 960, by day and by night (with the headlights' halos).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/render_target.h"
#include "engine/render/world_view.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/window/offscreen_context.h"
#include "game/tables/game_tables.h"
#include "game/world/car_manager.h"
#include "game/world/client_manager.h"
#include "scenes/world/traffic_view.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kWidth = 540, kHeight = 960;

struct Streets {
  std::unique_ptr<paw::GameTables> tables;
  engine::VirtualClockSource* clock = nullptr;
  std::unique_ptr<engine::World> world;
  paw::CarManager* cars = nullptr;

  void Frame() {
    clock->Advance(kFrame);
    world->Frame();
  }
};

std::unique_ptr<Streets> OpenStreets(std::string& error) {
  auto streets = std::make_unique<Streets>();
  try {
    streets->tables = std::make_unique<paw::GameTables>(paw::GameTables::Load(PAWTALLOW_ASSET_DIR));
  } catch (const std::exception& failure) {
    error = failure.what();
    return nullptr;
  }
  auto source = std::make_unique<engine::VirtualClockSource>();
  streets->clock = source.get();
  streets->world = std::make_unique<engine::World>(std::move(source), 3);
  streets->world->Scenes().Register("Bench", [](engine::Scene&) {});
  streets->world->Scenes().Load("Bench");
  streets->world->Frame();
  engine::Scene& scene = *streets->world->Scenes().Active();
  engine::Object& guests = scene.CreateObject("Guests");
  auto& manager = guests.AddComponent<paw::ClientManager>(*streets->tables);
  manager.hooks.ftueDone = [] { return true; };
  engine::Object& road = scene.CreateObject("Traffic");
  streets->cars = &road.AddComponent<paw::CarManager>(manager);
  streets->cars->spritesHorizontal = {"car", "car-hatch", "car-van"};
  streets->cars->spritesVertical = {"car-round", "car-estate"};
  streets->cars->spritesHorizontalClient = {"taxi", "taxi-estate"};
  streets->cars->hooks.cameraFocus = [] { return glm::vec3(-46, 0, -10); };
  streets->Frame();
  return streets;
}

Streets* GetStreets(benchmark::State& state) {
  static std::string error;
  static std::unique_ptr<Streets> streets = OpenStreets(error);
  if (!streets) state.SkipWithError(error.c_str());
  return streets.get();
}

void TrafficFrame(benchmark::State& state) {
  Streets* streets = GetStreets(state);
  if (!streets) return;
  for (auto _ : state) streets->Frame();
  // Units the road car drove over all frames so far: the traffic did move.
  state.counters["driven"] = streets->cars->traffic.road.travelled;
}
BENCHMARK(TrafficFrame)->Unit(benchmark::kMicrosecond);

// Arg 0 by day, 1 by night.
void TrafficDraw(benchmark::State& state) {
  static std::string error;
  static std::unique_ptr<engine::OffscreenContext> context = engine::OffscreenContext::Create(error);
  if (!context) {
    state.SkipWithError(error.c_str());
    return;
  }
  Streets* streets = GetStreets(state);
  if (!streets) return;
  static engine::RenderTarget target(kWidth, kHeight);
  static paw::scenes::TrafficLayer layer(std::filesystem::path(PAWTALLOW_ASSET_DIR) / "models" / "props",
                                         *streets->cars, nullptr);
  // Both cars in view of the kerb: the taxi at its stop and the cross car at its hold.
  streets->cars->traffic.road.position = {paw::kRoadTaxiX, paw::kCarHeight, paw::kTaxiPickupZ};
  streets->cars->traffic.cross.position = {paw::kCrossHoldX, paw::kCarHeight, paw::kCrossZ};
  streets->cars->lookHorizontal = "taxi";
  streets->cars->lookVertical = "car-van";
  const glm::vec3 lookAt(-46, 0, 0), euler(35, 135, 0);
  const glm::vec3 forward = glm::vec3(engine::EulerRotation(euler)[2]);
  const engine::ViewCamera camera =
      engine::ViewCamera::Orthographic(lookAt - forward * 104.6f, euler, 23, float(kWidth) / kHeight, 1, 1000);
  engine::SceneLight light;
  light.glow = static_cast<float>(state.range(0));
  const engine::WorldPass pass{camera, light, kWidth, kHeight};
  for (auto _ : state) {
    target.Bind();
    glClearColor(0.81f, 0.9f, 0.89f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    layer.DrawWorld(pass);
    glFinish();
  }
  state.counters["cars"] = layer.Drawn();
}
BENCHMARK(TrafficDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
