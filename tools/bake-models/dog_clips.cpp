#include "dog_clips.h"

#include <cmath>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "dog_pose.h"
#include "engine/model/skeleton_pose.h"

namespace bake {

namespace {

constexpr float kFrameRate = 30;
constexpr float kGaitFrameRate = 60;  // a fast leg drifts between keyframes at 30
constexpr float kReferenceLeg = .7f;  // the hip height of a middling breed; other legs scale the gait's timing
constexpr int kLegs[] = {kLegFL, kLegFR, kLegBL, kLegBR};
constexpr size_t kMostClips = 48;
const std::string kInWater[] = {"swim", "poolLoop", "poolUse"};  // clips that end below the water line
constexpr float kPawHeight = .12f;  // model units above a paw's lowest point that count as the paw
constexpr float kOnFloor = .01f;    // model units: a paw this close to the floor is standing on it
constexpr float kNearFloor = .06f;  // model units: a paw this close may come down on the floor in a change of pose
// Sets of paws that a held pose stands on, one bit a leg in kLegs' order (front left, front right, back left, back
// right).
constexpr unsigned kAllPaws = 0b1111, kHindPaws = 0b1100, kNoPaws = 0, kButFrontRight = 0b1101;
constexpr int kClearingPasses = 3;
constexpr float kLeastBowTip = 4, kMostBowTip = 34;  // degrees a play bow may tip the body, nose down
constexpr int kBowTipHalvings = 12;
// A change of pose steps each paw in a stretch of its own: the first starts this far in (shares of the change),
// the next at most this much later, each lasting kStepSpan or kLeastStepSeconds, whichever is longer.
constexpr float kFirstStep = .04f, kStepApart = .2f, kStepSpan = .34f, kLeastStepSeconds = .16f;
constexpr float kStepAt = .08f;  // model units a paw goes in a change of pose before it is stepped, not shifted
// The order paws step in, as in a walk: back left, front left, back right, front right.
constexpr int kWalkOrder[] = {kLegBL, kLegFL, kLegBR, kLegFR};
constexpr float kStepHeight = .35f;   // how high a stepped paw lifts, as a share of the way it goes
constexpr float kLeastStep = .03f;    // model units: the least a stepped paw lifts, to clear the floor
constexpr int kReachPasses = 3;       // a leg's stretch and turn are found together, a few times over
constexpr float kFloorGrace = .005f;  // model units an ear or the tail may press into the floor
constexpr float kClearingTurn = 3;    // degrees an ear or the tail turns at a time to come clear of the floor
constexpr int kMostClearingTurns = 30;
constexpr int kSettlingLaps = 3;
constexpr float kMostForward = 8;  // degrees an ear may swing forward
constexpr FollowThrough kFollowThrough{.looseEarGain = 520, .tailGain = 380, .mostSwing = 35};

// How a gait moves its feet. Times are for a reference leg; shorter legs step faster, as the square root.
struct Gait {
  float period;                 // seconds for one full cycle of every leg
  float duty;                   // share of the cycle each paw is on the floor
  float stride;                 // distance a paw is carried back while planted, in leg lengths
  float swingHeight;            // how high a paw lifts, in leg lengths
  std::array<float, 4> phases;  // when each leg (FL, FR, BL, BR) plants, as a share of the cycle
  float bob;                    // how far the body dips and rises, in leg lengths
  float rock;                   // body pitch, degrees
  float reach;                  // how far a lifted paw kicks back, then reaches forward, in strides
  float stretch;                // how much the body lengthens as the legs spread, as a share
};
// A walk that sets the legs down one after another: back left, front left, back right, front right.
constexpr Gait kWalk = {.9f, .64f, .55f, .14f, {.25f, .75f, 0, .5f}, .02f, 2, .12f, .015f};
// A bounding run: the back legs push off together, then the front legs reach; all four leave the floor.
constexpr Gait kRun = {.46f, .34f, 1.f, .3f, {.5f, .58f, 0, .07f}, .06f, 8, .45f, .07f};

float Bump(float t, float from, float to) {  // 0 outside, rising and falling smoothly inside
  if (t <= from || t >= to) return 0;
  return std::sin(kPi * (t - from) / (to - from));
}
float Ease(float t) { return t * t * (3 - 2 * t); }
float Cycle(float t, float period, float shift = 0) { return std::sin(2 * kPi * (t / period + shift)); }

struct ClipMaker {
  const DogModel& m;
  bool puppy;
  BakedClips out;
  std::array<vec3, kBoneCount> footRest{};         // rest position of each paw's sole
  std::array<vec3, kBoneCount> footStand{};        // where each paw stands in the grounded stance
  std::array<float, kBoneCount> soleStand{};       // the lowest point of each paw in the grounded stance
  std::array<std::vector<vec3>, kBoneCount> paws;  // rest positions of the vertices that move with each paw
  float standY = 0;                                // body offset of the grounded stance
  float legLength = 0;                             // the shorter of front and back, hip to floor
  float bowTip = 0;                                // degrees the body tips in a play bow

  Pose Base(Pose p) const { return puppy ? AsPuppy(p) : p; }
  Pose Stand() const { return Base(MakePose(m, "stand")); }

  std::array<mat4, kBoneCount> Skin(const engine::SkeletonPose& pose) const {
    std::array<mat4, kBoneCount> skin;
    engine::ComputeSkin(Skeleton(m), pose, mat4(1), skin);
    return skin;
  }

  void Measure() {
    for (int leg : kLegs) {
      float lowest = 9;
      for (const DogVertex& v : m.lods[kCrowd].vertices)
        if (int(v.skin.y) == leg && v.skin.z > .5f) lowest = std::min(lowest, v.position.y);
      vec4 sum(0);
      for (const DogVertex& v : m.lods[kCrowd].vertices)
        if (int(v.skin.y) == leg && v.skin.z > .5f && v.position.y < lowest + .03f) sum += vec4(v.position, 1);
      for (const DogVertex& v : m.lods[kCrowd].vertices)
        if (int(v.skin.y) == leg && v.skin.z > .5f && v.position.y < lowest + kPawHeight)
          paws[leg].push_back(v.position);
      if (sum.w == 0) throw std::runtime_error(std::string("no paw on ") + kBoneNames[leg]);
      footRest[leg] = vec3(sum) / sum.w;
    }
    engine::SkeletonPose stand = ToSkeleton(m, Stand());
    Ground(m, stand, 0);
    standY = stand.bones[kBody].offset.y;
    const auto skin = Skin(stand);
    legLength = 9;
    for (int leg : kLegs) {
      footStand[leg] = Apply(skin[leg], footRest[leg]);
      soleStand[leg] = LowestOnPaw(stand, leg);
      legLength = std::min(legLength, Apply(skin[leg], m.pivots[leg]).y - footStand[leg].y);
    }
    bowTip = BowTip();
  }

