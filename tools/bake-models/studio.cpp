/*
 * Round-trips the dogs and their clips through the file encoders, then renders stills of them.
 * Figure and the Portrait overloads each turn a skeleton pose into skinning matrices, choose a
 * camera and hand both to Shoot, which draws into one of two reused targets and reads the image
 * back. The baked model, clips and GPU dog of a breed share its index in the source list.
 */
#include "studio.h"

#include "dog_export.h"
#include "dog_pose.h"

namespace bake {

namespace {

constexpr float kCameraPitch = 12;   // degrees down, for whole figures
constexpr float kPortraitPitch = 5;  // degrees down, for heads
constexpr float kPortraitYaw = 17;   // degrees the dog turns from the camera

vec3 KeyFor(const Camera& c) { return glm::normalize(-c.right * .55f + c.up * .62f - c.forward * .72f); }

}  // namespace

// The model list is kept by reference, so the caller's vector must outlive the studio and keep its
// order; `clips` needs an entry for every model.
Studio::Studio(const std::vector<DogModel>& models, const std::vector<std::array<BakedClips, 2>>& clips)
    : myModels(models) {
  for (size_t i = 0; i < models.size(); ++i) {
    myBaked.push_back(engine::DecodeModel(engine::EncodeModel(ExportDog(models[i]))));
    myClips.push_back({engine::DecodeAnimations(engine::EncodeAnimations(clips[i][0].set)),
                       engine::DecodeAnimations(engine::EncodeAnimations(clips[i][1].set))});
  }
  // A second loop, so that myBaked has stopped growing and the references passed here are not
  // invalidated by a reallocation.
  for (size_t i = 0; i < models.size(); ++i) myGpu.push_back(std::make_unique<GpuDog>(myBaked[i], models[i]));
}

int Studio::Find(std::string_view id) const {
  for (size_t i = 0; i < myModels.size(); ++i)
    if (myModels[i].breed->id == id) return int(i);
  return -1;
}

Image Studio::Shoot(const DogDraw& d, const Camera& camera, Target& target, bool shadow, int shrink) {
  // The targets are reused, so the previous shot has to be cleared first; the shadow goes in
  // before the dog.
  target.Clear();
  if (shadow) myRenderer.DrawBlobShadows({&d, 1}, camera);
  myRenderer.Draw({&d, 1}, camera, KeyFor(camera));
  return target.Read(shrink);
}

Image Studio::Figure(int dog, int variant, Lod lod, const engine::SkeletonPose& pose, bool puppy, float heading,
                     float halfHeight) {
  const engine::Model& m = myBaked[dog];
  const float size = m.scale * (puppy ? kPuppySize : 1);
  DogDraw d{myGpu[dog].get(), variant, lod, {}, pose.curves.at(0), pose.curves.at(1), 0};
  engine::ComputeSkin(m.bones, pose, TurnY(heading) * Stretch(vec3(size)), d.skin);
  // Aiming at .8 of halfHeight leaves a margin under the feet: at 5 the centre is 4 up, so the
  // ground lies about four fifths of the way down.
  return Shoot(d, Camera({0, halfHeight * .8f, 0}, 180, kCameraPitch, halfHeight, 1), myTile, true, 1);
}

Image Studio::Portrait(int dog, int variant, float tilt, int pixels) {
  const DogModel& source = myModels[dog];
  Pose p = MakePose(source, "stand");
  p.turn[kHead] = {-2, -6, tilt};
  p.scale[kTail] = vec3(.01f);  // it would only peek out behind an ear
  engine::SkeletonPose pose = ToSkeleton(source, p);
  Ground(source, pose, 0);
  return Portrait(dog, variant, pose, pixels);
}

Image Studio::Portrait(int dog, int variant, const engine::SkeletonPose& pose, int pixels) {
  const engine::Model& m = myBaked[dog];
  DogDraw d{myGpu[dog].get(), variant, kHero, {}, pose.curves.at(0), pose.curves.at(1), 0};
  engine::ComputeSkin(m.bones, pose, TurnY(kPortraitYaw) * Stretch(vec3(m.scale)), d.skin);
  // Frame the head with its ears, leaving room below for the shoulders.
  vec3 lo(9), hi(-9);
  const engine::ModelLod& lod = m.lods[kGame];
  const engine::ModelPart& head = lod.parts[kHeadPiece];
  for (uint32_t i = head.firstIndex; i < head.firstIndex + head.indexCount; ++i) {
    const engine::ModelVertex& v = lod.vertices[lod.indices[i]];
    // The third skin byte is the second bone's share: 0 follows the first bone alone, 255 the
    // second.
    const vec3 at = mix(Apply(d.skin[v.skin[0]], engine::RestPosition(v)),
                        Apply(d.skin[v.skin[1]], engine::RestPosition(v)), v.skin[2] / 255.f);
    lo = min(lo, at), hi = max(hi, at);
  }
  // The wider demand wins: a head 1 wide and 1 tall gives .64, and its top then sits .88 of that
  // above the centre.
  const float half = std::max((hi.x - lo.x) * .55f, (hi.y - lo.y) * .64f);
  const Camera camera(
      {(lo.x + hi.x) / 2, std::min(hi.y - half * .88f, (lo.y + hi.y) / 2 - half * .08f), (lo.z + hi.z) / 2}, 180,
      kPortraitPitch, half, 1);
  // Shrinks by whole steps, 4 for 256 pixels; `pixels` must not be 0, and sizes above 1024 stay at
  // 1.
  return Shoot(d, camera, myCard, false, std::max(1, myCard.Width() / pixels));
}

engine::SkeletonPose Studio::ShowStance(int dog, bool puppy) const {
  Pose p = MakePose(myModels[dog], "stand");
  p.turn[kHead] = {-3, -27, 4};
  if (puppy) p = AsPuppy(p);
  engine::SkeletonPose pose = ToSkeleton(myModels[dog], p);
  Ground(myModels[dog], pose, 0);
  return pose;
}

}  // namespace bake
