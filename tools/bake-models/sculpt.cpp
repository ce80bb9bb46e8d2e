/*
 * Melts the shapes of a Clay into one distance field, negative inside, and turns its zero surface
 * into triangles. Each shape gives its own distance, and Clay::Distance blends them in the order
 * they were added; normals, ray hits and meshing all sample that one field. Spline prepares paths
 * for tubes, and Simplified reduces a finished surface to a triangle budget.
 */
#include "sculpt.h"

namespace bake {
#include <meshoptimizer.h>

float Shape::Distance(vec3 p) const {
  if (path.empty()) {
    vec3 q = (p - centre) / radii;
    float k = length(q);
    // Scales the distance by the field's slope. With radii (2, 1, 1), a point 4 along x has k = 2
    // and gives 2 * 1 / 1 = 2, the true gap. At the centre this would be 0 / 0, hence the early
    // answer.
    return k < 1e-4f ? -radii.x : k * (k - 1) / length(q / radii);
  }
  // Stretches space along flatAxis, so a round tube measured there is thin in the model: at
  // flatness .5 that component doubles and the thickness halves.
  auto inflate = [&](vec3 v) { return v + flatAxis * (dot(v, flatAxis) * (1 / flatness - 1)); };
  float best = 1e9f;
  vec3 away(0);
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    vec3 axis = inflate(vec3(path[i + 1] - path[i])), q = inflate(p - vec3(path[i]));
    float span = length(axis) + 1e-6f, along = dot(q, axis) / span;
    float across = std::sqrt(std::max(dot(q, q) - along * along, 0.f));
    // How fast the radius shrinks along the segment. The clamp keeps the square root below above
    // zero when one end's ball swallows the other.
    float slope = clamp((path[i].w - path[i + 1].w) / span, -.97f, .97f);
    // On a tapered tube the nearest surface belongs to an axis point nearer the thick end. Radii
    // .5 and .2 over a span of 1 give slope .3, which moves it back by about .31 of the distance
    // from the axis.
    float t = clamp((along - across * slope / std::sqrt(1 - slope * slope)) / span, 0.f, 1.f);
    float d = length(q - axis * t) - mix(path[i].w, path[i + 1].w, t);
    if (d < best) best = d, away = q - axis * t;
  }
  // Dividing by the gradient's length keeps a flattened tube close to a true distance.
  return flatness == 1 ? best : best * (length(away) + 1e-6f) / (length(inflate(away)) + 1e-6f);
}

// The reference is good only until another shape is added, as the list may move, so chain Flatten
// or Carve at once.
Shape& Clay::Blob(vec3 centre, vec3 radii, float blend) {
  Shape& s = shapes.emplace_back();
  s.centre = centre, s.radii = radii, s.blend = blend, s.bone = bone;
  s.bound = std::max({radii.x, radii.y, radii.z});
  return s;
}

Shape& Clay::Tube(std::vector<vec4> path, float blend) {
  // Needs a path with joints in it; a single joint has no segment and shapes nothing. Zero radii
  // let the bound grow from 0 to the farthest joint plus its radius.
  Shape& s = Blob(vec3(path.front() + path.back()) * .5f, vec3(0), blend);
  for (vec4 p : path) s.bound = std::max(s.bound, length(vec3(p) - s.centre) + p.w);
  s.path = std::move(path);
  return s;
}

float Clay::Distance(vec3 p) const {
  float d = 9;
  for (const Shape& s : shapes) {
    // Skips a shape too far away to change d: with d = .5, blend .1 and bound 1, anything beyond
    // 1.6 from its centre. A negative reach is tested apart because squaring would lose its sign.
    float reach = (s.carves ? -d : d) + s.blend + s.bound;
    if (reach < 0 || dot(p - s.centre, p - s.centre) > reach * reach) continue;
    // Carving is a smooth maximum, made by negating both sides. It cuts only what was added before
    // it; later shapes can fill the hole again.
    d = s.carves ? -SmoothMin(-d, s.Distance(p), s.blend) : SmoothMin(d, s.Distance(p), s.blend);
  }
  return d;
}

float Clay::DistanceToBone(vec3 p, int wanted) const {
  float d = 9;
  for (const Shape& s : shapes)
    if (s.bone == wanted && !s.carves) d = std::min(d, s.Distance(p));
  return d;
}

vec3 Clay::Normal(vec3 p, float step) const {
  vec3 sum(0, 1e-9f, 0);
  // Four samples at the corners of a tetrahedron: the directions sum to zero, so the shared value
  // cancels and the gradient remains. The tiny y above gives a flat field an upward normal instead
  // of a division by zero.
  for (vec3 k : {vec3(1, -1, -1), vec3(-1, -1, 1), vec3(-1, 1, -1), vec3(1, 1, 1)}) sum += k * Distance(p + k * step);
  return normalize(sum);
}

vec3 Clay::Hit(vec3 p, vec3 direction) const {
  // Steps fall short of the distance because the field is only approximate, and a point inside is
  // pushed back out. A ray that misses still returns a point, at most 12 units on.
  for (int i = 0; i < 60; ++i) p += direction * std::min(Distance(p) * .8f, .2f);
  return p;
}

