#include <string>
#include <vector>

#include "canvas_fixture.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"

namespace engine::testing {
namespace {

class ControlsTest : public CanvasTest {
 protected:
  Button& MakeButton(const std::string& name, glm::vec2 at, Object* parent = nullptr) {
    Image& image = MakeImage(name, at, {200, 100}, parent);
    Button& button = image.GetObject().AddComponent<Button>();
    subscriptions.push_back(button.onClick.Subscribe([this, name] { clicks.push_back(name); }));
    return button;
  }

  // A vertical list 400 x 400 at the screen's centre whose content, 1000 high, starts at its top.
  ScrollRect& MakeList() {
    Image& view = MakeImage("View", {0, 0}, {400, 400});
    view.GetObject().AddComponent<Mask>();
    RectTransform& content = MakeRect("Content", {0, 0}, {400, 1000}, &view.GetObject(), {0.5f, 1});
    content.SetPivot({0.5f, 1});
    ScrollRect& scroll = view.GetObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.SetContent(&content);
    return scroll;
  }

  std::vector<std::string> clicks;
  std::vector<Subscription> subscriptions;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenTheFingerLiftsOverIt) {
  Button& play = MakeButton("Play", {0, 0});
  Tap({540, 960});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));

  // Down on it, away and up elsewhere: no click, and the pressed look ends on the way out.
  Down({540, 960});
  EXPECT_TRUE(play.IsPressed());
  MoveTo({540, 200});
  EXPECT_FALSE(play.IsPressed());
  Up({540, 200});
  EXPECT_EQ(clicks.size(), 1u);

  // Not interactable, or in a group that is not: no click.
  play.SetInteractable(false);
  Tap({540, 960});
  play.SetInteractable(true);
  play.GetObject().AddComponent<CanvasGroup>().SetInteractable(false);
  Tap({540, 960});
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ControlsTest, ADragThatStartsOnAButtonInAScrollViewScrollsAndCancelsTheClick) {
  ScrollRect& scroll = MakeList();
  Button& row = MakeButton("Row", {0, -50}, &scroll.Content()->GetObject());
  row.Rect().SetAnchors({{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -50}, {200, 100}});
  const glm::vec2 onRow{540, 960 + 200 - 50};
  EXPECT_EQ(HitAt(onRow), "Row");

  // A small wobble below the threshold is still a click.
  Down(onRow);
  MoveTo(onRow + glm::vec2(0, kDragThreshold - 5));
  Up(onRow + glm::vec2(0, kDragThreshold - 5));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Row"}));

  Down(onRow);
  MoveTo(onRow + glm::vec2(0, 30));
  EXPECT_FALSE(row.IsPressed());  // the view took the press
  MoveTo(onRow + glm::vec2(0, 130));
  EXPECT_TRUE(scroll.Dragging());
  Up(onRow + glm::vec2(0, 130));
  EXPECT_EQ(clicks.size(), 1u);
  // The content followed the finger from the point where the drag began.
  EXPECT_NEAR(scroll.Content()->AnchoredPosition().y, 130 - 30, 1e-3f);
}

TEST_F(ControlsTest, ScrollInertiaSlowsToRestAndElasticEdgesSpringBack) {
  ScrollRect& scroll = MakeList();
  RectTransform& content = *scroll.Content();
  constexpr float kDt = 1.0f / 60;

  // Flung up at 1500 a second: it glides, slows, and stops within the content's 600 of travel.
  scroll.SetVelocity({0, 1500});
  for (int i = 0; i < 60 * 10; ++i) scroll.Step(kDt);
  EXPECT_EQ(scroll.Velocity(), glm::vec2(0, 0));
  const float rest = content.AnchoredPosition().y;
  EXPECT_GT(rest, 300);
  EXPECT_LE(rest, 600 + 1e-3f);
  EXPECT_NEAR(scroll.NormalizedPosition().y, 1 - rest / 600, 1e-4f);

  // Flung far past the end: it overshoots, then the spring brings it back to the end exactly.
  scroll.SetVelocity({0, 6000});
  float furthest = 0;
  for (int i = 0; i < 60 * 10; ++i) {
    scroll.Step(kDt);
    furthest = std::max(furthest, content.AnchoredPosition().y);
  }
  EXPECT_GT(furthest, 600);
  EXPECT_NEAR(content.AnchoredPosition().y, 600, 1e-3f);
  EXPECT_NEAR(scroll.NormalizedPosition().y, 0, 1e-4f);

  // Clamped: never past the end.
  scroll.movement = ScrollRect::Movement::kClamped;
  scroll.SetNormalizedPosition({0, 1});
  scroll.SetVelocity({0, -6000});
  for (int i = 0; i < 60 * 10; ++i) {
    scroll.Step(kDt);
    EXPECT_GE(content.AnchoredPosition().y, -1e-3f);
  }
  EXPECT_EQ(scroll.Velocity(), glm::vec2(0, 0));
}

