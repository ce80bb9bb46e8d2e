/*
 * Turns sets of animation clips into bytes and back. Encoding checks the set, packs its poses and
 * writes the fields in a fixed order; decoding reads them in that same order, regroups each clip's
 * poses by bone and runs the same check last. A field added on one side therefore has to be added
 * at the same place on the other. Inconsistencies found on the way are thrown as ModelFormatError.
 */
#include "engine/model/animation_file.h"

#include <algorithm>
#include <cmath>

#include "engine/model/binary_io.h"
#include "engine/model/model_file.h"

namespace engine {

float Clip::Duration() const {
  // Returns early because frameCount - 1 is unsigned and would wrap to 4294967295. Otherwise 31
  // frames at 30 per second last 1 second when played once and 31/30 when looping.
  if (frameCount == 0) return 0;
  return float(looping ? frameCount : frameCount - 1) / frameRate;
}

// The result is a column: frame f has its value at curves[f * curveNames.size() + index]. It is -1
// for an unknown name, so test it before indexing.
int Clip::CurveIndex(std::string_view wanted) const {
  for (size_t i = 0; i < curveNames.size(); ++i)
    if (curveNames[i] == wanted) return int(i);
  return -1;
}

const Clip* AnimationSet::Find(std::string_view wanted) const {
  for (const Clip& clip : clips)
    if (clip.name == wanted) return &clip;
  return nullptr;
}

namespace {

constexpr float kQuaternionUnit = 32767;

}  // namespace

PackedBonePose PackPose(const BonePose& pose) {
  // q and -q are the same turn; keeping w positive lets neighbouring frames interpolate the short way.
  glm::quat q = glm::normalize(pose.rotation);
  if (q.w < 0) q = -q;
  PackedBonePose packed;
  const float parts[4] = {q.x, q.y, q.z, q.w};
  // Scaling maps -1..1 onto -32767..32767; 0.5 becomes 16383.5 and rounds away from zero to 16384.
  for (int i = 0; i < 4; ++i)
    packed.rotation[i] = int16_t(std::lround(std::clamp(parts[i], -1.f, 1.f) * kQuaternionUnit));
  for (int i = 0; i < 3; ++i) packed.scale[i] = ToHalf(pose.scale[i]), packed.offset[i] = ToHalf(pose.offset[i]);
  return packed;
}

BonePose UnpackPose(const PackedBonePose& packed) {
  BonePose pose;
  // Packed order is x, y, z, w, but this constructor takes w first.
  glm::quat q(packed.rotation[3] / kQuaternionUnit, packed.rotation[0] / kQuaternionUnit,
              packed.rotation[1] / kQuaternionUnit, packed.rotation[2] / kQuaternionUnit);
  // Rounding to 16 bits leaves the length slightly off 1, hence the second normalise; four zeros
  // become no turn at all.
  pose.rotation = glm::length(q) > 0 ? glm::normalize(q) : glm::quat(1, 0, 0, 0);
  for (int i = 0; i < 3; ++i) pose.scale[i] = FromHalf(packed.scale[i]), pose.offset[i] = FromHalf(packed.offset[i]);
  return pose;
}

// Regroups rows from frame order to bone order. With 3 frames and 2 bones of which only bone 0
// turns, rotations_ gets three entries for bone 0 and one for bone 1, so their tracks start at 0
// and 3. With no frames bones_ is zeroed too, so the loop never reads rows[b].
PackedPoses::PackedPoses(std::span<const PackedBonePose> rows, uint32_t frames, uint32_t bones)
    : frames_(frames), bones_(frames == 0 ? 0 : bones) {
  if (rows.size() != size_t(frames) * bones) throw ModelFormatError("a clip has the wrong number of bone poses");
  tracks_.resize(bones_);
  for (uint32_t b = 0; b < bones_; ++b) {
    Track& track = tracks_[b];
    const PackedBonePose& first = rows[b];
    for (uint32_t f = 1; f < frames; ++f) {
      const PackedBonePose& pose = rows[size_t(f) * bones + b];
      // The comparison is exact but on packed values, so a movement too small to survive packing
      // counts as still.
      track.rotates = track.rotates || pose.rotation != first.rotation;
      track.scales = track.scales || pose.scale != first.scale;
      track.moves = track.moves || pose.offset != first.offset;
    }
    track.rotation = static_cast<uint32_t>(rotations_.size());
    track.scale = static_cast<uint32_t>(scales_.size());
    track.offset = static_cast<uint32_t>(offsets_.size());
    for (uint32_t f = 0; f < frames; ++f) {
      const PackedBonePose& pose = rows[size_t(f) * bones + b];
      if (f == 0 || track.rotates) rotations_.push_back(pose.rotation);
      if (f == 0 || track.scales) scales_.push_back(pose.scale);
      if (f == 0 || track.moves) offsets_.push_back(pose.offset);
    }
  }
  rotations_.shrink_to_fit();
  scales_.shrink_to_fit();
  offsets_.shrink_to_fit();
}

// A still value is read at its start whatever the frame: in the constructor's example At(2, 0)
// reads rotation 2 and At(2, 1) reads rotation 3. The frame must be below Frames() and the bone
// below Bones().
PackedBonePose PackedPoses::At(uint32_t frame, uint32_t bone) const {
  const Track& track = tracks_[bone];
  return {rotations_[track.rotation + (track.rotates ? frame : 0)], scales_[track.scale + (track.scales ? frame : 0)],
          offsets_[track.offset + (track.moves ? frame : 0)]};
}

namespace {

void Check(const AnimationSet& set) {
  const size_t bones = set.boneNames.size();
  for (const Clip& clip : set.clips) {
    // Written as a negation so that NaN is refused along with zero and negatives; it comes first
    // because Duration() divides by the rate.
    if (!(clip.frameRate > 0)) throw ModelFormatError("clip " + clip.name + " has no frame rate");
    if (!clip.frames.empty() && !clip.packed.Empty())
      throw ModelFormatError("clip " + clip.name + " holds its poses twice");
    if (clip.PoseCount() != size_t(clip.frameCount) * bones)
      throw ModelFormatError("clip " + clip.name + " has the wrong number of bone poses");
    if (clip.curves.size() != size_t(clip.frameCount) * clip.curveNames.size())
      throw ModelFormatError("clip " + clip.name + " has the wrong number of curve values");
    for (const ClipEvent& event : clip.events)
      if (event.time < 0 || event.time > clip.Duration())
        throw ModelFormatError("clip " + clip.name + " has event " + event.name + " outside it");
  }
}

}  // namespace

std::vector<uint8_t> EncodeAnimations(const AnimationSet& set) {
  Check(set);
  ByteWriter out;
  out.Put(kAnimationMagic);
  out.Put(kAnimationVersion);
  out.Put(uint32_t(set.boneNames.size()));
  for (const std::string& name : set.boneNames) out.PutString(name);
  out.Put(uint32_t(set.clips.size()));
  for (const Clip& clip : set.clips) {
    out.PutString(clip.name);
    out.Put(clip.frameRate);
    out.Put(uint8_t(clip.looping));
    out.Put(clip.speed);
    out.Put(clip.frameCount);
    // Check has let at most one form hold poses, so only one of these loops adds rows. Poses
    // already packed go out without a second rounding.
    std::vector<PackedBonePose> packed;
    packed.reserve(clip.PoseCount());
    for (uint32_t f = 0; f < clip.packed.Frames(); ++f)
      for (uint32_t b = 0; b < clip.packed.Bones(); ++b) packed.push_back(clip.packed.At(f, b));
    for (const BonePose& pose : clip.frames) packed.push_back(PackPose(pose));
    PutPacked(out, std::span<const PackedBonePose>(packed));
    out.Put(uint32_t(clip.curveNames.size()));
    for (const std::string& name : clip.curveNames) out.PutString(name);
    out.PutArray(std::span<const float>(clip.curves));
    out.Put(uint32_t(clip.events.size()));
    for (const ClipEvent& event : clip.events) {
      out.Put(event.time);
      out.PutString(event.name);
    }
  }
  return out.Bytes();
}

AnimationSet DecodeAnimations(std::span<const uint8_t> bytes) {
  ByteReader in(bytes);
  if (in.Get<uint32_t>() != kAnimationMagic) throw ModelFormatError("not an animation file");
  if (uint32_t version = in.Get<uint32_t>(); version != kAnimationVersion)
    throw ModelFormatError("animation file version " + std::to_string(version) + ", expected " +
                           std::to_string(kAnimationVersion));
  // Bounds a count before anything is resized for it: with 100 bytes left, count(8) accepts at
  // most 12. The argument is a lower bound on an entry's size; a clip's fixed fields and length
  // prefixes alone take 37 bytes, above the 32 used for it.
  auto count = [&](size_t leastBytesEach) {
    uint32_t n = in.Get<uint32_t>();
    if (n > in.Remaining() / leastBytesEach) throw ModelFormatError("count runs past the end");
    return n;
  };
  AnimationSet set;
  set.boneNames.resize(count(4));
  for (std::string& name : set.boneNames) name = in.GetString();
  set.clips.resize(count(32));
  for (Clip& clip : set.clips) {
    clip.name = in.GetString();
    clip.frameRate = in.Get<float>();
    clip.looping = in.Get<uint8_t>() != 0;
    clip.speed = in.Get<float>();
    clip.frameCount = in.Get<uint32_t>();
    const std::vector<PackedBonePose> rows = GetPacked<PackedBonePose>(in);
    if (rows.size() != size_t(clip.frameCount) * set.boneNames.size())
      throw ModelFormatError("clip " + clip.name + " has the wrong number of bone poses");
    // Kept packed: the sampler unpacks what it reads.
    clip.packed = PackedPoses(rows, clip.frameCount, uint32_t(set.boneNames.size()));
    clip.curveNames.resize(count(4));
    for (std::string& name : clip.curveNames) name = in.GetString();
    clip.curves = in.GetArray<float>();
    clip.events.resize(count(8));
    for (ClipEvent& event : clip.events) {
      event.time = in.Get<float>();
      event.name = in.GetString();
    }
  }
  if (in.Remaining()) throw ModelFormatError("bytes left after the animations");
  // Frame rates, curve counts and event times were stored unexamined above and are tested here.
  Check(set);
  return set;
}

AnimationSet ReadAnimations(const std::string& path) {
  return DecodeFile(path, [](std::span<const uint8_t> bytes) { return DecodeAnimations(bytes); });
}

// Encoding finishes before the file is opened, so a set that fails the check leaves an existing
// file as it was.
void WriteAnimations(const std::string& path, const AnimationSet& set) { WriteFileBytes(path, EncodeAnimations(set)); }

}  // namespace engine
