// A soft blob shadow under a dog: a quad drawn with gl_VertexID 0..3 as a triangle strip, placed by uPlace.
// GLSL ES 3.00 without its first lines: whoever compiles it puts the version line, precision highp float
// and any defines in front.
uniform mat4 uPlace;
out vec2 vAt;
void main() {
  vAt = vec2(gl_VertexID >> 1, gl_VertexID & 1) * 2. - 1.;
  gl_Position = uPlace * vec4(vAt.x, 0, vAt.y, 1);
}
