// A pigeon of balls: grey body, a green-violet sheen on the neck, dark wing bars. The wings fold along the
// flanks from the shoulder and spread by turning out about z; in flight they also stretch along their span.
#include "pigeons.h"

#include <glm/gtc/quaternion.hpp>

#include "props.h"

namespace bake {

namespace {

constexpr uint32_t kFeather = 0xaeaec4, kBelly = 0xc4c3d6, kNeck = 0x7fb7a8, kSheen = 0xa58bc9, kWingBar = 0x6f6d88,
                   kBeak = 0xe6a36b, kEye = 0xf4a15c;
// Everything above the legs is sculpted this much lower than its numbers say: a pigeon's legs are short.
constexpr float kSquat = .05f;
const vec3 kHip{0, .22f - kSquat, 0}, kNeckBase{0, .42f - kSquat, .14f}, kShoulder{.12f, .42f - kSquat, .08f},
    kTailRoot{0, .3f - kSquat, -.2f}, kLegRoot{.055f, .2f - kSquat, .02f};

using engine::BonePose;
using glm::quat;

quat Turn(float degrees, vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }
const vec3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

}  // namespace

namespace {

void SculptPigeon(Kit& k, Rig& rig) {
  const int body = rig.Bone("body", 0, kHip);
  const int head = rig.Bone("head", body, kNeckBase);
  const int wingLeft = rig.Bone("wing-left", body, {-kShoulder.x, kShoulder.y, kShoulder.z});
  const int wingRight = rig.Bone("wing-right", body, kShoulder);
  const int tail = rig.Bone("tail", body, kTailRoot);
  const int legLeft = rig.Bone("leg-left", body, {-kLegRoot.x, kLegRoot.y, kLegRoot.z});
  const int legRight = rig.Bone("leg-right", body, kLegRoot);
  k.Within(Shift({0, -kSquat, 0}), [&] {
    rig.Part(k, body, [&] {
      k.Ball({0, .32f, -.02f}, {.16f, .15f, .25f}, kFeather, kBelly);
      k.Ball({0, .33f, .11f}, {.13f, .13f, .13f}, kBelly);  // the breast
    });
    rig.Part(k, head, [&] {
      k.Ball({0, .44f, .15f}, {.1f, .11f, .1f}, kNeck);
      k.Ball({0, .47f, .19f}, {.085f, .05f, .06f}, kSheen);
      k.Ball({0, .55f, .2f}, .08f, kFeather);
      k.Within(Shift({0, .545f, .27f}) * TurnX(88), [&] { k.Lathe({0, 0, 0}, {{.026f, 0}, {0, .075f}}, kBeak); });
      k.Ball({0, .565f, .27f}, .018f, kWhite);  // the cere
      for (float x : {-1.f, 1.f})
        k.Ball({x * .058f, .565f, .23f}, .022f, kEye), k.Ball({x * .068f, .566f, .235f}, .011f, kInk);
    });
    for (float x : {-1.f, 1.f})
      rig.Part(k, x < 0 ? wingLeft : wingRight, [&] {
        // Folded: hanging from the shoulder down the flank and back over the rump.
        k.Ball({x * .14f, .31f, -.06f}, {.05f, .12f, .2f}, 0x9b9ab3);
        for (float z : {-.02f, -.12f}) k.Ball({x * .182f, .28f, z}, {.012f, .06f, .045f}, kWingBar);
        k.Ball({x * .13f, .26f, -.23f}, {.04f, .06f, .1f}, kWingBar);  // the primaries
      });
    rig.Part(k, tail, [&] {
      k.Ball({0, .29f, -.33f}, {.085f, .03f, .16f}, kFeather);
      k.Ball({0, .285f, -.45f}, {.08f, .028f, .05f}, kWingBar);
    });
  });
  for (float x : {-1.f, 1.f})
    rig.Part(k, x < 0 ? legLeft : legRight, [&] {
      k.Rod({{x * .055f, kLegRoot.y, .02f}, {x * .055f, .02f, .04f}}, .018f, kBeak);
      for (float a : {-25.f, 0.f, 25.f})
        k.Rod({{x * .055f, .015f, .04f},
               {x * .055f + std::sin(glm::radians(a)) * .07f, .01f, .04f + std::cos(glm::radians(a)) * .07f}},
              .012f, kBeak);
    });
}

}  // namespace

// The kit picks how finely to round a ball by its size, which would leave a bird this small faceted: it is
// sculpted kDetail times larger and shrunk back before it is lit.
void RiggedPigeon(Kit& k, Rig& rig) {
  constexpr float kDetail = 3;
  const size_t first = k.props.vertices.size();
  k.Within(Stretch(vec3(kDetail)), [&] { SculptPigeon(k, rig); });
  for (size_t i = first; i < k.props.vertices.size(); ++i) k.props.vertices[i].position /= kDetail;
}

engine::AnimationSet PigeonClips(const std::vector<engine::ModelBone>& bones) {
  engine::AnimationSet set;
  for (const engine::ModelBone& b : bones) set.boneNames.push_back(b.name);
  auto index = [&](const char* name) {
    for (size_t i = 0; i < bones.size(); ++i)
      if (bones[i].name == name) return i;
    throw std::runtime_error(std::string("pigeon has no bone ") + name);
  };
  const size_t root = 0, body = index("body"), head = index("head"), wingL = index("wing-left"),
               wingR = index("wing-right"), tail = index("tail"), legL = index("leg-left"), legR = index("leg-right");
  const float tau = 2 * kPi;
  // Wings out by `spread` degrees (0 folded, 90 level with the body), stretched along the span in flight.
  auto wings = [&](std::vector<BonePose>& p, float spread, float stretch) {
    p[wingL].rotation = Turn(-spread, kZ), p[wingR].rotation = Turn(spread, kZ);
    p[wingL].scale = p[wingR].scale = vec3(1, 1 + stretch * 1.8f, 1 - stretch * .2f);
  };
  auto tuck = [&](std::vector<BonePose>& p, float share) {  // legs swept back under the tail
    p[legL].rotation = p[legR].rotation = Turn(75 * share, kX);
  };
  const size_t n = bones.size();
  set.clips.push_back(SampleRigClip("idle", 3, true, n, [&](float t, std::vector<BonePose>& p) {
    p[body].scale = vec3(1, 1 + .03f * std::sin(t * tau * 3), 1);  // breathing
    const float look = t < .3f ? 0 : t < .45f ? (t - .3f) / .15f : t < .7f ? 1 : t < .85f ? (.85f - t) / .15f : 0;
    p[head].rotation = Turn(40 * look, kY) * Turn(-6 * look, kX);
    p[tail].rotation = Turn(6 * std::sin(t * tau * 2), kX);
  }));
  set.clips.push_back(SampleRigClip("peck", 1.2f, true, n, [&](float t, std::vector<BonePose>& p) {
    // Two pecks a loop: the body tips forward and the head dips to the ground.
    const float dip = std::pow(std::max(0.f, std::sin(t * tau * 2)), 2.f);
    p[body].rotation = Turn(28 * dip, kX);
    p[head].rotation = Turn(45 * dip, kX);
    p[tail].rotation = Turn(-20 * dip, kX);
  }));
  set.clips.push_back(SampleRigClip("walk", .6f, true, n, [&](float t, std::vector<BonePose>& p) {
    const float s = std::sin(t * tau);
    // The head holds still in the world while the body walks past it, then jerks forward: a pigeon's bob.
    // Two bobs a stride; while held, the head slides back by what the body covers (0.6 units a second).
    constexpr float kHold = .7f, kReach = .6f * .3f * kHold * .8f;
    const float bob = std::fmod(t * 2, 1.f);
    const float thrust = bob < kHold ? 0 : smoothstep(0.f, 1.f, (bob - kHold) / (1 - kHold));
    p[head].offset = {0, -.012f * std::sin(kPi * thrust),
                      bob < kHold ? kReach / 2 - kReach * bob / kHold : -kReach / 2 + kReach * thrust};
    p[head].rotation = Turn(10 * std::sin(kPi * thrust), kX);
    p[body].rotation = Turn(6 * s, kZ);
    p[body].offset = {0, .015f * std::abs(std::cos(t * tau)), 0};
    p[legL].rotation = Turn(30 * s, kX), p[legR].rotation = Turn(-30 * s, kX);
    p[tail].rotation = Turn(-8 * std::abs(s), kY);
  }));
  set.clips.back().speed = .6f;
  set.clips.push_back(SampleRigClip("rest", 3, true, n, [&](float t, std::vector<BonePose>& p) {
    // Fluffed and settled on a ledge, the legs hidden under the breast.
    p[root].offset = {0, -.12f, 0};
    p[body].scale = vec3(1.12f, 1.05f + .025f * std::sin(t * tau * 2), 1.05f);
    p[head].offset = {0, -.05f, -.03f};
    p[head].rotation = Turn(18 * std::sin(t * tau), kY);
    tuck(p, 1);
  }));
  set.clips.push_back(SampleRigClip("tap", .8f, false, n, [&](float t, std::vector<BonePose>& p) {
    // A startled hop with a flutter, back on its feet and folded by the end.
    const float hop = std::sin(std::min(t / .6f, 1.f) * kPi);
    p[root].offset = {0, .18f * hop, 0};
    wings(p, 70 * hop * (.7f + .3f * std::sin(t * tau * 4)), 0);
    p[head].rotation = Turn(-15 * hop, kX);
    p[tail].rotation = Turn(-25 * hop, kX);
  }));
  // Flight: the body levels out, the legs tuck and the wings beat through a wide arc.
  auto flap = [&](std::vector<BonePose>& p, float phase, float share) {
    wings(p, share * (75 + 45 * std::sin(phase)), share * .9f);
    p[body].rotation = Turn(8 * share, kX);
    p[root].offset = {0, kPigeonFlightLift * share + .04f * std::cos(phase) * share, 0};
    tuck(p, share);
    p[tail].scale = vec3(1 + .5f * share, 1, 1);  // fanned
  };
  set.clips.push_back(SampleRigClip("take-off", .5f, false, n, [&](float t, std::vector<BonePose>& p) {
    const float crouch = std::max(0.f, 1 - t * 5);
    flap(p, t * tau * 2, smoothstep(0.f, 1.f, t));
    p[body].offset.y = -.05f * crouch;
    p[body].rotation = Turn(-25 * std::sin(t * kPi), kX) * p[body].rotation;  // a breast-up spring
  }));
  set.clips.push_back(
      SampleRigClip("fly", .3f, true, n, [&](float t, std::vector<BonePose>& p) { flap(p, t * tau, 1); }));
  set.clips.push_back(SampleRigClip("land", .5f, false, n, [&](float t, std::vector<BonePose>& p) {
    const float air = 1 - smoothstep(0.f, 1.f, t);
    flap(p, t * tau * 1.5f, air);
    // The legs reach forward to meet the ground, the body tilting back to brake.
    p[legL].rotation = p[legR].rotation = Turn(-35 * std::sin(t * kPi), kX);
    p[body].rotation = Turn(-20 * std::sin(t * kPi), kX);
  }));
  return set;
}

}  // namespace bake
