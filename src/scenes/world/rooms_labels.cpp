#include "scenes/world/rooms_labels.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/rect_layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/physics.h"
#include "engine/scene/transform.h"
#include "game/ui/panel.h"
#include "game/ui/ui_manager.h"
#include "game/world/generator.h"
#include "scenes/kit/kit.h"

namespace paw::rooms {

namespace {

constexpr float kNameSize = 34, kPriceSize = 40;
constexpr float kLabelWidth = 420, kLabelHeight = 130, kNameHeight = 60;  // the name along the label's top
// A built room's name stands over its far corner, above the walls, where it covers no dog on the floor;
// an unbuilt room's name and price float over its middle, where nobody walks yet.
constexpr float kCornerLift = 4.5f;  // world units above the floor: over the walls, clear of the corridor
// A name whose point is on the screen is kept this far inside its sides, so that a room at the edge of the
// view (the hotel is wider than a 9:16 screen) shows its whole name, and this far below a button of the main
// screen's upper half that it would run under (the settings, the daily reward, the side tabs), still over its
// room, which lies below its far corner.
constexpr float kEdgeMargin = 16;

// The corner of a room's floor farthest from the camera, in world units.
glm::vec3 FarCorner(const Generator& room, glm::vec3 forward) {
  glm::vec3 centre = room.floor != nullptr ? room.floor->GetTransform().Position() : room.GetTransform().Position();
  glm::vec2 half{0};
  if (room.floor != nullptr) {
    if (const auto* box = room.floor->GetComponent<engine::BoxCollider>())
      half = glm::vec2(box->size.x, box->size.z) / 2.0f;
  }
  return centre + glm::vec3(forward.x > 0 ? half.x : -half.x, kCornerLift, forward.z > 0 ? half.y : -half.y);
}

// Keeps each label over its room's indicator point while the room's object is active.
class RoomLabelPlacer : public engine::Component {
 public:
  struct Entry {
    Generator* room;
    engine::RectTransform* rect;
    engine::Object* build;  // the build price, shown while the room waits for cash
    engine::Text* name;
    engine::Text* price;
  };
  std::vector<Entry> entries;
  const UIManager* ui = nullptr;  // its renovation banner and room popup hide the names; its main screen's
                                  // buttons are kept clear of

 protected:
  void LateUpdate() override {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::CanvasGroup* banner = ui != nullptr ? ui->prestigeBonusOverlay : nullptr;
    // The room popup names its room itself, and the other names would peek out under the currency bar.
    const bool covered = (banner != nullptr && banner->GetObject().ActiveInHierarchy() && banner->Alpha() > 0) ||
                         (ui != nullptr && UIManager::IsOpen(ui->panelChoice));
    // The layer fills the canvas, which is taller than the picture on a tall screen.
    const glm::vec2 screen = engine::RectOf(GetObject())->GetRect().size;
    FindButtons(screen);
    for (const Entry& e : entries) {
      bool shown =
          !covered && camera != nullptr && e.room->GetObject().ActiveInHierarchy() && e.room->indicator != nullptr;
      if (shown) {
        const glm::vec3 point = e.room->unlocked ? FarCorner(*e.room, camera->GetTransform().Forward())
                                                 : e.room->indicator->GetTransform().Position();
        glm::vec3 at = camera->WorldToViewportPoint(point);
        shown = at.z > 0;
        float x = at.x * screen.x;
        if (at.x >= 0 && at.x <= 1) {
          float half = e.name->Bounds().x / 2;
          if (e.build->ActiveSelf()) half = std::max(half, e.price->Bounds().x / 2);
          x = std::clamp(x, std::min(kEdgeMargin + half, screen.x / 2),
                         std::max(screen.x - kEdgeMargin - half, screen.x / 2));
        }
        float y = at.y * screen.y;
        if (at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1) y = BelowButtons(x, y, e.name->Bounds().x / 2);
        e.rect->SetAnchoredPosition({x, y});
      }
      if (e.rect->GetObject().ActiveSelf() != shown) e.rect->GetObject().SetActive(shown);
      bool price = e.room->groupLockByCash != nullptr && e.room->groupLockByCash->ActiveSelf();
      if (e.build->ActiveSelf() != price) e.build->SetActive(price);
    }
  }

