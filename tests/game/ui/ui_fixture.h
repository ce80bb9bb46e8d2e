// A game-scene interface for the tests: a root canvas on a 1080 x 1920 screen, a UI manager, and panels
// made as the scene makes them (closed, with fade records), on the virtual clock of WorldTest.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/camera.h"
#include "engine/scene/world_fixture.h"
#include "game/ui/panel.h"
#include "game/ui/ui_manager.h"

namespace paw::testing {

class UiTest : public engine::testing::WorldTest {
 protected:
  UiTest() {
    engine::Camera::SetScreenSize({1080, 1920});
    engine::Object& root = ActiveScene().CreateObject("Canvas");
    root.ReplaceTransform<engine::RectTransform>();
    canvas = &root.AddComponent<engine::Canvas>();
    ui = &root.AddComponent<UIManager>();
    ui->worldVisibility = [this](bool visible) { worldCalls.push_back(visible); };
  }

  // A closed panel with one fade each way of `seconds`.
  Panel& AddPanel(const std::string& name, bool dismissable = true, float seconds = 0.3f) {
    Panel& panel = MakePanel(canvas->GetObject(), name);
    panel.dismissable = dismissable;
    panel.animationsShow = {{.animationTime = seconds}};
    panel.animationsHide = {{.fromAlpha = 1, .toAlpha = 0, .animationTime = seconds}};
    panels.push_back(&panel);
    ui->AdoptPanels(panels);
    return panel;
  }

  // Names of the open panels, in hierarchy order.
  std::vector<std::string> Open() {
    std::vector<std::string> names;
    for (Panel* panel : ui->allPanels) {
      if (panel->IsOpen()) names.push_back(panel->GetObject().Name());
    }
    return names;
  }

  engine::EventSystem events;
  engine::Canvas* canvas = nullptr;
  UIManager* ui = nullptr;
  std::vector<Panel*> panels;
  std::vector<bool> worldCalls;
};

}  // namespace paw::testing
