// Contact sheets for review: breeds, coats, levels of detail and clips as strips of frames, drawn off screen.
#pragma once

#include <string>

#include "studio.h"

namespace bake {

struct Tile {
  Image image;
  std::string label;
};

// Lays tiles out `columns` wide, each shrunk to `size` pixels (a whole fraction of its own) with its label
// underneath.
Image Grid(const std::vector<Tile>& tiles, int columns, int size);

// Throws std::runtime_error when a picture cannot be written.
void WriteSheets(const std::string& folder, Studio& studio);

}  // namespace bake
