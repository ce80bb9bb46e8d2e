// The parks on the far lawns: a pond with reeds, lily pads and ducks, and a playground of swings, a slide
// and a see-saw in a sandpit, so that the camera finds something at the edges of its reach too.
#include "houses.h"
#include "props.h"

namespace bake {

namespace {

constexpr uint32_t kWater = 0x7fd0ea, kWaterDeep = 0x5fbfe0, kSand = 0xf6dfb4, kStone = 0xc9c2d8, kReed = 0x5aa868,
                   kCattail = 0x9a6a4a, kPad = 0x6cc268, kDuck = 0xfffaf0, kDuckBill = 0xf7a23c, kIron = 0x3f7f84;

void Duck(Kit& k) {
  k.Ball({0, .25f, 0}, {.3f, .22f, .42f}, kDuck);
  k.Ball({0, .55f, .3f}, .17f, kDuck);
  k.Ball({0, .52f, .5f}, {.08f, .04f, .1f}, kDuckBill);
  for (float x : {-1.f, 1.f}) k.Ball({x * .1f, .6f, .4f}, .03f, kInk);
  k.Ball({0, .32f, -.4f}, {.1f, .08f, .12f}, kDuck);
}

void Pond(Kit& k) {
  constexpr float kRadius = 7;
  k.Mat({0, 0}, vec2(kRadius + 1.2f), kRadius + 1.2f, 4, kSand);
  k.Mat({0, 0}, vec2(kRadius), kRadius, 5, kWater);
  k.Mat({-.8f, .5f}, vec2(kRadius * .55f), kRadius * .55f, 6, kWaterDeep);
  for (int i = 0; i < 26; ++i) {  // stones round the rim, gaps where the reeds grow
    const float a = i * 2 * kPi / 26 + k.random(-.05f, .05f);
    if (i % 9 == 4) continue;
    k.Ball({std::cos(a) * (kRadius + .5f), .05f, std::sin(a) * (kRadius + .5f)},
           vec3(k.random(.35f, .55f), .3f, k.random(.35f, .55f)), kStone);
  }
  for (float a : {.7f, 2.9f, 4.6f})
    for (int i = 0; i < 7; ++i) {
      const float at = a + k.random(-.25f, .25f), r = kRadius + k.random(-.6f, .3f), tall = k.random(1.2f, 1.9f);
      const vec3 base{std::cos(at) * r, 0, std::sin(at) * r};
      k.Rod({base, base + vec3(k.random(-.1f, .1f), tall, 0)}, .05f, kReed);
      if (i % 2 == 0) k.Ball(base + vec3(0, tall, 0), {.08f, .22f, .08f}, kCattail);
    }
  for (int i = 0; i < 7; ++i) {
    const float a = k.random(0, 2 * kPi), r = k.random(1.5f, kRadius - 1.2f);
    k.Drum({std::cos(a) * r, 0, std::sin(a) * r}, k.random(.45f, .7f), .06f, kPad);
    if (i % 3 == 0) k.Blossom({std::cos(a) * r, .1f, std::sin(a) * r}, .22f, kPink);
  }
  k.At(1.5f, -1, 40, [&] { Duck(k); });
  k.At(-2.6f, 1.8f, 200, [&] { Duck(k); });
  k.At(2.8f, 2.4f, 120, [&] { Duck(k); });
  // A little jetty of planks out over the water.
  for (int i = 0; i < 6; ++i) k.Box({0, .25f, -kRadius - .9f + i * .6f}, {1.8f, .14f, .52f}, .05f, kWood);
  for (float x : {-.8f, .8f})
    for (float z : {-kRadius + .6f, -kRadius + 2.6f}) k.Rod({{x, 0, z}, {x, .4f, z}}, .1f, kWalnut);
  k.AddPerch({0, .4f, -kRadius + 1.2f}, 0, "idle", 6);
  k.AddPerch({kRadius + .5f, .35f, 0}, -90, "peck", 4);
  k.At(0, -kRadius - 3.2f, 0, [&] { Bench(k); });
}

void Playground(Kit& k) {
  k.Mat({0, 0}, {7.5f, 5.5f}, 2, 4, kSand);
  // Swings: an A-frame each end, two seats on chains.
  for (float x : {-2.4f, 2.4f})
    for (float z : {-.9f, .9f}) k.Rod({{x, 0, z}, {x, 3.4f, 0}}, .1f, kCoral);
  k.Rod({{-2.5f, 3.4f, 0}, {2.5f, 3.4f, 0}}, .11f, kCoral);
  for (float x : {-1.f, 1.f}) {
    for (float dx : {-.35f, .35f}) k.Rod({{x + dx, 3.35f, 0}, {x + dx, .85f, 0}}, .025f, kIron);
    k.Box({x, .75f, 0}, {.9f, .1f, .45f}, .04f, kGold);
  }
  // The slide: a ladder up to a platform, the chute down towards +z.
  k.Within(Shift({-4.8f, 0, -2.5f}), [&] {
    for (float x : {-.45f, .45f}) k.Rod({{x, 0, -1.2f}, {x, 2.4f, -.3f}}, .07f, kBlue);
    for (int i = 1; i < 5; ++i)
      k.Rod({{-.45f, i * .48f, -1.2f + i * .22f}, {.45f, i * .48f, -1.2f + i * .22f}}, .05f, kWhite);
    k.Box({0, 2.3f, 0}, {1.3f, .16f, 1}, .06f, kWhite);
    for (float x : {-.6f, .6f}) k.Rod({{x, 0, .45f}, {x, 2.3f, .45f}}, .08f, kBlue);
    k.Within(Shift({0, 1.25f, 1.75f}) * TurnX(38), [&] {
      k.Box({0, 0, 0}, {1.05f, .12f, 3}, .06f, kMint);
      for (float x : {-.52f, .52f}) k.Box({x, 0, 0}, {.1f, .35f, 3}, .05f, kTeal);
    });
  });
  // A see-saw.
  k.Within(Shift({4.2f, 0, 1.8f}) * TurnY(30), [&] {
    k.Drum({0, 0, 0}, .35f, .6f, kBerry);
    k.Within(Shift({0, .65f, 0}) * TurnX(9), [&] {
      k.Box({0, 0, 0}, {.5f, .12f, 4}, .05f, kWood);
      for (float z : {-1.7f, 1.7f}) k.Rod({{-.3f, .12f, z}, {0, .55f, z}, {.3f, .12f, z}}, .05f, kCoral);
    });
  });
  k.At(6.2f, -3.6f, -40, [&] { Bench(k); });
  k.At(-6.4f, 3.4f, 0, [&] { Bush(k, 1, kPink); });
  k.AddPerch({0, 3.55f, 0}, 90, "idle", 6);  // on the swings' bar
  k.AddPerch({2.5f, 0, 3.2f}, 0, "peck", 4);
}

}  // namespace

const std::vector<vec3>& ParkSpots() {
  static const std::vector<vec3> kSpots = {{105, 0, -130}, {-105, 1, -110}, {110, 0, -10}, {-100, 1, 60}};
  return kSpots;
}

void Parks(Kit& k) {
  for (vec3 p : ParkSpots()) k.At(p.x, p.z, p.x > 0 ? 20 : -15, [&] { p.y > .5f ? Playground(k) : Pond(k); });
}

}  // namespace bake
