#include "engine/canvas/reachable.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// A control whose visible graphic is this faint is taken for hidden.
constexpr float kVisibleAlpha = 0.01f;

bool Visible(const Graphic& graphic) { return graphic.Alpha() * GroupAlpha(graphic.GetObject()) > kVisibleAlpha; }

// The root canvas a graphic draws on, or null.
Canvas* RootOf(const Object& object) {
  Canvas* root = nullptr;
  for (const Object* o = &object; o != nullptr; o = o->Parent()) {
    if (Canvas* canvas = o->GetComponent<Canvas>(); canvas && canvas->IsRoot() && canvas->IsActiveAndEnabled())
      root = canvas;
  }
  return root;
}

}  // namespace

void CollectReachable(std::vector<ReachableControl>& out) {
  for (Canvas* canvas : Canvas::Roots()) canvas->Refresh();
  for (Selectable* control : Selectable::All()) {
    if (!control->IsInteractable()) continue;
    Graphic* graphic = control->TargetGraphic();
    if (graphic == nullptr || !graphic->IsActiveAndEnabled() || !Visible(*graphic)) continue;
    Canvas* canvas = RootOf(graphic->GetObject());
    if (canvas == nullptr) continue;
    // A finger reaches only what lies on the screen (a world sign off the view is parked far outside it).
    const Rect visible = canvas->VisibleBounds(*graphic).Intersection({{0, 0}, Camera::ScreenSize()});
    if (visible.size.x <= 0 || visible.size.y <= 0) continue;
    // Reachable when a finger at the centre of the visible part lands on this control.
    const glm::vec2 centre = visible.Center();
    Graphic* hit = Canvas::RaycastRoots(centre);
    if (hit == nullptr) continue;
    // The nearest control above the graphic hit there is the one a tap would press.
    if (FindHandler<Selectable>(&hit->GetObject()) == &control->GetObject())
      out.push_back({control->GetObject().Name(), centre});
  }
}

void CollectVisibleTexts(std::vector<VisibleText>& out) {
  for (Canvas* canvas : Canvas::Roots()) {
    canvas->Refresh();
    for (Graphic* graphic : canvas->DrawnGraphics()) {
      auto* text = dynamic_cast<Text*>(graphic);
      if (text != nullptr) out.push_back({text->String(), text->Clipped()});
    }
  }
}

}  // namespace engine
