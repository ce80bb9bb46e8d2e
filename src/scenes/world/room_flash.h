// The flash over a room after an upgrade, in the world: every room gets a highlight that the room's own
// PopHighlight lights, lifts and fades (it starts white at half strength on the floor, rises 2 units and is
// gone in a second), drawn as a soft white glow the size of the room's floor, behind what stands in front
// of it. Added once by the game scene's builder after the rooms; lives as long as the scene.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/scenery_renderer.h"
#include "engine/render/world_view.h"

namespace engine {
class Scene;
}

namespace paw {
class Generator;
}

namespace paw::scenes {

class RoomFlashes : public engine::WorldLayer {
 public:
  explicit RoomFlashes(std::vector<Generator*> rooms);
  // The flashes drawn by the last frame.
  size_t Drawn() const { return blobs_.size(); }
  void DrawWorld(const engine::WorldPass& pass) override;

 private:
  std::vector<Generator*> rooms_;
  std::unique_ptr<engine::BlobRenderer> renderer_;
  std::vector<engine::Blob> blobs_;
};

// Gives each room its highlight (under its floor) and adds the layer that draws them.
RoomFlashes& AddRoomFlashes(engine::Scene& scene, const std::vector<Generator*>& rooms);

}  // namespace paw::scenes
