// The hotel's own figures: the host who guides the tutorial (a bulldog in a waistcoat and bow tie), the
// receptionist at the check-in desk, and the two staff, a porter and a housekeeper. Each is a dog standing up in
// its working clothes, sculpted on a breed's own head and coat and written in the dog format, so the game draws
// it with the dog shaders and plays its clips with the same animator as a guest. Baked once per run.
//
// Files, under assets/models/figures: <id>.dog (three levels of detail, one coat) and <id>.anim. Ids: "host",
// "receptionist", "porter", "housekeeper".
//
// The skeleton keeps the dog's twelve bones in the dog's order, under names of its own:
//   0 body   the trunk; its pivot is between the hips, so a lean or a twist turns about them
//   1 armL, 2 armR   the arms, from the shoulders (left is -x); a held broom moves with armR
//   3 legL, 4 legR   the legs, from the hips; clips keep the feet planted by turning and lengthening them
//   5 head, 6 earL, 7 earR, 8 eyeL, 9 eyeR, 10 jaw   as on a dog; 11 tail, a stub behind
// A figure stands on y = 0 and faces +z, about 2.6 world units tall (the model's scale included), its shoulders
// level with the desks' tops.
//
// Clips (every figure has idle, walk, talk and wave; a looping clip says so in the file):
//   idle      breathes, looks about, blinks; feet still
//   walk      a stroll on the spot for the game to move at the clip's speed; feet planted, events "step legL/R"
//   talk      speaking: mouth, nods and open-pawed gestures (the host's voice lines, the receptionist's chat)
//   wave      a raised paw waving hello
//   host:          cheer (a hop with both arms up, events "takeoff", "land"), point (presents something to its
//                  right, where the tutorial's spotlight is), think (paw to chin), bow (a welcoming bow), and
//                  talkExcited (bouncier talk); the overlay's portraits come from these poses
//   receptionist:  type (both paws on a desk's top, 1.4 units up and 0.6 ahead), stamp (event "stamp" as it
//                  lands), phone
//   porter:        push (walks leaning into the luggage cart, paws 1.2 units up and 0.6 ahead),
//                  lift (bends, lifts a case to the chest, sets it down; events "lift", "set")
//   housekeeper:   sweep (the broom swings across the floor; events "swish"), dust (a duster flicks overhead)
//
// Where they stand (as drawn in the review sheet figures-at-work.png): the receptionist 1.3 units behind the
// office desk's middle, facing across it; the porter 1.9 behind the luggage cart's middle, pushing it along +z;
// the host beside the spot the tutorial points at, turned a little to the camera.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "breed.h"
#include "dog_clips.h"
#include "dog_model.h"
#include "engine/model/model_file.h"

namespace bake {

inline constexpr std::array<const char*, kBoneCount> kFigureBoneNames = {
    "body", "armL", "armR", "legL", "legR", "head", "earL", "earR", "eyeL", "eyeR", "jaw", "tail"};

struct BakedFigure {
  std::string id;
  std::unique_ptr<Breed> breed;  // the breed it is sculpted on, with its one coat; the model points into it
  DogModel model;
  BakedClips clips;
  engine::Model exported;
};

// Sculpts, dresses and animates every figure on the breeds it needs from `breeds`; writes them into `folder`
// when it is given. Faults (a missing breed, a foot that slides or sinks) are added to `faults`.
std::vector<BakedFigure> BakeFigures(const std::vector<Breed>& breeds, const std::string& folder, int threads,
                                     std::vector<std::string>& faults);

// The clips of one figure, checked like the dogs': planted feet must not slide, nothing may sink into the floor.
BakedClips BakeFigureClips(const DogModel& model, const std::string& id);

}  // namespace bake
