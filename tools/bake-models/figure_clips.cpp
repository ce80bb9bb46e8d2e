// The figures' clips: held poses that breathe, gestures, and a two-legged walk. Every frame is solved so that a
// planted foot stays where it was put: the legs turn and lengthen to reach it (they have no knees), and a foot
// that tips onto its toe or heel is lifted until it clears the floor. The bake then plays each clip back and
// measures how far a planted foot drifts and how deep anything goes below the floor, as it does for the dogs.
#include <cmath>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "dog_clips.h"
#include "dog_pose.h"
#include "engine/model/skeleton_pose.h"
#include "figures.h"

namespace bake {

namespace {

constexpr float kFrameRate = 30;
constexpr float kGaitFrameRate = 60;
constexpr int kFeet[] = {kLegBL, kLegBR};
constexpr int kArmL = kLegFL, kArmR = kLegFR;
constexpr float kFootHeight = .2f;  // model units above the sole that count as the foot
constexpr float kOnFloor = .003f;   // a foot this close to the floor is planted
constexpr int kClearingPasses = 3;
constexpr int kCheckSamples = 240;
// The figures' ears and tails swing a little less than a dog's.
constexpr FollowThrough kFollowThrough{.looseEarGain = 420, .tailGain = 300, .mostSwing = 30};

// A stroll: each foot is down for `duty` of the cycle and carried back `stride` model units meanwhile.
struct Stride {
  float period, duty, stride, lift;
};
constexpr Stride kStroll = {.76f, .62f, .34f, .09f};
constexpr Stride kPush = {.84f, .66f, .3f, .07f};  // shorter steps, leaning into the cart

float Bump(float t, float from, float to) {
  if (t <= from || t >= to) return 0;
  return std::sin(kPi * (t - from) / (to - from));
}
float Ease(float t) { return t * t * (3 - 2 * t); }
float Ramp(float t, float from, float to) { return Ease(std::clamp((t - from) / (to - from), 0.f, 1.f)); }
float Wave(float t, float period, float shift = 0) { return std::sin(2 * kPi * (t / period + shift)); }

glm::quat Between(vec3 a, vec3 b) {
  const vec3 c = cross(a, b);
  return glm::normalize(glm::quat(1 + dot(a, b), c.x, c.y, c.z));
}

struct FigureMaker {
  const DogModel& m;
  float hand;  // 1 when the figure gestures with its right arm, -1 with its left (the right holds a broom)
  BakedClips out;
  std::array<vec3, kBoneCount> footRest{}, footStand{};
  std::array<float, kBoneCount> soleStand{};
  std::array<std::vector<vec3>, kBoneCount> feet;
  float standY = 0, legLength = 0;

  std::array<mat4, kBoneCount> Skin(const engine::SkeletonPose& pose) const {
    std::array<mat4, kBoneCount> skin;
    engine::ComputeSkin(Skeleton(m), pose, mat4(1), skin);
    return skin;
  }

  float LowestOnFoot(const engine::SkeletonPose& pose, int leg) const {
    const mat4 skin = Skin(pose)[leg];
    float lowest = 9;
    for (vec3 p : feet[leg]) lowest = std::min(lowest, Apply(skin, p).y);
    return lowest;
  }

  void Measure() {
    for (int leg : kFeet) {
      float lowest = 9;
      for (const DogVertex& v : m.lods[kCrowd].vertices)
        if (int(v.skin.y) == leg && v.skin.z > .5f) lowest = std::min(lowest, v.position.y);
      vec4 sum(0);
      for (const DogVertex& v : m.lods[kCrowd].vertices)
        if (int(v.skin.y) == leg && v.skin.z > .5f && v.position.y < lowest + kFootHeight) {
          feet[leg].push_back(v.position);
          if (v.position.y < lowest + .03f) sum += vec4(v.position, 1);
        }
      if (sum.w == 0) throw std::runtime_error(std::string("no foot on ") + kFigureBoneNames[leg]);
      footRest[leg] = vec3(sum) / sum.w;
    }
    engine::SkeletonPose stand = ToSkeleton(m, Pose{});
    Ground(m, stand, 0);
    standY = stand.bones[kBody].offset.y;
    const auto skin = Skin(stand);
    for (int leg : kFeet) {
      footStand[leg] = Apply(skin[leg], footRest[leg]);
      soleStand[leg] = LowestOnFoot(stand, leg);
      legLength = Apply(skin[leg], m.pivots[leg]).y - footStand[leg].y;
    }
  }

