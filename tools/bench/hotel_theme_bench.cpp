// What the hotel's wall and floor theme costs, and where:
// - a level read and prepared on the workers, bare and painted with its theme (the paint's share is the
//   difference; it is paid off the frames, as the level is read);
// - the frames of the game that a renovation and a change of theme take, drawing aside: the renovation's own
//   step (the level switch, its navigation mesh, the theme, the panel opening), the frame after it (the level
//   read ahead is taken up), and a frame after a change of theme alone (its repaint goes to a worker).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "app/game_app.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/scene/object.h"
#include "game/core/game_manager.h"
#include "game/progression/prestige_manager.h"
#include "game/tables/game_tables.h"
#include "game/world/wall_manager.h"
#include "save_copy.h"
#include "scenes/world/hotel_scenery.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
const std::filesystem::path kHotel = std::filesystem::path(PAWTALLOW_ASSET_DIR) / "models" / "hotel";

double MillisecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

void HotelLevelPainting(benchmark::State& state) {
  std::optional<paw::WallPaint> paint;
  if (state.range(0) == 1) {
    const paw::GameTables tables = paw::GameTables::Load(PAWTALLOW_ASSET_DIR);
    paw::WallManager walls;
    walls.shadeLevelOffset1 = {0, 5 / 255.0f, 15 / 255.0f, 0};
    for (const paw::HotelLevel& level : tables.levels)
      walls.prestigeThemes.push_back(paw::WallManager::ThemeOf(level.theme, static_cast<int>(tables.rooms.size())));
    paint = walls.PaintOf(0);
  }
  const glm::vec3 forward = glm::vec3(engine::EulerRotation({35, 135, 0})[2]);
  size_t triangles = 0;
  for (auto _ : state) {
    const paw::scenes::PreparedHotelLevel level =
        paw::scenes::PrepareHotelLevel(kHotel, 1, forward, paint ? &*paint : nullptr);
    triangles = (level.ground.indices.size() + level.props.indices.size()) / 3;
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(HotelLevelPainting)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void RenovationFrames(benchmark::State& state) {
  double begin = 0, after = 0, retheme = 0;
  for (auto _ : state) {
    bench::SaveCopy data("renovation-ready");
    std::string error;
    auto game = bench::OpenGameScene(data, error);
    if (!game) {
      state.SkipWithError(error.c_str());
      return;
    }
    paw::GameManager* hub = paw::GameManager::instance;
    auto* prestige = hub ? hub->GetObject().GetComponent<paw::PrestigeManager>() : nullptr;
    auto* walls = hub ? hub->GetObject().GetComponent<paw::WallManager>() : nullptr;
    if (prestige == nullptr || walls == nullptr) {
      state.SkipWithError("no renovation in the game scene");
      return;
    }
    game->RunFor(2);
    game->DrawFrame();
    std::this_thread::sleep_for(std::chrono::seconds(3));  // the next level is read ahead by now, as in play
    const auto start = SteadyClock::now();
    prestige->BeginPrestige(prestige->GetCurrentPrestige() + 1);
    begin = MillisecondsSince(start);
    const auto frame = SteadyClock::now();
    game->RunFor(paw::app::kFrameSeconds);
    after = MillisecondsSince(frame);
    game->DrawFrame();
    game->RunFor(1);
    const auto change = SteadyClock::now();
    walls->SetTheme(0);
    game->RunFor(paw::app::kFrameSeconds);
    retheme = MillisecondsSince(change);
    game->DrawFrame();
    game->Quit();
  }
  state.counters["ms_renovation_step"] = begin;
  state.counters["ms_next_frame"] = after;
  state.counters["ms_theme_change_frame"] = retheme;
}
BENCHMARK(RenovationFrames)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
