// The kit's popups: the toast, the tooltip and the gem-price confirm.
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/ui/message.h"
#include "game/ui/popups.h"
#include "scenes/kit/kit_internal.h"

namespace paw::kit {

// Builds the object trees of three popups under a caller's parent: a passing message, an info
// bubble and a yes-or-no purchase question. Each builder makes the shapes and labels first, then
// stores pointers to them in the behaviour component on the popup's root, which later moves, fades
// or writes those parts. The message and the bubble let touches through, while the question blocks
// what lies behind it. Each root is put to sleep as the last step, so a finished popup stays
// hidden until its component shows it.
Message& Toast(engine::Object& parent, std::string name, float width, bool withSubLine) {
  const float height = withSubLine ? 124 : 88;
  engine::RectTransform& rect = Node(parent, std::move(name), At({0.5f, 1}, {0, -170}, {width, height}));
  // Scaling and turning work around the pivot, so at the middle the bubble grows from its centre.
  rect.SetPivot({0.5f, 0.5f});
  engine::Object& o = rect.GetObject();
  engine::Canvas& canvas = o.AddComponent<engine::Canvas>();
  engine::CanvasGroup& group = o.AddComponent<engine::CanvasGroup>();
  group.SetBlocksRaycasts(false);
  engine::ShapeStyle bubble = PillStyle(colour::kToastTop, colour::kToastBottom, colour::kSun, 4);
  bubble.shadowColour = Hex(colour::kShadow, 0.45f);
  bubble.shadowOffset = kShadowOffset;
  bubble.shadowBlur = kShadowBlur;
  bubble.rimColour = glm::vec4(1, 1, 1, 0.2f);
  bubble.rimWidth = 3;
  // Half the height makes the ends full half circles: 44 for the 88 high toast, 62 for the 124
  // high one.
  bubble.radius = height / 2;
  // The flash behind the bubble.
  engine::ShapeStyle flash = PillStyle(0xFFF4C0, 0xFFD973, colour::kSun, 0);
  engine::Shape& pop = ShapeNode(o, "Flash", Fill(), flash);
  pop.SetEnabled(false);
  ShapeNode(o, "Bubble", Fill(), bubble);
  Message& message = o.AddComponent<Message>();
  message.myRT = &rect;
  message.myCanvasGroup = &group;
  message.myCanvas = &canvas;
  message.popTransform = &pop.Rect();
  message.popImage = &pop;
  engine::TextFormat f = OnColour(withSubLine ? type::kHeading - 8 : type::kBody, colour::kInk);
  f.richText = true;
  message.textMessage = &Label(o, "Text", "", Fill({40, 10, 40, 10}), f);
  // Two switches are off at rest, the canvas here and the object below. Both have to be on before
  // the toast can be seen.
  canvas.SetEnabled(false);
  o.SetActive(false);
  return message;
}

// The caller fixes the width, while the height follows the text: the layout group stacks the
// header over the body and the fitter takes their preferred height. The 160 given here is just a
// starting value.
PopupInfo& Tooltip(engine::Object& parent, std::string name, float width) {
  constexpr float kPad = 28, kPointer = 40;
  engine::RectTransform& rect = Node(parent, std::move(name), Centre({0, 0}, {width, 160}));
  engine::Object& o = rect.GetObject();
  engine::CanvasGroup& group = o.AddComponent<engine::CanvasGroup>();
  group.SetBlocksRaycasts(false);
  // Takes a part out of the vertical layout. Without it the arrow and the bubble would be stacked
  // as rows beside the two texts.
  auto ignored = [](engine::Object& part) { part.AddComponent<engine::LayoutElement>().ignoreLayout = true; };
  // The pointer: a diamond on the arrow's base line, half of it hidden under the bubble.
  engine::RectTransform& arrow = Node(o, "Arrow", At({0.5f, 0}, {0, 0}, {kPointer * 1.5f, kPointer}));
  ignored(arrow.GetObject());
  engine::ShapeStyle diamond = BoxStyle(0xFFFDF6, 0xFFFDF6, 8);
  diamond.lipHeight = 0;
  diamond.shadowColour = glm::vec4(0);
  // The arrow is 60 wide, so x 30 is its middle and y 0 its base line. Turned by 45 degrees, the
  // 40 square reaches about 28 below that line; the bubble, made later, covers the upper half.
  ShapeNode(arrow.GetObject(), "Diamond", Centre({kPointer * 0.75f, 0}, glm::vec2(kPointer)), diamond)
      .GetTransform()
      .SetLocalEulerAngles({0, 0, 45});
  engine::ShapeStyle bubble = BoxStyle(0xFFFDF6, 0xFFEDCE, 36);
  bubble.lipHeight = 6;
  engine::Shape& back = ShapeNode(o, "Bubble", Fill(), bubble);
  ignored(back.GetObject());
  engine::VerticalLayoutGroup& layout = o.AddComponent<engine::VerticalLayoutGroup>();
  layout.padding = {kPad, kPad, kPad - 6, kPad};
  layout.spacing = 6;
  layout.controlChildWidth = layout.controlChildHeight = true;
  engine::ContentSizeFitter& fitter = o.AddComponent<engine::ContentSizeFitter>();
  fitter.verticalFit = engine::ContentSizeFitter::Fit::kPreferredSize;
  PopupInfo& info = o.AddComponent<PopupInfo>();
  info.RT = &rect;
  info.arrowRT = &arrow;
  info.CG = &group;
  info.contentSizeFitter = &fitter;
  info.background = &back;
  // Keeps the bubble's starting colour beside the shape, so that a tint can be undone later.
  info.defaultColor = back.Color();
  engine::TextFormat header = OnCream(type::kHeading - 8);
  // Text that shrinks to fit its box would not make the bubble taller, so automatic sizing is off
  // for both texts and the body wraps instead.
  header.autoSize = false;
  engine::TextFormat body = OnCream(type::kSecondary);
  body.autoSize = false;
  body.wrap = true;
  header.align = body.align = engine::TextAlign::kLeft;
  // Laid out at the bubble's inner width from the start, so their first preferred heights are right.
  const Place line = At({0, 1}, {0, 0}, {width - 2 * kPad, type::kHeading});
  info.textHeader = &Label(o, "Header", "", line, header, Hex(colour::kTextOnCream));
  info.textBody = &Label(o, "Body", "", line, body, Hex(colour::kSecondary));
  o.SetActive(false);
  return info;
}

PopupPrompt& GemPrompt(engine::Object& parent, std::string name) {
  engine::RectTransform& rect = Node(parent, std::move(name), Fill());
  engine::Object& o = rect.GetObject();
  engine::CanvasGroup& group = o.AddComponent<engine::CanvasGroup>();
  // Negative insets stretch the dimmer 200 past the popup on each side, so its edges stay out of
  // sight if the popup is shifted or scaled a little.
  engine::Shape& dim = ShapeNode(o, "Dimmer", Fill(glm::vec4(-200)), WellStyle(0.55f, 0));
  dim.SetRaycastTarget(true);  // keeps fingers from what lies behind
  constexpr glm::vec2 kBox{820, 470};
  engine::Shape& box = Box(o, "Box", At({0.5f, 0.5f}, {0, -20}, kBox), 56);
  Plaque(box.GetObject(), "Title", {kBox.x / 2, kBox.y + 10}, "BUY WITH GEMS");
  engine::TextFormat question = OnCream(type::kBody);
  question.wrap = true;
  Label(box.GetObject(), "Question", "Spend your gems on this?", Fill({60, 190, 60, 90}), question,
        Hex(colour::kTextOnCream));
  PopupPrompt& prompt = o.AddComponent<PopupPrompt>();
  prompt.CG = &group;
  prompt.RT = &rect;
  // The button callbacks hold this plain pointer. The buttons are children of the prompt's own
  // object, so they go when it goes.
  PopupPrompt* self = &prompt;
  ToneButton(box.GetObject(), "ButtonCancel", At({0, 0}, {60, 56}, {300, 116}), Tone::Red, "NO",
             [self] { self->Hide(); });
  // The button's own text is empty because the gem and the price label below take its place.
  ButtonParts confirm = ToneButton(box.GetObject(), "ButtonConfirm", At({1, 0}, {-60, 56}, {340, 116}), Tone::Green, "",
                                   [self] { self->Confirm(); });
  // The price: the gem, then the number the prompt writes.
  Icon(*confirm.object, "Gem", "gem", At({0, 0.5f}, {40, kLip / 2}, {64, 64}));
  engine::TextFormat price = OnColour(type::kButton + 6, ColoursOf(Tone::Green).line);
  price.align = engine::TextAlign::kLeft;
  prompt.textPrice = &Label(*confirm.object, "Price", "0", Fill({120, kLip, 24, 0}), price);
  SinkWithPress(confirm, *prompt.textPrice);
  o.SetActive(false);
  return prompt;
}

}  // namespace paw::kit
