// Panel: one full-screen menu or popup of the game (the HUD, the quit prompt, the store...). It sits on a
// canvas object of its own (a nested Canvas, a CanvasGroup, a GraphicRaycaster and a RectTransform) and
// shows and hides itself by lists of tween records, hides the 3D world behind it once it is fully shown,
// and tells its listeners when it shows and hides. A panel lives as long as the scene that builds it;
// while closed its object is inactive and its canvas disabled, so it costs nothing in a frame.
// Panels are opened and closed through the UIManager, never directly by other code.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/listeners.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
class RectTransform;
class UiGradient;
}  // namespace engine

namespace paw {

class UIManager;

class Panel : public engine::Component {
 public:
  enum class AnimationType { Fade = 0, Slide = 1, Zoom = 2 };

  // One tween of a panel's show or hide; every record of a list runs at once.
  struct UIAnimation {
    AnimationType animationType = AnimationType::Fade;
    float fromAlpha = 0;
    float toAlpha = 1;
    glm::vec2 fromPosition{0};
    glm::vec2 toPosition{0};
    float fromScale = 0.7f;
    float toScale = 1;
    engine::Ease animationEaseType = engine::Ease::OutCubic;
    float animationTime = 0.45f;  // seconds, unscaled
  };

  bool cullWorld = true;                // once shown, the world camera stops drawing the world
  bool dismissable = true;              // the back key may close it
  bool disableCurrencyButtons = false;  // the currency bar's buttons are off while it shows
  bool hasGradientBackground = true;
  engine::UiGradient* backgroundGradient = nullptr;
  bool rotateGradient = false;
  engine::Tween gradientRotateTween;
  int gradientRotationTourTime = 10;  // seconds for one full turn
  std::vector<UIAnimation> animationsShow;
  std::vector<UIAnimation> animationsHide;
  engine::Listeners<> onShow;  // at the end of Show
  engine::Listeners<> onHide;  // by Hide, when the panel was open

  // Set by the UI manager that owns the panel; a panel without one changes no currency buttons and no
  // world visibility (a test's lone panel).
  UIManager* uiManager = nullptr;

  void Show();
  void Hide();
  // Completion of each show tween (hides the world for a cullWorld panel) and of each hide tween.
  void ShowOnComplete();
  void HideOnComplete();

  // Open for the UI manager: its canvas is enabled (true until its first hide tween ends).
  bool IsOpen() const;
  // Shown or showing: open and taking touches (a hiding panel has stopped taking them).
  bool IsShowing() const;
  engine::Canvas& GetCanvas() const {
    Wire();
    return *canvas_;
  }
  engine::CanvasGroup& Group() const {
    Wire();
    return *group_;
  }
  engine::RectTransform& Rect() const;

  // The show and hide lists of a popup: pop in from 0.7 and alpha 0 with a slight overshoot, leave toward
  // 0.7 and alpha 0; and of a full-screen menu, a plain fade.
  static std::vector<UIAnimation> PopInAnimations();
  static std::vector<UIAnimation> PopOutAnimations();
  static std::vector<UIAnimation> FadeInAnimations();
  static std::vector<UIAnimation> FadeOutAnimations();

 private:
  // Finds the panel's canvas parts on its object; they exist before the panel first wakes.
  void Wire() const;
  void Run(const UIAnimation& record, bool showing);
  void KillPanelTweens();

  mutable engine::Canvas* canvas_ = nullptr;
  mutable engine::CanvasGroup* group_ = nullptr;
  mutable engine::GraphicRaycaster* raycaster_ = nullptr;
};

// Adds a closed panel's parts (RectTransform filling its parent, Canvas, CanvasGroup, GraphicRaycaster,
// Panel) to a new object under `parent`. The caller then fills the panel's records and children.
Panel& MakePanel(engine::Object& parent, std::string name);

}  // namespace paw
