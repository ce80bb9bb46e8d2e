/*
 * Copies a captured picture of the scenery back into the frame with one four-vertex strip that
 * writes both colour and depth. BeginCapture() clears the target and marks the cache valid, the
 * caller draws, EndCapture() resolves, and Restore() samples the resulting textures.
 */
#include "engine/render/scenery_cache.h"

#include <algorithm>

#include "engine/render/draw_count.h"

namespace engine {
namespace {

// Vertices 0 to 3 give (0,0), (0,1), (1,0) and (1,1), so vertex 2 lands at (1, -1) in clip space.
const char* const kRestoreVertex = R"(
out vec2 vAt;
void main() {
  vAt = vec2(gl_VertexID >> 1, gl_VertexID & 1);
  gl_Position = vec4(vAt * 2. - 1., 0, 1);
}
)";

const char* const kRestoreFragment = R"(
in vec2 vAt;
uniform sampler2D uColour;
uniform highp sampler2D uDepth;
out vec4 oColour;
void main() {
  oColour = texture(uColour, vAt);
  gl_FragDepth = texture(uDepth, vAt).r;
}
)";

}  // namespace

SceneryCache::SceneryCache() : program_("scenery cache", kRestoreVertex, kRestoreFragment) {
  glGenVertexArrays(1, &array_);
  program_.Use();
  program_.Set("uColour", 0);
  program_.Set("uDepth", 1);
}

SceneryCache::~SceneryCache() {
  if (array_) glDeleteVertexArrays(1, &array_);
}

void SceneryCache::BeginCapture(int width, int height, glm::vec4 clear, int samples) {
  if (target_.Width() != width || target_.Height() != height || target_.Samples() != std::max(samples, 1))
    target_ = RenderTarget(width, height, samples);
  target_.Clear(clear);
  valid_ = true;
}

void SceneryCache::EndCapture() { target_.Resolve(true); }

void SceneryCache::Restore() {
  program_.Use();
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, target_.DepthTexture());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, target_.Colour().Id());
  // Every pixel is written, colour and depth, whatever was there.
  glEnable(GL_DEPTH_TEST);
  // GL writes depth only while the depth test is on, so the test stays enabled and passes
  // everything.
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(array_);
  CountDrawCall();
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
  // Depth test and culling are left on for the next draw; blending stays off.
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
}

}  // namespace engine
