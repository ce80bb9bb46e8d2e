/*
 * Turns outline segments into a byte image that holds, for each pixel centre, the distance to the
 * nearest segment, signed by the winding number. The bounds come first and fix the image's size
 * and origin. Each row then gathers its nearby segments and its crossings, and one sweep from left
 * to right combines them. The sign relies on closed contours.
 */
#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Projects the point onto the segment and clamps to its ends; a segment of no length counts as a
// point. The result stays squared so that the caller takes one root a pixel.
float SquaredDistance(float px, float py, const OutlineSegment& s) {
  const float dx = s.x1 - s.x0, dy = s.y1 - s.y0;
  const float length = dx * dx + dy * dy;
  float t = length > 0 ? ((px - s.x0) * dx + (py - s.y0) * dy) / length : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  const float ex = s.x0 + t * dx - px, ey = s.y0 + t * dy - py;
  return ex * ex + ey * ey;
}

}  // namespace

bool MakeDistanceField(const std::vector<OutlineSegment>& segments, int spread, DistanceField& out) {
  if (segments.empty()) return false;
  float minX = std::numeric_limits<float>::max(), minY = minX;
  float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
  for (const OutlineSegment& s : segments) {
    minX = std::min({minX, s.x0, s.x1});
    maxX = std::max({maxX, s.x0, s.x1});
    minY = std::min({minY, s.y0, s.y1});
    maxY = std::max({maxY, s.y0, s.y1});
  }
  // With spread 8 and x from 0.5 to 10.2, left is -8 and width is 11 + 8 + 8 = 27.
  out.left = static_cast<int>(std::floor(minX)) - spread;
  out.top = static_cast<int>(std::ceil(maxY)) + spread;
  out.width = static_cast<int>(std::ceil(maxX)) + spread - out.left;
  out.height = out.top - (static_cast<int>(std::floor(minY)) - spread);
  out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0);

  const float reach = static_cast<float>(spread);
  std::vector<const OutlineSegment*> near;
  std::vector<std::pair<float, int>> crossings;
  for (int row = 0; row < out.height; ++row) {
    const float py = out.top - row - 0.5f;
    // Only segments within the spread of this row can set a distance below it.
    near.clear();
    crossings.clear();
    for (const OutlineSegment& s : segments) {
      if (std::min(s.y0, s.y1) - reach <= py && std::max(s.y0, s.y1) + reach >= py) near.push_back(&s);
      // Where the row crosses the outline, and which way: the winding number left of each pixel.
      if ((s.y0 <= py) != (s.y1 <= py)) {
        // The ends lie on different sides of the row here, so the divisor is not zero, and a
        // vertex exactly on the row is not counted twice where the outline passes through it.
        const float x = s.x0 + (py - s.y0) / (s.y1 - s.y0) * (s.x1 - s.x0);
        crossings.emplace_back(x, s.y1 > s.y0 ? 1 : -1);
      }
    }
    std::sort(crossings.begin(), crossings.end());
    size_t nextCrossing = 0;
    int winding = 0;
    uint8_t* line = out.pixels.data() + static_cast<size_t>(row) * out.width;
    for (int column = 0; column < out.width; ++column) {
      const float px = out.left + column + 0.5f;
      // Crossings are sorted by x, so the winding number carries over from pixel to pixel.
      while (nextCrossing < crossings.size() && crossings[nextCrossing].first < px) {
        winding += crossings[nextCrossing++].second;
      }
      // Starting at the full spread gives pixels with no segment in reach the extreme value for
      // their side.
      float nearest = reach * reach;
      for (const OutlineSegment* s : near) nearest = std::min(nearest, SquaredDistance(px, py, *s));
      const float distance = std::sqrt(nearest) * (winding != 0 ? 1.0f : -1.0f);
      // With spread 8, a pixel 2 inside gets 128 + 32 = 160; one 8 inside gets 256, which is
      // clamped to 255.
      const float value = 128.0f + distance / reach * 128.0f;
      line[column] = static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
    }
  }
  return true;
}

}  // namespace engine
