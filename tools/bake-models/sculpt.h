// Digital clay: ellipsoids and tapered tubes melted into one signed distance field, then meshed by surface
// nets and simplified. A Clay lives while one model is sculpted and assembled.
#pragma once

#include <vector>

#include "maths.h"

namespace bake {

struct Shape {
  std::vector<vec4> path;  // tube: centre and radius at each joint; empty for an ellipsoid
  vec3 centre{0}, radii{1};
  vec3 flatAxis{0, 0, 1};
  float flatness = 1;  // thickness along flatAxis, as a share of the radius
  float bound = 0, blend = .1f;
  int bone = 0;
  bool carves = false;

  Shape& Flatten(vec3 axis, float share) {
    flatAxis = glm::normalize(axis), flatness = share;
    return *this;
  }
  Shape& Carve() {
    carves = true;
    return *this;
  }
  float Distance(vec3 p) const;
};

struct Surface {
  std::vector<vec3> points;
  std::vector<uint32_t> indices;
};

struct Clay {
  std::vector<Shape> shapes;
  int bone = 0;  // given to each shape added from now on

  Shape& Blob(vec3 centre, vec3 radii, float blend);
  Shape& Tube(std::vector<vec4> path, float blend);
  float Distance(vec3 p) const;
  float DistanceToBone(vec3 p, int bone) const;
  vec3 Normal(vec3 p, float step) const;
  vec3 Hit(vec3 from, vec3 direction) const;
  vec3 Front(float x, float y) const { return Hit({x, y, 3}, {0, 0, -1}); }
  // `cell` is the grid spacing in model units; features thinner than about four cells get holes.
  Surface Mesh(float cell) const;
};

// A smooth path through the given joints; w is the radius.
std::vector<vec4> Spline(const std::vector<vec4>& joints, int stepsPerSpan = 4);
Surface Simplified(const Surface& surface, int triangles);

}  // namespace bake
