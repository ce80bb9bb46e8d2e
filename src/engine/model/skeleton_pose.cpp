/*
 * Takes a clip from frames to matrices: two neighbouring frames are mixed into a pose, two poses
 * can be mixed into one, and the pose is carried from parent to child to give skin matrices. The
 * functions share no state, and a pose passed as out is resized and overwritten. Events are found
 * separately, from a time window that the caller steps along, so sampling a clip fires none.
 */
#include "engine/model/skeleton_pose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void SampleClip(const Clip& clip, float seconds, size_t boneCount, SkeletonPose& out) {
  // Whatever the clip lacks keeps these defaults: bones past its own count, or everything when it
  // has no frames.
  out.bones.assign(boneCount, BonePose{});
  out.curves.assign(clip.curveNames.size(), 0.f);
  if (clip.frameCount == 0) return;
  const size_t clipBones = clip.PoseCount() / clip.frameCount;
  float at = seconds * clip.frameRate;
  const float last = float(clip.frameCount - 1);
  // The second fmod brings negative times into range: with 10 frames, -1.5 becomes 8.5. At 9.5 a
  // looping clip mixes frame 9 half and half with frame 0.
  if (clip.looping)
    at = std::fmod(std::fmod(at, float(clip.frameCount)) + clip.frameCount, float(clip.frameCount));
  else
    at = std::clamp(at, 0.f, last);
  const uint32_t first = std::min(uint32_t(at), clip.frameCount - 1);
  const uint32_t second = clip.looping ? (first + 1) % clip.frameCount : std::min(first + 1, clip.frameCount - 1);
  const float t = at - first;
  for (size_t b = 0; b < std::min(boneCount, clipBones); ++b) {
    const BonePose p = clip.Pose(first * clipBones + b);
    const BonePose q = clip.Pose(second * clipBones + b);
    out.bones[b] = {glm::slerp(p.rotation, q.rotation, t), glm::mix(p.scale, q.scale, t),
                    glm::mix(p.offset, q.offset, t)};
  }
  const size_t curves = clip.curveNames.size();
  for (size_t c = 0; c < curves; ++c)
    out.curves[c] = std::lerp(clip.curves[first * curves + c], clip.curves[second * curves + c], t);
}

void BlendPoses(const SkeletonPose& a, const SkeletonPose& b, float weight, SkeletonPose& out) {
  weight = std::clamp(weight, 0.f, 1.f);
  const size_t bones = std::min(a.bones.size(), b.bones.size());
  out.bones.resize(bones);
  for (size_t i = 0; i < bones; ++i) {
    glm::quat to = b.bones[i].rotation;
    if (glm::dot(a.bones[i].rotation, to) < 0) to = -to;
    out.bones[i] = {glm::normalize(glm::slerp(a.bones[i].rotation, to, weight)),
                    glm::mix(a.bones[i].scale, b.bones[i].scale, weight),
                    glm::mix(a.bones[i].offset, b.bones[i].offset, weight)};
  }
  const size_t curves = std::min(a.curves.size(), b.curves.size());
  out.curves.resize(curves);
  for (size_t i = 0; i < curves; ++i) out.curves[i] = std::lerp(a.curves[i], b.curves[i], weight);
}

void ComputeSkin(std::span<const ModelBone> bones, const SkeletonPose& pose, const glm::mat4& world,
                 std::span<glm::mat4> out) {
  std::vector<glm::quat> turned(bones.size());
  std::vector<glm::mat4> local(bones.size());
  // A parent must come before its children, since its matrix and rotation are read here as already
  // finished.
  for (size_t i = 0; i < bones.size() && i < out.size(); ++i) {
    const BonePose p = i < pose.bones.size() ? pose.bones[i] : BonePose{};
    const ModelBone& bone = bones[i];
    const glm::vec3 moved = bone.pivot + p.offset;
    const bool isRoot = bone.parent < 0;
    // The parent's scale moves the joint but does not reach the child's own shape: under an
    // unturned parent with its pivot at y 1 and a scale of 2, a child pivot at y 2 goes to 3.
    const glm::vec3 joint = isRoot ? moved : glm::vec3(local[bone.parent] * glm::vec4(moved, 1));
    turned[i] = isRoot ? p.rotation : turned[bone.parent] * p.rotation;
    local[i] = glm::translate(glm::mat4(1), joint) * glm::mat4_cast(turned[i]) * glm::scale(glm::mat4(1), p.scale) *
               glm::translate(glm::mat4(1), -bone.pivot);
    out[i] = world * local[i];
  }
}

void ForEachEvent(const Clip& clip, float from, float to, const std::function<void(const ClipEvent&)>& fire) {
  const float duration = clip.Duration();
  if (!(to > from)) return;
  // A duration of zero would keep the lap loop below from ever advancing, so such a clip is read
  // once. An event exactly at `to` fires now and not in a next window that starts there.
  if (!clip.looping || duration <= 0) {
    for (const ClipEvent& e : clip.events)
      if (e.time > from && e.time <= to) fire(e);
    return;
  }
  // Walk the window lap by lap so that a long frame still fires every plant it passed.
  // Laps are counted whole, so that adding up a float does not drift over a long window.
  const float firstLap = std::floor(from / duration);
  for (int lap = 0; (firstLap + lap) * duration < to; ++lap)
    for (const ClipEvent& e : clip.events)
      if (float t = (firstLap + lap) * duration + e.time; t > from && t <= to) fire(e);
}

}  // namespace engine
