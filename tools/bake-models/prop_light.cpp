// Soft light on the CPU: the prop's heights are rasterised along many directions, and every vertex counts the
// directions from which nothing of the prop stands above it.
#include "prop_light.h"

namespace bake {

namespace {

constexpr int kSunSamples = 12, kSkySamples = 36;
constexpr int kMapTexels = 192;     // along each side of the height map
constexpr float kMapMargin = 2;     // world units of floor around the prop that its shadow may reach
constexpr float kProbeLift = .13f;  // how far off the surface a vertex looks for what covers it
constexpr float kClearance = .04f;  // less cover than this is none

// The highest point of the prop above each texel of a plane sheared along one direction of light.
class HeightMap {
 public:
  HeightMap(const PropMesh& mesh, vec3 toLight, vec2 origin, float span)
      : myShear(vec2(toLight.x, toLight.z) / toLight.y),
        myOrigin(origin),
        mySpan(span),
        myHeights(size_t(kMapTexels) * kMapTexels, -1) {
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
      vec3 p[3];
      for (int i = 0; i < 3; ++i) {
        const vec3 v = mesh.vertices[mesh.indices[t + i]].position;
        p[i] = {TexelOf(v), v.y};
      }
      auto edge = [](vec2 a, vec2 b, vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
      const float area = edge(p[0], p[1], p[2]);
      if (std::abs(area) < 1e-6f) continue;
      const glm::ivec2 lo = max(ceil(vec2(min(p[0], min(p[1], p[2])))), 0.f),
                       hi = min(floor(vec2(max(p[0], max(p[1], p[2])))), kMapTexels - 1.f);
      for (int y = lo.y; y <= hi.y; ++y)
        for (int x = lo.x; x <= hi.x; ++x) {
          const vec2 at(x, y);
          const float a = edge(p[1], p[2], at) / area, b = edge(p[2], p[0], at) / area, c = 1 - a - b;
          float& height = myHeights[size_t(y) * kMapTexels + x];
          if (std::min({a, b, c}) >= 0) height = std::max(height, a * p[0].z + b * p[1].z + c * p[2].z);
        }
    }
  }

  // How far the prop stands above `p` along the light, in world units; negative when nothing does.
  float Above(vec3 p) const {
    const vec2 texel = TexelOf(p) + .5f;
    if (texel.x < 0 || texel.y < 0 || texel.x >= kMapTexels || texel.y >= kMapTexels) return -1;
    return myHeights[size_t(texel.y) * kMapTexels + size_t(texel.x)] - p.y;
  }

 private:
  vec2 TexelOf(vec3 p) const { return (vec2(p.x, p.z) - myShear * p.y - myOrigin) * (kMapTexels / mySpan) - .5f; }
  vec2 myShear, myOrigin;
  float mySpan;
  std::vector<float> myHeights;
};

// The light as a multiplier on sRGB colour. Shade leans lilac, sun leans gold.
vec3 LightAt(vec3 n, float sun, float sky) {
  const vec3 fill =
      mix(vec3(.80f, .68f, .64f), vec3(.56f, .58f, .74f), n.y * .5f + .5f) * mix(vec3(.42f, .33f, .38f), vec3(1), sky);
  return glm::sqrt(fill + vec3(.52f, .45f, .24f) * sun * smoothstep(-.25f, .9f, glm::dot(n, kToSun)));
}

void Light(std::vector<PropVertex>& vertices, const std::vector<HeightMap>& maps, const std::vector<vec3>& directions) {
  for (PropVertex& v : vertices) {
    vec3 sum(0, .6f, 1);  // sun, sky, and the sky's total weight; a little sky always reaches
    for (size_t s = 0; s < maps.size(); ++s) {
      const bool isSky = s >= kSunSamples;
      const float above = maps[s].Above(v.position + v.normal * kProbeLift);
      const float open = above < kClearance ? 1 : isSky ? std::min(above * .09f, .6f) : 0;
      const float weight = isSky ? std::max(glm::dot(v.normal, directions[s]), 0.f) : 1;
      sum[isSky] += weight * open;
      sum.z += isSky * weight;
    }
    const vec3 light = LightAt(v.normal, sum.x / kSunSamples, sum.y / sum.z);
    const vec3 lit = mix(light, vec3(1.02f), v.colour.a);
    v.colour = {vec3(v.colour) * lit, v.colour.a};
    v.gain *= lit;
  }
}

}  // namespace

void BakePropLight(Kit& kit) {
  vec3 lo(1e9f), hi(-1e9f);
  for (const PropVertex& v : kit.props.vertices) lo = min(lo, v.position), hi = max(hi, v.position);
  for (const PropVertex& v : kit.ground.vertices) lo = min(lo, v.position), hi = max(hi, v.position);
  if (lo.x > hi.x) return;
  const float reach = hi.y * std::max(glm::length(vec2(kToSun.x, kToSun.z)) / kToSun.y, 1.f);
  const vec2 origin = vec2(lo.x, lo.z) - kMapMargin - reach;
  const float span = std::max(hi.x - lo.x, hi.z - lo.z) + 2 * (kMapMargin + reach);
  std::vector<vec3> directions;
  std::vector<HeightMap> maps;
  for (int s = 0; s < kSunSamples + kSkySamples; ++s) {
    const bool isSky = s >= kSunSamples;
    directions.push_back(isSky ? SpiralDirection(s - kSunSamples, int(kSkySamples * 2.6f))
                               : glm::normalize(kToSun + SpiralDirection(s, kSunSamples) * .075f));
    maps.emplace_back(kit.props, directions.back(), origin, span);
  }
  Light(kit.props.vertices, maps, directions);
  Light(kit.ground.vertices, maps, directions);
}

}  // namespace bake
