// A modelling kit of rounded, vertex-coloured primitives for everything that is not a dog: furniture, wall
// pieces, scenery. A Kit gathers one prop (or one scene) while it is built and baked, and lives no longer.
#pragma once

#include <string>
#include <vector>

#include "maths.h"

namespace bake {

// A repeatable source of variety for the props (leaf clusters, toy colours); the same seed builds the same prop.
struct Random {
  uint32_t state = 1;
  float operator()(float lo = 0, float hi = 1) {
    state = state * 1664525u + 1013904223u;
    return lo + (hi - lo) * (state >> 8) / 16777216.f;
  }
};

// A vertex stamped with a paint group (game/world/wall_paint.h) takes its colour from the game's wall theme:
// gain x the group's colour + colour; the light multiplies both. Any other vertex has no gain and group 0.
struct PropVertex {
  vec3 position, normal;
  vec4 colour;  // a: how much it glows
  vec3 gain{0};
  int group = 0;
};

// How what is being built takes the theme's colour: gain x colour + base, in the group's place.
struct ThemePaint {
  int group = 0;  // 0: not painted
  float gain = 1;
  vec3 base{0};
};

struct PropMesh {
  std::vector<PropVertex> vertices;
  std::vector<uint32_t> indices;
};

// A spot of the world where a pigeon may settle: a lamp's top, a roof's ridge, a fence's rail, the pavement.
struct Perch {
  vec3 at;           // world units
  float heading;     // degrees about y, the way the bird faces once there
  const char* clip;  // the pigeon's clip while it stays
  float stay;        // seconds it stays at least
};

struct Kit {
  PropMesh props;           // lit per vertex
  PropMesh ground;          // flat, lit by the light map
  std::vector<vec3> lamps;  // pools of warm light
  mat4 frame{1};
  float glow = 0;
  int leastSides = 0;  // while set, no lathe has fewer sides: for round shapes seen close up
  // While it names a group, what is built is painted with it and the colours passed are not used.
  ThemePaint paint;
  Random random;
  std::vector<Perch> perches;  // gathered in world units as the world is built

  // `at` and `heading` in the frame being built.
  void AddPerch(vec3 at, float heading, const char* clip, float stay);

  template <class F>
  void Within(const mat4& local, F build) {
    mat4 saved = frame;
    frame *= local;
    build();
    frame = saved;
  }
  template <class F>
  void At(float x, float z, float heading, F build) {
    Within(Shift({x, 0, z}) * TurnY(heading), build);
  }
  template <class F>
  void Painted(ThemePaint with, F build) {
    const ThemePaint saved = paint;
    paint = with;
    build();
    paint = saved;
  }
  // The props' vertices built since `first` in `colour` (a prop built for any place) take `with`.
  void PaintBuilt(size_t first, uint32_t colour, ThemePaint with);

  void Box(vec3 base, vec3 size, float rounding, uint32_t colour);  // `base` is the middle of the underside
  void Ball(vec3 centre, vec3 radii, uint32_t colour, uint32_t underside = 0);
  void Ball(vec3 centre, float radius, uint32_t colour) { Ball(centre, vec3(radius), colour); }
  void Lathe(vec3 base, const std::vector<vec2>& profile,
             uint32_t colour);  // (radius, height), outside first, going up
  void Drum(vec3 base, float radius, float height, uint32_t colour);
  void Rod(const std::vector<vec3>& path, float radius, uint32_t colour);
  void Ring(vec3 centre, float radius, float thickness, uint32_t colour);
  void Blossom(vec3 centre, float radius, uint32_t colour);
  void Panel(vec2 lo, vec2 hi, float z, uint32_t colour);  // upright, facing +z
  void Letters(const std::string& text, vec3 centre, float height, uint32_t colour);

  // Ground pieces. Later ones need a higher `layer`.
  void Tile(vec2 lo, vec2 hi, int layer, vec3 colour);
  void Mat(vec2 centre, vec2 half, float rounding, int layer, uint32_t colour);

 private:
  template <class F>
  void Grid(int columns, int rows, F vertexAt);
  PropVertex Stamped(PropVertex v) const;
};

// Ground layers are this far apart (they need 24-bit depth); the floor is the topmost.
inline constexpr float kLayerStep = .004f, kFloorTop = 14 * kLayerStep;

}  // namespace bake
