// The dog's animations as data: every clip sampled at a fixed rate into keyframes for the shared skeleton,
// fitted to one breed's proportions (its stride sets its walking speed), for an adult or a puppy. Gaits plant
// each paw on the floor and carry it back at exactly the clip's speed, so feet never slide; the bake measures
// that, how far a paw shuffles in a clip on the spot, and the depth of the deepest point below the floor. Made once per
// breed and variant while baking.
#pragma once

#include <functional>
#include <string>

#include "dog_model.h"
#include "engine/model/animation_file.h"
#include "engine/model/skeleton_pose.h"

namespace bake {

struct ClipCheck {
  std::string clip;
  float slide = 0;          // the furthest a planted paw drifts over the floor, model units
  float sink = 0;           // the deepest the dog's lowest point goes below the floor, model units
  int sinkingBone = kBody;  // the bone that carries that point
  float shuffle = 0;        // in a clip on the spot, the furthest a paw drifts while on the floor, model units
};

struct BakedClips {
  engine::AnimationSet set;
  std::vector<ClipCheck> checks;
};

BakedClips BakeClips(const DogModel& model, bool puppy);

// Fills `clip` with keyframes of `poseAt` at `rate` frames a second; a looping clip gets a whole number of
// frames over `duration`, a one-shot one more, on its last moment. The dogs' and the figures' clips share it.
void SampleFrames(engine::Clip& clip, float duration, bool looping, float speed,
                  const std::function<engine::SkeletonPose(float)>& poseAt, float rate);

// How far the ears and the tail follow through: gains in degrees per unit/s² of their roots' acceleration.
struct FollowThrough {
  float looseEarGain = 0;  // drop and rose ears; pricked ones are stiffer and share one gain
  float tailGain = 0;
  float mostSwing = 0;  // degrees that follow-through may add to an ear or the tail
};

// Ears and tail lag behind the motion that carries them: each swings on a damped spring driven by how its root
// accelerates, so a hop flips the ears up and the tail bobs after a landing. Looping clips run the springs for
// a few laps first, so that the loop's seam does not jump.
void SettleEarsAndTail(engine::Clip& clip, const DogModel& model, const FollowThrough& gains);

}  // namespace bake
