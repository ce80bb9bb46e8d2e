// bake-models: sculpts every breed in the breed table and writes its meshes and clips for the game, and on
// request contact sheets for review.
//   bake-models --breeds content/models/breeds.json --out assets/models [--threads N] [--only ID,...] [--report]
//               [--sheets DIR] [--portraits DIR]
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

#include "breed.h"
#include "dog_clips.h"
#include "dog_export.h"
#include "dog_model.h"
#include "engine/model/animation_file.h"
#include "engine/model/model_file.h"
#include "portraits.h"
#include "sheets.h"

namespace bake {
namespace {

// A planted paw may roll on its sole but not skate; nothing but ears and tail may go through the floor.
constexpr float kMaxSlide = .01f;  // model units
constexpr float kMaxSink = .02f;   // model units

struct Options {
  std::string breeds, out, sheets, portraits;  // `out` may be left out when only sheets are wanted
  std::set<std::string> only;
  int threads = 2;
  bool report = false;  // print every clip's checks, not only the failing ones
};

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--report") {
      o.report = true;
      continue;
    }
    if (i + 1 >= argc) throw std::runtime_error("missing value after " + flag);
    const std::string value = argv[++i];
    if (flag == "--breeds")
      o.breeds = value;
    else if (flag == "--out")
      o.out = value;
    else if (flag == "--sheets")
      o.sheets = value;
    else if (flag == "--portraits")
      o.portraits = value;
    else if (flag == "--threads")
      o.threads = std::stoi(value);
    else if (flag == "--only")
      for (size_t at = 0; at <= value.size();) {
        size_t comma = std::min(value.find(',', at), value.size());
        o.only.insert(value.substr(at, comma - at));
        at = comma + 1;
      }
    else
      throw std::runtime_error("unknown option " + flag);
  }
  if (o.breeds.empty() || (o.out.empty() && o.sheets.empty() && o.portraits.empty()))
    throw std::runtime_error(
        "usage: bake-models --breeds FILE --out DIR [--threads N] [--only IDS] [--sheets DIR] [--portraits DIR]");
  return o;
}

int Run(const Options& o) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<Breed> breeds = LoadBreeds(o.breeds);
  if (!o.only.empty()) std::erase_if(breeds, [&](const Breed& b) { return !o.only.contains(b.id); });
  std::vector<DogModel> models(breeds.size());
  std::vector<std::array<BakedClips, 2>> clips(breeds.size());
  const std::string dogs = o.out + "/dogs";
  if (!o.out.empty()) std::filesystem::create_directories(dogs);
  std::mutex failing;
  std::vector<std::string> faults, notes;
  ParallelFor(int(breeds.size()), o.threads, [&](int i) {
    try {
      models[i] = BuildDog(breeds[i]);
      for (bool puppy : {false, true}) clips[i][puppy] = BakeClips(models[i], puppy);
      if (o.out.empty()) return;
      engine::WriteModel(dogs + "/" + breeds[i].id + ".dog", ExportDog(models[i]));
      engine::WriteAnimations(dogs + "/" + breeds[i].id + ".anim", clips[i][0].set);
      engine::WriteAnimations(dogs + "/" + breeds[i].id + "-puppy.anim", clips[i][1].set);
    } catch (const std::exception& e) {
      std::scoped_lock lock(failing);
      faults.push_back(breeds[i].id + ": " + e.what());
    }
  });
  for (size_t i = 0; i < breeds.size(); ++i)
    for (bool puppy : {false, true})
      for (const ClipCheck& c : clips[i][puppy].checks)
        if (o.report || c.slide > kMaxSlide || c.sink > kMaxSink)
          (c.slide > kMaxSlide || c.sink > kMaxSink ? faults : notes)
              .push_back(fmt::format("{}{}, {}: a paw slides {:.4f} and the dog sinks {:.4f} below the floor ({})",
                                     breeds[i].id, puppy ? " puppy" : "", c.clip, c.slide, c.sink,
                                     kBoneNames[c.sinkingBone]));
  for (const std::string& n : notes) std::printf("bake-models: %s\n", n.c_str());
  for (const std::string& f : faults) std::fprintf(stderr, "bake-models: %s\n", f.c_str());
  if (!faults.empty()) return 1;
  if (!o.sheets.empty() || !o.portraits.empty()) {
    CreateContext();
    Studio studio(models, clips);
    if (!o.sheets.empty()) WriteSheets(o.sheets, studio);
    if (!o.portraits.empty()) WritePortraits(o.portraits, studio);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("bake-models: %zu breeds in %.1f s\n", breeds.size(), seconds);
  return 0;
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
  try {
    return bake::Run(bake::Parse(argc, argv));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bake-models: %s\n", e.what());
    return 1;
  }
}