  // Keyframes of `poseAt` at the frame rate; a looping clip gets a whole number of frames over `duration`.
  engine::Clip& Sample(std::string name, float duration, bool looping, float speed,
                       const std::function<engine::SkeletonPose(float)>& poseAt, float rate = kFrameRate) {
    if (out.set.clips.size() == kMostClips) throw std::logic_error("more clips than kMostClips");
    engine::Clip& clip = out.set.clips.emplace_back();
    clip.name = std::move(name);
    SampleFrames(clip, duration, looping, speed, poseAt, rate);
    SettleEarsAndTail(clip, m, kFollowThrough);
    if (std::ranges::find(kInWater, clip.name) == std::end(kInWater)) ClearFloor(clip);
    out.checks.push_back({.clip = clip.name});
    return clip;
  }

  // A held pose that breathes and wags, grounded in every frame, and carried over the floor so that the paws
  // it stands on (bits of kLegs' order) keep, on average, their places in the stance: sitting, bowing or
  // leaning moves the body over the feet, not the feet over the floor. The set is the clip's, not the
  // frame's, or the body would jump as a paw touches down.
  engine::SkeletonPose Grounded(Pose p, unsigned standsOn = kAllPaws) const {
    engine::SkeletonPose pose = ToSkeleton(m, p);
    Ground(m, pose, p.lift);
    const auto skin = Skin(pose);
    vec3 drift(0);
    int count = 0;
    for (int i = 0; i < 4; ++i)
      if (standsOn & (1u << i)) drift += footStand[kLegs[i]] - Apply(skin[kLegs[i]], footRest[kLegs[i]]), ++count;
    if (count > 0) pose.bones[kBody].offset += vec3(drift.x, 0, drift.z) / float(count);
    return pose;
  }

  // The lowest point of an ear or the tail, as the game mesh skins it.
  float LowestOnFlap(const engine::SkeletonPose& pose, int bone) const {
    const auto skin = Skin(pose);
    float lowest = 9;
    for (const DogVertex& v : m.lods[kGame].vertices)
      if (v.paint.w >= .1f && (int(v.skin.x) == bone || int(v.skin.y) == bone))
        lowest = std::min(
            lowest, mix(Apply(skin[int(v.skin.x)], v.position).y, Apply(skin[int(v.skin.y)], v.position).y, v.skin.z));
    return lowest;
  }

  // Ears and the tail are left out when a pose is grounded, so a head laid down, a roll on the back or a tail
  // swept low can put them through the floor: turn each, a few degrees at a time, whichever way lifts it most,
  // until it lies on the floor instead.
  void ClearFloor(engine::Clip& clip) const {
    const vec3 axes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    for (uint32_t f = 0; f < clip.frameCount; ++f) {
      engine::SkeletonPose pose;
      const auto first = clip.frames.begin() + f * kBoneCount;
      pose.bones.assign(first, first + kBoneCount);
      for (int bone : {kEarL, kEarR, kTail})
        for (int turn = 0; turn < kMostClearingTurns; ++turn) {
          const float low = LowestOnFlap(pose, bone);
          if (low >= -kFloorGrace) break;
          const glm::quat held = pose.bones[bone].rotation;
          glm::quat best = held;
          float bestLow = low;
          for (vec3 axis : axes) {
            pose.bones[bone].rotation = held * glm::angleAxis(glm::radians(kClearingTurn), axis);
            if (const float l = LowestOnFlap(pose, bone); l > bestLow) bestLow = l, best = pose.bones[bone].rotation;
          }
          pose.bones[bone].rotation = best;
          if (bestLow <= low) break;
        }
      std::ranges::copy(pose.bones, first);
    }
  }

  float LowestOnPaw(const engine::SkeletonPose& pose, int leg) const {
    const mat4 skin = Skin(pose)[leg];
    float lowest = 9;
    for (vec3 p : paws[leg]) lowest = std::min(lowest, Apply(skin, p).y);
    return lowest;
  }

  // Sets each leg's turn and length so that its paw reaches `target` (model space, the dog's own frame).
  void Reach(engine::SkeletonPose& pose, int leg, vec3 target, vec3 legScale) const {
    const auto skin = Skin(pose);
    const vec3 joint = Apply(skin[leg], m.pivots[leg]);
    const vec3 reach = glm::inverse(pose.bones[kBody].rotation) * (target - joint);
    const vec3 rest = footRest[leg] - m.pivots[leg];
    const float sz = legScale.z, want = glm::length(vec2(reach.y, reach.z));
    const float sy = std::sqrt(std::max(want * want - rest.z * rest.z * sz * sz, 1e-6f)) / std::abs(rest.y);
    const float from = std::atan2(rest.z * sz, rest.y * sy), to = std::atan2(reach.z, reach.y);
    pose.bones[leg].rotation = glm::angleAxis(to - from, vec3(1, 0, 0));
    pose.bones[leg].scale = vec3(legScale.x, sy, legScale.z);
  }

  float GaitSpeed(const Gait& g) const { return g.stride * legLength / (g.duty * GaitPeriod(g)); }
  float GaitPeriod(const Gait& g) const { return g.period * std::sqrt(legLength / kReferenceLeg); }

  // Where a leg's paw is, relative to where it stands, at `t`; y is the lift above the floor.
  vec3 PawOffset(const Gait& g, int legIndex, float t) const {
    const float u = std::fmod(t / GaitPeriod(g) - g.phases[legIndex] + 2, 1.f), stride = g.stride * legLength;
    if (u < g.duty) return {0, 0, stride * (.5f - u / g.duty)};
    const float w = (u - g.duty) / (1 - g.duty);
    return {0, g.swingHeight * legLength * std::sin(kPi * w),
            stride * (Ease(w) - .5f - g.reach * std::sin(2 * kPi * w))};
  }

  engine::SkeletonPose GaitPose(const Gait& g, float t, Pose p) const {
    const float T = GaitPeriod(g);
    p.turn[kBody].x += -g.rock * Cycle(t, T, .1f);
    p.turn[kHead].x += g.rock * .8f * Cycle(t, T, .1f) + 2 * Cycle(t, T / 2);
    p.scale[kBody].z *= 1 + g.stretch * Cycle(t, T, -.2f);
    engine::SkeletonPose pose = ToSkeleton(m, p);
    pose.bones[kBody].offset.y = standY + g.bob * legLength * Cycle(t, T / 2, .25f);
    auto placeLegs = [&] {
      for (int i = 0; i < 4; ++i) {
        // A paw is rigid on its leg, so a slanted leg digs its toes or heel in; lift it until it clears.
        const int leg = kLegs[i];
        vec3 target = footStand[leg] + PawOffset(g, i, t);
        for (int pass = 0; pass < kClearingPasses; ++pass) {
          Reach(pose, leg, target, p.scale[leg]);
          target.y += std::max(soleStand[leg] - LowestOnPaw(pose, leg), 0.f);
        }
      }
    };
    placeLegs();
    // A low, long dog pitching forward would put its chest through the floor: raise it and reach again.
    int bone = kBody;
    if (const float lowest = LowestPoint(m, pose, &bone); lowest < 0 && (bone < kLegFL || bone > kLegBR)) {
      pose.bones[kBody].offset.y -= lowest;
      placeLegs();
    }
    return pose;
  }

