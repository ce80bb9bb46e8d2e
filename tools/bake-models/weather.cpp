#include "weather.h"

#include <fmt/format.h>

#include <fstream>
#include <functional>
#include <stdexcept>

#include "props.h"

namespace bake {

namespace {

constexpr uint32_t kCloud = 0xfdfbff, kCloudShade = 0xe2def2;

// Coverage of one cell, sampled 4 x 4 per pixel; `cover(p)` takes p in -1..1 across the cell, y up.
void Paint(Image& atlas, const AtlasCell& cell, const std::function<float(vec2)>& cover) {
  constexpr int kSamples = 4;
  for (int y = 0; y < cell.size; ++y)
    for (int x = 0; x < cell.size; ++x) {
      float sum = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const vec2 p((x + (sx + .5f) / kSamples) / cell.size * 2 - 1,
                       1 - (y + (sy + .5f) / kSamples) / cell.size * 2);
          sum += std::clamp(cover(p), 0.f, 1.f);
        }
      const auto a = uint8_t(std::lround(sum / (kSamples * kSamples) * 255));
      atlas.pixels[size_t(cell.y + y) * atlas.width + cell.x + x] = {a, a, a, a};
    }
}

float Soft(float distance, float edge) { return 1 - smoothstep(-edge, edge, distance); }

float Segment(vec2 p, vec2 a, vec2 b) {
  const vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
  return glm::length(p - a - ab * t);
}

}  // namespace

void CloudShape(Kit& k, int shape) {
  struct Puff {
    float x, y, z, r;
  };
  static const std::vector<Puff> kShapes[kCloudShapes] = {
      {{0, .9f, 0, 1.6f},
       {-1.7f, .6f, .2f, 1.2f},
       {1.8f, .6f, -.1f, 1.25f},
       {-.6f, 1.6f, -.3f, 1.1f},
       {.9f, 1.5f, .3f, 1},
       {-2.9f, .4f, 0, .7f},
       {3, .4f, .1f, .75f}},
      {{-3.6f, .5f, 0, .9f},
       {-2.2f, .8f, .2f, 1.3f},
       {-.6f, 1.1f, -.2f, 1.6f},
       {1.1f, .9f, .2f, 1.4f},
       {2.7f, .7f, -.1f, 1.2f},
       {4.1f, .4f, .1f, .8f},
       {-1.3f, 1.9f, 0, 1},
       {.6f, 2.1f, .1f, 1.1f},
       {2, 1.7f, -.2f, .8f}},
      {{0, .7f, 0, 1.1f}, {-1.1f, .45f, .1f, .8f}, {1.2f, .45f, -.1f, .85f}, {.3f, 1.3f, 0, .75f}},
  };
  for (const Puff& p : kShapes[std::clamp(shape, 0, kCloudShapes - 1)])
    k.Ball({p.x, p.y, p.z}, vec3(p.r, p.r * .8f, p.r * .9f), kCloud, kCloudShade);
  // A flat underside: a squat pad along the bottom, shaded like the puffs' undersides.
  const float width = shape == 1 ? 8.4f : shape == 2 ? 2.4f : 6;
  k.Ball({0, .35f, 0}, {width / 2, .35f, shape == 2 ? .7f : 1.1f}, kCloud, kCloudShade);
}

const std::vector<AtlasCell>& WeatherCells() {
  static const std::vector<AtlasCell> kCells = {{"rain-drop", 0, 0, 128},        {"snow-flake", 128, 0, 128},
                                                {"rain-splash", 0, 128, 128},    {"exhaust-puff", 128, 128, 128},
                                                {"headlight-beam", 256, 0, 128}, {"glow", 256, 128, 128}};
  return kCells;
}

