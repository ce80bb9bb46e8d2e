// The road's vehicles: cars of several bodies and colours, the taxis that fetch and bring guests, and the bus of
// the instant guests. Each is a rigged prop (see rig.h) facing +z, its wheels and doors bones of their own, its
// headlights and lamps glowing at night. Built once by the bake.
#pragma once

#include <string>
#include <vector>

#include "engine/model/model_file.h"
#include "hotel_kit.h"
#include "rig.h"

namespace bake {

enum class Body { kSaloon, kHatch, kEstate, kRound, kVan };

struct VehicleLook {
  const char* name;  // the prop's file name
  Body body;
  uint32_t colour;
  bool taxi;
};

// Every vehicle the bake exports, cars first, then the taxis, then the bus.
const std::vector<VehicleLook>& VehicleLooks();
inline constexpr const char* kBusName = "bus";

// The bones every car and taxi has: wheels turn about x through their pivots; the taxi's doors about y.
inline constexpr const char* kWheelBones[] = {"wheel-front-left", "wheel-front-right", "wheel-back-left",
                                              "wheel-back-right"};

// A car's body, unrigged, for the parked cars of the world: its lamps are off.
void CarBody(Kit& k, Body body, uint32_t colour, bool taxi);
// The car of `look` with its rig filled in (bones "body", the four wheels, and on a taxi "door-left" and
// "door-right").
void RiggedCar(Kit& k, Rig& rig, const VehicleLook& look);
// The bus with bones "body", the four wheels and "door-front" (on its right, kerb side).
void RiggedBus(Kit& k, Rig& rig, uint32_t colour);

}  // namespace bake
