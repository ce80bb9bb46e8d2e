// Contact sheets of props or whole rooms, drawn from the game's fixed camera angle, labelled with their names.
#pragma once

#include <string>
#include <vector>

#include "engine/model/model_file.h"

namespace bake {

// Needs a current GLES 3 context. Throws std::runtime_error when the picture cannot be written.
void WritePropSheet(const std::string& path, const std::vector<engine::Model>& props, int columns = 6);

}  // namespace bake