TEST_F(ControlsTest, TogglesInAGroupKeepExactlyOneOn) {
  Object& holder = MakeRect("Tabs", {0, 0}, {600, 100}).GetObject();
  ToggleGroup& group = holder.AddComponent<ToggleGroup>();
  std::vector<Toggle*> tabs;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    Image& image = MakeImage("Tab" + std::to_string(i), {-200.0f + 200 * i, 0}, {180, 100}, &holder);
    Toggle& toggle = image.GetObject().AddComponent<Toggle>();
    toggle.SetGroup(&group);
    subscriptions.push_back(toggle.onValueChanged.Subscribe(
        [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? " on" : " off")); }));
    tabs.push_back(&toggle);
  }
  Frames(1);  // the group starts: with none on, the first turns on
  EXPECT_TRUE(tabs[0]->IsOn());
  changes.clear();

  Tap({540 + 200, 960});
  EXPECT_EQ(changes, (std::vector<std::string>{"0 off", "2 on"}));
  EXPECT_EQ(group.ActiveToggle(), tabs[2]);
  // Tapping the one that is on leaves it on.
  Tap({540 + 200, 960});
  EXPECT_TRUE(tabs[2]->IsOn());
  EXPECT_EQ(changes.size(), 2u);

  // Without notice: the group still switches, but nobody hears of it.
  changes.clear();
  tabs[1]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(changes.empty());
  EXPECT_FALSE(tabs[2]->IsOn());
  group.allowSwitchOff = true;
  tabs[1]->SetIsOn(false);
  EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerInWholeNumbers) {
  Image& track = MakeImage("Age", {0, 0}, {1000, 60});
  RectTransform& fill = MakeRect("Fill", {0, 0}, {0, 0}, &track.GetObject());
  Slider& slider = track.GetObject().AddComponent<Slider>();
  slider.SetRange(0, 100);
  slider.SetWholeNumbers(true);
  slider.SetFillRect(&fill);
  std::vector<float> values;
  subscriptions.push_back(slider.onValueChanged.Subscribe([&values](float v) { values.push_back(v); }));

  Down({40 + 123, 960});  // 12.3 % along
  EXPECT_EQ(slider.Value(), 12);
  MoveTo({40 + 131, 960});  // a slider follows moves smaller than the drag threshold
  EXPECT_EQ(slider.Value(), 13);
  MoveTo({40 + 900, 960 + 30});
  Up({40 + 900, 960 + 30});
  EXPECT_EQ(values, (std::vector<float>{12, 13, 90}));
  EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.9f);

  slider.SetValueWithoutNotify(140);
  EXPECT_EQ(slider.Value(), 100);
  EXPECT_EQ(values.size(), 3u);
}

