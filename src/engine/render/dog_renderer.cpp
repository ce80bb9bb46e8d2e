/*
 * Poses each dog on the GPU from a palette of bone matrices and paints it with a fragment shader
 * that works out coat, face, eyes and nose per pixel. Two programs share the vertex shader: one
 * shades the dogs in plain view, the other lays a flat tint where the world hides them. A caller
 * draws the world first, then DrawHidden, then Draw, because the tint is tested against the
 * world's depth and the shaded dogs must land on top of it. Both passes turn a run of mesh parts
 * into one index range, so a dog costs at most one draw call in each.
 */
#include "engine/render/dog_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace engine {
namespace {

// Toy lighting: a warm wrapped key, a cool sky over a warm bounce, rosy occlusion, a rim and a sheen.
const char* const kLighting = R"(
uniform vec3 uToKey, uToEye;
vec3 shade(vec3 albedo, vec3 n, float ao, float gloss) {
  float key = smoothstep(-.25, 1.05, dot(n, uToKey));
  vec3 fill = mix(vec3(.74, .62, .55), vec3(.52, .57, .70), n.y * .5 + .5);
  vec3 light = (fill + vec3(.50, .45, .34) * key) * mix(vec3(.44, .29, .27), vec3(1), ao);
  float edge = 1. - max(dot(n, uToEye), 0.), h = max(dot(n, normalize(uToKey + uToEye)), 0.);
  float rim = edge * edge * edge * ao * clamp(n.y * .6 + .75 - key * .45, 0., 1.);
  h *= h; h *= h; h *= h;
  vec3 linear = albedo * albedo;
  light += (linear - min(linear.g, linear.b)) * .2 * (1. - key); // shade gets richer, not greyer
  vec3 lit = linear * light + rim * (vec3(.13, .15, .20) + albedo * .24) + h * ao * .028;
  h *= h; h *= h; h *= h;
  return sqrt(lit + h * gloss);
}
)";

// The second bone's weight arrives as 0..255.
const char* const kVertex = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aNormal;
layout(location = 2) in vec4 aPaint;
layout(location = 3) in vec4 aOverlay;
layout(location = 4) in vec4 aSkin;
uniform mat4 uViewProjection, uBones[32];
#ifdef HIDDEN
uniform float uPull;  // clip-space depth the shape is brought toward the eye by
#endif
out vec4 vNormal, vPaint, vOverlay;
flat out int vPiece;
void main() {
  vPiece = int(aSkin.w);
  float weight = aSkin.z / 255.;
  mat4 bone = uBones[int(aSkin.x)] * (1. - weight) + uBones[int(aSkin.y)] * weight;
  gl_Position = uViewProjection * (bone * vec4(aPosition.xyz, 1));
#ifdef HIDDEN
  gl_Position.z -= uPull * gl_Position.w;
#endif
  vNormal = vec4(normalize(mat3(bone) * aNormal.xyz), aNormal.w);
  vPaint = aPaint;
  vOverlay = aOverlay;
}
)";

// Coat marks are ellipsoids melted into layers; the face (smile, brows, blush, shut eyes) is painted on, so
// coats and expressions are only uniforms. Every part of a dog is drawn at once: the vertex says which it is.
const char* const kFragment = R"(
#define BODY 0
#define HEAD 1
#define EYE 2
#define NOSE 3
#define PIECE vPiece
in vec4 vNormal, vPaint, vOverlay;
flat in int vPiece;
uniform vec4 uBodyMarks[48], uHeadMarks[48], uPattern, uMouth, uEye, uMood; // mood: mouth open, eyes shut, lid droop, fur edge
uniform int uBodyMarkCount, uHeadMarkCount;
uniform vec3 uBase, uIris, uNoseColour, uNose;  // nose: x, y, size
uniform vec4 uTongue; // w: forehead wrinkles
out vec4 oColour;
const vec3 kInk = vec3(.17, .10, .10);
const mat3 kTilt = mat3(.8, .36, -.48, -.6, .48, -.64, 0., .8, .6); // hides the grid that spots sit on
float pixel;
float inside(float d) { return clamp(.5 - d / pixel, 0., 1.); }

