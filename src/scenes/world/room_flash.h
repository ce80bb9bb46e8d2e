// The flash over a room after an upgrade, in the world: every room gets a highlight that the room's own
// PopHighlight lights, lifts and fades (it starts white at half strength on the floor, rises 2 units and is
// gone in a second), drawn as a soft white glow the size of the room's floor, behind what stands in front
// of it; and the outline a tap flashes round a floor. Added once by the game scene's builder after the
// rooms; lives as long as the scene.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/scenery_renderer.h"
#include "engine/render/world_view.h"

namespace engine {
class Graphic;
class Object;
class Scene;
}  // namespace engine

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

// The outline that a tap on a floor flashes (its TapEffect's): a soft white ring round the floor's tap box,
// drawn while the outline's graphic is lit, at its strength.
class TapOutlines : public engine::WorldLayer {
 public:
  struct Outline {
    const engine::Object* ground = nullptr;
    const engine::Graphic* graphic = nullptr;
  };
  std::vector<Outline> outlines;

  TapOutlines();
  // The outlines drawn by the last frame.
  size_t Drawn() const { return blobs_.size(); }
  void DrawWorld(const engine::WorldPass& pass) override;

 private:
  std::unique_ptr<engine::BlobRenderer> renderer_;
  std::vector<engine::Blob> blobs_;
};

// Gives every tappable floor built so far (an object named with "Ground" that has a tap box) a TapEffect
// with its outline, and adds the layer that draws them. After the rooms, the office and the statues.
TapOutlines& AddTapOutlines(engine::Scene& scene);

}  // namespace paw::scenes
