#include "engine/render/post_process.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/render/draw_count.h"

namespace engine {
namespace {

const char* const kPostVertex = R"(
uniform float uFlip;
out vec2 vAt;
void main() {
  vec2 corner = vec2(gl_VertexID >> 1, gl_VertexID & 1);
  vAt = vec2(corner.x, mix(corner.y, 1. - corner.y, uFlip));
  gl_Position = vec4(corner * 2. - 1., 0, 1);
}
)";

// Colours are treated as gamma 2 for the white balance: close to sRGB and a square root cheaper.
const char* const kPostFragment = R"(
in vec2 vAt;
uniform sampler2D uSource;
uniform mat3 uBalance;
uniform vec4 uVignette;  // colour, amount
uniform float uVignetteStart;
out vec4 oColour;
void main() {
  vec4 c = texture(uSource, vAt);
  vec3 linear = c.rgb * c.rgb;
  vec3 colour = sqrt(max(uBalance * linear, 0.));
  float reach = length(vAt * 2. - 1.) * .70711;
  float dark = uVignette.a * smoothstep(uVignetteStart, 1., reach);
  oColour = vec4(mix(colour, uVignette.rgb * c.a, dark), c.a);
}
)";

// From linear sRGB to cone responses (LMS), the space a white point is adjusted in.
const glm::mat3 kLinearToLms = glm::transpose(glm::mat3(0.390405f, 0.549941f, 0.00892632f,   //
                                                        0.0708416f, 0.963172f, 0.00135775f,  //
                                                        0.0231082f, 0.128021f, 0.936245f));

glm::vec3 ChromaticityToLms(float x, float y) {
  float bigX = x / y, bigZ = (1 - x - y) / y;
  return {0.7328f * bigX + 0.4296f - 0.1624f * bigZ, -0.7036f * bigX + 1.6975f + 0.0061f * bigZ,
          0.0030f * bigX + 0.0136f + 0.9834f * bigZ};
}

// The white point moved along the daylight locus by temperature and across it by tint.
glm::vec3 WhitePoint(float temperature, float tint) {
  float x = 0.31271f - temperature * (temperature < 0 ? 0.1f : 0.05f);
  float y = 2.87f * x - 3 * x * x - 0.27509507f + tint * 0.05f;
  return ChromaticityToLms(x, y);
}

}  // namespace

glm::mat3 WhiteBalance(float temperature, float tint) {
  // Warmer moves the white point toward blue, so dividing by it takes blue out: each cone is scaled by the
  // neutral white over the moved one.
  glm::vec3 scale = WhitePoint(0, 0) / WhitePoint(temperature, tint);
  glm::mat3 cones(1);
  cones[0][0] = scale.x, cones[1][1] = scale.y, cones[2][2] = scale.z;
  return glm::inverse(kLinearToLms) * cones * kLinearToLms;
}

PostProcess::PostProcess() : program_("post-process", kPostVertex, kPostFragment) {
  glGenVertexArrays(1, &array_);  // the pass reads no attributes, but GLES wants a vertex array bound
}

PostProcess::~PostProcess() {
  if (array_) glDeleteVertexArrays(1, &array_);
}

void PostProcess::Draw(const Texture& source, const PostSettings& s, bool flipRows) {
  program_.Use();
  program_.Set("uSource", 0);
  program_.Set("uFlip", flipRows ? 1.0f : 0.0f);
  glm::mat3 balance = WhiteBalance(s.temperature, s.tint);
  glUniformMatrix3fv(program_.Location("uBalance"), 1, GL_FALSE, &balance[0][0]);
  program_.Set("uVignette", glm::vec4(s.vignetteColour, s.vignette));
  program_.Set("uVignetteStart", s.vignetteStart);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, source.Id());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(array_);
  CountDrawCall();
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
}

}  // namespace engine
