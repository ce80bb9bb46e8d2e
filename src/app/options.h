// The command line shared by the window game and the driver, and where the game keeps its files.
// Parsed once at start-up; the result lives as long as the process.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace paw::app {

struct Size {
  int width = 0;
  int height = 0;
};

struct Options {
  std::filesystem::path dataFolder;                          // holds the save file, settings.json and the logs
  std::optional<uint64_t> seed;                              // fixes every random draw, so that a run can be repeated
  std::optional<std::chrono::system_clock::time_point> now;  // the wall clock at start; real time otherwise
  std::optional<Size> size;                                  // window or off-screen size in pixels
  std::string server;                                        // a backend's URL; empty means the embedded backend
  std::string script;                                        // the driver's script; empty means standard input
  bool silent =
      false;  // off screen without a sound device: for tools that play days of the game and listen to none of it
};

// What ParseOptions made of the command line: options to run with, or an exit code with its message
// (help asked for, or one clear line about what was wrong).
struct ParseResult {
  std::optional<Options> options;
  int exitCode = 0;
  std::string message;
};

enum class Program { Game, Driver };

ParseResult ParseOptions(Program program, const std::vector<std::string>& arguments);

// "2026-12-29T12:00:00Z" (UTC) or "2026-12-29T12:00:00" (local time), seconds optional.
std::optional<std::chrono::system_clock::time_point> ParseTime(const std::string& text);

// "540x960"; both sides from 64 to 8192 pixels.
std::optional<Size> ParseSize(const std::string& text);

// $XDG_DATA_HOME/pawtallow, else ~/.local/share/pawtallow, else ./pawtallow-data.
std::filesystem::path DefaultDataFolder();

}  // namespace paw::app
