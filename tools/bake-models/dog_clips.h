// The dog's animations as data: every clip sampled at a fixed rate into keyframes for the shared skeleton,
// fitted to one breed's proportions (its stride sets its walking speed), for an adult or a puppy. Gaits plant
// each paw on the floor and carry it back at exactly the clip's speed, so feet never slide; the bake measures
// that and the depth of the deepest point below the floor. Made once per breed and variant while baking.
#pragma once

#include <string>

#include "dog_model.h"
#include "engine/model/animation_file.h"

namespace bake {

struct ClipCheck {
  std::string clip;
  float slide = 0;          // the furthest a planted paw drifts over the floor, model units
  float sink = 0;           // the deepest the dog's lowest point goes below the floor, model units
  int sinkingBone = kBody;  // the bone that carries that point
};

struct BakedClips {
  engine::AnimationSet set;
  std::vector<ClipCheck> checks;
};

BakedClips BakeClips(const DogModel& model, bool puppy);

}  // namespace bake
