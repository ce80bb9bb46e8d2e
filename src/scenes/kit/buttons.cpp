// The kit's buttons: tone, two-line, round, icon and close buttons, badges, the currency pill and tabs.
#include <algorithm>
#include <memory>

#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/presentation/audio_manager.h"
#include "game/ui/button_animate.h"
#include "scenes/kit/kit_internal.h"

namespace paw::kit {

namespace {
// Applied by SinkWithPress in canvas units, straight down from the place where the label rests.
constexpr float kLabelSink = 7;    // a pressed label follows the face down
constexpr float kPopFill = 0.35f;  // the pop halo's face, under its white line
constexpr float kPopLine = 8;

// A tab's look: gold and raised when chosen, a bare label in the well otherwise.
void StyleTab(ButtonParts& tab, bool on, float height) {
  // The unchosen look is a well of zero strength, so the shared well behind the tabs shows
  // through. The whole style is replaced either way, and nothing of the former state is left over.
  engine::ShapeStyle style = WellStyle(0);
  if (on) {
    style = ButtonStyle(Tone::Gold, height);
    style.radius = engine::ShapeStyle::kPill;
  }
  tab.face->SetStyle(style);
  engine::TextFormat f = OnColour(type::kButton, on ? ColoursOf(Tone::Gold).line : colour::kInk);
  // The bare label is flat text: an outline or drop would make it look raised like the chosen one.
  if (!on) f.outlineWidth = f.dropOffset = 0;
  tab.label->SetStyle(f);
  tab.label->SetColor(on ? glm::vec4(1) : Hex(0xB8A8E0));
  // The gold face has a lip at its foot, so the chosen label is lifted by kLip to sit centred on
  // the face above it.
  Replace(tab.label->Rect(), Fill({16, on ? kLip : 0, 16, 0}));
}
}  // namespace

// Gives the extra touch margin at each side of a control smaller than kMinTouch, split evenly. A
// width 30 short of the minimum gets 15 left and 15 right; a side that is already long enough gets
// 0, never a negative margin that would shrink it.
glm::vec4 TouchPad(glm::vec2 size) {
  const glm::vec2 pad = glm::max(glm::vec2(0), (glm::vec2(kMinTouch) - size) * 0.5f);
  return {pad.x, pad.y, pad.x, pad.y};
}

// Without an audio manager the press is silent and the click goes on as usual.
void PlayPress() {
  if (AudioManager::instance != nullptr) AudioManager::instance->SoundButton();
}

// The base that the other buttons here are built on. One object carries the face, the Button and
// the ButtonAnimate, and the returned parts point at them. Callers add their labels and icons
// afterwards, which puts those over the pop halo.
ButtonParts MakeButton(engine::Object& parent, std::string name, const Place& place, const engine::ShapeStyle& style,
                       std::function<void()> onClick) {
  ButtonParts parts;
  engine::RectTransform& rect = Node(parent, std::move(name), place);
  parts.object = &rect.GetObject();
  parts.face = &parts.object->AddComponent<engine::Shape>();
  parts.face->SetStyle(style);
  // Uses the size of the placed node, so the node has to exist first.
  parts.face->SetTouchPadding(TouchPad(rect.Size()));
  parts.button = &parts.object->AddComponent<engine::Button>();
  parts.button->SetTargetGraphic(parts.face);
  parts.animate = &parts.object->AddComponent<ButtonAnimate>();
  parts.animate->button = parts.button;
  parts.animate->face = parts.face;
  parts.animate->tweenScale = true;
  // The pop: a white halo of the face's outline that grows and fades to draw the eye; hidden at rest.
  engine::ShapeStyle halo;
  halo.radius = style.radius;
  halo.faceTop = halo.faceBottom = glm::vec4(1, 1, 1, kPopFill);
  halo.outlineColour = glm::vec4(1);
  halo.outlineWidth = kPopLine;
  engine::Shape& pop = ShapeNode(*parts.object, "Pop", Fill(), halo);
  // Only the shape is disabled; its object stays active, and the animation holds both its rect and
  // its image.
  pop.SetEnabled(false);
  parts.animate->pop = &pop.Rect();
  parts.animate->popImage = &pop;
  // The sound is bound ahead of the caller's action and for every button, including one that has
  // no action.
  Bind(*parts.object, parts.button->onClick, PlayPress);
  // An empty function is not bound, as calling one would throw.
  if (onClick) Bind(*parts.object, parts.button->onClick, std::move(onClick));
  return parts;
}

// Ties a label or icon to the button's press animation. The rest position is read once, at the
// call, and both handlers set an absolute position worked out from it. Repeated presses therefore
// cannot add up to a drift. The handlers keep a bare pointer to the rect, so the label must live
// as long as the button.
void SinkWithPress(ButtonParts& parts, engine::Text& label) {
  engine::RectTransform* rect = &label.Rect();
  const glm::vec2 rest = rect->AnchoredPosition();
  Bind(*parts.object, parts.animate->onHover,
       [rect, rest] { rect->SetAnchoredPosition(rest - glm::vec2(0, kLabelSink)); });
  Bind(*parts.object, parts.animate->onRelease, [rect, rest] { rect->SetAnchoredPosition(rest); });
}

// --- Buttons ----------------------------------------------------------------------------------------

ButtonParts ToneButton(engine::Object& parent, std::string name, const Place& place, Tone tone, std::string label,
                       std::function<void()> onClick, float labelSize) {
  ButtonParts parts = MakeButton(parent, std::move(name), place, ButtonStyle(tone, place.size.y), std::move(onClick));
  // Room for the outline on both sides plus a little air, so that long labels stop short of the
  // edge.
  const float inset = 2 * kLine + 8;
  // The bottom inset of kLip centres the text on the face and not on face and lip together.
  parts.label = &Label(*parts.object, "Label", std::move(label), Fill({inset, kLip, inset, 0}),
                       OnColour(labelSize, ColoursOf(tone).line));
  SinkWithPress(parts, *parts.label);
  return parts;
}

// A ToneButton whose own label becomes the title, moved up to make room for a caption below it.
// The title stays in parts.label, so SetLocked recolours it as it does on a plain button.
ButtonParts TwoLineButton(engine::Object& parent, std::string name, const Place& place, Tone tone, std::string title,
                          std::string subline, std::function<void()> onClick) {
  ButtonParts parts =
      ToneButton(parent, std::move(name), place, tone, std::move(title), std::move(onClick), type::kHeading + 12);
  const float h = place.size.y;
  const float inset = 2 * kLine + 8;
  Replace(parts.label->Rect(), Fill({inset, kLip + h * 0.3f, inset, 2}));
  // The top inset of 0.66 of the height confines the subline to the lower third: on a button 200
  // high it ends 68 above the bottom edge.
  parts.caption = &Label(*parts.object, "Caption", std::move(subline), Fill({inset, kLip + 4, inset, h * 0.66f}),
                         OnColour(type::kCaption, ColoursOf(tone).line));
  SinkWithPress(parts, *parts.caption);
  return parts;
}

// Switches a button between its tone and the locked look, in both directions. The tone passed must
// be the button's own even when locking or unlocking repeatedly, since nothing here remembers it.
// The height is read back from the face, so the caller need not know the original place.
void SetLocked(ButtonParts& parts, Tone tone, bool locked) {
  parts.face->SetStyle(ButtonStyle(tone, parts.face->Rect().Size().y, locked));
  // Buttons built without a label, such as round and icon ones, leave this null.
  if (parts.label != nullptr) {
    engine::TextFormat f = parts.label->Style();
    // Only the two edge colours change; size, alignment and the rest of the format are kept by
    // editing a copy of the current style.
    f.outlineColor = f.dropColor = Hex(ColoursOf(locked ? Tone::Grey : tone).line);
    parts.label->SetStyle(f);
  }
  parts.animate->SetState(!locked);
}

// A square button with pill corners, which makes it a circle. Icons are text nodes, and that is
// why the icon can be passed to SinkWithPress like a label.
ButtonParts RoundButton(engine::Object& parent, std::string name, glm::vec2 centre, float diameter, Tone tone,
                        const std::string& iconSprite, std::string caption, std::function<void()> onClick,
                        float iconScale) {
  engine::ShapeStyle style = ButtonStyle(tone, diameter);
  style.radius = engine::ShapeStyle::kPill;
  ButtonParts parts =
      MakeButton(parent, std::move(name), Centre(centre, glm::vec2(diameter)), style, std::move(onClick));
  const float iconSize = diameter * iconScale;
  // Raised by half the lip, to the middle of the visible face.
  parts.icon =
      &Icon(*parts.object, "Icon", iconSprite, Centre({diameter / 2, diameter / 2 + kLip / 2}, glm::vec2(iconSize)));
  SinkWithPress(parts, *parts.icon);
  // An empty caption makes no node, and parts.caption is left unset.
  if (!caption.empty()) {
    constexpr float kCaptionHeight = 40;
    // The caption straddles the button's lower edge: with a height of 40 its foot lies 20 - 14 = 6
    // below it. It may be 40 wider than the button on either side.
    parts.caption = &Label(*parts.object, "Caption", std::move(caption),
                           At({0.5f, 0}, {0, -kCaptionHeight / 2 + 14}, {diameter + 80, kCaptionHeight}),
                           OnColour(type::kCaption + 2));
  }
  return parts;
}

// A picture over a caption with no visible face. The place must be taller than the 48 kept for the
// caption, or the icon's size comes out zero or negative.
ButtonParts IconButton(engine::Object& parent, std::string name, const Place& place, const std::string& iconSprite,
                       std::string caption, std::function<void()> onClick) {
  engine::ShapeStyle clear;
  // The face is fully clear but still exists, as it is the Button's target graphic and carries the
  // touch padding.
  clear.faceTop = clear.faceBottom = glm::vec4(0);
  ButtonParts parts = MakeButton(parent, std::move(name), place, clear, std::move(onClick));
  parts.animate->face = nullptr;  // nothing to sink
  constexpr float kCaptionHeight = 48;
  // A place of 200 by 248 leaves 200 by 200 above the caption, so the icon is 190 across and its
  // centre lies 148 above the bottom.
  const float icon = std::min(place.size.x, place.size.y - kCaptionHeight) * 0.95f;
  parts.icon = &Icon(*parts.object, "Icon", iconSprite,
                     Centre({place.size.x / 2, kCaptionHeight + (place.size.y - kCaptionHeight) / 2}, glm::vec2(icon)));
  parts.caption = &Label(*parts.object, "Caption", std::move(caption),
                         At({0.5f, 0}, {0, 0}, {place.size.x + 40, kCaptionHeight}), OnColour(type::kCaption + 4));
  return parts;
}

// A round red button of fixed size without a caption; only its centre and its action vary.
ButtonParts CloseButton(engine::Object& parent, glm::vec2 centre, std::function<void()> onClose) {
  constexpr float kCloseSize = 124;
  return RoundButton(parent, "Close", centre, kCloseSize, Tone::Red, "close", {}, std::move(onClose), 0.56f);
}

// A small disc on the upper right corner of another object, which becomes its parent. It sticks
// out by a fifth of its diameter each way, so one of 50 reaches 10 past the corner. The returned
// object lets the caller show or hide it along with its text.
engine::Object& Badge(engine::Object& on, std::string text, Tone tone, float diameter) {
  engine::ShapeStyle style = ButtonStyle(tone, diameter);
  style.radius = engine::ShapeStyle::kPill;
  style.lipHeight = 5;
  style.outlineWidth = 4;
  style.outlineColour = glm::vec4(1);
  engine::Shape& badge =
      ShapeNode(on, "Badge", At({1, 1}, {diameter * 0.2f, diameter * 0.2f}, glm::vec2(diameter)), style);
  Label(badge.GetObject(), "Label", std::move(text), Fill({0, 4, 0, 0}),
        OnColour(diameter * 0.62f, ColoursOf(tone).line));
  return badge.GetObject();
}

// --- Currency -----------------------------------------------------------------------------------------

CurrencyPillParts CurrencyPill(engine::Object& parent, std::string name, const Place& place,
                               const std::string& iconSprite, std::string amount, bool withIncome,
                               std::function<void()> onPlus) {
  CurrencyPillParts parts;
  engine::ShapeStyle pill = PillStyle(0x3A2470, 0x2A1850, colour::kInk, kLine);
  pill.shadowColour = Hex(colour::kShadow, kShadowAlpha);
  pill.shadowOffset = kShadowOffset;
  pill.shadowBlur = kShadowBlur;
  pill.rimColour = glm::vec4(1, 1, 1, 0.25f);
  pill.rimWidth = 3;
  // The whole pill is the button and carries onPlus, so the plus drawn later needs no click of its
  // own.
  parts.pill = MakeButton(parent, std::move(name), place, pill, std::move(onPlus));
  parts.pill.animate->scaleTo = 1.04f;
  engine::Object& o = *parts.pill.object;
  const float h = place.size.y;
  const float w = place.size.x;

  // The icon overhangs the pill's left end as a gold disc.
  const float disc = h * 1.25f;
  engine::ShapeStyle gold = ButtonStyle(Tone::Gold, disc);
  gold.radius = engine::ShapeStyle::kPill;
  gold.lipHeight = 6;
  // The cash pill is the special case: it shows a paw on a gold disc, while other icons are drawn
  // directly at the disc's size.
  const bool coin = iconSprite == "cash";
  float left = 16;
  if (coin) {
    engine::Shape& d = ShapeNode(o, "Disc", At({0, 0.5f}, {-h * 0.08f, 0}, glm::vec2(disc)), gold);
    Icon(d.GetObject(), "Icon", "paw", Centre({disc / 2, disc / 2 + 3}, glm::vec2(disc * 0.62f)));
    // Where the amount may begin: the disc's right edge plus 14. At a height of 80 this is 100 -
    // 6.4 + 14 = 107.6.
    left = disc - h * 0.08f + 14;
  } else {
    Icon(o, "Icon", iconSprite, At({0, 0.5f}, {-h * 0.12f, 2}, glm::vec2(disc)));
    left = disc - h * 0.12f + 14;
  }

  const float plusSize = h - 8;
  const float chipWidth = withIncome ? w * 0.36f : 0;
  // The longest amounts still stand clear of the income chip and the plus.
  constexpr float kAmountToPlus = 20, kAmountToChip = 18;
  // Space kept free at the right. For a pill of 500 by 80 the plus is 72, which gives 92 without
  // income; with the 180 wide chip it is 72 + 20 + 180 + 18 = 290. The chip itself starts 268 from
  // the right edge, so the amount ends 22 before it.
  const float right = plusSize + kAmountToPlus + (withIncome ? chipWidth + kAmountToChip : 0);
  parts.amount = &Label(o, "Amount", std::move(amount), Fill({left, 4, right, 4}), OnColour(type::kHeading));
  engine::TextFormat amountFormat = parts.amount->Style();
  amountFormat.align = engine::TextAlign::kLeft;
  // A count of many figures (nine-figure gems) shrinks to stay in the pill rather than run under the plus.
  constexpr float kAmountLeast = 22;
  amountFormat.wrap = false;
  amountFormat.autoSize = true;
  amountFormat.minFontSize = kAmountLeast;
  parts.amount->SetStyle(amountFormat);

  // Without income there is no chip, and parts.income is left unset.
  if (withIncome) {
    engine::Shape& chip =
        ShapeNode(o, "Income", At({1, 0.5f}, {-(plusSize + 16), 0}, {chipWidth, h - 26}), WellStyle(0.7f));
    engine::TextFormat f = OnColour(type::kCaption + 2, 0x0C2A18);
    f.outlineWidth = 0.06f;
    f.dropOffset = 0;
    // Starts empty; the text is for the caller to set through parts.income.
    parts.income = &Label(chip.GetObject(), "Text", "", Fill({10, 0, 10, 0}), f, Hex(colour::kMint));
  }

  engine::ShapeStyle plus = ButtonStyle(Tone::Green, plusSize);
  plus.radius = engine::ShapeStyle::kPill;
  plus.lipHeight = 6;
  plus.shadowColour = glm::vec4(0);
  // Just a shape with an icon. It has no Button, so of parts.plus only the object, face and icon
  // are filled in.
  parts.plus.object = &ShapeNode(o, "Plus", At({1, 0.5f}, {-4, 0}, glm::vec2(plusSize)), plus).GetObject();
  parts.plus.face = parts.plus.object->GetComponent<engine::Shape>();
  parts.plus.icon =
      &Icon(*parts.plus.object, "Icon", "plus", Centre({plusSize / 2, plusSize / 2 + 3}, glm::vec2(plusSize * 0.6f)));
  return parts;
}

// --- Tabs ---------------------------------------------------------------------------------------------

std::vector<ButtonParts> Tabs(engine::Object& parent, std::string name, const Place& place,
                              const std::vector<std::string>& labels, int selected,
                              const std::function<void(int)>& onSelect) {
  engine::Shape& well = ShapeNode(parent, std::move(name), place, WellStyle(0.55f));
  // Shared by the tabs' clicks, which move the gold to the tab chosen.
  auto tabs = std::make_shared<std::vector<ButtonParts>>();
  // The tabs share the width equally. With no labels this divides by zero as a float, but the loop
  // does not run and the result is an empty list.
  const float n = static_cast<float>(labels.size());
  const float w = place.size.x / n;
  const float h = place.size.y;
  for (size_t i = 0; i < labels.size(); ++i) {
    const int index = static_cast<int>(i);
    // The click holds the list weakly, which leaves the well's keeper as its owner once this
    // function returns. If the list is gone, the click skips the restyling but still reports the
    // index.
    std::weak_ptr<std::vector<ButtonParts>> all = tabs;
    // The list is still incomplete when this click is made; that does no harm, since it is read
    // only when the tab is pressed.
    ButtonParts tab =
        MakeButton(well.GetObject(), "Tab" + std::to_string(i), At({0, 0.5f}, {w * static_cast<float>(i), 0}, {w, h}),
                   WellStyle(0), [all, index, h, onSelect] {
                     if (auto shared = all.lock()) {
                       for (size_t j = 0; j < shared->size(); ++j)
                         StyleTab((*shared)[j], static_cast<int>(j) == index, h);
                     }
                     // Called after the gold has moved, and also when the tab already chosen is
                     // pressed again.
                     if (onSelect) onSelect(index);
                   });
    // Has to come before StyleTab, which uses the label unchecked, and before the push, which
    // copies the parts.
    tab.label = &Label(*tab.object, "Label", labels[i], Fill(), OnColour(type::kButton));
    // A selected index outside the list leaves every tab unchosen.
    StyleTab(tab, index == selected, h);
    tabs->push_back(tab);
  }
  // The well keeps the shared list as long as the tabs live.
  auto& keeper = well.GetObject().AddComponent<Bindings>();
  keeper.keepAlive = tabs;
  // The caller gets a copy of the list, but its pointers lead to the same nodes, so either copy
  // can restyle the tabs.
  return *tabs;
}

// Moves the gold from code without a press: no sound is played and onSelect is not called. The
// height must be that of the tabs, as the gold style is built from it.
void ShowTabChosen(const std::vector<ButtonParts>& tabs, int selected, float height) {
  for (size_t j = 0; j < tabs.size(); ++j) {
    ButtonParts tab = tabs[j];  // its pointers, restyled
    StyleTab(tab, static_cast<int>(j) == selected, height);
  }
}

}  // namespace paw::kit
