/*
 * Keeps the chosen index and the caption in step, and fills the list with new items each time it
 * opens. Show lays a blocker sheet and the list above the canvas and subscribes to each item's
 * toggle; a tap on an item leads through SetValue to Hide, a tap on the sheet straight to Hide.
 * Hide only deactivates the list, and the items wait there until the next Show destroys them.
 */
#include "engine/canvas/dropdown.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// The list draws above the rest of the interface, the blocker just below it.
constexpr int kListSortingOrder = 30000;

}  // namespace

void Dropdown::SetOptions(std::vector<Option> options) {
  options_ = std::move(options);
  // The index is kept where it still fits: 4 becomes 2 with three options, and 0 with none. No
  // change event is sent for this.
  value_ = std::clamp(value_, 0, std::max(0, static_cast<int>(options_.size()) - 1));
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<Option>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::SetCaption(Text* text, Image* image) {
  captionText_ = text;
  captionImage_ = image;
  RefreshShownValue();
}

void Dropdown::SetList(Object* list, Object* content, ItemFactory factory) {
  list_ = list;
  content_ = content;
  factory_ = std::move(factory);
  if (list_ != nullptr) list_->SetActive(false);
}

void Dropdown::Set(int value, bool notify) {
  if (options_.empty()) return;
  value = std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
  if (value == value_) return;
  value_ = value;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  // With no options value_ is 0 and fails this test, which empties the caption and hides its
  // image.
  const Option* option = value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
  if (captionText_ != nullptr) captionText_->SetText(option != nullptr ? option->text : std::string());
  if (captionImage_ != nullptr) {
    captionImage_->SetSprite(option != nullptr ? option->image : SpriteRef{});
    captionImage_->SetEnabled(option != nullptr && option->image.texture != 0);
  }
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) Show();
}

void Dropdown::Show() {
  if (expanded_ || list_ == nullptr || content_ == nullptr || !factory_ || !IsInteractable()) return;
  expanded_ = true;

  // A transparent sheet over the whole canvas, under the list, that closes it when touched.
  Canvas* root = nullptr;
  // Runs to the top without stopping, so that the outermost root canvas wins and the sheet covers
  // all of it.
  for (Object* o = &GetObject(); o != nullptr; o = o->Parent()) {
    if (Canvas* canvas = o->GetComponent<Canvas>(); canvas && canvas->IsRoot()) root = canvas;
  }
  if (root != nullptr) {
    Object& blocker = GetObject().GetScene().CreateObject("Blocker", &root->GetObject());
    blocker.ReplaceTransform<RectTransform>().Stretch();
    blocker.AddComponent<Canvas>().SetSorting(true, kListSortingOrder - 1);
    Image& sheet = blocker.AddComponent<Image>();
    sheet.SetColor({0, 0, 0, 0});
    Button& close = blocker.AddComponent<Button>();
    blockerSubscription_ = close.onClick.Subscribe([this] { Hide(); });
    blocker_ = &blocker;
  }

  if (Canvas* canvas = list_->GetComponent<Canvas>()) canvas->SetSorting(true, kListSortingOrder);
  list_->SetActive(true);
  for (Object* item : items_) Destroy(*item);
  items_.clear();
  itemSubscriptions_.clear();
  for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
    Toggle& toggle = factory_(*content_, i, options_[i]);
    // Marked before the subscription below is made, so that showing the current choice does not
    // count as a tap.
    toggle.SetIsOnWithoutNotify(i == value_);
    items_.push_back(&toggle.GetObject());
    // Tapping any item chooses it, the one already chosen included.
    itemSubscriptions_.push_back(toggle.onValueChanged.Subscribe([this, i](bool) {
      SetValue(i);
      Hide();
    }));
  }
  onShow.Invoke();
}

void Dropdown::Hide() {
  if (!expanded_) return;
  expanded_ = false;
  // The items' listeners go first, as hiding may run from inside one of them.
  if (list_ != nullptr) list_->SetActive(false);
  if (blocker_ != nullptr) {
    Destroy(*blocker_);
    blocker_ = nullptr;
  }
}

void Dropdown::OnDisable() {
  // The sheet hangs under the root canvas, not under this object, so it would stay and go on
  // catching touches if the list were not closed here.
  Hide();
  Selectable::OnDisable();
}

}  // namespace engine
