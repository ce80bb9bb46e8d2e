/*
 * Bakes the breeds in parallel, one job each, then goes through the clip checks in breed order and
 * sorts them into faults and notes. Files are written inside the jobs, before the checks are
 * judged, so a clip fault is reported but does not keep its files from being written.
 */
#include "dog_bake.h"

#include <fmt/format.h>

#include <filesystem>
#include <mutex>

#include "dog_export.h"
#include "engine/model/animation_file.h"
#include "engine/model/model_file.h"
#include "statue.h"

namespace bake {

BakedDogs BakeDogs(const std::vector<Breed>& breeds, const std::string& folder, int threads, bool report) {
  BakedDogs out;
  std::vector<DogModel>& models = out.models;
  std::vector<std::array<BakedClips, 2>>& clips = out.clips;
  // Sized before the jobs start, so each one fills only its own slot without a lock and no element
  // moves.
  models.resize(breeds.size()), clips.resize(breeds.size());
  const std::string dogs = folder + "/dogs", statues = folder + "/statues";
  if (!folder.empty()) std::filesystem::create_directories(dogs), std::filesystem::create_directories(statues);
  std::mutex failing;
  std::vector<std::string>& faults = out.faults;
  std::vector<std::string>& notes = out.notes;
  ParallelFor(int(breeds.size()), threads, [&](int i) {
    // A breed that throws becomes one fault while the others carry on; clips it never made have no
    // checks to judge below.
    try {
      models[i] = BuildDog(breeds[i]);
      for (bool puppy : {false, true}) clips[i][puppy] = BakeClips(models[i], puppy);
      if (folder.empty()) return;
      engine::WriteModel(dogs + "/" + breeds[i].id + ".dog", ExportDog(models[i]));
      engine::WriteAnimations(dogs + "/" + breeds[i].id + ".anim", clips[i][0].set);
      engine::WriteAnimations(dogs + "/" + breeds[i].id + "-puppy.anim", clips[i][1].set);
      engine::WriteModel(statues + "/" + breeds[i].id + ".prop", BakeStatue(models[i]));
    } catch (const std::exception& e) {
      std::scoped_lock lock(failing);
      faults.push_back(breeds[i].id + ": " + e.what());
    }
  });
  for (size_t i = 0; i < breeds.size(); ++i)
    for (bool puppy : {false, true})
      for (const ClipCheck& c : clips[i][puppy].checks) {
        // A shuffle of .1 is a fault in any clip but the scraping one, which is still held to the
        // slide and sink limits. A gait with no planted sample has an infinite slide and fails
        // here.
        const bool fault =
            c.slide > kMaxSlide || c.sink > kMaxSink || (c.shuffle > kMaxShuffle && c.clip != kScrapingClip);
        if (report || fault)
          (fault ? faults : notes)
              .push_back(fmt::format(
                  "{}{}, {}: a paw slides {:.4f}, shuffles {:.4f}, and the dog sinks {:.4f} below the floor ({})",
                  breeds[i].id, puppy ? " puppy" : "", c.clip, c.slide, c.shuffle, c.sink, kBoneNames[c.sinkingBone]));
      }
  if (report)
    for (size_t i = 0; i < breeds.size(); ++i)
      notes.push_back(fmt::format("{}: {} / {} / {} triangles", breeds[i].id, models[i].lods[kHero].indices.size() / 3,
                                  models[i].lods[kGame].indices.size() / 3, models[i].lods[kCrowd].indices.size() / 3));
  return out;
}

}  // namespace bake
