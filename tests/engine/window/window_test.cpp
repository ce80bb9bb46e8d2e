// The window needs a display: with none it must fail in one line; with one (an X server named by DISPLAY,
// such as Xvfb) it opens portrait with GLES 3, draws, and quits through the normal path.
#include "engine/window/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "engine/render/gl.h"
#include "engine/render/render_target.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/quit_signal.h"

namespace engine {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnvironment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Window, WithoutADisplayFailsInOneLine) {
  ScopedEnvironment driver("SDL_VIDEODRIVER", "x11");
  ScopedEnvironment display("DISPLAY", nullptr);
  std::string error;
  EXPECT_EQ(Window::Create({}, error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

TEST(Window, OpensPortraitWithGles3AndQuitsOnSignal) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display to open a window on";
  std::string error;
  std::unique_ptr<Window> window = Window::Create({.width = 540, .height = 960, .vsync = false}, error);
  ASSERT_NE(window, nullptr) << error;
  glm::ivec2 size = window->PixelSize();
  EXPECT_GT(size.y, size.x) << "portrait";
  std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  EXPECT_EQ(version.rfind("OpenGL ES 3", 0), 0u) << version;

  BindWindowTarget(size.x, size.y);
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  Bitmap frame = ReadFramebuffer(size.x, size.y);
  EXPECT_EQ(frame.At(size.x / 2, size.y / 2), glm::u8vec4(255, 0, 0, 255));
  window->Swap();

  int events = 0;
  EXPECT_TRUE(window->PollEvents([&](const SDL_Event&) { ++events; }));
  // Minimised, the app is paused; shown again, it runs.
  SDL_Event minimised{};
  minimised.type = SDL_WINDOWEVENT;
  minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
  minimised.window.windowID = SDL_GetWindowID(window->Handle());
  SDL_PushEvent(&minimised);
  window->PollEvents(nullptr);
  EXPECT_TRUE(window->Paused());
  SDL_Event restored = minimised;
  restored.window.event = SDL_WINDOWEVENT_RESTORED;
  SDL_PushEvent(&restored);
  window->PollEvents(nullptr);
  EXPECT_FALSE(window->Paused());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  bool sawQuit = false;
  EXPECT_FALSE(window->PollEvents([&](const SDL_Event& e) { sawQuit |= e.type == SDL_QUIT; }));
  EXPECT_TRUE(sawQuit) << "the event is still handed out";
  EXPECT_TRUE(window->QuitRequested());

  // SIGTERM takes the same way out: the flag the loop reads, not the default death.
  std::raise(SIGTERM);
  EXPECT_TRUE(QuitSignalled());
}

TEST(FramePacer, HoldsTheRateAndDoesNotBurstAfterAStall) {
  using Clock = std::chrono::steady_clock;
  FramePacer pacer(100);
  Clock::time_point start = Clock::now();
  for (int i = 0; i < 5; ++i) pacer.EndFrame();
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(45));

  std::this_thread::sleep_for(std::chrono::milliseconds(60));  // a stall of six frames
  pacer.EndFrame();                                            // late: returns at once
  start = Clock::now();
  pacer.EndFrame();
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(8)) << "the next frame waits its whole period";
}

}  // namespace
}  // namespace engine
