// The shared tab switch: taps and swipes choose pages the same way, a swipe switches once per touch and
// only when quick, and the pages left behind end inactive.
#include "game/ui/tab_pages.h"

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/world_fixture.h"

namespace paw::testing {
namespace {

// Builds a panel with two pages and records each choice, so the tests can tell a real switch from
// a call that was ignored.
class TabPagesTest : public engine::testing::WorldTest {
 protected:
  TabPagesTest() {
    engine::Object& root = ActiveScene().CreateObject("Panel");
    root.ReplaceTransform<engine::RectTransform>();
    pages = &root.AddComponent<TabPages>();
    for (int i = 0; i < 2; ++i) {
      engine::Object& page = ActiveScene().CreateObject("Page" + std::to_string(i), &root);
      rects[i] = &page.ReplaceTransform<engine::RectTransform>();
      page.AddComponent<engine::CanvasGroup>();
      // Only the page's rect is given; the entry's first member stays null, as the tests call the
      // switch directly.
      pages->pages.push_back({nullptr, rects[i]});
    }
    pages->onSelect = [this](int page, float) { chosen.push_back(page); };
  }
  bool Active(int i) const { return rects[i]->GetObject().ActiveSelf(); }

  TabPages* pages = nullptr;
  engine::RectTransform* rects[2] = {};
  std::vector<int> chosen;
};

TEST_F(TabPagesTest, ATapSlidesThePageInAndTheOtherOutAndOff) {
  pages->SelectImmediate(0, true);
  EXPECT_TRUE(Active(0));
  EXPECT_FALSE(Active(1));
  pages->Select(1);
  // The extra 0.1 s lets the slide finish, because the page left behind is switched off only after
  // it has moved out.
  RunFor(TabPages::kSwitchSeconds + 0.1);
  EXPECT_EQ(pages->Selected(), 1);
  EXPECT_FALSE(Active(0));
  EXPECT_TRUE(Active(1));
  EXPECT_FLOAT_EQ(rects[1]->AnchoredPosition().x, 0);
  // Page 0 comes before page 1, so it rests one page width to the left.
  EXPECT_FLOAT_EQ(rects[0]->AnchoredPosition().x, -pages->pageWidth);
  // The page already shown is not chosen again unless forced.
  pages->Select(1);
  EXPECT_EQ(chosen, (std::vector<int>{0, 1}));
  pages->Select(1, 0, true);
  EXPECT_EQ(chosen, (std::vector<int>{0, 1, 1}));
}

TEST_F(TabPagesTest, ASwipeCountsOnceATouchOnlyWhenQuickAndNotBlocked) {
  pages->SelectImmediate(0, true);
  struct Case {
    int fingers;
    double age;
    float dx;
    bool switches;
    const char* what;
  };
  // The passing swipe covers 500 in 0.3 s, about 1670 a second, while 300 in the same time is too
  // slow. The 900 in 0.5 s would be quick enough at 1800 a second and fails on its age alone. A
  // swipe to the right has no page before the first to go to.
  for (const Case& c : {Case{1, 0.3, -500, true, "quick to the left"}, Case{2, 0.3, -500, false, "two fingers"},
                        Case{1, 0.1, -500, false, "too young"}, Case{1, 0.5, -900, false, "too old"},
                        Case{1, 0.3, -300, false, "too slow"}, Case{1, 0.3, 500, false, "off the first page"}}) {
    // Each case starts on page 0 with a new touch, so an earlier switch cannot use up the one
    // switch that a touch allows.
    pages->SelectImmediate(0, true);
    pages->FingerDown();
    EXPECT_EQ(pages->Swipe(c.fingers, c.age, c.dx), c.switches) << c.what;
  }
  pages->SelectImmediate(0, true);
  pages->FingerDown();
  EXPECT_TRUE(pages->Swipe(1, 0.2, -400));
  EXPECT_FALSE(pages->Swipe(1, 0.3, 600)) << "a second switch in the same touch";
  pages->FingerDown();
  EXPECT_TRUE(pages->Swipe(1, 0.2, 400));
  EXPECT_EQ(pages->Selected(), 0);
  pages->swipeBlocked = [] { return true; };
  pages->FingerDown();
  EXPECT_FALSE(pages->Swipe(1, 0.2, -400)) << "a popup over the pages";
}

}  // namespace
}  // namespace paw::testing