  // Turns and lengthens a leg so that its foot reaches `target`, in the figure's own frame.
  void Reach(engine::SkeletonPose& pose, int leg, vec3 target) const {
    const auto skin = Skin(pose);
    const vec3 joint = Apply(skin[leg], m.pivots[leg]);
    const vec3 want = glm::inverse(pose.bones[kBody].rotation) * (target - joint);
    const vec3 rest = footRest[leg] - m.pivots[leg];
    const float sy = std::sqrt(std::max(dot(want, want) - rest.x * rest.x - rest.z * rest.z, 1e-6f)) / std::abs(rest.y);
    pose.bones[leg].rotation = Between(normalize(rest * vec3(1, sy, 1)), normalize(want));
    pose.bones[leg].scale = vec3(1, sy, 1);
  }

  // The pose with the body raised by `bob` and each foot put at its standing place plus `step`.
  engine::SkeletonPose Solve(const Pose& p, float bob, std::array<vec3, 2> step = {}) const {
    engine::SkeletonPose pose = ToSkeleton(m, p);
    pose.bones[kBody].offset.y += standY + bob;
    for (int i = 0; i < 2; ++i) {
      const int leg = kFeet[i];
      vec3 target = footStand[leg] + step[i];
      for (int pass = 0; pass < kClearingPasses; ++pass) {
        Reach(pose, leg, target);
        target.y += std::max(soleStand[leg] + step[i].y - LowestOnFoot(pose, leg), 0.f);
      }
    }
    return pose;
  }

  engine::Clip& Sample(std::string name, float duration, bool looping, float speed,
                       const std::function<engine::SkeletonPose(float)>& poseAt, float rate = kFrameRate) {
    engine::Clip& clip = out.set.clips.emplace_back();
    clip.name = std::move(name);
    SampleFrames(clip, duration, looping, speed, poseAt, rate);
    SettleEarsAndTail(clip, m, kFollowThrough);
    out.checks.push_back({clip.name, 0, 0, kBody});
    return clip;
  }

  // Arms hang a little out from the trunk, so they clear the clothes.
  static Pose Rest() {
    Pose p;
    p.turn[kArmL].z = -7, p.turn[kArmR].z = 7;
    return p;
  }
  // `side` -1 for the left arm, 1 for the right; `raise` swings it forward (and up), `out` away from the trunk.
  static void Arm(Pose& p, float side, float raise, float out, float twist = 0) {
    p.turn[side < 0 ? kArmL : kArmR] = {-raise, -side * twist, side * out};
  }
  static void Blink(Pose& p, float t, float at) {
    if (t > at && t < at + .14f) p.eyesShut = 1;
  }
  // Syllables: the mouth opens and shuts in an uneven rhythm, with a breath at the end of the line.
  static float Speech(float t, float length) {
    const float u = std::fmod(t, length) / length;
    const float syllables = std::abs(std::sin(t * 17.f)) * (.6f + .4f * std::sin(t * 5.3f));
    return .12f + .7f * syllables * (1 - Ramp(u, .82f, .9f) + Ramp(u, .97f, 1));
  }

  void Idle() {
    Sample("idle", 4, true, 0, [&](float t) {
      Pose p = Rest();
      p.scale[kBody].y *= 1 + .014f * Wave(t, 2);
      p.turn[kHead] = {-3 * Wave(t, 2), 14 * Wave(t, 4), 4 * Wave(t, 4, .2f)};
      p.turn[kBody] = {0, 4 * Wave(t, 4, .1f), 2 * Wave(t, 4)};
      p.bodyShift.x = .02f * Wave(t, 4);  // the weight moves from foot to foot
      Arm(p, -1, 4 * Wave(t, 2, .3f), 7);
      Arm(p, 1, 4 * Wave(t, 2, .55f), 7);
      p.turn[kTail].y = 20 * Wave(t, .8f);
      p.turn[kEarL].z -= 12 * Bump(t, 2.4f, 2.62f);
      p.mouthOpen = .25f;
      Blink(p, t, 1.3f), Blink(p, t, 3.5f);
      return Solve(p, -.004f * Wave(t, 2));
    });
  }

