#include "stage_props.h"

#include "props.h"

namespace bake {

namespace {

constexpr float kSides[] = {-1, 1};
constexpr uint32_t kVelvet = 0xb8405a, kTruss = 0x77748a, kCardboard = 0xd9a86c, kSafety = 0xf7a33c,
                   kBackdrop = 0xf3e6f8, kEarth = 0xc49a6c;

template <class F>
void Lit(Kit& k, float glow, F build) {
  k.glow = glow, build(), k.glow = 0;
}

}  // namespace

void ShowStage(Kit& k) {
  k.Drum({0, 0, 0}, 4.2f, .6f, kWhite);
  k.Ring({0, .56f, 0}, 4.15f, .07f, kGold);
  for (int step = 0; step < 2; ++step)
    k.Box({0, 0, 4 + step * .45f}, {3.2f - step * .4f, .4f - step * .2f, .9f}, .06f, kPink);
  for (float x : kSides) {
    for (int fold = 0; fold < 4; ++fold)  // curtains, gathered in folds
      k.Box({x * (4.4f + fold * .25f), 0, -1.8f + fold * .35f}, {.32f, 5.2f, .5f}, .16f, kVelvet);
    k.Rod({{x * 4.8f, 0, -2.4f}, {x * 4.8f, 5.4f, -2.4f}}, .12f, kTruss);
  }
  k.Rod({{-4.8f, 5.4f, -2.4f}, {4.8f, 5.4f, -2.4f}}, .12f, kTruss);
  for (float x : {-2.4f, 0.f, 2.4f}) {
    k.Drum({x, 5.0f, -2.4f}, .28f, .4f, kInk);
    Lit(k, .9f, [&] { k.Ball({x, 4.95f, -2.25f}, {.22f, .08f, .22f}, kButter); });
  }
  k.Within(Shift({0, 3.6f, -2.6f}), [&] { PawBadge(k, {0, 0, 0}, .9f, kGold); });
}

void PhotoScene(Kit& k) {
  // The backdrop: upright at the back, curving into the floor so it shows no seam behind the dog.
  constexpr float kBend = 1.2f, kFloorEnd = -2.2f;  // radius of the curve, and where the floor meets it
  std::vector<vec2> sweep;                          // z, y: a quarter circle from the floor up to the wall
  for (int i = 0; i <= 8; ++i) {
    const float a = i * kPi / 16;
    sweep.push_back({kFloorEnd - kBend * std::sin(a), kBend - kBend * std::cos(a)});
  }
  for (size_t i = 0; i + 1 < sweep.size(); ++i) {
    const vec2 a = sweep[i], b = sweep[i + 1];
    k.Within(Shift({0, (a.y + b.y) / 2, (a.x + b.x) / 2}) * TurnX(-glm::degrees(std::atan2(b.y - a.y, b.x - a.x))),
             [&] {
               k.Box({0, -.03f, 0}, {5, .06f, glm::length(b - a) + .02f}, 0, kBackdrop);
             });
  }
  k.Box({0, kBend, kFloorEnd - kBend - .03f}, {5, 2.8f, .06f}, 0, kBackdrop);
  k.Box({0, -.03f, kFloorEnd + 1.9f}, {5, .06f, 3.8f}, 0, kBackdrop);
  // A softbox on a stand to one side, a camera on its tripod to the other.
  k.Rod({{-2.2f, 0, .6f}, {-2.2f, 2.6f, .6f}}, .05f, kInk);
  k.Within(Shift({-2.2f, 2.7f, .6f}) * TurnY(40) * TurnX(-15), [&] {
    k.Box({0, -.5f, 0}, {1.1f, 1, .4f}, .05f, kInk);
    Lit(k, .9f, [&] { k.Box({0, -.45f, .2f}, {1, .9f, .04f}, 0, kWhite); });
  });
  for (int leg = 0; leg < 3; ++leg) {
    const float a = leg * 2 * kPi / 3;
    k.Rod({{2 + std::sin(a) * .5f, 0, 2.2f + std::cos(a) * .5f}, {2, 1.3f, 2.2f}}, .04f, kInk);
  }
  k.Within(Shift({2, 1.35f, 2.2f}) * TurnY(200), [&] {
    k.Box({0, 0, 0}, {.6f, .4f, .35f}, .08f, kInk);
    k.Within(Shift({0, .2f, .18f}) * TurnX(90), [&] { k.Drum({0, 0, 0}, .14f, .22f, kTruss); });
    k.Ball({.18f, .45f, 0}, .06f, kCoral);  // the shutter button
  });
}

void ConstructionSite(Kit& k) {
  k.Mat({0, 0}, {3.2f, 3.2f}, .6f, 3, kEarth);
  for (int i = 0; i < 4; ++i) {  // barriers round the edge, striped
    const float a = i * kPi / 2;
    k.Within(Shift({std::sin(a) * 3.3f, 0, std::cos(a) * 3.3f}) * TurnY(glm::degrees(a)), [&] {
      for (float x : kSides) k.Box({x * 1.3f, 0, 0}, {.14f, .9f, .14f}, .04f, kWhite);
      for (int s = 0; s < 4; ++s) k.Box({-1.05f + s * .7f, .55f, 0}, {.7f, .3f, .08f}, .02f, s % 2 ? kWhite : kSafety);
    });
  }
  for (vec2 at : {vec2(-2.4f, 1.8f), vec2(2.2f, -2.1f)}) {  // cones
    k.Box({at.x, 0, at.y}, {.6f, .08f, .6f}, .04f, kSafety);
    k.Lathe({at.x, .08f, at.y}, {{.24f, 0}, {.05f, .8f}, {0, .82f}}, kSafety);
    k.Ring({at.x, .4f, at.y}, .15f, .04f, kWhite);
  }
  for (vec3 box : {vec3(-.9f, 0, -.8f), vec3(.4f, 0, -1.1f), vec3(-.5f, .7f, -.9f)})
    k.Within(Shift(box), [&] { k.Box({0, 0, 0}, {.9f, .7f, .8f}, .03f, kCardboard); });
  // A small crane: a mast, a jib and a hook over the site.
  k.Box({2, 0, 1.6f}, {.8f, .3f, .8f}, .05f, kGold);
  k.Rod({{2, .3f, 1.6f}, {2, 4.4f, 1.6f}}, .12f, kGold);
  k.Rod({{2.6f, 4.4f, 1.6f}, {-1.2f, 4.4f, 1.6f}}, .09f, kGold);
  k.Rod({{-.8f, 4.4f, 1.6f}, {-.8f, 2.4f, 1.6f}}, .02f, kInk);
  k.Ring({-.8f, 2.3f, 1.6f}, .12f, .04f, kInk);
  k.Within(Shift({1.8f, 0, -2.9f}), [&] {  // the sign
    k.Rod({{0, 0, 0}, {0, 1.4f, 0}}, .05f, kInk);
    k.Box({0, 1.1f, .05f}, {1.1f, .7f, .06f}, .08f, kSafety);
    PawBadge(k, {0, 1.45f, .1f}, .22f, kInk);
  });
}

}  // namespace bake
