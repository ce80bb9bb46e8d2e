#include "engine/canvas/graphic.h"
#include "engine/scene/object.h"
#include "scenes/kit/kit.h"
#include "scenes/panels/popup_panels.h"

namespace paw::panels {

namespace {
constexpr float kDimmerAlpha = 0.55f;
constexpr float kBoxRadius = 56;
constexpr float kPlaqueOverlap = 20;  // the plaque's middle sits this far below the box's top edge
}  // namespace

engine::Shape& PopupFrame(engine::Object& panel, glm::vec2 size, float lift, std::string title) {
  const glm::vec2 centre{kit::kScreenWidth / 2, kit::kScreenHeight / 2 + lift};
  engine::Shape& dim = kit::ShapeNode(panel, "Dimmer", kit::Fill(glm::vec4(-200)), kit::WellStyle(kDimmerAlpha, 0));
  dim.SetRaycastTarget(true);
  // The box keeps the middle of what a cut-out leaves on any screen, not its distance from the bottom.
  engine::Object& frame = kit::Frame(panel);
  engine::Shape& box = kit::Box(frame, "Box", kit::Centre(centre, size), kBoxRadius);
  kit::Plaque(frame, "Title", {centre.x, centre.y + size.y / 2 - kPlaqueOverlap}, std::move(title));
  return box;
}

}  // namespace paw::panels