  void Walk(const char* name, const Stride& s, float lean, bool armsOnHandle) {
    const float T = s.period, speed = s.stride / (s.duty * T);
    engine::Clip& clip = Sample(
        name, T, true, speed,
        [&](float t) {
          Pose p = Rest();
          std::array<vec3, 2> step{};
          for (int i = 0; i < 2; ++i) {
            const float u = std::fmod(t / T + i * .5f, 1.f);
            if (u < s.duty) {
              step[i] = {0, 0, s.stride * (.5f - u / s.duty)};
            } else {
              const float w = (u - s.duty) / (1 - s.duty);
              step[i] = {0, s.lift * std::sin(kPi * w), s.stride * (Ease(w) - .5f)};
            }
          }
          // The hips drop as the feet spread, like a compass, and rise over the standing foot.
          const float drop = (step[0].z * step[0].z + step[1].z * step[1].z) / (2 * legLength);
          p.turn[kBody] = {lean + 2 * Wave(t, T / 2), 6 * Wave(t, T), 2 * Wave(t, T, .25f)};
          p.turn[kHead] = {-lean * .8f - 2 * Wave(t, T / 2, .1f), -4 * Wave(t, T), 0};
          p.bodyShift.x = .018f * Wave(t, T, .25f);
          if (armsOnHandle) {
            Arm(p, -1, 72 - lean, 4), Arm(p, 1, 72 - lean, 4);
          } else {
            Arm(p, -1, -26 * step[0].z / (s.stride * .5f), 8);
            Arm(p, 1, -26 * step[1].z / (s.stride * .5f), 8);
          }
          p.turn[kTail].y = 16 * Wave(t, T);
          p.mouthOpen = .3f;
          return Solve(p, -drop + .01f * Wave(t, T / 2, .25f), step);
        },
        kGaitFrameRate);
    clip.events = {{0, "step legL"}, {T / 2, "step legR"}};
  }

  void Talk(const char* name, float length, float energy) {
    Sample(name, length, true, 0, [&, length, energy](float t) {
      Pose p = Rest();
      const float beat = Wave(t, length / 4);
      p.mouthOpen = Speech(t, length) * (.8f + .3f * energy);
      p.turn[kHead] = {5 * beat * energy - 4, 8 * Wave(t, length), 5 * Wave(t, length / 2, .2f)};
      p.turn[kBody] = {2 * beat, 5 * Wave(t, length, .1f), 0};
      Arm(p, hand, 40 + 14 * energy + 12 * beat, 20 + 14 * Wave(t, length / 2), 10);
      Arm(p, -hand, hand > 0 ? 18 + 30 * energy * Ramp(Wave(t, length / 2, .5f), 0, 1) : 8,
          12 + 22 * energy * (hand > 0), 10);
      p.turn[kEarL].x -= 6 * energy * beat, p.turn[kEarR].x -= 6 * energy * beat;
      p.turn[kTail].y = 22 * Wave(t, .5f);
      Blink(p, t, length * .6f);
      return Solve(p, -.012f * energy * (1 + beat) * .5f);
    });
  }

  void Waving() {
    Sample("wave", 1.6f, true, 0, [&](float t) {
      Pose p = Rest();
      Arm(p, hand, 30, 128 + 22 * Wave(t, .4f), -20);
      Arm(p, -hand, 6, 10);
      p.turn[kHead] = {-6, 10 * hand, -8 * hand};
      p.turn[kBody] = {0, 6 * hand, 3 * hand};
      p.mouthOpen = .6f + .2f * Wave(t, .8f);
      p.turn[kTail].y = 26 * Wave(t, .4f);
      return Solve(p, -.006f * (1 + Wave(t, .8f)));
    });
  }

