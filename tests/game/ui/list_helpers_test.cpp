// The list, text and link helpers: the fading rule of a scroll list, which links may open, and the
// dropdown's disabled options.
#include "game/ui/list_helpers.h"

#include <gtest/gtest.h>

#include "engine/canvas/dropdown.h"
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
  TextHyperlink::system = system.get();
  EXPECT_TRUE(TextHyperlink::Open("https://example.org/privacy"));
  EXPECT_TRUE(TextHyperlink::Open("mailto:help@example.org"));
  EXPECT_FALSE(TextHyperlink::Open("file:///etc/passwd"));
  EXPECT_FALSE(TextHyperlink::Open("javascript:alert(1)"));
  EXPECT_FALSE(TextHyperlink::Open(""));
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

  controller.EnableOption(0, false);
  controller.EnableOption(3, false);
  controller.EnableOption("Poodle", false);
  EXPECT_TRUE(controller.indexesToDisable.empty());
  controller.EnableOption(2, false);
  controller.EnableOption("Beagle", false);
  EXPECT_EQ(controller.indexesToDisable, std::vector<int>{1});
  controller.EnableOption("Beagle", true);
  EXPECT_TRUE(controller.indexesToDisable.empty());
}

TEST_F(UiTest, ATextSizerResizesOnlyTheAxesItIsGiven) {
  engine::Object& o = ActiveScene().CreateObject("Bio", &canvas->GetObject());
  engine::RectTransform& rect = o.ReplaceTransform<engine::RectTransform>();
  rect.SetSizeDelta({400, 300});
  engine::Text& text = o.AddComponent<engine::Text>();
  engine::TextFormat format;
  format.margins = {10, 6, 14, 4};
  text.SetStyle(format);
  TextSizer& sizer = o.AddComponent<TextSizer>();
  sizer.verticalResize = true;
  sizer.Refresh();
  // Without a shaper the text has no bounds, so only the margins remain.
  EXPECT_EQ(rect.Size(), glm::vec2(400, 10));
  sizer.horizontalResize = true;
  sizer.Refresh();
  EXPECT_EQ(rect.Size(), glm::vec2(24, 10));
}

}  // namespace
}  // namespace paw::testing
