/*
 * Turns simple shape calls into vertices and indices appended to a Kit's two meshes. Upright and
 * solid shapes end in Grid, some by way of Lathe, Rod or Ball, and go to the props; Tile and Mat
 * write flat pieces straight to the ground. Every vertex passes through the current frame and
 * through Stamped, so the frame and paint must be set before a shape is built. Glow is read then
 * too, but by props alone. Indices count from the mesh's size when a shape begins, so shapes can
 * follow one another freely.
 */
#include "hotel_kit.h"

#include <map>

namespace bake {

namespace {
struct Point {
  vec3 position, normal, colour;
};
}  // namespace

// Calls `vertexAt` for (columns + 1) x (rows + 1) points in the frame being built. Normals need
// not be unit length. A closed shape repeats its first column as its last, so the seam has two
// sets of vertices.
template <class F>
void Kit::Grid(int columns, int rows, F vertexAt) {
  uint32_t first = props.vertices.size();
  // The inverse transpose keeps normals square to the surface when the frame stretches unevenly.
  mat3 normalFrame = transpose(inverse(mat3(frame)));
  for (int j = 0; j <= rows; ++j)
    for (int i = 0; i <= columns; ++i) {
      Point p = vertexAt(i, j);
      props.vertices.push_back(
          Stamped({Apply(frame, p.position), normalize(normalFrame * p.normal), {p.colour, glow}}));
    }
  // Winding follows the normals, so callers need not care about it.
  auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) {
    const auto& v = props.vertices;
    float side = dot(cross(v[b].position - v[a].position, v[c].position - v[a].position),
                     v[a].normal + v[b].normal + v[c].normal);
    // Triangles with next to no area are dropped, such as those where a whole row meets at a
    // ball's pole.
    if (std::abs(side) > 1e-7f) props.indices.insert(props.indices.end(), {a, side > 0 ? b : c, side > 0 ? c : b});
  };
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) {
      uint32_t a = first + j * (columns + 1) + i, c = a + columns + 1;
      triangle(a, a + 1, c), triangle(a + 1, c + 1, c);
    }
}

void Kit::Box(vec3 base, vec3 size, float rounding, uint32_t colour) {
  const vec3 half = size * .5f, centre = base + vec3(0, half.y, 0);
  // Stopping at .98 of the smallest half leaves a flat stretch on every axis, so `spans` below is
  // at least 1 and never divides by zero.
  const float r = std::min({rounding, half.x * .98f, half.y * .98f, half.z * .98f});
  std::vector<float> stops[3];  // long faces are cut up so that baked light has vertices to land on
  for (int a = 0; a < 3; ++a) {
    // A sharp side 4 long gives 4 / 1.3 = 3.08, so 4 spans of 1 each.
    int spans = std::ceil((size[a] - 2 * r) / 1.3f);
    if (r > 0) stops[a].push_back(-half[a]);
    for (int i = 0; i <= spans; ++i) stops[a].push_back(mix(r - half[a], half[a] - r, float(i) / spans));
    if (r > 0) stops[a].push_back(half[a]);
  }
  for (int a = 0; a < 3; ++a)
    for (float side : {-1.f, 1.f}) {
      int u = (a + 1) % 3, v = (a + 2) % 3;
      Grid(stops[u].size() - 1, stops[v].size() - 1, [&](int i, int j) {
        vec3 p, n(0);
        p[a] = side * half[a], p[u] = stops[u][i], p[v] = stops[v][j], n[a] = side;
        // The nearest point of the box shrunk by r; pushing out from it by r rounds edges and
        // corners. With r = 0 it is p itself, and the face's own normal stays.
        vec3 core = clamp(p, r - half, half - r);
        if (r > 0) n = normalize(p - core);
        return Point{centre + core + n * r, n, Rgb(colour)};
      });
    }
}

// An `underside` of 0 means a single colour, so black cannot be asked for there.
void Kit::Ball(vec3 centre, vec3 radii, uint32_t colour, uint32_t underside) {
  float size = std::max({radii.x, radii.y, radii.z}) * length(vec3(frame[0]));
  // Detail follows the size after the frame's scale, read from its x axis alone. A radius of .2
  // gets 8 by 4 cells, .5 gets 12 by 7.
  int around = size < .14f ? 6 : size < .32f ? 8 : size < .9f ? 12 : 16, rows = around / 2 + (size > .3f);
  Grid(around, rows, [&](int i, int j) {
    float a = 2 * kPi * i / around, b = kPi * j / rows;
    vec3 d(std::sin(b) * std::cos(a), std::cos(b), std::sin(b) * std::sin(a));
    return Point{centre + d * radii, d / radii,
                 underside ? mix(Rgb(underside), Rgb(colour), smoothstep(-.5f, .9f, d.y)) : Rgb(colour)};
  });
}

