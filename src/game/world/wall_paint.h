// The hotel's theme paint: which theme colour each vertex of the baked hotel shell takes. The bake stamps
// every vertex of a wall, floor, corridor and path with a paint group, and writes how the group's colour
// enters its colour: a gain and a base, both with the sun and sky already multiplied in, so the light still
// reads whatever the colour. The game gives each group its colour from the wall manager's theme and tints
// the stamped vertices (colour = gain x theme colour + base) as a level is read, and again when the theme
// changes. Plain values, no behaviour of their own; header only, as the bake shares it.
//
// A group is a kind of surface (paper, stripe, ...) in a place (the outside walls, a room, the office, the
// corridors, the paths). How the theme's records reach the kinds:
//   a wall group's colour      -> its paper: runs along x take it less shade offset 0 (horizontal walls),
//                                 runs along z less shade offset 2 (vertical walls)
//   white less shade offset 1  -> the white trim of every wall: skirting, rails, pilasters and posts (the top)
//   its stripe, wainscot, cap  -> the tall walls' stripes, the dado and skirting boards, the caps and knobs
//   a ground group's colours   -> a floor's two colours (planks in turn, checks, tiles)
//   the corridors' ground      -> their boards; the runner group -> the runner's edge and middle
//   the entrance path          -> both paths from the pavement; the office table -> the office desk's top
#pragma once

#include <array>
#include <glm/vec3.hpp>

namespace paw {

enum class PaintKind : int {
  kNone = 0,
  kPaperAcross,  // a wall's paper on a run along x
  kPaperAlong,   // along z
  kTrim,
  kStripe,
  kWainscot,
  kCap,
  kFloor,
  kFloorAlternate,
  kRunner,
  kRunnerMiddle,
  kTable,
};
inline constexpr int kPaintKinds = 12;

// Places: the building's outside walls, the ten rooms by number, the office, the corridors, the paths.
inline constexpr int kPaintOutside = 0, kPaintOffice = 11, kPaintCorridors = 12, kPaintPaths = 13;
inline constexpr int kPaintPlaces = 14;
inline constexpr int kPaintGroups = kPaintPlaces * kPaintKinds;

// 0 is no group: the vertex keeps the colour it was baked with.
constexpr int PaintGroup(PaintKind kind, int place) { return place * kPaintKinds + static_cast<int>(kind); }

// A colour (0..1 RGB, as authored) for every group; groups no theme names stay black.
using WallPaint = std::array<glm::vec3, kPaintGroups>;

}  // namespace paw
