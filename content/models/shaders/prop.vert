// A prop: its colour, light already baked in, is the vertex overlay (attribute 3).
// GLSL ES 3.00 without its first lines: whoever compiles it puts the version line, precision highp float
// and any defines in front.
layout(location = 0) in vec4 aPosition;
layout(location = 3) in vec4 aColour;
uniform mat4 uViewProjection;
out vec3 vColour;
void main() {
  gl_Position = uViewProjection * vec4(aPosition.xyz, 1);
  vColour = aColour.rgb;
}
