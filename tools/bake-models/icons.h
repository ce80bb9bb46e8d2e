// The icon dogs of the hall of fame, each drawn from a breed of the table in the coat it wore: a statue for the
// hotel's lawn and portraits for its card and its page. Made with the breeds, from their meshes.
//
// Files: statues/icon-<id>.prop, the dog in pale stone on a plinth with a gold plaque at the front (the game
// tints the stone for a revealed or a completed icon; the pivot is under the plinth's middle, the dog faces +z
// turned 20 degrees to the camera); portraits/icon-<id>.png, -avatar.png and -small.png as for the breeds.
// Ids, in the hall's order: "boji", "balto", "hachiko", "laika".
#pragma once

#include <string>
#include <vector>

#include "dog_model.h"
#include "engine/model/model_file.h"
#include "studio.h"

namespace bake {

// One statue per icon whose breed is among `models`; the others are left out.
std::vector<engine::Model> BakeIconStatues(const std::vector<DogModel>& models);
// Needs a current GLES 3 context.
void WriteIconPortraits(const std::string& folder, Studio& studio);

}  // namespace bake
