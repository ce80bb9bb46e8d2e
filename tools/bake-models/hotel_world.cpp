// The world around the hotel, the same at every level: the road along z with its lanes and pavements, the
// cross street at z 18.2, lawns to the edge of what the camera can reach, trees, houses in their gardens, parks,
// the streets' furniture (houses.h) and parked cars.
#include "hotel_levels.h"
#include "houses.h"
#include "props.h"
#include "vehicles.h"

namespace bake {

namespace {

constexpr float kLawnTexel = 1.25f;  // world units
constexpr uint32_t kTarmac = 0xa3a3bd, kPaint = 0xfdf4e2, kPaving = 0xf4e5d4, kJoints = 0xdcc8b8;

bool OnHotelGrounds(vec2 p) { return kHotelGrounds.Contains(p); }

void Paving(Kit& k, vec2 lo, vec2 hi) {
  k.Tile(lo, hi, 2, Rgb(kJoints));
  const float slab = 2.5f;
  for (float x = lo.x; x < hi.x - .01f; x += slab)
    for (float z = lo.y; z < hi.y - .01f; z += slab)
      k.Tile({x + .05f, z + .05f}, {std::min(x + slab, hi.x) - .05f, std::min(z + slab, hi.y) - .05f}, 3,
             Rgb(kPaving) * k.random(.975f, 1.01f));
}

void Kerb(Kit& k, vec2 a, vec2 b) {
  k.Box({(a.x + b.x) / 2, -.2f, (a.y + b.y) / 2}, {b.x - a.x + .4f, .36f, b.y - a.y + .4f}, .1f, kWhite);
}

void Streets(Kit& k) {
  const Rect& w = kWorldBounds;
  k.Tile({-56, w.lo.y}, {-45, w.hi.y}, 1, Rgb(kTarmac)), k.Tile({-45, 14.7f}, {w.hi.x, 21.7f}, 1, Rgb(kTarmac));
  Paving(k, {-45, w.lo.y}, {-40, 14.7f}), Paving(k, {-40, 12.2f}, {w.hi.x, 14.7f});
  Paving(k, {-45, 21.7f}, {w.hi.x, 24.2f}), Paving(k, {-45, 24.2f}, {-40, w.hi.y});
  Paving(k, {-58.5f, w.lo.y}, {-56, w.hi.y});
  Kerb(k, {-45, w.lo.y}, {-45, 14.7f}), Kerb(k, {-45, 14.7f}, {w.hi.x, 14.7f});
  Kerb(k, {-45, 21.7f}, {w.hi.x, 21.7f}), Kerb(k, {-45, 21.7f}, {-45, w.hi.y}), Kerb(k, {-56, w.lo.y}, {-56, w.hi.y});
  for (float z = w.lo.y + 1; z < w.hi.y; z += 4.5f)  // the lanes' middle line, broken at the crossing
    if (z < 9 || z > 17) k.Mat({-50.5f, z}, {.15f, 1.1f}, .15f, 2, kButter);
  for (float x = -36; x < w.hi.x; x += 4.5f) k.Mat({x, 18.2f}, {1.1f, .15f}, .15f, 2, kButter);
  for (int i = 0; i < 5; ++i) k.Tile({-44.2f, 15.4f + i * 1.22f}, {-40.6f, 16.1f + i * 1.22f}, 2, Rgb(kPaint));
  for (int i = 0; i < 8; ++i) k.Tile({-55.2f + i * 1.24f, 11.6f}, {-54.5f + i * 1.24f, 14.6f}, 3, Rgb(kPaint));
  for (float z = w.lo.y + 10; z < w.hi.y; z += 16) k.At(-44, z, 0, [&] { GlowingStreetLamp(k); });
  for (float z = w.lo.y + 10; z < w.hi.y; z += 16) k.At(-57.4f, z, 180, [&] { GlowingStreetLamp(k); });
  for (float x = -28.5f; x < w.hi.x; x += 16.5f) k.At(x, 13.9f, 0, [&] { GlowingStreetLamp(k); });
  for (float x = -20; x < w.hi.x; x += 16.5f) k.At(x, 22.9f, 180, [&] { GlowingStreetLamp(k); });
  k.At(-43.6f, 13.2f, 40, [&] { Hydrant(k); });
  // Parked cars along the far kerb; the moving traffic is the game's.
  const uint32_t colours[] = {0xf79fb4, kSky, kMint, kLilac, kButter};
  int i = 0;
  for (float z = w.lo.y + 14; z < w.hi.y; z += 27, ++i)
    if (z < 8 || z > 28) k.At(-54.2f, z, 180, [&] { CarBody(k, Body(i % 5), colours[i % 5], false); });
}

void Lawns(Kit& k) {
  const Rect& w = kWorldBounds;
  const float cell = 5;
  for (float x = w.lo.x; x < w.hi.x; x += cell)
    for (float z = w.lo.y; z < w.hi.y; z += cell) {
      const vec2 mid(x + cell / 2, z + cell / 2);
      if (OnHotelGrounds(mid)) continue;
      const int parity = int(std::floor(x / cell) + std::floor(z / cell)) & 1;
      // Small tiles, so that the light baked into their corners draws a tree's shadow where it falls.
      for (float dx = 0; dx < cell; dx += kLawnTexel)
        for (float dz = 0; dz < cell; dz += kLawnTexel)
          k.Tile({x + dx, z + dz}, {x + dx + kLawnTexel, z + dz + kLawnTexel}, 0, Rgb(parity ? 0xa4d674 : 0x9dd16f));
    }
}

bool Clear(vec2 p) {
  const bool road = p.x > -60 && p.x < -38;
  const bool crossStreet = p.y > 11 && p.y < 26 && p.x > -60;
  return !road && !crossStreet && !OnHotelGrounds(p) &&
         !(kHotelGrounds.lo.x - 3 < p.x && p.y > -93 && p.y < 13 && p.x < 38);
}

void Scenery(Kit& k) {
  const Rect& w = kWorldBounds;
  Random r{4242};
  // Houses across the road, behind and beside the hotel, so the world goes on.
  const std::vector<vec3>& cottages = HouseSpots();
  for (int i = 0; vec3 c : cottages) k.At(c.x, c.y, c.z, [&] { HouseLot(k, i); }), ++i;
  // Trees in loose groves, thinning out far away.
  for (int i = 0; i < 260; ++i) {
    const vec2 p(r(w.lo.x + 4, w.hi.x - 4), r(w.lo.y + 4, w.hi.y - 4));
    bool nearCottage = false;
    for (vec3 c : cottages) nearCottage |= glm::length(p - vec2(c.x, c.y)) < kLotRadius;
    for (vec3 c : ParkSpots()) nearCottage |= glm::length(p - vec2(c.x, c.z)) < kLotRadius;
    if (!Clear(p) || nearCottage) continue;
    const float kind = r();
    k.At(p.x, p.y, r(0, 360), [&] {
      if (kind < .6f)
        Tree(k, r(.95f, 1.35f), kind < .18f);
      else
        Bush(k, r(.9f, 1.3f), kind < .8f ? kPink : kWhite);
    });
  }
  // Groves between the two rows of houses behind the hotel, the lawn that the camera sees at its far limit
  // and the loose trees leave bare.
  for (vec2 grove : {vec2(34, -121), vec2(62, -124), vec2(4, -121)})
    for (int i = 0; i < 8; ++i) {
      const float a = r(0, 2 * kPi), d = r(1, 6.5f);
      const vec2 p = grove + vec2(std::cos(a), std::sin(a)) * d;
      bool nearLot = false;
      for (vec3 c : cottages) nearLot |= glm::length(p - vec2(c.x, c.y)) < kLotRadius;
      for (vec3 c : ParkSpots()) nearLot |= glm::length(p - vec2(c.x, c.z)) < kLotRadius;
      if (!Clear(p) || nearLot || !w.Contains(p)) continue;
      k.At(p.x, p.y, r(0, 360), [&] {
        if (i < 5)
          Tree(k, r(1, 1.4f), i == 0);
        else
          Bush(k, r(.9f, 1.2f), i == 5 ? kPink : kWhite);
      });
    }
  for (float x = -30; x < w.hi.x - 10; x += 22) k.At(x, 27, 0, [&] { Hedge(k, 14); });
  Meadow(k, w, .03f, 77, [&](vec2 p) {
    for (vec3 c : cottages)
      if (glm::length(p - vec2(c.x, c.y)) < kLotRadius) return false;
    for (vec3 c : ParkSpots())
      if (glm::length(p - vec2(c.x, c.z)) < kLotRadius) return false;
    return Clear(p) || (p.x < -60 && !(p.y > 11 && p.y < 26)) || (p.x > -38 && p.x < kHotelGrounds.lo.x);
  });
}

}  // namespace

void BuildWorld(Kit& k) {
  Lawns(k);
  Streets(k);
  Scenery(k);
  StreetDressing(k);
  Parks(k);
}

}  // namespace bake
