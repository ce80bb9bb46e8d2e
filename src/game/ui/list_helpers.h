// Small components that panels put on their lists, texts and toggles; each lives as long as its object:
// - ScrollRectOptimizer: on a vertical scroll list, freezes the layout once the entries exist, fades and
//   shrinks entries as they scroll out at the edges, deactivates those fully out of view, can dim entries
//   whose toggle is not interactable and can bring the selected entry to the middle;
// - TextSizer: sizes its rectangle to its text's bounds plus the text's margins;
// - TextHyperlink: opens the link under a finger, and only an https: or mailto: address;
// - ToggleEventHelper: puts toggles into its group and reports the active one when one turns on;
// - ToggleHelper: shows one of two groups by a flag;
// - DropdownController: keeps chosen options of a dropdown from being picked;
// - BackgroundTile: scrolls a tiled background without end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/canvas/event_system.h"
#include "engine/input/listeners.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class ContentSizeFitter;
class Dropdown;
class LayoutGroup;
class Object;
class RectTransform;
class ScrollRect;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace platform {
class System;
}

namespace paw {

class ScrollRectOptimizer : public engine::Component {
 public:
  static constexpr float kShrunkScale = 0.85f;     // an entry's scale at the edge of fading out
  static constexpr float kDimmed = 0.5f;           // strength of an entry whose toggle cannot be used
  static constexpr float kSecondsPerView = 0.35f;  // scrolling to the selected entry, per view height

  bool ignoreFirstElement = false;
  float fadePaddingTop = 0;
  float fadePaddingBottom = 0;
  bool scrollToSelected = false;
  bool checkToggleStatus = false;
  bool elementsAssigned = false;
  engine::ScrollRect* scrollRect = nullptr;
  engine::RectTransform* contentRT = nullptr;
  std::vector<engine::RectTransform*> elementRTs;
  std::vector<engine::CanvasGroup*> elementCGs;
  std::vector<engine::Toggle*> elementToggles;

  // How much of an entry shows: 1 inside the view, down to 0 at the padding beyond an edge. c is the
  // content's anchored y, e the entry's, h its height, hv the view's height (content anchored at the
  // view's top, entries pivoted at their centre).
  static float Visibility(float c, float e, float h, float hv, float padTop, float padBottom);

  void Optimize(glm::vec2 updatedPos = {});
  // Gathers the entries now (the component does it one frame after it is enabled).
  void GatherElements();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ScrollToSelected();
  engine::Subscription scrolled_;
};

class TextSizer : public engine::Component {
 public:
  engine::Text* textUI = nullptr;
  engine::RectTransform* RT = nullptr;
  bool horizontalResize = false;
  bool verticalResize = false;

  void Refresh();
  void RefreshAsync();
};

class TextHyperlink : public engine::Component, public engine::PointerClickHandler {
 public:
  // The system that opens addresses; without one a link opens nothing.
  static inline platform::System* system = nullptr;

  void OnPointerClick(engine::PointerEventData& data) override;
  // Opens the link id if it is an address the game may open; false when refused.
  static bool Open(const std::string& link);
};

class ToggleEventHelper : public engine::Component {
 public:
  engine::Listeners<engine::Toggle*> onActiveTogglesChanged;
  std::vector<engine::Toggle*> _toggles;
  engine::ToggleGroup* _toggleGroup = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<engine::Subscription> listening_;
};

class ToggleHelper : public engine::Component {
 public:
  engine::Object* groupEnabled = nullptr;
  engine::Object* groupDisabled = nullptr;
  void Switch(bool status);
};

class DropdownController : public engine::Component {
 public:
  std::vector<int> indexesToDisable;  // 0-based option indices
  engine::Dropdown* _dropdown = nullptr;

  // `index` is the option's 1-based number; out of range logs a warning and changes nothing.
  void EnableOption(int index, bool enable);
  void EnableOption(std::string_view label, bool enable);
  // Applies the list to the open option list (the dropdown's onShow).
  void ApplyToOpenList();

 protected:
  void Awake() override;

 private:
  engine::Subscription shown_;
};

class BackgroundTile : public engine::Component {
 public:
  glm::vec2 tileOffset{0};
  engine::RectTransform* myRT = nullptr;
  float speed = 1;  // tiles per second

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace paw
