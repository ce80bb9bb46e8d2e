// The one place the OpenGL ES 3.0 headers are included, so every file of the renderer sees the same API.
#pragma once

#include <GLES3/gl3.h>

namespace engine {

// Runs `draw` for flat see-through pieces (particles, shadow blobs): premultiplied colours blended over what
// is drawn, depth-tested but not written, both faces shown; the usual state (culling and depth writes on,
// blending off) is put back afterwards.
template <typename Draw>
void DrawFlatSeeThrough(Draw draw) {
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  draw();
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
}

}  // namespace engine
