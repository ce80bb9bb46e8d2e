// The real window's loop, on a small hotel and on the full one, at the frame rate chosen in the settings: the frames a
// second it holds, the processor time a frame takes (the whole process, the software renderer's threads included), and
// how busy the game's own thread is; a loop that spins keeps that thread busy however cheap its frames. Then the window
// is minimised and the process's share of a core is read while it waits.
//
// It needs an X display: the one in DISPLAY, or else an Xvfb that the bench starts and ends itself; and a
// process with no other GL context current, so scripts/bench runs it apart from the drawing benches. The
// window's loop runs on this thread; another one watches, minimises the window and closes it, through SDL's
// event queue as the desktop would.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <EGL/egl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "save_copy.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr double kWarmUpSeconds = 12;  // the start-up scene, the load and the hotel's first busy seconds
constexpr double kMeasureSeconds = 6;
constexpr double kHeldShare = 0.95;    // of the chosen rate, to count as held, and as much over it
constexpr double kBusyLimit = 0.9;     // of the game thread's time: above it the loop does not sleep
constexpr double kMinimisedLimit = 1;  // per cent of a core
// The second argument picks the save and the window: a small hotel in a quarter of the window, where the
// software renderer's frames are cheap and the pace is the loop's alone, or the full hotel at full size.
constexpr const char* kSaves[] = {"after-tutorial", "full-hotel"};
constexpr paw::app::Size kSizes[] = {{270, 480}, {540, 960}};

// An Xvfb of our own when there is no display, ended when the bench exits.
class OwnDisplay {
 public:
  // False, with the reason, when there is neither a display nor an Xvfb to start.
  static bool Ensure(std::string& error) {
    static OwnDisplay display;
    if (std::getenv("DISPLAY") != nullptr) return true;
    error = display.error_;
    return display.pid_ > 0;
  }

 private:
  OwnDisplay() {
    if (std::getenv("DISPLAY") != nullptr) return;
    int ends[2];
    if (::pipe(ends) != 0) {
      error_ = "no pipe for Xvfb";
      return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ends[0]);
      const std::string fd = std::to_string(ends[1]);
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "600x1100x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(ends[1]);
    char number[16] = {};
    const ssize_t got = pid_ > 0 ? ::read(ends[0], number, sizeof number - 1) : -1;
    ::close(ends[0]);
    if (got <= 0) {
      error_ = "no DISPLAY, and Xvfb could not be started";
      Stop();
      return;
    }
    ::setenv("DISPLAY", (":" + std::string(number, static_cast<size_t>(got) - 1)).c_str(), 1);
  }
  ~OwnDisplay() { Stop(); }
  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }
  pid_t pid_ = 0;
  std::string error_;
};

// Processor seconds from a stat file of /proc (the process's or one thread's): user and system time.
double ProcessorSeconds(const std::string& statFile) {
  std::ifstream in(statFile);
  std::string line;
  std::getline(in, line);
  // The command name in parentheses may hold spaces; the fields counted here come after it.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  double user = 0, system = 0;
  for (int i = 3; fields >> field; ++i) {
    if (i == 14) user = std::stod(field);
    if (i == 15) {
      system = std::stod(field);
      break;
    }
  }
  return (user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

struct Reading {
  SteadyClock::time_point at = SteadyClock::now();
  long frames = 0;
  double process = 0, thread = 0;
};

Reading Read(const paw::app::GameApp& game, const std::string& threadStat) {
  Reading r;
  r.frames = game.FramesShown();
  r.process = ProcessorSeconds("/proc/self/stat");
  r.thread = ProcessorSeconds(threadStat);
  return r;
}

void PushWindowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  SDL_PushEvent(&e);
}

void WindowFramePacing(benchmark::State& state) {
  const int rate = static_cast<int>(state.range(0));
  const char* save = kSaves[state.range(1)];
  for (auto _ : state) {
    // A window's GL context cannot be made beside the off-screen one the drawing benches keep current.
    if (eglGetCurrentContext() != EGL_NO_CONTEXT) {
      state.SkipWithError("another GL context is current: run this bench alone (scripts/bench does)");
      return;
    }
    std::string error;
    if (!OwnDisplay::Ensure(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    bench::SaveCopy data(save);
    {
      // The settings' frame rate lives in the save.
      const std::filesystem::path file = data.path / "QuorrinPawtallow.json";
      nlohmann::json save = nlohmann::json::parse(std::ifstream(file));
      save["FrameRate"] = rate;
      std::ofstream(file) << save.dump();
    }
    paw::app::Options options;
    options.dataFolder = data.path;
    options.size = kSizes[state.range(1)];
    auto game = paw::app::GameApp::Create(options, paw::app::Display::Window, error);
    if (!game) {
      state.SkipWithError(error.c_str());
      return;
    }
    const std::string threadStat = "/proc/self/task/" + std::to_string(::syscall(SYS_gettid)) + "/stat";
    Reading start, end, minimisedStart, minimisedEnd;
    std::thread watcher([&] {
      const auto sleep = [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); };
      sleep(kWarmUpSeconds);
      start = Read(*game, threadStat);
      sleep(kMeasureSeconds);
      end = Read(*game, threadStat);
      PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
      sleep(1);
      minimisedStart = Read(*game, threadStat);
      sleep(kMeasureSeconds);
      minimisedEnd = Read(*game, threadStat);
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    });
    game->RunWindow();
    watcher.join();
    game.reset();

    const double wall = std::chrono::duration<double>(end.at - start.at).count();
    const double frames = static_cast<double>(end.frames - start.frames);
    const double minimisedWall = std::chrono::duration<double>(minimisedEnd.at - minimisedStart.at).count();
    const double fps = frames / wall;
    const double busy = (end.thread - start.thread) / wall;
    const double minimised = 100 * (minimisedEnd.process - minimisedStart.process) / minimisedWall;
    state.counters["fps_chosen"] = rate;
    state.counters["fps_held"] = fps;
    state.counters["cpu_ms_per_frame"] = frames > 0 ? 1000 * (end.process - start.process) / frames : 0;
    state.counters["game_thread_busy"] = busy;        // at most kBusyLimit: the loop sleeps between frames
    state.counters["minimised_cpu_pct"] = minimised;  // at most kMinimisedLimit
    state.counters["minimised_frames"] = static_cast<double>(minimisedEnd.frames - minimisedStart.frames);
    if (fps < kHeldShare * rate || fps > (2 - kHeldShare) * rate || busy > kBusyLimit || minimised > kMinimisedLimit)
      state.SetLabel("over the limit (the chosen rate held without spinning, under 1 % of a core minimised)");
  }
}
BENCHMARK(WindowFramePacing)
    ->ArgNames({"fps", "full"})
    ->ArgsProduct({{30, 60}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
