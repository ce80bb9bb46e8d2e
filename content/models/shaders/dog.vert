// The dog, skinned: two bones a vertex, the second weighted by skin.z / 255. uBones has one matrix per bone.
// GLSL ES 3.00 without its first lines: whoever compiles it puts the version line, precision highp float
// and any defines in front.
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aNormal;   // w: ambient occlusion
layout(location = 2) in vec4 aPaint;
layout(location = 3) in vec4 aOverlay;
layout(location = 4) in vec4 aSkin;     // first bone, second bone, second weight x 255
uniform mat4 uViewProjection, uBones[12];
out vec4 vNormal, vPaint, vOverlay;
void main() {
  float weight = aSkin.z / 255.;
  mat4 bone = uBones[int(aSkin.x)] * (1. - weight) + uBones[int(aSkin.y)] * weight;
  gl_Position = uViewProjection * (bone * vec4(aPosition.xyz, 1));
  vNormal = vec4(normalize(mat3(bone) * aNormal.xyz), aNormal.w);
  vPaint = aPaint;
  vOverlay = aOverlay;
}
