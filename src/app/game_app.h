// The running game: the data folder and its lock, the services, the engine's world with the scenes, the
// window or an off-screen frame, the fonts, the sound and the input, and the order in which a frame runs
// them. The window game and the driver each make one GameApp and keep it until they exit.
//
// A frame: the services' answers are handed over, the fingers are judged, the interface takes its share of
// them, the world runs (routines, updates, tweens), the sound is fed, and then, when a picture is wanted,
// the canvases are drawn.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "app/options.h"

union SDL_Event;

namespace engine {
class World;
}

namespace paw::app {

enum class Display { Window, OffScreen };

// 60 frames a second, the driver's rate and the window's default.
inline constexpr double kFrameSeconds = 1.0 / 60.0;

class GameApp {
 public:
  // Null, with one line in `error`, when the game cannot start: the assets are missing or broken, there
  // is no display or no OpenGL ES 3, or another copy of the game holds the data folder.
  static std::unique_ptr<GameApp> Create(const Options& options, Display display, std::string& error);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // The window's loop, paced to the frame rate, until the player quits. Returns the exit code.
  int RunWindow();
  // Frames the window's loop has shown so far; may be read from another thread (a bench's).
  long FramesShown() const;

  // Off screen: runs frames of the virtual clock, at 60 a second, for this many seconds.
  void RunFor(double seconds) { RunFor(seconds, kFrameSeconds); }
  // The same with frames of another length, for a tool that plays days of the game and can take a coarser
  // frame (the clock caps a frame at a third of a second).
  void RunFor(double seconds, double frameSeconds);
  // Off screen: draws the current frame (as a shot does, without the picture).
  void DrawFrame();
  // Off screen: draws the current frame and writes it as a PNG.
  bool Shot(const std::filesystem::path& file, std::string& error);

  // A finger, as the player's; game screen units, origin bottom left.
  void FingerDown(glm::vec2 at);
  void FingerMove(glm::vec2 to);
  void FingerUp();
  void Back();
  void Type(const std::string& text);
  // Pauses the app, moves the wall clock (off screen only) and resumes.
  void Away(double seconds);
  // Quits through the normal path: the world hears of it before anything is torn down.
  void Quit();
  bool QuitRequested() const;

  engine::World& World();
  // The active scene's name; empty before the first.
  std::string SceneName() const;
  glm::vec2 ScreenSize() const;

  struct Parts;

 private:
  explicit GameApp(std::unique_ptr<Parts> parts);
  void Frame(double seconds);
  void Draw(int width, int height);
  void HandleEvent(const SDL_Event& event);

  std::unique_ptr<Parts> parts;
};

}  // namespace paw::app
