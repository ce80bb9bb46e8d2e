/*
 * Copies a prepared save into a scratch folder and starts a seeded game on it, stepping frames
 * until the game scene is active.
 */
#include "save_copy.h"

#include <chrono>
#include <system_error>

#include <unistd.h>

namespace bench {

SaveCopy::SaveCopy(const std::string& save) {
  static int made = 0;
  // Process id and counter keep copies apart: the second in process 4242 ends in "-4242-2".
  path = std::filesystem::temp_directory_path() /
         ("pawtallow-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
  // Process ids get reused, so a killed run's leftovers could otherwise mix into this copy.
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  std::filesystem::copy(std::filesystem::path(PAWTALLOW_SAVES_DIR) / save, path,
                        std::filesystem::copy_options::recursive);
}

SaveCopy::~SaveCopy() {
  std::error_code ignored;
  // The error_code overload reports failure without throwing, which in a destructor would end the
  // program.
  std::filesystem::remove_all(path, ignored);
}

std::unique_ptr<paw::app::GameApp> OpenGameScene(const SaveCopy& data, std::string& error, GameOpening how) {
  paw::app::Options options;
  // The folder goes with `data`, so `data` must outlive the game.
  options.dataFolder = data.path;
  options.seed = 1;
  options.now = std::chrono::sys_days(std::chrono::year(2026) / 12 / 29) + std::chrono::hours(how.hour);
  options.size = how.size;
  options.silent = how.silent;
  auto game = paw::app::GameApp::Create(options, paw::app::Display::OffScreen, error);
  if (!game) return nullptr;
  for (double run = 0; run < 60 && game->SceneName() != "Game"; run += paw::app::kFrameSeconds)
    game->RunFor(paw::app::kFrameSeconds);
  if (game->SceneName() != "Game") {
    error = "the game scene never came";
    return nullptr;
  }
  return game;
}

}  // namespace bench
