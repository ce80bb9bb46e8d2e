// Resident memory of the game off screen on the full hotel, read against a floor: an empty off-screen GL
// context with one cleared frame, as the start-up bench makes it. The context's cost is measured in a child
// process forked before the game starts, so memory the driver keeps after a context is gone cannot be
// mistaken for the game's; the floor is this process's own resident set at the fork plus that cost. (A
// child's resident set alone would read low: the pages of the program and its libraries that the parent
// has touched are not mapped into the child until it touches them itself.)
//
// All of it is measured in a process of its own, this program started afresh to run only this bench, which
// sends its figures back. The benches run before it leave their process's heap grown and the driver loaded:
// read there after two other benches that open the game, the floor came out 140 MiB higher and the game's
// figure as much lower.
//
// The game is then played for hours of its virtual clock in the coarsest frame the clock takes, with a
// frame drawn at each step of a minute, and its memory is sampled at every hour. The figures are MiB above
// the floor at load and at the end, and the growth between them (which should be about nothing), and the
// growth from the first hour's end on, when what is read on first use has been read.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/game_app.h"
#include "engine/render/gl.h"
#include "floor_frame.h"
#include "fresh_process.h"
#include "save_copy.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr int kWidth = 540, kHeight = 960;
constexpr int kHours = 8;
constexpr double kSecondsPerHour = 3600;
constexpr double kCoarseFrameSeconds = 1.0 / 3.0;  // the longest frame the game's clock takes
constexpr double kDrawEverySeconds = 60;           // of the virtual clock
constexpr int kStepsPerHour = static_cast<int>(kSecondsPerHour / kDrawEverySeconds);
constexpr double kAboveFloorLimitMiB = 150;
constexpr double kGrowthLimitMiB = 8;  // "flat": allocator slack and caches warming, not a leak

// A line of this process's status page in MiB ("VmRSS", "RssAnon", "RssFile"); -1 when unreadable.
double StatusMiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = field + ":";
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024.0;  // given in kB
  return -1;
}

// Resident set of this process in MiB; -1 when unreadable.
double ResidentMiB() { return StatusMiB("VmRSS"); }

// Where the resident memory is at a moment, for the counters `<prefix>_...`: mapped files (the program, its
// libraries, the driver's code), anonymous pages, and of those what the allocator has handed out and what
// it holds free. On a software renderer the driver's textures and buffers are among the handed out.
using bench::Figures;

void Split(Figures& figures, const std::string& prefix) {
  const struct mallinfo2 heap = ::mallinfo2();
  const double mib = 1024.0 * 1024.0;
  figures[prefix + "_file_mib"] = StatusMiB("RssFile");
  figures[prefix + "_anon_mib"] = StatusMiB("RssAnon");
  figures[prefix + "_heap_used_mib"] = static_cast<double>(heap.uordblks + heap.hblkhd) / mib;
  figures[prefix + "_heap_free_mib"] = static_cast<double>(heap.fordblks) / mib;
}

// The floor's resident MiB: this process's now, plus what an empty context with one frame adds to a child
// forked from it; -1 (and `error`) when it could not be made.
double FloorMiB(std::string& error) {
  const double before = ResidentMiB();
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) {
    error = "no pipe for the floor's child";
    return -1;
  }
  const pid_t child = ::fork();
  if (child < 0) {
    error = "the floor's child could not be forked";
    return -1;
  }
  if (child == 0) {
    ::close(pipe_ends[0]);
    std::string childError;
    double added = -1;
    const double childBefore = ResidentMiB();
    if (const bench::EmptyWindow window = bench::OpenEmptyWindow(childError); window.context)
      added = ResidentMiB() - childBefore;
    [[maybe_unused]] const auto written = ::write(pipe_ends[1], &added, sizeof added);
    ::_exit(0);
  }
  ::close(pipe_ends[1]);
  double added = -1;
  if (::read(pipe_ends[0], &added, sizeof added) != sizeof added) added = -1;
  ::close(pipe_ends[0]);
  ::waitpid(child, nullptr, 0);
  if (added < 0 || before < 0) {
    error = "the floor's off-screen context could not be made";
    return -1;
  }
  return before + added;
}

