#include "scenes/world/room_flash.h"

#include <string>

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/world/generator.h"
#include "game/world/tap_effect.h"

namespace paw::scenes {
namespace {

const glm::vec3 kFlashColour{1, 1, 1};
// The glow fades out toward its rim; its radii reach a little past the floor so the whole room lights.
constexpr float kFlashReach = 0.6f;
// A tap's outline: a band round the floor's edge, from this fraction of its radii out.
constexpr float kOutlineReach = 0.48f, kOutlineHole = 0.82f;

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

TapOutlines::TapOutlines() {
  drawOrder = 50;  // over the props, under the effects
}

void TapOutlines::DrawWorld(const engine::WorldPass& pass) {
  blobs_.clear();
  for (const Outline& outline : outlines) {
    if (!outline.graphic->IsActiveAndEnabled() || outline.graphic->Alpha() <= 0) continue;
    const auto* area = outline.ground->GetComponent<engine::BoxCollider>();
    if (area == nullptr) continue;
    const engine::Transform& at = outline.ground->GetTransform();
    engine::Blob ring;
    ring.centre = at.TransformPoint(area->center + glm::vec3(0, area->size.y / 2, 0));
    ring.radii = glm::vec2(area->size.x, area->size.z) * kOutlineReach;
    ring.headingDegrees = at.EulerAngles().y;
    ring.alpha = outline.graphic->Alpha();
    ring.hole = kOutlineHole;
    blobs_.push_back(ring);
  }
  if (blobs_.empty()) return;
  if (!renderer_) renderer_ = std::make_unique<engine::BlobRenderer>();
  renderer_->Draw(blobs_, pass.camera, kFlashColour);
}

TapOutlines& AddTapOutlines(engine::Scene& scene) {
  std::vector<engine::Object*> grounds;
  scene.ForEachObject([&grounds](engine::Object& object) {
    if (object.Name().find("Ground") != std::string::npos && object.GetComponent<engine::BoxCollider>() != nullptr)
      grounds.push_back(&object);
  });
  TapOutlines& layer = scene.CreateObject("Tap Outlines").AddComponent<TapOutlines>();
  for (engine::Object* ground : grounds) {
    engine::Object& object = scene.CreateObject("Outline", ground);
    object.ReplaceTransform<engine::RectTransform>();
    auto& outline = object.AddComponent<engine::Image>();
    outline.SetRaycastTarget(false);
    outline.SetEnabled(false);  // a tap lights it
    ground->AddComponent<TapEffect>().indicators.push_back(&outline);
    layer.outlines.push_back({ground, &outline});
  }
  return layer;
}

}  // namespace paw::scenes
