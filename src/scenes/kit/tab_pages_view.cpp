/*
 * Builds a row of tabs over a shared well, one hidden page per label, and the TabPages component
 * that ties them together. A press on a tab calls Select with its index, and the component gets
 * the marker, the tab and page rectangles and a callback that restyles the labels. Tabs, pages and
 * the callback's copies are all filled in label order, so one index means the same entry in each.
 */
#include "scenes/kit/tab_pages_view.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/ui/tab_pages.h"

namespace paw::kit {

namespace {
constexpr uint32_t kIdleLabel = 0xB8A8E0;
constexpr float kMarkerInset = 6;  // the marker sits inside the well by this much
}  // namespace

TabPagesParts TabPagesView(engine::Object& panel, engine::Object& tabsParent, const Place& tabsPlace,
                           const std::vector<std::string>& labels, engine::Object& pagesParent, const Place& pagesPlace,
                           engine::Touch* touch) {
  TabPagesParts parts;
  engine::Shape& well = ShapeNode(tabsParent, "Tabs", tabsPlace, WellStyle(0.55f));
  const float n = static_cast<float>(labels.size());
  // Tabs share the well's width equally, taken from the Place's size, so tabsPlace must give a
  // real width rather than one stretched from its parent by Fill.
  const float w = tabsPlace.size.x / n;
  const float h = tabsPlace.size.y;
  engine::ShapeStyle gold = ButtonStyle(Tone::Gold, h - kMarkerInset);
  gold.radius = engine::ShapeStyle::kPill;
  // Made before the tabs so that it lies behind their labels.
  engine::Shape& marker = ShapeNode(well.GetObject(), "Marker", At({0, 0.5f}, {0, 0}, {w, h - kMarkerInset}), gold);
  marker.Rect().SetPivot({0.5f, 0.5f});

  // The pages go first in the panel's list, so the tabs stay reachable over them.
  TabPages& pages = panel.AddComponent<TabPages>();
  pages.touch = touch;
  pages.marker = &marker.Rect();
  pages.markerHeight = h - kMarkerInset;
  pages.pageWidth = kScreenWidth;
  for (size_t i = 0; i < labels.size(); ++i) {
    const int index = static_cast<int>(i);
    TabPages* owner = &pages;
    ButtonParts tab = ToneButton(well.GetObject(), "Tab" + std::to_string(i),
                                 At({0, 0.5f}, {w * static_cast<float>(i) + w / 2, 0}, {w, h}), Tone::Gold, labels[i],
                                 [owner, index] { owner->Select(index); });
    // At uses its anchor as the pivot too, here the left middle. The position is the tab's centre
    // (100, 300, 500 for tabs 200 wide), so the pivot has to be the centre as well.
    engine::RectOf(*tab.object)->SetPivot({0.5f, 0.5f});
    // Clears the tab's own golden face, so the well and the sliding marker show through it.
    tab.face->SetStyle(WellStyle(0));
    // The marker is narrower than the tab by the same amount it widens when chosen.
    engine::RectTransform& rect = *engine::RectOf(*tab.object);
    rect.SetSizeDelta({w - TabPages::kMarkerExtraWidth, h});
    parts.tabs.push_back(tab);

    engine::RectTransform& page = Node(pagesParent, "Page" + std::to_string(i), pagesPlace);
    page.GetObject().AddComponent<engine::CanvasGroup>();
    // Every page starts inactive, and this function selects none.
    page.GetObject().SetActive(false);
    parts.pageObjects.push_back(&page.GetObject());
    // Pushed once per label, so the position in this list equals the index that the tab's press
    // handler passes to Select.
    pages.pages.push_back({&rect, &page});
  }
  // The callback outlives this call, so it captures its own copy of the tabs rather than a
  // reference to the local parts.
  std::vector<ButtonParts> tabs = parts.tabs;
  pages.styleTabs = [tabs](int chosen, float) {
    for (size_t i = 0; i < tabs.size(); ++i) {
      const bool on = static_cast<int>(i) == chosen;
      engine::TextFormat f = OnColour(type::kButton, on ? ColoursOf(Tone::Gold).line : colour::kInk);
      // Idle labels lose outline and drop, leaving flat, muted text; the chosen one is white with
      // gold's dark line.
      if (!on) f.outlineWidth = f.dropOffset = 0;
      tabs[i].label->SetStyle(f);
      tabs[i].label->SetColor(on ? glm::vec4(1) : Hex(kIdleLabel));
    }
  };
  parts.pages = &pages;
  return parts;
}

}  // namespace paw::kit
