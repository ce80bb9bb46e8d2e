// Outdoor pieces beyond those in props.h: the bus, a cloud and a pigeon. Built with the kit like any prop; the game
// moves clouds and pigeons itself.
#pragma once

#include "hotel_kit.h"

namespace bake {

void Bus(Kit& k, uint32_t colour);
// A flat-bottomed puff of cloud about 6 units wide, seen from below and the side.
void Cloud(Kit& k);
// A pigeon standing, about 0.6 units tall, facing +z.
void Pigeon(Kit& k);

}  // namespace bake
