// The list, text, toggle and link helpers: the fading rule of a scroll list and a list that scrolls to
// its chosen entry, which links may open, the toggle helpers, the dropdown's disabled options and the
// endless background.
#include "game/ui/list_helpers.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "platform/system.h"
#include "ui_fixture.h"

namespace paw {
namespace {

TEST(ScrollRectOptimizerRule, FadesEntriesBeyondTheEdges) {
  // A view 600 high; entries 100 high; the content at the view's top (c = 0).
  struct Case {
    float entryY, expected;
  };
  for (Case c : {Case{-300, 1}, Case{0, 0.5f}, Case{50, 0}, Case{-600, 0.5f}, Case{-700, -0.5f}}) {
    EXPECT_NEAR(ScrollRectOptimizer::Visibility(0, c.entryY, 100, 600, 100, 100), c.expected, 1e-5) << c.entryY;
  }
}

// Records what it was asked to open.
class RecordingSystem : public platform::System {
 public:
  // Reports success for every address, so a false from TextHyperlink::Open below can come only
  // from its own check of the link.
  bool OpenUrl(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  void SetClipboard(const std::string&) override {}
  bool NetworkReachable() const override { return false; }
  void RequestReview() override {}
  void SetPrivacyConsent(bool) override {}
  bool PushAvailable() const override { return false; }
  std::vector<std::string> opened;
};

TEST(TextHyperlinkOpen, OpensOnlyHttpsAndMail) {
  auto system = std::make_unique<RecordingSystem>();
  // The static pointer does not own the system. It has to be cleared before the local unique_ptr
  // is destroyed at the end of the test, or it would dangle into later tests.
  TextHyperlink::system = system.get();
  EXPECT_TRUE(TextHyperlink::Open("https://example.org/privacy"));
  EXPECT_TRUE(TextHyperlink::Open("mailto:help@example.org"));
  EXPECT_FALSE(TextHyperlink::Open("file:///etc/passwd"));
  EXPECT_FALSE(TextHyperlink::Open("javascript:alert(1)"));
  EXPECT_FALSE(TextHyperlink::Open(""));
  // Two entries for five calls: a refused link must not reach the system at all, not merely return
  // false.
  EXPECT_EQ(system->opened.size(), 2u);
  TextHyperlink::system = nullptr;
}

}  // namespace
}  // namespace paw

namespace paw::testing {
namespace {

TEST_F(UiTest, ADropdownControllerRecordsEachOptionOnceAndIgnoresUnknownOnes) {
  engine::Object& o = ActiveScene().CreateObject("Breed", &canvas->GetObject());
  o.ReplaceTransform<engine::RectTransform>();
  engine::Dropdown& dropdown = o.AddComponent<engine::Dropdown>();
  dropdown.SetOptions({{"Welsh Corgi", {}}, {"Beagle", {}}});
  DropdownController& controller = o.AddComponent<DropdownController>();
  controller._dropdown = &dropdown;

  // Options are numbered from 1 here while indexesToDisable counts from 0. With two options, 0 and
  // 3 fall outside 1..2 and are dropped, as is a name that is not in the list.
  controller.EnableOption(0, false);
  controller.EnableOption(3, false);
  controller.EnableOption("Poodle", false);
  EXPECT_TRUE(controller.indexesToDisable.empty());
  // Number 2 and "Beagle" are the same option, so the second call must find index 1 already
  // recorded and add nothing.
  controller.EnableOption(2, false);
  controller.EnableOption("Beagle", false);
  EXPECT_EQ(controller.indexesToDisable, std::vector<int>{1});
  controller.EnableOption("Beagle", true);
  EXPECT_TRUE(controller.indexesToDisable.empty());
}

// A list of ten entries 100 high in a view 600 high, the eighth chosen and the sixth not to be chosen.
class ScrollListTest : public UiTest {
 protected:
  ScrollListTest() {
    engine::Object& view = ActiveScene().CreateObject("List", &canvas->GetObject());
    view.ReplaceTransform<engine::RectTransform>().SetSizeDelta({400, 600});
    scroll = &view.AddComponent<engine::ScrollRect>();
    engine::Object& content = ActiveScene().CreateObject("Content", &view);
    contentRT = &content.ReplaceTransform<engine::RectTransform>();
    // The content hangs from the view's top edge with its pivot there, so its anchored y is the
    // distance scrolled: 0 at the top and 1000 - 600 = 400 at the end.
    contentRT->SetAnchors({.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 1000}});
    scroll->SetContent(contentRT);
    for (int i = 0; i < 10; ++i) {
      engine::Object& entry = ActiveScene().CreateObject("Entry" + std::to_string(i), &content);
      // The entries' middles lie at -50, -150 and so on to -950, stacked without gaps; the chosen
      // entry 7 is at -750.
      entry.ReplaceTransform<engine::RectTransform>().SetAnchors(
          {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .anchoredPosition = {0, -50 - 100.0f * i}, .sizeDelta = {0, 100}});
      groups.push_back(&entry.AddComponent<engine::CanvasGroup>());
      toggles.push_back(&entry.AddComponent<engine::Toggle>());
    }
    toggles[7]->SetIsOnWithoutNotify(true);
    toggles[5]->SetInteractable(false);
  }
  // Called by the test once the entries exist. The options are set before the next frame, which is
  // when the optimizer gathers the entries.
  ScrollRectOptimizer& AddOptimizer() {
    ScrollRectOptimizer& o = scroll->GetObject().AddComponent<ScrollRectOptimizer>();
    o.fadePaddingTop = o.fadePaddingBottom = 100;
    o.scrollToSelected = true;
    o.checkToggleStatus = true;
    return o;
  }
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* contentRT = nullptr;
  std::vector<engine::CanvasGroup*> groups;
  std::vector<engine::Toggle*> toggles;
};

// Centring entry 7 would need a scroll of 750 - 300 = 450, but the content ends at 400, so the
// list must stop there. The move takes about 0.23 s, which the twenty frames have to cover before
// the end state is checked.
TEST_F(ScrollListTest, TheChosenEntryScrollsIntoTheMiddleAndTheEdgesFadeAllTheWay) {
  ScrollRectOptimizer& optimizer = AddOptimizer();
  EXPECT_FALSE(optimizer.elementsAssigned) << "the entries are gathered a frame later";
  Frames(1);
  ASSERT_TRUE(optimizer.elementsAssigned);
  EXPECT_EQ(optimizer.elementRTs.size(), 10u);
  EXPECT_FALSE(scroll->Enabled()) << "the finger waits while the list scrolls";

  // From 0 to the end of the content (the middle would lie beyond it): 400 in 400 * 0.35 / 600 s.
  std::vector<float> firstAlphas;
  for (int frame = 0; frame < 20; ++frame) {
    Frames(1);
    // Sampled every frame, since the end state alone could not tell a gradual fade from a single
    // update when the scroll stops.
    firstAlphas.push_back(groups[0]->Alpha());
  }
  EXPECT_NEAR(contentRT->AnchoredPosition().y, 400, 1e-3);
  EXPECT_TRUE(scroll->Enabled());
  EXPECT_TRUE(std::any_of(firstAlphas.begin(), firstAlphas.end(), [](float a) { return a > 0.05f && a < 0.95f; }))
      << "the first entry fades as the list moves, not only when it stops";
  // With 400 scrolled, entry 0 has its middle 350 above the view's top, so its visibility is (50 -
  // 350) / 100 = -3. Entries that far out are switched off rather than just drawn clear.
  EXPECT_FALSE(groups[0]->GetObject().ActiveSelf()) << "fully out of view";
  EXPECT_FLOAT_EQ(groups[7]->Alpha(), 1);
  // Entry 5 sits 150 below the view's top, well clear of the fading edge, so the 0.5 comes from
  // its toggle being not interactable and not from the scroll.
  EXPECT_FLOAT_EQ(groups[5]->Alpha(), 0.5f) << "an entry that cannot be chosen is dimmed";
  EXPECT_FLOAT_EQ(optimizer.elementRTs[5]->LocalScale().x, 0.925f);

  // Disabled, the list no longer hears the scroll.
  optimizer.SetEnabled(false);
  // A normalized y of 1 is the top of the list, where entry 0 would be fully visible. That it
  // stays inactive shows the handler is gone.
  scroll->SetNormalizedPosition({0, 1});
  EXPECT_FALSE(groups[0]->GetObject().ActiveSelf());
  optimizer.SetEnabled(true);
  Frames(2);
  scroll->SetNormalizedPosition({0, 1});
  EXPECT_TRUE(groups[0]->GetObject().ActiveSelf()) << "enabled again, it follows the scroll";
}

TEST_F(UiTest, AToggleEventHelperReportsTheToggleThatTurnsOn) {
  auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(8);
  // Added last so that pop_back below removes this sink and leaves the logger's own ones. It must
  // come off before the test ends, because the default logger is shared by the whole process.
  spdlog::default_logger()->sinks().push_back(sink);
  engine::Object& tabs = ActiveScene().CreateObject("Tabs", &canvas->GetObject());
  tabs.ReplaceTransform<engine::RectTransform>();
  // Kept inactive while it is built, so that the helper registers its toggles only on activation,
  // when _toggles is filled and the listener is attached.
  tabs.SetActive(false);
  tabs.AddComponent<engine::ToggleGroup>();
  engine::ToggleGroup& other =
      ActiveScene().CreateObject("Other", &canvas->GetObject()).AddComponent<engine::ToggleGroup>();
  ToggleEventHelper& helper = tabs.AddComponent<ToggleEventHelper>();
  std::vector<engine::Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    engine::Object& t = ActiveScene().CreateObject("Tab" + std::to_string(i), &tabs);
    t.ReplaceTransform<engine::RectTransform>();
    toggles.push_back(&t.AddComponent<engine::Toggle>());
  }
  // This toggle already belongs to a group when the helper takes it over, which is what brings the
  // single warning checked below.
  toggles[2]->SetGroup(&other);
  helper._toggles = toggles;
  std::vector<engine::Toggle*> reported;
  engine::Subscription s = helper.onActiveTogglesChanged.Subscribe([&](engine::Toggle* t) { reported.push_back(t); });
  tabs.SetActive(true);
  spdlog::default_logger()->sinks().pop_back();
  const auto logged = sink->last_formatted();
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("ToggleEventHelper is trying to register a Toggle that is a member of another group."),
            std::string::npos);
  EXPECT_EQ(toggles[2]->Group(), helper._toggleGroup) << "taken into the helper's group all the same";