vec3 coat(vec3 p) {
  vec3 colour = uBase;
  if (uPattern.w > 1.5) {
    vec3 q = p * (PIECE == BODY ? 1. : .62);
    q += .07 * sin(q.yzx * 11. + q.zxy * 5.);
    float merle = sin(q.x * 9. + 1.) + sin(q.y * 12.) * sin(q.z * 11.) * 1.6, brindle = sin(q.z * 40. + q.y * 6.) + sin(q.y * 17. + q.z * 13.) * .7;
    float clear = PIECE == BODY ? 1. : smoothstep(.55, .1, p.z); // stripes would ring the face
    colour = mix(colour, uPattern.rgb, uPattern.w > 2.5 ? inside((.45 - merle) * .06) : mix(.3, smoothstep(-.3, 1.1, brindle) * .65, clear));
  } else if (uPattern.w > 0.) {
    vec3 q = kTilt * p * (PIECE == BODY ? 3.9 : 2.7), cell = floor(q);
    vec3 jitter = fract(sin(vec3(dot(cell, vec3(7, 57, 13)), dot(cell, vec3(31, 3, 71)), dot(cell, vec3(17, 43, 5))) + 1.) * 437.5);
    vec3 off = q - cell - .42 - jitter * .16;
    float clearFace = PIECE == BODY ? 0. : step(.55, (transpose(kTilt) * (cell + .5)).z / 2.7);
    colour = mix(colour, uPattern.rgb, inside((length(off) - (.33 + jitter.x * .09) + clearFace) / 3.));
  }
  float d = 9., ragged = (PIECE == BODY ? uMood.w : 0.) * sin(p.x * 17. + p.z * 14.) * cos(p.y * 7. - 2.);
  int marks = PIECE == BODY ? uBodyMarkCount : uHeadMarkCount;
  for (int i = 0; i < marks; ++i) {
    vec4 centre = PIECE == BODY ? uBodyMarks[i * 3] : uHeadMarks[i * 3];
    vec4 radii = PIECE == BODY ? uBodyMarks[i * 3 + 1] : uHeadMarks[i * 3 + 1];
    vec4 ink = PIECE == BODY ? uBodyMarks[i * 3 + 2] : uHeadMarks[i * 3 + 2];
    vec3 q = vec3(centre.w > 0. ? abs(p.x) : p.x, p.yz) - centre.xyz;
    float e = (length(q / radii.xyz) - 1.) * min(radii.x, min(radii.y, radii.z)), h = max(.08 - abs(d - e), 0.);
    d = min(d, e) - h * h * 3.125;
    if (ink.w > 0.) {
      float zone = radii.w > 1.5 ? 1. : smoothstep(.3, .7, radii.w > .5 ? vPaint.w : 1. - vPaint.w), soft = ink.w + pixel * .5;
      colour = mix(colour, ink.rgb, (1. - smoothstep(-soft, soft, d + ragged)) * zone);
      d = 9.;
    }
  }
  return colour;
}

