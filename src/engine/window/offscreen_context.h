// An OpenGL ES 3.0 context with no window (EGL on Mesa's surfaceless platform), for the driver, the tests and
// the bench. Drawing goes into RenderTargets. One lives as long as anything drawn with it; move-only.
#pragma once

#include <memory>
#include <string>

namespace engine {

class OffscreenContext {
 public:
  // Null, with `error` set to one line, when there is no EGL display or no GLES 3 context to be had.
  static std::unique_ptr<OffscreenContext> Create(std::string& error);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  bool MakeCurrent();
  // The driver's name, for logs ("llvmpipe ...").
  std::string Renderer() const;

 private:
  OffscreenContext() = default;
  void* display_ = nullptr;  // EGLDisplay
  void* context_ = nullptr;  // EGLContext
};

}  // namespace engine
