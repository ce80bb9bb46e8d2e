// Poses shared by every breed, and what turns one into a skeleton pose: turns in degrees per bone, scales,
// and the few values that the face shader reads (mouth opening, shut eyes). Poses are made on demand while
// clips and pictures are baked and live no longer.
#pragma once

#include <string_view>

#include "dog_model.h"
#include "engine/model/model_file.h"
#include "engine/model/skeleton_pose.h"

namespace bake {

// Positive pitch tips a bone's nose down and swings a leg backwards.
struct Pose {
  std::array<vec3, kBoneCount> turn{};  // pitch, yaw, roll in degrees; the eyes follow kEyeL
  std::array<vec3, kBoneCount> scale;
  vec3 headShift{0};
  vec3 bodyShift{0};     // model units, before the pose is grounded
  float lift = 0;        // how far the lowest point rests above the floor, model units
  float mouthOpen = -1;  // 0 shut .. 1 open; negative means the breed's own
  float eyesShut = 0;    // 0 open .. 1 shut
  Pose() { scale.fill(vec3(1)); }
};

// The curves every dog clip carries, in this order.
inline constexpr std::array<const char*, 2> kCurveNames = {"mouthOpen", "eyesShut"};

// A puppy is an adult pose with these proportions laid over it and kPuppySize overall.
inline constexpr float kPuppySize = .78f;
Pose AsPuppy(Pose pose);

// Held poses: "stand", "sit", "jump", "belly-up", "bow", "eat", "run" (one moment of it). `phase` 0..1 moves
// the tail's wag. Throws std::runtime_error for an unknown name.
Pose MakePose(const DogModel& model, std::string_view name, float phase = 0);

std::vector<engine::ModelBone> Skeleton(const DogModel& model);

// The pose as the engine plays it; the body is not yet grounded.
engine::SkeletonPose ToSkeleton(const DogModel& model, const Pose& pose);

// The lowest point of the crowd mesh, ears and tail left out (they may brush the floor), in the pose; `bone`,
// when given, is set to the bone that carries it.
float LowestPoint(const DogModel& model, const engine::SkeletonPose& pose, int* bone = nullptr);

// Moves the body so that the lowest point rests `lift` above the floor.
void Ground(const DogModel& model, engine::SkeletonPose& pose, float lift);

}  // namespace bake
