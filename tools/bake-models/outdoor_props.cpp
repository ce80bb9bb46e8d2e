/*
 * Builds a bus, a cloud and a standing pigeon out of the kit's simple solids, each round its own
 * origin so that the caller can place it. Paired pieces come from loops over kSides, where x is a
 * factor of -1 or 1 that mirrors the position. Glowing pieces are added inside Lit, which holds
 * the kit's glow up just while they are built.
 */
#include "outdoor_props.h"

#include "props.h"

namespace bake {

namespace {

constexpr float kSides[] = {-1, 1};
constexpr uint32_t kGlass = 0xbfe9fa, kHeadlight = 0xfffbe0, kCloud = 0xfdfbff, kCloudShade = 0xe4e0f2,
                   kPigeon = 0xa9a8bd, kPigeonNeck = 0x7fb7a8, kBeak = 0xe6a36b;

// Puts glow back to 0, not to its earlier value, so a Lit nested in another would leave the rest
// of the outer one unlit.
template <class F>
void Lit(Kit& k, float glow, F build) {
  k.glow = glow, build(), k.glow = 0;
}

}  // namespace

void Bus(Kit& k, uint32_t colour) {
  k.Box({0, .45f, 0}, {3.2f, 3.3f, 11}, .6f, colour);
  k.Box({0, .4f, 0}, {3.3f, .5f, 11.1f}, .25f, kWhite);  // the bumper band
  Lit(k, .5f, [&] {
    for (float x : kSides)
      for (int w = 0; w < 5; ++w) k.Box({x * 1.58f, 2.1f, -4 + w * 1.85f}, {.08f, 1.1f, 1.55f}, .15f, kGlass);
    k.Box({0, 1.9f, 5.5f}, {2.7f, 1.5f, .08f}, .2f, kGlass);  // the windscreen
  });
  for (float x : kSides) {
    // The turn about z points each drum's own +y outwards, to +x when x is 1 and to -x when it is
    // -1, so the smaller white drum, shifted along y, shows as the hub on the outer side.
    for (float z : {-3.6f, 3.6f})
      k.Within(Shift({x * 1.2f, .7f, z}) * TurnZ(-x * 90), [&] {
        k.Drum({0, 0, 0}, .72f, .5f, kInk), k.Drum({0, .2f, 0}, .36f, .36f, kWhite);
      });
    Lit(k, 1, [&] { k.Ball({x * 1.1f, 1.2f, 5.52f}, {.3f, .3f, .12f}, kHeadlight); });
  }
  k.Box({0, 3.75f, 5.1f}, {2.2f, .5f, .3f}, .12f, kInk);
  Lit(k, .8f, [&] { k.Box({0, 3.8f, 5.26f}, {1.9f, .34f, .02f}, 0, kGold); });  // the route sign
}

void Cloud(Kit& k) {
  const vec4 puffs[] = {{0, .9f, 0, 1.6f},        {-1.7f, .6f, .2f, 1.2f}, {1.8f, .6f, -.1f, 1.25f},
                        {-.6f, 1.6f, -.3f, 1.1f}, {.9f, 1.5f, .3f, 1},     {-2.9f, .4f, 0, .7f},
                        {3, .4f, .1f, .75f}};
  // w scales the whole puff and keeps its proportions: 1.6 gives 1.6 by 1.28 by 1.44.
  for (const vec4& p : puffs) k.Ball(vec3(p), vec3(p.w, p.w * .8f, p.w * .9f), kCloud, kCloudShade);
}

void Pigeon(Kit& k) {
  k.Ball({0, .3f, 0}, {.17f, .16f, .26f}, kPigeon);
  k.Ball({0, .46f, .16f}, {.1f, .11f, .1f}, kPigeonNeck);
  k.Ball({0, .52f, .2f}, .085f, kPigeon);
  k.Lathe({0, .5f, .28f}, {{.025f, 0}, {0, .07f}}, kBeak);  // points up; turned below
  for (float x : kSides) {
    k.Ball({x * .05f, .54f, .26f}, .018f, kInk);
    k.Ball({x * .13f, .32f, -.04f}, {.06f, .1f, .2f}, 0x8d8ca3);  // wings
    k.Rod({{x * .05f, .18f, 0}, {x * .05f, 0, .03f}}, .015f, kBeak);
  }
  k.Box({0, .26f, -.3f}, {.16f, .05f, .16f}, .02f, 0x8d8ca3);  // tail
}

}  // namespace bake
