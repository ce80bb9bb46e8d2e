/*
 * Holds the GLSL text for one pair of shaders that draws solids, pictures, masks, styled shapes
 * and text, chosen per vertex by a mode number. The vertex stage maps positions in screen units to
 * clip space with the origin at the bottom left, premultiplies the colour and, for shapes and
 * text, fetches the style row into flat outputs. The fragment stage branches on that mode and
 * writes premultiplied colour. The varyings and the PLAIN switch have to agree between the two
 * strings, so both must be built with the same define. Neither string has a #version line, which
 * GLSL wants ahead of the code, so one has to be put in front.
 */
#include "engine/render/batch_shader.h"

namespace engine {

// Modes match BatchMode. With PLAIN defined the same source builds the program for calls that hold only
// solids, pictures and masks, which skips the style reads and the distance maths. A shape's or a text's style is read
// once per vertex from the style texture and handed to the fragments unchanged, so the per-pixel work is only the
// distance maths.
const char* const kBatchVertexShader = R"(
#ifndef PLAIN
#define SHAPE 3
#define TEXT 4
#endif
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aModeStyle;
uniform vec2 uScreen;
uniform highp sampler2D uStyles;
out vec2 vUv;
out vec4 vColour;
flat out int vMode;
#ifndef PLAIN
flat out vec4 vStyle[11];
#endif

void main() {
  gl_Position = vec4(aPosition / uScreen * 2. - 1., 0, 1);
  vUv = aUv;
  vColour = vec4(aColour.rgb * aColour.a, aColour.a);
  vMode = int(aModeStyle.x + .5);
#ifndef PLAIN
  int row = int(aModeStyle.y + .5);
  int count = vMode == SHAPE ? 11 : vMode >= TEXT ? 3 : 0;
  for (int i = 0; i < 11; ++i) vStyle[i] = i < count ? texelFetch(uStyles, ivec2(i, row), 0) : vec4(0);
#endif
}
)";

// Shapes are stacked with Over from the back: shadow, outline, lip, then a face carrying rim,
// gloss and glint. Distances are negative inside, and Cover turns them into one pixel of
// smoothing: with pixel 1, d of -.5, 0 and .5 give 1, .5 and 0. Sink keeps the bottom edge still:
// extent.y 20 and sink 4 give extent 18 with p.y shifted by 2, so the top falls from 20 to 16, the
// bottom stays at -20 and a lip of 6 becomes 2. Text distances are positive inside instead, and
// vColour.a fades fill, outline and drop together.
const char* const kBatchFragmentShader = R"(
#define SOLID 0
#define PICTURE 1
#define MASK 2
#define SHAPE 3
#define TEXT 4
#define TEXT_DROP 5
in vec2 vUv;
in vec4 vColour;
flat in int vMode;
uniform sampler2D uPicture, uField;
out vec4 oColour;
#ifndef PLAIN
flat in vec4 vStyle[11];

float pixel;  // local units across one pixel
float Cover(float d) { return clamp(.5 - d / pixel, 0., 1.); }
vec4 Paint(vec4 straight, float coverage) { float a = straight.a * coverage; return vec4(straight.rgb * a, a); }
vec4 Over(vec4 top, vec4 under) { return top + under * (1. - top.a); }

float Box(vec2 p, vec2 extent, float radius) {
  radius = min(radius, min(extent.x, extent.y));
  vec2 q = abs(p) - extent + radius;
  return length(max(q, 0.)) + min(max(q.x, q.y), 0.) - radius;
}

// A ring of the given middle radius, or an arc of it clockwise from `start` (radians from twelve o'clock)
// with round caps.
float Ring(vec2 p, float radius, float halfThickness, float amount, float start) {
  float d = abs(length(p) - radius) - halfThickness;
  if (amount >= 1.) return d;
  const float kTurn = 6.2831853;
  float end = start + max(amount, 0.) * kTurn;
  if (mod(atan(p.x, p.y) - start, kTurn) <= end - start) return d;
  vec2 a = radius * vec2(sin(start), cos(start)), b = radius * vec2(sin(end), cos(end));
  return min(length(p - a), length(p - b)) - halfThickness;
}

// A Gaussian blur of a hard edge at distance d: extent of 1 - erf(d / (sigma sqrt 2)), with tanh for erf.
float Blurred(float d, float sigma) {
  return sigma > 0. ? .5 - .5 * tanh(1.2027 * d / (sigma * 1.41421)) : Cover(d);
}

