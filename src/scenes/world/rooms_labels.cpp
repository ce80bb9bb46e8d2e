#include "scenes/world/rooms_labels.h"

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/world/generator.h"
#include "scenes/kit/kit.h"

namespace paw::rooms {

namespace {

constexpr float kNameSize = 44, kPriceSize = 40;
constexpr float kLabelWidth = 420, kLabelHeight = 130;

// Keeps each label over its room's indicator point while the room's object is active.
class RoomLabelPlacer : public engine::Component {
 public:
  struct Entry {
    Generator* room;
    engine::RectTransform* rect;
    engine::Object* build;  // the build price, shown while the room waits for cash
  };
  std::vector<Entry> entries;

 protected:
  void LateUpdate() override {
    const engine::Camera* camera = engine::Camera::Main();
    for (const Entry& e : entries) {
      bool shown = camera != nullptr && e.room->GetObject().ActiveInHierarchy() && e.room->indicator != nullptr;
      if (shown) {
        glm::vec3 at = camera->WorldToViewportPoint(e.room->indicator->GetTransform().Position());
        shown = at.z > 0;
        e.rect->SetAnchoredPosition({at.x * kit::kScreenWidth, at.y * kit::kScreenHeight});
      }
      if (e.rect->GetObject().ActiveSelf() != shown) e.rect->GetObject().SetActive(shown);
      bool price = e.room->groupLockByCash != nullptr && e.room->groupLockByCash->ActiveSelf();
      if (e.build->ActiveSelf() != price) e.build->SetActive(price);
    }
  }
};

}  // namespace

void BuildRoomLabels(engine::Object& canvasRoot, const std::vector<Generator*>& rooms) {
  engine::RectTransform& layer = kit::Node(canvasRoot, "RoomLabels", kit::Fill());
  layer.GetObject().SetAsFirstSibling();
  RoomLabelPlacer& placer = layer.GetObject().AddComponent<RoomLabelPlacer>();
  for (Generator* room : rooms) {
    engine::RectTransform& rect =
        kit::Node(layer.GetObject(), "Label " + room->name, kit::At({0, 0}, {0, 0}, {kLabelWidth, kLabelHeight}));
    rect.SetPivot({0.5f, 0.5f});
    engine::Object& o = rect.GetObject();
    room->textName =
        &kit::Label(o, "Name", "", kit::At({0.5f, 1}, {0, 0}, {kLabelWidth, 60}), kit::OnColour(kNameSize));
    room->textNameLocked = room->textName;
    room->textUnlockCostIndicator = &kit::Label(o, "Build", "", kit::At({0.5f, 0}, {0, 0}, {kLabelWidth, 70}),
                                                kit::OnColour(kPriceSize), kit::Hex(kit::colour::kSun));
    placer.entries.push_back({room, &rect, &room->textUnlockCostIndicator->GetObject()});
  }
}

}  // namespace paw::rooms
