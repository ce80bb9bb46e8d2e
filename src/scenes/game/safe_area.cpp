/*
 * Wraps the top element in a new full-size safe area and gives the UI manager what it needs to
 * keep that element clear of cut-outs. The manager gets functions that query the screen afresh on
 * each call, while the kit gets one number, measured when MeasureTopInset runs.
 */
#include "scenes/game/safe_area.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "game/ui/ui_manager.h"
#include "platform/screen_shape.h"
#include "scenes/kit/kit.h"

namespace paw::scenes {

void FitSafeArea(engine::Object& root, UIManager& ui, engine::RectTransform& topElement) {
  engine::RectTransform& area = kit::Node(root, "SafeArea", kit::Fill());
  // Read before the reparenting below, which changes the index, so that the area takes the
  // element's old place among its siblings.
  area.GetObject().SetSiblingIndex(topElement.GetObject().SiblingIndex());
  topElement.GetObject().SetParent(&area.GetObject(), false);
  ui.safeAreaRT = &area;
  ui.noGoInterfaceElements.push_back(&topElement);
  ui.screenCutouts = [] { return platform::DesktopScreenShape(engine::Camera::ScreenSize()).cutouts; };
  ui.screenSafeArea = [] { return platform::DesktopScreenShape(engine::Camera::ScreenSize()).safeArea; };
  ui.screenHeight = [] { return engine::Camera::ScreenSize().y; };
  // The panels hang their headings below the same drop, as they are built.
  MeasureTopInset();
}

void MeasureTopInset() {
  const glm::vec2 screen = engine::Camera::ScreenSize();
  const platform::ScreenShape shape = platform::DesktopScreenShape(screen);
  const bool cut = screen.x > 0 && !shape.cutouts.empty();
  // The canvas height in reference units: a 1000 by 2000 screen gives twice the reference width.
  const float units = cut ? screen.y * engine::Canvas::kReferenceWidth / screen.x : 0;
  kit::SetTopInset(cut ? UIManager::CutoutDrop(units, shape.safeArea.Height(), screen.y) : 0);
}

}  // namespace paw::scenes
