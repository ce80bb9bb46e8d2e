/*
 * Helpers that work with the engine's layout, scroll, toggle, dropdown and tween parts on the same
 * object or on wired ones. Several of them wait for the engine before they measure or change
 * anything: the scroll list gathers its entries a frame after it is enabled, the text sizer can
 * put its measuring off by a frame, and the dropdown's disabled options are applied when its list
 * opens. In the scroll list, OnEnable turns the layout on, GatherElements records the entries and
 * turns it off, and Optimize then runs on each scroll event and each step of the scroll to the
 * selected entry.
 */
#include "game/ui/list_helpers.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "platform/system.h"

namespace paw {

// --- Scroll list --------------------------------------------------------------------------------------

namespace {
engine::Routine GatherNextFrame(ScrollRectOptimizer* self) {
  co_await engine::NextFrame();
  self->GatherElements();
}
}  // namespace

// The entry's top edge lies c + e + h/2 above the view's top, and the fade runs from 1 with that
// edge at the view's top to 0 with it padTop beyond. With c = 25, e = -50, h = 100 and padTop = 50
// the edge is 25 out, so top = (25 - 50) / -50 = 0.5. The bottom edge mirrors this, and the
// smaller value wins. The result goes below 0 further out, so callers must clamp it where that
// matters.
float ScrollRectOptimizer::Visibility(float c, float e, float h, float hv, float padTop, float padBottom) {
  // A padding of zero fades at once at the edge.
  constexpr float kTiny = 1e-4f;
  const float top = (c + e + h / 2 - padTop) / -std::max(padTop, kTiny);
  const float bottom = (padBottom + hv + c + e - h / 2) / std::max(padBottom, kTiny);
  return std::min({top, bottom, 1.0f});
}

void ScrollRectOptimizer::OnEnable() {
  if (scrollRect == nullptr) scrollRect = GetObject().GetComponent<engine::ScrollRect>();
  if (scrollRect == nullptr) return;
  contentRT = scrollRect->Content();
  if (contentRT == nullptr) return;
  // GatherElements turned these two off the last time, so they must run again for the entries to
  // be placed anew before the next gathering.
  if (auto* fitter = contentRT->GetObject().GetComponent<engine::ContentSizeFitter>()) fitter->SetEnabled(true);
  if (auto* layout = contentRT->GetObject().GetComponent<engine::LayoutGroup>()) layout->SetEnabled(true);
  scrolled_ = scrollRect->onValueChanged.Subscribe([this](glm::vec2 p) { Optimize(p); });
  StartRoutine(GatherNextFrame(this));
}

void ScrollRectOptimizer::OnDisable() { scrolled_.Reset(); }

// Needs the scrollRect and contentRT that OnEnable found. The three vectors stay parallel: index i
// is the same child in each, with null where a child has no CanvasGroup or Toggle. Each child
// needs a RectTransform, as Optimize dereferences it unchecked.
void ScrollRectOptimizer::GatherElements() {
  elementRTs.clear();
  elementCGs.clear();
  elementToggles.clear();
  const auto children = contentRT->GetObject().Children();
  for (size_t i = ignoreFirstElement ? 1 : 0; i < children.size(); ++i) {
    elementRTs.push_back(engine::RectOf(*children[i]));
    elementCGs.push_back(children[i]->GetComponent<engine::CanvasGroup>());
    elementToggles.push_back(children[i]->GetComponent<engine::Toggle>());
  }
  elementsAssigned = true;
  // The positions stay fixed while entries are culled.
  if (auto* fitter = contentRT->GetObject().GetComponent<engine::ContentSizeFitter>()) fitter->SetEnabled(false);
  // Must come before Optimize: a running layout would close the gaps left by deactivated entries
  // and shift the rest.
  if (auto* layout = contentRT->GetObject().GetComponent<engine::LayoutGroup>()) layout->SetEnabled(false);
  scrollRect->SetEnabled(true);
  if (scrollToSelected) ScrollToSelected();
  Optimize();
}

// With no toggle on, the first entry is the target; with several on, the last one is.
void ScrollRectOptimizer::ScrollToSelected() {
  size_t selected = 0;
  for (size_t i = 0; i < elementToggles.size(); ++i) {
    if (elementToggles[i] != nullptr && elementToggles[i]->IsOn()) selected = i;
  }
  if (elementRTs.empty()) return;
  scrollRect->SetEnabled(false);
  const float hv = scrollRect->Viewport().Size().y;
  const float y = elementRTs[selected]->AnchoredPosition().y;
  const float hc = contentRT->Size().y;
  // Content at -hv/2 - y puts the entry's centre in the middle of the view, and the clamp keeps
  // the content from scrolling past its ends. With hv = 600, y = -950 and hc = 2000 the target is
  // 650, within 0..1400; an entry at y = -50 gives -250, held to 0.
  const float target = std::clamp(-hv / 2 - y, 0.0f, std::max(0.0f, hc - hv));
  // The time grows with the distance: 650 units in a view 600 high take 650 * 0.35 / 600, about
  // 0.38 seconds.
  const float seconds = std::abs(target - contentRT->AnchoredPosition().y) * kSecondsPerView / std::max(hv, 1.0f);
  // The scroll rect is off during the tween so that the two do not both move the content;
  // completion gives control back to the finger.
  engine::ScrollRect* scroll = scrollRect;
  engine::AnchorMoveY(*contentRT, target, seconds).OnUpdate([this] { Optimize(); }).OnComplete([scroll] {
    scroll->SetEnabled(true);
  });
}

// The argument is ignored, since the position is read from the content itself. Scroll events that
// come before the first gathering do nothing.
void ScrollRectOptimizer::Optimize(glm::vec2) {
  if (!elementsAssigned) return;
  const float c = contentRT->AnchoredPosition().y;
  const float hv = scrollRect->Viewport().Size().y;
  for (size_t i = 0; i < elementRTs.size(); ++i) {
    engine::RectTransform& rect = *elementRTs[i];
    float v = Visibility(c, rect.AnchoredPosition().y, rect.Size().y, hv, fadePaddingTop, fadePaddingBottom);
    // Dimming scales v but keeps its sign, so it never changes whether an entry is culled. A fully
    // visible entry drops to 0.5 and thus to scale 0.85 + 0.15 * 0.5 = 0.925.
    if (checkToggleStatus && elementToggles[i] != nullptr && !elementToggles[i]->Interactable()) v *= kDimmed;
    if (elementCGs[i] != nullptr) elementCGs[i]->SetAlpha(v);
    rect.SetLocalScale(glm::vec3(kShrunkScale + (1 - kShrunkScale) * std::clamp(v, 0.0f, 1.0f)));
    rect.GetObject().SetActive(v > 0);
  }
}

// --- Texts ----------------------------------------------------------------------------------------------

void TextSizer::Refresh() {
  if (textUI == nullptr) textUI = GetObject().GetComponent<engine::Text>();
  if (RT == nullptr) RT = engine::RectOf(GetObject());
  if (textUI == nullptr || RT == nullptr) return;
  // Bounds are read right after, so the layout has to match the present text first.
  textUI->ForceLayout();
  const glm::vec2 bounds = textUI->Bounds();
  const glm::vec4 m = textUI->Style().margins;  // left, bottom, right, top
  // A text 200 wide with margins of 10 left and 15 right makes the rectangle 225 wide.
  if (horizontalResize) RT->SetSizeWithCurrentAnchors(0, bounds.x + m.x + m.z);
  if (verticalResize) RT->SetSizeWithCurrentAnchors(1, bounds.y + m.y + m.w);
}

namespace {
engine::Routine RefreshNextFrame(TextSizer* self) {
  co_await engine::NextFrame();
  self->Refresh();
}
}  // namespace

void TextSizer::RefreshAsync() { StartRoutine(RefreshNextFrame(this)); }

bool TextHyperlink::Open(const std::string& link) {
  if (link.empty() || !platform::IsOpenableUrl(link) || system == nullptr) return false;
  return system->OpenUrl(link);
}

void TextHyperlink::OnPointerClick(engine::PointerEventData& data) {
  auto* text = GetObject().GetComponent<engine::Text>();
  if (text == nullptr) return;
  const std::string link = text->LinkAtScreen(data.position);
  // An empty link is passed over silently; the warning is for a real link that was refused or
  // failed to open.
  if (!Open(link) && !link.empty()) spdlog::warn("a link to {} was not opened", link);
}

// --- Toggles --------------------------------------------------------------------------------------------

void ToggleEventHelper::Awake() { _toggleGroup = GetObject().GetComponent<engine::ToggleGroup>(); }

void ToggleEventHelper::OnEnable() {
  for (engine::Toggle* toggle : _toggles) {
    if (toggle->Group() != nullptr && toggle->Group() != _toggleGroup) {
      spdlog::error("ToggleEventHelper is trying to register a Toggle that is a member of another group.");
    }
    // A toggle from another group is taken over all the same, after the error is logged.
    toggle->SetGroup(_toggleGroup);
    listening_.push_back(toggle->onValueChanged.Subscribe([this](bool on) {
      // Turning off is not reported, so a change from one toggle to another invokes the listeners
      // once, for the one that turned on.
      if (on && _toggleGroup != nullptr) onActiveTogglesChanged.Invoke(_toggleGroup->ActiveToggle());
    }));
  }
}

void ToggleEventHelper::OnDisable() {
  // Listening ends before the toggles leave the group, so nothing that leaving changes on them is
  // reported.
  listening_.clear();
  for (engine::Toggle* toggle : _toggles) toggle->SetGroup(nullptr);
}

void ToggleHelper::Switch(bool status) {
  if (groupEnabled != nullptr) groupEnabled->SetActive(status);
  if (groupDisabled != nullptr) groupDisabled->SetActive(!status);
}

// --- Dropdown -------------------------------------------------------------------------------------------

void DropdownController::Awake() {
  if (_dropdown == nullptr) _dropdown = GetObject().GetComponent<engine::Dropdown>();
  if (_dropdown != nullptr) shown_ = _dropdown->onShow.Subscribe([this] { ApplyToOpenList(); });
}

void DropdownController::ApplyToOpenList() {
  if (_dropdown == nullptr || _dropdown->List() == nullptr) return;
  const auto toggles = _dropdown->List()->GetComponentsInChildren<engine::Toggle>(true);
  const int options = static_cast<int>(_dropdown->Options().size());
  // A list that keeps an item template ahead of the items has one toggle more than there are options.
  const int first = static_cast<int>(toggles.size()) > options ? 1 : 0;
  for (int i = first; i < static_cast<int>(toggles.size()); ++i) {
    // With 4 options and 5 toggles, first is 1 and toggle 1 stands for option 0. Both states are
    // written, so an option enabled again becomes usable in a list that is already open.
    const int option = i - first;
    const bool disabled = std::find(indexesToDisable.begin(), indexesToDisable.end(), option) != indexesToDisable.end();
    toggles[i]->SetInteractable(!disabled);
  }
}

void DropdownController::EnableOption(int index, bool enable) {
  const int options = _dropdown != nullptr ? static_cast<int>(_dropdown->Options().size()) : 0;
  if (index < 1 || index > options) {
    spdlog::warn("Index out of range -> ignored!");
    return;
  }
  // Callers count from 1 and the list stores from 0, so option 3 is kept as 2. Each index is
  // stored at most once by this method, which is why a single erase is enough.
  const int option = index - 1;
  auto found = std::find(indexesToDisable.begin(), indexesToDisable.end(), option);
  if (!enable && found == indexesToDisable.end()) indexesToDisable.push_back(option);
  if (enable && found != indexesToDisable.end()) indexesToDisable.erase(found);
  // The dropdown cannot be null here: without one, options is 0 and every index was turned away
  // above.
  if (_dropdown->List() != nullptr && _dropdown->List()->ActiveInHierarchy()) ApplyToOpenList();
}

// The first option with this label counts. An unknown label leaves number at 0, which the range
// check of the other overload rejects with its warning.
void DropdownController::EnableOption(std::string_view label, bool enable) {
  int number = 0;
  if (_dropdown != nullptr) {
    const auto& options = _dropdown->Options();
    for (size_t i = 0; i < options.size(); ++i) {
      if (options[i].text == label) {
        number = static_cast<int>(i) + 1;
        break;
      }
    }
  }
  EnableOption(number, enable);
}

// --- Background -----------------------------------------------------------------------------------------

void BackgroundTile::OnEnable() {
  if (myRT == nullptr) myRT = engine::RectOf(GetObject());
  engine::KillTweens(*myRT);
  myRT->SetAnchoredPosition({0, 0});
  // One pass moves by tileOffset in 1 / speed seconds, 4 seconds at speed 0.25. The floor of 0.001
  // prevents a division by zero and caps a pass at 1000 seconds. The restart jumps back to the
  // origin, which goes unseen when tileOffset is a whole period of the pattern.
  engine::AnchorMove(*myRT, -tileOffset, 1 / std::max(speed, 1e-3f))
      .Ease(engine::Ease::Linear)
      .Loops(-1, engine::Loop::Restart);
}

void BackgroundTile::OnDisable() {
  // The tween loops without end, so it has to be killed here.
  if (myRT != nullptr) engine::KillTweens(*myRT);
}

}  // namespace paw
