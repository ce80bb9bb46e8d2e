// Contact sheets for review: breeds, coats, levels of detail and clips as strips of frames, drawn off screen.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "dog_clips.h"
#include "dog_model.h"

namespace bake {

// `clips[i]` holds the adult and the puppy clips of `models[i]`. Throws std::runtime_error when no GLES 3
// context can be made or a picture cannot be written.
void WriteSheets(const std::string& folder, const std::vector<DogModel>& models,
                 const std::vector<std::array<BakedClips, 2>>& clips);

}  // namespace bake
