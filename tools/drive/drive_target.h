// What the driver asks of the game it drives: the same things a player can do, and a look at what the
// player would see. The game's off-screen runner implements it; tests use a scripted stand-in. Lives as
// long as the driver's session.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace drive {

struct Point {
  float x = 0;
  float y = 0;
};

class DriveTarget {
 public:
  virtual ~DriveTarget() = default;

  // Runs frames of the virtual clock, at 60 a second, for this many seconds.
  virtual void RunFor(double seconds) = 0;
  // Game screen pixels: 1080 wide, origin bottom left.
  virtual void FingerDown(Point at) = 0;
  virtual void FingerMove(Point to) = 0;
  virtual void FingerUp() = 0;
  virtual void Back() = 0;
  virtual void Type(const std::string& text) = 0;
  // Moves the camera over room `number` (1..10) as a tap on its row in the statistics panel does; false
  // when there is no such room in the hotel.
  virtual bool LookAtRoom(int /*number*/) { return false; }
  // Pauses the app, moves the wall clock on (or back, when negative), resumes.
  virtual void Away(double seconds) = 0;

  // [{"name","x","y"}]: every control a finger can reach now, in the interface and the world.
  virtual nlohmann::json Controls() = 0;
  // [{"text","clipped"}]: the visible texts.
  virtual nlohmann::json Texts() = 0;
  // {"scene", ...}: the game's state as the driver documents it.
  virtual nlohmann::json State() = 0;
  // Draws one frame and writes it as a PNG; false with a reason when it could not.
  virtual bool Shot(const std::string& path, std::string& error) = 0;
  // Quits through the game's normal path (saving as on a real quit).
  virtual void Quit() = 0;
  // True once the game has quit, by Quit() or by itself (its quit prompt).
  virtual bool HasQuit() const { return false; }
};

}  // namespace drive