  // Ears trail the head's bobbing a quarter cycle behind; pricked ears only quiver.
  void FollowThrough(Pose& p, float t, float period, float amount) const {
    const bool pricked = m.breed->ears.type == "prick" || m.breed->ears.type == "tipped";
    const float swing = amount * Cycle(t, period / 2, -.25f) * (pricked ? .25f : 1);
    p.turn[kEarL].x += swing, p.turn[kEarR].x += swing;
    p.turn[kEarL].z -= swing * .5f, p.turn[kEarR].z += swing * .5f;
  }

  void Gaits() {
    const float walkT = GaitPeriod(kWalk), runT = GaitPeriod(kRun);
    engine::Clip& walk = Sample(
        "walk", walkT, true, GaitSpeed(kWalk),
        [&](float t) {
          Pose p = Stand();
          p.turn[kTail].z = 18 * Cycle(t, walkT), p.turn[kHead].z = 3 * Cycle(t, walkT);
          FollowThrough(p, t, walkT, 8);
          return GaitPose(kWalk, t, p);
        },
        kGaitFrameRate);
    engine::Clip& run = Sample(
        "run", runT, true, GaitSpeed(kRun),
        [&](float t) {
          Pose p = Stand();
          p.turn[kTail].x = -22, p.turn[kTail].z = 10 * Cycle(t, runT), p.mouthOpen = 1;
          FollowThrough(p, t, runT, 22);
          return GaitPose(kRun, t, p);
        },
        kGaitFrameRate);
    for (engine::Clip* clip : {&walk, &run}) {
      const Gait& g = clip == &walk ? kWalk : kRun;
      for (int i = 0; i < 4; ++i) {
        const float plant = std::fmod(g.phases[i] * GaitPeriod(g), clip->Duration());
        clip->events.push_back({plant, std::string("plant ") + kBoneNames[kLegs[i]]});
      }
      // Once a stride, the moment that shakes the leaves of the garden trail when the walk is its use.
      if (clip == &walk) clip->events.push_back({0, "step"});
      std::ranges::sort(clip->events, {}, &engine::ClipEvent::time);
    }
    Check(walk, kWalk), Check(run, kRun);
  }

  // Plays the clip back as the game will and tracks each planted paw against the floor moving at its speed.
  void Check(const engine::Clip& clip, const Gait& g) {
    ClipCheck& check = *std::ranges::find(out.checks, clip.name, &ClipCheck::clip);
    const int samples = 120;
    for (int i = 0; i < 4; ++i) {
      float lo = 9, hi = -9;
      for (int s = 0; s < samples; ++s) {
        const float t = clip.Duration() * s / samples;
        const float u = std::fmod(t / GaitPeriod(g) - g.phases[i] + 2, 1.f);
        if (u < g.duty * .05f || u > g.duty * .95f) continue;  // touching down and lifting off
        engine::SkeletonPose pose;
        engine::SampleClip(clip, t, kBoneCount, pose);
        // Measured from the paw's own plant, so that a stance across the loop's seam counts as one.
        const float z = Apply(Skin(pose)[kLegs[i]], footRest[kLegs[i]]).z + clip.speed * u * GaitPeriod(g);
        lo = std::min(lo, z), hi = std::max(hi, z);
      }
      check.slide = std::max(check.slide, lo <= hi ? hi - lo : INFINITY);  // no planted sample is a fault too
    }
  }

  // A clip that stays on the spot may shift its weight, but a paw on the floor must stay where it is: each
  // stretch of frames with a paw down is measured over the floor, from where it touched down.
  void Planted(const engine::Clip& clip, ClipCheck& check) const {
    for (int leg : kLegs) {
      bool down = false;
      vec2 lo(0), hi(0);
      for (uint32_t f = 0; f < clip.frameCount; ++f) {
        engine::SkeletonPose pose;
        engine::SampleClip(clip, f / clip.frameRate, kBoneCount, pose);
        const bool now = LowestOnPaw(pose, leg) < kOnFloor;
        const vec3 at = Apply(Skin(pose)[leg], footRest[leg]);
        if (now && !down) lo = hi = vec2(at.x, at.z);
        if (now) lo = min(lo, vec2(at.x, at.z)), hi = max(hi, vec2(at.x, at.z));
        if (now) check.shuffle = std::max(check.shuffle, length(hi - lo));
        down = now;
      }
    }
  }

  void Sinking() {
    for (const engine::Clip& clip : out.set.clips) {
      ClipCheck& check = *std::ranges::find(out.checks, clip.name, &ClipCheck::clip);
      if (std::ranges::find(kInWater, clip.name) != std::end(kInWater)) continue;  // below the water line
      if (clip.speed == 0) Planted(clip, check);
      for (uint32_t f = 0; f < clip.frameCount; ++f) {
        engine::SkeletonPose pose;
        engine::SampleClip(clip, f / clip.frameRate, kBoneCount, pose);
        int bone = kBody;
        if (const float sink = -LowestPoint(m, pose, &bone); sink > check.sink)
          check.sink = sink, check.sinkingBone = bone;
      }
    }
  }

  void HeldPoses() {
    Sample("idle", 4, true, 0, [&](float t) {
      Pose p = Stand();
      p.scale[kBody].y *= 1 + .012f * Cycle(t, 2);
      p.turn[kHead].y = 10 * Cycle(t, 4), p.turn[kHead].z = 4 * Cycle(t, 4, .2f), p.turn[kHead].x = -2 * Cycle(t, 2);
      p.turn[kTail].z = 14 * Cycle(t, 4.f / 6);
      p.turn[kEarL].z -= 14 * Bump(t, 1.5f, 1.75f);  // a twitch
      p.turn[kEarR].z += 10 * Bump(t, 3.1f, 3.3f);
      return Grounded(p);
    });
    Sample("sit", 2, true, 0, [&](float t) {
      Pose p = Base(MakePose(m, "sit", t / 2 * 3));
      p.scale[kBody].y *= 1 + .02f * Cycle(t, 1);
      // Sitting up attentively: a look one way and the other, a tilt of the head, the tail sweeping the floor.
      p.turn[kHead].y += 16 * Cycle(t, 2), p.turn[kHead].z += 8 * Cycle(t, 2, .3f);
      p.turn[kTail].z += 22 * Cycle(t, .5f);
      p.turn[kEarL].z -= 12 * Bump(t, .6f, .85f), p.turn[kEarR].z += 12 * Bump(t, 1.4f, 1.65f);
      return Grounded(p);
    });
    for (const char* name : {"bow", "eat", "belly-up"})
      Sample(name, 2, true, 0, [&](float t) {
        Pose p = Named(name, t / 2 * 3);
        const std::string_view held = name;
        if (held == "eat") p.turn[kHead].x += 6 * Cycle(t, .5f), p.mouthOpen = .4f + .4f * Cycle(t, .5f);
        if (held == "bow")  // the play bow: tail going hard, head cocked this way and that, a pant
          p.turn[kTail].z += 32 * Cycle(t, .4f), p.turn[kHead].z += 12 * Cycle(t, 1),
              p.turn[kHead].y += 10 * Cycle(t, 2), p.mouthOpen = .5f + .3f * Cycle(t, .5f);
        if (held == "belly-up") {  // a wriggle on the back, paws pedalling in the air
          for (int i = 0; i < 4; ++i) p.turn[kLegs[i]].x += 18 * Cycle(t, 1, i * .25f);
          p.turn[kHead].z += 12 * Cycle(t, 2), p.turn[kTail].z += 20 * Cycle(t, .5f), p.mouthOpen = .6f;
        }
        return Grounded(p, held == "belly-up" ? kNoPaws : held == "bow" ? kHindPaws : kAllPaws);
      });
  }

