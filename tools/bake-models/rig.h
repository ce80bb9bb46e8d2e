// Props that move in parts: a vehicle's wheels and doors, a pigeon's head and wings. A Rig names the bones of
// one such prop and remembers which of the kit's vertices each part built, so that the prop is sculpted and lit
// whole and then exported skinned, every vertex to the one bone of its part. Lives while its prop is built.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/model/animation_file.h"
#include "engine/model/model_file.h"
#include "hotel_kit.h"

namespace bake {

class Rig {
 public:
  Rig() { myBones.push_back({"root", -1, vec3(0)}); }
  // A bone turning about `pivot` (prop units, rest pose), child of `parent`; returns its index.
  int Bone(const std::string& name, int parent, vec3 pivot);
  // Whatever `build` adds to the kit's props moves with `bone`; everything else stays on the root.
  template <class F>
  void Part(Kit& k, int bone, F build) {
    const size_t from = k.props.vertices.size();
    build();
    mySpans.push_back({from, k.props.vertices.size(), bone});
  }
  const std::vector<engine::ModelBone>& Bones() const { return myBones; }
  int Find(const std::string& name) const;
  // The bone of each of the kit's prop vertices.
  std::vector<uint8_t> BoneOfVertex(size_t count) const;

 private:
  struct Span {
    size_t from, to;
    int bone;
  };
  std::vector<engine::ModelBone> myBones;
  std::vector<Span> mySpans;
};

// The kit (already lit) as a prop with the rig's skeleton: parts "ground" and "props" like any prop, each
// vertex's skin naming its bone at full weight. Throws std::runtime_error past 16-bit indices or kModelMaxBones.
engine::Model ExportRigged(const Kit& kit, const Rig& rig, const std::string& name);

// A copy of `model` with its vertices moved into `pose` (one pose per bone), for pictures and checks.
engine::Model Posed(const engine::Model& model, std::span<const engine::BonePose> pose);

// A clip sampled from `pose(t)` (t in 0..1 over the clip) at 30 frames a second.
template <class F>
engine::Clip SampleRigClip(const std::string& name, float seconds, bool looping, size_t bones, F pose) {
  engine::Clip clip;
  clip.name = name;
  clip.looping = looping;
  clip.frameCount = std::max(2u, uint32_t(std::lround(seconds * clip.frameRate)));
  for (uint32_t f = 0; f < clip.frameCount; ++f) {
    std::vector<engine::BonePose> row(bones);
    pose(looping ? float(f) / clip.frameCount : float(f) / (clip.frameCount - 1), row);
    clip.frames.insert(clip.frames.end(), row.begin(), row.end());
  }
  return clip;
}

// Faults a rigged prop must not have: a bone without vertices (unless `empty` allows it), a part whose mesh
// has no area, a clip with no frames or rows of the wrong length, a pose that is not finite.
std::vector<std::string> CheckRigged(const engine::Model& model, const engine::AnimationSet* clips,
                                     std::span<const std::string> bonesWithoutMesh = {});

}  // namespace bake
