/*
 * Builds the slot props, the looks around them and the packing boxes out of the kit's primitives,
 * adding everything to the kit that is passed in. Boxes, drums and lathed shapes are placed by
 * their base, so pieces stack by adding heights. InLook lays its trimmings first and then runs the
 * caller's slot builder on top, and glowing pieces go through Lit so that the glow does not leak
 * into what follows.
 */
#include "room_props.h"

#include "props.h"

namespace bake {

namespace {
constexpr uint32_t kCardboard = 0xd9a86c, kTape = 0xf3dcb0, kSteel = 0xc9cbd8, kRubber = 0x5f5a72;
constexpr float kSides[] = {-1, 1};

// Glow is state on the kit, picked up while `build` runs. It returns to 0 and not to its earlier
// value, so after a nested Lit the rest of the outer one would not glow.
template <class F>
void Lit(Kit& k, float glow, F build) {
  k.glow = glow, build(), k.glow = 0;
}
}  // namespace

void BathTub(Kit& k, uint32_t colour) {
  // The profile is radius and height: up the outside, over the rim at .95, then down the inside to
  // a floor at .3, where the water starts.
  k.Lathe({0, 0, 0}, {{1.15f, 0}, {1.3f, .2f}, {1.38f, .82f}, {1.26f, .95f}, {1.16f, .82f}, {1.1f, .3f}, {0, .3f}},
          colour);
  k.Drum({0, .3f, 0}, 1.12f, .38f, kSky);  // the water
  // The water's top is at .3 + .38 = .68 and the foam's centres lie between .72 and .82, so the
  // balls dip into it.
  for (int i = 0; i < 7; ++i)
    k.Ball(vec3(std::sin(i * 2.1f) * .7f, .72f + (i % 3) * .05f, std::cos(i * 2.1f) * .6f), .16f + (i % 2) * .06f,
           kWhite);                                                                       // foam
  for (float side : kSides) k.Ball({side * .95f, .1f, .95f}, {.18f, .14f, .18f}, kGold);  // feet
}

void SwimFloat(Kit& k, uint32_t colour) {
  k.Ring({0, .18f, 0}, .95f, .3f, colour);
  for (int i = 0; i < 4; ++i) {
    const float a = i * kPi / 2 + kPi / 4;
    // The angle is in radians for sin and cos, but TurnY takes degrees. The turn points each
    // stripe's z outwards from the middle of the ring.
    k.Within(Shift({std::sin(a) * .95f, .18f, std::cos(a) * .95f}) * TurnY(glm::degrees(a)), [&] {
      // The ring's tube is .6 thick, so a height of .62 starting at -.31 leaves the stripe just
      // proud of it above and below.
      k.Box({0, -.31f, 0}, {.34f, .62f, .64f}, .3f, kWhite);
    });  // stripes
  }
}

void TreatPuzzle(Kit& k, uint32_t colour) {
  k.Box({0, 0, 0}, {1.9f, .22f, 1.4f}, .1f, kWood);
  k.Box({0, .22f, 0}, {1.7f, .12f, 1.2f}, .05f, colour);
  for (int i = 0; i < 6; ++i) {
    // Three columns in two rows: i = 4 gives x = 0, z = .28. A row has an odd number of lids, so
    // alternating by i also alternates between the rows.
    const vec3 at(-.55f + (i % 3) * .55f, .34f, i < 3 ? -.28f : .28f);
    k.Drum(at, .19f, .12f, kWhite);
    k.Ball(at + vec3(0, .14f, 0), {.16f, .07f, .16f}, i % 2 ? kGold : kCoral);  // lids over the treats
  }
}

void Treadmill(Kit& k, uint32_t colour) {
  k.Box({0, 0, 0}, {1.5f, .28f, 3.1f}, .12f, colour);
  k.Box({0, .28f, -.05f}, {1.2f, .04f, 2.7f}, .02f, kRubber);  // the belt
  for (float side : kSides) k.Rod({{side * .7f, .3f, 1.3f}, {side * .7f, 1.5f, 1.5f}}, .07f, kSteel);
  k.Rod({{-.7f, 1.5f, 1.5f}, {.7f, 1.5f, 1.5f}}, .07f, kSteel);
  k.Box({0, 1.42f, 1.55f}, {.9f, .3f, .16f}, .06f, kWhite);  // the console
  // The console's front is at 1.55 + .08 = 1.63, where the back of this .02 thick screen begins,
  // so the screen shows in front of it.
  Lit(k, .6f, [&] { k.Box({0, 1.5f, 1.64f}, {.5f, .14f, .02f}, 0, kTeal); });
}

void LeashPost(Kit& k, uint32_t colour) {
  k.Drum({0, 0, 0}, .45f, .16f, kWalnut);
  k.Lathe({0, .16f, 0}, {{.14f, 0}, {.12f, 1.5f}, {.2f, 1.56f}, {.2f, 1.66f}, {0, 1.7f}}, kWood);
  // The ring's back edge, at z = .06, is buried in the post, and its front edge, at .26, is where
  // the leash starts.
  k.Ring({0, 1.3f, .16f}, .1f, .03f, kGold);
  k.Rod({{0, 1.3f, .26f}, {.1f, 1.0f, .32f}, {.05f, .6f, .3f}, {.2f, .3f, .35f}}, .04f, colour);  // the leash
}

// The tests are cumulative, so look 3 also lays the rug and the plinth. Look 0 adds nothing around
// the slot.
void InLook(Kit& k, int look, uint32_t hue, const std::function<void()>& slot) {
  if (look >= 1) k.Mat({0, 0}, {1.9f, 1.9f}, 1.2f, 2, hue);
  if (look >= 2) {
    // A low plinth, gold-edged, that the slot stands on; its edge stays inside the look's rug.
    k.Box({0, 0, 0}, {3.5f, .07f, 3.5f}, .035f, kGold);
    // Rises .01 above the gold so the two tops do not coincide, and leaves .15 of gold showing on
    // each side.
    k.Box({0, 0, 0}, {3.2f, .08f, 3.2f}, .04f, hue);
  }
  if (look >= 3) {
    // A dais in the room's hue on a gold foot: grander than look 2's plinth, never paler.
    k.Drum({0, 0, 0}, 2.05f, .06f, kGold);
    k.Drum({0, .05f, 0}, 1.92f, .07f, hue);
    Lit(k, .7f, [&] { k.Ring({0, .1f, 0}, 2.02f, .05f, kButter); });
    for (float x : kSides)  // lanterns either side
      k.Within(Shift({x * 2.1f, 0, -1.7f}), [&] {
        k.Lathe({0, 0, 0}, {{.22f, 0}, {.12f, .15f}, {.07f, .9f}, {.14f, .95f}}, kGold);
        Lit(k, .8f, [&] { k.Ball({0, 1.12f, 0}, {.2f, .24f, .2f}, kButter); });
        k.Ball({0, 1.4f, 0}, {.12f, .06f, .12f}, hue);
      });
  }
  // The dais ends at .05 + .07 = .12, so look 3 lifts the slot by that much; change them together.
  k.Within(Shift({0, look >= 3 ? .12f : 0, 0}), slot);
}

void PackingBoxes(Kit& k) {
  struct Carton {
    vec3 at, size;
    float turn;
  };
  // The third carton starts at .8, the height of the first, and so rests on it.
  const Carton cartons[] = {{{-.4f, 0, .1f}, {1.1f, .8f, .9f}, 8},
                            {{.55f, 0, -.2f}, {.8f, .6f, .8f}, -14},
                            {{-.3f, .8f, .05f}, {.7f, .5f, .6f}, 20}};
  for (const Carton& c : cartons)
    k.Within(Shift(c.at) * TurnY(c.turn), [&] {
      k.Box({0, 0, 0}, c.size, .03f, kCardboard);
      // The tape sinks .005 into the lid and overhangs each end by .005, which keeps its faces off
      // the carton's.
      k.Box({0, c.size.y - .005f, 0}, {c.size.x + .01f, .02f, .16f}, 0, kTape);
    });
}

}  // namespace bake
