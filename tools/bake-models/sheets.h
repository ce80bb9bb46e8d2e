// Contact sheets for review: breeds, coats, levels of detail and clips as strips of frames, drawn off screen.
#pragma once

#include <string>

#include "studio.h"

namespace bake {

// Throws std::runtime_error when a picture cannot be written.
void WriteSheets(const std::string& folder, Studio& studio);

}  // namespace bake
