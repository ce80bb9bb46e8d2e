// What opening a panel costs, drawing aside: the mid-game hotel is loaded off screen, and each panel of the
// main screen is opened by a press of its button as a player's tap would; the press and the frame after it
// (where the panel wakes, fills and starts its show) are timed together. The figure is the dearest of them;
// each panel's own cost is a counter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "engine/canvas/controls.h"
#include "engine/scene/object.h"
#include "game/core/game_manager.h"
#include "game/ui/ui_manager.h"
#include "save_copy.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr const char* kButtons[] = {"ButtonBuild", "ButtonMissions", "ButtonStore", "ButtonStats",   "ButtonDogs",
                                    "ButtonBoost", "ButtonDogShow",  "ButtonQuiz",  "ButtonSettings"};
constexpr double kSettleSeconds = 1.5;  // a panel's show and hide tweens end well within this

double MillisecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

engine::Button* FindButton(const engine::Object& under, const std::string& name) {
  for (engine::Object* child : under.Children()) {
    if (child->Name() == name)
      if (auto* button = child->GetComponent<engine::Button>()) return button;
    if (engine::Button* found = FindButton(*child, name)) return found;
  }
  return nullptr;
}

void PanelOpening(benchmark::State& state) {
  double dearest = 0;
  int opened = 0;
  for (auto _ : state) {
    bench::SaveCopy data("mid-game");
    std::string error;
    auto game = bench::OpenGameScene(data, error);
    if (!game) {
      state.SkipWithError(error.c_str());
      return;
    }
    paw::GameManager* hub = paw::GameManager::instance;
    paw::UIManager* ui = hub != nullptr ? hub->uiManager : nullptr;
    if (ui == nullptr) {
      state.SkipWithError("no interface in the game scene");
      return;
    }
    game->RunFor(2);
    auto toMainScreen = [&] {
      ui->HideAllPanels();
      ui->Show(ui->panelInGame);
      game->RunFor(kSettleSeconds);
      game->DrawFrame();
    };
    toMainScreen();  // past the welcome back
    for (const char* name : kButtons) {
      engine::Button* button = FindButton(ui->GetObject(), name);
      if (button == nullptr) continue;
      const auto start = SteadyClock::now();
      button->Press();
      game->RunFor(paw::app::kFrameSeconds);
      const double took = MillisecondsSince(start);
      // A press that opened none of the main screen's panels is not counted.
      const paw::Panel* panels[] = {ui->panelConstruction, ui->panelMissions, ui->panelStore,
                                    ui->panelStats,        ui->panelAddDogs,  ui->panelMarketingCampaign,
                                    ui->panelEvent,        ui->panelQuiz,     ui->panelSettings};
      if (std::none_of(std::begin(panels), std::end(panels),
                       [](const paw::Panel* p) { return p != nullptr && paw::UIManager::IsOpen(p); })) {
        toMainScreen();
        continue;
      }
      ++opened;
      state.counters[std::string("ms_") + name] = took;
      dearest = std::max(dearest, took);
      game->RunFor(kSettleSeconds);
      game->DrawFrame();
      toMainScreen();
    }
    game->Quit();
  }
  state.counters["panels_opened"] = opened;
  state.counters["ms_dearest_opening"] = dearest;
}
BENCHMARK(PanelOpening)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
