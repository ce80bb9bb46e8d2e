// The baked colour of a prop, as it stands.
// GLSL ES 3.00 without its first lines: whoever compiles it puts the version line, precision highp float
// and any defines in front.
in vec3 vColour;
out vec4 oColour;
void main() { oColour = vec4(vColour, 1); }
