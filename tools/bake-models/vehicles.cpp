// Cars are a lower body and a cabin of rounded boxes, proportioned per body; the glass is laid just proud of
// the cabin, the bumpers, lamps and wheels onto the body.
#include "vehicles.h"

#include "props.h"

namespace bake {

namespace {

constexpr float kSides[] = {-1, 1};
constexpr uint32_t kGlass = 0x86cdf2, kGlassTop = 0xbfe6fa, kHeadlight = 0xfffbe0, kTailLight = 0xf2546a,
                   kTyre = 0x4a4660, kHub = 0xeeeaf4, kChequer = 0x3f3b52, kTaxiYellow = 0xfdcb45;
constexpr float kLampGlow = 1, kTailGlow = .55f, kGlassGlow = .25f;
constexpr uint32_t kRoadShade = 0x8e8eaa, kRoadShadeDeep = 0x7b7b98;  // the tarmac in shade

struct Proportions {
  float length, width, bodyHeight;                         // the lower body
  float cabinLength, cabinShift, cabinHeight, cabinRound;  // the cabin on top, shifted along z
  float wheelRadius, wheelBase;                            // wheel centres at +-wheelBase / 2
};

Proportions Shape(Body b) {
  switch (b) {
    case Body::kHatch: return {5.1f, 3.0f, 1.2f, 2.9f, -.55f, 1.5f, .45f, .62f, 3.3f};
    case Body::kEstate: return {6.3f, 3.1f, 1.15f, 4.3f, -.65f, 1.5f, .42f, .64f, 4.0f};
    case Body::kRound: return {4.7f, 2.9f, 1.25f, 2.8f, -.2f, 1.6f, .58f, .6f, 3.0f};
    case Body::kVan: return {6.1f, 3.2f, 1.4f, 4.9f, -.45f, 1.8f, .42f, .66f, 3.9f};
    case Body::kSaloon:
    default: return {6.0f, 3.1f, 1.15f, 3.3f, -.35f, 1.5f, .45f, .62f, 3.6f};
  }
}

template <class F>
void Lit(Kit& k, float glow, F build) {
  k.glow = glow, build(), k.glow = 0;
}

// A wheel on the axle along x, centred at the origin; its hub's studs show the turn.
void Wheel(Kit& k, float radius, float side) {
  k.Within(TurnZ(-side * 90) * Shift({0, -.26f, 0}), [&] {
    k.Drum({0, 0, 0}, radius, .52f, kTyre);
    k.Drum({0, .3f, 0}, radius * .55f, .26f, kHub);
    for (int i = 0; i < 5; ++i) {
      const float a = i * 2 * kPi / 5;
      k.Ball({std::cos(a) * radius * .3f, .56f, std::sin(a) * radius * .3f}, .055f, kTyre);
    }
  });
}

// The lower body, cabin, glass, bumpers and lamps; no wheels.
void Shell(Kit& k, const Proportions& p, uint32_t colour, bool taxi, bool parked = false) {
  const float lift = .42f, top = lift + p.bodyHeight;
  k.Box({0, lift, 0}, {p.width, p.bodyHeight, p.length}, .55f, colour);
  k.Box({0, lift - .05f, 0}, {p.width + .04f, .34f, p.length - .9f}, .14f, kInk);  // the sill in shade
  k.Box({0, top - .3f, p.cabinShift}, {p.width - .3f, p.cabinHeight + .3f, p.cabinLength}, p.cabinRound, colour);
  const float glassLow = top - .08f, glassHigh = top + p.cabinHeight - p.cabinRound * .5f;
  // The glass wraps round the cabin as one band, split on each flank by the pillar between the doors.
  const float h = glassHigh - glassLow, mid = p.cabinShift, cabinWidth = p.width - .3f;
  Lit(k, kGlassGlow, [&] {
    k.Box({0, glassLow, mid}, {cabinWidth + .08f, h, p.cabinLength + .08f}, std::min(p.cabinRound, h * .45f), kGlass);
    k.Box({0, glassLow + h * .55f, mid}, {cabinWidth + .1f, h * .4f, p.cabinLength - p.cabinRound * 2}, .1f,
          kGlassTop);  // the sky in the upper panes
  });
  for (float x : kSides) {
    k.Box({x * (cabinWidth / 2 + .02f), glassLow - .02f, mid + p.cabinLength * .05f}, {.12f, h + .04f, .24f}, .05f,
          colour);
    k.Box({x * (cabinWidth / 2 + .04f), glassLow - .1f, mid}, {.06f, .1f, p.cabinLength - .4f}, .04f, kWhite);
  }
  k.Rod(
      {{p.width / 2 - .75f, lift + .05f, -p.length / 2 + .5f}, {p.width / 2 - .75f, lift + .05f, -p.length / 2 - .12f}},
      .09f, kInk);          // the exhaust pipe
  for (float z : kSides) {  // bumpers and the grille
    k.Box({0, lift + .02f, z * (p.length / 2 - .05f)}, {p.width - .25f, .36f, .36f}, .15f, kWhite);
    if (z > 0) k.Box({0, lift + .45f, p.length / 2 - .02f}, {p.width * .35f, .3f, .06f}, .08f, kInk);
  }
  for (float x : kSides) {
    Lit(k, parked ? 0 : kLampGlow, [&] {
      k.Ball({x * (p.width / 2 - .5f), lift + .72f, p.length / 2 - .06f}, {.3f, .26f, .12f}, kHeadlight);
    });
    Lit(k, parked ? 0 : kTailGlow, [&] {
      k.Ball({x * (p.width / 2 - .45f), lift + .78f, -p.length / 2 + .06f}, {.24f, .16f, .1f}, kTailLight);
    });
    k.Ball({x * (p.width / 2 + .08f), top + .1f, p.cabinShift + p.cabinLength / 2 - .25f}, {.14f, .12f, .2f},
           colour);  // mirrors
    k.Box({x * (p.width / 2 - .02f), lift + .82f, p.cabinShift + .15f}, {.08f, .08f, .32f}, .03f, kWhite);
  }
  if (taxi) {
    for (float x : kSides)  // the chequered band along each flank
      for (int i = 0; i < 14; ++i)
        k.Box({x * (p.width / 2 + .005f), top - .48f + i % 2 * .2f, i * .3f - 1.95f}, {.04f, .2f, .3f}, 0,
              i % 2 ? kWhite : kChequer);
    const float roof = top + p.cabinHeight - .02f;
    k.Box({0, roof, p.cabinShift}, {1.5f, .16f, .7f}, .06f, kInk);
    Lit(k, .7f, [&] { k.Box({0, roof + .12f, p.cabinShift}, {1.36f, .5f, .56f}, .16f, kWhite); });
    ChewBone(k, {0, roof + .4f, p.cabinShift + .3f}, .24f, kCoral);
  }
}

void Wheels(Kit& k, Rig* rig, const Proportions& p) {
  int i = 0;
  for (float z : {1.f, -1.f})
    for (float x : kSides) {
      const vec3 at{x * (p.width / 2 - .22f), p.wheelRadius, z * p.wheelBase / 2};
      auto build = [&] { k.Within(Shift(at), [&] { Wheel(k, p.wheelRadius, x); }); };
      if (rig)
        rig->Part(k, rig->Bone(kWheelBones[i], 0, at), build);
      else
        build();
      ++i;
    }
}

// A door's panel, a little proud of the flank, hinged at its front edge.
void Door(Kit& k, const Proportions& p, float side, uint32_t colour) {
  const float x = side * (p.width / 2 + .02f), z = p.cabinShift - p.cabinLength * .22f;
  k.Box({x, .62f, z}, {.08f, p.bodyHeight - .1f, 1.5f}, .08f, colour);
  k.Box({x + side * .05f, .62f + p.bodyHeight - .55f, z - .45f}, {.06f, .08f, .3f}, .03f, kWhite);
}

}  // namespace

const std::vector<VehicleLook>& VehicleLooks() {
  static const std::vector<VehicleLook> kLooks = {
      {"car", Body::kSaloon, kSky, false},
      {"car-hatch", Body::kHatch, 0xf79fb4, false},
      {"car-round", Body::kRound, kLilac, false},
      {"car-estate", Body::kEstate, kMint, false},
      {"car-van", Body::kVan, kCream, false},
      {"car-saloon-coral", Body::kSaloon, kCoral, false},
      {"car-hatch-blue", Body::kHatch, kBlue, false},
      {"taxi", Body::kSaloon, kTaxiYellow, true},
      {"taxi-estate", Body::kEstate, kTaxiYellow, true},
  };
  return kLooks;
}

// The shadow a vehicle casts on the road around noon: a soft-cornered pad a little larger than its footprint,
// in the ground part so that it stays flat on the road as the body bobs.
void RoadShadow(Kit& k, float width, float length) {
  k.Mat({.25f, -.2f}, {width / 2 + .3f, length / 2 + .25f}, .9f, 2, kRoadShade);
  k.Mat({.2f, -.15f}, {width / 2 + .05f, length / 2}, .7f, 3, kRoadShadeDeep);
}

void CarBody(Kit& k, Body body, uint32_t colour, bool taxi) {
  const Proportions p = Shape(body);
  RoadShadow(k, p.width, p.length);
  Shell(k, p, colour, taxi, true);
  Wheels(k, nullptr, p);
}

void RiggedCar(Kit& k, Rig& rig, const VehicleLook& look) {
  const Proportions p = Shape(look.body);
  RoadShadow(k, p.width, p.length);
  const int body = rig.Bone("body", 0, {0, p.wheelRadius, 0});
  rig.Part(k, body, [&] { Shell(k, p, look.colour, look.taxi); });
  Wheels(k, &rig, p);
  if (look.taxi)
    for (float side : kSides) {
      const vec3 hinge{side * (p.width / 2), .62f, p.cabinShift - p.cabinLength * .22f + .75f};
      rig.Part(k, rig.Bone(side < 0 ? "door-left" : "door-right", body, hinge), [&] { Door(k, p, side, look.colour); });
    }
}

void RiggedBus(Kit& k, Rig& rig, uint32_t colour) {
  constexpr float kLength = 11, kWidth = 3.2f, kWheel = .74f;
  RoadShadow(k, kWidth, kLength);
  const int body = rig.Bone("body", 0, {0, kWheel, 0});
  rig.Part(k, body, [&] {
    k.Box({0, .6f, 0}, {kWidth, 3.15f, kLength}, .6f, colour);
    k.Box({0, .55f, 0}, {kWidth + .1f, .5f, kLength + .1f}, .25f, kWhite);  // the bumper band
    k.Box({0, .45f, 0}, {kWidth - .2f, .4f, kLength - 1.5f}, .15f, kInk);   // the underside in shade
    k.Box({0, 3.55f, 0}, {kWidth - .3f, .3f, kLength - 1}, .15f, kWhite);   // the roof
    Lit(k, kGlassGlow, [&] {
      for (float x : kSides)
        for (int w = 0; w < 5; ++w)
          if (!(x > 0 && w == 4))  // the door takes the front window on the right
            k.Box({x * 1.6f, 2.1f, -4.1f + w * 1.85f}, {.08f, 1.1f, 1.55f}, .15f, w % 2 ? kGlass : kGlassTop);
      k.Box({0, 1.9f, kLength / 2}, {2.7f, 1.5f, .08f}, .2f, kGlass);  // the windscreen
      k.Box({0, 2.2f, -kLength / 2}, {2.4f, 1, .08f}, .2f, kGlassTop);
    });
    k.Box({0, 1.45f, 0}, {kWidth + .04f, .22f, kLength - 1.2f}, 0, kWhite);  // the stripe below the windows
    for (float x : kSides) {
      Lit(k, kLampGlow, [&] { k.Ball({x * 1.1f, 1.2f, kLength / 2 + .02f}, {.3f, .3f, .12f}, kHeadlight); });
      Lit(k, kTailGlow, [&] { k.Ball({x * 1.15f, 1.2f, -kLength / 2 - .02f}, {.24f, .3f, .1f}, kTailLight); });
    }
    k.Box({0, 3.75f, 5.1f}, {2.2f, .5f, .3f}, .12f, kInk);
    Lit(k, .8f, [&] { k.Box({0, 3.8f, 5.26f}, {1.9f, .34f, .02f}, 0, kGold); });  // the route sign
  });
  int i = 0;
  for (float z : {3.6f, -3.6f})
    for (float x : kSides) {
      const vec3 at{x * 1.42f, kWheel, z};
      rig.Part(k, rig.Bone(kWheelBones[i++], 0, at), [&] { k.Within(Shift(at), [&] { Wheel(k, kWheel, x); }); });
    }
  // The folding door at the front of the right flank, hinged at its front edge.
  const vec3 hinge{kWidth / 2 + .02f, .6f, 4.7f};
  rig.Part(k, rig.Bone("door-front", body, hinge), [&] {
    k.Box({hinge.x, .6f, 4.0f}, {.1f, 2.9f, 1.4f}, .1f, kWhite);
    Lit(k, kGlassGlow, [&] {
      for (float y : {.9f, 2.1f}) k.Box({hinge.x + .05f, y, 4.0f}, {.06f, 1, 1.1f}, .1f, kGlass);
    });
  });
}

}  // namespace bake