// Smile, brows and shut eyes are drawn on, so expressions are just uniforms.
vec3 face(vec3 colour, vec3 p) {
  float front = step(.4, p.z) * step(vPaint.w, .5), snout = smoothstep(-.02, .02, p.z - uMouth.w + max(uMouth.x - .1 - p.y, 0.) * 2.);
  float x = abs(p.x), w = uMouth.y, u = x / w;
  float blush = 1. - smoothstep(0., .24, length((vec2(x, p.y) - uEye.xy - vec2(.17, -.36)) * vec2(1, 1.4)));
  colour *= 1. - vec3(0, .13, .12) * blush * front;
  if (uTongue.w > 0.) {
    float row = p.y - uEye.y - .36 + .9 * x * x, crease = min(abs(row), abs(row - .13) + .006);
    colour *= 1. - vec3(.15, .2, .23) * (1. - smoothstep(0., .03, crease + x * x * .3)) * front;
  }
  float bend = u < .4 ? 1.15 : uMouth.z, lip = uMouth.x + w * (bend * (u - .4) * (u - .4) - .184);
  float slope = 2. * bend * (u - .4), below = (p.y - lip) * inversesqrt(1. + slope * slope);
  float gape = (length(vec2(u / .76, (p.y - uMouth.x + .02) / (.001 + .31 * uMood.x))) - 1.) * .25;
  float open = inside(max(below, gape)) * front * snout * step(.05, uMood.x);
  float tongue = inside(length(vec2(x * .8, p.y - uMouth.x + .33 * uMood.x)) - .17 * uMood.x);
  colour = mix(colour, mix(vec3(.42, .13, .17), uTongue.rgb, tongue), open);
  float line = min(length(vec2(max(x - w, 0.), below)), length(vec2(x, p.y - clamp(p.y, uMouth.x, uMouth.x + .16))));
  colour = mix(colour, kInk, inside(line - .015) * front * snout);

  vec2 e = (vec2(x, p.y) - uEye.xy) / uEye.w;
  float arc = length(vec2(max(abs(e.x) - .8, 0.), (e.y - .3 + .8 * e.x * e.x) / sqrt(1. + 2. * e.x * e.x)));
  float light = dot(colour, vec3(.33));
  colour = mix(colour, light < .33 ? vec3(.75) : kInk, inside((arc - .15) * uEye.w) * front * uMood.y);
  e -= vec2(-.2, 1.12 + .15 / uEye.w);
  float brow = length(vec2(max(abs(e.x) - .3, 0.), e.y + .3 * e.x * e.x + (.12 + uMood.z * .6) * e.x));
  return mix(colour, light < .33 ? colour + .13 : colour * vec3(.8, .72, .68), inside((brow - .15 + .1 * abs(e.x)) * uEye.w) * front * uEye.z);
}

vec3 eye(vec2 q, float side) {
  vec2 c = q - vec2(-.11 * side, .03);
  float r = length(c * vec2(1, .93));
  vec3 iris = uIris * mix(.3, 1.25, smoothstep(.3, -.8, c.y));
  vec3 colour = mix(vec3(1., .98, .96) * (.93 - .14 * q.y), mix(iris, kInk * .7, smoothstep(.7, .86, r)), inside(r - .86));
  colour = mix(colour, vec3(.08, .05, .07), inside(length(c - vec2(0, .06)) - .56));
  colour = mix(colour, kInk * .8, inside(.95 - length(q) - max(q.y + .1, 0.) * .14));
  colour = mix(colour, vec3(1), inside(length(c - vec2(.28, .32)) - .25));
  return mix(colour, vec3(1), inside(length(c - vec2(-.32, -.32)) - .11) * .85);
}

void main() {
  pixel = length(fwidth(vPaint.xyz)) * .7 + 1e-4;
  vec3 n = normalize(vNormal.xyz);
  vec3 colour;
  if (PIECE == BODY) {
    colour = shade(mix(coat(vPaint.xyz), vec3(.96, .62, .62), clamp(.5 + (.004 - vPaint.y) * 300., 0., 1.)), n, vNormal.w, 0.); // pink pads
  } else if (PIECE == HEAD) {
    colour = shade(mix(face(coat(vPaint.xyz), vPaint.xyz), vOverlay.rgb, smoothstep(.38, .62, vOverlay.a)), n, vNormal.w, 0.);
  } else if (PIECE == EYE) {
    colour = eye(vPaint.xy, vPaint.z);
  } else if (PIECE == NOSE) {
    vec2 nostril = (vec2(abs(vPaint.x), vPaint.y) - uNose.xy) / uNose.z - vec2(.07, 0);
    colour = shade(uNoseColour * mix(.5, 1.15, smoothstep(.022, .042, length(nostril * vec2(1, 1.35)))), n, vNormal.w, .4);
  } else {
    colour = shade(vOverlay.rgb, n, vNormal.w, .22);
  }
  oColour = vec4(colour, 1);
}
)";

// The indices from the first to the last of the parts `from` to `to` that have any: parts follow one another,
// so this is every triangle of those parts.
IndexRange Spanned(const std::array<IndexRange, kDogPartCount>& parts, DogPart from, DogPart to) {
  // These seeds lose to the first real part. If no part has indices they stay as they are, first
  // exceeds end, and the result is the empty range, for which Mesh::DrawRange issues nothing.
  uint32_t first = UINT32_MAX, end = 0;
  for (int part = static_cast<int>(from); part <= static_cast<int>(to); ++part) {
    // An empty part may still hold the default first of 0, which would drag the start of the range
    // back to the beginning of the index list.
    if (parts[part].count == 0) continue;
    first = std::min(first, parts[part].first);
    end = std::max(end, parts[part].first + parts[part].count);
  }
  // With a body at 0 of 300 indices, a head at 300 of 600, no eyes and a nose at 900 of 30, body
  // to nose gives first 0 and count 930. Whatever lies between the outermost parts is included, so
  // the parts must be adjacent.
  return first < end ? IndexRange{first, end - first} : IndexRange{};
}

