// The tooltip's placement and life, and the gem-price confirm that cannot be tapped while it pops in.
#include "game/ui/popups.h"

#include <gmock/gmock.h>

#include "engine/canvas/text.h"
#include "ui_fixture.h"

namespace paw::testing {
namespace {

// Adds a shortcut for building interface objects, since the widgets under test work on
// RectTransforms and are wired by hand here.
class PopupsTest : public UiTest {
 protected:
  // Without a parent the new object hangs directly under the canvas, so its anchored position is
  // measured in the root's space.
  engine::RectTransform& Rect(const std::string& name, engine::Object* parent = nullptr) {
    engine::Object& o = ActiveScene().CreateObject(name, parent ? parent : &canvas->GetObject());
    return o.ReplaceTransform<engine::RectTransform>();
  }
};

TEST_F(PopupsTest, TheTooltipHangsByItsTargetAndLeavesAfterItsLifetime) {
  engine::RectTransform& target = Rect("Capacity");
  engine::RectTransform& bubble = Rect("PopupInfo");
  engine::RectTransform& arrow = Rect("Arrow", &bubble.GetObject());
  PopupInfo& info = bubble.GetObject().AddComponent<PopupInfo>();
  info.RT = &bubble;
  info.arrowRT = &arrow;
  info.CG = &bubble.GetObject().AddComponent<engine::CanvasGroup>();
  // Starts hidden, so that the later active checks prove that Show itself turned the bubble on.
  bubble.GetObject().SetActive(false);

  // The comparison is case-sensitive: lower-case "up" falls through to the placement below. The
  // pivot is then the bubble's top centre and its offset is -65, so the bubble hangs down from the
  // target.
  info.SetLocation("up");
  info.SetTarget(target);
  EXPECT_EQ(bubble.GetObject().Parent(), &target.GetObject());
  EXPECT_EQ(bubble.Pivot(), glm::vec2(0.5f, 1)) << "only \"UP\" puts it above";
  EXPECT_EQ(bubble.AnchoredPosition(), glm::vec2(0, -65));
  info.SetLocation("UP");
  info.SetTarget(target);
  // Above the target everything is mirrored: the anchor is the target's top edge, the offset is
  // +65 and the arrow is turned by half a circle to point down.
  EXPECT_EQ(bubble.AnchorMin(), glm::vec2(0.5f, 1));
  EXPECT_EQ(bubble.AnchoredPosition(), glm::vec2(0, 65));
  EXPECT_NEAR(arrow.LocalEulerAngles().z, 180, 1e-3);

  info.Show(8);
  // The 8 passed to Show is not the whole time on screen. The bubble is still active at 9.0 s and
  // gone at 9.2 s, so about 1.1 s come on top.
  RunFor(9.0);
  EXPECT_TRUE(bubble.GetObject().ActiveSelf());
  RunFor(0.2);
  EXPECT_FALSE(bubble.GetObject().ActiveSelf()) << "gone 9.1 s after it showed";
}

TEST_F(PopupsTest, AFingerClosesTheTooltipOnlyOnceItHasGrownIn) {
  engine::RectTransform& bubble = Rect("PopupInfo");
  PopupInfo& info = bubble.GetObject().AddComponent<PopupInfo>();
  info.RT = &bubble;
  info.CG = &bubble.GetObject().AddComponent<engine::CanvasGroup>();
  bubble.GetObject().SetActive(false);

  info.HideOnFinger();
  EXPECT_FALSE(bubble.GetObject().ActiveSelf()) << "a closed tooltip stays closed";
  info.Show(8);
  // The finger comes one frame after Show and must be dropped, not remembered. An accepted close
  // takes 0.3 s, so the bubble would already be gone at the check 0.45 s later.
  Frames(1);
  info.HideOnFinger();
  RunFor(0.45);
  EXPECT_TRUE(bubble.GetObject().ActiveSelf()) << "still popping in";
  // About 0.95 s after Show the pop-in is over, so the same call now closes the bubble.
  RunFor(0.5);
  info.HideOnFinger();
  RunFor(0.35);
  EXPECT_FALSE(bubble.GetObject().ActiveSelf()) << "closed 0.3 s after the finger, long before its 8 s";
}

TEST_F(PopupsTest, TheOneFramePlacementHangsTheBubbleByTheTargetInRootSpace) {
  // A target 100 high whose centre is 300 right of and 200 above the root's centre.
  engine::RectTransform& target = Rect("Capacity");
  target.SetSizeDelta({200, 100});
  target.SetAnchoredPosition({300, 200});
  engine::RectTransform& bubble = Rect("PopupInfo");
  bubble.SetSizeDelta({400, 160});
  engine::RectTransform& arrow = Rect("Arrow", &bubble.GetObject());
  PopupInfo& info = bubble.GetObject().AddComponent<PopupInfo>();
  info.RT = &bubble;
  info.arrowRT = &arrow;
  info.CG = &bubble.GetObject().AddComponent<engine::CanvasGroup>();
  Frames(1);
  struct Case {
    const char* location;
    float y;
    float arrowTurn;
  };
  // Both heights are centre to centre: the target's centre at 200, half its height (50), half the
  // bubble's (80) and a gap of 65. That gives 395 above the target and 5 below it.
  for (const Case& c : {Case{"UP", 200 + 50 + 80 + 65, 180}, Case{"DOWN", 200 - 50 - 80 - 65, 0}}) {
    info.SetLocation(c.location);
    info.SetTargetAsync(target);
    // The second case starts from the first one's 395, so this also shows that the old place is
    // kept until the frame has passed.
    EXPECT_NE(bubble.AnchoredPosition().y, c.y) << "not before the next frame";
    Frames(1);
    // Unlike SetTarget, this form does not move the bubble under the target; it converts the
    // target's position into the bubble's own parent space.
    EXPECT_EQ(bubble.GetObject().Parent(), &canvas->GetObject()) << "left where it is";
    EXPECT_NEAR(bubble.AnchoredPosition().x, 300, 1e-3) << c.location;
    EXPECT_NEAR(bubble.AnchoredPosition().y, c.y, 1e-3) << c.location;
    EXPECT_NEAR(arrow.LocalEulerAngles().z, c.arrowTurn, 1e-3) << c.location;
    EXPECT_EQ(arrow.AnchoredPosition(), glm::vec2(0, 0));
  }
}

TEST_F(PopupsTest, TheConfirmBuysOnceAndOnlyAfterThePopIn) {
  engine::RectTransform& rect = Rect("PopupPrompt");
  PopupPrompt& prompt = rect.GetObject().AddComponent<PopupPrompt>();
  prompt.RT = &rect;
  prompt.CG = &rect.GetObject().AddComponent<engine::CanvasGroup>();
  prompt.textPrice = &Rect("Price", &rect.GetObject()).GetObject().AddComponent<engine::Text>();
  engine::RectTransform& row = Rect("Row");
  engine::RectTransform& other = Rect("Close");
  std::vector<engine::Object*> bought;
  // A negative price marks an object that is not a row for sale. Only the row has a price here,
  // which the last check relies on.
  prompt.getPrice = [&](engine::Object* o) { return o == &row.GetObject() ? 120 : -1; };
  prompt.attemptToBuy = [&](engine::Object* o) { bought.push_back(o); };
  rect.GetObject().SetActive(false);

  prompt.Show(&row.GetObject());
  EXPECT_EQ(prompt.textPrice->String(), "120");
  // Confirm is refused at 0.15 s and accepted at 0.35 s, so the pop-in has to end between the two.
  RunFor(0.15);
  prompt.Confirm();
  EXPECT_TRUE(bought.empty()) << "refused during the pop-in";
  RunFor(0.2);
  prompt.Confirm();
  // A double tap with no frame in between: the first call has to shut the prompt for further
  // purchases at once, not when its closing animation ends.
  prompt.Confirm();
  EXPECT_THAT(bought, ::testing::ElementsAre(&row.GetObject()));
  RunFor(0.3);
  EXPECT_FALSE(rect.GetObject().ActiveSelf());

  prompt.SetButton(&other.GetObject());
  EXPECT_EQ(prompt.textPrice->String(), "120") << "a button that is not a row leaves the price";
}

TEST_F(UiTest, ACutoutOverTheInterfaceBringsTheSafeAreaDown) {
  engine::Object& safe = ActiveScene().CreateObject("SafeArea", &canvas->GetObject());
  engine::RectTransform& area = safe.ReplaceTransform<engine::RectTransform>();
  area.Stretch();
  engine::Object& bar = ActiveScene().CreateObject("Bar", &safe);
  engine::RectTransform& barRect = bar.ReplaceTransform<engine::RectTransform>();
  // The values are anchor minimum, anchor maximum, pivot, position and size. This bar spans the
  // full width and takes the top 100 units.
  barRect.SetAnchors({{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}});
  engine::Object& dock = ActiveScene().CreateObject("Dock", &safe);
  engine::RectTransform& dockRect = dock.ReplaceTransform<engine::RectTransform>();
  // The dock stretches between two different anchor heights while the badge below sits on a single
  // point, so the two show both ways of compensating.
  dockRect.SetAnchors({{0, 0}, {1, 0.2f}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  engine::Object& badge = ActiveScene().CreateObject("Badge", &safe);
  engine::RectTransform& badgeRect = badge.ReplaceTransform<engine::RectTransform>();
  badgeRect.SetAnchors({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {50, 50}});

  canvas->Refresh();  // the root takes the screen's size
  engine::Object& o = ActiveScene().CreateObject("UIManager");
  // Kept inactive until the hooks and lists are filled, because the layout is worked out when the
  // object is switched on.
  o.SetActive(false);
  UIManager& manager = o.AddComponent<UIManager>();
  manager.safeAreaRT = &area;
  manager.noGoInterfaceElements = {&barRect};
  manager.offsetCompensationElements = {&dockRect, &badgeRect};
  // The cutout covers heights 1880 to 1920, measured from the bottom, and so overlaps the bar at
  // 1820 to 1920. That overlap is what makes the safe area move.
  manager.screenCutouts = [] { return std::vector<engine::Rect>{{{400, 1880}, {280, 40}}}; };
  manager.screenSafeArea = [] { return engine::Rect{{0, 0}, {1080, 1820}}; };
  manager.screenHeight = [] { return 1920.0f; };
  o.SetActive(true);
  // b = round((1920 * 1820 / 1920 - 1920) * 1.1) = -110
  EXPECT_FLOAT_EQ(area.OffsetMax().y, -110);
  // Elements on the compensation list must not follow the area down. The stretched dock gets its
  // top edge raised by 110, and the point-anchored badge is moved as a whole, from 300 to 410.
  EXPECT_FLOAT_EQ(dockRect.OffsetMax().y, 110);
  EXPECT_FLOAT_EQ(badgeRect.AnchoredPosition().y, 410);
}

}  // namespace
}  // namespace paw::testing
