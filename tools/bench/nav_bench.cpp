// Navigation figures: building a hotel-sized mesh, and one crowd update with 10 to 80 dogs, with and
// without steering round each other.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/nav/nav_crowd.h"
#include "engine/nav/nav_mesh.h"

namespace {

// The floor plan's grid: three columns of rooms 16 by 18 with corridors 5 wide, four rows deep, each room
// walled with a doorway in the middle of its front wall.
engine::NavBuildInput HotelFloor() {
  engine::NavBuildInput input;
  engine::AddFloorRectangle(input, -45, -96, 41, 9);
  const float wall = 0.4f, door = 3;
  for (float cx : {-26.f, -5.f, 16.f})
    for (float cz : {-4.f, -27.f, -50.f, -73.f}) {
      const float x0 = cx - 8, x1 = cx + 8, z0 = cz - 9, z1 = cz + 9;
      input.obstacles.push_back({{x0, 0, z0}, {x0 + wall, 3, z1}});
      input.obstacles.push_back({{x1 - wall, 0, z0}, {x1, 3, z1}});
      input.obstacles.push_back({{x0, 0, z0}, {x1, 3, z0 + wall}});
      input.obstacles.push_back({{x0, 0, z1 - wall}, {cx - door, 3, z1}});
      input.obstacles.push_back({{cx + door, 0, z1 - wall}, {x1, 3, z1}});
    }
  return input;
}

void NavMeshBuild(benchmark::State& state) {
  const auto input = HotelFloor();
  for (auto _ : state) benchmark::DoNotOptimize(engine::NavMesh::Build(input));
}
BENCHMARK(NavMeshBuild)->Unit(benchmark::kMillisecond);

void NavCrowdUpdate(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto mesh = engine::NavMesh::Build(HotelFloor());
  engine::NavCrowd crowd;
  crowd.SetMesh(mesh.get());
  crowd.SetAvoidance(state.range(1) != 0);
  std::vector<std::unique_ptr<engine::NavAgent>> dogs;
  const float rooms[][2] = {{-26, -4}, {-5, -4}, {16, -4}, {-26, -27}, {-5, -27}, {16, -27}, {-26, -50}};
  for (int i = 0; i < count; ++i) {
    dogs.push_back(std::make_unique<engine::NavAgent>(crowd));
    const int column = i % 4, row = i / 4;
    dogs.back()->Warp({-42.f + column, 0, -7.1f - row * 0.8f});
  }
  int frame = 0;
  for (auto _ : state) {
    // Every dog is always walking somewhere: each arrival sends it to another room.
    state.PauseTiming();
    for (int i = 0; i < count; ++i)
      if (!dogs[i]->HasPath()) {
        const auto& room = rooms[(i + frame) % 7];
        dogs[i]->SetDestination({room[0] + (i % 5) - 2.f, 0, room[1] + (i % 3) - 1.f});
      }
    ++frame;
    state.ResumeTiming();
    crowd.Update(1 / 60.f);
  }
  state.SetLabel(state.range(1) ? "with avoidance" : "paths only");
}
BENCHMARK(NavCrowdUpdate)->ArgsProduct({{10, 40, 80}, {1, 0}})->Unit(benchmark::kMicrosecond);

}  // namespace
