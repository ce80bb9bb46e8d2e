// pawtallow: the game in its window.
#include <spdlog/spdlog.h>

#include <cstdio>
#include <filesystem>

#include "app/game_app.h"
#include "app/options.h"

int main(int argc, char** argv) {
  // ParseOptions takes the arguments without the program's name.
  std::vector<std::string> arguments(argv + 1, argv + argc);
  const auto parsed = paw::app::ParseOptions(paw::app::Program::Game, arguments);
  if (!parsed.options) {
    // Help comes with exit code 0 and goes to standard output; a bad argument comes with 2 and
    // goes to standard error.
    std::fprintf(parsed.exitCode ? stderr : stdout, "%s\n", parsed.message.c_str());
    return parsed.exitCode;
  }
  std::string error;
  auto game = paw::app::GameApp::Create(*parsed.options, paw::app::Display::Window, error);
  if (!game) {
    std::fprintf(stderr, "pawtallow: %s\n", error.c_str());
    return 1;
  }
  return game->RunWindow();
}
