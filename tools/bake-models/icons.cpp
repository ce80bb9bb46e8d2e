/*
 * Makes the stone statues and the portraits of the icon dogs, both driven by the one table kIcons.
 * A statue is the breed's game mesh, posed and skinned here, merged with a plinth into one kit,
 * then lit and exported. The portraits come from the studio instead. Either way an icon whose
 * breed is not there is skipped without an error.
 */
#include "icons.h"

#include <filesystem>

#include "dog_pose.h"
#include "engine/model/skeleton_pose.h"
#include "hotel_kit.h"
#include "portraits.h"
#include "prop_export.h"
#include "prop_light.h"
#include "props.h"

namespace bake {

namespace {

// The statues use `size` and `pose`, the portraits `coat`; both find the dog by `breed` and name
// their output by `id`.
struct Icon {
  const char* id;
  const char* breed;
  int coat;
  float size;  // on the breed's own
  const char* pose;
};
// Boji the street dog of Istanbul, Balto the sled dog, Hachiko the Akita who waited, Laika who flew in space.
constexpr Icon kIcons[] = {{"boji", "cross", 0, 1.12f, "sit"},
                           {"balto", "husky", 1, 1.f, "stand"},
                           {"hachiko", "shiba", 2, 1.3f, "sit"},
                           {"laika", "cross", 2, .92f, "sit"}};
constexpr uint32_t kStone = 0xf1ece4, kPlinth = 0xd9d3cc, kPlaque = 0xe9c46a;
// The top of the plinth: the two boxes in Statue stack to .5 + .12.
constexpr float kPlinthHeight = .62f;  // world units
constexpr float kTurn = 20;            // degrees the statue turns towards the camera

const DogModel* Find(const std::vector<DogModel>& models, const std::string& breed) {
  for (const DogModel& m : models)
    if (m.breed->id == breed) return &m;
  return nullptr;
}

engine::Model Statue(const DogModel& m, const Icon& icon) {
  Kit k;
  k.Box({0, 0, 0}, {2.1f, .5f, 2.1f}, .08f, kPlinth);
  k.Box({0, .5f, 0}, {1.95f, .12f, 1.95f}, .05f, kStone);
  k.Box({0, .14f, 1.05f}, {1.1f, .26f, .04f}, .03f, kPlaque);
  PawBadge(k, {-.42f, .27f, 1.08f}, .14f, kStone);
  // Grounded at height 0 in the dog's own frame, before scaling: scaling leaves 0 where it is, so
  // the shift by kPlinthHeight then sets the dog on the plinth at any size.
  engine::SkeletonPose pose = ToSkeleton(m, MakePose(m, icon.pose));
  Ground(m, pose, 0);
  std::array<mat4, kBoneCount> skin;
  engine::ComputeSkin(Skeleton(m), pose,
                      Shift({0, kPlinthHeight, -.1f}) * TurnY(kTurn) * Stretch(vec3(m.breed->size * icon.size)), skin);
  const DogMesh& mesh = m.lods[kGame];
  const uint32_t first = uint32_t(k.props.vertices.size());
  for (const DogVertex& v : mesh.vertices) {
    // skin.x and skin.y are bones and skin.z is the share of the second: at .25 the first counts
    // for three quarters. skin.w shades the stone, down to 80% at 0.
    const mat4 bone = skin[int(v.skin.x)] * (1 - v.skin.z) + skin[int(v.skin.y)] * v.skin.z;
    k.props.vertices.push_back(
        {Apply(bone, v.position), glm::normalize(mat3(bone) * v.normal), {Rgb(kStone) * mix(.8f, 1.f, v.skin.w), 0}});
  }
  // The mesh counts its vertices from 0, but the plinth's come first in the kit.
  for (uint32_t i : mesh.indices) k.props.indices.push_back(first + i);
  BakePropLight(k);
  return ExportProp(k, std::string("icon-") + icon.id);
}

}  // namespace

std::vector<engine::Model> BakeIconStatues(const std::vector<DogModel>& models) {
  std::vector<engine::Model> out;
  for (const Icon& icon : kIcons)
    if (const DogModel* m = Find(models, icon.breed)) out.push_back(Statue(*m, icon));
  return out;
}

void WriteIconPortraits(const std::string& folder, Studio& studio) {
  std::filesystem::create_directories(folder);
  for (const Icon& icon : kIcons) {
    const int dog = studio.Find(icon.breed);
    if (dog < 0) continue;
    const std::string stem = folder + "/icon-" + icon.id;
    const Image photo = studio.Portrait(dog, icon.coat, icon.coat % 2 ? -5.f : 5.f, kPhotoPixels);
    photo.Save(stem + ".png");
    photo.Shrunk(kPhotoPixels / kThumbnailPixels).Save(stem + "-small.png");
    RoundAvatar(photo.Shrunk(kPhotoPixels / kAvatarPixels)).Save(stem + "-avatar.png");
  }
}

}  // namespace bake
