// Dropdown: a control that shows its chosen option and, when tapped, opens a list of all options
// above everything else; tapping an option chooses it and closes the list, tapping beside the list
// closes it. The widget kit supplies the list (an inactive child holding a scroll view, a content
// rectangle whose first child is an inactive item template) and a function that makes one item with
// its toggle; the dropdown fills the list each time it opens. Lives as long as its component.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"

namespace engine {

class Image;
class Text;

class Dropdown : public Selectable, public PointerClickHandler {
 public:
  struct Option {
    std::string text;
    SpriteRef image;
  };
  // Makes the item for option `index` under `content` and returns its toggle.
  using ItemFactory = std::function<Toggle&(Object& content, int index, const Option& option)>;

  Listeners<int> onValueChanged;
  // After the list has been filled and shown (a panel may then disable some options).
  Listeners<> onShow;

  const std::vector<Option>& Options() const { return options_; }
  void SetOptions(std::vector<Option> options);
  void AddOptions(const std::vector<Option>& options);
  void ClearOptions();

  int Value() const { return value_; }
  void SetValue(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }

  void SetCaption(Text* text, Image* image);
  // The list object (an inactive child with a Canvas) and its content rectangle.
  void SetList(Object* list, Object* content, ItemFactory factory);
  Object* List() const { return list_; }

  bool IsExpanded() const { return expanded_; }
  void Show();
  void Hide();
  void RefreshShownValue();

  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnDisable() override;

 private:
  void Set(int value, bool notify);

  std::vector<Option> options_;
  int value_ = 0;
  Text* captionText_ = nullptr;
  Image* captionImage_ = nullptr;
  Object* list_ = nullptr;
  Object* content_ = nullptr;
  Object* blocker_ = nullptr;
  ItemFactory factory_;
  std::vector<Object*> items_;
  std::vector<Subscription> itemSubscriptions_;
  Subscription blockerSubscription_;
  bool expanded_ = false;
};

}  // namespace engine
