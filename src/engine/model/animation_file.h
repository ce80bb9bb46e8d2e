// Baked skeletal animation: clips of evenly spaced keyframes, one local transform per bone per frame, with
// named float curves (how far the mouth is open, whether the eyes are shut) and named events (a paw plants).
// The bake tool writes one set per skeleton variant; the game reads it with the model and keeps it as long.
#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>
#include <string>
#include <vector>

namespace engine {

inline constexpr uint32_t kAnimationMagic = 0x41574150;  // "PAWA"
inline constexpr uint32_t kAnimationVersion = 2;         // 2: poses squeezed

// A bone's transform relative to its parent, about its own rest pivot. The scale does not pass to the
// children, only moves their joints; the offset moves the joint itself (the root's offset carries the body).
struct BonePose {
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1};
  glm::vec3 offset{0};
};

// A bone pose as the file keeps it, and as the game holds it: the rotation as a 16-bit normalised
// quaternion with w kept positive, the scale and the offset as half floats. Half the size of a BonePose.
struct PackedBonePose {
  std::array<int16_t, 4> rotation;
  std::array<uint16_t, 3> scale, offset;
};
static_assert(sizeof(PackedBonePose) == 20);

PackedBonePose PackPose(const BonePose& pose);
BonePose UnpackPose(const PackedBonePose& packed);

// A read clip's poses as the game holds them: each bone's rotation, scale and offset kept frame by frame where
// it changes during the clip and once where it holds still, as most offsets and scales and many rotations
// do. A clip takes about a third of the room of its rows.
class PackedPoses {
 public:
  PackedPoses() = default;
  // From `rows`, `frames` rows of one pose for each of `bones` bones; throws ModelFormatError when it holds
  // another number of poses.
  PackedPoses(std::span<const PackedBonePose> rows, uint32_t frames, uint32_t bones);

  bool Empty() const { return bones_ == 0; }
  size_t Count() const { return size_t(frames_) * bones_; }
  uint32_t Frames() const { return frames_; }
  uint32_t Bones() const { return bones_; }
  PackedBonePose At(uint32_t frame, uint32_t bone) const;

 private:
  // Where a bone's values start in each list, and which of them change from frame to frame.
  struct Track {
    uint32_t rotation = 0, scale = 0, offset = 0;
    bool rotates = false, scales = false, moves = false;
  };
  uint32_t frames_ = 0, bones_ = 0;
  std::vector<Track> tracks_;
  std::vector<std::array<int16_t, 4>> rotations_;
  std::vector<std::array<uint16_t, 3>> scales_, offsets_;
};

struct ClipEvent {
  float time = 0;  // seconds from the clip's start
  std::string name;
};

struct Clip {
  std::string name;
  float frameRate = 30;  // frames per second
  bool looping = false;  // a looping clip's last frame leads back into its first
  float speed = 0;       // ground speed the clip is made for, model units per second; 0 for one on the spot
  uint32_t frameCount = 0;
  // frameCount rows of one pose per bone, in one of two forms: `frames` as a clip is made in code (the bake
  // tool, tests), `packed` as it is read from a file. Only one of them is filled.
  std::vector<BonePose> frames;
  PackedPoses packed;
  std::vector<std::string> curveNames;
  std::vector<float> curves;  // frameCount rows of one value per curve
  std::vector<ClipEvent> events;

  // A looping clip lasts frameCount frames; any other ends on its last frame.
  float Duration() const;
  size_t PoseCount() const { return packed.Empty() ? frames.size() : packed.Count(); }
  // The pose at `index` (row * bones + bone) of whichever form the clip holds.
  BonePose Pose(size_t index) const {
    if (packed.Empty()) return frames[index];
    const auto bones = packed.Bones();
    return UnpackPose(packed.At(static_cast<uint32_t>(index / bones), static_cast<uint32_t>(index % bones)));
  }
  int CurveIndex(std::string_view name) const;
};

struct AnimationSet {
  std::vector<std::string> boneNames;  // the skeleton the clips are made for, in its order
  std::vector<Clip> clips;

  const Clip* Find(std::string_view name) const;
};

// Both throw ModelFormatError when the bytes are not an animation set of this version or are inconsistent.
// Rotations are stored as 16-bit normalised quaternions, scales and offsets as half floats, each clip's rows
// squeezed with meshoptimizer's vertex codec.
std::vector<uint8_t> EncodeAnimations(const AnimationSet& set);
AnimationSet DecodeAnimations(std::span<const uint8_t> bytes);

AnimationSet ReadAnimations(const std::string& path);
void WriteAnimations(const std::string& path, const AnimationSet& set);

}  // namespace engine