Image WeatherAtlas() {
  Image atlas(kWeatherAtlasWidth, kWeatherAtlasHeight, {0, 0, 0, 0});
  const auto& cells = WeatherCells();
  if (cells.size() != 6) throw std::logic_error("the weather atlas draws six cells");
  const float edge = 2.f / 128;  // a pixel and a bit, in cell units
  // A thin streak, thicker and brighter at its lower end where the drop is.
  Paint(atlas, cells[0], [&](vec2 p) {
    const float width = glm::mix(.02f, .09f, std::clamp((.85f - p.y) / 1.6f, 0.f, 1.f));
    return Soft(Segment(p, {0, .85f}, {0, -.75f}) - width, edge) *
           glm::mix(.35f, 1.f, std::clamp((.8f - p.y) / 1.5f, 0.f, 1.f));
  });
  // Six arms with side twigs round a hexagonal heart, over a faint round halo so it reads when small.
  Paint(atlas, cells[1], [&](vec2 p) {
    float d = 1e9f;
    for (int i = 0; i < 6; ++i) {
      const float a = i * kPi / 3;
      const vec2 arm(std::cos(a), std::sin(a)), side(-arm.y, arm.x);
      d = std::min(d, Segment(p, vec2(0), arm * .82f));
      for (float at : {.4f, .62f})
        for (float s : {-1.f, 1.f}) d = std::min(d, Segment(p, arm * at, arm * (at + .17f) + side * s * .17f));
    }
    const float crystal = Soft(d - .055f, edge), heart = Soft(glm::length(p) - .2f, edge);
    const float halo = .25f * (1 - smoothstep(.2f, .95f, glm::length(p)));
    return std::max({crystal, heart, halo});
  });
  // A ring of water thrown up where a drop lands, seen from the camera's slant: flattened, with droplets.
  Paint(atlas, cells[2], [&](vec2 p) {
    const vec2 q(p.x, (p.y + .35f) * 2.4f);
    const float ring = Soft(std::abs(glm::length(q) - .7f) - .07f, edge * 2.4f) * (q.y > -.2f ? 1.f : .55f);
    float drops = 0;
    for (float x : {-.55f, -.2f, .25f, .6f})
      drops = std::max(drops, Soft(glm::length(p - vec2(x, .15f + .3f * (1 - std::abs(x)))) - .07f, edge));
    return std::max(ring, drops);
  });
  // A soft cotton puff of three overlapping rounds, denser in the middle.
  Paint(atlas, cells[3], [&](vec2 p) {
    float c = 0;
    for (vec3 b : {vec3(0, 0, .62f), vec3(-.38f, -.18f, .42f), vec3(.4f, -.12f, .45f), vec3(.1f, .35f, .4f)})
      c = std::max(c, 1 - smoothstep(b.z * .55f, b.z, glm::length(p - vec2(b))));
    return c;
  });
  // A beam widening up the cell from the lamp at its foot, brightest near the lamp; laid flat on the road in
  // front of a car at night, pointing where it drives.
  Paint(atlas, cells[4], [&](vec2 p) {
    const float along = (p.y + .95f) / 1.9f, half = .12f + .75f * along;
    const float across = 1 - smoothstep(half * .55f, half, std::abs(p.x));
    return across * (1 - smoothstep(.55f, 1.f, along)) * smoothstep(0.f, .06f, along) * (1 - .45f * along);
  });
  // A round glow fading to nothing at the edge, for halos round lit windows and lamps.
  Paint(atlas, cells[5], [&](vec2 p) {
    const float r = glm::length(p);
    return std::pow(std::max(0.f, 1 - r), 2.2f);
  });
  return atlas;
}

void WriteWeatherAtlas(const std::string& folder) {
  WeatherAtlas().Save(folder + "/weather.png");
  std::string json =
      fmt::format("{{\n  \"size\": [{}, {}],\n  \"cells\": [\n", kWeatherAtlasWidth, kWeatherAtlasHeight);
  const auto& cells = WeatherCells();
  for (size_t i = 0; i < cells.size(); ++i) {
    const AtlasCell& c = cells[i];
    const float w = float(kWeatherAtlasWidth), h = float(kWeatherAtlasHeight);
    json += fmt::format("    {{\"name\": \"{}\", \"min\": [{}, {}], \"max\": [{}, {}]}}{}\n", c.name, c.x / w, c.y / h,
                        (c.x + c.size) / w, (c.y + c.size) / h, i + 1 < cells.size() ? "," : "");
  }
  json += "  ]\n}\n";
  std::ofstream out(folder + "/weather.json");
  if (!(out << json)) throw std::runtime_error("cannot write " + folder + "/weather.json");
}

}  // namespace bake
