/*
 * Turns the catalogue's recipes into finished models on several threads, then adds the ambient
 * props and, given a folder, writes the models and a list of their names. Each recipe gets a Kit
 * of its own, so the threads share only the results and the list of faults. An empty folder name
 * means that the models are just returned.
 */
#include "prop_bake.h"

#include <filesystem>
#include <mutex>
#include <stdexcept>

#include "ambient_bake.h"
#include "engine/model/binary_io.h"
#include "prop_catalogue.h"
#include "prop_export.h"
#include "prop_light.h"

namespace bake {

std::vector<engine::Model> BakeProps(const std::string& folder, int threads) {
  const auto recipes = PropCatalogue();
  std::vector<engine::Model> props(recipes.size());
  if (!folder.empty()) std::filesystem::create_directories(folder);
  std::mutex failing;
  std::vector<std::string> faults;
  ParallelFor(int(recipes.size()), threads, [&](int i) {
    try {
      Kit kit;
      recipes[i].build(kit);
      BakePropLight(kit);
      // Needs no lock: the vector already has its full size and each index is handed to one thread
      // only.
      props[i] = ExportProp(kit, recipes[i].name);
      if (!folder.empty()) engine::WriteModel(folder + "/" + recipes[i].name + ".prop", props[i]);
    } catch (const std::exception& e) {
      // An exception that left the thread's function would end the program, so it is kept as text
      // and the other props carry on.
      std::scoped_lock lock(failing);
      faults.push_back(std::string(recipes[i].name) + ": " + e.what());
    }
  });
  // ParallelFor has joined its threads by now, so `faults` can be read without the lock. The front
  // is the first fault recorded, which with several threads need not be the earliest in the
  // catalogue.
  if (!faults.empty()) throw std::runtime_error(faults.front());
  std::vector<std::string> names;
  for (const PropRecipe& r : recipes) names.push_back(r.name);
  for (AmbientProp& a : BakeAmbientProps(folder, threads))
    names.push_back(a.model.name), props.push_back(std::move(a.model));
  if (!folder.empty()) {  // the list of props, written last, so that it is there only when they all are
    std::string list;
    for (const std::string& n : names) list += n + "\n";
    engine::WriteFileBytes(folder + "/catalogue.txt",
                           std::span(reinterpret_cast<const uint8_t*>(list.data()), list.size()));
  }
  return props;
}

}  // namespace bake
