/*
 * Builds the dog show's set out of simple shapes, each function adding its piece to the Kit it is
 * given. The stage and the stands share one frame and the runway constants, so moving the runway
 * moves both, while the smaller props stand round their own origin. Settings such as glow and
 * leastSides stay on the kit until changed, so they are put back after use. The stands also draw
 * from the kit's random numbers, and the order of those draws decides how the crowd looks.
 */
#include "show_props.h"

#include "props.h"

namespace bake {

namespace {

constexpr float kSides[] = {-1, 1};
constexpr uint32_t kVelvet = 0xb8405a, kDeepVelvet = 0x93324c, kTruss = 0x77748a, kBoards = 0xe8b27a,
                   kBoardEdge = 0xc98b56, kCarpet = 0x5f4f86, kSilver = 0xd4d2e0, kPaper = 0xfff6e2;

// The runway and the stands, in the show's frame.
constexpr float kRunwayX = -4, kRunwayZ = -3;  // its middle
constexpr vec2 kRunwayHalf = {3.5f, 13};
constexpr float kStageHeight = .6f;  // the boards above the hall's floor
constexpr float kBackdropX = .6f;
constexpr int kRows = 3;
constexpr float kFirstRow = 11.5f, kRowStep = 1.5f, kTierStep = .6f;  // radii from the runway's middle, rises
constexpr float kArc = 62;                                            // degrees either side of the -x axis
constexpr float kSeatSpacing = 1.45f;

// Shapes added inside `build` get the glow. It ends at 0 and not at the earlier value, so a Lit
// inside another would leave the rest of the outer one dark.
template <class F>
void Lit(Kit& k, float glow, F build) {
  k.glow = glow, build(), k.glow = 0;
}

struct Coat {
  uint32_t body, light, ears;
  bool pricked;
};
constexpr Coat kCoats[] = {{0xe0a362, 0xfcecd0, 0xb8733f, false}, {0x3d3945, 0xfffaf0, 0x3d3945, true},
                           {0xfffaf0, 0xfffaf0, 0xe8c9a6, false}, {0xa0673f, 0xe9c9a0, 0x6e4428, false},
                           {0xe8b86a, 0xf5dcb0, 0xd49a4c, false}, {0xa9a8bd, 0xf1eff6, 0x7c7b90, true},
                           {0xc9643a, 0xfff1e0, 0xa24a26, true},  {0xf3dcb6, 0xfffaf0, 0xc79a6a, false}};
constexpr uint32_t kFlags[] = {kCoral, kGold, kTeal, kBlue, kLilac, kPink};

// A toy spectator sitting up, facing +z, about 1.4 units tall; `cheer` raises a paw with a little flag.
void Spectator(Kit& k, const Coat& c, bool cheer, uint32_t flag, float rise) {
  // Centre and half height both grow by half the rise, so the body stretches upwards from a fixed
  // seat: a rise of .12 moves the top from .84 to .96 and leaves the bottom at 0.
  k.Ball({0, .42f + rise * .5f, -.02f}, {.33f, .42f + rise * .5f, .3f}, c.body);
  k.Ball({0, .5f + rise * .5f, .15f}, {.2f, .27f, .17f}, c.light);
  // The tilt follows the rise, 10 degrees back at .12 and none at 0. It turns about the seat and
  // not the neck, so the head also swings back by about .18.
  k.Within(Shift({0, rise, 0}) * TurnX(-10 * rise / .12f), [&] {
    k.Ball({0, 1.02f, .06f}, .32f, c.body);
    k.Ball({0, .93f, .32f}, {.16f, .12f, .13f}, c.light);
    k.Ball({0, .99f, .44f}, .055f, kInk);
    for (float x : kSides) {
      k.Ball({x * .12f, 1.09f, .33f}, .048f, kInk);
      // Hanging ears fly up and shorten with the rise: at .12 their centre goes from .98 to 1.1 in
      // the head's frame and their half height from .21 to .15. Pricked ears just follow the head.
      if (c.pricked)
        k.Ball({x * .17f, 1.32f, .02f}, {.08f, .16f, .05f}, c.ears);
      else
        k.Ball({x * .29f, .98f + rise, .02f}, {.09f, .21f - rise * .5f, .08f}, c.ears);
    }
  });
  for (float x : kSides) k.Ball({x * .13f, .08f, .24f}, {.09f, .08f, .11f}, c.light);
  if (!cheer) return;
  k.Rod({{.26f, .66f, .05f}, {.42f, 1.22f, .14f}}, .07f, c.body);
  k.Ball({.43f, 1.26f, .15f}, .08f, c.light);
  k.Rod({{.43f, 1.1f, .15f}, {.46f, 1.75f, .16f}}, .018f, kInk);
  k.Box({.62f, 1.5f, .16f}, {.32f, .22f, .02f}, .02f, flag);
}

}  // namespace

void ShowStage(Kit& k) {
  // The hall's floor, the runway on it with a skirt and a gold lip, and the marks where the games start.
  k.Box({-6, -kStageHeight - .1f, kRunwayZ}, {30, .1f, 44}, 0, kCarpet);
  // A box stands on the y it is given, so the skirt ends at -.1 while the boards start at -.14:
  // the overlap leaves no gap under them.
  k.Box({kRunwayX, -kStageHeight, kRunwayZ}, {kRunwayHalf.x * 2 + .2f, kStageHeight - .1f, kRunwayHalf.y * 2 + .2f},
        .05f, kVelvet);
  k.Box({kRunwayX, -.14f, kRunwayZ}, {kRunwayHalf.x * 2, .14f, kRunwayHalf.y * 2}, .06f, kBoards);
  // The runway is 7 wide, so six seams mark seven planks of one unit. They reach .005 above the
  // boards, or they would be hidden in them.
  for (int plank = 1; plank < 7; ++plank)
    k.Box({kRunwayX - kRunwayHalf.x + plank, -.005f, kRunwayZ}, {.03f, .01f, kRunwayHalf.y * 2 - .2f}, 0, kBoardEdge);
  for (float x : kSides)
    k.Rod({{kRunwayX + x * kRunwayHalf.x, .01f, kRunwayZ - kRunwayHalf.y},
           {kRunwayX + x * kRunwayHalf.x, .01f, kRunwayZ + kRunwayHalf.y}},
          .06f, kGold);
  // The centre spot, where the singing and dancing games frame the dog close: round at that size too.
  k.leastSides = 64;
  // The gold disc's top is at .02 and the white one's at .03, so the white covers the middle and
  // leaves a gold ring .25 wide.
  k.Drum({kRunwayX, -.01f, .07f}, 1.25f, .03f, kGold);
  k.Drum({kRunwayX, .0f, .07f}, 1.0f, .03f, kWhite);
  k.leastSides = 0;
  for (float z : {-13.f, -7.f})  // where the running and jumping games start
    k.Box({kRunwayX, 0, z}, {2.4f, .02f, .12f}, .01f, kWhite);
  // Steps down to the hall on the audience's side.
  for (int step = 0; step < 2; ++step)
    k.Box({kRunwayX - kRunwayHalf.x - .35f - step * .45f, -kStageHeight, kRunwayZ},
          {.5f, kStageHeight - .2f - step * .2f, 3.2f - step * .4f}, .05f, kPink);

  // The backdrop: gathered velvet the whole length of the runway, a valance and a lit paw sign.
  for (int fold = 0; fold * .55f < kRunwayHalf.y * 2 + 4; ++fold) {
    // Folds start 2 units before the runway's end, at z -18, and go on every .55 while they are
    // less than 30 from there, the last at 11.7.
    const float z = kRunwayZ - kRunwayHalf.y - 2 + fold * .55f;
    // Odd folds stand .18 farther back in the darker velvet, which makes the cloth look gathered.
    k.Box({kBackdropX + (fold % 2) * .18f, -kStageHeight, z}, {.34f, 7.2f, .5f}, .16f,
          fold % 2 ? kDeepVelvet : kVelvet);
  }
  k.Box({kBackdropX - .3f, 5.7f, kRunwayZ}, {.5f, .9f, kRunwayHalf.y * 2 + 4}, .2f, kVelvet);
  k.Box({kBackdropX - .56f, 5.7f, kRunwayZ}, {.06f, .12f, kRunwayHalf.y * 2 + 4}, .03f, kGold);
  // Turned so that the sign's own +z looks along -x, at the audience.
  k.Within(Shift({kBackdropX - .4f, 3.2f, -.4f}) * TurnY(-90), [&] {
    // A drum stands upright, so it is laid over to face +z. It fills z -.2 to 0, just behind the
    // paw and the bulbs.
    k.Within(Shift({0, 0, -.2f}) * TurnX(90), [&] { k.Drum({0, 0, 0}, 1.9f, .2f, kGold); });
    Lit(k, .7f, [&] {
      PawBadge(k, {0, .15f, .1f}, 2.2f, kWhite);
      for (int i = 0; i < 16; ++i)  // bulbs round the sign
        k.Ball({std::sin(i * kPi / 8) * 2.25f, std::cos(i * kPi / 8) * 2.25f, .05f}, .13f, kButter);
    });
  });
  // The truss over the runway with its spotlights.
  for (float z : {kRunwayZ - kRunwayHalf.y, kRunwayZ + kRunwayHalf.y}) {
    k.Rod({{-9, 6.6f, z}, {kBackdropX, 6.6f, z}}, .12f, kTruss);
    k.Rod({{-9, -kStageHeight, z}, {-9, 6.6f, z}}, .14f, kTruss);
  }
  for (float x : {-7.f, -2.5f}) {
    k.Rod({{x, 6.6f, kRunwayZ - kRunwayHalf.y}, {x, 6.6f, kRunwayZ + kRunwayHalf.y}}, .12f, kTruss);
    // Gives six lamps a truss, at z -13, -8.5, -4, .5, 5 and 9.5.
    for (float z = kRunwayZ - kRunwayHalf.y + 3; z < kRunwayZ + kRunwayHalf.y; z += 4.5f) {
      k.Drum({x, 6.05f, z}, .3f, .45f, kInk);
      // The flat ball reaches down to 5.93, below the can's bottom at 6.05, so the light shows
      // from underneath.
      Lit(k, .9f, [&] { k.Ball({x, 6.0f, z}, {.24f, .07f, .24f}, kButter); });
    }
  }
}

// Both crowds match seat for seat only if k.random starts in the same state for each. `cheering`
// changes a threshold and the rise but never the number of draws; a draw made in one crowd only
// would shift all the seats after it.
void ShowAudience(Kit& k, bool cheering) {
  const vec2 middle(kRunwayX, kRunwayZ);
  int seat = 0;
  for (int row = 0; row < kRows; ++row) {
    // Row 0 is at radius 11.5 on the hall's floor at -.6, row 1 at 13 and 0, row 2 at 14.5 and .6.
    const float radius = kFirstRow + row * kRowStep, tier = row * kTierStep - kStageHeight;
    // Counts the gaps, rounded down so that seats are never closer than kSeatSpacing. The first
    // row has 17.16, so 17 gaps and 18 seats, as the loop includes both ends.
    const int seats = int(2 * radians(kArc) * radius / kSeatSpacing);
    for (int i = 0; i <= seats; ++i) {
      // Runs from 118 to 242 degrees, with 180, the -x axis, in the middle.
      const float a = radians(180 - kArc) + 2 * radians(kArc) * i / seats;
      const vec2 at = middle + vec2(std::cos(a), std::sin(a)) * radius;
      // Turns +z towards the runway's middle: a seat straight out at -x gets 90 degrees and looks
      // along +x.
      const float heading = glm::degrees(std::atan2(middle.x - at.x, middle.y - at.y));
      k.At(at.x, at.y, heading, [&] {
        // Rows behind the first start one tier lower and are that much taller, so no hole shows
        // under them.
        k.Box({0, tier - (row ? kTierStep : 0.f), -.2f}, {kSeatSpacing + .04f, row ? kTierStep + .45f : .45f, 1.5f},
              .06f, row % 2 ? kCoral : kBerry);
        k.Box({0, tier + .45f, -.1f}, {kSeatSpacing - .1f, .08f, .9f}, .04f, kWhite);
        if (k.random() < .82f)
          k.Within(Shift({k.random(-.08f, .08f), tier + .5f, 0}) * TurnY(k.random(-14, 14)) * Stretch(vec3(.95f)), [&] {
            // The same draws in both crowds, so each spectator sits in the same seat in the same coat.
            const bool waving = k.random() < (cheering ? .8f : .3f);
            // 5 and 8 share no factor, so neighbours go through all eight coats before one
            // repeats: 0, 5, 2, 7, 4, 1, 6, 3. Empty seats count too, which ties a coat to its
            // seat.
            Spectator(k, kCoats[seat * 5 % std::size(kCoats)], waving, kFlags[seat % std::size(kFlags)],
                      cheering ? .12f : 0);
          });
      });
      ++seat;
    }
  }
}

void ShowHoop(Kit& k) {
  constexpr float kRadius = 1.1f, kHeight = 2;
  for (float x : kSides) {
    k.Drum({x * (kRadius + .18f), 0, 0}, .3f, .12f, kInk);
    k.Rod({{x * (kRadius + .18f), .1f, 0}, {x * (kRadius + .18f), kHeight, 0}}, .07f, kWhite);
    k.Ball({x * (kRadius + .12f), kHeight, 0}, .1f, kGold);
  }
  // A ring lies flat, so it is turned upright to open along z.
  k.Within(Shift({0, kHeight, 0}) * TurnX(90), [&] { k.Ring({0, 0, 0}, kRadius, .1f, kCoral); });
  for (int i = 0; i < 14; ++i) {  // the stripes
    const float a = i * 2 * kPi / 14;
    // Slightly fatter than the ring's tube, so the balls come through it as white bands.
    k.Ball({std::cos(a) * kRadius, kHeight + std::sin(a) * kRadius, 0}, {.12f, .12f, .12f}, kWhite);
  }
}

void ShowMicrophone(Kit& k) {
  k.Drum({0, 0, 0}, .34f, .07f, kInk);
  k.Rod({{0, .05f, 0}, {0, 1.02f, 0}}, .035f, kSilver);
  k.Ball({0, 1.02f, 0}, .05f, kInk);
  k.Rod({{0, 1.02f, 0}, {0, 1.12f, .22f}}, .03f, kSilver);
  // Starts just inside the end of the boom, so the two rods join without a gap.
  k.Rod({{0, 1.1f, .2f}, {0, 1.17f, .36f}}, .05f, kInk);
  k.Ball({0, 1.2f, .44f}, .1f, kSilver);
  k.Ring({0, 1.16f, .4f}, .08f, .02f, kGold);
}

void ShowNoteSheet(Kit& k) {
  for (int leg = 0; leg < 3; ++leg) {
    const float a = leg * 2 * kPi / 3 + kPi;
    k.Rod({{std::sin(a) * .36f, 0, std::cos(a) * .36f}, {0, .42f, 0}}, .025f, kInk);
  }
  k.Rod({{0, .4f, 0}, {0, 1.02f, 0}}, .03f, kInk);
  k.Within(Shift({0, 1.0f, .02f}) * TurnX(-18), [&] {
    k.Box({0, -.04f, .05f}, {.98f, .06f, .12f}, .02f, kInk);  // the ledge
    k.Box({0, 0, 0}, {.92f, .6f, .03f}, .01f, kPaper);
    for (int staff = 0; staff < 2; ++staff)
      for (int line = 0; line < 5; ++line)
        k.Box({0, .1f + staff * .26f + line * .03f, .018f}, {.8f, .006f, .004f}, 0, kInk);
    // A generator of its own with a fixed seed: the tune is the same in each bake and takes no
    // draws from k.random.
    Random notes{7};
    for (int staff = 0; staff < 2; ++staff)
      for (int i = 0; i < 6; ++i) {
        // Heads fall between the staff's lowest line and its highest, .12 above. Their z of .024
        // puts them in front of the lines at .018, which in turn clear the paper's face at .015.
        const vec3 head(-.32f + i * .13f, .1f + staff * .26f + notes(0, 4) * .03f, .024f);
        k.Ball(head, {.022f, .017f, .008f}, kInk);
        k.Rod({head + vec3(.018f, 0, 0), head + vec3(.018f, .09f, 0)}, .005f, kInk);
      }
  });
}

void ShowNote(Kit& k) {
  Lit(k, .35f, [&] {
    // The turn is about the note's pivot, so it moves the head as well as tilting it, from (-.15,
    // -.24) to about (-.06, -.28), beside the stem's foot.
    k.Within(TurnZ(20), [&] { k.Ball({-.15f, -.24f, 0}, {.17f, .12f, .1f}, kGold); });
    k.Rod({{0, -.22f, 0}, {0, .34f, 0}}, .04f, kGold);
    k.Rod({{0, .34f, 0}, {.16f, .2f, 0}, {.2f, .02f, 0}}, .045f, kGold);
  });
}

}  // namespace bake