// The full hotel opened, its rooms in their saved states and the opening over, with one frame drawn.
std::unique_ptr<paw::app::GameApp> OpenLoaded(const bench::SaveCopy& data, std::string& error) {
  auto game = bench::OpenGameScene(data, error, {12, paw::app::Size{kWidth, kHeight}});
  if (!game) return nullptr;
  game->RunFor(2);
  game->DrawFrame();
  glFinish();
  return game;
}

// The whole measure, in the fresh process: the figures by counter name; false, with `error` told, when the
// floor or the game could not be made or the game quit.
bool Measure(Figures& figures, std::string& error) {
  const double floor = FloorMiB(error);
  if (floor < 0) return false;
  bench::SaveCopy data("full-hotel");
  auto game = OpenLoaded(data, error);
  if (!game) return false;
  const double loaded = ResidentMiB();
  Split(figures, "loaded");
  double peak = loaded, firstHour = loaded;
  double hourMilliseconds = 0;
  for (int hour = 1; hour <= kHours; ++hour) {
    const auto start = SteadyClock::now();
    for (int step = 0; step < kStepsPerHour; ++step) {
      game->RunFor(kDrawEverySeconds, kCoarseFrameSeconds);
      game->DrawFrame();
    }
    glFinish();
    const double milliseconds = std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
    hourMilliseconds = std::max(hourMilliseconds, milliseconds);
    const double now = ResidentMiB();
    peak = std::max(peak, now);
    if (hour == 1) firstHour = now;
    figures["hour" + std::to_string(hour) + "_mib"] = now - floor;
    figures["hour" + std::to_string(hour) + "_ms"] = milliseconds;
    if (game->QuitRequested()) {
      error = "the game quit during hour " + std::to_string(hour);
      return false;
    }
  }
  const double end = ResidentMiB();
  Split(figures, "end");
  game->Quit();
  figures["floor_mib"] = floor;
  figures["loaded_above_floor_mib"] = loaded - floor;  // at most kAboveFloorLimitMiB
  figures["end_above_floor_mib"] = end - floor;
  figures["peak_above_floor_mib"] = peak - floor;
  figures["growth_mib"] = end - loaded;             // at most kGrowthLimitMiB
  figures["settled_growth_mib"] = end - firstHour;  // once the first hour has shown every breed: a leak
  figures["dearest_hour_ms"] = hourMilliseconds;    // of the wall clock, for one virtual hour
  return true;
}

void GameMemory(benchmark::State& state) {
  bench::RunFresh(
      state, "GameMemory", Measure,
      [](const Figures& figures) {
        return figures.at("peak_above_floor_mib") > kAboveFloorLimitMiB || figures.at("growth_mib") > kGrowthLimitMiB;
      },
      "over the limit (150 MiB above the floor, flat over the hours)");
}
BENCHMARK(GameMemory)->Iterations(1)->Unit(benchmark::kSecond);

// Only the loaded figure, in seconds rather than minutes, in this process: for weighing what the loaded game
// holds. Run it alone, as the benches run before it in the same process raise its floor.
void LoadedMemory(benchmark::State& state) {
  for (auto _ : state) {
    std::string error;
    const double floor = FloorMiB(error);
    if (floor < 0) {
      state.SkipWithError(error.c_str());
      return;
    }
    bench::SaveCopy data("full-hotel");
    auto game = OpenLoaded(data, error);
    if (!game) {
      state.SkipWithError(error.c_str());
      return;
    }
    Figures figures;
    figures["loaded_above_floor_mib"] = ResidentMiB() - floor;
    Split(figures, "loaded");
    for (const auto& [name, value] : figures) state.counters[name] = value;
    game->Quit();
  }
}
BENCHMARK(LoadedMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
