// pawtallow-drive: the real game off screen, driven one command a line (see session.h).
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/game_app.h"
#include "app/options.h"
#include "drive/game_target.h"
#include "drive/session.h"

// The sanitizer build checks the driver for every fault but leaks: it draws through the system's OpenGL
// driver, which keeps memory of its own set-up until the process ends, with no stack a suppression could
// name (the unit tests check the game's code for leaks). Without the sanitizers nothing calls this.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer's runtime asks for this name
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  auto parsed = paw::app::ParseOptions(paw::app::Program::Driver, arguments);
  if (!parsed.options) {
    std::fprintf(parsed.exitCode ? stderr : stdout, "%s\n", parsed.message.c_str());
    return parsed.exitCode;
  }
  const paw::app::Options& options = *parsed.options;
  std::ifstream file;
  if (!options.script.empty()) {
    file.open(options.script);
    if (!file) {
      std::fprintf(stderr, "pawtallow-drive: cannot read %s\n", options.script.c_str());
      return 2;
    }
  }
  std::istream& input = options.script.empty() ? std::cin : file;

  std::string error;
  auto game = paw::app::GameApp::Create(options, paw::app::Display::OffScreen, error);
  if (!game) {
    std::fprintf(stderr, "pawtallow-drive: %s\n", error.c_str());
    return 1;
  }
  drive::GameTarget target(std::move(game));
  drive::Session session(target);
  std::string line;
  while (!session.QuitAsked() && std::getline(input, line)) {
    const std::string answer = session.Execute(line);
    if (!answer.empty()) std::cout << answer << std::endl;
  }
  if (!session.QuitAsked()) target.Quit();
  return session.AnyFailed() ? 1 : 0;
}