vec4 ShapeColour() {
  vec4 faceTop = vStyle[0], faceBottom = vStyle[1], line = vStyle[2], lip = vStyle[3], rim = vStyle[4];
  vec4 shadow = vStyle[5];
  vec2 extent = vStyle[6].xy;
  float radius = vStyle[6].z, lineWidth = vStyle[6].w;
  float lipHeight = vStyle[7].x, sink = vStyle[7].y, rimWidth = vStyle[7].z, rimBottomAlpha = vStyle[7].w;
  float glossHeight = vStyle[8].x, glossTop = vStyle[8].y, glossBottom = vStyle[8].z, glint = vStyle[8].w;
  vec2 shadowOffset = vStyle[9].xy;
  float blur = vStyle[9].z, ringThickness = vStyle[9].w;
  float ringAmount = vStyle[10].x, ringStart = vStyle[10].y;

  vec2 p = vUv;  // local units from the rectangle's centre
  pixel = max(length(fwidth(p)) * .7071, 1e-4);
  extent.y -= sink * .5;  // pressed: the top comes down and the lip shrinks by as much
  p.y += sink * .5;
  lipHeight = max(lipHeight - sink, 0.);
  radius = min(radius, min(extent.x, extent.y));

  if (ringThickness > 0.) {
    float middle = min(extent.x, extent.y) - ringThickness * .5, halfThickness = ringThickness * .5;
    float d = Ring(p, middle, halfThickness, ringAmount, ringStart);
    float dShadow = Ring(p - shadowOffset, middle, halfThickness + lineWidth, ringAmount, ringStart);
    vec4 c = Paint(shadow, Blurred(dShadow, blur));
    c = Over(Paint(line, Cover(d - lineWidth)), c);
    float t = clamp((extent.y - p.y) / (2. * extent.y), 0., 1.);
    return Over(Paint(mix(faceTop, faceBottom, t), Cover(d)), c);
  }

  float d = Box(p, extent, radius);
  vec4 c = vec4(0);
  if (shadow.a > 0.) c = Paint(shadow, Blurred(Box(p - shadowOffset, extent + lineWidth, radius + lineWidth), blur));
  if (d - lineWidth > pixel) return c;  // beyond the outline only the shadow shows
  c = Over(Paint(line, Cover(d - lineWidth)), c);
  if (d > pixel) return c;
  c = Over(Paint(lip, Cover(d)), c);

  float faceLow = -extent.y + lipHeight, faceHeight = extent.y - faceLow;
  float dFace = Box(p - vec2(0, (extent.y + faceLow) * .5), vec2(extent.x, faceHeight * .5), radius);
  float t = clamp((extent.y - p.y) / faceHeight, 0., 1.);
  vec4 face = Paint(mix(faceTop, faceBottom, t), 1.);
  if (rimWidth > 0.) face = Over(Paint(vec4(rim.rgb, mix(rim.a, rimBottomAlpha, t)), 1. - Cover(dFace + rimWidth)), face);
  if (glossHeight > 0.) {
    float top = extent.y - rimWidth, height = max(faceHeight * glossHeight - rimWidth, 0.);
    float dGloss = Box(p - vec2(0, top - height * .5), vec2(extent.x - rimWidth, height * .5), max(radius - rimWidth, 0.));
    float alpha = mix(glossTop, glossBottom, clamp((top - p.y) / max(height, 1e-3), 0., 1.));
    face = Over(Paint(vec4(1, 1, 1, alpha), Cover(dGloss)), face);
  }
  if (glint > 0.) {
    float size = min(faceHeight, 2. * extent.x) * .085;
    vec2 centre = vec2(-extent.x + rimWidth + max(radius * .62, size * 2.), extent.y - rimWidth - size * 1.9);
    vec2 q = (p - centre) / vec2(1.9, 1.);
    face = Over(Paint(vec4(1, 1, 1, glint), Cover((length(q) - size) * 1.2)), face);
  }
  return Over(face * Cover(dFace), c);
}
#endif

void main() {
  vec4 c;
  if (vMode == SOLID) {
    c = vColour;
  } else if (vMode == PICTURE) {
    c = texture(uPicture, vUv) * vColour;
  } else if (vMode == MASK) {
    c = texture(uField, vUv).r * vColour;
  }
#ifndef PLAIN
  else if (vMode == SHAPE) {
    c = ShapeColour() * vColour;
  } else {
    float grow = vStyle[2].x, outlineWidth = vStyle[2].y, onEdge = vStyle[2].z, emPerUnit = vStyle[2].w;
    float d = (texture(uField, vUv).r - onEdge) * emPerUnit + grow;  // ems, positive inside
    float across = max(fwidth(d), 1e-4);
    float fill = clamp(.5 + d / across, 0., 1.), edge = clamp(.5 + (d + outlineWidth) / across, 0., 1.);
    if (vMode == TEXT)
      c = Over(vColour * fill, Paint(vStyle[0], edge) * vColour.a);
    else
      c = Paint(vStyle[1], edge) * vColour.a;
  }
#endif
  oColour = c;
}
)";

}  // namespace engine