// The shape of a dog where something stands in front of it: one flat, premultiplied tint.
const char* const kHiddenFragment = R"(
uniform vec4 uTint;
out vec4 oColour;
void main() { oColour = uTint; }
)";

}  // namespace

// The locations and component counts here have to agree with the inputs declared in kVertex, and
// the offsets with the baked bytes: 8 for position, 4 for normal, 8 for paint, 4 for overlay and 4
// for skin, 28 in all.
const VertexLayout& DogVertexLayout() {
  // The skin attribute is the one byte format left unnormalised: the shader turns its values
  // straight into bone and part numbers, and scaling them to 0..1 would send nearly every vertex
  // to bone 0.
  static const VertexLayout layout{kDogVertexBytes,
                                   {{0, 4, GL_HALF_FLOAT, false, 0},
                                    {1, 4, GL_BYTE, true, 8},
                                    {2, 4, GL_HALF_FLOAT, false, 12},
                                    {3, 4, GL_UNSIGNED_BYTE, true, 20},
                                    {4, 4, GL_UNSIGNED_BYTE, false, 24}}};
  return layout;
}

// kLighting goes ahead of kFragment because GLSL needs shade() declared before main() calls it.
// HIDDEN switches on the uPull lines of the shared vertex shader, so both programs skin a dog by
// the same arithmetic and their outlines agree.
DogRenderer::DogRenderer()
    : program_(Program::Shared("dog", kVertex, std::string(kLighting) + kFragment)),
      hidden_(Program::Shared("dog: hidden", kVertex, kHiddenFragment, "#define HIDDEN 1")) {}

// Expects the world's depth to be in the buffer already and the dogs' own depth not to be, or the
// dogs would count as things that hide one another. The depth function, depth writes and blending
// are put back at the end.
void DogRenderer::DrawHidden(std::span<const DogDraw> dogs, const ViewCamera& camera, glm::vec4 tint, float margin) {
  if (dogs.empty()) return;
  // Only where the world already drawn lies nearer than the dog by more than the margin; nothing is
  // written to depth, so the dogs drawn afterwards cover the tint wherever they are in plain view.
  glEnable(GL_DEPTH_TEST);
  // With the test reversed, a fragment passes when it is farther than what is stored. The vertex
  // shader first pulls the dog nearer by uPull, so it must lie deeper than the margin to pass. If
  // depth changes by 0.02 a unit and the margin is 0.5, the pull is 0.01: a dog 0.3 units behind a
  // wall (0.006) gets no tint, one 1 unit behind (0.02) does.
  glDepthFunc(GL_GREATER);
  glDepthMask(GL_FALSE);
  // Since no depth is written, the far side of a dog would pass the test as well and blend the
  // tint a second time over the near side.
  glEnable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The source factor of one expects colours already multiplied by alpha, which is done where
  // uTint is set.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  hidden_->Use();
  hidden_->Set("uViewProjection", camera.viewProjection);
  // An orthographic view's depth grows by the projection's z scale a unit; a perspective one's near enough.
  hidden_->Set("uPull", margin * std::abs(camera.projection[2][2]));
  // A straight tint of (1, 0.5, 0) at alpha 0.4 becomes (0.4, 0.2, 0, 0.4).
  hidden_->Set("uTint", glm::vec4(glm::vec3(tint) * tint.a, tint.a));
  for (const DogDraw& dog : dogs) {
    // A dog without matrices has no pose, so it is passed over before its mesh is touched.
    if (dog.skin.empty()) continue;
    // The shader's uBones array has kMaxDogBones entries, so a longer palette is cut to that
    // length.
    hidden_->Set("uBones", dog.skin.data(), static_cast<int>(std::min<size_t>(dog.skin.size(), kMaxDogBones)));
    dog.mesh->mesh->Bind();
    // The coat's shells carry the outline; eyes, nose and trim lie inside it.
    const IndexRange outline = Spanned(dog.mesh->parts, DogPart::kBody, DogPart::kHead);
    dog.mesh->mesh->DrawRange(outline.first, outline.count);
  }
  // The index buffer binding belongs to the bound vertex array, so leaving a dog's bound would let
  // a later index buffer binding alter its mesh.
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // Draw does not set the depth function itself. Left at GL_GREATER, it would reject the dogs in
  // plain view and keep the hidden ones.
  glDepthFunc(GL_LEQUAL);
}

