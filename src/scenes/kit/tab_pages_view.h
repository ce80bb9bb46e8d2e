// The kit's view of TabPages: a pill well of tabs with the gold marker that slides under the chosen one,
// and one page rectangle per tab (each with a CanvasGroup), side by side a screen's width apart. A tab's
// tap and a swipe over the pages both go through the one TabPages, which lives on the panel's object; the
// view lives as long as the panel.
#pragma once

#include <string>
#include <vector>

#include "scenes/kit/kit.h"

namespace engine {
class Touch;
}

namespace paw {
class TabPages;
}

namespace paw::kit {

struct TabPagesParts {
  TabPages* pages = nullptr;
  std::vector<ButtonParts> tabs;
  std::vector<engine::Object*> pageObjects;  // fill each with its page's content
};

// `labels` may hold inline icons. The pages fill `pagesPlace` in `pagesParent`; the panel then binds the
// pages' onSelect and calls Select.
TabPagesParts TabPagesView(engine::Object& panel, engine::Object& tabsParent, const Place& tabsPlace,
                           const std::vector<std::string>& labels, engine::Object& pagesParent, const Place& pagesPlace,
                           engine::Touch* touch);

}  // namespace paw::kit