 private:
  // The main screen's buttons in its upper half, as boxes in this layer, those shown now.
  void FindButtons(glm::vec2 screen) {
    shownButtons_.clear();
    if (ui == nullptr || ui->panelInGame == nullptr) return;
    if (!searched_) {
      searched_ = true;
      for (const engine::Button* button : ui->panelInGame->GetObject().GetComponentsInChildren<engine::Button>(true))
        if (const engine::RectTransform* rect = engine::RectOf(button->GetObject())) buttons_.push_back(rect);
    }
    const auto layer = engine::RectOf(GetObject())->WorldCorners();
    const glm::vec2 layerLow = glm::min(glm::vec2(layer[0]), glm::vec2(layer[2]));
    const glm::vec2 layerSize = glm::abs(glm::vec2(layer[2]) - glm::vec2(layer[0]));
    if (layerSize.x <= 0 || layerSize.y <= 0) return;
    const glm::vec2 toLayer = screen / layerSize;
    for (const engine::RectTransform* rect : buttons_) {
      if (!rect->GetObject().ActiveInHierarchy()) continue;
      const auto corners = rect->WorldCorners();
      const glm::vec2 a = (glm::vec2(corners[0]) - layerLow) * toLayer,
                      b = (glm::vec2(corners[2]) - layerLow) * toLayer;
      const engine::Rect box = engine::Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
      if (box.Center().y > screen.y / 2) shownButtons_.push_back(box);
    }
  }

  // The height for a label at (x, y) whose name is `half` wide either side: as it is, or moved down until its
  // name is clear of every button above.
  float BelowButtons(float x, float y, float half) const {
    for (size_t pass = 0; pass <= shownButtons_.size(); ++pass) {
      bool moved = false;
      for (const engine::Rect& button : shownButtons_) {
        const float top = y + kLabelHeight / 2;
        const engine::Rect name = engine::Rect::FromMinMax({x - half - kEdgeMargin, top - kNameHeight - kEdgeMargin},
                                                           {x + half + kEdgeMargin, top});
        if (!name.Overlaps(button)) continue;
        y = button.min.y - kEdgeMargin - kLabelHeight / 2;
        moved = true;
      }
      if (!moved) break;
    }
    return y;
  }

  std::vector<const engine::RectTransform*> buttons_;
  std::vector<engine::Rect> shownButtons_;  // in this layer's units, from its lower left
  bool searched_ = false;
};

}  // namespace

void BuildRoomLabels(engine::Object& canvasRoot, const std::vector<Generator*>& rooms, const UIManager* ui) {
  engine::RectTransform& layer = kit::Node(canvasRoot, "RoomLabels", kit::Fill());
  layer.GetObject().SetAsFirstSibling();
  RoomLabelPlacer& placer = layer.GetObject().AddComponent<RoomLabelPlacer>();
  placer.ui = ui;
  for (Generator* room : rooms) {
    engine::RectTransform& rect =
        kit::Node(layer.GetObject(), "Label " + room->name, kit::At({0, 0}, {0, 0}, {kLabelWidth, kLabelHeight}));
    rect.SetPivot({0.5f, 0.5f});
    engine::Object& o = rect.GetObject();
    room->textName =
        &kit::Label(o, "Name", "", kit::At({0.5f, 1}, {0, 0}, {kLabelWidth, kNameHeight}), kit::OnColour(kNameSize));
    room->textNameLocked = room->textName;
    room->textUnlockCostIndicator = &kit::Label(o, "Build", "", kit::At({0.5f, 0}, {0, 0}, {kLabelWidth, 70}),
                                                kit::OnColour(kPriceSize), kit::Hex(kit::colour::kSun));
    placer.entries.push_back(
        {room, &rect, &room->textUnlockCostIndicator->GetObject(), room->textName, room->textUnlockCostIndicator});
  }
}

}  // namespace paw::rooms
