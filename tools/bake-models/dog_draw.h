// Draws baked dogs off screen for the bake's pictures. A DogRenderer and the GpuDogs it draws live while one
// set of pictures is made, inside the one GLES context.
#pragma once

#include <array>
#include <span>

#include "dog_model.h"
#include "engine/model/model_file.h"
#include "gfx.h"

namespace bake {

// One baked model, uploaded: the engine's file contents, so the pictures show what the game will load.
struct GpuDog {
  const engine::Model* model;
  const DogModel* source;  // for the blob shadow's size
  std::array<GLuint, kLodCount> arrays{};
  explicit GpuDog(const engine::Model& model, const DogModel& source);
};

struct DogDraw {
  const GpuDog* dog;
  int variant = 0;
  Lod lod = kHero;
  std::array<mat4, kBoneCount> skin;
  float mouthOpen = 0, eyesShut = 0;
  float groundY = 0;
};

class DogRenderer {
 public:
  DogRenderer();
  void Draw(std::span<const DogDraw> dogs, const Camera& camera, vec3 toKey);
  void DrawBlobShadows(std::span<const DogDraw> dogs, const Camera& camera);

 private:
  std::vector<Program> myPrograms;  // one per piece
  Program myBlob;
};

}  // namespace bake
