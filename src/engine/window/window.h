// The game's window: an SDL2 window with an OpenGL ES 3.0 context, portrait by default. One exists while the
// app runs. It hands SDL's events out unchanged (input handling lives with the canvas) and keeps only what
// the frame loop needs: the size in pixels, whether it is minimised (then the app is paused and draws
// nothing) and whether a quit was asked for (closing the window, SIGINT or SIGTERM).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

union SDL_Event;
struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title = "Pawtallow";
  // Asked-for size in window pixels; shrunk, keeping its shape, to fit the display's usable area.
  int width = 540;
  int height = 960;
  bool resizable = true;
  // Wait for the display's refresh on Swap() (frame pacing); off runs as fast as it can.
  bool vsync = true;
  // Multisampling of the window's own framebuffer; 0 for none.
  int samples = 0;
};

class Window {
 public:
  // Null, with `error` set to one line, when there is no display, no window or no GLES 3 context.
  static std::unique_ptr<Window> Create(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool MakeCurrent();
  // The drawable size in pixels (may differ from window units on high-density displays).
  glm::ivec2 PixelSize() const;
  void Swap();
  // On: Swap() waits for the display (adaptive where supported). Returns false if the driver refused.
  bool SetVsync(bool on);

  // Hands every waiting event to `handle`, after noting minimise, restore and quit. Returns false once the
  // app should quit.
  bool PollEvents(const std::function<void(const SDL_Event&)>& handle);
  bool Paused() const { return minimised_; }
  bool QuitRequested() const { return quit_; }
  // Lets the app ask for the normal quit path from anywhere (a menu, the driver's quit).
  void RequestQuit() { quit_ = true; }

  SDL_Window* Handle() const { return window_; }

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool minimised_ = false;
  bool quit_ = false;
};

}  // namespace engine
