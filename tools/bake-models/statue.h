// A breed's statue for the hall of icon dogs: the dog sitting on a plinth, all in pale stone with sun and sky
// baked in, so the game can tint it for a revealed or a completed icon. Made while the breed is baked.
#pragma once

#include "dog_model.h"
#include "engine/model/model_file.h"

namespace bake {

engine::Model BakeStatue(const DogModel& model);

}  // namespace bake