  engine::SkeletonPose Crouched(float depth) const {
    Pose p = Stand();
    for (int leg : kLegs) p.scale[leg].y *= 1 - .22f * depth;
    p.turn[kHead].x += 8 * depth, p.turn[kTail].x -= 10 * depth;
    p.turn[kEarL].x += 12 * depth, p.turn[kEarR].x += 12 * depth;
    return Grounded(p);
  }

  // Crouch, leap `height` with `turn` degrees of yaw in the air, land with a little squash.
  engine::SkeletonPose Leap(float t, float height, float turn) const {
    constexpr float kTakeOff = .25f, kLand = .7f;
    engine::SkeletonPose pose;
    if (t < kTakeOff) return Crouched(Ease(t / kTakeOff));
    if (t >= kLand) return Crouched(Bump(t, kLand, 1.05f) * .7f);
    const float w = (t - kTakeOff) / (kLand - kTakeOff);
    Pose air = Base(MakePose(m, "jump"));
    air.lift = 0;
    const float in = Ease(std::clamp(w * 2.5f, 0.f, 1.f)), out = Ease(std::clamp((1 - w) * 2.5f, 0.f, 1.f));
    engine::BlendPoses(Crouched(1 - in), Grounded(air, kNoPaws), std::min(in, out), pose);
    pose.bones[kBody].offset.y += height * 4 * w * (1 - w);
    pose.bones[kBody].rotation =
        glm::angleAxis(glm::radians(turn * Ease(w)), vec3(0, 1, 0)) * pose.bones[kBody].rotation;
    return pose;
  }

  void Tricks() {
    engine::Clip& jump =
        Sample("jump", 1, false, 0, [&](float t) { return Leap(t, .45f * legLength / kReferenceLeg, 0); });
    jump.events = {{.25f, "takeoff"}, {.7f, "land"}};
    for (auto [name, turn] : {std::pair{"spinLeft", -360.f}, std::pair{"spinRight", 360.f}}) {
      engine::Clip& spin = Sample(name, 1, false, 0, [&, degrees = turn](float t) { return Leap(t, .3f, degrees); });
      spin.events = {{.25f, "takeoff"}, {.7f, "land"}};
    }
    // Talking: a double woof, each with a dip to gather and the forequarters rising into it, then a tilt of
    // the head as it listens for the answer, the tail going all the while.
    constexpr float kSpeakSeconds = 1.3f;
    engine::Clip& speak = Sample("speak", kSpeakSeconds, true, 0, [&](float t) {
      Pose p = Stand();
      const float bark = Bump(t, .06f, .36f) + .8f * Bump(t, .44f, .7f);
      const float gather = Bump(t, 0, .1f) + Bump(t, .38f, .46f), listen = Bump(t, .78f, 1.25f);
      p.mouthOpen = .12f + .95f * bark;
      p.turn[kHead].x = 7 * gather - 17 * bark, p.turn[kJaw].x = 5 * bark;
      p.turn[kHead].z = 16 * listen, p.turn[kHead].y = 8 * listen;
      p.turn[kBody].x = 3 * gather - 7 * bark;
      p.headShift = {0, .02f * bark, .05f * bark};
      p.turn[kEarL].x -= 10 * bark - 12 * listen, p.turn[kEarR].x -= 10 * bark - 6 * listen;
      p.turn[kTail].z = 20 * Cycle(t, kSpeakSeconds / 4);
      p.scale[kBody] *= vec3(1, 1 + .03f * bark, 1);
      return Grounded(p);
    });
    speak.events = {{.12f, "bark"}, {.5f, "bark"}};
  }

  Pose Stroked(float t, float sway) const {
    Pose p = Stand();
    p.turn[kHead] = {-14, 6 * sway, 12 + 8 * sway};
    p.eyesShut = 1, p.mouthOpen = .55f;
    p.turn[kTail].z = 26 * Cycle(t, .3f), p.turn[kTail].x = -14;
    p.turn[kEarL].x += 16, p.turn[kEarR].x += 16;
    p.turn[kBody].z = 3 * sway;
    return p;
  }

  void Strokes() {
    Sample("stroke", .5f, false, 0, [&](float t) {
      engine::SkeletonPose pose;
      engine::BlendPoses(Grounded(Stand()), Grounded(Stroked(t, 0)), Ease(std::min(t / .4f, 1.f)), pose);
      return pose;
    });
    Sample("stroking", 1.2f, true, 0, [&](float t) { return Grounded(Stroked(t, Cycle(t, 1.2f))); });
  }

  // Paddling: the water line is the floor, the chest just under it, front legs churning and back legs kicking.
  void Swim() {
    const float T = .9f * std::sqrt(legLength / kReferenceLeg);
    engine::Clip& swim = Sample("swim", T, true, .45f * legLength / T * 2, [&](float t) {
      Pose p = Stand();
      p.turn[kBody].x = -8 + 2 * Cycle(t, T / 2), p.turn[kHead].x = -18;
      p.turn[kTail] = {-4, 12 * Cycle(t, T), 0};
      p.mouthOpen = .3f;
      const std::array<float, 4> phase = {0, .5f, .25f, .75f};
      for (int i = 0; i < 4; ++i) {
        const int leg = kLegs[i];
        const bool front = leg == kLegFL || leg == kLegFR;
        const float c = Cycle(t, T, phase[i]), s = Cycle(t, T, phase[i] + .25f);
        p.turn[leg].x = front ? -25 + 35 * c : 35 + 20 * c;
        p.scale[leg].y *= .85f + .12f * s;  // reach long on the power stroke, fold on the way back
      }
      FollowThrough(p, t, T, 6);
      engine::SkeletonPose pose = ToSkeleton(m, p);
      pose.bones[kBody].offset.y = -m.pivots[kBody].y + .08f;
      return pose;
    });
    swim.events = {{0, "paddle"}, {T / 2, "paddle"}};
  }