  toggles[1]->SetIsOn(true);
  // Turning on toggle 2 turns toggle 1 off through the shared group. Only the toggles that go on
  // are reported, so the list has two entries and not three.
  toggles[2]->SetIsOn(true);
  EXPECT_EQ(reported, (std::vector<engine::Toggle*>{toggles[1], toggles[2]}));
  EXPECT_FALSE(toggles[1]->IsOn()) << "one group: the last one on wins";

  tabs.SetActive(false);
  // Disabling releases every toggle, and toggle 2 does not go back to the group it came from.
  for (engine::Toggle* t : toggles) EXPECT_EQ(t->Group(), nullptr);
  toggles[0]->SetIsOn(true);
  EXPECT_EQ(reported.size(), 2u) << "disabled, it reports nothing";
}

TEST_F(UiTest, AToggleHelperShowsOneOfItsGroupsAndABackgroundTileScrollsWithoutEnd) {
  engine::Object& o = ActiveScene().CreateObject("Sex", &canvas->GetObject());
  engine::RectTransform& tile = o.ReplaceTransform<engine::RectTransform>();
  ToggleHelper& helper = o.AddComponent<ToggleHelper>();
  helper.groupEnabled = &ActiveScene().CreateObject("Male", &o);
  helper.groupDisabled = &ActiveScene().CreateObject("Female", &o);
  for (bool status : {true, false}) {
    helper.Switch(status);
    EXPECT_EQ(helper.groupEnabled->ActiveSelf(), status);
    EXPECT_EQ(helper.groupDisabled->ActiveSelf(), !status);
  }

  // Starts away from the origin so that the check after activation proves the tile is put back to
  // zero.
  tile.SetAnchoredPosition({30, 30});
  o.SetActive(false);
  BackgroundTile& background = o.AddComponent<BackgroundTile>();
  // The tile moves against the offset at 0.5 tiles a second, which is 100 left and 50 down. After
  // 2.5 s it has covered 1.25 tiles; the whole one is dropped and 0.25 * 200 = 50 remains. The
  // tolerances allow for the frame steps.
  background.tileOffset = {200, 100};
  background.speed = 0.5f;  // a tile in two seconds
  o.SetActive(true);
  EXPECT_EQ(tile.AnchoredPosition(), glm::vec2(0, 0));
  RunFor(1);
  EXPECT_NEAR(tile.AnchoredPosition().x, -100, 2);
  EXPECT_NEAR(tile.AnchoredPosition().y, -50, 1);
  RunFor(1.5);
  EXPECT_NEAR(tile.AnchoredPosition().x, -50, 2) << "restarted from the start";
  o.SetActive(false);
  const glm::vec2 stopped = tile.AnchoredPosition();
  RunFor(0.5);
  EXPECT_EQ(tile.AnchoredPosition(), stopped);
}

TEST_F(UiTest, ATextSizerResizesOnlyTheAxesItIsGiven) {
  engine::Object& o = ActiveScene().CreateObject("Bio", &canvas->GetObject());
  engine::RectTransform& rect = o.ReplaceTransform<engine::RectTransform>();
  rect.SetSizeDelta({400, 300});
  engine::Text& text = o.AddComponent<engine::Text>();
  engine::TextFormat format;
  // The order is left, top, right, bottom: the height becomes 6 + 4 = 10 and the width 10 + 14 =
  // 24.
  format.margins = {10, 6, 14, 4};
  text.SetStyle(format);
  TextSizer& sizer = o.AddComponent<TextSizer>();
  sizer.verticalResize = true;
  sizer.Refresh();
  // Without a shaper the text has no bounds, so only the margins remain.
  EXPECT_EQ(rect.Size(), glm::vec2(400, 10));
  // Until this is set the width keeps its 400, even though Refresh has already changed the height.
  sizer.horizontalResize = true;
  sizer.Refresh();
  EXPECT_EQ(rect.Size(), glm::vec2(24, 10));
}

}  // namespace
}  // namespace paw::testing
