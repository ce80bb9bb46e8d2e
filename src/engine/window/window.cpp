#include "engine/window/window.h"
#include "engine/window/driver_allocations.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "engine/render/gl.h"
#include "engine/window/gl_defaults.h"
#include "engine/window/quit_signal.h"

namespace engine {
namespace {

// Leaves room for the desktop's panels and the window's frame when fitting to the display.
constexpr float kDisplayShare = 0.9f;

// Shrinks the asked-for size, keeping its shape, to fit the usable area of the first display.
void FitToDisplay(int& width, int& height) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  float scale = std::min({1.0f, usable.w * kDisplayShare / width, usable.h * kDisplayShare / height});
  width = std::max(1, static_cast<int>(width * scale));
  height = std::max(1, static_cast<int>(height * scale));
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string& error) {
  [[maybe_unused]] const DriverAllocations driver;
  // Our own handler keeps SIGINT and SIGTERM on the normal quit path even before SDL sees them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  InstallQuitSignals();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = fmt::format("no display for the window: {}", SDL_GetError());
    return nullptr;
  }
  // Without a display SDL falls back to drivers that show nothing; a window nobody sees is no window,
  // unless such a driver was asked for by name.
  const char* driverName = SDL_GetCurrentVideoDriver();
  const std::string_view current = driverName ? driverName : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((current == "offscreen" || current == "dummy" || current == "evdev") && !(asked && current == asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    error = "no display for the window (set DISPLAY or WAYLAND_DISPLAY)";
    return nullptr;
  }
  std::unique_ptr<Window> made(new Window);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // No depth buffer: the world and the 3D views are drawn with depth into frames of their own, and the window
  // takes only their finished pictures and the interface over them.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, options.samples > 1 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, options.samples > 1 ? options.samples : 0);
  int width = options.width, height = options.height;
  FitToDisplay(width, height);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
  made->window_ =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!made->window_) {
    error = fmt::format("cannot open the window: {}", SDL_GetError());
    return nullptr;
  }
  made->context_ = SDL_GL_CreateContext(made->window_);
  if (!made->context_) {
    error = fmt::format("no OpenGL ES 3 context for the window: {}", SDL_GetError());
    return nullptr;
  }
  if (!made->MakeCurrent()) {
    error = fmt::format("cannot make the window's context current: {}", SDL_GetError());
    return nullptr;
  }
  made->SetVsync(options.vsync);
  ApplyGlDefaults();
  return made;
}

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::MakeCurrent() { return SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)) == 0; }

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size(0);
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

bool Window::SetVsync(bool on) {
  if (!on) return SDL_GL_SetSwapInterval(0) == 0;
  // Adaptive vsync tears a late frame instead of halving the rate; plain vsync where it is missing.
  return SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
}

bool Window::PollEvents(const std::function<void(const SDL_Event&)>& handle) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) quit_ = true;
    if (event.type == SDL_WINDOWEVENT) {
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
        case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
        default: break;
      }
    }
    if (handle) handle(event);
  }
  if (QuitSignalled()) quit_ = true;
  return !quit_;
}

}  // namespace engine
