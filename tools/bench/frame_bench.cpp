// A whole frame of the game off screen at 540 x 960, as the player sees the full hotel: the main screen
// over the world, 50 guests about, first while a finger drags the camera round and then while it rests.
// A frame is the world's update, the drawing of world and interface, and glFinish, so the figure is the
// GPU's (or llvmpipe's) time as well as the processor's. Each game frame is timed beside a floor frame (see
// floor_frame.h) in the same context, turn about, so a busy machine slows both alike; the figures are the
// medians' ratios. Draw calls are every glDraw* of one frame, counted by the engine's renderers. The world's
// update alone is timed too: how many times faster than real time the full hotel runs without drawing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/reachable.h"
#include "engine/render/draw_count.h"
#include "engine/render/gl.h"
#include "engine/render/world_view.h"
#include "engine/scene/object.h"
#include "floor_frame.h"
#include "game/world/camera_controller.h"
#include "game/world/client_manager.h"
#include "save_copy.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr int kGuests = 50;
constexpr int kFrames = 240;  // of each kind, and as many floor frames
constexpr double kMovingLimit = 35, kRestingLimit = 20, kDrawCallLimit = 150, kRealTimeLimit = 50;

double MillisecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// Taps the control of this name, as a finger would; false when it is not on screen.
bool Tap(paw::app::GameApp& game, const std::string& name) {
  std::vector<engine::ReachableControl> reachable;
  engine::CollectReachable(reachable);
  for (const auto& control : reachable) {
    if (control.name != name) continue;
    game.FingerDown(control.centre);
    game.RunFor(paw::app::kFrameSeconds);
    game.FingerUp();
    game.RunFor(1);
    return true;
  }
  return false;
}

struct Timed {
  double frameMs = 0, floorMs = 0, drawMs = 0, updateMs = 0;
  double drawCalls = 0;  // the most in one frame
  int stillRedraws = 0;  // frames that drew the kept scenery anew
};

// Runs kFrames game frames, each beside a floor frame; `finger` moves the finger before each.
template <typename Finger>
Timed TimeFrames(paw::app::GameApp& game, bench::FloorFrame& floor, const engine::WorldView& view, Finger finger) {
  std::vector<double> frames, floors, draws, updates;
  Timed timed;
  const int redrawsBefore = view.StillRedraws();
  for (int i = 0; i < kFrames; ++i) {
    auto start = SteadyClock::now();
    floor.Draw();
    floors.push_back(MillisecondsSince(start));
    finger(i);
    start = SteadyClock::now();
    game.RunFor(paw::app::kFrameSeconds);
    updates.push_back(MillisecondsSince(start));
    const auto drawStart = SteadyClock::now();
    const std::uint64_t callsBefore = engine::DrawCalls();
    game.DrawFrame();
    glFinish();
    timed.drawCalls = std::max(timed.drawCalls, static_cast<double>(engine::DrawCalls() - callsBefore));
    draws.push_back(MillisecondsSince(drawStart));
    frames.push_back(MillisecondsSince(start));
  }
  timed.frameMs = Median(frames);
  timed.floorMs = Median(floors);
  timed.drawMs = Median(draws);
  timed.updateMs = Median(updates);
  timed.stillRedraws = view.StillRedraws() - redrawsBefore;
  return timed;
}

void FullHotelFrame(benchmark::State& state) {
  for (auto _ : state) {
    bench::SaveCopy data("full-hotel");
    std::string error;
    auto game = bench::OpenGameScene(data, error,
                                     {12, paw::app::Size{bench::FloorFrame::kWidth, bench::FloorFrame::kHeight}, true});
    if (!game) {
      state.SkipWithError(error.c_str());
      return;
    }
    game->RunFor(2);
    paw::ClientManager* guests = paw::ClientManager::instance;
    paw::CameraController* camera = paw::CameraController::instance;
    const engine::WorldView* view = camera ? camera->GetObject().GetComponent<engine::WorldView>() : nullptr;
    if (game->SceneName() != "Game" || !guests || !view) {
      state.SkipWithError("the game scene never came");
      return;
    }
    // The welcome back pays the time away; then only the main screen is over the world.
    Tap(*game, "ButtonCollect");
    const glm::vec2 middle = game->ScreenSize() / 2.0f;
    if (engine::Canvas::IsPointerOverInterface(middle)) {
      state.SkipWithError("a panel still covers the main screen");
      return;
    }
    guests->CreateClients(kGuests - guests->clientCountCurrent);
    game->RunFor(3);
    bench::FloorFrame floor;
    // Warm-up: the first frames make the world's frame and fill the caches.
    for (int i = 0; i < 10; ++i) {
      game->DrawFrame();
      floor.Draw();
    }

    // A finger drags round a circle of 120 units over the middle of the screen, a little each frame.
    game->FingerDown(middle);
    const Timed moving = TimeFrames(*game, floor, *view, [&game, middle](int i) {
      const float turn = static_cast<float>(i) * 0.05f;
      game->FingerMove(middle + 120.0f * glm::vec2(std::cos(turn) - 1, std::sin(turn)));
    });
    game->FingerUp();
    game->RunFor(3);  // the inertia runs out and the camera rests
    const Timed resting = TimeFrames(*game, floor, *view, [](int) {});
    // The hotel run without drawing: frames of the world alone, one after another, as a game whose window is
    // gone would run them.
    std::vector<double> updates;
    for (int i = 0; i < kFrames; ++i) {
      const auto start = SteadyClock::now();
      game->RunFor(paw::app::kFrameSeconds);
      updates.push_back(MillisecondsSince(start));
    }

    state.counters["guests"] = guests->clientCountCurrent;
    // The world's frame without drawing against the 1/60 s it stands for; and the same frame between draws,
    // which leave the processor's caches cold for it.
    const double updateMs = Median(updates);
    state.counters["update_ms"] = updateMs;
    state.counters["update_between_draws_ms"] = (moving.updateMs + resting.updateMs) / 2;
    state.counters["realtime_x"] = 1000 * paw::app::kFrameSeconds / updateMs;  // at least kRealTimeLimit
    state.counters["floor_ms"] = (moving.floorMs + resting.floorMs) / 2;
    state.counters["moving_ms"] = moving.frameMs;
    state.counters["moving_draw_ms"] = moving.drawMs;
    state.counters["moving_x"] = moving.frameMs / moving.floorMs;  // at most kMovingLimit
    state.counters["moving_draw_calls"] = moving.drawCalls;        // at most kDrawCallLimit
    state.counters["moving_redraws"] = moving.stillRedraws;        // kFrames: the camera moved every frame
    state.counters["resting_ms"] = resting.frameMs;
    state.counters["resting_draw_ms"] = resting.drawMs;
    state.counters["resting_x"] = resting.frameMs / resting.floorMs;  // at most kRestingLimit
    state.counters["resting_draw_calls"] = resting.drawCalls;         // at most kDrawCallLimit
    state.counters["resting_redraws"] = resting.stillRedraws;         // few: the scenery is kept
    game->Quit();
    if (moving.frameMs / moving.floorMs > kMovingLimit || resting.frameMs / resting.floorMs > kRestingLimit ||
        std::max(moving.drawCalls, resting.drawCalls) > kDrawCallLimit ||
        1000 * paw::app::kFrameSeconds / updateMs < kRealTimeLimit)
      state.SetLabel("over the limit (35x moving, 20x resting, 150 draw calls, 50x real time without drawing)");
  }
}
BENCHMARK(FullHotelFrame)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