// Draws the dogs opaque with depth writes, so their order in `dogs` does not decide which one is
// in front. The depth function is taken as it stands, and each dog with a pose must have both a
// mesh and a look.
void DogRenderer::Draw(std::span<const DogDraw> dogs, const ViewCamera& camera, glm::vec3 toKey) {
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  Program& p = *program_;
  p.Use();
  // Uniforms keep their values in the program between draws, so the camera and the light are set
  // once for all the dogs, while everything that differs between dogs is set again in the loop.
  p.Set("uViewProjection", camera.viewProjection);
  p.Set("uToKey", toKey);
  // One direction to the eye serves the whole picture, rather than one per pixel. The rim and the
  // sheen in shade() are measured against it.
  p.Set("uToEye", -camera.forward);
  for (const DogDraw& dog : dogs) {
    if (dog.skin.empty()) continue;
    const DogLook& look = *dog.look;
    p.Set("uBones", dog.skin.data(), static_cast<int>(std::min<size_t>(dog.skin.size(), kMaxDogBones)));
    // The shader declares this and the next three as vec3, so the fourth component is dropped.
    p.Set("uBase", glm::vec3(look.base));
    p.Set("uIris", glm::vec3(look.iris));
    p.Set("uNoseColour", glm::vec3(look.nose));
    p.Set("uNose", glm::vec3(look.noseShape));
    // A mark takes three vec4, so 20 values give 6 marks, 18 values are uploaded and the last two
    // are ignored. 60 values would be 20 marks, which the limit cuts to 16, filling the shader's
    // array of 48.
    const auto marks = [&p](const char* name, const char* countName, const std::vector<glm::vec4>& values) {
      const int count = static_cast<int>(std::min<size_t>(values.size() / 3, kMaxDogMarks));
      if (count > 0) p.Set(name, values.data(), count * 3);
      // The count is set even when it is zero. Otherwise a dog without marks would wear those of
      // the dog drawn before it, which are still in the uniform array.
      p.Set(countName, count);
    };
    // Order matters within a list: coat() melts successive marks into one shape until it meets one
    // whose third vec4 has w above 0, paints the shape in that mark's colour with w as the
    // softness of its edge, and starts afresh. Later shapes paint over earlier ones, and marks
    // after the last such w paint nothing.
    marks("uBodyMarks", "uBodyMarkCount", look.bodyMarks);
    marks("uHeadMarks", "uHeadMarkCount", look.headMarks);
    // coat() picks the pattern by thresholds on w halfway between the whole numbers: above 2.5
    // merle, above 1.5 brindle, otherwise above 0 spots.
    p.Set("uPattern", look.pattern);
    // face() divides by the mouth's y and the eye's w, and the nose is painted by dividing by its
    // size. These are 0 in a default DogLook, so a look has to fill them in before it is drawn.
    p.Set("uMouth", look.mouth);
    p.Set("uTongue", look.tongue);
    p.Set("uEye", look.eye);
    // The fur's ragged edge is the body's alone.
    p.Set("uMood", glm::vec4(dog.mouthOpen < 0 ? look.face.x : dog.mouthOpen, dog.eyesShut, look.face.y, look.face.z));
    // The parts follow one another in the index list (DogModel checks it): one draw takes them all.
    const IndexRange whole = Spanned(dog.mesh->parts, DogPart::kBody, DogPart::kTrim);
    dog.mesh->mesh->Bind();
    // Each vertex carries its part number, by which the fragment shader chooses how to paint it,
    // so no uniform or program has to change between body, head, eyes, nose and trim.
    dog.mesh->mesh->DrawRange(whole.first, whole.count);
  }
  glBindVertexArray(0);
}

}  // namespace engine