  // Turns a leg about its hip and stretches it so that its sole comes to `target` (model space), keeping
  // the roll and yaw it has: a splayed hind leg stays splayed.
  void ReachKeepingTurn(engine::SkeletonPose& pose, int leg, vec3 target) const {
    const glm::quat toBody = glm::inverse(pose.bones[kBody].rotation);  // the legs hang from the body, the root
    for (int pass = 0; pass < kReachPasses; ++pass) {
      const auto skin = Skin(pose);
      const vec3 joint = Apply(skin[leg], m.pivots[leg]);
      const vec3 from = toBody * (Apply(skin[leg], footRest[leg]) - joint), to = toBody * (target - joint);
      const float have = glm::length(from), want = glm::length(to);
      if (have < 1e-5f || want < 1e-5f) return;
      const vec3 a = from / have, b = to / want;
      if (glm::dot(a, b) < 1 - 1e-7f)
        pose.bones[leg].rotation =
            glm::normalize(glm::quat(1 + glm::dot(a, b), glm::cross(a, b))) * pose.bones[leg].rotation;
      pose.bones[leg].scale.y *= want / have;
    }
  }

  // Settles from pose `a` (resting `liftA` above the floor) into `b` as `w` goes from 0 to 1, over `seconds`. A
  // paw that stands in either is not dragged over the floor: it holds its place in `a`, then in a stretch of the
  // way of its own, one leg after another as in a walk, it steps through the air to its place in `b` (or lifts
  // off, or comes down). A paw with only a little way to go shifts over the floor instead of hopping on the spot.
  // Each step takes at least kLeastStepSeconds, so in a quick change the steps overlap, down to a pounce.
  // `feetB`, when given, is where the paws of `b` stand: the same pose held still, when `b` sways over them.
  engine::SkeletonPose Settle(const engine::SkeletonPose& a, const engine::SkeletonPose& b, float w, float seconds,
                              float liftA, float liftB, const engine::SkeletonPose* feetB = nullptr) const {
    w = std::clamp(w, 0.f, 1.f);
    const float e = Ease(w), lift = mix(liftA, liftB, e);
    engine::SkeletonPose out;
    engine::BlendPoses(a, b, e, out);
    Ground(m, out, lift);
    if (w <= 0 || (w >= 1 && !feetB)) return out;
    if (!feetB) feetB = &b;
    const auto skinA = Skin(a), skinB = Skin(*feetB), skinOut = Skin(out);
    struct Paw {
      int leg;
      bool downA, downB;
      vec3 from, to;
    };
    std::vector<Paw> steps, shifts;
    for (int leg : kWalkOrder) {
      const bool downA = LowestOnPaw(a, leg) < kNearFloor, downB = LowestOnPaw(*feetB, leg) < kNearFloor;
      if (!downA && !downB) continue;
      const vec3 free = Apply(skinOut[leg], footRest[leg]);
      const Paw paw{leg, downA, downB, downA ? Apply(skinA[leg], footRest[leg]) : free,
                    downB ? Apply(skinB[leg], footRest[leg]) : free};
      const bool shortWay = glm::length(vec2(paw.to.x - paw.from.x, paw.to.z - paw.from.z)) < kStepAt;
      (downA && downB && shortWay ? shifts : steps).push_back(paw);
    }
    for (const Paw& paw : shifts) ReachKeepingTurn(out, paw.leg, mix(paw.from, paw.to, e));
    const float span = std::clamp(kLeastStepSeconds / std::max(seconds, 1e-3f), kStepSpan, 1 - kFirstStep);
    const float apart = steps.size() > 1 ? std::min(kStepApart, (1 - kFirstStep - span) / float(steps.size() - 1)) : 0;
    for (size_t k = 0; k < steps.size(); ++k) {
      const Paw& paw = steps[k];
      const float u = std::clamp((w - kFirstStep - float(k) * apart) / span, 0.f, 1.f);
      if ((!paw.downA && u <= 0) || (!paw.downB && u >= 1)) continue;
      const float way = glm::length(vec2(paw.to.x - paw.from.x, paw.to.z - paw.from.z));
      const float rise = std::max(kLeastStep, kStepHeight * way) * std::sin(kPi * u);
      // A turning paw may dip its toes or heel below its sole: a stepping one is lifted until it clears by `rise`.
      vec3 target = mix(paw.from, paw.to, Ease(u)) + vec3(0, rise, 0);
      for (int pass = 0; pass < (u > 0 && u < 1 ? kClearingPasses : 1); ++pass) {
        ReachKeepingTurn(out, paw.leg, target);
        target.y += std::max(rise - LowestOnPaw(out, paw.leg), 0.f);
      }
    }
    // Lifted clear of the floor where a paw dips into it, but never lowered onto a paw that steps.
    if (LowestPoint(m, out) < lift) Ground(m, out, lift);
    return out;
  }

  // Settles from one held pose into another over `seconds`; `toStandsOn` is what the loop after it stands on.
  // `still` is `to` without the sway that it moves over its paws with, if it has one.
  engine::SkeletonPose Between(const Pose& from, const Pose& to, float w, float seconds, unsigned toStandsOn = kAllPaws,
                               const Pose* still = nullptr) const {
    if (!still) return Settle(Grounded(from), Grounded(to, toStandsOn), w, seconds, from.lift, to.lift);
    const engine::SkeletonPose feet = Grounded(*still, toStandsOn);
    return Settle(Grounded(from), Grounded(to, toStandsOn), w, seconds, from.lift, to.lift, &feet);
  }

  // Curled up asleep: legs tucked, head laid down on one side, tail wrapped round.
  Pose Curled(float breath) const {
    Pose p = Stand();
    p.turn[kBody] = {0, 0, 8};
    p.turn[kHead] = {14, 26, 12};
    p.turn[kTail] = {30, 70, 0};
    for (int leg : kLegs) p.scale[leg].y *= .42f;
    p.turn[kLegFL].x = p.turn[kLegFR].x = -70, p.turn[kLegBL].x = p.turn[kLegBR].x = -40;
    p.scale[kBody] *= vec3(1 + .025f * breath, 1 + .03f * breath, 1);
    p.eyesShut = 1, p.mouthOpen = 0;
    return p;
  }

  Pose Sitting(float phase) const { return Base(MakePose(m, "sit", phase)); }
  // A held pose by name; the play bow tips the body as far as this dog's proportions need (see BowTip).
  Pose Named(const char* name, float phase = 0) const {
    Pose p = Base(MakePose(m, name, phase));
    if (std::string_view(name) == "bow") Tip(p, bowTip - p.turn[kBody].x);
    return p;
  }

  // Tips the body `degrees` nose down, the head and the legs keeping the way they point.
  static void Tip(Pose& p, float degrees) {
    p.turn[kBody].x += degrees, p.turn[kHead].x -= degrees;
    for (int leg : kLegs) p.turn[leg].x -= degrees;
  }

