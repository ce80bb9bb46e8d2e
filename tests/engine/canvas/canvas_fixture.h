// A world with a root canvas on a 1080 x 1920 screen, an event system, and helpers that build
// rectangles and press them with a finger.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/camera.h"
#include "engine/scene/world_fixture.h"

namespace engine::testing {

class CanvasTest : public WorldTest {
 protected:
  CanvasTest() {
    Camera::SetScreenSize({1080, 1920});
    Object& root = ActiveScene().CreateObject("Canvas");
    root.ReplaceTransform<RectTransform>();
    canvas = &root.AddComponent<Canvas>();
    canvas->Refresh();
  }

  // A rectangle under `parent` (the canvas when null) with point anchors at `anchor`, centred pivot.
  RectTransform& MakeRect(const std::string& name, glm::vec2 anchoredPosition, glm::vec2 size, Object* parent = nullptr,
                          glm::vec2 anchor = {0.5f, 0.5f}) {
    Object& object = ActiveScene().CreateObject(name, parent != nullptr ? parent : &canvas->GetObject());
    RectTransform& rect = object.ReplaceTransform<RectTransform>();
    RectAnchors anchors;
    anchors.anchorMin = anchors.anchorMax = anchor;
    anchors.anchoredPosition = anchoredPosition;
    anchors.sizeDelta = size;
    rect.SetAnchors(anchors);
    return rect;
  }
  Image& MakeImage(const std::string& name, glm::vec2 anchoredPosition, glm::vec2 size, Object* parent = nullptr) {
    return MakeRect(name, anchoredPosition, size, parent).GetObject().AddComponent<Image>();
  }

  // The name of the object hit at a screen point, or "" for none.
  std::string HitAt(glm::vec2 screen) {
    Graphic* graphic = Canvas::RaycastRoots(screen);
    return graphic != nullptr ? graphic->GetObject().Name() : "";
  }

  void Down(glm::vec2 at, int finger = 0) { events.HandlePointer({PointerEvent::Kind::Down, finger, at}, now); }
  void MoveTo(glm::vec2 at, int finger = 0) { events.HandlePointer({PointerEvent::Kind::Move, finger, at}, now); }
  void Up(glm::vec2 at, int finger = 0) { events.HandlePointer({PointerEvent::Kind::Up, finger, at}, now); }
  void Tap(glm::vec2 at) {
    Down(at);
    Up(at);
  }

  Canvas* canvas = nullptr;
  EventSystem events;
  double now = 0;
};

}  // namespace engine::testing
