/*
 * Sets state on the current GL context, so one must be current before the call.
 */
#include "engine/window/gl_defaults.h"

#include "engine/render/gl.h"

namespace engine {

void ApplyGlDefaults() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glDisable(GL_DITHER);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace engine