// Surface nets: one vertex in each cell the surface crosses, one quad across each crossed edge.
Surface Clay::Mesh(float cell) const {
  using glm::ivec3;
  vec3 lo(9), hi(-9);
  for (const Shape& s : shapes)
    if (!s.carves) lo = min(lo, s.centre - s.bound - .15f), hi = max(hi, s.centre + s.bound + .15f);
  // Rounds up to whole blocks of 4, so 10 cells become 12 and the block loops below never write
  // outside the field.
  const ivec3 n = (ivec3((hi - lo) / cell) / 4 + 1) * 4, stride(1, n.x, n.x * n.y);
  auto at = [&](ivec3 c) { return c.x + c.y * stride.y + c.z * stride.z; };
  std::vector<float> field(n.x * n.y * n.z);
  std::vector<ivec3> band;  // samples near the surface; the rest are filled a block at a time
  for (int z = 0; z < n.z; z += 4)
    for (int y = 0; y < n.y; y += 4)
      for (int x = 0; x < n.x; x += 4) {
        float d = Distance(lo + (vec3(x, y, z) + 1.5f) * cell);
        // A block's samples lie within about 2.6 cells of its middle, so beyond 6 cells the
        // surface should not reach them and one value serves all 64.
        bool isNear = std::abs(d) < cell * 6;
        for (int i = 0; i < 64; ++i) {
          ivec3 c(x + (i & 3), y + (i >> 2 & 3), z + (i >> 4));
          field[at(c)] = isNear ? Distance(lo + vec3(c) * cell) : d;
          // Leaves out the border, because the passes below read the next sample and the previous
          // cell on every axis.
          if (isNear && all(lessThan(c, n - 1)) && all(greaterThan(c, ivec3(0)))) band.push_back(c);
        }
      }
  Surface out;
  std::vector<int> vertexOf(field.size(), -1);
  auto corner = [](int i) { return ivec3(i & 1, i >> 1 & 1, i >> 2); };
  for (ivec3 c : band) {
    vec4 sum(0);
    for (int i = 0; i < 8; ++i)
      for (int bit : {1, 2, 4}) {
        if (i & bit) continue;
        float a = field[at(c + corner(i))], b = field[at(c + corner(i | bit))];
        // Finds the crossing by linear interpolation: -.1 and .3 cross at .25 of the edge. The
        // vertex is the average of the cell's crossings.
        if ((a < 0) != (b < 0)) sum += vec4(mix(vec3(corner(i)), vec3(corner(i | bit)), a / (a - b)), 1);
      }
    if (sum.w == 0) continue;
    vertexOf[at(c)] = out.points.size();
    out.points.push_back(lo + (vec3(c) + vec3(sum) / sum.w) * cell);
  }
  // A second pass, since a quad may use cells that come later in the band and all vertices must
  // exist first.
  for (ivec3 c : band)
    for (int axis = 0; axis < 3; ++axis) {
      int i = at(c), u = stride[(axis + 1) % 3], v = stride[(axis + 2) % 3];
      if ((field[i] < 0) == (field[i + stride[axis]] < 0)) continue;
      int q[4] = {vertexOf[i], vertexOf[i - u], vertexOf[i - u - v], vertexOf[i - v]};
      if (std::min({q[0], q[1], q[2], q[3]}) < 0) continue;
      // Keeps triangles counter-clockwise seen from outside, whichever end of the edge is inside.
      if (field[i] >= 0) std::swap(q[1], q[3]);
      for (int k : {0, 1, 2, 0, 2, 3}) out.indices.push_back(q[k]);
    }
  return out;
}

std::vector<vec4> Spline(const std::vector<vec4>& joints, int stepsPerSpan) {
  std::vector<vec4> out;
  int last = joints.size() - 1;
  for (int i = 0; i < last; ++i)
    for (int s = 0; s < stepsPerSpan; ++s) {
      // Catmull-Rom: the curve passes through every joint, and the end joints stand in for the
      // neighbours they lack.
      vec4 a = joints[std::max(i - 1, 0)], b = joints[i], c = joints[i + 1], d = joints[std::min(i + 2, last)];
      float t = float(s) / stepsPerSpan;
      out.push_back(b + .5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
    }
  // t stops short of 1, so the last joint is added by hand: 3 joints at 4 steps give 9 points.
  out.push_back(joints.back());
  return out;
}

Surface Simplified(const Surface& in, int triangles) {
  Surface out = in;
  auto& ix = out.indices;
  // The wide error limit lets the triangle count decide, but the simplifier may still stop above
  // it, so the list takes the size returned.
  ix.resize(meshopt_simplify(ix.data(), in.indices.data(), in.indices.size(), &in.points[0].x, in.points.size(),
                             sizeof(vec3), triangles * 3, 1.f, 0, nullptr));
  meshopt_optimizeVertexCache(ix.data(), ix.data(), ix.size(), in.points.size());
  out.points.resize(meshopt_optimizeVertexFetch(out.points.data(), ix.data(), ix.size(), in.points.data(),
                                                in.points.size(), sizeof(vec3)));
  return out;
}
}  // namespace bake
