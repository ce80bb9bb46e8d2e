// GuestsLayer: draws the hotel's guests in the world, each dog posed by its animator where its object stands,
// with a soft shadow under it. A guest on its way somewhere that a wall hides (the corridors behind the
// rooms' back walls) shows its shape through it in a soft lilac, so the hotel's traffic can be followed. The breeds'
// models are read (or handed over, read already) and uploaded at the first draw that needs them; their uploads and
// skeletons are kept as long as the layer, which lives with the game scene.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/model/model_file.h"
#include "engine/model/skeleton_pose.h"
#include "engine/render/dog_model.h"
#include "engine/render/dog_renderer.h"
#include "engine/render/scenery_renderer.h"
#include "engine/render/world_view.h"

namespace paw {
class ClientManager;
}

namespace paw::scenes {

class GuestsLayer : public engine::WorldLayer {
 public:
  GuestsLayer(std::filesystem::path dogs, const ClientManager& guests);
  ~GuestsLayer() override;

  // Hands over a breed's model read elsewhere (with the breed's clips, at load), to be drawn without reading
  // its file again.
  void Keep(const std::string& model, engine::Model shape);

  void DrawWorld(const engine::WorldPass& pass) override;

 private:
  struct Breed {
    engine::Model model;  // the bones
    std::unique_ptr<engine::DogModel> drawn;
  };
  const Breed* BreedOf(const std::string& model);

  std::filesystem::path dogs;
  const ClientManager& guests;
  std::map<std::string, std::unique_ptr<Breed>> breeds;  // null for a breed whose model cannot be read
  std::map<std::string, engine::Model> handed;           // models kept for their first draw
  std::unique_ptr<engine::DogRenderer> renderer;
  std::unique_ptr<engine::BlobRenderer> blobs;
  std::vector<std::vector<glm::mat4>> skins;  // one palette a drawn dog, kept between frames
  std::vector<engine::DogDraw> draws;
  std::vector<engine::DogDraw> walkers;  // the draws of guests not using a room, whose hidden shapes show
  std::vector<engine::Blob> shadows;
};

}  // namespace paw::scenes
