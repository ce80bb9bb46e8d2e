// The shell of each level: floors and walls stamped for the level's theme, walls that stay low wherever a corridor
// or a room lies behind them (the camera looks along +x and -z, so only the building's far edges stand tall), the
// office, the entrance and the grounds around the building. Land that a later level opens is lawn and trees.
#include "hotel_levels.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "prop_catalogue.h"
#include "props.h"
#include "stage_props.h"

namespace bake {

namespace {

using nlohmann::json;

constexpr float kDoorHalf = 2, kLowWall = 1.1f, kTallWall = 3.6f, kWallDepth = .46f;
// A far side with a corridor or a room behind it stands this tall: enough to hang pictures on and to read as a
// room, low enough that a dog walking behind it still shows its back and head.
constexpr float kInnerWall = 2.1f;
constexpr float kTouch = .05f;  // how near a corridor's edge must come to a room's side to open a door in it
const Rect kEntrancePath{{-40, -9.1f}, {-34, -5.1f}};  // from the pavement to the reception's door
const Rect kExitPath{{-40, -18}, {-34, -13}};          // the corridor at z -15.5 out to the pavement
const Rect kPavement{{-45, -90}, {-40, 12.2f}};
constexpr uint32_t kLawn = 0xa4d674, kLawnDark = 0x9dd16f;

uint32_t Hex(const json& j, const std::string& where) {
  const std::string s = j.is_string() ? j.get<std::string>() : "";
  if (s.size() != 7 || s[0] != '#') throw std::runtime_error(where + ": a colour is not #rrggbb");
  return std::stoul(s.substr(1), nullptr, 16);
}

vec2 Pair(const json& j, const std::string& where) {
  if (!j.is_array() || j.size() != 2) throw std::runtime_error(where + ": expected [x, z]");
  return {j[0].get<float>(), j[1].get<float>()};
}

vec3 Mixed(uint32_t a, uint32_t hue, float amount) { return mix(Rgb(a), Rgb(hue), amount); }

using paw::PaintKind;

// The theme's colour of `kind` in `place`, turned `towardsHue` of the way to `hue`, then `towardsWhite` of the
// way to white, then scaled: as a paint, gain x colour + base.
ThemePaint Turned(PaintKind kind, int place, uint32_t hue, float towardsHue, float towardsWhite = 0, float scale = 1) {
  return {paw::PaintGroup(kind, place), scale * (1 - towardsWhite) * (1 - towardsHue),
          scale * ((1 - towardsWhite) * towardsHue * Rgb(hue) + towardsWhite)};
}
ThemePaint Plain(PaintKind kind, int place) { return {paw::PaintGroup(kind, place), 1, vec3(0)}; }

Rect Footprint(const RoomPlan& r) { return {r.centre - r.size * .5f, r.centre + r.size * .5f}; }

// Everything built by the end of level `number`.
struct Plan {
  std::vector<RoomPlan> rooms;
  std::vector<Rect> corridors;
  std::vector<RoomPlan> later;  // rooms of later levels: lawn for now
  const LevelPlan* theme;
  int number;  // 1-based; each renovation dresses the walls more richly
};

Plan PlanOf(const std::vector<LevelPlan>& levels, int number) {
  if (number < 1 || number > int(levels.size())) throw std::runtime_error(fmt::format("no level {}", number));
  Plan p{{}, {}, {}, &levels[number - 1], number};
  for (int i = 0; i < int(levels.size()); ++i) {
    auto& rooms = i < number ? p.rooms : p.later;
    rooms.insert(rooms.end(), levels[i].rooms.begin(), levels[i].rooms.end());
    if (i < number) p.corridors.insert(p.corridors.end(), levels[i].corridors.begin(), levels[i].corridors.end());
  }
  return p;
}

// One side of a room: where it runs, which way its inside faces, and the doors the corridors open in it.
struct Side {
  vec2 from, to;             // world x, z along the inner face
  float heading;             // turns local +x along the side and local +z into the room
  bool back;                 // on the +x or -z side, the far side from the camera
  std::vector<float> doors;  // along the side, from `from`
};

std::vector<Side> SidesOf(const RoomPlan& room, const Plan& plan) {
  const Rect f = Footprint(room);
  // Local +x runs from `from` to `to`; the heading turns local +z inwards.
  std::vector<Side> sides = {{{f.hi.x, f.lo.y}, {f.hi.x, f.hi.y}, -90, true, {}},
                             {{f.lo.x, f.lo.y}, {f.hi.x, f.lo.y}, 0, true, {}},
                             {{f.lo.x, f.hi.y}, {f.lo.x, f.lo.y}, 90, false, {}},
                             {{f.hi.x, f.hi.y}, {f.lo.x, f.hi.y}, 180, false, {}}};
  std::vector<Rect> openings = plan.corridors;
  if (room.id == "reception") openings.push_back(kEntrancePath);
  for (Side& s : sides) {
    const vec2 along = glm::normalize(s.to - s.from);
    const float length = glm::length(s.to - s.from);
    for (const Rect& c : openings) {
      const bool vertical = s.from.x == s.to.x;
      const float at = vertical ? s.from.x : s.from.y;
      const float near = vertical ? std::min(std::abs(c.lo.x - at), std::abs(c.hi.x - at))
                                  : std::min(std::abs(c.lo.y - at), std::abs(c.hi.y - at));
      if (near > kTouch) continue;
      const vec2 a = glm::max(c.lo, glm::min(s.from, s.to)), b = glm::min(c.hi, glm::max(s.from, s.to));
      const float overlap = vertical ? b.y - a.y : b.x - a.x;
      if (overlap < 2 * kDoorHalf) continue;
      const vec2 middle = (a + b) * .5f;
      const float t = glm::dot(vec2(vertical ? s.from.x : middle.x, vertical ? middle.y : s.from.y) - s.from, along);
      s.doors.push_back(std::clamp(t, kDoorHalf + .5f, length - kDoorHalf - .5f));
    }
  }
  return sides;
}

// Whether nothing built (a corridor or a room) stands 2.5 units out from the middle of a side.
bool NothingOutward(const Side& s, vec2 outward, const Plan& plan) {
  const vec2 probe = (s.from + s.to) * .5f + outward * 2.5f;
  for (const Rect& c : plan.corridors)
    if (c.Contains(probe)) return false;
  for (const RoomPlan& r : plan.rooms)
    if (Footprint(r).Contains(probe)) return false;
  return true;
}

// A side is tall only when nothing built lies behind it.
bool NothingBehind(const Side& s, const Plan& plan) {
  if (!s.back) return false;
  return NothingOutward(s, s.heading == -90 ? vec2(1, 0) : vec2(0, -1), plan);
}

// A side with nothing built beyond it is an outside wall of the building.
bool NothingBeyond(const Side& s, const Plan& plan) {
  const vec2 outward = s.heading == -90  ? vec2(1, 0)
                       : s.heading == 0  ? vec2(0, -1)
                       : s.heading == 90 ? vec2(-1, 0)
                                         : vec2(0, 1);
  return NothingOutward(s, outward, plan);
}

// How a side papers its walls: the theme of its place (its room's, or the outside walls') turned well towards
// the room's hue, so that every room reads as its own at a glance while the level's wainscot and caps tie them
// together. Every colour is a paint (the colours passed alongside are not used).
struct Paper {
  ThemePaint paper, stripe, wainscot, panel, cap, trim, books;
  uint32_t hue;
  float stripeWidth;  // each room its own stripe
  int level;
};

void Post(Kit& k, vec3 top, const Paper& p) {
  k.Painted(p.trim, [&] { k.Box({top.x, 0, top.z}, {.7f, top.y + .28f, .7f}, .12f, kWhite); });
  k.Painted(p.cap, [&] { k.Ball(top + vec3(0, .46f, 0), .24f, kWhite); });
}

uint32_t Packed(vec3 c) {
  const auto byte = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

// `place` is the room's own, or the outside walls' for a side that faces out; `along` a side that runs along z.
Paper PaperOf(const RoomPlan& room, const Plan& plan, int index, int place, bool along) {
  static constexpr float kStripes[] = {.7f, .35f, 1.1f, .5f, .9f};
  const uint32_t hue = room.hue;
  return {Turned(along ? PaintKind::kPaperAlong : PaintKind::kPaperAcross, place, hue, .72f, .12f),
          Turned(PaintKind::kStripe, place, hue, .38f, .3f),
          Turned(PaintKind::kWainscot, place, hue, .55f, 0, .92f),
          Turned(PaintKind::kWainscot, place, hue, .55f, 0, .92f * 1.1f),
          Plain(PaintKind::kCap, place),
          Plain(PaintKind::kTrim, place),
          Turned(PaintKind::kWainscot, place, hue, .55f, 0, .92f),
          hue,
          kStripes[index % 5],
          plan.number};
}

// What hangs on a far wall between `a` and `b`: windows on the outer walls, pictures, shelves and sconces on
// the inner ones; richer with every renovation.
void Dressing(Kit& k, float a, float b, float height, const Paper& p, uint32_t seed) {
  Random r{seed};
  const float length = b - a;
  const int pieces = int(length / 4.2f);
  if (pieces < 1) return;
  const uint32_t mount = Packed(Mixed(kWhite, p.hue, .55f) * .85f);
  for (int i = 0; i < pieces; ++i) {
    const float x = a + length * (i + .5f) / pieces;
    const int kind = int(r(0, 3.99f));
    k.At(x, .24f, 0, [&] {
      if (height > 3) {
        if (i % 2 == 0) return Window(k, 2.4f, p.hue);
        Picture(k, 2.3f, kind % 3, mount);
        if (p.level >= 4)
          for (float side : {-1.3f, 1.3f}) k.At(side, 0, 0, [&] { Sconce(k, 2.5f); });
        return;
      }
      if (kind == 3 && p.level >= 2) {
        // A shelf with a pot and a row of books.
        k.Box({0, 1.5f, .05f}, {1.8f, .1f, .4f}, .04f, kWalnut);
        k.Drum({-.55f, 1.6f, .08f}, .16f, .26f, p.hue);
        for (int b = 0; b < 5; ++b)
          k.Painted(b % 2 ? ThemePaint{} : p.books, [&] {
            k.Box({.05f + b * .16f, 1.6f, .08f}, {.13f, .3f + (b % 2) * .06f, .26f}, .02f, p.hue);
          });
        return;
      }
      Picture(k, 1.3f, kind % 3, mount);
      if (p.level >= 5)
        for (float side : {-1.1f, 1.1f}) k.At(side, 0, 0, [&] { Sconce(k, 1.5f); });
    });
  }
}

// A stretch of wall along local x from `a` to `b`, its inner face on z = 0.
void WallRun(Kit& k, float a, float b, float height, bool dressed, const Paper& t, uint32_t seed) {
  const float mid = (a + b) / 2, length = b - a;
  if (length <= 0) return;
  k.Painted(t.paper, [&] { k.Box({mid, 0, -.25f}, {length, height, kWallDepth}, 0, kWhite); });
  k.Painted(t.trim, [&] { k.Box({mid, 0, -.25f}, {length, .22f, .6f}, 0, kWhite); });
  k.glow = kUnshadedMark;
  k.Painted(t.cap, [&] { k.Box({mid, height - .05f, -.25f}, {length + .1f, .22f, .62f}, .1f, kWhite); });
  k.glow = 0;
  if (height < 2) {
    // Low walls show the room's own paper, with the level's wainscot as a skirting and a band of the room's
    // hue under the cap, so that a room reads by its colour from every side.
    k.Painted(t.paper, [&] { k.Panel({a, .22f}, {b, height - .1f}, .01f, kWhite); });
    k.Painted(t.wainscot, [&] { k.Panel({a, .22f}, {b, .5f}, .02f, kWhite); });
    k.Panel({a, height - .38f}, {b, height - .14f}, .02f, t.hue);
    return;
  }
  // The dado: lower at the inner walls, and with panelled wainscot from the third level.
  const float dado = height > 3 ? 1.1f : .8f;
  const int stripes = std::max(1, int(std::round(length / t.stripeWidth)));
  for (int i = 0; i < stripes; ++i)
    k.Painted(i % 2 ? t.stripe : t.paper, [&] {
      k.Panel({a + length * i / stripes, dado}, {a + length * (i + 1) / stripes, height}, 0, kWhite);
    });
  k.Painted(t.wainscot, [&] { k.Panel({a, .22f}, {b, dado}, .01f, kWhite); });
  k.Painted(t.trim, [&] { k.Box({mid, dado - .05f, 0}, {length, .14f, .16f}, 0, kWhite); });
  if (t.level >= 3)
    k.Painted(t.panel, [&] {
      for (float x = a + .9f; x + .6f < b; x += 1.6f) k.Panel({x - .55f, .36f}, {x + .55f, dado - .16f}, .03f, kWhite);
    });
  if (t.level >= 4)  // a picture rail and a crown moulding under the cap
    k.Painted(t.level >= 6 ? ThemePaint{} : t.trim, [&] {
      k.Box({mid, height - .34f, 0}, {length, .18f, .2f}, .05f, t.level >= 6 ? kGold : kWhite);
    });
  if (t.level >= 5)  // pilasters
    k.Painted(t.trim, [&] {
      for (float x = a + 2.1f; x + 1 < b; x += 4.2f) k.Box({x, .22f, 0}, {.32f, height - .5f, .14f}, .04f, kWhite);
    });
  if (dressed) Dressing(k, a, b, height, t, seed);
}

void Walls(Kit& k, const RoomPlan& room, const Plan& plan, int index) {
  int run = 0;
  for (const Side& s : SidesOf(room, plan)) {
    const bool along = s.heading == 90 || s.heading == -90;
    const Paper paper = PaperOf(room, plan, index, NothingBeyond(s, plan) ? paw::kPaintOutside : room.place, along);
    const float length = glm::length(s.to - s.from);
    const bool tall = NothingBehind(s, plan);
    const float height = tall ? kTallWall : s.back ? kInnerWall : kLowWall;
    // The office's far wall carries its clock on a chimney breast instead.
    const bool dressed = s.back && !(room.id == "office" && s.heading == 0);
    k.At(s.from.x, s.from.y, s.heading, [&] {
      std::vector<float> cuts = {0};
      for (float d : s.doors) cuts.push_back(d - kDoorHalf), cuts.push_back(d + kDoorHalf);
      cuts.push_back(length);
      for (size_t i = 0; i + 1 < cuts.size(); i += 2)
        WallRun(k, cuts[i], cuts[i + 1], height, dressed, paper, 17 + index * 7 + run++);
      for (float d : s.doors)
        for (float side : {-1.f, 1.f}) Post(k, {d + side * kDoorHalf, height, -.25f}, paper);
      Post(k, {0, height, -.25f}, paper);
    });
  }
}

// A floor of `place` in `pattern`, its two colours turned towards `hue` (planks `planksTurn` of the way, checks
// and tiles a little more); every plank a shade apart.
void Floor(Kit& k, const Rect& f, const std::string& pattern, int place, uint32_t hue, int layer,
           float planksTurn = .22f) {
  const vec2 size = f.hi - f.lo;
  const PaintKind kinds[2] = {PaintKind::kFloor, PaintKind::kFloorAlternate};
  if (pattern == "planks") {
    for (int row = 0; f.lo.x + row < f.hi.x; ++row)
      for (float z = f.lo.y - row % 3 * 1.4f; z < f.hi.y; z += 4.2f)
        k.Painted(Turned(kinds[row % 2], place, hue, planksTurn, 0, mix(.95f, 1.02f, k.random())), [&] {
          k.Tile({f.lo.x + row, std::max(z, f.lo.y)}, {std::min(f.lo.x + row + 1, f.hi.x), std::min(z + 4.2f, f.hi.y)},
                 layer, vec3(1));
        });
    return;
  }
  const float cell = pattern == "checks" ? 2 : 1.6f;
  const int columns = std::max(1, int(std::round(size.x / cell))), rows = std::max(1, int(std::round(size.y / cell)));
  const float gap = pattern == "tiles" ? .04f : 0;
  for (int i = 0; i < columns; ++i)
    for (int j = 0; j < rows; ++j) {
      const vec2 lo = f.lo + size * vec2(float(i) / columns, float(j) / rows);
      const vec2 hi = f.lo + size * vec2(float(i + 1) / columns, float(j + 1) / rows);
      k.Painted(Turned(kinds[(i + j) % 2], place, hue, .28f), [&] { k.Tile(lo + gap, hi - gap, layer, vec3(1)); });
    }
  if (gap > 0) k.Tile(f.lo, f.hi, layer - 1, Rgb(kWhite) * .9f);
}

// The pool's two lanes of water, one under each row of floats: the water lies on the floor line, so that a
// swimming dog's body below it is hidden and the rest shows afloat, and a tiled rim stands round each lane.
void PoolBasin(Kit& k, const RoomPlan& room) {
  constexpr float kInner = 3.8f, kOuter = 6.9f, kEnd = 7.9f, kRim = .34f;
  constexpr uint32_t kDeep = 0x3fa9d8, kWater = 0x6cc6ee, kShine = 0xc9edfb, kSteel = 0xc9cbd8;
  k.At(room.centre.x, room.centre.y, 0, [&] {
    for (float side : {-1.f, 1.f}) {
      const float middle = side * (kInner + kOuter) / 2, half = (kOuter - kInner) / 2;
      k.Mat({middle, 0}, {half + kRim, kEnd + kRim}, .3f, 9, kWhite);
      k.Mat({middle, 0}, {half, kEnd}, .2f, 10, kDeep);
      k.Mat({middle, 0}, {half - .22f, kEnd - .22f}, .15f, 11, kWater);
      // Glints on the surface, slanted as light on water.
      for (float z = -6.5f; z < 7; z += 2.6f)
        k.Mat({middle + side * .3f * std::sin(z), z}, {.5f, .09f}, .08f, 12, kShine);
      // The rim: low coping on all four sides, with a ladder's rails at the room's far end.
      for (float x : {kInner - kRim / 2, kOuter + kRim / 2})
        k.Box({side * x, 0, 0}, {kRim, .16f, 2 * (kEnd + kRim)}, .06f, kWhite);
      for (float z : {-kEnd - kRim / 2, kEnd + kRim / 2}) k.Box({middle, 0, z}, {2 * half, .16f, kRim}, .06f, kWhite);
      for (float x : {-.35f, .35f})
        k.Rod({{middle + x, .16f, -kEnd + .1f},
               {middle + x, .9f, -kEnd - .05f},
               {middle + x, .9f, -kEnd - .4f},
               {middle + x, .16f, -kEnd - .45f}},
              .05f, kSteel);
    }
  });
}

// From the fourth level the floors are laid with a border round each room: a band in the room's hue, and from
// the sixth a gold fillet inside it.
void FloorBorder(Kit& k, const Rect& f, uint32_t hue, int level) {
  constexpr float kBand = .55f, kFillet = .12f;
  const vec3 band = mix(Rgb(hue), Rgb(kWhite), .25f) * .9f;
  const auto frame = [&](float inset, float width, vec3 colour) {
    const vec2 lo = f.lo + inset, hi = f.hi - inset;
    k.Tile(lo, {hi.x, lo.y + width}, 8, colour), k.Tile({lo.x, hi.y - width}, hi, 8, colour);
    k.Tile({lo.x, lo.y + width}, {lo.x + width, hi.y - width}, 8, colour);
    k.Tile({hi.x - width, lo.y + width}, {hi.x, hi.y - width}, 8, colour);
  };
  frame(0, kBand, band);
  if (level >= 6) frame(kBand + .15f, kFillet, Rgb(kGold));
}

// A rug in the middle of each room in its own colour, a shade darker at the border.
void Rug(Kit& k, const RoomPlan& room) {
  if (room.id == "office" || room.id == "pool" || room.size.x > 20) return;
  k.Mat(room.centre, {3.1f, 4.6f}, .8f, 8, Packed(Rgb(room.hue) * .82f));
  k.Mat(room.centre, {2.8f, 4.3f}, .7f, 9, Packed(mix(Rgb(room.hue), vec3(1), .35f)));
}

void Office(Kit& k) {
  k.At(-5, -27, 0, [&] {
    k.Mat({.6f, -.6f}, {5, 5.6f}, 1, 8, kCoral), k.Mat({.6f, -.6f}, {4.8f, 5.4f}, .8f, 9, kCream);
    k.At(3.2f, 1.6f, -90, [&] {
      const size_t first = k.props.vertices.size();
      OfficeDesk(k);
      k.PaintBuilt(first, kWalnut, Plain(PaintKind::kTable, paw::kPaintOffice));  // its top
      k.At(0, -2, 0, [&] { Pouf(k, kTeal); });
    });
    k.At(-5.6f, -6.8f, 0, [&] { Bookcase(k); }), k.At(6.8f, 7.6f, 0, [&] { Plant(k, kWhite); });
    // The clock hangs on a tall chimney breast in the middle of the far wall, so the wall beside it stays low.
    k.At(0, -9, 0, [&] {
      k.Box({0, 0, -.3f}, {3.4f, kTallWall + .4f, .6f}, .1f, kCream);
      WallClock(k, 3.1f);
    });
  });
}

void Trees(Kit& k, const Rect& area, uint32_t seed) {
  Random r{seed};
  const vec2 size = area.hi - area.lo;
  const int count = std::max(2, int(size.x * size.y / 70));
  for (int i = 0; i < count; ++i) {
    const vec2 p = area.lo + vec2(r(.12f, .88f), r(.12f, .88f)) * size;
    const float kind = r();
    k.At(p.x, p.y, r(0, 360), [&] {
      if (kind < .55f)
        Tree(k, r(.9f, 1.25f), kind < .15f);
      else
        Bush(k, r(.8f, 1.2f), kind < .8f ? kPink : kWhite);
    });
  }
}

void Lawn(Kit& k, const Rect& area, int layer) {
  // The world's lawn in 5-unit squares; small tiles so that the light baked into their corners draws shadows.
  const float cell = 5, texel = 1.25f;
  for (float x = area.lo.x; x < area.hi.x; x += texel)
    for (float z = area.lo.y; z < area.hi.y; z += texel) {
      const int parity = int(std::floor(x / cell) + std::floor(z / cell)) & 1;
      k.Tile({x, z}, {std::min(x + texel, area.hi.x), std::min(z + texel, area.hi.y)}, layer,
             Rgb(parity ? kLawn : kLawnDark));
    }
}

void Grounds(Kit& k) {
  // The entrance: a path from the pavement, a red carpet and the arch.
  const ThemePaint path = Plain(PaintKind::kFloor, paw::kPaintPaths);
  k.Painted(path, [&] {
    k.Mat((kEntrancePath.lo + kEntrancePath.hi) * .5f, (kEntrancePath.hi - kEntrancePath.lo) * .5f, .2f, 4, kCream);
  });
  k.Mat({-37.4f, -7.1f}, {2.6f, 1.3f}, .3f, 8, kBerry);
  k.At(-34.4f, -7.1f, -90, [&] { EntranceArch(k); });
  k.Painted(path,
            [&] { k.Mat((kExitPath.lo + kExitPath.hi) * .5f, (kExitPath.hi - kExitPath.lo) * .5f, .2f, 4, kCream); });
  k.At(-36.3f, 8.6f, -45, [&] { k.Within(Stretch(vec3(.88f)), [&] { BrandedSign(k); }); });
  k.At(-36.1f, 0, 90, [&] { FlowerBed(k, {3.4f, .85f}); }), k.At(-36.1f, -26, 90, [&] { FlowerBed(k, {4, .85f}); });
  k.At(-27.5f, 7.5f, 0, [&] { FlowerBed(k, {4, .85f}); });
  k.At(-39, -.2f, 90, [&] { Hedge(k, 7); }), k.At(-39, -28, 90, [&] { Hedge(k, 17); });
  k.At(-39, -11.1f, 90, [&] { Hedge(k, 2.6f); });
  k.At(-7, 8.5f, 0, [&] { Hedge(k, 18); });
  k.At(-25.5f, 11.2f, 0, [&] { PicketFence(k, 12); }), k.At(-21, 7.8f, 0, [&] { Bench(k); });
  // The icon dogs' lawn: a round of paving for the statues to stand on.
  k.Mat({-15, 8}, {4.6f, 1.8f}, 1.6f, 4, 0xf3e2cc), k.Mat({-15, 8}, {4.2f, 1.4f}, 1.3f, 5, 0xfaf0e0);
  for (float z : {-28.f, -12.f, -2.2f}) k.At(-38.4f, z, 0, [&] { GlowingStreetLamp(k); });
}

}  // namespace

void GlowingStreetLamp(Kit& k) {
  StreetLamp(k);
  k.lamps.push_back(Apply(k.frame, {0, 4.5f, 0}));
  k.AddPerch({0, 5.3f, 0}, 90, "idle", 6);  // on the cap
}

void Meadow(Kit& k, const Rect& area, float perArea, uint32_t seed, const std::function<bool(vec2)>& open) {
  Random r{seed};
  const vec2 size = area.hi - area.lo;
  const int count = int(size.x * size.y * perArea);
  for (int i = 0; i < count; ++i) {
    const vec2 p = area.lo + vec2(r(), r()) * size;
    const float kind = r();
    if (!open(p)) continue;
    if (kind < .2f) {
      Flower(k, {p.x, -.15f, p.y}, kind < .07f ? kWhite : kind < .14f ? kGold : kPink);
      continue;
    }
    for (float lean : {-.2f, 0.f, .2f})
      k.Rod({{p.x + lean * .4f, 0, p.y + lean * .4f}, {p.x + lean, .36f - std::abs(lean) * .5f, p.y + lean}}, .06f,
            0x8ccb62);
  }
}

std::vector<LevelPlan> LoadLevels(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot open " + path);
  const std::string name = path.substr(path.find_last_of('/') + 1);
  json table;
  try {
    table = json::parse(file);
  } catch (const json::parse_error& e) {
    throw std::runtime_error(name + ": " + e.what());
  }
  std::vector<LevelPlan> levels;
  int rooms = 0;  // the rooms' paint places follow the hotel's room order, level by level
  for (const json& row : table.at("levels")) {
    LevelPlan& l = levels.emplace_back();
    l.name = row.value("name", "");
    const std::string where = fmt::format("{}, level {}", name, levels.size());
    try {
      for (const json& r : row.at("rooms")) {
        const bool office = r.at("id") == "office";
        if (!office && ++rooms >= paw::kPaintOffice) throw std::runtime_error(where + ": more rooms than paint places");
        l.rooms.push_back({r.at("id"), Pair(r.at("centre"), where), Pair(r.at("size"), where), Hex(r.at("hue"), where),
                           office ? paw::kPaintOffice : rooms});
      }
      for (const json& c : row.at("corridors")) {
        if (!c.is_array() || c.size() != 4) throw std::runtime_error(where + ": a corridor is not [x0, z0, x1, z1]");
        l.corridors.push_back({{c[0].get<float>(), c[1].get<float>()}, {c[2].get<float>(), c[3].get<float>()}});
      }
      l.floorPattern = row.at("floor").at("pattern");
      if (l.floorPattern != "planks" && l.floorPattern != "checks" && l.floorPattern != "tiles")
        throw std::runtime_error(where + ": unknown floor pattern " + l.floorPattern);
      for (const json& s : row.value("scenery", json::array())) {
        const std::string prop = s.at(0);
        bool known = false;
        for (const PropRecipe& r : PropCatalogue()) known |= prop == r.name;
        if (!known) throw std::runtime_error(fmt::format("{}: no prop \"{}\"", where, prop));
        l.scenery.push_back({prop, {s.at(1).get<float>(), s.at(2).get<float>(), s.at(3).get<float>()}});
      }
    } catch (const json::exception& e) {
      throw std::runtime_error(where + ": " + e.what());
    }
    if (l.rooms.empty()) throw std::runtime_error(where + ": a level opens no room");
  }
  if (levels.size() != 6) throw std::runtime_error(name + ": the hotel has six levels");
  return levels;
}

void BuildLevel(Kit& k, const std::vector<LevelPlan>& levels, int number) {
  const Plan plan = PlanOf(levels, number);
  const LevelPlan& t = *plan.theme;
  // Lawn under everything; floors lie above it.
  Lawn(k, kHotelGrounds, 0);
  for (size_t i = 0; i < plan.rooms.size(); ++i) {
    const RoomPlan& r = plan.rooms[i];
    Floor(k, Footprint(r), t.floorPattern, r.place, r.hue, 7);
    Walls(k, r, plan, int(i));
    Rug(k, r);
    if (number >= 4) FloorBorder(k, Footprint(r), r.hue, number);
    if (r.id == "pool") PoolBasin(k, r);
  }
  for (const Rect& c : plan.corridors) {
    Floor(k, c, "planks", paw::kPaintCorridors, kWhite, 6, 0);
    const vec2 centre = (c.lo + c.hi) * .5f, half = (c.hi - c.lo) * .5f;
    const vec2 runner = half.x < half.y ? vec2(1.35f, half.y - .2f) : vec2(half.x - .2f, 1.35f);
    k.Painted(Plain(PaintKind::kRunner, paw::kPaintCorridors), [&] { k.Mat(centre, runner, .3f, 8, kWhite); });
    k.Painted(Plain(PaintKind::kRunnerMiddle, paw::kPaintCorridors),
              [&] { k.Mat(centre, runner - .2f, .3f, 9, kWhite); });
  }
  Office(k);
  Grounds(k);
  const std::vector<Rect> paths = {kEntrancePath, kExitPath, {{-17.5f, 6}, {-12.5f, 10}}};
  Meadow(k, kHotelGrounds, .035f, 99 + number, [&](vec2 p) {
    auto near = [&](const Rect& r) { return Rect{r.lo - 1.5f, r.hi + 1.5f}.Contains(p); };
    for (const RoomPlan& r : plan.rooms)
      if (near(Footprint(r))) return false;
    for (const Rect& c : plan.corridors)
      if (near(c)) return false;
    for (const Rect& c : paths)
      if (near(c)) return false;
    return p.x > -38.5f;
  });
  for (size_t i = 0; i < plan.later.size(); ++i) Trees(k, Footprint(plan.later[i]), 7 + uint32_t(i) * 31);
  for (const auto& [prop, at] : t.scenery)
    for (const PropRecipe& r : PropCatalogue())
      if (prop == r.name) {
        const bool lamp = prop == "street-lamp";
        k.At(at.x, at.y, at.z, [&] { lamp ? GlowingStreetLamp(k) : r.build(k); });
      }
}

engine::NavBuildInput LevelNavigation(const std::vector<LevelPlan>& levels, int number,
                                      const std::vector<Room>& rooms) {
  const Plan plan = PlanOf(levels, number);
  engine::NavBuildInput nav;
  auto floor = [&](const Rect& r) { engine::AddFloorRectangle(nav, r.lo.x, r.lo.y, r.hi.x, r.hi.y); };
  for (const RoomPlan& r : plan.rooms) floor(Footprint(r));
  for (const Rect& c : plan.corridors) floor(c);
  floor(kEntrancePath), floor(kExitPath), floor(kPavement);
  for (const RoomPlan& r : plan.rooms)
    for (const Side& s : SidesOf(r, plan)) {
      const vec2 along = glm::normalize(s.to - s.from);
      std::vector<float> cuts = {0};
      for (float d : s.doors) cuts.push_back(d - kDoorHalf), cuts.push_back(d + kDoorHalf);
      cuts.push_back(glm::length(s.to - s.from));
      for (size_t i = 0; i + 1 < cuts.size(); i += 2) {
        const vec2 a = s.from + along * cuts[i], b = s.from + along * cuts[i + 1];
        // The wall stands just outside the floor's edge; the box reaches a little into both sides.
        const vec2 lo = glm::min(a, b) - vec2(.3f), hi = glm::max(a, b) + vec2(.3f);
        nav.obstacles.push_back({{lo.x, 0, lo.y}, {hi.x, 1.5f, hi.y}});
      }
    }
  // What stands in a slot is about a unit across; dogs walk up to its edge.
  constexpr float kSlotHalf = .55f;
  for (const RoomPlan& plan : plan.rooms)
    for (const Room& room : rooms)
      if (room.id == plan.id)
        for (vec3 s : room.slots) {
          const vec2 at = plan.centre + vec2(s.x, s.y);
          nav.obstacles.push_back({{at.x - kSlotHalf, 0, at.y - kSlotHalf}, {at.x + kSlotHalf, 1, at.y + kSlotHalf}});
        }
  // The office desk and the entrance arch's pillars.
  nav.obstacles.push_back({{-3.3f, 0, -27.8f}, {-0.3f, 1, -23.2f}});
  for (float z : {-9.3f, -4.9f}) nav.obstacles.push_back({{-34.9f, 0, z - .3f}, {-34.3f, 3, z + .3f}});
  return nav;
}

}  // namespace bake
