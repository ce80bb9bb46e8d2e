/*
 * Turns a dog model into a stone statue on a plinth. The dog is posed sitting and grounded, its
 * game mesh is moved by the bones into fixed vertices, and these join the plinth in one kit, which
 * is then lit and exported as one prop named after the breed.
 */
#include "statue.h"

#include "dog_pose.h"
#include "engine/model/skeleton_pose.h"
#include "hotel_kit.h"
#include "prop_export.h"
#include "prop_light.h"
#include "props.h"

namespace bake {

namespace {
constexpr uint32_t kStone = 0xf1ece4, kPlinth = 0xd9d3cc;
// The height of the two plinth boxes together, .5 + .12; change them and the paws sink or float.
constexpr float kPlinthHeight = .62f;  // world units
constexpr float kTurn = 20;            // degrees the statue turns towards the camera
}  // namespace

engine::Model BakeStatue(const DogModel& m) {
  Kit k;
  k.Box({0, 0, 0}, {1.9f, .5f, 1.9f}, .08f, kPlinth);
  k.Box({0, .5f, 0}, {1.75f, .12f, 1.75f}, .05f, kStone);
  PawBadge(k, {0, .26f, .96f}, .22f, kStone);
  engine::SkeletonPose pose = ToSkeleton(m, MakePose(m, "sit"));
  Ground(m, pose, 0);
  pose.curves = {0, 0};
  std::array<mat4, kBoneCount> skin;
  engine::ComputeSkin(Skeleton(m), pose, Shift({0, kPlinthHeight, -.1f}) * TurnY(kTurn) * Stretch(vec3(m.breed->size)),
                      skin);
  // The game mesh, every piece in stone; its own occlusion darkens the folds.
  const DogMesh& mesh = m.lods[kGame];
  // Taken before the dog's vertices go in, as its indices count from 0 and must skip the plinth's.
  const uint32_t first = uint32_t(k.props.vertices.size());
  for (const DogVertex& v : mesh.vertices) {
    // skin.z is the second bone's share: .25 mixes three quarters of the first with one quarter of
    // the second.
    const mat4 bone = skin[int(v.skin.x)] * (1 - v.skin.z) + skin[int(v.skin.y)] * v.skin.z;
    const vec3 normal = glm::normalize(mat3(bone) * v.normal);
    // skin.w darkens the stone, from .8 of its colour at 0 to all of it at 1.
    k.props.vertices.push_back({Apply(bone, v.position), normal, {Rgb(kStone) * mix(.8f, 1.f, v.skin.w), 0}});
  }
  for (uint32_t i : mesh.indices) k.props.indices.push_back(first + i);
  BakePropLight(k);
  return ExportProp(k, m.breed->id + "-statue");
}

}  // namespace bake
