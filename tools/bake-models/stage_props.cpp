/*
 * Builds the larger sets and the hotel's sign by adding simple shapes to the Kit passed in. Each
 * piece is laid out in its own frame, and nested Within calls turn or lean a part so that it can
 * be described as if it stood straight. Several measures depend on each other, such as the plot
 * and its outline or the layers of the sign, so they have to change together. SpecialPlaces builds
 * nothing: it picks finished models by name.
 */
#include "stage_props.h"

#include "props.h"
#include "room_props.h"

namespace bake {

namespace {

constexpr float kSides[] = {-1, 1};
constexpr uint32_t kTruss = 0x77748a, kSafety = 0xf7a33c, kBackdrop = 0xf3e6f8, kSpot = 0xe6d6f2, kEarth = 0xc49a6c,
                   kDarkEarth = 0xa9805a, kSand = 0xe9cf96, kBrick = 0xd9735a, kHoarding = 0xfffaf0,
                   kSignBoard = 0x3aa5a3, kCardboard = 0xd9a86c;

// The glow sits on the kit, so it goes back to 0 for the shapes that follow. Calls must not nest,
// as the inner one would switch off the outer.
template <class F>
void Lit(Kit& k, float glow, F build) {
  k.glow = glow, build(), k.glow = 0;
}

// A light on a stand: three legs, a pole, and a lit face turned towards `target`.
void StudioLight(Kit& k, vec3 foot, float height, vec3 target, vec2 face) {
  for (int leg = 0; leg < 3; ++leg) {
    const float a = leg * 2 * kPi / 3;
    k.Rod({foot + vec3(std::sin(a) * .4f, 0, std::cos(a) * .4f), foot + vec3(0, .6f, 0)}, .03f, kInk);
  }
  const vec3 top = foot + vec3(0, height, 0), to = target - top;
  k.Rod({foot + vec3(0, .6f, 0), top}, .04f, kInk);
  // First the heading, then the tilt, negated because a positive TurnX tips +z down. For the key
  // light `to` is (2, -1.8, -1.3), which gives a heading of 123 degrees and a tilt of 37 degrees
  // down.
  k.Within(Shift(top) * TurnY(glm::degrees(std::atan2(to.x, to.z))) *
               TurnX(-glm::degrees(std::atan2(to.y, glm::length(vec2(to.x, to.z))))),
           [&] {
             // Boxes stand on their y, so half the face's height is taken off to centre it on the
             // pole's top. The housing ends at z -.02, where the lit face begins.
             k.Box({0, -face.y / 2 - .04f, -.22f}, {face.x + .1f, face.y + .08f, .4f}, .05f, kInk);
             Lit(k, .9f, [&] { k.Box({0, -face.y / 2, 0}, {face.x, face.y, .04f}, 0, kWhite); });
           });
}

}  // namespace

void PhotoScene(Kit& k) {
  // Built facing +z, then turned so that the dog looks along +x.
  k.Within(TurnY(90), [&] {
    constexpr float kBend = 1.2f, kFloorEnd = -2.2f;  // the curve's radius, and where the floor meets it
    constexpr float kWidth = 5.4f;
    std::vector<vec2> sweep;  // z, y: a quarter circle from the floor up to the wall
    // Nine points make eight strips, from (-2.2, 0) on the floor to (-3.4, 1.2) at the wall.
    for (int i = 0; i <= 8; ++i) {
      const float a = i * kPi / 16;
      sweep.push_back({kFloorEnd - kBend * std::sin(a), kBend - kBend * std::cos(a)});
    }
    for (size_t i = 0; i + 1 < sweep.size(); ++i) {
      const vec2 a = sweep[i], b = sweep[i + 1];
      // In these pairs x holds z and y holds the height. Each strip is centred between two points
      // and tilted so that its length runs from one to the next.
      k.Within(Shift({0, (a.y + b.y) / 2, (a.x + b.x) / 2}) * TurnX(-glm::degrees(std::atan2(b.y - a.y, b.x - a.x))),
               [&] {
                 // The extra .02 makes neighbouring strips overlap, which closes the cracks where
                 // the curve bends.
                 k.Box({0, -.03f, 0}, {kWidth, .06f, glm::length(b - a) + .02f}, 0, kBackdrop);
               });
    }
    // Starts at the height where the curve ends, its front face at the curve's last point, z -3.4.
    k.Box({0, kBend, kFloorEnd - kBend - .03f}, {kWidth, 3.2f, .06f}, 0, kBackdrop);
    // Covers z -2.2 to 3 with its top at 0, so it meets the first strip.
    k.Box({0, -.06f, kFloorEnd + 2.6f}, {kWidth, .06f, 5.2f}, 0, kBackdrop);
    k.Drum({0, -.005f, 0}, .85f, .017f, kSpot);  // the dog's place
    for (int i = 0; i < 12; ++i)                 // a dotted ring round it
      k.Ball({std::sin(i * kPi / 6) * .95f, .01f, std::cos(i * kPi / 6) * .95f}, {.05f, .012f, .05f}, kLilac);
    StudioLight(k, {-2, 0, 1.3f}, 2.4f, {0, .6f, 0}, {1, .9f});       // the key light, beside the camera
    StudioLight(k, {1.9f, 0, -1.1f}, 2.1f, {0, .8f, 0}, {.5f, .7f});  // a rim light behind the dog
    for (int leg = 0; leg < 3; ++leg) {  // the camera on its tripod, well clear of the photo's view
      const float a = leg * 2 * kPi / 3;
      k.Rod({{2.3f + std::sin(a) * .45f, 0, 2.3f + std::cos(a) * .45f}, {2.3f, 1.25f, 2.3f}}, .035f, kInk);
    }
    // From (2.3, 2.3) a heading of 225 degrees looks back at the origin, where the dog stands.
    k.Within(Shift({2.3f, 1.3f, 2.3f}) * TurnY(225), [&] {
      k.Box({0, 0, 0}, {.6f, .4f, .35f}, .08f, kInk);
      k.Within(Shift({0, .2f, .18f}) * TurnX(90), [&] { k.Drum({0, 0, 0}, .14f, .22f, kTruss); });
      k.Ball({.18f, .45f, 0}, .06f, kCoral);  // the shutter button
    });
  });
}

void ConstructionSite(Kit& k) {
  // .2 less each way than the half size in ConstructionOutline, so the outline runs just outside
  // the fence.
  constexpr vec2 kHalf = {7.8f, 8.8f};
  k.Mat({0, 0}, kHalf - .1f, .6f, 3, kEarth);
  for (vec2 at : {vec2(-2.5f, 4.5f), vec2(3.5f, 1), vec2(-4, -2)})  // tyre ruts and puddles of darker earth
    k.Mat(at, {1.3f, .5f}, .45f, 4, kDarkEarth);
  // Hoardings round the plot, striped at the foot, with a gate at the front.
  auto hoarding = [&](vec3 from, vec3 to) {
    const vec3 along = to - from;
    // Panels are as near 2 units wide as a whole number allows: the back's 15.6 gives 8 of 1.95, a
    // side's 17.6 gives 9 of about 1.96. A run shorter than 1 would get none.
    const int panels = int(std::round(glm::length(along) / 2));
    // A panel's width lies along its own x while atan2 gives the heading of z, hence the 90
    // degrees off.
    const float heading = glm::degrees(std::atan2(along.x, along.z)) - 90;
    for (int i = 0; i < panels; ++i) {
      const vec3 at = from + along * ((i + .5f) / panels);
      k.At(at.x, at.z, heading, [&] {
        const float w = glm::length(along) / panels;
        k.Box({0, .05f, 0}, {w - .06f, 1.35f, .08f}, .03f, kHoarding);
        k.Box({0, .1f, .05f}, {w - .1f, .22f, .02f}, 0, i % 2 ? kSafety : kInk);
        if (i % 3 == 1) PawBadge(k, {0, .9f, .06f}, .3f, kSafety);
        // The post stands at the panel's start only, so neighbours share one instead of doubling
        // it.
        k.Box({-w / 2, 0, 0}, {.14f, 1.5f, .14f}, .03f, kTruss);
      });
    }
  };
  // The direction of a run decides which way its stripes and paws face. The back and the sides are
  // walked so that they face into the plot, the two front runs so that they face out.
  hoarding({-kHalf.x, 0, -kHalf.y}, {kHalf.x, 0, -kHalf.y});
  hoarding({-kHalf.x, 0, kHalf.y}, {-kHalf.x, 0, -kHalf.y});
  hoarding({kHalf.x, 0, -kHalf.y}, {kHalf.x, 0, kHalf.y});
  hoarding({-kHalf.x, 0, kHalf.y}, {-1.8f, 0, kHalf.y});
  hoarding({1.8f, 0, kHalf.y}, {kHalf.x, 0, kHalf.y});
  for (float x : kSides)  // the gate's striped barrier
    k.Within(Shift({x * 1.05f, 0, kHalf.y}), [&] {
      for (float end : kSides) k.Box({end * .6f, 0, 0}, {.12f, .9f, .12f}, .03f, kWhite);
      for (int s = 0; s < 3; ++s) k.Box({-.5f + s * .5f, .62f, 0}, {.5f, .24f, .07f}, .02f, s % 2 ? kWhite : kSafety);
    });

  // A scaffold at the back left: tubes on a grid, planks on each lift, a brace across.
  constexpr float kBay = 1.8f, kLift = 1.7f;
  const vec3 corner(-6.6f, 0, -7.6f);
  for (int i = 0; i <= 2; ++i)
    for (int j = 0; j <= 1; ++j)
      k.Rod({corner + vec3(i * kBay, 0, j * 1.3f), corner + vec3(i * kBay, 5.3f, j * 1.3f)}, .05f, kTruss);
  // Lifts are at 1.7, 3.4 and 5.1, and the uprights end at 5.3, just above the last.
  for (int lift = 1; lift <= 3; ++lift) {
    const float y = lift * kLift;
    for (int j = 0; j <= 1; ++j)
      k.Rod({corner + vec3(0, y, j * 1.3f), corner + vec3(2 * kBay, y, j * 1.3f)}, .045f, kTruss);
    for (int i = 0; i <= 2; ++i)
      k.Rod({corner + vec3(i * kBay, y, 0), corner + vec3(i * kBay, y, 1.3f)}, .045f, kTruss);
    // Boxes are centred, so one bay along is the middle of the two. The planks stick out .1 at
    // each end.
    k.Box(corner + vec3(kBay, y + .05f, .65f), {2 * kBay + .2f, .07f, 1.2f}, .02f, kWood);
  }
  k.Rod({corner + vec3(0, .1f, 1.3f), corner + vec3(2 * kBay, 3 * kLift, 1.3f)}, .04f, kTruss);

  // A crane at the back right: a mast, the cab, the jib and its counterweight, a crate on the hook.
  const vec3 foot(5.4f, 0, -5.5f);
  constexpr float kMast = 8, kMastHalf = .32f;
  k.Box(foot, {1.6f, .35f, 1.6f}, .06f, kInk);
  for (float x : kSides)
    for (float z : kSides)
      k.Rod({foot + vec3(x, 0, z) * kMastHalf, foot + vec3(x * kMastHalf, kMast, z * kMastHalf)}, .06f, kGold);
  for (int i = 0; i < 10; ++i) {  // the lattice
    // `s` changes sign with each .8 of height, so a diagonal starts at the corner where the one
    // below ended and the lattice zigzags up.
    const float y0 = i * kMast / 10, y1 = (i + 1) * kMast / 10, s = i % 2 ? 1.f : -1.f;
    for (float z : kSides)
      k.Rod({foot + vec3(-kMastHalf * s, y0, z * kMastHalf), foot + vec3(kMastHalf * s, y1, z * kMastHalf)}, .03f,
            kGold);
  }
  k.Box(foot + vec3(0, kMast, .55f), {.8f, .7f, .7f}, .1f, kGold);
  Lit(k, .4f, [&] { k.Box(foot + vec3(0, kMast + .25f, .91f), {.6f, .3f, .03f}, .04f, 0xbfe9fa); });
  const float jibY = kMast + .8f;
  k.Rod({foot + vec3(3, jibY, 0), foot + vec3(-7.6f, jibY, 0)}, .12f, kGold);
  k.Rod({foot + vec3(0, jibY + 1.2f, 0), foot + vec3(-7.4f, jibY, 0)}, .03f, kInk);
  k.Rod({foot + vec3(0, jibY + 1.2f, 0), foot + vec3(2.8f, jibY, 0)}, .03f, kInk);
  k.Rod({foot + vec3(0, kMast, 0), foot + vec3(0, jibY + 1.2f, 0)}, .08f, kGold);
  k.Box(foot + vec3(2.5f, jibY - .6f, 0), {.9f, .7f, .8f}, .06f, kTruss);
  // Measured from the plot's origin and not from `foot`. Its z has to equal the crane's, and its x
  // of -1 is 6.4 out on a jib that reaches 7.6, so the rope hangs from the jib.
  const vec3 hook(-1, 3.6f, -5.5f);
  k.Rod({{hook.x, foot.y + jibY, hook.z}, hook + vec3(0, .5f, 0)}, .02f, kInk);
  k.Ring(hook + vec3(0, .38f, 0), .1f, .035f, kInk);
  for (float x : kSides) k.Rod({hook + vec3(0, .3f, 0), hook + vec3(x * .45f, -.05f, 0)}, .015f, kInk);
  // The crate's top is at 2.85 + .7 = 3.55, where the slings end.
  k.Box(hook - vec3(0, .75f, 0), {1, .7f, .9f}, .03f, kCardboard);

  // Materials: packing boxes, a pallet of bricks, sand, a wheelbarrow, cones and the site's sign.
  for (vec3 at : {vec3(4.6f, 0, 5.6f), vec3(-5.4f, 0, 2.4f), vec3(5.8f, 0, .6f)})
    k.Within(Shift(at) * TurnY(at.x * 9), [&] { PackingBoxes(k); });
  k.Box({-4.8f, 0, 5.8f}, {1.5f, .16f, 1.2f}, .02f, kWood);
  // Eighteen bricks, the lowest layer on the pallet's top at .16. Steps a little larger than a
  // brick leave the joints open.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      for (int z = 0; z < 2; ++z)
        k.Box({-5.3f + x * .5f, .16f + y * .22f, 5.55f + z * .5f}, {.46f, .2f, .44f}, .03f, kBrick);
  // Centred on the ground, so only the upper half shows, as a heap .7 high.
  k.Ball({-1.8f, 0, -3.8f}, {1.5f, .7f, 1.2f}, kSand);
  k.Within(Shift({-.2f, 0, -3.6f}) * TurnY(-30), [&] {
    k.Box({0, .35f, 0}, {.8f, .35f, 1.1f}, .1f, kSafety);
    k.Within(Shift({0, .2f, .65f}) * TurnZ(90), [&] { k.Drum({-.08f, 0, 0}, .2f, .16f, kInk); });
    for (float x : kSides) {
      k.Rod({{x * .3f, .4f, -.4f}, {x * .35f, .55f, -1.1f}}, .04f, kInk);
      k.Rod({{x * .3f, 0, -.3f}, {x * .3f, .4f, -.3f}}, .04f, kInk);
    }
  });
  for (vec2 at : {vec2(-2.6f, 7.6f), vec2(2.6f, 7.6f), vec2(6.6f, -1.6f)}) {
    k.Box({at.x, 0, at.y}, {.6f, .08f, .6f}, .04f, kSafety);
    // Pairs of radius and height, ending at radius 0 to close the tip. At the ring's height the
    // cone is about .16 in radius, so the ring is half sunk in it and shows as a band.
    k.Lathe({at.x, .08f, at.y}, {{.24f, 0}, {.05f, .8f}, {0, .82f}}, kSafety);
    k.Ring({at.x, .4f, at.y}, .15f, .04f, kWhite);
  }
  k.Within(Shift({3.4f, 0, kHalf.y - .4f}), [&] {
    for (float x : kSides) k.Rod({{x * .6f, 0, 0}, {x * .6f, 1.6f, 0}}, .05f, kInk);
    // Reaches up to 2.05, so it shows over the hoardings, which end at 1.4.
    k.Box({0, 1.05f, .05f}, {1.6f, 1, .06f}, .08f, kSafety);
    PawBadge(k, {0, 1.55f, .1f}, .34f, kInk);
    k.Box({0, 1.2f, .1f}, {1.1f, .1f, .02f}, 0, kInk);
  });
}

void ConstructionOutline(Kit& k) {
  constexpr vec2 kHalf = {8, 9};
  constexpr float kDash = 1.2f, kGap = .55f;
  Lit(k, .7f, [&] {
    for (int side = 0; side < 4; ++side) {
      const bool alongX = side % 2 == 0;
      const float length = 2 * (alongX ? kHalf.x : kHalf.y), across = side < 2 ? 1.f : -1.f;
      // Rounds down and then stretches the dashes, while the gap stays .55. A side of 16 takes 9
      // steps of 1.78 with dashes of 1.23, a side of 18 takes 10 of 1.8 with dashes of 1.25.
      const int dashes = int((length + kGap) / (kDash + kGap));
      const float step = length / dashes;
      for (int i = 0; i < dashes; ++i) {
        // The centre of each step, which leaves half a gap at both ends of a side.
        const float along = -length / 2 + (i + .5f) * step;
        const vec3 at = alongX ? vec3(along, 0, across * kHalf.y) : vec3(across * kHalf.x, 0, along);
        k.Box(at, alongX ? vec3(step - kGap, .05f, .28f) : vec3(.28f, .05f, step - kGap), .02f, kGold);
      }
    }
  });
  for (float x : kSides)
    for (float z : kSides) {
      k.Rod({{x * kHalf.x, 0, z * kHalf.y}, {x * kHalf.x, 1.9f, z * kHalf.y}}, .06f, kWhite);
      // x * z is 1 or -1, so the flags at opposite corners are parallel. The cloth starts at the
      // pole and flies to one side of it.
      k.Within(Shift({x * kHalf.x, 1.45f, z * kHalf.y}) * TurnY(x * z * 45), [&] {
        k.Box({.35f, 0, 0}, {.7f, .42f, .04f}, .04f, kCoral);
      });
    }
}

void BrandedSign(Kit& k) {
  for (float x : kSides) k.Drum({x * 2.7f, 0, -.1f}, .2f, 2, kWhite);
  k.Within(Shift({0, 1.2f, 0}) * TurnX(-12), [&] {
    k.Box({0, 0, 0}, {7.6f, 2.7f, .5f}, .25f, kWhite);
    // Smaller by .22 all round and .09 farther forward than the white box, which is left as a rim.
    k.Box({0, .22f, .14f}, {7.16f, 2.26f, .4f}, .2f, kSignBoard);
    k.Within(Shift({0, 3.1f, -.2f}) * TurnX(90), [&] {
      k.Drum({0, 0, 0}, 1.05f, .5f, kWhite), k.Drum({0, .2f, 0}, .85f, .4f, kCoral);
      // After the turn a drum's height runs along z, so the layers end at .3, .4 and here .44,
      // just behind the logo's place at .45. A thicker face would swallow the logo.
      k.Drum({0, .3f, 0}, .7f, .34f, kWhite);  // the emblem's face, for the logo
    });
    k.Box({0, .58f, .33f}, {3.2f, .3f, .06f}, .12f, 0x2f8d8b);  // the stars' shelf
    Lit(k, .8f, [&] {
      for (float x : kSides) ChewBone(k, {x * 2.4f, .74f, .36f}, .3f, kButter);
    });
  });
}

// Returns copies in their original order, or an empty list when nothing fits. The choice rests on
// names alone, so a new prop whose name begins with "sign" or "show-" joins the sheet too.
std::vector<engine::Model> SpecialPlaces(const std::vector<engine::Model>& props) {
  std::vector<engine::Model> out;
  for (const engine::Model& m : props)
    if (m.name.starts_with("show-") || m.name.starts_with("sign") || m.name.starts_with("hotel-sign") ||
        m.name == "photo-scene" || m.name.starts_with("construction-"))
      out.push_back(m);
  return out;
}

void SignStar(Kit& k) {
  Lit(k, .8f, [&] {
    k.Ball({0, 0, 0}, {.09f, .09f, .05f}, kGold);
    // Arms every 72 degrees, the first pointing up. Each starts just past the centre at -.015 and
    // ends at .185, so they join inside the core.
    for (int arm = 0; arm < 5; ++arm)
      k.Within(TurnZ(arm * 72.f), [&] { k.Ball({0, .085f, 0}, {.055f, .1f, .04f}, kGold); });
  });
}

}  // namespace bake
