// The fall-off of the blob shadow, premultiplied for blending with ONE, ONE_MINUS_SRC_ALPHA.
// GLSL ES 3.00 without its first lines: whoever compiles it puts the version line, precision highp float
// and any defines in front.
in vec2 vAt;
out vec4 oColour;
void main() { oColour = vec4(.24, .15, .27, 1) * (1. - smoothstep(.3, 1., length(vAt))) * .46; }
