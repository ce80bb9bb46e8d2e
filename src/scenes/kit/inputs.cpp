// The kit's controls that are not buttons: switches, the paw slider, text fields and dropdowns.
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "scenes/kit/kit_internal.h"

namespace paw::kit {

namespace {

constexpr float kKnobSlideSeconds = 0.18f;

constexpr float kPressSeconds = 0.1f, kReleaseSeconds = 0.2f;  // as a button's

// The press motion of a control that is not a button (a switch, a slider, a field, a dropdown): its face
// sinks while a finger is down on it, and, with soundOnDown, the button sound plays as the finger lands.
class PressMotion : public engine::Component,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler,
                    public engine::PointerExitHandler {
 public:
  // The face need not belong to the object that gets the pointer events: the slider sinks its knob
  // and the dropdown its arrow. A null face leaves out the motion, and a null control counts as
  // interactable.
  engine::Shape* face = nullptr;
  engine::Selectable* control = nullptr;
  bool soundOnDown = true;

  void OnPointerDown(engine::PointerEventData&) override {
    // A disabled control neither sinks nor sounds. The releases below are not tested this way, so
    // a control disabled while held still comes back up.
    if (control != nullptr && !control->IsInteractable()) return;
    if (soundOnDown) PlayPress();
    SinkTo(1, kPressSeconds);
  }
  void OnPointerUp(engine::PointerEventData&) override { SinkTo(0, kReleaseSeconds); }
  // A finger that slides off raises the face without waiting for it to lift.
  void OnPointerExit(engine::PointerEventData&) override { SinkTo(0, kReleaseSeconds); }

 protected:
  void OnDisable() override {
    // Hiding the control in mid-press would otherwise leave the face sunk when it is shown again,
    // so it is reset at once rather than tweened.
    tween_.Kill();
    if (face != nullptr) face->SetPressed(0);
  }

 private:
  void SinkTo(float pressed, float seconds) {
    if (face == nullptr) return;
    // Press and release write the same value, so the earlier tween must stop first. The new one
    // starts from the face's present depth, which lets a quick tap turn round halfway without a
    // jump.
    tween_.Kill();
    engine::Shape* shape = face;
    tween_ =
        engine::To<float>(
            *face, [shape] { return shape->Pressed(); }, [shape](float v) { shape->SetPressed(v); }, pressed, seconds)
            .Ease(engine::Ease::OutCubic)
            .Unscaled();
  }
  engine::Tween tween_;
};

PressMotion& AddPressMotion(engine::Object& object, engine::Shape* face, engine::Selectable* control,
                            bool soundOnDown) {
  PressMotion& motion = object.AddComponent<PressMotion>();
  motion.face = face;
  motion.control = control;
  motion.soundOnDown = soundOnDown;
  return motion;
}

// The switch's look for a state: green with the knob right and "ON", or purple with the knob left and "OFF".
// The knob slides there, or jumps when set silently.
void LookOfSwitch(engine::Object& object, bool on, bool slide) {
  // The size delta equals the switch's size only when its anchors meet in a point, so a switch
  // must be given a fixed size rather than a stretched Place. The parts are found by the names
  // Switch gives them.
  const glm::vec2 size = RectOf(object)->SizeDelta();
  const float h = size.y;
  // Must agree with the knob size in Switch. For a 180 by 80 switch the knob is 88, so it travels
  // from 0 to 92.
  const float knob = h + 8;
  if (auto* face = object.GetComponent<engine::Shape>()) {
    engine::ShapeStyle s = ButtonStyle(on ? Tone::Green : Tone::Purple, h);
    s.radius = engine::ShapeStyle::kPill;
    face->SetStyle(s);
  }
  if (engine::Object* k = object.Find("Knob")) {
    engine::RectTransform* knobRect = RectOf(*k);
    const float x = on ? size.x - knob : 0;
    // Stops a slide still under way, which would go on moving the knob after a jump or against a
    // new slide.
    engine::KillTweens(*knobRect);
    if (slide) {
      engine::AnchorMoveX(*knobRect, x, kKnobSlideSeconds).Ease(engine::Ease::OutCubic).Unscaled();
    } else {
      knobRect->SetAnchoredPositionX(x);
    }
  }
  if (engine::Object* label = object.Find("Label")) {
    auto* text = label->GetComponent<engine::Text>();
    text->SetText(on ? "ON" : "OFF");
    text->SetStyle(OnColour(type::kCaption, ColoursOf(on ? Tone::Green : Tone::Purple).line));
    // The text keeps to the side the knob has left. When on, with an 88 knob, it shifts by (16 -
    // 88) / 2 = -36 and is 104 narrower than the switch. Position and size are enough here, as the
    // label already has the stretched anchors of a Fill.
    const Place fill = Fill(on ? glm::vec4(16, kLip, knob, 0) : glm::vec4(knob, kLip, 16, 0));
    text->Rect().SetAnchoredPosition(fill.position);
    text->Rect().SetSizeDelta(fill.size);
  }
}

constexpr float kFieldRadius = 30;
constexpr float kFieldPadding = 28;

// Focus changes just the outline, to a thicker gold one, so the face keeps its place and size.
engine::ShapeStyle FieldStyle(bool focused) {
  engine::ShapeStyle s = BoxStyle(0xFFFFFF, 0xFFFDF6, kFieldRadius);
  s.lipHeight = 0;
  s.outlineColour = Hex(focused ? ColoursOf(Tone::Gold).bottom : colour::kInk);
  s.outlineWidth = focused ? 7 : kLine;
  return s;
}

engine::TextFormat FieldText() {
  engine::TextFormat f = OnCream(type::kBody);
  f.align = engine::TextAlign::kLeft;
  f.richText = false;  // a player's words are never markup
  f.wrap = false;
  return f;
}
}  // namespace

engine::Toggle& Switch(engine::Object& parent, std::string name, const Place& place, bool on,
                       const std::function<void(bool)>& onChange, bool pressSound) {
  engine::RectTransform& rect = Node(parent, std::move(name), place);
  engine::Shape& face = rect.GetObject().AddComponent<engine::Shape>();
  face.SetTouchPadding(TouchPad(place.size));
  engine::Toggle& toggle = rect.GetObject().AddComponent<engine::Toggle>();
  toggle.SetTargetGraphic(&face);
  // Set before anything subscribes and without notifying, so building a switch neither sounds nor
  // calls onChange.
  toggle.SetIsOnWithoutNotify(on);
  const float knob = place.size.y + 8;
  engine::ShapeStyle knobStyle = ButtonStyle(Tone::Cream, knob);
  knobStyle.radius = engine::ShapeStyle::kPill;
  knobStyle.glossHeight = 0;
  engine::Shape& k = ShapeNode(rect.GetObject(), "Knob", At({0, 0.5f}, {0, 0}, glm::vec2(knob)), knobStyle);
  Icon(k.GetObject(), "Paw", "paw", Centre({knob / 2, knob / 2 + 3}, glm::vec2(knob * 0.55f)));
  Label(rect.GetObject(), "Label", "", Fill(), OnColour(type::kCaption));
  // Comes after the knob and label are made, because it looks them up by name. The knob jumps
  // here, as there is no earlier state to slide from.
  LookOfSwitch(rect.GetObject(), on, false);
  engine::Object* object = &rect.GetObject();
  auto& bindings = rect.GetObject().AddComponent<Bindings>();
  // The captures are copies, so the caller's function may go out of scope. The new look is started
  // before onChange runs, and the subscription is kept by the switch's own object.
  bindings.subscriptions.push_back(toggle.onValueChanged.Subscribe([=](bool isOn) {
    LookOfSwitch(*object, isOn, true);
    if (pressSound) PlayPress();
    if (onChange) onChange(isOn);
  }));
  AddPressMotion(rect.GetObject(), &face, &toggle, false);  // the switch sounds as it turns
  return toggle;
}

// For showing a state that did not come from the player: no sound, no onChange and no slide.
void ShowSwitch(engine::Toggle& toggle, bool on) {
  toggle.SetIsOnWithoutNotify(on);
  LookOfSwitch(toggle.GetObject(), on, false);
}

engine::Slider& PawSlider(engine::Object& parent, std::string name, const Place& place, float value,
                          std::function<void(float)> onChange) {
  engine::RectTransform& rect = Node(parent, std::move(name), place);
  engine::Shape& track = rect.GetObject().AddComponent<engine::Shape>();
  track.SetStyle(PillStyle(0x2F1B5C, 0x3A2470, colour::kInk));
  // Widens the touch area by 40 above and below the thin track, and not past its ends.
  track.SetTouchPadding({0, 40, 0, 40});
  engine::Slider& slider = rect.GetObject().AddComponent<engine::Slider>();
  slider.SetTargetGraphic(&track);
  engine::ShapeStyle fill = ButtonStyle(Tone::Blue, place.size.y);
  fill.radius = engine::ShapeStyle::kPill;
  fill.lipHeight = 5;
  fill.outlineWidth = 0;
  fill.shadowColour = glm::vec4(0);
  engine::RectTransform& fillRect = Node(rect.GetObject(), "Fill", Fill());
  fillRect.GetObject().AddComponent<engine::Shape>().SetStyle(fill);
  const float knob = place.size.y * 2.2f;
  engine::RectTransform& handle = Node(rect.GetObject(), "Handle", Fill());
  engine::ShapeStyle k = ButtonStyle(Tone::Gold, knob);
  k.radius = engine::ShapeStyle::kPill;
  // Centred on the handle's left edge at half the track's height. The knob is 2.2 times as tall as
  // the track, so it stands out above and below it.
  engine::Shape& knobShape = ShapeNode(handle.GetObject(), "Knob", Centre({0, place.size.y / 2}, glm::vec2(knob)), k);
  // ShapeNode turns touches off; the knob needs them because it reaches beyond the track.
  knobShape.SetRaycastTarget(true);
  knobShape.SetTouchPadding(glm::vec4((kMinTouch - knob) / 2));
  Icon(knobShape.GetObject(), "Paw", "paw", Centre({knob / 2, knob / 2 + 3}, glm::vec2(knob * 0.55f)));
  // The fill and handle are handed over before the value, so that the first value is set with both
  // in place.
  slider.SetFillRect(&fillRect);
  slider.SetHandleRect(&handle);
  slider.SetValueWithoutNotify(value);
  AddPressMotion(rect.GetObject(), &knobShape, &slider, true);
  // The starting value has been set by now, so onChange hears only later changes. Without a
  // callback no Bindings component is added.
  if (onChange) {
    rect.GetObject().AddComponent<Bindings>().subscriptions.push_back(
        slider.onValueChanged.Subscribe(std::move(onChange)));
  }
  return slider;
}

engine::InputField& Field(engine::Object& parent, std::string name, const Place& place, std::string placeholder,
                          std::function<void(const std::string&)> onSubmit) {
  engine::RectTransform& rect = Node(parent, std::move(name), place);
  engine::Shape& face = rect.GetObject().AddComponent<engine::Shape>();
  face.SetStyle(FieldStyle(false));
  face.SetTouchPadding(TouchPad(place.size));
  engine::InputField& field = rect.GetObject().AddComponent<engine::InputField>();
  field.SetTargetGraphic(&face);
  AddPressMotion(rect.GetObject(), &face, &field, true);
  // The hint and the typed text share the same insets and format, so typing begins where the hint
  // began.
  engine::Text& hint = Label(rect.GetObject(), "Placeholder", std::move(placeholder),
                             Fill({kFieldPadding, 0, kFieldPadding, 0}), FieldText(), Hex(0xB8A0C0));
  engine::Text& text = Label(rect.GetObject(), "Text", "", Fill({kFieldPadding, 0, kFieldPadding, 0}), FieldText(),
                             Hex(colour::kTextOnCream));
  engine::ShapeStyle caretStyle;
  caretStyle.faceTop = caretStyle.faceBottom = Hex(colour::kTextOnCream);
  // A bar 4 wide and half the field's height, a child of the text so that it shares the text's
  // coordinates.
  engine::Shape& caret =
      ShapeNode(text.GetObject(), "Caret", At({0, 0.5f}, {0, 0}, {4, place.size.y * 0.5f}), caretStyle);
  field.SetTextComponent(&text);
  field.SetPlaceholder(&hint);
  field.SetCaret(&caret);
  engine::Shape* facePtr = &face;
  auto& bindings = rect.GetObject().AddComponent<Bindings>();
  engine::InputField* fieldPtr = &field;
  // Asks the field whether it has focus, so a text set by code while nobody is typing keeps the
  // plain outline. onEndEdit below restores that outline when typing is over.
  bindings.subscriptions.push_back(field.onValueChanged.Subscribe(
      [facePtr, fieldPtr](const std::string&) { facePtr->SetStyle(FieldStyle(fieldPtr->IsFocused())); }));
  bindings.subscriptions.push_back(
      field.onEndEdit.Subscribe([facePtr](const std::string&) { facePtr->SetStyle(FieldStyle(false)); }));
  if (onSubmit) bindings.subscriptions.push_back(field.onSubmit.Subscribe(std::move(onSubmit)));
  return field;
}

engine::Dropdown& DropdownBox(engine::Object& parent, std::string name, const Place& place,
                              const std::vector<std::string>& options, int chosen, std::function<void(int)> onChoose) {
  engine::RectTransform& rect = Node(parent, std::move(name), place);
  engine::Shape& face = rect.GetObject().AddComponent<engine::Shape>();
  face.SetStyle(FieldStyle(false));
  face.SetTouchPadding(TouchPad(place.size));
  engine::Dropdown& dropdown = rect.GetObject().AddComponent<engine::Dropdown>();
  dropdown.SetTargetGraphic(&face);
  const float h = place.size.y;
  // The right inset leaves room for the arrow. With a height of 100 the arrow is 80 wide and
  // stands 10 from the right end, so it begins 90 in, and the caption stops at 110.
  engine::Text& caption = Label(rect.GetObject(), "Caption", "", Fill({kFieldPadding, 0, h + 10, 0}), FieldText(),
                                Hex(colour::kTextOnCream));
  engine::ShapeStyle arrow = ButtonStyle(Tone::Blue, h - 20);
  arrow.lipHeight = 6;
  arrow.shadowColour = glm::vec4(0);
  engine::Shape& arrowFace = ShapeNode(rect.GetObject(), "Arrow", At({1, 0.5f}, {-10, 0}, glm::vec2(h - 20)), arrow);
  AddPressMotion(rect.GetObject(), &arrowFace, &dropdown, true);  // the arrow sinks as the list opens
  // The white chevron, pointing down: the right-pointing one turned a quarter.
  engine::Text& chevron = Icon(arrowFace.GetObject(), "Icon", "arrow-right",
                               Centre(glm::vec2((h - 20) / 2, (h - 20) / 2 + 3), glm::vec2(h * 0.5f)));
  chevron.Rect().SetLocalEulerAngles({0, 0, -90});

  // The option list hangs below the caption, in a canvas of its own so it draws over what follows.
  constexpr float kItemGap = 8;
  constexpr float kItemHeight = kMinTouch + kItemGap;  // each option a finger high
  // The 24 is the content's inset of 12 at the top and the bottom. Every option brings its own
  // gap, so the last one leaves 8 more below it.
  const float listHeight = kItemHeight * static_cast<float>(options.size()) + 24;
  // Hung by its top edge 12 below the caption's bottom.
  const Place below{{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -12}, {place.size.x, listHeight}};
  engine::Shape& list = ShapeNode(rect.GetObject(), "List", below, BoxStyle(0xFFFDF6, 0xFFEDCE, 36));
  list.GetObject().AddComponent<engine::Canvas>().SetSorting(true, 30);
  engine::RectTransform& content = Node(list.GetObject(), "Content", Fill({12, 12, 12, 12}));
  const float width = place.size.x - 24;
  dropdown.SetCaption(&caption, nullptr);
  engine::Dropdown* chooser = &dropdown;
  // Makes one row for each option the dropdown hands over. It keeps a plain pointer to the
  // dropdown, whose object also holds the list.
  dropdown.SetList(
      &list.GetObject(), &content.GetObject(),
      [width, chooser](engine::Object& into, int index, const engine::Dropdown::Option& option) -> engine::Toggle& {
        // The chosen option sits on the gold tag; the others lie bare on the cream.
        engine::ShapeStyle tag = BoxStyle(0xFFF7C4, 0xFFD968, 24);
        tag.lipHeight = 6;
        tag.shadowColour = glm::vec4(0);
        // Compared when the row is built, so the gold tag marks the value chosen at that time.
        if (index != chooser->Value()) {
          tag.faceTop = Hex(0xFFFDF6);
          tag.faceBottom = Hex(0xFFF4E0);
          tag.lipHeight = tag.outlineWidth = tag.rimWidth = 0;
        }
        engine::Shape& item =
            ShapeNode(into, "Item" + std::to_string(index),
                      At({0, 1}, {0, -kItemHeight * static_cast<float>(index)}, {width, kItemHeight - kItemGap}), tag);
        item.SetRaycastTarget(true);
        engine::Toggle& toggle = item.GetObject().AddComponent<engine::Toggle>();
        toggle.SetTargetGraphic(&item);
        // The tick is 60 wide and 20 from the right edge, so it begins 80 in; the inset of 90 ends
        // the text 10 before it.
        Label(item.GetObject(), "Label", option.text, Fill({kFieldPadding, 0, 90, 0}), FieldText(),
              Hex(colour::kTextOnCream));
        engine::Text& tick = Icon(item.GetObject(), "Tick", "tick", At({1, 0.5f}, {-20, 0}, {60, 60}));
        toggle.SetGraphic(&tick);
        return toggle;
      });
  std::vector<engine::Dropdown::Option> entries;
  entries.reserve(options.size());
  for (const std::string& option : options) entries.push_back({option, {}});
  // The options go in before the chosen index, which refers to them, and the listeners come after
  // both, so the first choice is silent.
  dropdown.SetOptions(std::move(entries));
  dropdown.SetValueWithoutNotify(chosen);
  list.GetObject().SetActive(false);
  auto& bindings = rect.GetObject().AddComponent<Bindings>();
  bindings.subscriptions.push_back(dropdown.onValueChanged.Subscribe([](int) { PlayPress(); }));
  if (onChoose) bindings.subscriptions.push_back(dropdown.onValueChanged.Subscribe(std::move(onChoose)));
  return dropdown;
}

}  // namespace paw::kit
