// Turning clips into skin matrices: sample a clip at a time, blend two samples, and pose a model's skeleton.
// A SkeletonPose is scratch state that one animated instance keeps and overwrites every frame.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/model/animation_file.h"
#include "engine/model/model_file.h"

namespace engine {

struct SkeletonPose {
  std::vector<BonePose> bones;
  std::vector<float> curves;  // in the order of the sampled clip's curveNames
};

// Looping clips wrap the time; others hold their first and last frames outside their duration.
void SampleClip(const Clip& clip, float seconds, size_t boneCount, SkeletonPose& out);

// weight 0 gives a, 1 gives b; rotations take the short way round. Curves blend where both poses have them.
void BlendPoses(const SkeletonPose& a, const SkeletonPose& b, float weight, SkeletonPose& out);

// One matrix per bone, from rest position to world: out[i] = world * joint * rotation * scale * -pivot, where a
// bone's rotation is its parent's times its own and its joint is its pivot carried by the parent's matrix.
void ComputeSkin(std::span<const ModelBone> bones, const SkeletonPose& pose, const glm::mat4& world,
                 std::span<glm::mat4> out);

// Calls `fire` for each event in (from, to], in order; a looping clip's window may wrap past its end.
void ForEachEvent(const Clip& clip, float from, float to, const std::function<void(const ClipEvent&)>& fire);

}  // namespace engine
