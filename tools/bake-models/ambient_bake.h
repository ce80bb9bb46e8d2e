// The props of the world's life: vehicles, pigeons, clouds and a neighbour's house, baked beside the catalogue's props
// into the same folder (rigged ones with their clips in <name>.anim), the weather's particle atlas, and their review
// sheets.
#pragma once

#include <string>
#include <vector>

#include "engine/model/animation_file.h"
#include "engine/model/model_file.h"

namespace bake {

struct AmbientProp {
  engine::Model model;
  engine::AnimationSet clips;  // empty for a prop that only moves whole
};

// Builds, lights and checks every ambient prop; with a `folder`, writes <name>.prop (and <name>.anim where it
// has clips) and the weather atlas there. Throws std::runtime_error naming the prop and its fault.
std::vector<AmbientProp> BakeAmbientProps(const std::string& folder, int threads);

// vehicles-day.png, vehicles-night.png, vehicle-parts.png (wheels turned, doors open), pigeon-clips.png (a strip of
// frames per clip), clouds.png and weather.png into `folder`; needs a GLES context.
void WriteAmbientSheets(const std::string& folder, const std::vector<AmbientProp>& props);

}  // namespace bake

#include "level_bake.h"

namespace bake {
// world-<where>-{day,night}.png: the shared world with the last level's shell (its rooms undressed), seen from
// spots round the hotel out to the camera's reach; needs a GLES context.
void WriteWorldSheets(const std::string& folder, const BakedLevels& levels);
// perches.json in `folder`: every spot of the world where a pigeon may settle, built from the world's recipe,
// and the corner posts of the first level's rooms that stand as high at every level.
void WritePerches(const std::string& folder, const std::vector<LevelPlan>& levels);
}  // namespace bake
