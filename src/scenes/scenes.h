// The game's scenes, by name, and what building them needs from the app. The app registers them once at
// start-up; each builder makes and wires its scene's objects when the scene is loaded.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {
class Audio;
class FontLibrary;
class SceneManager;
class Touch;
}  // namespace engine

namespace platform {
struct Services;
}

namespace paw {
struct GameTables;
}

namespace paw::scenes {

class PortraitLibrary;
class SpriteLibrary;

// The start-up scene, which the app opens first.
inline constexpr const char* kFirstScene = "LoadingScreen";

// Lives as long as the app; the scenes keep pointers into it.
struct SceneContext {
  std::filesystem::path assets;
  platform::Services* services = nullptr;
  engine::Audio* audio = nullptr;
  engine::FontLibrary* fonts = nullptr;
  const SpriteLibrary* sprites = nullptr;
  const GameTables* tables = nullptr;
  std::filesystem::path dataFolder;      // holds the save file
  PortraitLibrary* portraits = nullptr;  // the dogs' pictures, loaded as screens ask for them
  engine::Touch* touch = nullptr;
  std::function<int()> displayRefreshRate;    // Hz of the display now; empty off screen
  std::function<void(int fps)> setFrameRate;  // the window loop's pacing; empty off screen
  std::function<void()> quitGame;             // asks the app to quit through its normal path (saving first)
};

// False, with one line in `error`, when what the scenes need from the assets cannot be read.
bool RegisterScenes(engine::SceneManager& scenes, const SceneContext& context, std::string& error);

}  // namespace paw::scenes
