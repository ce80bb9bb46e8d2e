// The dog show's set, each piece a prop of its own so the game can show, hide and move it: the runway stage, the
// audience's stands, the hoop of the jumping game, and the microphone, note sheet and floating note of the
// singing game. Built with the kit like any prop.
//
// The stage's frame is the show's own: the runway runs along z, the backdrop stands at +x and the audience sits
// at -x, facing it; the stage camera looks from the audience's side, and from a little along the runway so that
// the hoop shows its opening (an offset of about (-6.5, 2.6, 4.5) from the framed point keeps the stands behind
// it). The boards' top is the prop's y = 0: put "show-stage" and
// "show-audience" at (0, -1.5, 0) in the stage object's space and the dog's spots, (-4, -1.5, z) for z from -13 to
// 8, stand on the boards. The walking loop can go round the rectangle x -6.5 .. -1.5, z -14 .. 8.
#pragma once

#include "hotel_kit.h"

namespace bake {

// "show-stage": the runway (x -7.5 .. -0.5, z -16 .. 10), its steps, the curtained backdrop with its lit paw
// sign, and a truss of spotlights.
void ShowStage(Kit& k);
// "show-audience": tiered stands round the audience's side, full of toy spectators in many coats, a few waving
// flags; "show-audience-cheer" is the same crowd a moment later, most paws in the air and the heads up, so the game
// can swap the two to make the crowd cheer (after a hit, at a photo flash).
void ShowAudience(Kit& k, bool cheering);
// "show-hoop": a striped hoop on two posts, its ring centred 2 units up, 1 unit across inside; the dog jumps
// through it along z. The pivot is on the floor under the ring, so scaling it keeps it standing.
void ShowHoop(Kit& k);
// "show-microphone": a microphone on a boom stand; the head is 1.2 units up and points along +z.
void ShowMicrophone(Kit& k);
// "show-note-sheet": a music stand with a sheet of notes facing +z, its top 1.5 units up.
void ShowNoteSheet(Kit& k);
// "show-note": a gold quaver about 0.7 units tall, its pivot at its middle, facing +z.
void ShowNote(Kit& k);

}  // namespace bake
