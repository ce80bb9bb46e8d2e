// Baking the breeds: each one sculpted, its clips made for an adult and a puppy, and, when a folder is given,
// its model, clip sets and statue written there. The checks of every clip are gathered for the report.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "breed.h"
#include "dog_clips.h"
#include "dog_model.h"

namespace bake {

// A planted paw may roll on its sole but not skate; nothing but ears and tail may go through the floor.
inline constexpr float kMaxSlide = .01f;  // model units
inline constexpr float kMaxSink = .02f;   // model units
// model units a paw may shuffle over the floor in a clip on the spot; the ball pit's dig scrapes on purpose
inline constexpr float kMaxShuffle = .08f;
inline constexpr const char* kScrapingClip = "ballPitLoop";

struct BakedDogs {
  std::vector<DogModel> models;                  // one per breed, pointing into the breeds given
  std::vector<std::array<BakedClips, 2>> clips;  // adult, puppy
  std::vector<std::string> faults;               // breeds that failed, clips that slide or sink
  std::vector<std::string> notes;                // with `report`: every clip's checks and the triangle counts
};

BakedDogs BakeDogs(const std::vector<Breed>& breeds, const std::string& folder, int threads, bool report);

}  // namespace bake
