/*
 * Keeps the signal handler down to setting one flag, which QuitSignalled polls, since little else
 * is allowed there.
 */
#include "engine/window/quit_signal.h"

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t quitSignalled = 0;

extern "C" void OnQuitSignal(int) { quitSignalled = 1; }

}  // namespace

void InstallQuitSignals() {
  std::signal(SIGINT, OnQuitSignal);
  std::signal(SIGTERM, OnQuitSignal);
}

bool QuitSignalled() { return quitSignalled != 0; }

}  // namespace engine
