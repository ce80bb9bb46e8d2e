/*
 * Turns a pose name and a phase into joint angles in degrees, then into the engine's skeleton
 * pose, and sets the dog on the floor. MakePose comes first, AsPuppy may then reshape its result,
 * ToSkeleton converts it, and Ground goes last because it measures the finished pose. ToSkeleton
 * does not carry the pose's lift over, so the caller has to hand it to Ground.
 */
#include "dog_pose.h"

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>
#include <string>

namespace bake {

namespace {
constexpr float kLeastSitRise = .44f;  // the sine of the least a sitting body tips back
}  // namespace

// One lap of `phase` is 1: wave is 0 at phase 0 and 1 at .25. Jump and belly-up ignore it. An
// unknown name throws.
Pose MakePose(const DogModel& m, std::string_view name, float phase) {
  Pose p;
  auto& t = p.turn;
  const Breed& b = *m.breed;
  const float wave = std::sin(phase * 2 * kPi);
  auto legs = [&](float fl, float fr, float bl, float br) {
    t[kLegFL].x = fl, t[kLegFR].x = fr, t[kLegBL].x = bl, t[kLegBR].x = br;
  };
  // Pricked ears barely move, and the other way: run's 32 out and 28 back give a hanging left ear
  // z = -32 and x = 28, a pricked one 4.8 and -14.
  auto flapEars = [&](float out, float back) {
    float hang = b.ears.type == "prick" || b.ears.type == "tipped" ? -.15f : 1;
    t[kEarL] = {back * (hang > 0 ? 1 : -.5f), 0, -out * hang}, t[kEarR] = {t[kEarL].x, 0, out * hang};
  };
  if (name == "stand") {
    t[kTail].z = 12 * wave;
  } else if (name == "walk") {
    // Diagonal legs swing together, front left with back right.
    legs(26 * wave, -26 * wave, -24 * wave, 24 * wave);
    t[kTail].z = 18 * wave, t[kHead].z = 4 * wave;
  } else if (name == "run") {
    legs(-56 * wave, -40 * wave, 52 * wave, 38 * wave);
    t[kBody].x = -6 * wave, t[kTail].x = -22, t[kJaw].x = 3;
    flapEars(32, 28);
    p.lift = .12f + .08f * wave, p.mouthOpen = 1;
  } else if (name == "sit") {
    // Tip the body back until the rump meets the floor, whatever the breed's length; a long, low dog tips
    // further than its rump needs, so that its chest rises over its front legs and it reads as sitting up.
    float drop = m.bodyY - b.body.waist,
          pitch = glm::degrees(std::asin(
              std::clamp(std::max(drop + .1f, b.body.length * .62f) / (2 * b.body.length + .1f), kLeastSitRise, .68f)));
    // The clamp keeps pitch between about 26 and 43 degrees. Head and legs inherit the body's
    // tilt, so adding pitch cancels it: the front legs end 4 degrees off upright and the hind legs
    // 84 degrees forward.
    t[kBody].x = -pitch, t[kHead].x = pitch - 4, t[kTail] = {pitch * .5f, 0, 20 * wave};
    legs(pitch - 4, pitch - 4, pitch - 84, pitch - 84);
    t[kLegBL].z = -18, t[kLegBR].z = 18;
    mat4 tipped = TurnX(-pitch);
    // Both heights are turned about the origin instead of the body's pivot, which shifts them
    // equally, so their difference holds. A front leg whose pivot rises from 1 to 1.3 above this
    // floor is stretched by 1.3.
    float floor = Apply(tipped, {0, m.bodyY, -b.body.length}).y - b.body.waist - .04f;
    p.scale[kLegFL].y = p.scale[kLegFR].y = (Apply(tipped, m.pivots[kLegFL]).y - floor) / m.pivots[kLegFL].y;
    p.scale[kLegBL].y = p.scale[kLegBR].y = .88f;
  } else if (name == "jump") {
    t[kBody].x = -34, t[kHead].x = 20, t[kJaw].x = 4;
    legs(-48, -28, 42, 30);
    flapEars(62, 10);
    p.lift = .32f, p.mouthOpen = 1.05f;
  } else if (name == "belly-up") {
    t[kBody].z = 198, t[kHead] = {80, 26, 0}, t[kTail] = {-80, 0, 30};
    p.headShift = {0, m.bodyY - .12f - m.pivots[kHead].y, b.body.chest * .68f};
    flapEars(22, 0);
    legs(2, 20, 30, 6);
    t[kLegFL].z = t[kLegBL].z = -14, t[kLegFR].z = t[kLegBR].z = 14;
    p.eyesShut = 1, p.mouthOpen = 1;
  } else if (name == "bow") {
    // With the body's 20 degrees added, the hind legs end 2 degrees off upright and the front ones
    // reach 64 degrees forward.
    t[kBody].x = 20, t[kHead].x = -26, t[kTail].z = 20 * wave;
    legs(-84, -84, -18, -18);
  } else if (name == "eat") {
    t[kBody].x = 11, t[kHead].x = 16, t[kTail].z = 20 * wave;
    legs(-36, -36, -10, -10);
    p.eyesShut = 1;
  } else
    throw std::runtime_error("unknown pose " + std::string(name));
  return p;
}

// Multiplies, so that a pose's own scales survive: a sitting hind leg becomes .88 * .68 = .6 high.
// Only kEyeL is set because ToSkeleton copies it to the right eye.
Pose AsPuppy(Pose p) {
  p.scale[kBody] *= vec3(.8f, .8f, .68f);
  for (int leg = kLegFL; leg <= kLegBR; ++leg) p.scale[leg] *= vec3(.86f, .68f, .86f);
  p.scale[kTail] *= .66f, p.scale[kEarL] *= 1.16f, p.scale[kEarR] *= 1.16f, p.scale[kEyeL] *= 1.2f;
  return p;
}

std::vector<engine::ModelBone> Skeleton(const DogModel& m) {
  std::vector<engine::ModelBone> bones;
  bones.reserve(kBoneCount);
  for (int i = 0; i < kBoneCount; ++i) bones.push_back({kBoneNames[i], ParentOf(i), m.pivots[i]});
  return bones;
}

engine::SkeletonPose ToSkeleton(const DogModel& m, const Pose& pose) {
  engine::SkeletonPose out;
  out.bones.resize(kBoneCount);
  for (int i = 0; i < kBoneCount; ++i) {
    const int source = i == kEyeR ? kEyeL : i;
    const vec3 t = pose.turn[source];
    engine::BonePose& b = out.bones[i];
    b.rotation = glm::quat_cast(mat3(TurnX(t.x) * TurnY(t.y) * TurnZ(t.z)));
    b.scale = pose.scale[source];
    if (source == kEyeL && pose.eyesShut > .5f) b.scale.y *= 1e-3f;  // the face shader paints shut lids instead
  }
  out.bones[kHead].offset = pose.headShift;
  out.bones[kBody].offset = pose.bodyShift;
  // A negative mouthOpen stands for the breed's own opening.
  out.curves = {pose.mouthOpen < 0 ? m.breed->muzzle.open : pose.mouthOpen, pose.eyesShut};
  return out;
}

// Skips ears and tail, so a hanging tail cannot lift the dog off its paws. `bone` may be null; it
// receives the bone with the larger weight, the parent on a tie.
float LowestPoint(const DogModel& m, const engine::SkeletonPose& pose, int* bone) {
  std::array<mat4, kBoneCount> skin;
  const std::vector<engine::ModelBone> bones = Skeleton(m);
  engine::ComputeSkin(bones, pose, mat4(1), skin);
  float lowest = 9;
  for (const DogVertex& v : m.lods[kCrowd].vertices)
    if (v.paint.w < .1f) {
      const float y = mix(Apply(skin[int(v.skin.x)], v.position).y, Apply(skin[int(v.skin.y)], v.position).y, v.skin.z);
      if (y >= lowest) continue;
      lowest = y;
      if (bone) *bone = int(v.skin.z > .5f ? v.skin.y : v.skin.x);
    }
  return lowest;
}

// The body is the root, so moving it moves everything: with the lowest point at -.05 and a lift of
// .1, it rises by .15.
void Ground(const DogModel& m, engine::SkeletonPose& pose, float lift) {
  pose.bones[kBody].offset.y += lift - LowestPoint(m, pose);
}

}  // namespace bake