void Kit::Lathe(vec3 base, const std::vector<vec2>& profile, uint32_t colour) {
  float widest = 0;
  for (vec2 p : profile) widest = std::max(widest, p.x);
  int around = std::max(leastSides, widest < .25f   ? 8
                                    : widest < .7f  ? 14
                                    : widest < 1.6f ? 18
                                                    : 30),
      last = profile.size() - 1;
  Grid(around, last, [&](int i, int j) {
    // The normal is the profile's direction turned a quarter outwards, averaged over both
    // neighbouring pieces. Neighbouring points must differ, or normalising gives NaN.
    vec2 along(0);
    if (j > 0) along += normalize(profile[j] - profile[j - 1]);
    if (j < last) along += normalize(profile[j + 1] - profile[j]);
    vec3 out(std::cos(2 * kPi * i / around), 0, std::sin(2 * kPi * i / around));
    return Point{base + out * profile[j].x + vec3(0, profile[j].y, 0), out * along.y - vec3(0, along.x, 0),
                 Rgb(colour)};
  });
}

void Kit::Drum(vec3 base, float radius, float height, uint32_t colour) {
  // The bevel shrinks with small drums: radius .16 and height .26 give .064. The profile closes
  // the top but leaves the underside open.
  float r = std::min({.14f, radius * .4f, height * .45f});
  Lathe(base, {{radius, 0}, {radius, height - r}, {radius - r, height}, {(radius - r) * .6f, height}, {0, height}},
        colour);
}

void Kit::Rod(const std::vector<vec3>& path, float radius, uint32_t colour) {
  for (size_t s = 0; s + 1 < path.size(); ++s) {
    // The fixed slanting vector only serves to find a direction across the rod; a segment parallel
    // to it would have none.
    vec3 along = normalize(path[s + 1] - path[s]), u = normalize(cross(along, vec3(.31f, .17f, .93f))),
         v = cross(along, u);
    Grid(6, 3, [&](int i, int j) {
      // Rows 0 and 3 are the inset ends, rows 1 and 2 the six-sided barrel; j / 2 picks which end
      // of the segment a row sits at.
      vec3 n = j == 0 ? -along : j == 3 ? along : u * std::cos(i * kPi / 3) + v * std::sin(i * kPi / 3);
      return Point{path[s + j / 2] + n * radius * (j % 3 ? 1 : .55f), n, Rgb(colour)};
    });
  }
}

void Kit::Ring(vec3 centre, float radius, float thickness, uint32_t colour) {
  std::vector<vec2> profile;
  // Starts at the tube's bottom and goes round by the outside, the order Lathe needs for outward
  // normals; the eighth point closes the circle.
  for (int i = 0; i <= 7; ++i)
    profile.push_back(vec2(radius, 0) + vec2(std::sin(i * 2 * kPi / 7), -std::cos(i * 2 * kPi / 7)) * thickness);
  Lathe(centre, profile, colour);
}

void Kit::Blossom(vec3 centre, float radius, uint32_t colour) {
  // Row 0 gathers at the centre. Every fourth column is a notch, which makes five petals of the 20
  // columns.
  Grid(20, 1, [&](int i, int j) {
    vec3 out(std::cos(i * kPi / 10), 0, std::sin(i * kPi / 10));
    return Point{centre + (out + vec3(0, .15f, 0)) * (j * radius *
                                                      (i % 4 == 0 ? .58f
                                                       : i % 2    ? .93f
                                                                  : 1.03f)),
                 {0, 1, 0},
                 Rgb(colour) * (j ? 1 : .86f)};
  });
}

void Kit::Panel(vec2 lo, vec2 hi, float z, uint32_t colour) {
  // `hi` must exceed `lo` on both axes, as a count of 0 would be divided by below.
  glm::ivec2 n = glm::ceil((hi - lo) / .9f);
  Grid(n.x, n.y, [&](int i, int j) { return Point{{mix(lo, hi, vec2(i, j) / vec2(n)), z}, {0, 0, 1}, Rgb(colour)}; });
}

