// A fresh data folder holding a copy of one of the prepared saves (tests/saves), removed when it goes, for
// the benches that run the whole game.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "app/options.h"

namespace bench {

struct SaveCopy {
  std::filesystem::path path;
  explicit SaveCopy(const std::string& save);
  ~SaveCopy();
  SaveCopy(const SaveCopy&) = delete;
  SaveCopy& operator=(const SaveCopy&) = delete;
};

// How a bench opens the game on a copied save: off screen, seeded, at the given hour (UTC) of the day the
// prepared saves were made.
struct GameOpening {
  int hour = 10;
  paw::app::Size size{540, 960};
  bool silent = false;
};

// The game on `data`, run until its game scene has come (at most a minute of game time); empty, with `error`
// told, when it does not start or the scene never comes.
std::unique_ptr<paw::app::GameApp> OpenGameScene(const SaveCopy& data, std::string& error, GameOpening how = {});

}  // namespace bench
