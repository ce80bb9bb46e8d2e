#include "houses.h"

#include "hotel_levels.h"
#include "props.h"

namespace bake {

namespace {

constexpr float kSides[] = {-1, 1};
constexpr float kWidth = 9, kDepth = 7, kEaves = 4.2f;  // the walls; the gables rise 2.45 above the eaves
constexpr float kWindowGlow = .9f;
constexpr uint32_t kPane = 0x9fdaf8, kPaneLow = 0xc9edfb, kPath = 0xf4e5d4, kGarden = 0xb4df82;

struct Style {
  uint32_t walls, roof, shutters, door;
};
constexpr Style kStyles[] = {
    {kCream, kCoral, kCoral, kWalnut}, {0xfde8b0, kBlue, kBlue, kWalnut},   {kPink, kTeal, kTeal, kWhite},
    {kWhite, 0xf2a65a, kTeal, kCoral}, {0xdff3e6, kLilac, kLilac, kWalnut}, {kPeach, 0x7cc08a, kWhite, kTeal},
};

template <class F>
void Lit(Kit& k, float glow, F build) {
  k.glow = glow, build(), k.glow = 0;
}

// A window on the wall plane z = 0, its sill at `sill`, facing +z: a white frame, four panes that glow at
// night, shutters and a box of flowers below.
void ShutteredWindow(Kit& k, float x, float sill, const Style& s, bool flowers) {
  // Square-edged parts: at a house's size on screen rounding them would cost triangles nobody sees.
  const float w = 1.5f, h = 1.7f;
  k.Box({x, sill - .05f, -.05f}, {w + .3f, h + .3f, .2f}, 0, kWhite);
  // About one window in four stays dark at night, as in a street where not every room is in use.
  Lit(k, k.random() < .25f ? 0.f : kWindowGlow, [&] {
    for (float dx : {-1.f, 1.f})
      for (float dy : {0.f, 1.f})
        k.Panel({x + (dx < 0 ? -w / 2 + .08f : .04f), sill + .1f + dy * h / 2},
                {x + (dx < 0 ? -.04f : w / 2 - .08f), sill + h / 2 + dy * h / 2 - .04f}, .07f, dy ? kPane : kPaneLow);
  });
  for (float side : kSides) {
    k.Box({x + side * (w / 2 + .45f), sill, .02f}, {.6f, h + .1f, .1f}, 0, s.shutters);
    for (int slat = 0; slat < 3; ++slat)
      k.Box({x + side * (w / 2 + .45f), sill + .3f + slat * .5f, .08f}, {.46f, .06f, .04f}, 0, kWhite);
  }
  k.Box({x, sill - .22f, .1f}, {w + .5f, .16f, .36f}, 0, kWhite);  // the sill
  if (flowers) {
    k.Box({x, sill - .62f, .18f}, {w + .2f, .4f, .4f}, 0, s.shutters);
    constexpr uint32_t blooms[] = {kWhite, kGold, kPink, kCoral};
    for (int i = 0; i < 4; ++i) k.Ball({x - .6f + i * .4f, sill - .18f, .22f}, .17f, blooms[(i + int(x)) & 3]);
  }
}

}  // namespace

void House(Kit& k, int style) {
  const Style& s = kStyles[((style % 6) + 6) % 6];
  k.Box({0, 0, 0}, {kWidth, kEaves, kDepth}, .15f, s.walls);
  k.Box({0, -.05f, 0}, {kWidth + .2f, .55f, kDepth + .2f}, .1f, kWhite);  // the plinth
  k.Within(Shift({0, kEaves - .1f, 0}) * Stretch({1, .7f, 1}) * TurnX(45), [&] {
    k.Box({0, -2.45f, 0}, {kWidth - .1f, 4.9f, 4.9f}, 0, s.walls);
  });
  for (float z : kSides)
    for (int row = 0; row < 4; ++row)
      k.Within(Shift({0, 6.4f - row * .74f, z * (.5f + row * 1.05f)}) * TurnX(z * 29), [&] {
        k.Box({0, 0, 0}, {kWidth + 1, .36f, 1.6f}, .17f, s.roof);
      });
  k.Box({0, 6.55f, 0}, {kWidth + 1.1f, .3f, .55f}, .14f, kWhite);  // the ridge
  k.Box({2.4f, 5.3f, -1.2f}, {1, 2.4f, 1}, .12f, kWhite), k.Box({2.4f, 7.6f, -1.2f}, {1.2f, .3f, 1.2f}, .08f, s.roof);
  // Front and back alike, since the camera sees some houses from behind: a door under a little porch roof
  // between two windows with flower boxes.
  for (float side : kSides)
    k.Within(Shift({0, 0, side * kDepth / 2}) * TurnY(side > 0 ? 0 : 180), [&] {
      k.Box({0, 0, -.05f}, {1.9f, 3.1f, .2f}, .08f, kWhite);
      k.Box({0, .05f, 0}, {1.5f, 2.8f, .15f}, .08f, s.door);
      k.Ball({.5f, 1.4f, .12f}, .1f, kGold);
      Lit(k, kWindowGlow, [&] { k.Panel({-.4f, 2.1f}, {.4f, 2.6f}, .16f, kPane); });
      k.Within(Shift({0, 3.25f, .55f}) * TurnX(-18), [&] { k.Box({0, 0, 0}, {2.6f, .22f, 1.3f}, .1f, s.roof); });
      k.Box({0, -.05f, .55f}, {2.4f, .25f, 1.1f}, .08f, kWhite);  // the step
      for (float x : kSides) ShutteredWindow(k, x * 2.9f, 1.3f, s, true);
    });
  for (float x : kSides)
    k.Within(Shift({x * kWidth / 2, 0, 0}) * TurnY(x * 90), [&] {
      ShutteredWindow(k, 0, 1.3f, s, false);
      k.Within(Shift({0, 5.25f, -.02f}) * TurnX(90), [&] {  // the gable's round window
        k.Drum({0, 0, 0}, .62f, .1f, kWhite);
        Lit(k, kWindowGlow, [&] { k.Drum({0, .04f, 0}, .48f, .1f, kPane); });
      });
    });
  k.AddPerch({-2.5f, 6.85f, 0}, 90, "rest", 10);  // on the ridge
  k.AddPerch({1.2f, 6.85f, 0}, -90, "idle", 6);
}

void HouseLot(Kit& k, int style) {
  constexpr float kHalfWidth = 9, kFront = 8.5f, kBack = -7.5f, kGate = 1.4f;
  k.Within(Shift({0, 0, -1}), [&] { House(k, style); });
  // The garden's grass in small tiles, like the lawn's, so that the light baked into their corners shades it
  // only where the house and fence stand over it.
  constexpr float kTexel = 1.25f;
  for (float x = -kHalfWidth; x < kHalfWidth - .01f; x += kTexel)
    for (float z = kBack; z < kFront - .01f; z += kTexel)
      k.Tile({x, z}, {std::min(x + kTexel, kHalfWidth), std::min(z + kTexel, kFront)}, 1, Rgb(kGarden));
  k.Mat({0, (kFront + kDepth / 2 - 1) / 2}, {.8f, (kFront - kDepth / 2 + 1) / 2}, .3f, 3, kPath);  // the path
  // The fence, open at the gate.
  for (float x : kSides) {
    const float inner = kGate, outer = kHalfWidth;
    k.At(x * (inner + outer) / 2, kFront, 0, [&] { PicketFence(k, outer - inner); });
    k.At(x * kHalfWidth, (kFront + kBack) / 2, 90, [&] { PicketFence(k, kFront - kBack); });
    k.Box({x * kGate, 0, kFront}, {.36f, 1.5f, .36f}, .08f, kWhite);  // gate posts
    k.Ball({x * kGate, 1.6f, kFront}, .2f, kWhite);
    k.AddPerch({x * (kHalfWidth - 2.5f), 1.3f, kFront - .05f}, 90, "idle", 5);
  }
  k.At(0, kBack, 0, [&] { PicketFence(k, 2 * kHalfWidth); });
  for (float x : kSides) {
    k.Within(Shift({x * 4.6f, 0, kFront - 1.4f}), [&] { FlowerBed(k, {2.4f, .6f}); });
    k.At(x * 7.4f, kBack + 1.6f, k.random(0, 360), [&] { Bush(k, 1.1f, x < 0 ? kPink : kWhite); });
  }
  k.At(-kHalfWidth + 2.2f, kFront - 3.6f, 0, [&] { Tree(k, .8f, style % 3 == 1); });
  // The letterbox by the gate.
  k.Rod({{kGate + .9f, 0, kFront + .35f}, {kGate + .9f, 1.1f, kFront + .35f}}, .07f, kInk);
  k.Box({kGate + .9f, 1.1f, kFront + .35f}, {.45f, .4f, .6f}, .12f, kStyles[((style % 6) + 6) % 6].roof);
  k.AddPerch({0, 0, kFront + 1.2f}, 0, "peck", 4);
}

}  // namespace bake