void Kit::Letters(const std::string& text, vec3 centre, float height, uint32_t colour) {
  // Strokes as digit pairs on a 7 by 9 grid.
  static const std::map<char, std::string> strokes = {
      {'A', "003860 1252"},        {'E', "50101858 1444"},  {'H', "0008 6068 0464"}, {'L', "181050"},
      {'O', "204062664828060220"}, {'P', "10184867654313"}, {'T', "0868 3830"},      {'W', "0810355068"}};
  // A letter is 6 units wide, so a pitch of 8.4 leaves 2.4 between centre lines. x runs backwards,
  // so the text reads from the -z side.
  float unit = height / 8, pitch = unit * 8.4f;
  for (size_t i = 0; i < text.size(); ++i) {
    // Throws std::out_of_range for a letter not in the table.
    const std::string& code = strokes.at(text[i]);
    std::vector<vec3> path;
    for (size_t c = 0; c <= code.size(); c += 2) {
      // A space or the end finishes a stroke, and the extra step skips the space: in "003860 1252"
      // the pairs start at 0, 2, 4, then 7 and 9.
      if (c == code.size() || code[c] == ' ') {
        Rod(path, unit, colour);
        for (vec3 joint : path) Ball(joint, unit * 1.02f, colour);
        path.clear(), ++c;
      }
      if (c < code.size())
        path.push_back(centre + vec3(-(i - (text.size() - 1) * .5f) * pitch - (code[c] - '3') * unit,
                                     (code[c + 1] - '4') * unit, 0));
    }
  }
}

PropVertex Kit::Stamped(PropVertex v) const {
  if (paint.group == 0) return v;
  // The alpha is kept, as it carries the glow.
  v.colour = {paint.base, v.colour.a};
  v.gain = vec3(paint.gain);
  v.group = paint.group;
  return v;
}

void Kit::PaintBuilt(size_t first, uint32_t colour, ThemePaint with) {
  const vec3 match = Rgb(colour);
  for (size_t i = first; i < props.vertices.size(); ++i) {
    PropVertex& v = props.vertices[i];
    // The match is exact, so blended or shaded colours are left alone, as are vertices already
    // painted.
    if (v.group != 0 || vec3(v.colour) != match) continue;
    v.colour = {with.base, v.colour.a};
    v.gain = vec3(with.gain);
    v.group = with.group;
  }
}

void Kit::AddPerch(vec3 at, float heading, const char* clip, float stay) {
  // Heading 0 faces +z and 90 faces +x; the direction is turned by the frame and measured again in
  // the world. `clip` is kept as a pointer, so its text must outlive the perch.
  const vec3 ahead = mat3(frame) * vec3(std::sin(glm::radians(heading)), 0, std::cos(glm::radians(heading)));
  perches.push_back({Apply(frame, at), glm::degrees(std::atan2(ahead.x, ahead.z)), clip, stay});
}

void Kit::Tile(vec2 lo, vec2 hi, int layer, vec3 colour) {
  uint32_t a = ground.vertices.size();
  for (vec2 p : {lo, vec2(lo.x, hi.y), hi, vec2(hi.x, lo.y)})
    ground.vertices.push_back(Stamped({Apply(frame, {p.x, layer * kLayerStep, p.y}), {0, 1, 0}, {colour, 0}}));
  // This order faces up only while `lo` is below `hi` on both axes and the frame does not mirror;
  // nothing corrects it as Grid does.
  ground.indices.insert(ground.indices.end(), {a, a + 1, a + 2, a, a + 2, a + 3});
}

void Kit::Mat(vec2 centre, vec2 half, float rounding, int layer, uint32_t colour) {
  uint32_t first = ground.vertices.size();
  int steps = rounding > 1.5f ? 10 : rounding > .45f ? 5 : 3;
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i <= steps; ++i) {
      // Each corner sweeps a quarter turn, from +z towards +x, so the outline runs on unbroken.
      float a = (corner + float(i) / steps) * kPi / 2;
      vec2 p = centre + (half - rounding) * vec2(corner < 2 ? 1 : -1, corner % 3 ? -1 : 1) +
               vec2(std::sin(a), std::cos(a)) * rounding;
      ground.vertices.push_back(Stamped({Apply(frame, {p.x, layer * kLayerStep, p.y}), {0, 1, 0}, {Rgb(colour), 0}}));
    }
  // A fan from the first point fills the outline because it is convex, which needs `rounding` no
  // larger than either half. At 3 steps, 16 points make 14 triangles.
  for (uint32_t i = first + 1; i + 1 < ground.vertices.size(); ++i)
    ground.indices.insert(ground.indices.end(), {first, i, i + 1});
}

}  // namespace bake
