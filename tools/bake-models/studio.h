// The bake's photo studio: every baked dog uploaded as the game decodes it, one render target and the dog
// shaders, with the standard poses and camera framings. Lives while sheets and portraits are drawn.
#pragma once

#include <memory>
#include <string_view>

#include "dog_clips.h"
#include "dog_draw.h"
#include "dog_model.h"
#include "engine/model/animation_file.h"
#include "engine/model/skeleton_pose.h"

namespace bake {

inline constexpr int kTileSize = 480;  // pixels of one drawn figure before a sheet shrinks it

class Studio {
 public:
  // Needs a current GLES 3 context; `clips[i]` are the adult and puppy clips of `models[i]`.
  Studio(const std::vector<DogModel>& models, const std::vector<std::array<BakedClips, 2>>& clips);

  size_t Count() const { return myModels.size(); }
  const DogModel& Source(int dog) const { return myModels[dog]; }
  const engine::Model& Baked(int dog) const { return myBaked[dog]; }
  const engine::AnimationSet& Clips(int dog, bool puppy) const { return myClips[dog][puppy]; }
  int Find(std::string_view id) const;  // -1 when the breed was not baked

  // The whole dog in `pose`, turned `heading` degrees, in a square `halfHeight` world units high.
  Image Figure(int dog, int variant, Lod lod, const engine::SkeletonPose& pose, bool puppy, float heading,
               float halfHeight);
  // Head and shoulders, framed on the head and ears, `pixels` square on a clear background.
  Image Portrait(int dog, int variant, float tilt, int pixels);
  // The same framing on a pose of the caller's (the host's expressions), grounded or not.
  Image Portrait(int dog, int variant, const engine::SkeletonPose& pose, int pixels);

  // Standing for the camera: the head turned towards it a little; grounded.
  engine::SkeletonPose ShowStance(int dog, bool puppy) const;

 private:
  const std::vector<DogModel>& myModels;
  std::vector<engine::Model> myBaked;
  std::vector<std::array<engine::AnimationSet, 2>> myClips;
  std::vector<std::unique_ptr<GpuDog>> myGpu;
  DogRenderer myRenderer;
  Target myTile{kTileSize, kTileSize, 4};
  Target myCard{1024, 1024, 4};

  Image Shoot(const DogDraw& draw, const Camera& camera, Target& target, bool shadow, int shrink);
};

}  // namespace bake
