// A baked dog model made ready to draw: its levels of detail uploaded, its parts matched to the dog shaders
// by name, and each coat's parameters gathered into a DogLook. Made once when a breed is first needed and kept
// while any of its dogs is alive; the Model it came from may be dropped afterwards.
#pragma once

#include <string>
#include <vector>

#include "engine/model/model_file.h"
#include "engine/render/dog_renderer.h"
#include "engine/render/mesh.h"

namespace engine {

class DogModel {
 public:
  // Throws std::runtime_error naming the model when a level lacks a part or the skeleton is too large.
  explicit DogModel(const Model& model);
  DogModel(const DogModel&) = delete;
  DogModel& operator=(const DogModel&) = delete;

  const std::string& Name() const { return name_; }
  float Scale() const { return scale_; }
  size_t LodCount() const { return lods_.size(); }
  size_t CoatCount() const { return coats_.size(); }
  // Clamped to the coarsest level and the last coat.
  const DogMesh& Lod(size_t level) const;
  const DogLook& Coat(size_t index) const;

 private:
  std::string name_;
  float scale_ = 1;
  std::vector<Mesh> meshes_;
  std::vector<DogMesh> lods_;
  std::vector<DogLook> coats_;
};

}  // namespace engine
