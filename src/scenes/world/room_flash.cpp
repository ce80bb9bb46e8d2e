#include "scenes/world/room_flash.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/world/generator.h"

namespace paw::scenes {
namespace {

const glm::vec3 kFlashColour{1, 1, 1};
// The glow fades out toward its rim; its radii reach a little past the floor so the whole room lights.
constexpr float kFlashReach = 0.6f;

}  // namespace

RoomFlashes::RoomFlashes(std::vector<Generator*> rooms) : rooms_(std::move(rooms)) {
  drawOrder = 50;  // over the props, under the effects
}

void RoomFlashes::DrawWorld(const engine::WorldPass& pass) {
  blobs_.clear();
  for (const Generator* room : rooms_) {
    const engine::Graphic* flash = room->highlight;
    if (flash == nullptr || !flash->IsActiveAndEnabled() || flash->Alpha() <= 0 || room->floor == nullptr) continue;
    const auto* area = room->floor->GetComponent<engine::BoxCollider>();
    if (area == nullptr) continue;
    engine::Blob blob;
    // The flash rises along its own z, from the top of the floor's tap box (over the floor's boards) up.
    const float top = area->center.y + area->size.y / 2;
    blob.centre =
        room->floor->GetTransform().Position() + glm::vec3(0, top + flash->GetTransform().LocalPosition().z, 0);
    blob.radii = {area->size.x * kFlashReach, area->size.z * kFlashReach};
    blob.alpha = flash->Alpha();
    blobs_.push_back(blob);
  }
  if (blobs_.empty()) return;
  if (!renderer_) renderer_ = std::make_unique<engine::BlobRenderer>();
  renderer_->Draw(blobs_, pass.camera, kFlashColour);
}

RoomFlashes& AddRoomFlashes(engine::Scene& scene, const std::vector<Generator*>& rooms) {
  for (Generator* room : rooms) {
    if (room->floor == nullptr) continue;
    engine::Object& object = scene.CreateObject("Highlight", room->floor);
    object.ReplaceTransform<engine::RectTransform>();
    auto& flash = object.AddComponent<engine::Image>();
    flash.SetRaycastTarget(false);
    flash.SetEnabled(false);  // PopHighlight lights it
    room->highlight = &flash;
  }
  return scene.CreateObject("Room Flashes").AddComponent<RoomFlashes>(rooms);
}

}  // namespace paw::scenes
