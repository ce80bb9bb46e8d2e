// TrafficLayer: draws the car manager's two cars where its traffic has them, each vehicle's body with its
// wheels turned by the distance driven and the taxi's or bus's kerb door swung open at a stop, a soft shadow
// under each, the exhaust's puffs and, at night, a halo before each headlight (the lamps themselves glow with the
// scenery's light). A vehicle's model is read at the first draw that needs it, cut into one mesh a bone, and kept as
// long as the layer, which lives with the game scene.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/mesh.h"
#include "engine/render/particle_renderer.h"
#include "engine/render/scenery_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/world_view.h"

namespace paw {
class CarManager;
class PostProcessingManager;
}  // namespace paw

namespace paw::scenes {

class TrafficLayer : public engine::WorldLayer {
 public:
  TrafficLayer(std::filesystem::path props, const CarManager& cars, const PostProcessingManager* day);
  ~TrafficLayer() override;

  void DrawWorld(const engine::WorldPass& pass) override;
  // The vehicles drawn last frame.
  int Drawn() const { return drawn_; }

 private:
  enum class Joint { Rigid, Wheel, DoorRight, DoorLeft };
  struct Part {
    engine::Mesh mesh;
    glm::vec3 pivot{0};  // world units
    Joint joint = Joint::Rigid;
    float radius = 0;  // a wheel's
  };
  struct Vehicle {
    std::vector<Part> parts;
    float length = 5;
    std::vector<glm::vec3> headlights;  // model space, world units
  };
  const Vehicle* VehicleOf(const std::string& look);
  void DrawCar(const Vehicle& vehicle, glm::vec3 at, float heading, float travelled, float door,
               const engine::WorldPass& pass);

  std::filesystem::path props_;
  const CarManager& cars_;
  const PostProcessingManager* day_;
  std::map<std::string, std::unique_ptr<Vehicle>> vehicles_;  // null for a look that cannot be read
  std::unique_ptr<engine::SceneryRenderer> renderer_;
  std::unique_ptr<engine::BlobRenderer> blobs_;
  std::unique_ptr<engine::ParticleRenderer> particles_;
  std::unique_ptr<engine::Texture> halo_;
  std::vector<engine::Blob> shadows_;
  std::vector<engine::Particle> billboards_;
  int drawn_ = 0;
};

}  // namespace paw::scenes
