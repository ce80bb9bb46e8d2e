// Figures of the whole game off screen, each read against a floor measured in the same run:
// - the start, in a process of its own: an empty off-screen GL context with its first cleared frame (the
//   floor), against the game's own start up to its first drawn frame, and against the game scene loaded and
//   drawn. The virtual clock runs the fades and the loading screen's waits without waiting for them, so what is
//   counted is the work;
// - the hub's Refresh in a hotel of ten built rooms with the top bar's labels bound, and how many texts it
//   leaves to lay out again when nothing has changed (none should be).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "engine/canvas/text.h"
#include "engine/render/gl.h"
#include "floor_frame.h"
#include "fresh_process.h"
#include "game/core/game_manager.h"
#include "save_copy.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr int kWidth = 540, kHeight = 960;
constexpr double kLoadLimitSeconds = 60;  // of the virtual clock; the start-up scene's own limit is far less
constexpr double kFirstFrameLimit = 3, kLoadedLimit = 8;

double MillisecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// Counts the layouts that the texts ask for, passing each on to the game's own shaper.
class CountingShaper : public engine::TextShaper {
 public:
  explicit CountingShaper(engine::TextShaper* inner) : inner_(inner) {}
  std::unique_ptr<engine::TextLayout> Layout(std::string_view text, const engine::TextFormat& style,
                                             glm::vec2 box) override {
    ++layouts;
    return inner_->Layout(text, style, box);
  }
  long layouts = 0;
  engine::TextShaper* inner() const { return inner_; }

 private:
  engine::TextShaper* inner_;
};

paw::app::Options OptionsFor(const std::filesystem::path& data) {
  paw::app::Options options;
  options.dataFolder = data;
  options.seed = 1;
  options.now = std::chrono::sys_days(std::chrono::year(2026) / 12 / 29) + std::chrono::hours(12);
  options.size = paw::app::Size{kWidth, kHeight};
  return options;
}

// Runs frames until the game scene is active; false when it never came.
bool RunToTheGameScene(paw::app::GameApp& game) {
  for (double run = 0; run < kLoadLimitSeconds && game.SceneName() != "Game"; run += paw::app::kFrameSeconds)
    game.RunFor(paw::app::kFrameSeconds);
  return game.SceneName() == "Game";
}

double EmptyContextFirstFrame(std::string& error) {
  const auto start = SteadyClock::now();
  const bench::EmptyWindow window = bench::OpenEmptyWindow(error);
  return window.context ? MillisecondsSince(start) : -1;
}

// The start, in the fresh process: the floor first, then the game on a copy of a save. False, with `error`
// told, when the context or the game could not be made or the game scene never came.
bool MeasureStart(bench::Figures& figures, std::string& error) {
  const double floor = EmptyContextFirstFrame(error);
  if (floor < 0) return false;
  bench::SaveCopy data("after-tutorial");
  const auto start = SteadyClock::now();
  auto game = paw::app::GameApp::Create(OptionsFor(data.path), paw::app::Display::OffScreen, error);
  if (!game) return false;
  game->RunFor(paw::app::kFrameSeconds);
  game->DrawFrame();
  glFinish();
  const double firstFrame = MillisecondsSince(start);
  const auto loadStart = SteadyClock::now();
  if (!RunToTheGameScene(*game)) {
    error = "the game scene never came";
    return false;
  }
  game->RunFor(paw::app::kFrameSeconds);
  game->DrawFrame();
  glFinish();
  const double loaded = firstFrame + MillisecondsSince(loadStart);
  game->Quit();
  figures["floor_ms"] = floor;
  figures["first_frame_ms"] = firstFrame;
  figures["game_loaded_ms"] = loaded;
  figures["first_frame_x"] = firstFrame / floor;  // at most kFirstFrameLimit
  figures["game_loaded_x"] = loaded / floor;      // at most kLoadedLimit
  return true;
}

// In a process of its own: after other benches the driver is loaded already, and the floor's context comes in
// 2 ms instead of some 60.
void StartUp(benchmark::State& state) {
  bench::RunFresh(
      state, "StartUp", MeasureStart,
      [](const bench::Figures& figures) {
        return figures.at("first_frame_x") > kFirstFrameLimit || figures.at("game_loaded_x") > kLoadedLimit;
      },
      "over the limit (first frame 3x, game scene 8x)");
}
BENCHMARK(StartUp)->Iterations(1)->Unit(benchmark::kMillisecond);

void HubRefreshTenRooms(benchmark::State& state) {
  bench::SaveCopy data("full-hotel");
  std::string error;
  auto game = paw::app::GameApp::Create(OptionsFor(data.path), paw::app::Display::OffScreen, error);
  if (!game) {
    state.SkipWithError(error.c_str());
    return;
  }
  if (!RunToTheGameScene(*game)) {
    state.SkipWithError("the game scene never came");
    return;
  }
  game->RunFor(2);  // the rooms have taken their saved states and the opening is over
  paw::GameManager* hub = paw::GameManager::instance;
  if (hub == nullptr) {
    state.SkipWithError("no hub in the game scene");
    return;
  }
  CountingShaper counting(engine::Text::Shaper());
  engine::Text::SetShaper(&counting);
  game->DrawFrame();  // every text laid out once
  const long before = counting.layouts;
  hub->Refresh();
  game->DrawFrame();
  const long relaid = counting.layouts - before;
  for (auto _ : state) hub->Refresh();
  game->DrawFrame();
  engine::Text::SetShaper(counting.inner());
  state.counters["texts_relaid_by_a_refresh"] = static_cast<double>(relaid);
  state.counters["s_per_refresh"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  game->Quit();
}
BENCHMARK(HubRefreshTenRooms)->Unit(benchmark::kMicrosecond);

}  // namespace
