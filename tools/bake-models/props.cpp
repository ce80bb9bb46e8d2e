/*
 * Builds props from a Kit's primitives, each function adding its pieces around the local origin of
 * the kit it is given. The functions share the kit's frame, its current glow, its lamp list and
 * its random numbers, so adding or moving a random draw changes what later pieces get. Lit and
 * Upright wrap a callback to change glow or frame for the pieces inside it. Small pieces such as
 * PawBadge, ChewBone, Flower and Window are reused by the larger props. Up is +y, and wall pieces
 * face +z.
 */
#include "props.h"

#include <array>

namespace bake {

namespace {
constexpr float kSides[] = {-1, 1};
// Callers index this with int(random(0, 6)), i % 6, i % 5 and i / 2 + 1, so it must keep at least
// six entries.
constexpr uint32_t kToyColours[] = {kCoral, kGold, kBlue, kTeal, kLilac, kPink};
// Toe centres as fractions of the paw's size, the outer pair lower than the inner. PawBadge and
// PawPrint share them, so a change here moves both.
constexpr vec2 kToes[] = {{-.62f, .2f}, {-.24f, .6f}, {.24f, .6f}, {.62f, .2f}};

// Glow goes back to 0, not to its former value, so calls must not be nested: the inner one would
// end the glow for the rest of the outer.
template <class F>
void Lit(Kit& k, float glow, F build) {
  k.glow = glow, build(), k.glow = 0;
}
// Stands a lathed piece up so that its top faces +z.
template <class F>
void Upright(Kit& k, vec3 centre, F build) {
  // The quarter turn takes local +y to +z and local +z to -y. A piece set at local y .12 therefore
  // ends up .12 in front of the centre.
  k.Within(Shift(centre) * TurnX(90), build);
}
}  // namespace

void PawBadge(Kit& k, vec3 c, float size, uint32_t colour) {
  k.Ball(c + vec3(0, -.22f, 0) * size, vec3(.48f, .38f, .12f) * size, colour);
  for (vec2 toe : kToes) k.Ball(c + vec3(toe, 0) * size, vec3(.19f, .24f, .1f) * size, colour);
}

// Lies on the floor with its toes towards +z. The pad is two overlapping mats, the rear one wider
// and shallower, which gives it a broad heel.
void PawPrint(Kit& k, float size, int layer, uint32_t colour) {
  k.Mat(vec2(0, -.16f) * size, vec2(.34f, .36f) * size, .34f * size, layer, colour);
  k.Mat(vec2(0, -.34f) * size, vec2(.52f, .26f) * size, .26f * size, layer, colour);
  for (vec2 toe : kToes) k.Mat(toe * size, vec2(.18f, .23f) * size, .18f * size, layer, colour);
}

// Lies along x in the xy plane and reaches 1.36 times its size each way: the rod's end plus the
// radius of a knob. Callers turn it with Within.
void ChewBone(Kit& k, vec3 c, float size, uint32_t colour) {
  k.Rod({c - vec3(size, 0, 0), c + vec3(size, 0, 0)}, size * .3f, colour);
  for (float x : kSides)
    for (float y : kSides) k.Ball(c + vec3(x, y * .26f, 0) * size, size * .36f, colour);
}

void CheckInDesk(Kit& k, uint32_t colour) {
  k.Box({0, 0, 0}, {2.7f, .2f, 1.25f}, .06f, kWalnut);
  k.Box({0, .12f, 0}, {2.6f, 1.1f, 1.15f}, .2f, colour);
  // The top ends at 1.15 + .22 = 1.37, and the things on it use that number as their base, so they
  // have to move together.
  k.Box({0, 1.15f, 0}, {2.95f, .22f, 1.5f}, .1f, kWhite);
  PawBadge(k, {0, .6f, .58f}, .42f, kWhite);
  k.Drum({-.85f, 1.37f, .25f}, .34f, .08f, kWalnut);
  Lit(k, .35f, [&] { k.Ball({-.85f, 1.46f, .25f}, .28f, kGold), k.Ball({-.85f, 1.79f, .25f}, .08f, kGold); });
  k.Box({.65f, 1.37f, .1f}, {.95f, .05f, .68f}, 0, kBerry);
  // Two pages of width .41 cover x .225 to .635 and .665 to 1.075, leaving a narrow gap down the
  // middle and a rim of the cover showing.
  for (float x : {.43f, .87f}) k.Box({x, 1.41f, .1f}, {.41f, .07f, .58f}, 0, kCream);
}

void FoodStation(Kit& k, uint32_t colour) {
  k.Mat({0, 0}, {1.45f, 1}, .5f, 8, colour);
  k.Mat({0, 0}, {1.27f, .82f}, .4f, 9, kWhite);
  // Radii scale with r but heights are fixed, so both bowls stand .46 high. The profile climbs the
  // outside, crosses the rim and stops inside at .6 r without a floor; the food and the water
  // cover that opening.
  auto bowl = [&](vec3 at, float r, uint32_t c) {
    k.Lathe(at, {{r, 0}, {r * .98f, .1f}, {r * .84f, .42f}, {r * .74f, .46f}, {r * .66f, .38f}, {r * .6f, .2f}}, c);
  };
  bowl({-.48f, 0, 0}, .7f, colour), bowl({.7f, 0, 0}, .48f, kWhite);
  k.Ball({-.48f, .3f, 0}, {.47f, .2f, .47f}, kWalnut);
  for (int i = 0; i < 9; ++i)
    k.Ball(vec3(-.48f, .36f, 0) + SpiralDirection(i, 20) * vec3(.36f, .18f, .36f), .11f, i % 2 ? 0xc98548 : 0x9a5c36);
  Lit(k, .5f, [&] { k.Drum({.7f, .2f, 0}, .33f, .15f, 0x74cdf0); });
}

void ToyBasket(Kit& k, uint32_t colour) {
  k.Mat({0, 0}, vec2(1.4f), 1.4f, 8, kWhite);
  k.Lathe({0, 0, 0}, {{.7f, 0}, {.92f, .7f}, {.8f, .7f}, {.7f, .4f}, {0, .4f}}, kWood);
  k.Ring({0, .2f, 0}, .72f, .09f, 0xd39a5e), k.Ring({0, .44f, 0}, .8f, .09f, 0xd39a5e),
      k.Ring({0, .74f, 0}, .88f, .14f, colour);
  // A step of 2.1 radians is close to a third of a turn, which spreads three pieces almost evenly.
  // The flowers in SideTable are placed the same way.
  for (int i = 0; i < 3; ++i)
    k.Ball({std::sin(i * 2.1f) * .42f, .78f, std::cos(i * 2.1f) * .42f}, .34f, kToyColours[int(k.random(0, 6))]);
  k.Within(Shift({0, 1.15f, 0}) * TurnY(k.random(-90, 0)) * TurnZ(40), [&] { ChewBone(k, {0, 0, 0}, .42f, kWhite); });
}

void OfficeDesk(Kit& k) {
  for (float x : kSides) {
    k.Box({x * 1.25f, 0, 0}, {1, 1.2f, 1.4f}, .1f, kWhite);
    for (float y : {.35f, .85f}) k.Ball({x * 1.25f, y, .72f}, .09f, kGold);
  }
  k.Box({0, 1.15f, 0}, {3.8f, .22f, 1.7f}, .1f, kWalnut);
  // The upright half stands at the +z edge of the flat one, covering z .46 to .54, so the paw at z
  // .55 sits on its outer face.
  k.Box({1, 1.37f, .1f}, {1.1f, .06f, .8f}, 0, 0xdfe3ee), k.Box({1, 1.37f, .5f}, {1.1f, .75f, .08f}, .04f, 0xdfe3ee);
  PawBadge(k, {1, 1.74f, .55f}, .24f, kCoral);
  k.Box({-.4f, 1.37f, .2f}, {.6f, .1f, .8f}, 0, kWhite);
  k.Drum({-1.3f, 1.37f, .2f}, .2f, .36f, kCoral);
}

void Sofa(Kit& k, uint32_t colour, uint32_t cushion) {
  for (float x : kSides)
    for (float z : kSides) k.Drum({x * 1.95f, 0, z * .7f}, .12f, .14f, kWalnut);  // the feet it stands on
  k.Box({0, .1f, 0}, {4.4f, .55f, 1.9f}, .2f, colour);
  k.Box({0, .3f, -.8f}, {4.3f, 1.6f, .6f}, .3f, colour);
  for (float x : kSides) {
    k.Box({x * 2.15f, .1f, 0}, {.62f, 1.2f, 2.05f}, .3f, colour);
    k.Box({x * .92f, .58f, .2f}, {1.8f, .34f, 1.6f}, .16f, kCream);
    // The turn about z takes its sign from x, so the two cushions mirror each other, and the turn
    // about x leans both towards the sofa's back.
    k.Within(Shift({x * 1.3f, .9f, -.25f}) * TurnX(-20) * TurnZ(x * 8), [&] {
      k.Box({0, 0, 0}, {.9f, .85f, .34f}, .17f, cushion);
    });
  }
}

void Pouf(Kit& k, uint32_t colour) {
  k.Drum({0, 0, 0}, .9f, .3f, kWood);
  // The profile rises to .5 and then sinks to .36 at the axis, making a dimple whose bottom is at
  // y .58, where the button sits.
  k.Lathe({0, .22f, 0}, {{.85f, 0}, {1.02f, .12f}, {1.02f, .28f}, {.86f, .44f}, {.5f, .5f}, {.2f, .44f}, {0, .36f}},
          colour);
  k.Ball({0, .62f, 0}, {.14f, .07f, .14f}, kWhite);
}

void DogBed(Kit& k, uint32_t colour) {
  for (int i = 0; i < 14; ++i) {
    // The cosine makes the rim low in front and high behind: height is .24 at a = 0, where z is
    // +1.25, and .6 half a turn later. Centres sit at .8 of the height, so each ball dips a little
    // into the floor.
    float a = i * 2 * kPi / 14, height = .42f - std::cos(a) * .18f;
    k.Ball({std::sin(a) * 1.45f, height * .8f, std::cos(a) * 1.25f}, {.46f, height, .46f}, colour);
  }
  k.Ball({0, .16f, 0}, {1.3f, .3f, 1.1f}, kWhite);
  k.Within(Shift({.2f, .54f, 0}) * TurnX(90) * TurnZ(25), [&] { ChewBone(k, {0, 0, 0}, .36f, kCoral); });
}

void SideTable(Kit& k) {
  k.Lathe({0, 0, 0}, {{.5f, 0}, {.14f, .16f}, {.12f, .85f}}, kWalnut);
  k.Drum({0, .85f, 0}, .85f, .16f, kWhite);
  // Starts at 1, just under the table top's surface at .85 + .16 = 1.01, so no gap shows beneath
  // the vase.
  k.Lathe({0, 1, 0}, {{.16f, 0}, {.27f, .2f}, {.13f, .5f}}, kBlue);
  for (int i = 0; i < 3; ++i)
    Flower(k, {std::sin(i * 2.1f) * .22f, 1.3f + i * .08f, std::cos(i * 2.1f) * .22f},
           std::array{kCoral, kPink, kGold}[i]);
}

void Plant(Kit& k, uint32_t pot) {
  k.Lathe({0, 0, 0}, {{.4f, 0}, {.62f, .45f}, {.58f, .9f}}, pot);
  k.Ring({0, .9f, 0}, .55f, .1f, pot), k.Drum({0, .8f, 0}, .5f, .1f, 0x7a5440);
  // 137.5 degrees is the golden angle, which keeps successive leaves from lining up. The tilt
  // grows from 8 to 54.8 degrees while the reach shrinks from 1.45 to 1, so the inner leaves stand
  // tall and the last ones spread out low.
  for (int i = 0; i < 10; ++i)
    k.Within(Shift({0, .85f, 0}) * TurnY(i * 137.5f) * TurnX(8 + i * 5.2f), [&] {
      float reach = 1.45f - i * .05f;
      k.Rod({{0, 0, 0}, {0, reach - .4f, 0}}, .035f, kDeepLeaf);
      k.Within(Shift({0, reach, .1f}) * TurnX(22), [&] {
        k.Ball({0, 0, 0}, {.33f, .6f, .07f}, i % 2 ? kLeaf : 0x5bba68, kDeepLeaf);
      });
    });
}

void FloorLamp(Kit& k, uint32_t shade) {
  k.Drum({0, 0, 0}, .45f, .14f, kGold), k.Rod({{0, 0, 0}, {0, 2.4f, 0}}, .06f, kGold);
  Lit(k, .75f, [&] { k.Lathe({0, 2.2f, 0}, {{.75f, 0}, {.45f, .85f}, {.4f, .86f}}, shade); });
  Lit(k, 1, [&] { k.Drum({0, 2.9f, 0}, .42f, .12f, 0xfffbe0); });
  // This goes straight into the list, past the kit's drawing calls, so the frame has to be applied
  // by hand to put the lamp where the prop stands.
  k.lamps.push_back(Apply(k.frame, {0, 2, 0}));
}

void Suitcase(Kit& k, vec3 base, vec3 size, uint32_t colour) {
  k.Box(base, size, .14f, colour);
  // The straps are .02 taller and .04 deeper than the case, so their faces stand clear of its
  // surface instead of coinciding with it.
  for (float x : kSides)
    k.Box(base + vec3(x * size.x * .28f, 0, 0), {.13f, size.y + .02f, size.z + .04f}, .06f, kCream);
  vec3 top = base + vec3(0, size.y, 0);
  k.Rod({top + vec3(-.18f, 0, 0), top + vec3(-.15f, .17f, 0), top + vec3(.15f, .17f, 0), top + vec3(.18f, 0, 0)}, .05f,
        kWalnut);
}

void LuggageCart(Kit& k) {
  k.Box({0, .3f, 0}, {2.6f, .22f, 1.5f}, .1f, kBerry);
  std::vector<vec3> hoop{{1.15f, .4f, 0}};
  // Nine points arch from x 1.15 over a peak of 2.9 to x -1.15. The points before and after them
  // carry the hoop down into the base at y .4.
  for (int i = 0; i <= 8; ++i) hoop.push_back({std::cos(i * kPi / 8) * 1.15f, 2.1f + std::sin(i * kPi / 8) * .8f, 0});
  hoop.push_back({-1.15f, .4f, 0});
  k.Rod(hoop, .08f, kGold), k.Ball({0, 3.05f, 0}, .16f, kGold);
  for (float x : kSides)
    for (float z : kSides) k.Ball({x, .18f, z * .55f}, {.19f, .19f, .1f}, kInk);
  // The stack is worked out by hand: the base ends at .3 + .22 = .52, and the first case at .52 +
  // .7 = 1.22.
  Suitcase(k, {0, .52f, 0}, {1.8f, .7f, 1.15f}, kBlue), Suitcase(k, {.1f, 1.22f, 0}, {1.3f, .6f, .85f}, kGold);
}

void Bookcase(Kit& k) {
  k.Box({0, 0, -.35f}, {3, 3.3f, .12f}, 0, kWalnut);
  for (float x : kSides) k.Box({x * 1.5f, 0, 0}, {.16f, 3.3f, .9f}, .05f, kWhite);
  for (int shelf = 0; shelf < 4; ++shelf) {
    k.Box({0, shelf * 1.07f, 0}, {3.1f, .15f, .92f}, .05f, kWhite);
    // The shelf test leaves the top board without books; the others hold 7, 5 and 7. Boards are
    // 1.07 apart and .15 thick, leaving .92 of room for books of at most .82.
    for (int i = 0; shelf < 3 && i < 7 - shelf % 2 * 2; ++i)
      k.Box({-1.2f + i * .36f, shelf * 1.07f + .15f, .1f}, {.3f, k.random(.55f, .82f), .6f}, 0,
            kToyColours[int(k.random(0, 6))]);
  }
  // The top board's surface is at 3 * 1.07 + .15 = 3.36.
  k.Lathe({.6f, 3.36f, 0}, {{.3f, 0}, {.08f, .15f}, {.08f, .3f}, {.34f, .5f}, {.38f, .85f}, {0, .7f}}, kGold);
}

void KitchenCounter(Kit& k) {
  k.Box({0, 0, 0}, {8, 1.4f, 1.6f}, .12f, kTeal), k.Box({0, 1.36f, 0}, {8.3f, .2f, 1.85f}, .1f, kWhite);
  for (int i = 0; i < 5; ++i) {
    float x = -3.1f + i * 1.55f;
    k.Box({x, .22f, .8f}, {1.25f, .95f, .1f}, .05f, kMint), k.Ball({x, .95f, .9f}, .08f, kGold);
    // Odd places get a round jar, even ones a box. For i = 0, 2 and 4 the colour index i / 2 + 1
    // gives 1, 2 and 3.
    if (i % 2)
      k.Drum({x, 1.56f, 0}, .5f, .6f, kCoral), k.Ball({x, 2.16f, 0}, {.5f, .16f, .5f}, kWhite),
          k.Ball({x, 2.36f, 0}, .1f, kInk);
    else
      k.Box({x, 1.56f, 0}, {.85f, 1.05f, .55f}, .2f, kToyColours[i / 2 + 1]),
          ChewBone(k, {x, 2.05f, .28f}, .2f, kWhite);
  }
  k.Box({5.2f, 0, 0}, {1.9f, 3.1f, 1.7f}, .3f, kCoral);
  k.Rod({{4.6f, 1, .92f}, {4.6f, 1.7f, .92f}}, .07f, kWhite),
      k.Rod({{4.6f, 2.2f, .92f}, {4.6f, 2.6f, .92f}}, .07f, kWhite);
}

void BallPool(Kit& k) {
  k.Ring({0, .28f, 0}, 2.1f, .3f, kBlue), k.Ring({0, .72f, 0}, 2.1f, .27f, kWhite);
  k.Drum({0, 0, 0}, 2, .35f, kSky);
  // Steps of 2.4 radians, about the golden angle, with a radius growing as the square root of i
  // spread the balls evenly over the disc. The last centre lies about 1.68 out.
  for (int i = 0; i < 44; ++i)
    k.Ball(
        vec3(std::sin(i * 2.4f), 0, std::cos(i * 2.4f)) * std::sqrt(i / 44.f) * 1.7f + vec3(0, k.random(.5f, .75f), 0),
        .27f, kToyColours[i % 6]);
}

void PlayTunnel(Kit& k) {
  // The rings run from z -1.4 to 1.36. Their centres are at y .8 with a radius of 1.05, so the
  // lowest part is below the floor.
  for (int i = 0; i < 7; ++i)
    Upright(k, {0, .8f, i * .46f - 1.4f}, [&] { k.Ring({0, 0, 0}, 1.05f, .27f, i % 2 ? kWhite : kCoral); });
}

void Aquarium(Kit& k) {
  k.Box({0, 0, 0}, {3, 1, 1.2f}, .12f, kWood);
  Lit(k, .6f, [&] {
    // The water is a solid box with its front at z .525. Fish and weeds are thin shapes set at
    // .53, because anything further back would be hidden inside it.
    k.Box({0, 1, 0}, {2.8f, 1.4f, 1.05f}, .1f, 0x7fd6ee), k.Box({0, 1, 0}, {2.84f, .25f, 1.09f}, .08f, kButter);
    for (vec2 p : {vec2(-.6f, 1.9f), vec2(.3f, 1.6f)})
      k.Ball({p, .53f}, {.24f, .15f, .04f}, 0xff8a3c), k.Ball({p.x + .27f, p.y, .53f}, {.09f, .16f, .04f}, 0xff8a3c);
    for (float x : {-1.15f, .9f, 1.1f}) k.Ball({x, 1.55f, .53f}, {.08f, .4f, .03f}, kDeepLeaf);
  });
  k.Box({0, 2.36f, 0}, {2.95f, .14f, 1.2f}, .06f, kWhite);
}

void Window(Kit& k, float y, uint32_t curtain) {
  k.Box({0, y - 1, 0}, {2.4f, 2, .22f}, .1f, kWhite);
  Lit(k, .9f, [&] {
    // Panes are .94 by .74 and start at -1 or .06 across and -.8 or .06 up, which leaves a bar .12
    // wide between them both ways.
    for (float x : {-1.f, .06f})
      for (float dy : {-.8f, .06f}) k.Panel({x, y + dy}, {x + .94f, y + dy + .74f}, .12f, dy > 0 ? 0x9fdaf8 : 0xc9edfb);
  });
  k.Box({0, y - 1.1f, .12f}, {2.7f, .16f, .45f}, .07f, kWhite);
  k.Rod({{-1.6f, y + 1.05f, .25f}, {1.6f, y + 1.05f, .25f}}, .06f, kWalnut);
  for (float x : kSides)
    for (int fold = 0; fold < 2; ++fold)
      k.Box({x * (1.35f - fold * .27f), y - .95f + fold * .55f, .24f}, {.34f, 2 - fold * .55f, .26f}, .13f, curtain);
}

void Picture(Kit& k, float y, int subject, uint32_t ground) {
  k.Box({0, y - .75f, 0}, {1.4f, 1.5f, .22f}, .08f, subject == 2 ? kGold : kWhite);
  k.Panel({-.55f, y - .6f}, {.55f, y + .6f}, .12f, ground);
  if (subject == 0) PawBadge(k, {0, y - .04f, .13f}, .5f, kWhite);
  // The stretch flattens only the depth, which the turn about z leaves alone, so the bone lies
  // close to the picture.
  if (subject == 1)
    k.Within(Shift({0, y, .13f}) * TurnZ(35) * Stretch({1, 1, .4f}), [&] { ChewBone(k, {0, 0, 0}, .34f, kWhite); });
  // Subjects other than 0, 1 and 2 leave a plain panel in its frame.
  if (subject != 2) return;
  k.Ball({0, y, .12f}, {.36f, .35f, .06f}, kWood), k.Ball({0, y - .13f, .16f}, {.19f, .15f, .05f}, kWhite),
      k.Ball({0, y - .06f, .2f}, .055f, kInk);
  for (float x : kSides)
    k.Ball({x * .36f, y, .16f}, {.12f, .28f, .04f}, kWalnut), k.Ball({x * .15f, y + .1f, .17f}, .045f, kInk);
}

void KeyRack(Kit& k, float y) {
  k.Box({0, y - .7f, 0}, {2.3f, 1.4f, .22f}, .1f, kWalnut);
  for (int i = 0; i < 8; ++i) {
    // Eight hooks fill two rows of four: i = 5 is column 1, row 1, at x -.26 and y - .2.
    const int column = i % 4, row = i / 4;
    vec3 hook(-.78f + column * .52f, y + .42f - row * .62f, .16f);
    Lit(k, .4f, [&] {
      k.Ball(hook, .11f, i == 2 || i == 5 ? kCoral : kGold), k.Rod({hook, hook - vec3(0, .32f, 0)}, .045f, kGold);
    });
  }
}

void WallClock(Kit& k, float y) {
  Upright(k, {0, y, 0}, [&] { k.Drum({0, 0, 0}, .62f, .14f, kWhite), k.Ring({0, .12f, 0}, .64f, .1f, kCoral); });
  // One bent rod makes both hands, meeting at the centre. Its z of .17 is in front of the face,
  // which ends at .14.
  k.Rod({{0, y + .4f, .17f}, {0, y, .17f}, {-.26f, y - .12f, .17f}}, .045f, kInk);
}

void Sconce(Kit& k, float y) {
  k.Rod({{0, y - .45f, 0}, {0, y - .45f, .3f}, {0, y - .2f, .34f}}, .06f, kGold);
  Lit(k, .85f, [&] { k.Lathe({0, y - .25f, .38f}, {{.36f, 0}, {.2f, .5f}, {0, .5f}}, 0xffe9a8); });
  k.lamps.push_back(Apply(k.frame, {0, y, .6f}));
}

void Bunting(Kit& k, float width, float y) {
  std::vector<vec3> cord;
  for (int i = 0; i * .7f < width; ++i) {
    // The absolute sine lets the cord sag by up to .4 and brings it back to y at every seventh
    // flag, so one swag is 4.9 wide. For a width of 5 the flags run from x -2.5 to 2.4.
    cord.push_back({i * .7f - width / 2, y - std::abs(std::sin(i * kPi / 7)) * .4f, .32f});
    k.Within(Shift(cord.back()) * Stretch({1, 1, .2f}), [&] {
      k.Lathe({0, -.6f, 0}, {{0, 0}, {.24f, .58f}}, kToyColours[i % 5]);
    });
  }
  k.Rod(cord, .025f, kWhite);
}

void Tree(Kit& k, float size, bool blossom) {
  k.Within(TurnY(k.random(0, 360)) * Stretch(vec3(size)), [&] {
    k.Lathe({0, 0, 0}, {{.6f, 0}, {.36f, .4f}, {.28f, 1.4f}, {.34f, 2.8f}}, kWalnut);
    // The random draw for the green happens only when blossom is false, so a blossoming tree uses
    // one number fewer and shifts the draws that follow.
    uint32_t top = blossom ? 0xffd0da : k.random() < .5f ? 0xa5dc6a : 0x84d070, under = blossom ? 0xf08fae : 0x45a56c;
    k.Ball({0, 4.3f, 0}, {1.65f, 1.5f, 1.65f}, top, under);
    for (int i = 0; i < 6; ++i)
      k.Ball({std::sin(i * 1.05f) * 1.35f, k.random(3, 3.6f), std::cos(i * 1.05f) * 1.35f}, vec3(k.random(.95f, 1.25f)),
             top, under);
  });
}

void Bush(Kit& k, float size, uint32_t berries) {
  k.Within(TurnY(k.random(0, 360)) * Stretch(vec3(size)), [&] {
    // Each entry holds a ball's centre in xyz and its radius in w.
    for (vec4 b : {vec4(0, .55f, 0, .85f), vec4(.8f, .35f, .2f, .6f), vec4(-.65f, .35f, .4f, .56f)})
      k.Ball(b, vec3(b.w), kLeaf, kDeepLeaf);
    // A berry colour of 0 means no berries. The others are placed .84 from the centre of the main
    // ball, just inside its radius of .85.
    for (int i = 0; berries && i < 9; ++i) k.Ball(vec3(0, .55f, 0) + SpiralDirection(i, 18) * .84f, .12f, berries);
  });
}

void Hedge(Kit& k, float length) {
  // The count is cut to a whole number and the balls are then spread from end to end: a length of
  // 5 gives 4 steps of 1.25 and five balls. Length must be at least 1.15, or the loop divides by a
  // count of 0.
  int count = length / 1.15f;
  for (int i = 0; i <= count; ++i)
    k.Ball({length * (float(i) / count - .5f), .5f, 0}, {.85f, k.random(.74f, .86f), .72f}, 0x74c566, kDeepLeaf);
}

void Flower(Kit& k, vec3 base, uint32_t colour) {
  k.Ball(base + vec3(0, .14f, 0), {.3f, .26f, .3f}, 0x6cc268, kDeepLeaf);
  k.Within(Shift(base + vec3(0, .46f, 0)) * TurnY(k.random(0, 72)) * TurnX(k.random(-14, 14)), [&] {
    Lit(k, .5f, [&] {
      // A gold flower gets a white heart, since a gold one would not stand out.
      k.Blossom({0, 0, 0}, .31f, colour), k.Ball({0, .04f, 0}, .1f, colour == kGold ? kWhite : kGold);
    });
  });
}

void FlowerBed(Kit& k, vec2 half) {
  k.Mat({0, 0}, half + .25f, half.y + .25f, 4, kCream), k.Mat({0, 0}, half, half.y, 5, 0x6cb45c);
  constexpr uint32_t colours[] = {kCoral, kWhite, kPink, kGold, kLilac};
  int count = half.x * half.y * 8;
  // The row cycles through -1, 0 and 1 while x moves steadily along the bed, so the flowers
  // zigzag. Stepping the colours by 3 modulo 5 visits 0, 3, 1, 4, 2 and so uses all five. The
  // position divides by count - 1, so a bed needs room for at least two flowers.
  for (int i = 0; i < count; ++i) {
    float row = i % 3 - 1.f;
    Flower(
        k,
        {(half.x - .55f) * (2.f * i / (count - 1) - 1), k.random(0, .08f) + (row == 0) * .14f, (half.y - .34f) * row},
        colours[i * 3 % 5]);
  }
}

void PicketFence(Kit& k, float length) {
  for (float y : {.35f, .85f}) k.Box({0, y, -.08f}, {length, .14f, .08f}, 0, kWhite);
  // Pickets are counted from the left end, so one stands exactly at the right end only when the
  // length is a multiple of .75. A length of 3 gives five, from -1.5 to 1.5.
  for (float x = -length / 2; x <= length / 2; x += .75f) k.Rod({{x, 0, 0}, {x, 1.2f, 0}}, .14f, kWhite);
}

void StreetLamp(Kit& k) {
  const uint32_t iron = 0x3f7f84;
  k.Lathe({0, 0, 0}, {{.42f, 0}, {.38f, .3f}, {.18f, .6f}, {.11f, 1.2f}, {.1f, 3.9f}, {.32f, 4.1f}}, iron);
  // The globe only glows; unlike FloorLamp and Sconce, this prop adds nothing to the kit's lamps.
  Lit(k, 1, [&] { k.Ball({0, 4.5f, 0}, .5f, 0xfff0b8); });
  k.Lathe({0, 4.8f, 0}, {{.5f, 0}, {.3f, .2f}, {.08f, .32f}, {0, .55f}}, iron);
}

void Bench(Kit& k) {
  for (int i = 0; i < 3; ++i) k.Box({0, .65f, i * .38f - .38f}, {3.2f, .13f, .32f}, .05f, kWood);
  for (int i = 0; i < 2; ++i) k.Box({0, 1 + i * .4f, -.6f}, {3.2f, .32f, .13f}, .05f, kWood);
  for (float x : {-1.3f, 1.3f})
    k.Rod({{x, 0, .45f}, {x, .6f, .45f}, {x, .6f, -.7f}}, .08f, 0x3f7f84),
        k.Rod({{x, 0, -.7f}, {x, 1.65f, -.7f}}, .08f, 0x3f7f84);
}

void Hydrant(Kit& k) {
  k.Drum({0, 0, 0}, .45f, .15f, kBerry), k.Drum({0, 0, 0}, .32f, 1, kBerry), k.Ring({0, .98f, 0}, .33f, .08f, kWhite);
  // The ball's centre is near the top of the barrel and shares its radius, so only the upper half
  // shows, as a dome.
  k.Ball({0, 1.02f, 0}, .32f, kBerry), k.Ball({0, 1.38f, 0}, .1f, kWhite),
      k.Rod({{-.45f, .62f, 0}, {.45f, .62f, 0}}, .14f, kWhite);
}

void Fountain(Kit& k) {
  k.Mat({0, 0}, vec2(3.2f), 3.2f, 4, 0xf3e2cc);
  k.Lathe({0, 0, 0}, {{2.3f, 0}, {2.3f, .5f}, {2.15f, .66f}, {1.95f, .62f}, {1.88f, .3f}}, kWhite);
  k.Lathe({0, 0, 0}, {{.5f, .3f}, {.25f, .8f}, {.3f, 1.2f}, {.95f, 1.55f}, {.9f, 1.68f}, {.75f, 1.6f}}, kWhite);
  Lit(k, .6f, [&] {
    k.Drum({0, 0, 0}, 1.95f, .42f, 0x78d2ee), k.Drum({0, 1.5f, 0}, .8f, .14f, 0x78d2ee),
        k.Ring({0, .4f, 0}, 1.35f, .06f, 0xd8f5fc);
    k.Lathe({0, 1.6f, 0}, {{.1f, 0}, {.13f, .5f}, {.28f, .75f}, {0, .95f}}, 0xc4effb);
    for (int i = 0; i < 6; ++i)
      k.At(0, 0, i * 60, [&] {
        // Each jet leaves the upper bowl at .85 and falls to 1.36 at the height of the lower
        // water, .42. The pale ring of radius 1.35 marks where they land, so the two belong
        // together.
        k.Rod({{0, 1.66f, .85f}, {0, 1.5f, 1.12f}, {0, 1, 1.3f}, {0, .4f, 1.36f}}, .05f, 0xc4effb);
      });
  });
}

void Parasol(Kit& k, uint32_t colour) {
  k.Rod({{0, 0, 0}, {0, 4.2f, 0}}, .07f, kWhite), k.Drum({0, 0, 0}, .45f, .2f, kWhite);
  for (int i = 0; i < 4; ++i) {
    // Gives radius and height along the canopy, from the rim at t = 0 to the tip at t = 1.
    // Neighbouring bands evaluate it at the same t and so meet without a gap: bands 0 and 1 share
    // radius 1.65 at height 3.46.
    auto edge = [](float t) { return vec2(2.2f * (1 - t), 3.1f + .95f * std::sin(t * kPi / 2)); };
    k.Lathe({0, 0, 0}, {edge(i / 4.f), edge((i + .5f) / 4), edge((i + 1) / 4.f)}, i % 2 ? kWhite : colour);
  }
}

void EntranceArch(Kit& k) {
  for (float x : kSides)
    k.Box({x * 2.3f, 0, 0}, {.7f, 1.7f, .9f}, .12f, kWhite), k.Ball({x * 2.3f, 1.75f, 0}, {.42f, .14f, .5f}, kGold);
  for (int i = 0; i <= 26; ++i) {  // a garland of balloons
    vec3 out(std::cos(i * kPi / 26), std::sin(i * kPi / 26), 0);
    // The same phase drives the offset in radius and in depth, so the balloons wind round the arch
    // line at a distance of .26, about a third of a turn apart.
    vec3 p = vec3(0, 2.1f, 0) + out * (2.3f + std::cos(i * 2.1f) * .26f) + vec3(0, 0, std::sin(i * 2.1f) * .26f);
    Lit(k, .3f, [&] { k.Ball(p, k.random(.33f, .42f), std::array{kCoral, kWhite, kGold, kPink}[i % 4]); });
  }
}

void HotelSign(Kit& k) {
  for (float x : kSides) k.Drum({x * 2.7f, 0, -.1f}, .2f, 2, kWhite);
  // Everything on the board leans back together by 12 degrees; the posts are built outside this
  // frame and stay upright.
  k.Within(Shift({0, 1.2f, 0}) * TurnX(-12), [&] {
    k.Box({0, 0, 0}, {7.6f, 2.7f, .5f}, .25f, kWhite), k.Box({0, .22f, .14f}, {7.16f, 2.26f, .4f}, .2f, 0x3aa5a3);
    Upright(k, {0, 3.1f, -.2f}, [&] { k.Drum({0, 0, 0}, 1.05f, .5f, kWhite), k.Drum({0, .2f, 0}, .85f, .4f, kCoral); });
    Lit(k, .8f, [&] {
      // The coral disc's front is at -.2 + .2 + .4 = .4, so the paw at .42 sits on it.
      PawBadge(k, {0, 3.05f, .42f}, .68f, kWhite);
      k.Letters("PAWTALLOW", {0, 1.6f, .38f}, .68f, kWhite), k.Letters("HOTEL", {0, .74f, .38f}, .42f, kButter);
      for (float x : kSides) ChewBone(k, {x * 2.1f, .74f, .36f}, .3f, kButter);
    });
  });
}

void Cottage(Kit& k, uint32_t walls, uint32_t roof) {
  Lit(k, .4f, [&] {
    k.Box({0, 0, 0}, {9, 4.4f, 7}, .2f, walls);
    // The box is centred, turned to stand on an edge and then squashed, so the stretch must stay
    // left of the turn. Its half diagonal of 3.46 nearly matches the walls' half depth of 3.5, and
    // .7 of it puts the ridge near 6.7. The lower half is hidden in the walls.
    k.Within(Shift({0, 4.3f, 0}) * Stretch({1, .7f, 1}) * TurnX(45), [&] {
      k.Box({0, -2.45f, 0}, {8.9f, 4.9f, 4.9f}, 0, walls);
    });
  });
  // Each row is .74 lower and 1.05 further out than the last, a slope of about 35 degrees. The
  // boards tilt by only 29, so they overlap like shingles; the sign of z mirrors the two sides.
  for (float z : kSides)
    for (int row = 0; row < 4; ++row)
      k.Within(Shift({0, 6.6f - row * .74f, z * (.5f + row * 1.05f)}) * TurnX(z * 29), [&] {
        k.Box({0, 0, 0}, {10, .36f, 1.6f}, .17f, roof);
      });
  k.Box({2.4f, 5.5f, -1}, {1, 2.4f, 1}, .12f, kWhite), k.Box({0, 0, 3.5f}, {1.6f, 2.8f, .25f}, .12f, kWalnut);
  // The side windows turn by 90 degrees with the sign of x, so both face outwards. Window sets its
  // own glow through Lit, so these calls stay outside the Lit around the walls.
  for (float x : kSides)
    k.At(x * 2.8f, 3.5f, 0, [&] { Window(k, 2.2f, roof); }), k.At(x * 4.5f, 0, x * 90, [&] { Window(k, 2.4f, roof); });
}

}  // namespace bake