  void HostGestures() {
    engine::Clip& cheer = Sample("cheer", 1.2f, true, 0, [&](float t) {
      Pose p = Rest();
      const float crouch = Bump(t, 0, .32f) + .8f * Bump(t, .78f, 1.08f), hop = Bump(t, .3f, .8f);
      const float up = Ramp(t, .18f, .36f) * (1 - Ramp(t, .9f, 1.15f));
      Arm(p, -1, 30 + 40 * up, 40 + 75 * up, -20 * up), Arm(p, 1, 30 + 40 * up, 40 + 75 * up, -20 * up);
      p.turn[kHead] = {-10 * up, 0, 0};
      p.turn[kBody].x = 10 * crouch;
      p.mouthOpen = .5f + .5f * up;
      p.turn[kEarL].x -= 20 * hop, p.turn[kEarR].x -= 20 * hop;
      p.turn[kTail].y = 30 * Wave(t, .3f);
      const float lift = .3f * hop;
      return Solve(p, lift - .07f * crouch, {vec3(0, lift, 0), vec3(0, lift, 0)});
    });
    cheer.events = {{.3f, "takeoff"}, {.8f, "land"}};
    Sample("point", 2, true, 0, [&](float t) {
      Pose p = Rest();
      const float come = Ramp(t, 0, .35f);
      Arm(p, 1, 70 * come, 10 + 45 * come, 20 * come);
      Arm(p, -1, 30, 14);
      p.turn[kBody] = {0, 14 * come, -2 * come};
      p.turn[kHead] = {-4 + 3 * Wave(t, 1), 26 * come, -6 * come};
      p.mouthOpen = Speech(t, 2) * .8f;
      p.turn[kTail].y = 20 * Wave(t, .5f);
      return Solve(p, -.006f * (1 + Wave(t, 1)));
    });
    Sample("think", 3, true, 0, [&](float t) {
      Pose p = Rest();
      p.turn[kArmR] = {-118, 0, -28};
      Arm(p, -1, 48, -22);
      p.turn[kHead] = {-10 + 3 * Wave(t, 3), -8 + 6 * Wave(t, 3), 12 + 4 * Wave(t, 1.5f)};
      p.turn[kBody] = {-2, -4, 0};
      p.mouthOpen = .05f;
      p.turn[kTail].y = 10 * Wave(t, 1.5f);
      Blink(p, t, 2.1f);
      return Solve(p, 0);
    });
    Sample("bow", 1.8f, false, 0, [&](float t) {
      Pose p = Rest();
      const float bend = Ramp(t, .1f, .6f) * (1 - Ramp(t, 1.2f, 1.7f));
      p.turn[kBody].x = 34 * bend;
      p.turn[kHead].x = 10 * bend;
      Arm(p, -1, 62 * bend, -26 * bend);
      Arm(p, 1, 24 * bend, 10 + 44 * bend);
      p.mouthOpen = .3f + .3f * bend;
      p.eyesShut = bend > .8f;
      return Solve(p, -.02f * bend);
    });
  }

  void Reception() {
    Sample("type", 1.2f, true, 0, [&](float t) {
      Pose p = Rest();
      Arm(p, -1, 80 + 7 * Wave(t, .2f), -4);
      Arm(p, 1, 80 + 7 * Wave(t, .2f, .5f), -4);
      p.turn[kHead] = {14 + 2 * Wave(t, .6f), 6 * Wave(t, 1.2f), 0};
      p.turn[kBody].x = 5;
      p.mouthOpen = .15f;
      p.turn[kTail].y = 12 * Wave(t, .6f);
      return Solve(p, 0);
    });
    engine::Clip& stamp = Sample("stamp", 1.4f, true, 0, [&](float t) {
      Pose p = Rest();
      const float lift = Ramp(t, .1f, .45f) * (1 - Ramp(t, .5f, .6f)), hit = Bump(t, .58f, .8f);
      Arm(p, 1, 76 + 50 * lift - 6 * hit, 4);
      Arm(p, -1, 74, -6);
      p.turn[kBody].x = 4 + 6 * hit;
      p.turn[kHead] = {12 - 6 * lift + 6 * hit, 0, 0};
      p.mouthOpen = .2f + .4f * hit;
      p.eyesShut = hit > .7f;
      return Solve(p, -.015f * hit);
    });
    stamp.events = {{.6f, "stamp"}};
    Sample("phone", 3, true, 0, [&](float t) {
      Pose p = Rest();
      p.turn[kArmL] = {-128, 0, 30};
      Arm(p, 1, 30 + 20 * Ramp(Wave(t, 1.5f), 0, 1), 18, 10);
      p.turn[kHead] = {-2 + 4 * Wave(t, .75f), -6, 12};
      p.mouthOpen = Speech(t, 3);
      p.turn[kTail].y = 14 * Wave(t, .75f);
      Blink(p, t, 1.7f);
      return Solve(p, -.004f * (1 + Wave(t, .75f)));
    });
  }

