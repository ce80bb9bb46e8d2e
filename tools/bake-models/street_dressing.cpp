// What stands on the pavements and verges: benches with bins, a bus shelter, planters, bollards at the
// crossings, hydrants, and beds along the cross street's lawn; pigeons peck on the pavements beside them.
#include "houses.h"
#include "props.h"

namespace bake {

namespace {

constexpr uint32_t kIron = 0x3f7f84;

void Bin(Kit& k) {
  k.Lathe({0, 0, 0}, {{.42f, 0}, {.48f, 1.1f}, {.5f, 1.2f}}, kIron);
  k.Drum({0, 1.15f, 0}, .54f, .12f, kMint);
}

void Bollard(Kit& k) {
  k.Lathe({0, 0, 0}, {{.22f, 0}, {.2f, .9f}, {.12f, 1.05f}, {0, 1.1f}}, kWhite);
  k.Ring({0, .75f, 0}, .21f, .05f, kBerry);
}

// A planter of clipped box with a blossom tree in it, on the pavement.
void Planter(Kit& k, bool blossom) {
  k.Box({0, 0, 0}, {2.2f, .8f, 2.2f}, .15f, kWhite);
  k.Box({0, .7f, 0}, {1.9f, .15f, 1.9f}, .1f, 0x8a6a52);
  k.Within(Stretch(vec3(.62f)), [&] { Tree(k, 1, blossom); });
}

// A glass shelter with a bench and a sign, open to +z.
void BusShelter(Kit& k) {
  for (float x : {-1.8f, 1.8f}) k.Rod({{x, 0, -.6f}, {x, 3, -.6f}}, .08f, kIron);
  k.Box({0, 3, -.2f}, {4.2f, .2f, 1.8f}, .08f, kCoral);
  k.glow = .3f;
  k.Box({0, .3f, -.7f}, {3.5f, 2.6f, .06f}, .05f, 0xc9edfb);
  k.glow = 0;
  k.Box({0, .7f, -.45f}, {3, .14f, .5f}, .05f, kWood);
  k.Rod({{2.4f, 0, .4f}, {2.4f, 2.8f, .4f}}, .07f, kIron);
  k.Drum({2.4f, 2.8f, .4f}, .45f, .14f, kGold);
}

}  // namespace

const std::vector<vec3>& HouseSpots() {
  static const std::vector<vec3> kSpots = {// across the road, facing it
                                           {-70, -150, 90},
                                           {-70, -122, 90},
                                           {-70, -94, 90},
                                           {-70, -60, 90},
                                           {-70, -20, 90},
                                           {-70, 10, 90},
                                           {-70, 45, 90},
                                           {-70, 75, 90},
                                           {-70, 100, 90},
                                           // behind the hotel
                                           {-20, -106, 0},
                                           {14, -106, 0},
                                           {48, -106, 0},
                                           {82, -106, 0},
                                           {-2, -138, 0},
                                           {32, -138, 0},
                                           // beside it
                                           {50, -12, -90},
                                           {50, -47, -90},
                                           {50, -80, -90},
                                           {84, -30, -90},
                                           {84, -66, -90},
                                           // over the cross street, facing it
                                           {-25, 40, 180},
                                           {10, 40, 180},
                                           {40, 40, 180},
                                           {72, 40, 180},
                                           {104, 40, 180},
                                           {-10, 74, 180},
                                           {25, 74, 180},
                                           {58, 74, 180},
                                           {92, 74, 180}};
  return kSpots;
}

void StreetDressing(Kit& k) {
  // Benches and bins on the hotel's pavement, clear of the pick-up queue by the entrance.
  for (float z : {-136.f, -104.f, -72.f, 40.f, 72.f, 100.f}) {
    k.At(-41.6f, z, -90, [&] {
      Bench(k);
      k.AddPerch({.8f, 1.75f, -.6f}, 90, "idle", 5);  // on the bench's back
    });
    k.At(-41.4f, z + 2.6f, 0, [&] { Bin(k); });
    k.AddPerch({-42.5f, 0, z - 3}, k.random(0, 360), "peck", 4);
  }
  k.At(-57.6f, -120, 90, [&] {
    BusShelter(k);
    k.AddPerch({-1, 3.2f, -.2f}, 90, "rest", 8);  // on the roof
  });
  // Planters and benches along the cross street's far pavement.
  for (float x = -12; x < 130; x += 33) {
    k.At(x, 23, 0, [&] { Planter(k, int(x) % 2 == 0); });
    k.At(x + 8, 23.3f, 180, [&] { Bench(k); });
    k.AddPerch({x + 4, 0, 22.6f}, k.random(0, 360), "peck", 4);
  }
  // Bollards at both ends of each crossing.
  for (float z : {15.f, 21.4f})
    for (float x : {-44.6f, -40.4f}) k.At(x, z + (z < 18 ? -.8f : .8f), 0, [&] { Bollard(k); });
  for (float x : {-55.6f, -44.6f}) k.At(x, 11, 0, [&] { Bollard(k); });
  for (float z : {-130.f, -40.f, 60.f}) k.At(-57.9f, z, 90, [&] { Hydrant(k); });
  k.At(30, 23.4f, 0, [&] { Hydrant(k); });
  // A white fence round the hotel's lawn where it meets the neighbours' (the hotel itself fills the rest).
  for (float z = -92.5f + 6; z < 10; z += 12) {
    k.At(37.5f, z, 90, [&] { PicketFence(k, 12); });
    k.AddPerch({37.5f, 1.3f, z + 2}, 0, "idle", 5);
  }
  for (float x = -40 + 6; x < 37.5f; x += 12) {
    k.At(x, -92.5f, 0, [&] { PicketFence(k, 12); });
    k.AddPerch({x - 2, 1.3f, -92.5f}, 90, "idle", 5);
  }
  // Beds of flowers between the hedges of the cross street's lawn.
  for (float x = -30; x < 130; x += 22) k.Within(Shift({x + 18.5f, 0, 27.5f}), [&] { FlowerBed(k, {2.6f, .6f}); });
}

}  // namespace bake
