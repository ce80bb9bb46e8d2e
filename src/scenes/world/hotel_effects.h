// What the world draws over the scenery each frame: the street lamps' halos at night, the falling rain or snow
// and the drifting light ray, as
// billboards from one small atlas made at the first draw. One lives on an object of the game scene, as long
// as the scene.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/particle_renderer.h"
#include "engine/render/scenery_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/world_view.h"

namespace paw {
class CameraController;
class CloudManager;
class PostProcessingManager;
class Weather;
}  // namespace paw

namespace paw::scenes {

class HotelScenery;

class HotelEffects : public engine::WorldLayer {
 public:
  HotelEffects(const Weather& weather, const CameraController& camera, const PostProcessingManager& day,
               const HotelScenery& scenery, const CloudManager& clouds);
  void DrawWorld(const engine::WorldPass& pass) override;

  // The billboards drawn last frame.
  size_t Drawn() const { return particles_.size(); }

 private:
  const Weather* weather_;
  const CameraController* camera_;
  const PostProcessingManager* day_;
  const HotelScenery* scenery_;
  const CloudManager* clouds_;
  std::unique_ptr<engine::BlobRenderer> shadows_;
  std::vector<engine::Blob> blobs_;
  std::unique_ptr<engine::ParticleRenderer> renderer_;
  std::unique_ptr<engine::Texture> atlas_;
  std::vector<engine::Particle> particles_;
};

}  // namespace paw::scenes
