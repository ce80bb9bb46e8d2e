// The palette and the furniture, built with the kit. Props stand at the origin and face +z; wall pieces hang on
// z = 0.
#pragma once

#include "hotel_kit.h"

namespace bake {

// Colours are packed as 0xRRGGBB, the form LoadRooms gets by reading a hue such as "#fcecd0" as
// hexadecimal, so a palette entry and a room's hue can be passed to the same parameter.
inline constexpr uint32_t kWhite = 0xfffaf0, kCream = 0xfcecd0, kPeach = 0xf9cda6, kCoral = 0xf4806f, kBerry = 0xdf5a62,
                          kPink = 0xf9b4c4, kButter = 0xfde29a, kGold = 0xfbc549, kMint = 0xaee3cd, kTeal = 0x4fb9b0,
                          kSky = 0xa9d8f5, kBlue = 0x6aa5e6, kLilac = 0xc3aeeb, kWood = 0xe3ae74, kWalnut = 0xa9714b,
                          kInk = 0x54506b, kLeaf = 0x7fcb62, kDeepLeaf = 0x3f9c66;

void PawBadge(Kit& k, vec3 centre, float size, uint32_t colour);
void PawPrint(Kit& k, float size, int layer, uint32_t colour);
void ChewBone(Kit& k, vec3 centre, float size, uint32_t colour);

// CheckInDesk, FoodStation and ToyBasket go into the slot table of rooms.cpp as they are, because
// their parameters are exactly (Kit&, uint32_t). Another parameter here would need a lambda there.
void CheckInDesk(Kit& k, uint32_t colour);
void FoodStation(Kit& k, uint32_t colour);
void ToyBasket(Kit& k, uint32_t colour);
void OfficeDesk(Kit& k);

void Sofa(Kit& k, uint32_t colour, uint32_t cushion);
void Pouf(Kit& k, uint32_t colour);
void DogBed(Kit& k, uint32_t colour);
void SideTable(Kit& k);
void Plant(Kit& k, uint32_t pot);
void FloorLamp(Kit& k, uint32_t shade);
void Suitcase(Kit& k, vec3 base, vec3 size, uint32_t colour);
void LuggageCart(Kit& k);
void Bookcase(Kit& k);
void KitchenCounter(Kit& k);
// Takes no colour, so the slot table wraps it in a lambda that drops the room's hue.
void BallPool(Kit& k);
void PlayTunnel(Kit& k);
void Aquarium(Kit& k);

// A placement in the rooms table holds x, z and heading but no height, so a wall piece gets its
// height here, from whoever builds it.
void Window(Kit& k, float y, uint32_t curtain);
void Picture(Kit& k, float y, int subject, uint32_t ground);
void KeyRack(Kit& k, float y);
void WallClock(Kit& k, float y);
void Sconce(Kit& k, float y);
void Bunting(Kit& k, float width, float y);

void Tree(Kit& k, float size, bool blossom);
void Bush(Kit& k, float size, uint32_t berries);
void Hedge(Kit& k, float length);
void Flower(Kit& k, vec3 base, uint32_t colour);
void FlowerBed(Kit& k, vec2 half);
void PicketFence(Kit& k, float length);
void StreetLamp(Kit& k);
void Bench(Kit& k);
void Hydrant(Kit& k);
void Fountain(Kit& k);
void Parasol(Kit& k, uint32_t colour);
void EntranceArch(Kit& k);
void HotelSign(Kit& k);
void Cottage(Kit& k, uint32_t walls, uint32_t roof);

}  // namespace bake