TEST_F(ControlsTest, AFocusedFieldTakesTypingKeepsReturnAndEscapeAndEndsItsEdit) {
  Image& box = MakeImage("Name", {0, 0}, {600, 100});
  InputField& field = box.GetObject().AddComponent<InputField>();
  field.SetCharacterLimit(5);
  std::vector<std::string> log;
  subscriptions.push_back(field.onSubmit.Subscribe([&log](const std::string& t) { log.push_back("submit " + t); }));
  subscriptions.push_back(field.onEndEdit.Subscribe([&log](const std::string& t) { log.push_back("end " + t); }));

  // Without the focus, Return is the back key's, and typing goes nowhere.
  EXPECT_FALSE(events.HandleKey(SDLK_RETURN));
  EXPECT_FALSE(events.TypeText("x"));

  Tap({540, 960});
  ASSERT_TRUE(field.IsFocused());
  EXPECT_TRUE(events.TypeText("Bé\nla\xff"));  // a line break and a stray byte are dropped
  EXPECT_EQ(field.String(), "Béla");
  EXPECT_TRUE(events.TypeText("!?"));  // cut at five characters
  EXPECT_EQ(field.String(), "Béla!");
  EXPECT_TRUE(events.TypeText("ckberry"));
  EXPECT_EQ(field.String(), "Béla!");
  EXPECT_TRUE(events.HandleKey(SDLK_BACKSPACE));
  EXPECT_TRUE(events.HandleKey(SDLK_LEFT));
  EXPECT_TRUE(events.HandleKey(SDLK_LEFT));
  EXPECT_TRUE(events.HandleKey(SDLK_BACKSPACE));  // removes the two-byte é whole
  EXPECT_EQ(field.String(), "Bla");
  EXPECT_TRUE(events.HandleKey(SDLK_RETURN));
  EXPECT_EQ(log, (std::vector<std::string>{"submit Bla", "end Bla"}));
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(events.Selected(), nullptr);

  // Escape gives back the text the edit began with; a tap elsewhere ends an edit too.
  Tap({540, 960});
  events.TypeText("x");
  EXPECT_TRUE(events.HandleKey(SDLK_ESCAPE));
  EXPECT_EQ(field.String(), "Bla");
  Tap({540, 960});
  Tap({100, 100});
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(log.back(), "end Bla");

  field.SetTextWithoutNotify("Rex");
  EXPECT_EQ(field.String(), "Rex");
}

TEST_F(ControlsTest, ADropdownListsItsOptionsAndChoosesOne) {
  Image& box = MakeImage("Breed", {0, 0}, {400, 100});
  Dropdown& dropdown = box.GetObject().AddComponent<Dropdown>();
  RectTransform& list = MakeRect("List", {0, -300}, {400, 500}, &box.GetObject());
  list.GetObject().AddComponent<Canvas>();
  RectTransform& content = MakeRect("Content", {0, 0}, {400, 500}, &list.GetObject());
  int made = 0;
  dropdown.SetList(
      &list.GetObject(), &content.GetObject(), [&](Object& parent, int index, const Dropdown::Option&) -> Toggle& {
        ++made;
        Image& item = MakeImage("Item" + std::to_string(index), {0, 200.0f - 100 * index}, {400, 100}, &parent);
        return item.GetObject().AddComponent<Toggle>();
      });
  dropdown.SetOptions({{"Beagle", {}}, {"Corgi", {}}, {"Pug", {}}});
  std::vector<int> chosen;
  subscriptions.push_back(dropdown.onValueChanged.Subscribe([&chosen](int v) { chosen.push_back(v); }));

  Tap({540, 960});
  ASSERT_TRUE(dropdown.IsExpanded());
  EXPECT_EQ(made, 3);
  // The list is above everything; option 2 sits 100 below the list's centre.
  Tap({540, 960 - 300 - 0});
  EXPECT_EQ(chosen, (std::vector<int>{2}));
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_FALSE(list.GetObject().ActiveSelf());

  // Opened again and dismissed by a tap beside the list: nothing chosen.
  Tap({540, 960});
  Tap({100, 1800});
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(chosen.size(), 1u);
  dropdown.SetValueWithoutNotify(0);
  EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(ControlsTest, LongPressFiresOnceWhileHeldOverTheButton) {
  Button& button = MakeButton("Boost", {0, 0});
  int longPresses = 0;
  subscriptions.push_back(button.onLongPress.Subscribe([&longPresses] { ++longPresses; }));
  Touch touch;
  touch.Press(kMouseFinger, {540, 960});
  for (int frame = 0; frame < 60; ++frame) {
    now += 1.0 / 60;
    touch.Update(now);
    events.Process(touch, now);
  }
  EXPECT_EQ(longPresses, 1);
  touch.Release(kMouseFinger);
  now += 1.0 / 60;
  touch.Update(now);
  events.Process(touch, now);
  EXPECT_EQ(clicks.size(), 1u);  // a plain click still follows unless the long press cancels it
}

}  // namespace
}  // namespace engine::testing