  // How far a play bow tips the body, so that the forepaws reach the floor as the hind legs stand on it: a
  // long, low dog tipped as far as a leggy one would stand on its chest with its hind paws in the air.
  float BowTip() const {
    const Pose bow = Base(MakePose(m, "bow"));
    auto forepawsAbove = [&](float tip) {  // how far the forepaws are off the floor beyond the hind ones
      Pose p = bow;
      Tip(p, tip - p.turn[kBody].x);
      const engine::SkeletonPose pose = Grounded(p, kHindPaws);
      return std::min(LowestOnPaw(pose, kLegFL), LowestOnPaw(pose, kLegFR)) -
             std::min(LowestOnPaw(pose, kLegBL), LowestOnPaw(pose, kLegBR));
    };
    float lo = kLeastBowTip, hi = kMostBowTip;
    if (forepawsAbove(lo) <= 0) return lo;
    if (forepawsAbove(hi) >= 0) return hi;
    for (int i = 0; i < kBowTipHalvings; ++i) (forepawsAbove((lo + hi) / 2) > 0 ? lo : hi) = (lo + hi) / 2;
    return (lo + hi) / 2;
  }

  // The same clip under the name a room asks for.
  void Copy(const char* from, std::string name) {
    if (out.set.clips.size() == kMostClips) throw std::logic_error("more clips than kMostClips");
    engine::Clip clip = *out.set.Find(from);
    ClipCheck check = *std::ranges::find(out.checks, std::string(from), &ClipCheck::clip);
    clip.name = check.clip = std::move(name);
    out.set.clips.push_back(std::move(clip));
    out.checks.push_back(check);
  }

