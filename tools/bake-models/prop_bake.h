// Baking the prop catalogue: every prop built, lit by itself and, when a folder is given, written there with
// catalogue.txt listing them.
#pragma once

#include <string>
#include <vector>

#include "engine/model/model_file.h"

namespace bake {

// Throws std::runtime_error naming the first prop that failed.
std::vector<engine::Model> BakeProps(const std::string& folder, int threads);

}  // namespace bake
