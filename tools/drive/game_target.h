// The driver's target: the real game, running off screen on its virtual clock. Lives for one session.
#pragma once

#include <memory>

#include "app/game_app.h"
#include "drive/drive_target.h"

namespace drive {

// Hands the driver's calls on to one GameApp, which it owns and destroys with itself. The methods
// dereference the pointer without a test, so it must not be null; main checks what Create returned
// before it builds a target.
class GameTarget : public DriveTarget {
 public:
  // Inside std::move, game is the parameter, which hides the member of the same name.
  explicit GameTarget(std::unique_ptr<paw::app::GameApp> game) : game(std::move(game)) {}

  void RunFor(double seconds) override { game->RunFor(seconds); }
  void FingerDown(Point at) override { game->FingerDown({at.x, at.y}); }
  void FingerMove(Point to) override { game->FingerMove({to.x, to.y}); }
  void FingerUp() override { game->FingerUp(); }
  void Back() override { game->Back(); }
  void Type(const std::string& text) override { game->Type(text); }
  void Away(double seconds) override { game->Away(seconds); }
  bool LookAtRoom(int number) override;
  nlohmann::json Controls() override;
  nlohmann::json Texts() override;
  nlohmann::json State() override;
  bool Shot(const std::string& path, std::string& error) override { return game->Shot(path, error); }
  void Quit() override { game->Quit(); }
  bool HasQuit() const override { return game->QuitRequested(); }

 private:
  std::unique_ptr<paw::app::GameApp> game;
};

}  // namespace drive