  // What a guest does in each room: a way in, then a loop for as long as the use lasts.
  void RoomUses() {
    Sample("receptionUse", .6f, false, 0,
           [&](float t) { return Between(Stand(), Sitting(0), t / .6f, .6f, kButFrontRight); });
    engine::Clip& bell = Sample("receptionLoop", 1.5f, true, 0, [&](float t) {
      Pose p = Sitting(t / 1.5f * 2);
      const float tap = Bump(t, .3f, .75f);
      p.turn[kBody].z = -4 * tap, p.turn[kHead].x -= 8 * tap, p.mouthOpen = .3f + .6f * tap;
      // The paw rises to the bell and comes back down on its own spot.
      engine::SkeletonPose pose = Grounded(p, kButFrontRight);
      const vec3 seated = Apply(Skin(pose)[kLegFR], footRest[kLegFR]);
      Reach(pose, kLegFR, seated + vec3(0, .5f, .8f) * legLength * tap, pose.bones[kLegFR].scale);
      return pose;
    });
    bell.events = {{.52f, "bell"}};
    Sample("restaurantUse", .5f, false, 0, [&](float t) { return Between(Stand(), Named("eat"), t / .5f, .5f); });
    engine::Clip& eat = Sample("restaurantLoop", 1, true, 0, [&](float t) {
      Pose p = Named("eat", t * 2);
      p.turn[kHead].x += 7 * Cycle(t, .5f), p.mouthOpen = .35f + .35f * Cycle(t, .5f, .25f);
      return Grounded(p);
    });
    eat.events = {{.1f, "crunch"}, {.6f, "crunch"}};
    Sample("playroomUse", .4f, false, 0,
           [&](float t) { return Between(Stand(), Named("bow"), t / .4f, .4f, kHindPaws); });
    engine::Clip& toy = Sample("playroomLoop", 1.2f, true, 0, [&](float t) {
      Pose p = Named("bow", t / 1.2f * 4);
      p.turn[kHead].y = 24 * Cycle(t, .3f), p.turn[kHead].z = 10 * Cycle(t, .3f, .1f), p.mouthOpen = .8f;
      FollowThrough(p, t, .3f, 20);
      return Grounded(p, kHindPaws);
    });
    toy.events = {{.15f, "squeak"}, {.75f, "squeak"}};
    // A hop into the tub, and on landing a shake from nose to tail that dies away.
    constexpr float kHopSeconds = 1, kShakeSeconds = .6f, kShakePeriod = .13f;
    Sample("bathsUse", kHopSeconds + kShakeSeconds, false, 0, [&](float t) {
      if (t < kHopSeconds) return Leap(t / kHopSeconds, .35f, 0);
      const float u = t - kHopSeconds, fade = 1 - Ease(u / kShakeSeconds);
      Pose p = Stand();
      p.turn[kBody].z = 12 * fade * Cycle(u, kShakePeriod), p.turn[kHead].z = 22 * fade * Cycle(u, kShakePeriod, .15f);
      p.turn[kTail].z = 30 * fade * Cycle(u, kShakePeriod, .3f), p.eyesShut = fade > .3f;
      FollowThrough(p, u, kShakePeriod, 30 * fade);
      return Grounded(p);
    }).events = {{.25f, "takeoff"}, {.7f, "splash"}};
    engine::Clip& bath = Sample("bathsLoop", 1.2f, true, 0, [&](float t) {
      Pose p = Sitting(t / 1.2f * 3);
      p.turn[kBody].z = 6 * Cycle(t, .6f), p.turn[kHead].z = 14 * Cycle(t, .3f), p.eyesShut = t > .5f && t < .9f;
      FollowThrough(p, t, .3f, 26);
      return Grounded(p);
    });
    bath.events = {{.3f, "splash"}};
    // Settling in for a nap: a long stretch with a yawn, front low and rear up, then down into the curl with a
    // sway as it drops, the eyes closing last.
    Pose stretch = Named("bow");
    stretch.turn[kHead].x -= 16, stretch.mouthOpen = 1, stretch.eyesShut = .6f;
    stretch.turn[kTail].x = -26;
    constexpr float kStretchEnd = .55f, kSettleSeconds = .95f;
    Sample("bedroomsUse", kStretchEnd + kSettleSeconds, false, 0, [&, stretch](float t) {
      if (t < kStretchEnd) {
        Pose to = stretch;
        to.turn[kTail].z = 20 * Cycle(t, kStretchEnd / 2);
        return Between(Stand(), to, t / kStretchEnd, kStretchEnd);
      }
      const float w = (t - kStretchEnd) / kSettleSeconds;
      Pose to = Curled(0);
      to.turn[kBody].z += 6 * Bump(w, 0, .8f);
      const Pose still = Curled(0);
      return Between(stretch, to, w, kSettleSeconds, kNoPaws, &still);
    });
    engine::Clip& sleep = Sample("bedroomsLoop", 3, true, 0, [&](float t) {
      // Deep breaths that lift the flank, the head sinking a little on each, an ear's twitch and the tail's tip
      // stirring in a dream.
      Pose p = Curled(2.2f * Cycle(t, 3));
      p.turn[kHead].x += 5 * Cycle(t, 3, .1f), p.turn[kHead].z += 3 * Cycle(t, 3, .2f);
      p.turn[kEarL].z -= 18 * Bump(t, 1.1f, 1.35f), p.turn[kEarR].z += 12 * Bump(t, 2.3f, 2.5f);
      p.turn[kTail].y += 14 * Cycle(t, 1.5f);
      p.turn[kLegFR].x -= 14 * Bump(t, 1.8f, 2.3f);  // a paddle of a paw
      return Grounded(p, kNoPaws);
    });
    sleep.events = {{.75f, "snore"}};
    Sample("ballPitUse", .4f, false, 0,
           [&](float t) { return Between(Stand(), Named("bow"), t / .4f, .4f, kHindPaws); });
    engine::Clip& dig = Sample("ballPitLoop", .6f, true, 0, [&](float t) {
      Pose p = Named("bow", t / .6f);
      p.turn[kLegFL].x += 38 * Cycle(t, .6f), p.turn[kLegFR].x -= 38 * Cycle(t, .6f);
      p.turn[kHead].x += 10, p.turn[kTail].z = 24 * Cycle(t, .3f);
      return Grounded(p, kHindPaws);
    });
    dig.events = {{.15f, "dig"}, {.45f, "dig"}};
    // A jump into the water: off the edge as a leap, then down past the floor line into the first stroke
    // of the swim instead of landing.
    engine::SkeletonPose paddling;
    engine::SampleClip(*out.set.Find("swim"), 0, kBoneCount, paddling);
    Sample("poolUse", 1, false, 0, [&](float t) {
      engine::SkeletonPose pose;
      engine::BlendPoses(Leap(std::min(t, .6f), .45f, 0), paddling, Ease(std::clamp((t - .5f) / .4f, 0.f, 1.f)), pose);
      return pose;
    }).events = {{.25f, "takeoff"}, {.7f, "splash"}};
    Copy("swim", "poolLoop");
    Sample("puzzleUse", .4f, false, 0, [&](float t) {
      Pose sniff = Stand();
      sniff.turn[kHead].x = 30, sniff.turn[kBody].x = 6;
      return Between(Stand(), sniff, t / .4f, .4f, kButFrontRight);
    });
    engine::Clip& puzzle = Sample("puzzleLoop", 1.6f, true, 0, [&](float t) {
      Pose p = Stand();
      // Nose pushing at a lid, a look round the board, then a paw at it, the body leaning into each.
      const float nudge = Bump(t, .1f, .6f), paw = Bump(t, .9f, 1.35f);
      p.turn[kHead].x = 30 + 4 * Cycle(t, .2f) + 12 * nudge - 10 * paw, p.turn[kHead].y = 22 * Cycle(t, 1.6f);
      p.turn[kHead].z = 10 * Cycle(t, 1.6f, .2f), p.turn[kBody].x = 6 + 5 * nudge, p.turn[kBody].z = 5 * Cycle(t, 1.6f);
      p.headShift = {0, -.03f * nudge, .06f * nudge};
      p.mouthOpen = .25f * paw;
      p.turn[kTail].z = 26 * Cycle(t, .4f);
      // The paw goes up and out to the board and comes down where it stood, rather than skating back to it.
      engine::SkeletonPose pose = Grounded(p, kButFrontRight);
      Reach(pose, kLegFR, footStand[kLegFR] + vec3(0, .38f, .6f) * legLength * paw, p.scale[kLegFR]);
      return pose;
    });
    puzzle.events = {{.2f, "sniff"}, {1.12f, "paw"}};
    engine::SkeletonPose running;
    engine::SampleClip(*out.set.Find("run"), 0, kBoneCount, running);
    const float runningLift = std::max(LowestPoint(m, running), 0.f);
    Sample("gymUse", .4f, false, 0,
           [&](float t) { return Settle(Grounded(Stand()), running, t / .4f, .4f, 0, runningLift); });
    // On a treadmill the dog stays where it is, running as hard as the belt: head low and pushed forward,
    // bobbing twice a stride, panting with its tongue out, tail streaming and ears flapping.
    const float runT = GaitPeriod(kRun);
    engine::Clip& gym = Sample(
        "gymLoop", runT * 2, true, GaitSpeed(kRun),
        [&](float t) {
          Pose p = Stand();
          p.turn[kHead].x = 10 + 6 * Cycle(t, runT / 2), p.headShift = {0, -.02f, .04f};
          p.mouthOpen = .75f + .25f * Cycle(t, runT / 2, .25f);
          p.turn[kTail].x = -30, p.turn[kTail].z = 14 * Cycle(t, runT);
          FollowThrough(p, t, runT, 30);
          return GaitPose(kRun, t, p);
        },
        kGaitFrameRate);
    gym.events = {{0, "pant"}, {runT, "pant"}};  // sweat flies at each stride's push
    Check(gym, kRun);
    Sample("gardenUse", .5f, false, 0, [&](float t) {
      Pose look = Stand();
      look.turn[kHead] = {-8, 20 * Bump(t, 0, .5f), 0};
      return Grounded(look);
    });
    // A stroll with its nose to the path: the head low, sweeping from one verge to the other over two strides
    // and dipping to sniff at each, the tail wagging wide.
    const float walkT = GaitPeriod(kWalk);
    engine::Clip& garden = Sample(
        "gardenLoop", walkT * 4, true, GaitSpeed(kWalk),
        [&](float t) {
          Pose p = Stand();
          const float sniff = Bump(std::fmod(t, walkT * 2), walkT * .6f, walkT * 1.4f);
          p.turn[kHead].x = 14 + 12 * sniff, p.turn[kHead].y = 26 * Cycle(t, walkT * 4);
          p.turn[kHead].z = 6 * Cycle(t, walkT * 4, .1f), p.headShift = {0, -.03f * sniff, .03f * sniff};
          p.turn[kTail].z = 28 * Cycle(t, walkT / 2), p.turn[kTail].x = -12;
          p.turn[kEarL].x -= 8 * sniff, p.turn[kEarR].x -= 8 * sniff;
          FollowThrough(p, t, walkT, 10);
          return GaitPose(kWalk, t, p);
        },
        kGaitFrameRate);
    Check(garden, kWalk);
  }

