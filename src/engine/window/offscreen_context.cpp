/*
 * Brings up EGL without a window: display, API, context, current, GL defaults, in that order
 * because each step needs the one before. Each failure returns null with an error, and the
 * half-made object's destructor releases whatever it already holds.
 */
#include "engine/window/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include "engine/render/gl.h"
#include "engine/window/gl_defaults.h"

namespace engine {

std::unique_ptr<OffscreenContext> OffscreenContext::Create(std::string& error) {
  std::unique_ptr<OffscreenContext> made(new OffscreenContext);
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0, minor = 0;
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
    error = fmt::format("no off-screen EGL display (EGL error {:#x})", eglGetError());
    return nullptr;
  }
  // Stored only once initialised, so the destructor never terminates a display that did not start.
  made->display_ = display;
  if (!eglBindAPI(EGL_OPENGL_ES_API)) {
    error = "EGL cannot draw with OpenGL ES";
    return nullptr;
  }
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  if (context == EGL_NO_CONTEXT) {
    error = fmt::format("no OpenGL ES 3 context off screen (EGL error {:#x})", eglGetError());
    return nullptr;
  }
  made->context_ = context;
  if (!made->MakeCurrent()) {
    error = fmt::format("cannot make the off-screen context current (EGL error {:#x})", eglGetError());
    return nullptr;
  }
  ApplyGlDefaults();
  return made;
}

OffscreenContext::~OffscreenContext() {
  if (!display_) return;
  // Unbinds first: EGL puts off destroying a context while it is still current.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (context_) eglDestroyContext(display_, context_);
  eglTerminate(display_);
}

bool OffscreenContext::MakeCurrent() {
  return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
}

std::string OffscreenContext::Renderer() const {
  // glGetString gives null when no context is current, which becomes an empty name.
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "";
}

}  // namespace engine
