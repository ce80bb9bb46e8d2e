// CloudsLayer: draws the clouds that drift over the hotel, high above the shadows they cast, each a baked
// cloud model stretched to its shadow's size and see-through, so the rooms under it stay readable. The three
// shapes are read at the first draw and kept as long as the layer, which lives with the game scene.
#pragma once

#include <filesystem>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/mesh.h"
#include "engine/render/scenery_renderer.h"
#include "engine/render/world_view.h"

namespace paw {
class CloudManager;
}

namespace paw::scenes {

class CloudsLayer : public engine::WorldLayer {
 public:
  CloudsLayer(std::filesystem::path props, const CloudManager& clouds);

  void DrawWorld(const engine::WorldPass& pass) override;
  // The clouds drawn last frame.
  int Drawn() const { return drawn_; }

 private:
  struct Shape {
    engine::Mesh mesh;
    glm::vec3 halfSize{1};  // of the model as baked, units
  };
  void Load();

  std::filesystem::path props_;
  const CloudManager& clouds_;
  bool loaded_ = false;
  std::vector<Shape> shapes_;
  std::unique_ptr<engine::SceneryRenderer> renderer_;
  int drawn_ = 0;
};

}  // namespace paw::scenes