  // The show: a crouch before a trick, a big leap, and a dance on the hind legs.
  void ShowMoves() {
    Sample("crouch", 1, true, 0, [&](float t) {
      // Low and coiled, the haunches rocking as the dog gathers itself and the tail going.
      engine::SkeletonPose pose = Crouched(.85f + .15f * Cycle(t, .5f));
      pose.bones[kTail].rotation = glm::angleAxis(glm::radians(34 * Cycle(t, .25f)), vec3(0, 0, 1));
      return pose;
    });
    Sample("leap", 1, false, 0, [&](float t) { return Leap(t, .9f * legLength / kReferenceLeg + .2f, 0); }).events = {
        {.25f, "takeoff"}, {.7f, "land"}};
    engine::Clip& dance = Sample("dance", 1.6f, true, 0, [&](float t) {
      Pose p = Stand();
      const float up = Bump(std::fmod(t, .8f), 0, .8f);
      p.turn[kBody].x = -48, p.turn[kBody].y = 24 * Cycle(t, 1.6f);
      p.turn[kHead].x = 36, p.turn[kHead].z = 10 * Cycle(t, .8f);
      p.turn[kLegFL].x = 10 + 30 * Cycle(t, .4f), p.turn[kLegFR].x = 10 - 30 * Cycle(t, .4f);
      p.turn[kLegBL].x = p.turn[kLegBR].x = 44;
      p.turn[kTail].z = 30 * Cycle(t, .4f);
      p.lift = .06f * up, p.mouthOpen = 1;
      FollowThrough(p, t, .8f, 18);
      return Grounded(p, kHindPaws);
    });
    dance.events = {{0, "hop"}, {.8f, "hop"}};
    // The dance's down move: drops into a bow, wiggles its rump, and springs back up with a hop.
    constexpr float kDropSeconds = .22f, kRiseAt = .7f, kRiseSeconds = .18f;
    engine::Clip& down = Sample("danceDown", 1, false, 0, [&](float t) {
      const float low =
          Ease(std::clamp(t / kDropSeconds, 0.f, 1.f)) * (1 - Ease(std::clamp((t - kRiseAt) / kRiseSeconds, 0.f, 1.f)));
      Pose bow = Named("bow");
      bow.turn[kBody].z = 8 * Cycle(t, .25f) * low, bow.turn[kTail].z = 34 * Cycle(t, .2f), bow.mouthOpen = 1;
      bow.turn[kHead].z = 8 * Cycle(t, .5f);
      FollowThrough(bow, t, .25f, 14);
      const Pose still = Named("bow");
      engine::SkeletonPose pose =
          Between(Stand(), bow, low, t < kRiseAt ? kDropSeconds : kRiseSeconds, kHindPaws, &still);
      pose.bones[kBody].offset.y += .14f * legLength / kReferenceLeg * Bump(t, .78f, 1);
      return pose;
    });
    down.events = {{.2f, "down"}, {.78f, "takeoff"}, {1, "land"}};
  }

  // Laid over any clip on the eye bones and the eyesShut curve.
  void Blink() {
    Sample("blink", .18f, false, 0, [&](float t) {
      Pose p = Stand();
      const float shut = Bump(t, 0, .18f);
      p.scale[kEyeL].y *= 1 - .95f * shut;
      p.eyesShut = shut > .6f ? 1.f : 0.f;
      return Grounded(p);
    });
  }
};

}  // namespace

BakedClips BakeClips(const DogModel& m, bool puppy) {
  ClipMaker maker{m, puppy, {}};
  for (const char* name : kBoneNames) maker.out.set.boneNames.push_back(name);
  maker.out.set.clips.reserve(kMostClips);  // clips are filled in through references
  maker.Measure();
  maker.HeldPoses();
  maker.Gaits();
  maker.Tricks();
  maker.Strokes();
  maker.Swim();
  maker.Blink();
  maker.RoomUses();
  maker.ShowMoves();
  maker.Sinking();
  return std::move(maker.out);
}

void SampleFrames(engine::Clip& clip, float duration, bool looping, float speed,
                  const std::function<engine::SkeletonPose(float)>& poseAt, float rate) {
  clip.looping = looping;
  clip.speed = speed;
  const int steps = std::max(1, int(std::lround(duration * rate)));
  clip.frameCount = looping ? steps : steps + 1;
  clip.frameRate = steps / duration;
  for (const char* curve : kCurveNames) clip.curveNames.push_back(curve);
  for (uint32_t f = 0; f < clip.frameCount; ++f) {
    engine::SkeletonPose pose = poseAt(f / clip.frameRate);
    clip.frames.insert(clip.frames.end(), pose.bones.begin(), pose.bones.end());
    clip.curves.insert(clip.curves.end(), pose.curves.begin(), pose.curves.end());
  }
}

void SettleEarsAndTail(engine::Clip& clip, const DogModel& m, const FollowThrough& gains) {
  const size_t frames = clip.frameCount;
  if (frames < 3) return;
  const bool pricked = m.breed->ears.type == "prick" || m.breed->ears.type == "tipped";
  struct Spring {
    int bone;
    float hertz, damping, gain;  // natural frequency; share of critical damping; degrees per unit/s²
    float side;                  // which way is outwards in roll
  };
  const float earHertz = pricked ? 6.f : 2.5f, earGain = pricked ? 50.f : gains.looseEarGain;
  const Spring springs[] = {
      {kEarL, earHertz, .3f, earGain, -1}, {kEarR, earHertz, .3f, earGain, 1}, {kTail, 3, .35f, gains.tailGain, 0}};
  const float dt = 1 / clip.frameRate;
  std::vector<std::array<vec3, kBoneCount>> roots(frames);
  for (size_t f = 0; f < frames; ++f) {
    engine::SkeletonPose pose;
    pose.bones.assign(clip.frames.begin() + f * kBoneCount, clip.frames.begin() + (f + 1) * kBoneCount);
    std::array<mat4, kBoneCount> skin;
    engine::ComputeSkin(Skeleton(m), pose, mat4(1), skin);
    for (const Spring& s : springs) roots[f][s.bone] = Apply(skin[s.bone], m.pivots[s.bone]);
  }
  auto at = [&](long f) {
    return clip.looping ? (f % long(frames) + long(frames)) % long(frames) : std::clamp(f, 0l, long(frames) - 1);
  };
  for (const Spring& s : springs) {
    const float k = std::pow(2 * kPi * s.hertz, 2.f), c = 2 * s.damping * std::sqrt(k);
    vec2 angle(0), speed(0);  // degrees of pitch (swinging back) and of roll (swinging out)
    std::vector<vec2> settled(frames);
    const int laps = clip.looping ? kSettlingLaps : 1;
    for (int lap = 0; lap < laps; ++lap)
      for (size_t f = 0; f < frames; ++f) {
        const vec3 a =
            (roots[at(long(f) + 1)][s.bone] - 2.f * roots[f][s.bone] + roots[at(long(f) - 1)][s.bone]) / (dt * dt);
        const vec2 drive = s.gain * vec2(a.z, -a.y);  // speeding up swings them back; dropping lifts them
        speed += (drive - k * angle - c * speed) * dt;
        angle += speed * dt;
        settled[f] = gains.mostSwing * glm::tanh(angle / gains.mostSwing);
        settled[f].x = std::max(settled[f].x, -kMostForward);  // an ear swung forward would cross the face
      }
    for (size_t f = 0; f < frames; ++f) {
      glm::quat& r = clip.frames[f * kBoneCount + s.bone].rotation;
      const vec2 d = settled[f];
      r = r * glm::angleAxis(glm::radians(s.bone == kTail ? -d.y : d.x), vec3(1, 0, 0)) *
          glm::angleAxis(glm::radians(d.y * s.side), vec3(0, 0, 1));
    }
  }
}

}  // namespace bake