  void Porter() {
    Walk("push", kPush, 12, true);
    engine::Clip& lift = Sample("lift", 2.4f, true, 0, [&](float t) {
      Pose p = Rest();
      const float down = Ramp(t, 0, .6f) * (1 - Ramp(t, .9f, 1.4f)) + Ramp(t, 1.5f, 1.95f) * (1 - Ramp(t, 2.05f, 2.4f));
      const float held = Ramp(t, .9f, 1.3f) * (1 - Ramp(t, 1.6f, 2));
      p.turn[kBody].x = 42 * down;
      p.turn[kHead].x = -18 * down;
      Arm(p, -1, 20 + 18 * down + 62 * held, 8 - 18 * held), Arm(p, 1, 20 + 18 * down + 62 * held, 8 - 18 * held);
      p.mouthOpen = .2f + .5f * held;
      p.turn[kTail].y = 18 * Wave(t, .6f) * held;
      return Solve(p, -.06f * down);
    });
    lift.events = {{.9f, "lift"}, {2, "set"}};
  }

  void Housekeeping() {
    engine::Clip& sweep = Sample("sweep", 1.2f, true, 0, [&](float t) {
      Pose p = Rest();
      const float swing = Wave(t, 1.2f);
      p.turn[kArmR] = {-12 - 6 * swing, 0, -4 - 22 * swing};
      Arm(p, -1, 52, -30 - 8 * swing, 0);
      p.turn[kBody] = {8, -12 * swing, 0};
      p.turn[kHead] = {14, 10 * swing, 0};
      p.mouthOpen = .35f;
      p.turn[kTail].y = 20 * Wave(t, .6f);
      return Solve(p, -.01f * std::abs(swing));
    });
    sweep.events = {{.3f, "swish"}, {.9f, "swish"}};
    Sample("wipe", 1.6f, true, 0, [&](float t) {
      Pose p = Rest();
      Arm(p, -1, 56 + 10 * Wave(t, .8f), 10 + 18 * Wave(t, .8f, .25f));
      Arm(p, 1, 10, 10);
      p.turn[kBody] = {8, -6 * Wave(t, .8f), 0};
      p.turn[kHead] = {16, -10, 4 * Wave(t, .8f)};
      p.mouthOpen = .3f + .2f * Wave(t, .4f);
      p.turn[kTail].y = 18 * Wave(t, .4f);
      return Solve(p, 0);
    });
  }

  // Plays each clip back and follows every foot while it is on the floor: it may roll on its sole but not skate
  // (a walking clip's floor runs back at the clip's speed); and nothing but ears and tail goes through the floor.
  void Check() {
    for (const engine::Clip& clip : out.set.clips) {
      ClipCheck& check = *std::ranges::find(out.checks, clip.name, &ClipCheck::clip);
      for (int leg : kFeet) {
        bool planted = false;
        vec2 lo(0), hi(0);
        for (int s = 0; s <= kCheckSamples; ++s) {
          const float t = clip.Duration() * s / kCheckSamples;
          engine::SkeletonPose pose;
          engine::SampleClip(clip, t, kBoneCount, pose);
          const bool down = LowestOnFoot(pose, leg) < soleStand[leg] + kOnFloor;
          const vec3 at = Apply(Skin(pose)[leg], footRest[leg]);
          const vec2 ground(at.x, at.z + clip.speed * t);
          if (down && !planted) lo = hi = ground;
          if (down) lo = min(lo, ground), hi = max(hi, ground);
          if (down) check.slide = std::max(check.slide, length(hi - lo));
          planted = down;
        }
      }
      for (uint32_t f = 0; f < clip.frameCount; ++f) {
        engine::SkeletonPose pose;
        engine::SampleClip(clip, f / clip.frameRate, kBoneCount, pose);
        int bone = kBody;
        if (const float sink = -LowestPoint(m, pose, &bone); sink > check.sink)
          check.sink = sink, check.sinkingBone = bone;
      }
    }
  }
};

}  // namespace

BakedClips BakeFigureClips(const DogModel& m, const std::string& id) {
  FigureMaker maker{m, id == "housekeeper" ? -1.f : 1.f, {}};
  for (const char* name : kFigureBoneNames) maker.out.set.boneNames.push_back(name);
  maker.out.set.clips.reserve(16);  // clips are filled in through references
  maker.Measure();
  maker.Idle();
  maker.Walk("walk", kStroll, 2, false);
  maker.Talk("talk", 2.4f, .5f);
  maker.Waving();
  if (id == "host") {
    maker.Talk("talkExcited", 1.6f, 1);
    maker.HostGestures();
  } else if (id == "receptionist") {
    maker.Reception();
  } else if (id == "porter") {
    maker.Porter();
  } else if (id == "housekeeper") {
    maker.Housekeeping();
  }
  maker.Check();
  return std::move(maker.out);
}

}  // namespace bake
