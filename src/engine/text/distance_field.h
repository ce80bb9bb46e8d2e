// Signed distance fields made from glyph outlines: exact distances to the outline's segments (curves are
// cut into short lines first), inside by the non-zero winding rule. Used by Font at bake and run time.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct OutlineSegment {
  float x0, y0, x1, y1;  // pixels, y up
};

struct DistanceField {
  int width = 0, height = 0;
  int left = 0, top = 0;        // pixels from the origin to the field's top-left corner, y up
  std::vector<uint8_t> pixels;  // rows from the top: 128 on the edge, +-128 at `spread` pixels, inside higher
};

// False when the outline is empty. The field reaches `spread` pixels beyond the outline's bounds.
bool MakeDistanceField(const std::vector<OutlineSegment>& segments, int spread, DistanceField& out);

}  // namespace engine
