/*
 * Builds the game's canvas controls in code. Placement helpers return a Place, Node turns one into
 * an object with a rectangle, and the shape, sprite, label and icon helpers put a graphic on it;
 * the larger controls are made of these. Style functions return plain values that callers adjust
 * before applying them. Buttons go through MakeButton, and listeners are kept in a Bindings
 * component on the control, so they live with it. The sprite library and the top inset are shared
 * state read while things are built, so both should be set before building. Returned parts are
 * plain pointers to components the scene holds.
 */
#include "scenes/kit/kit.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "game/presentation/audio_manager.h"
#include "game/ui/button_animate.h"
#include "game/ui/message.h"
#include "game/ui/popups.h"
#include "game/ui/progress.h"
#include "scenes/sprite_library.h"

namespace paw::kit {

namespace {

// ColoursOf indexes this table with the Tone's number, so the rows must stay in the order of the
// enum.
constexpr ToneColours kTones[] = {
    {0x8FEB45, 0x32B42E, 0x1E8429, 0x124A20},  // green
    {0xFFE259, 0xFFA51F, 0xD26E0C, 0x66300A},  // gold
    {0x5CD2FF, 0x2587F2, 0x1A5AC0, 0x142A6B},  // blue
    {0xC590FF, 0x8848EE, 0x602EBD, 0x32166E},  // purple
    {0xFF8678, 0xEE3853, 0xB01E45, 0x5C1132},  // red
    {0xCBC6DA, 0xA09AB8, 0x7A7396, 0x4A4468},  // grey
    {0xFFFDF6, 0xFFEDCE, 0xE0B586, 0x2A1848},  // cream
};

// Anatomy, per the style sheet.
constexpr float kMaxButtonRadius = 44;
// The corner grows with the button until the cap: a height of 100 gives 30, while 160 would give
// 48 and is held at 44.
constexpr float kButtonRadiusShare = 0.3f;
constexpr float kRimWidth = 4;
constexpr float kRimTop = 0.7f, kRimBottom = 0.12f;
constexpr float kGloss = 0.44f, kGlossTop = 0.36f, kGlossBottom = 0.10f;
constexpr float kGlint = 0.85f;
constexpr float kShadowAlpha = 0.3f;
constexpr glm::vec2 kShadowOffset{0, -10};
constexpr float kShadowBlur = 8;
constexpr float kTextOutline = 0.095f;                   // em
constexpr float kTextDrop = 0.07f;                       // em
constexpr float kTracking = 0.03f;                       // em
constexpr float kLabelSink = 7;                          // a pressed label follows the face down
constexpr float kIconFontShare = 1 / type::kInlineIcon;  // font size that makes an inline icon one unit tall
constexpr float kIconLineRoom = 0.1f;                    // of an icon's height, above and below

constexpr float kKnobSlideSeconds = 0.18f;
constexpr float kPopFill = 0.35f;  // the pop halo's face, under its white line
constexpr float kPopLine = 8;

// Not owned, and null until UseSprites is called. SpriteNode and ShowSprite then report that they
// have no sprite.
const scenes::SpriteLibrary* gSprites = nullptr;
float gTopInset = 0;  // see SetTopInset
constexpr float kTileAlpha = 0.065f;
constexpr uint32_t kStackEmptyTop = 0xFFF6E6, kStackEmptyBottom = 0xF4E4C8, kStackEmptyLip = 0xE6CFA6,
                   kStackEmptyLine = 0xDCC195;  // an empty stack segment: cream

// Padding that brings a rectangle of `size` to the finger's minimum each way.
glm::vec4 TouchPad(glm::vec2 size) {
  // Half the shortfall goes on each side: a width 40 short of kMinTouch gets 20 left and right. A
  // side already long enough gets 0, since a negative pad would shrink it.
  const glm::vec2 pad = glm::max(glm::vec2(0), (glm::vec2(kMinTouch) - size) * 0.5f);
  return {pad.x, pad.y, pad.x, pad.y};
}

void PlayPress() {
  // Stays silent where no audio manager exists, so the kit also works without one.
  if (AudioManager::instance != nullptr) AudioManager::instance->SoundButton();
}

// A button's object: a rectangle, its face, a Button and its press feedback, with a touch area padded to the
// minimum and the press sound.
ButtonParts MakeButton(engine::Object& parent, std::string name, const Place& place, const engine::ShapeStyle& style,
                       std::function<void()> onClick) {
  ButtonParts parts;
  engine::RectTransform& rect = Node(parent, std::move(name), place);
  parts.object = &rect.GetObject();
  parts.face = &parts.object->AddComponent<engine::Shape>();
  parts.face->SetStyle(style);
  // Uses the laid-out size rather than place.size, which for a stretched Place is a difference
  // from the parent and can be negative.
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
  // Made before the label or icon the callers add, and so drawn beneath them. It fills the button
  // and shares its corner radius, which makes the halo match the face.
  engine::Shape& pop = ShapeNode(*parts.object, "Pop", Fill(), halo);
  pop.SetEnabled(false);
  parts.animate->pop = &pop.Rect();
  parts.animate->popImage = &pop;
  // The sound is subscribed for every button; the caller's action is added only when there is one.
  Bind(*parts.object, parts.button->onClick, PlayPress);
  if (onClick) Bind(*parts.object, parts.button->onClick, std::move(onClick));
  return parts;
}

// Moves a label down while its button is pressed.
void SinkWithPress(ButtonParts& parts, engine::Text& label) {
  // Keeps a pointer to the label's rectangle and its resting place as read here. Each press is an
  // offset from that place, not from the present one, so repeated presses cannot make the label
  // drift.
  engine::RectTransform* rect = &label.Rect();
  const glm::vec2 rest = rect->AnchoredPosition();
  Bind(*parts.object, parts.animate->onHover,
       [rect, rest] { rect->SetAnchoredPosition(rest - glm::vec2(0, kLabelSink)); });
  Bind(*parts.object, parts.animate->onRelease, [rect, rest] { rect->SetAnchoredPosition(rest); });
}

constexpr float kPressSeconds = 0.1f, kReleaseSeconds = 0.2f;  // as a button's

// The press motion of a control that is not a button (a switch, a slider, a field, a dropdown): its face
// sinks while a finger is down on it, and, with soundOnDown, the button sound plays as the finger lands.
class PressMotion : public engine::Component,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler,
                    public engine::PointerExitHandler {
 public:
  // What sinks, and what decides whether a press counts. The component sits on the object that
  // gets the pointer events, which may be another one than the face's.
  engine::Shape* face = nullptr;
  engine::Selectable* control = nullptr;
  bool soundOnDown = true;

  void OnPointerDown(engine::PointerEventData&) override {
    // An inactive control ignores the finger altogether, sound included.
    if (control != nullptr && !control->IsInteractable()) return;
    if (soundOnDown) PlayPress();
    SinkTo(1, kPressSeconds);
  }
  void OnPointerUp(engine::PointerEventData&) override { SinkTo(0, kReleaseSeconds); }
  // Leaving the control ends the press too, so the face does not stay down under a finger that has
  // wandered off.
  void OnPointerExit(engine::PointerEventData&) override { SinkTo(0, kReleaseSeconds); }

 protected:
  void OnDisable() override {
    // The tween is stopped before the face is reset, or it could write a pressed value again after
    // the control is hidden.
    tween_.Kill();
    if (face != nullptr) face->SetPressed(0);
  }

 private:
  void SinkTo(float pressed, float seconds) {
    if (face == nullptr) return;
    // One tween at a time owns the pressed value. The next starts from wherever the face is, and
    // Unscaled keeps it apart from the game's time scale.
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
  // The control argument is tested at each press, so enabling or disabling the control later needs
  // no change here.
  PressMotion& motion = object.AddComponent<PressMotion>();
  motion.face = face;
  motion.control = control;
  motion.soundOnDown = soundOnDown;
  return motion;
}

}  // namespace

// Shifts bind tighter than &, so each channel is moved down and then masked: 0xFF8040 gives 1,
// 128/255 and 64/255. Bits above the lowest 24 are ignored, and alpha comes only from its own
// argument.
glm::vec4 Hex(uint32_t rgb, float alpha) {
  return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}

// No range check: the tone must be one of the rows in kTones.
const ToneColours& ColoursOf(Tone tone) { return kTones[static_cast<int>(tone)]; }

engine::ShapeStyle ButtonStyle(Tone tone, float height, bool locked) {
  // A locked button takes the grey tone whatever tone was asked for, and below it goes without
  // gloss and glint.
  const ToneColours& t = ColoursOf(locked ? Tone::Grey : tone);
  engine::ShapeStyle s;
  s.radius = std::min(kButtonRadiusShare * height, kMaxButtonRadius);
  s.faceTop = Hex(t.top);
  s.faceBottom = Hex(t.bottom);
  s.outlineColour = Hex(t.line);
  s.outlineWidth = kLine;
  s.lipColour = Hex(t.lip);
  s.lipHeight = kLip;
  s.rimColour = glm::vec4(1, 1, 1, kRimTop);
  s.rimBottomAlpha = kRimBottom;
  s.rimWidth = kRimWidth;
  s.shadowColour = Hex(colour::kShadow, kShadowAlpha);
  s.shadowOffset = kShadowOffset;
  s.shadowBlur = kShadowBlur;
  // When locked these stay at ShapeStyle's defaults.
  if (!locked) {
    s.glossHeight = kGloss;
    s.glossTopAlpha = kGlossTop;
    s.glossBottomAlpha = kGlossBottom;
    s.glint = kGlint;
  }
  return s;
}

// Sets the face and outline only. Callers that want a lip, rim or shadow add them to the returned
// style.
engine::ShapeStyle PillStyle(uint32_t top, uint32_t bottom, uint32_t line, float lineWidth) {
  engine::ShapeStyle s;
  s.radius = engine::ShapeStyle::kPill;
  s.faceTop = Hex(top);
  s.faceBottom = Hex(bottom);
  s.outlineColour = Hex(line);
  s.outlineWidth = lineWidth;
  return s;
}

engine::ShapeStyle BoxStyle(uint32_t top, uint32_t bottom, float radius) {
  // Takes the button's outline, lip, rim and shadow, then replaces the face. The height passed
  // here feeds nothing but the corner radius, which is overwritten below.
  engine::ShapeStyle s = ButtonStyle(Tone::Cream, 2 * radius);
  s.faceTop = Hex(top);
  s.faceBottom = Hex(bottom);
  s.radius = radius;
  s.glossHeight = 0;
  s.glint = 0;
  s.lipHeight = kLip;
  return s;
}

// A flat tint for sunken areas. With alpha 0 it gives a face that is there but not seen, which the
// tabs use for those not chosen.
engine::ShapeStyle WellStyle(float alpha, float radius) {
  engine::ShapeStyle s;
  s.radius = radius;
  s.faceTop = s.faceBottom = Hex(colour::kWell, alpha);
  return s;
}

// The anchor is also the pivot, so the offset is measured between like edges: anchor {1, 0.5} with
// position {-10, 0} puts the right edge 10 inside the parent's right edge.
Place At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) { return {anchor, anchor, anchor, position, size}; }

// The centre is counted from the parent's lower left corner, with y upward.
Place Centre(glm::vec2 centre, glm::vec2 size) { return {{0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size}; }

// The insets run left, bottom, right, top. {16, 10, 88, 0} gives position (-36, 5) and size (-104,
// -10), since for stretched anchors the size is a difference from the parent. Negative insets
// reach past the parent.
Place Fill(glm::vec4 insets) {
  Place p{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  p.position = {(insets.x - insets.z) * 0.5f, (insets.y - insets.w) * 0.5f};
  p.size = {-(insets.x + insets.z), -(insets.y + insets.w)};
  return p;
}

// Negative values count as 0. TopCentre, Band and Frame read the inset when they are called, so a
// change affects what is built afterwards and moves nothing that already stands.
void SetTopInset(float units) { gTopInset = std::max(units, 0.0f); }

float TopInset() { return gTopInset; }

// Measured downward from the parent's top, with the inset added: a centre 222 from the top with an
// inset of 60 ends up at -282.
Place TopCentre(glm::vec2 fromTop, glm::vec2 size) {
  return {{0, 1}, {0, 1}, {0.5f, 0.5f}, {fromTop.x, -fromTop.y - gTopInset}, size};
}

// Both edges are given as distances from the top of a parent kScreenHeight tall. The inset lowers
// just the top edge, so the band gets shorter instead of sliding down: 468 to 1740 with an inset
// of 60 becomes 528 to 1740.
Place Band(float top, float bottom, float sideMargin) {
  return Fill({sideMargin, kScreenHeight - bottom, sideMargin, top + gTopInset});
}

engine::Object& Frame(engine::Object& panel, std::string name) {
  // Centred in what the cut-out leaves, so a frame never slides under it.
  return Node(panel, std::move(name), At({0.5f, 0.5f}, {0, -gTopInset / 2}, {kScreenWidth, kScreenHeight})).GetObject();
}

// Only the pointer is kept, so the library must outlive its use by the kit; passing null turns
// sprites off.
void UseSprites(const scenes::SpriteLibrary* sprites) { gSprites = sprites; }

engine::Image* SpriteNode(engine::Object& parent, std::string name, const Place& place, const std::string& sprite,
                          bool tiled) {
  // Tested before the object is made, so a missing sprite leaves nothing behind in the scene.
  // Callers must allow for null; Plaque, for one, then draws shapes instead.
  if (gSprites == nullptr || !gSprites->Has(sprite)) return nullptr;
  engine::Image& image = Node(parent, std::move(name), place).GetObject().AddComponent<engine::Image>();
  const engine::SpriteRef ref = gSprites->Get(sprite);
  image.SetSprite(ref);
  // Tiling wins when asked for. Otherwise a sprite with a border is drawn in slices, so its
  // corners keep their size when stretched, and one without a border is drawn whole.
  image.SetType(tiled                        ? engine::ImageType::kTiled
                : ref.border != glm::vec4(0) ? engine::ImageType::kSliced
                                             : engine::ImageType::kSimple);
  image.SetRaycastTarget(false);
  return &image;
}

// Changes the picture of an existing image and leaves its drawing type as it was. When the sprite
// is missing the old picture stays and the result is false.
bool ShowSprite(engine::Image& image, const std::string& sprite) {
  if (gSprites == nullptr || !gSprites->Has(sprite)) return false;
  image.SetSprite(gSprites->Get(sprite));
  return true;
}

engine::RectTransform& Node(engine::Object& parent, std::string name, const Place& place) {
  engine::Object& object = parent.GetScene().CreateObject(std::move(name), &parent);
  // A new object's plain transform is exchanged for a rectangle before any component is added, so
  // what is added later finds the rectangle in place.
  engine::RectTransform& rect = object.ReplaceTransform<engine::RectTransform>();
  engine::RectAnchors anchors;
  anchors.anchorMin = place.anchorMin;
  anchors.anchorMax = place.anchorMax;
  anchors.pivot = place.pivot;
  anchors.anchoredPosition = place.position;
  anchors.sizeDelta = place.size;
  rect.SetAnchors(anchors);
  return rect;
}

engine::Shape& ShapeNode(engine::Object& parent, std::string name, const Place& place,
                         const engine::ShapeStyle& style) {
  engine::Shape& shape = Node(parent, std::move(name), place).GetObject().AddComponent<engine::Shape>();
  shape.SetStyle(style);
  // Shapes let touches through unless a caller turns them on, so decoration does not take presses
  // meant for the control under it.
  shape.SetRaycastTarget(false);
  return shape;
}

ScrollList VerticalList(engine::Object& parent, std::string name, const Place& place, glm::vec2 contentSize) {
  ScrollList list;
  list.view = &Node(parent, std::move(name), place);
  engine::Object& view = list.view->GetObject();
  // Clips the content to the list's own rectangle.
  view.AddComponent<engine::Mask>();
  engine::ShapeStyle clear;
  clear.faceTop = clear.faceBottom = glm::vec4(0);
  // An unseen surface over the whole view that takes touches, so a drag may also begin in the gaps
  // between items. It is made before the content and lies beneath it.
  ShapeNode(view, "Surface", Fill(), clear).SetRaycastTarget(true);
  list.scroll = &view.AddComponent<engine::ScrollRect>();
  list.scroll->horizontal = false;
  // Hung by its top centre, so a taller content extends downward from the list's top edge.
  list.content = &Node(view, "Content", At({0.5f, 1}, {0, 0}, contentSize));
  list.scroll->SetContent(list.content);
  return list;
}

engine::TextFormat OnColour(float size, uint32_t line) {
  engine::TextFormat f;
  f.fontSize = size;
  f.autoSize = true;
  // The text may shrink down to the chip size. A label that starts out smaller keeps its own size
  // as the limit, so the least is never above the normal size.
  f.minFontSize = std::min(size, type::kChip);
  f.wrap = false;
  f.characterSpacing = kTracking;
  f.outlineColor = Hex(line);
  f.outlineWidth = kTextOutline;
  f.dropColor = Hex(line);
  f.dropOffset = kTextDrop;
  return f;
}

// For dark text on light ground: the same sizing as OnColour, with no outline or drop, and
// wrapping left at the format's default.
engine::TextFormat OnCream(float size) {
  engine::TextFormat f;
  f.fontSize = size;
  f.autoSize = true;
  f.minFontSize = std::min(size, type::kChip);
  f.characterSpacing = kTracking;
  return f;
}

engine::Text& Label(engine::Object& parent, std::string name, std::string text, const Place& place,
                    const engine::TextFormat& format, glm::vec4 colour) {
  engine::Text& label = Node(parent, std::move(name), place).GetObject().AddComponent<engine::Text>();
  label.SetStyle(format);
  label.SetText(std::move(text));
  label.SetColor(colour);
  // Touches pass through the text to the control that carries it.
  label.SetRaycastTarget(false);
  return label;
}

// Icons are drawn as rich text, so a label that is to show one needs a format with richText on.
std::string IconMarkup(const std::string& sprite) { return "<sprite name=\"" + sprite + "\">"; }

engine::Text& Icon(engine::Object& parent, std::string name, const std::string& sprite, const Place& place) {
  engine::TextFormat f;
  f.fontSize = place.size.y * kIconFontShare;
  f.wrap = false;
  // The picture fills the box's height, but the line that holds it is as tall as the font's ascent and
  // descent, a little more: the box lends it that room above and below, so a fitting icon is not clipped.
  const float room = place.size.y * kIconLineRoom;
  // Negative margins widen the line's room beyond the box: a 100 high icon gets 10 more above and
  // below.
  f.margins = {0, -room, 0, -room};
  return Label(parent, std::move(name), IconMarkup(sprite), place, f);
}

// Listeners bound to one owner share a single Bindings component, added on first use. Holding the
// subscription there ties its life to the owner, so the action may keep pointers to the owner's
// own parts.
void Bind(engine::Object& owner, engine::Listeners<>& event, std::function<void()> action) {
  Bindings* bindings = owner.GetComponent<Bindings>();
  if (bindings == nullptr) bindings = &owner.AddComponent<Bindings>();
  bindings->subscriptions.push_back(event.Subscribe(std::move(action)));
}

// --- Buttons ----------------------------------------------------------------------------------------

ButtonParts ToneButton(engine::Object& parent, std::string name, const Place& place, Tone tone, std::string label,
                       std::function<void()> onClick, float labelSize) {
  ButtonParts parts = MakeButton(parent, std::move(name), place, ButtonStyle(tone, place.size.y), std::move(onClick));
  // Keeps the words clear of the outline at both ends. The bottom inset of kLip in the next step
  // centres them on the face above the lip rather than on the whole button.
  const float inset = 2 * kLine + 8;
  parts.label = &Label(*parts.object, "Label", std::move(label), Fill({inset, kLip, inset, 0}),
                       OnColour(labelSize, ColoursOf(tone).line));
  SinkWithPress(parts, *parts.label);
  return parts;
}

void SetLocked(ButtonParts& parts, Tone tone, bool locked) {
  // Rebuilds the style from the tone and the button's present height. The tone is not stored
  // anywhere, so unlocking needs the button's own tone passed in again.
  parts.face->SetStyle(ButtonStyle(tone, parts.face->Rect().Size().y, locked));
  if (parts.label != nullptr) {
    engine::TextFormat f = parts.label->Style();
    // Only the outline and drop take the new colour; the size and the other settings of the label
    // stay.
    f.outlineColor = f.dropColor = Hex(ColoursOf(locked ? Tone::Grey : tone).line);
    parts.label->SetStyle(f);
  }
  parts.animate->SetState(!locked);
}

ButtonParts RoundButton(engine::Object& parent, std::string name, glm::vec2 centre, float diameter, Tone tone,
                        const std::string& iconSprite, std::string caption, std::function<void()> onClick,
                        float iconScale) {
  engine::ShapeStyle style = ButtonStyle(tone, diameter);
  style.radius = engine::ShapeStyle::kPill;
  ButtonParts parts =
      MakeButton(parent, std::move(name), Centre(centre, glm::vec2(diameter)), style, std::move(onClick));
  const float iconSize = diameter * iconScale;
  // Raised by half the lip, so it sits in the middle of the visible face.
  parts.icon =
      &Icon(*parts.object, "Icon", iconSprite, Centre({diameter / 2, diameter / 2 + kLip / 2}, glm::vec2(iconSize)));
  SinkWithPress(parts, *parts.icon);
  if (!caption.empty()) {
    constexpr float kCaptionHeight = 40;
    // The caption's box starts 6 below the button (-40 / 2 + 14) and so covers its lowest 34
    // units. It is 40 wider than the button on each side, for words longer than the circle.
    parts.caption = &Label(*parts.object, "Caption", std::move(caption),
                           At({0.5f, 0}, {0, -kCaptionHeight / 2 + 14}, {diameter + 80, kCaptionHeight}),
                           OnColour(type::kCaption + 2));
  }
  return parts;
}

ButtonParts IconButton(engine::Object& parent, std::string name, const Place& place, const std::string& iconSprite,
                       std::string caption, std::function<void()> onClick) {
  // A clear face still has a shape, so the whole rectangle takes the finger although only the icon
  // and caption are seen.
  engine::ShapeStyle clear;
  clear.faceTop = clear.faceBottom = glm::vec4(0);
  ButtonParts parts = MakeButton(parent, std::move(name), place, clear, std::move(onClick));
  parts.animate->face = nullptr;  // nothing to sink
  constexpr float kCaptionHeight = 48;
  // The largest square that fits above the caption, less 5 percent. For 160 by 180 that is
  // min(160, 132) * 0.95 = 125.4, centred 114 above the bottom.
  const float icon = std::min(place.size.x, place.size.y - kCaptionHeight) * 0.95f;
  parts.icon = &Icon(*parts.object, "Icon", iconSprite,
                     Centre({place.size.x / 2, kCaptionHeight + (place.size.y - kCaptionHeight) / 2}, glm::vec2(icon)));
  parts.caption = &Label(*parts.object, "Caption", std::move(caption),
                         At({0.5f, 0}, {0, 0}, {place.size.x + 40, kCaptionHeight}), OnColour(type::kCaption + 4));
  return parts;
}

engine::Object& Badge(engine::Object& on, std::string text, Tone tone, float diameter) {
  engine::ShapeStyle style = ButtonStyle(tone, diameter);
  style.radius = engine::ShapeStyle::kPill;
  style.lipHeight = 5;
  style.outlineWidth = 4;
  style.outlineColour = glm::vec4(1);
  // Hung by its own top right corner and pushed out by a fifth of its diameter, so a 50 wide badge
  // reaches 10 past the corner of its host.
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
  // The whole pill is the button, so onPlus runs for a press anywhere on it, not just on the plus.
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
  // Cash is drawn as a paw on a gold disc built from shapes; other currencies use their own sprite
  // at the same size.
  const bool coin = iconSprite == "cash";
  float left = 16;
  if (coin) {
    engine::Shape& d = ShapeNode(o, "Disc", At({0, 0.5f}, {-h * 0.08f, 0}, glm::vec2(disc)), gold);
    Icon(d.GetObject(), "Icon", "paw", Centre({disc / 2, disc / 2 + 3}, glm::vec2(disc * 0.62f)));
    // The amount begins 14 past the disc. At a height of 80 the disc is 100 wide and starts 6.4
    // outside the pill, so the text begins at 107.6.
    left = disc - h * 0.08f + 14;
  } else {
    Icon(o, "Icon", iconSprite, At({0, 0.5f}, {-h * 0.12f, 2}, glm::vec2(disc)));
    left = disc - h * 0.12f + 14;
  }

  const float plusSize = h - 8;
  // The chip takes 36 percent of the pill's width, and nothing when there is no income to show.
  const float chipWidth = withIncome ? w * 0.36f : 0;
  // The longest amounts still stand clear of the income chip and the plus.
  constexpr float kAmountToPlus = 20, kAmountToChip = 18;
  // Adds up what stands to the right of the amount. For 400 by 80 the plus is 72 and the chip 144,
  // so the text stops 72 + 20 + 144 + 18 = 254 from the right end, or 92 without income. The
  // chip's left edge is at 232.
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

  if (withIncome) {
    engine::Shape& chip =
        ShapeNode(o, "Income", At({1, 0.5f}, {-(plusSize + 16), 0}, {chipWidth, h - 26}), WellStyle(0.7f));
    engine::TextFormat f = OnColour(type::kCaption + 2, 0x0C2A18);
    f.outlineWidth = 0.06f;
    f.dropOffset = 0;
    // Starts empty; the caller writes the income through parts.income, which is set only when
    // withIncome is true.
    parts.income = &Label(chip.GetObject(), "Text", "", Fill({10, 0, 10, 0}), f, Hex(colour::kMint));
  }

  engine::ShapeStyle plus = ButtonStyle(Tone::Green, plusSize);
  plus.radius = engine::ShapeStyle::kPill;
  plus.lipHeight = 6;
  plus.shadowColour = glm::vec4(0);
  // A picture of a button, not one itself: it has no Button component, and its shape lets touches
  // through to the pill.
  parts.plus.object = &ShapeNode(o, "Plus", At({1, 0.5f}, {-4, 0}, glm::vec2(plusSize)), plus).GetObject();
  parts.plus.face = parts.plus.object->GetComponent<engine::Shape>();
  parts.plus.icon =
      &Icon(*parts.plus.object, "Icon", "plus", Centre({plusSize / 2, plusSize / 2 + 3}, glm::vec2(plusSize * 0.6f)));
  return parts;
}

// --- Tabs, bars, rings ----------------------------------------------------------------------------

namespace {
// Puts an existing rectangle where a Place says.
void Replace(engine::RectTransform& rect, const Place& place) {
  // Sets anchors and pivot as well as position and size, so it can also change a rectangle from
  // fixed to stretched.
  rect.SetAnchors({.anchorMin = place.anchorMin,
                   .anchorMax = place.anchorMax,
                   .pivot = place.pivot,
                   .anchoredPosition = place.position,
                   .sizeDelta = place.size});
}

// A tab's look: gold and raised when chosen, a bare label in the well otherwise.
void StyleTab(ButtonParts& tab, bool on, float height) {
  // Begins as an invisible face, which keeps an unchosen tab's shape in place with only its words
  // showing.
  engine::ShapeStyle style = WellStyle(0);
  if (on) {
    style = ButtonStyle(Tone::Gold, height);
    style.radius = engine::ShapeStyle::kPill;
  }
  tab.face->SetStyle(style);
  engine::TextFormat f = OnColour(type::kButton, on ? ColoursOf(Tone::Gold).line : colour::kInk);
  if (!on) f.outlineWidth = f.dropOffset = 0;
  tab.label->SetStyle(f);
  tab.label->SetColor(on ? glm::vec4(1) : Hex(0xB8A8E0));
  // The chosen tab has a lip and the others have none, so the label's box must change with the
  // look to stay centred.
  Replace(tab.label->Rect(), Fill({16, on ? kLip : 0, 16, 0}));
}
}  // namespace

std::vector<ButtonParts> Tabs(engine::Object& parent, std::string name, const Place& place,
                              const std::vector<std::string>& labels, int selected,
                              const std::function<void(int)>& onSelect) {
  // The tabs divide the well evenly: three in a width of 900 are 300 wide and start at 0, 300 and
  // 600.
  engine::Shape& well = ShapeNode(parent, std::move(name), place, WellStyle(0.55f));
  // Shared by the tabs' clicks, which move the gold to the tab chosen.
  auto tabs = std::make_shared<std::vector<ButtonParts>>();
  const float n = static_cast<float>(labels.size());
  const float w = place.size.x / n;
  const float h = place.size.y;
  for (size_t i = 0; i < labels.size(); ++i) {
    const int index = static_cast<int>(i);
    // The clicks hold the list weakly, so they do not prolong its life. It is still being filled
    // here, but a click comes later and finds all the tabs in it.
    std::weak_ptr<std::vector<ButtonParts>> all = tabs;
    ButtonParts tab =
        MakeButton(well.GetObject(), "Tab" + std::to_string(i), At({0, 0.5f}, {w * static_cast<float>(i), 0}, {w, h}),
                   WellStyle(0), [all, index, h, onSelect] {
                     // Restyles the whole row before calling onSelect. The tab already chosen is
                     // not treated apart: pressing it calls onSelect again.
                     if (auto shared = all.lock()) {
                       for (size_t j = 0; j < shared->size(); ++j)
                         StyleTab((*shared)[j], static_cast<int>(j) == index, h);
                     }
                     if (onSelect) onSelect(index);
                   });
    tab.label = &Label(*tab.object, "Label", labels[i], Fill(), OnColour(type::kButton));
    // An index outside the labels simply leaves no tab gold.
    StyleTab(tab, index == selected, h);
    tabs->push_back(tab);
  }
  // The well keeps the shared list as long as the tabs live.
  auto& keeper = well.GetObject().AddComponent<Bindings>();
  // Needed because the local pointer ends with this function and the caller gets a copy; without
  // it a click would find the list gone and the gold would not move.
  keeper.keepAlive = tabs;
  return *tabs;
}

// Changes the look alone and does not call onSelect, for a choice made by code. The height should
// be that of the tabs.
void ShowTabChosen(const std::vector<ButtonParts>& tabs, int selected, float height) {
  for (size_t j = 0; j < tabs.size(); ++j) {
    ButtonParts tab = tabs[j];  // its pointers, restyled
    StyleTab(tab, static_cast<int>(j) == selected, height);
  }
}

ButtonParts TwoLineButton(engine::Object& parent, std::string name, const Place& place, Tone tone, std::string title,
                          std::string subline, std::function<void()> onClick) {
  ButtonParts parts =
      ToneButton(parent, std::move(name), place, tone, std::move(title), std::move(onClick), type::kHeading + 12);
  const float h = place.size.y;
  const float inset = 2 * kLine + 8;
  Replace(parts.label->Rect(), Fill({inset, kLip + h * 0.3f, inset, 2}));
  // The subline's box lies in the lowest third: at a height of 200 it begins kLip + 4 above the
  // bottom and stops 132 short of the top.
  parts.caption = &Label(*parts.object, "Caption", std::move(subline), Fill({inset, kLip + 4, inset, h * 0.66f}),
                         OnColour(type::kCaption, ColoursOf(tone).line));
  SinkWithPress(parts, *parts.caption);
  return parts;
}

engine::Shape& Tag(engine::Object& parent, std::string name, const Place& place, const std::string& text,
                   const std::string& iconSprite) {
  engine::ShapeStyle style =
      BoxStyle(0xFFF7C4, 0xFFD968, std::min(kMaxButtonRadius, kButtonRadiusShare * place.size.y));
  style.outlineColour = Hex(ColoursOf(Tone::Gold).lip);
  style.lipColour = Hex(0xE8A93A);
  style.lipHeight = 8;
  engine::Shape& tag = ShapeNode(parent, std::move(name), place, style);
  // The icon and the words form one line of text, so they are centred and shrink together. An
  // empty sprite name gives no icon and no leading blank.
  const std::string icon = iconSprite.empty() ? std::string() : IconMarkup(iconSprite) + " ";
  engine::TextFormat f = OnCream(type::kHeading);
  f.wrap = false;
  Label(tag.GetObject(), "Label", icon + text, Fill({14, 8, 14, 0}), f, Hex(colour::kTextOnCream));
  return tag;
}

BarParts Bar(engine::Object& parent, std::string name, const Place& place, Tone fillTone, std::string label) {
  BarParts parts;
  engine::Shape& well = ShapeNode(parent, std::move(name), place, PillStyle(0x2F1B5C, 0x3A2470, colour::kInk));
  engine::ShapeStyle fill = ButtonStyle(fillTone, place.size.y);
  fill.radius = engine::ShapeStyle::kPill;
  fill.lipHeight = 6;
  fill.shadowColour = glm::vec4(0);
  fill.glint = 0;
  fill.outlineWidth = 0;
  // Held to the left edge, as tall as the well and with no width, so the bar starts out empty and
  // grows to the right.
  engine::RectTransform& fillRect = Node(well.GetObject(), "Fill", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
  parts.fill = &fillRect.GetObject().AddComponent<engine::Shape>();
  parts.fill->SetStyle(fill);
  parts.fill->SetRaycastTarget(false);
  parts.bar = &well.GetObject().AddComponent<ProgressBar>();
  parts.bar->progressFill = &fillRect;
  parts.bar->progressFillImage = parts.fill;
  // Made after the fill and so drawn over it. The font is at most three quarters of the bar's
  // height: a 24 high bar gets 18 or less.
  parts.label = &Label(well.GetObject(), "Label", std::move(label), Fill({12, 0, 12, 0}),
                       OnColour(std::min(type::kCaption + 4, place.size.y * 0.75f)));
  // The caption is also the progress widget's time text, so the widget may write over the words
  // given here.
  parts.bar->timeText = parts.label;
  return parts;
}

RingParts Ring(engine::Object& parent, std::string name, glm::vec2 centre, float diameter, Tone tone,
               std::string label) {
  RingParts parts;
  constexpr float kThickness = 26;
  engine::ShapeStyle track;
  track.faceTop = track.faceBottom = Hex(colour::kTrack);
  track.ringThickness = kThickness;
  engine::Shape& back = ShapeNode(parent, std::move(name), Centre(centre, glm::vec2(diameter)), track);
  const ToneColours& t = ColoursOf(tone);
  engine::ShapeStyle arc;
  arc.faceTop = Hex(t.top);
  arc.faceBottom = Hex(t.bottom);
  arc.outlineColour = Hex(t.line);
  arc.outlineWidth = 3;
  // The arc is 6 thinner than the track and inset by 3, which leaves 3 units of track showing on
  // both its outer and inner side.
  arc.ringThickness = kThickness - 6;
  // Starts with none of the ring filled.
  arc.ringAmount = 0;
  engine::Shape& fill = ShapeNode(back.GetObject(), "Arc", Fill({3, 3, 3, 3}), arc);
  parts.ring = &back.GetObject().AddComponent<ProgressRing>();
  parts.ring->progressArc = &fill;
  parts.ring->myRT = &back.Rect();
  engine::TextFormat f = OnCream(type::kHeading);
  f.wrap = false;  // a short figure, shrunk to the hole
  // Insets of 30 keep the text inside the hole: a ring 200 across leaves 140 for it.
  parts.label = &Label(back.GetObject(), "Label", std::move(label), Fill({kThickness + 4, 0, kThickness + 4, 0}), f,
                       Hex(colour::kTextOnCream));
  return parts;
}

ProgressStack& StackRow(engine::Object& parent, std::string name, const Place& place, int segments) {
  engine::RectTransform& row = Node(parent, std::move(name), place);
  ProgressStack& stack = row.GetObject().AddComponent<ProgressStack>();
  const float gap = 10;
  // The gaps lie only between cells: five segments in a width of 500 are (500 - 40) / 5 = 92 wide
  // and start 102 apart.
  const float cell = (place.size.x - gap * static_cast<float>(segments - 1)) / static_cast<float>(segments);
  // Each segment is a cream cell under a blue one: filled, the blue shows as it is drawn; empty, it is
  // clear and the cream shows.
  stack.hasCustomColor = true;
  stack.customFillColor = glm::vec4(1);
  stack.customNoFillColor = glm::vec4(1, 1, 1, 0);
  for (int i = 0; i < segments; ++i) {
    const Place at = At({0, 0.5f}, {(cell + gap) * static_cast<float>(i), 0}, {cell, place.size.y});
    engine::ShapeStyle empty = BoxStyle(kStackEmptyTop, kStackEmptyBottom, 12);
    empty.lipHeight = 5;
    empty.lipColour = Hex(kStackEmptyLip);
    empty.outlineColour = Hex(kStackEmptyLine);
    empty.outlineWidth = 3;
    empty.shadowColour = glm::vec4(0);
    ShapeNode(row.GetObject(), "Empty" + std::to_string(i), at, empty);
    engine::ShapeStyle s = ButtonStyle(Tone::Blue, cell);
    s.lipHeight = 5;
    s.outlineWidth = 3;
    s.radius = 12;
    s.shadowColour = glm::vec4(0);
    engine::Shape& seg = ShapeNode(row.GetObject(), "Segment" + std::to_string(i), at, s);
    const float pawSize = place.size.y * 0.55f;
    // A child of the row, made after both cells, so the paw shows on an empty segment as well as a
    // filled one.
    Icon(row.GetObject(), "Paw" + std::to_string(i), "paw",
         At({0, 0.5f}, {(cell + gap) * static_cast<float>(i) + (cell - pawSize) / 2, 2}, glm::vec2(pawSize)));
    // Added from left to right, so an entry's position in the list is its place in the row.
    stack.stacks.push_back(&seg);
  }
  return stack;
}

ProgressMilestone& MilestoneBar(engine::Object& parent, std::string name, const Place& place, int maxValue,
                                const std::vector<std::pair<int, int>>& requirementsAndGems) {
  BarParts bar = Bar(parent, std::move(name), place, Tone::Gold);
  engine::Object& o = bar.bar->GetObject();
  // The milestones drive the fill themselves; the bar must not reset it when it wakes.
  bar.bar->initialized = true;
  bar.bar->fillWidth = place.size.x;
  ProgressMilestone& milestone = o.AddComponent<ProgressMilestone>();
  milestone.maxValue = maxValue;
  milestone.colorFill = Hex(ColoursOf(Tone::Gold).top);
  milestone.colorBG = Hex(0x3A2470);
  milestone.progressFillRect = bar.bar->progressFill;
  // The fill is drawn in the gold's shades over its top colour, so that the widget's tint (colorFill)
  // gives it the gold tone.
  engine::ShapeStyle shades = bar.fill->Style();
  const glm::vec4 top = milestone.colorFill;
  shades.faceTop = glm::vec4(1);
  // The tint multiplies these shades, so dividing by it first brings the wanted colour back. The
  // green of the gold face's bottom is 165 and of its top 226: 165 / 226 = 0.73, and the tint
  // turns that into 165 again. This needs a top colour with no channel at 0.
  shades.faceBottom = shades.faceBottom / top;
  shades.lipColour = shades.lipColour / top;
  // Division touched alpha as well, so both shades are made opaque again.
  shades.faceBottom.a = shades.lipColour.a = 1;
  bar.fill->SetStyle(shades);
  const float marker = place.size.y * 1.6f;
  for (auto [requirement, gems] : requirementsAndGems) {
    // The marker's centre along the bar: 25 of 100 on a width of 800 is at 200. maxValue must not
    // be 0.
    const float x = place.size.x * static_cast<float>(requirement) / static_cast<float>(maxValue);
    // White, so that the widget's tint gives the marker its reached or pending colour.
    engine::ShapeStyle s = PillStyle(0xFFFFFF, 0xE8E0F0, colour::kInk);
    s.lipHeight = 5;
    s.lipColour = Hex(0xB8A8D0);
    engine::Shape& dot =
        ShapeNode(o, "Marker" + std::to_string(requirement), At({0, 0.5f}, {x - marker / 2, 0}, glm::vec2(marker)), s);
    // A reached marker shows a tick; the number, on a cover of the pending colour, shows until then.
    Icon(dot.GetObject(), "Tick", "tick-white", Centre(glm::vec2(marker / 2), glm::vec2(marker * 0.72f)));
    engine::Shape& cover = ShapeNode(dot.GetObject(), "Pending", Fill(), s);
    // The cover has the marker's own shape and lies over the tick, so the tick is seen only once
    // the cover is hidden.
    cover.SetColor(milestone.colorBG);
    Label(cover.GetObject(), "Label", std::to_string(requirement), Fill(), OnColour(marker * 0.5f));
    ProgressMilestone::Milestone m;
    m.requirement = requirement;
    m.rewardAmount = gems;
    // The widget gets the marker as its image and the whole cover, number included, as its text.
    m.image = &dot;
    m.text = &cover;
    // A milestone without gems gets no bubble, and its rewardBubble is left as it was.
    if (gems > 0) {
      engine::Shape& bubble =
          ShapeNode(o, "Bubble" + std::to_string(requirement), At({0, 0.5f}, {x - 60, marker + 20}, {120, 66}),
                    BoxStyle(0xFFFFFF, 0xFFF4E0, 20));
      Label(bubble.GetObject(), "Label", IconMarkup("gem") + " " + std::to_string(gems), Fill({6, 8, 6, 0}),
            OnCream(type::kSecondary), Hex(colour::kTextOnCream));
      m.rewardBubble = &bubble.GetObject();
    }
    milestone.milestones.push_back(m);
  }
  return milestone;
}

// --- Toasts ------------------------------------------------------------------------------------------

Message& Toast(engine::Object& parent, std::string name, float width, bool withSubLine) {
  const float height = withSubLine ? 124 : 88;
  engine::RectTransform& rect = Node(parent, std::move(name), At({0.5f, 1}, {0, -170}, {width, height}));
  // The toast is placed by its top edge, then turned about its middle, so growing and shrinking
  // act from the centre.
  rect.SetPivot({0.5f, 0.5f});
  engine::Object& o = rect.GetObject();
  engine::Canvas& canvas = o.AddComponent<engine::Canvas>();
  engine::CanvasGroup& group = o.AddComponent<engine::CanvasGroup>();
  // A toast passes over the controls without taking their touches.
  group.SetBlocksRaycasts(false);
  engine::ShapeStyle bubble = PillStyle(colour::kToastTop, colour::kToastBottom, colour::kSun, 4);
  bubble.shadowColour = Hex(colour::kShadow, 0.45f);
  bubble.shadowOffset = kShadowOffset;
  bubble.shadowBlur = kShadowBlur;
  bubble.rimColour = glm::vec4(1, 1, 1, 0.2f);
  bubble.rimWidth = 3;
  bubble.radius = height / 2;
  // The flash behind the bubble.
  engine::ShapeStyle flash = PillStyle(0xFFF4C0, 0xFFD973, colour::kSun, 0);
  // Made before the bubble and of the same size, so it is hidden behind it until it grows. It
  // stays off until the message plays it.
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
  // Waits switched off, canvas and object both, until the message is shown.
  canvas.SetEnabled(false);
  o.SetActive(false);
  return message;
}

// --- Tooltip and gem prompt ----------------------------------------------------------------------------

PopupInfo& Tooltip(engine::Object& parent, std::string name, float width) {
  constexpr float kPad = 28, kPointer = 40;
  // The height of 160 is just a start; the fitter below sets it from the text. The width stays as
  // given.
  engine::RectTransform& rect = Node(parent, std::move(name), Centre({0, 0}, {width, 160}));
  engine::Object& o = rect.GetObject();
  engine::CanvasGroup& group = o.AddComponent<engine::CanvasGroup>();
  group.SetBlocksRaycasts(false);
  // The arrow and the bubble share the object with the layout group, which would otherwise stack
  // them with the two texts.
  auto ignored = [](engine::Object& part) { part.AddComponent<engine::LayoutElement>().ignoreLayout = true; };
  // The pointer: a diamond on the arrow's base line, half of it hidden under the bubble.
  engine::RectTransform& arrow = Node(o, "Arrow", At({0.5f, 0}, {0, 0}, {kPointer * 1.5f, kPointer}));
  ignored(arrow.GetObject());
  engine::ShapeStyle diamond = BoxStyle(0xFFFDF6, 0xFFFDF6, 8);
  diamond.lipHeight = 0;
  diamond.shadowColour = glm::vec4(0);
  // The centre is the middle of the 60 wide arrow, on its bottom line. Turned by 45 degrees, a
  // square of 40 has its tip about 28 below that line, while the upper half lies behind the bubble
  // made next.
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
  // Remembers the bubble's untinted colour as the popup's default.
  info.defaultColor = back.Color();
  engine::TextFormat header = OnCream(type::kHeading - 8);
  // The bubble takes its height from the text, so the text must keep its size rather than shrink
  // to fit the box.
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
  // Insets of -200 make it 400 larger than the prompt each way, so no undimmed edge shows around
  // it.
  engine::Shape& dim = ShapeNode(o, "Dimmer", Fill(glm::vec4(-200)), WellStyle(0.55f, 0));
  dim.SetRaycastTarget(true);  // keeps fingers from what lies behind
  constexpr glm::vec2 kBox{820, 470};
  engine::Shape& box = Box(o, "Box", At({0.5f, 0.5f}, {0, -20}, kBox), 56);
  // Centred 10 above the box's top edge, so the 120 high title lies across it.
  Plaque(box.GetObject(), "Title", {kBox.x / 2, kBox.y + 10}, "BUY WITH GEMS");
  engine::TextFormat question = OnCream(type::kBody);
  question.wrap = true;
  // The bottom inset of 190 clears the buttons, whose tops are at 56 + 116 = 172.
  Label(box.GetObject(), "Question", "Spend your gems on this?", Fill({60, 190, 60, 90}), question,
        Hex(colour::kTextOnCream));
  PopupPrompt& prompt = o.AddComponent<PopupPrompt>();
  prompt.CG = &group;
  prompt.RT = &rect;
  // The buttons' actions hold this pointer; they stand under the prompt's own object.
  PopupPrompt* self = &prompt;
  ToneButton(box.GetObject(), "ButtonCancel", At({0, 0}, {60, 56}, {300, 116}), Tone::Red, "NO",
             [self] { self->Hide(); });
  // Its own label is left empty, because the gem and the price below take its place. With widths
  // of 300 and 340 and margins of 60, the two buttons stand 60 apart.
  ButtonParts confirm = ToneButton(box.GetObject(), "ButtonConfirm", At({1, 0}, {-60, 56}, {340, 116}), Tone::Green, "",
                                   [self] { self->Confirm(); });
  // The price: the gem, then the number the prompt writes.
  Icon(*confirm.object, "Gem", "gem", At({0, 0.5f}, {40, kLip / 2}, {64, 64}));
  engine::TextFormat price = OnColour(type::kButton + 6, ColoursOf(Tone::Green).line);
  price.align = engine::TextAlign::kLeft;
  // The gem covers 40 to 104, so the figure begins 16 after it. SinkWithPress is called for it
  // separately, since the button's own label is the empty one.
  prompt.textPrice = &Label(*confirm.object, "Price", "0", Fill({120, kLip, 24, 0}), price);
  SinkWithPress(confirm, *prompt.textPrice);
  o.SetActive(false);
  return prompt;
}

// --- Toggles and sliders ------------------------------------------------------------------------------

namespace {

// The switch's look for a state: green with the knob right and "ON", or purple with the knob left and "OFF".
// The knob slides there, or jumps when set silently.
void LookOfSwitch(engine::Object& object, bool on, bool slide) {
  // Reads the size delta, which is the true size only for a rectangle that is not stretched. The
  // knob and label are found by name, and a missing one is passed over.
  const glm::vec2 size = RectOf(object)->SizeDelta();
  const float h = size.y;
  const float knob = h + 8;
  if (auto* face = object.GetComponent<engine::Shape>()) {
    engine::ShapeStyle s = ButtonStyle(on ? Tone::Green : Tone::Purple, h);
    s.radius = engine::ShapeStyle::kPill;
    face->SetStyle(s);
  }
  if (engine::Object* k = object.Find("Knob")) {
    engine::RectTransform* knobRect = RectOf(*k);
    const float x = on ? size.x - knob : 0;
    // A slide in progress has to end first, for the jump as well as for a new slide, or two
    // movements would write the same position.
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
    // Left and right insets change places with the state: 16 on the free side and the knob's width
    // on the other, so the word never runs under the knob.
    const Place fill = Fill(on ? glm::vec4(16, kLip, knob, 0) : glm::vec4(knob, kLip, 16, 0));
    text->Rect().SetAnchoredPosition(fill.position);
    text->Rect().SetSizeDelta(fill.size);
  }
}
}  // namespace

engine::Toggle& Switch(engine::Object& parent, std::string name, const Place& place, bool on,
                       const std::function<void(bool)>& onChange, bool pressSound) {
  engine::RectTransform& rect = Node(parent, std::move(name), place);
  engine::Shape& face = rect.GetObject().AddComponent<engine::Shape>();
  face.SetTouchPadding(TouchPad(place.size));
  engine::Toggle& toggle = rect.GetObject().AddComponent<engine::Toggle>();
  toggle.SetTargetGraphic(&face);
  // Done before the subscription below and silently, so the starting state is not reported as a
  // change.
  toggle.SetIsOnWithoutNotify(on);
  const float knob = place.size.y + 8;
  engine::ShapeStyle knobStyle = ButtonStyle(Tone::Cream, knob);
  knobStyle.radius = engine::ShapeStyle::kPill;
  knobStyle.glossHeight = 0;
  engine::Shape& k = ShapeNode(rect.GetObject(), "Knob", At({0, 0.5f}, {0, 0}, glm::vec2(knob)), knobStyle);
  Icon(k.GetObject(), "Paw", "paw", Centre({knob / 2, knob / 2 + 3}, glm::vec2(knob * 0.55f)));
  Label(rect.GetObject(), "Label", "", Fill(), OnColour(type::kCaption));
  // Both the knob and the label must exist by now. This also gives the face its first style and
  // the label its first word.
  LookOfSwitch(rect.GetObject(), on, false);
  engine::Object* object = &rect.GetObject();
  auto& bindings = rect.GetObject().AddComponent<Bindings>();
  // Runs for each reported change: the look first, then the sound if wanted, then the caller's
  // function, which is copied into the listener.
  bindings.subscriptions.push_back(toggle.onValueChanged.Subscribe([=](bool isOn) {
    LookOfSwitch(*object, isOn, true);
    if (pressSound) PlayPress();
    if (onChange) onChange(isOn);
  }));
  AddPressMotion(rect.GetObject(), &face, &toggle, false);  // the switch sounds as it turns
  return toggle;
}

// Brings the switch in line with a setting changed elsewhere, without reporting it back to the
// listeners.
void ShowSwitch(engine::Toggle& toggle, bool on) {
  toggle.SetIsOnWithoutNotify(on);
  LookOfSwitch(toggle.GetObject(), on, false);
}

engine::Slider& PawSlider(engine::Object& parent, std::string name, const Place& place, float value,
                          std::function<void(float)> onChange) {
  engine::RectTransform& rect = Node(parent, std::move(name), place);
  engine::Shape& track = rect.GetObject().AddComponent<engine::Shape>();
  track.SetStyle(PillStyle(0x2F1B5C, 0x3A2470, colour::kInk));
  // Extends the touch area upward and downward alone, as the track is thin but already long.
  track.SetTouchPadding({0, 40, 0, 40});
  engine::Slider& slider = rect.GetObject().AddComponent<engine::Slider>();
  slider.SetTargetGraphic(&track);
  engine::ShapeStyle fill = ButtonStyle(Tone::Blue, place.size.y);
  fill.radius = engine::ShapeStyle::kPill;
  // The fill lies inside the track, so it gets a thinner lip and neither outline nor shadow of its
  // own.
  fill.lipHeight = 5;
  fill.outlineWidth = 0;
  fill.shadowColour = glm::vec4(0);
  engine::RectTransform& fillRect = Node(rect.GetObject(), "Fill", Fill());
  fillRect.GetObject().AddComponent<engine::Shape>().SetStyle(fill);
  const float knob = place.size.y * 2.2f;
  engine::RectTransform& handle = Node(rect.GetObject(), "Handle", Fill());
  engine::ShapeStyle k = ButtonStyle(Tone::Gold, knob);
  k.radius = engine::ShapeStyle::kPill;
  // Sits at the handle's left edge and is 2.2 times the track's height: 88 for a track of 40.
  engine::Shape& knobShape = ShapeNode(handle.GetObject(), "Knob", Centre({0, place.size.y / 2}, glm::vec2(knob)), k);
  knobShape.SetRaycastTarget(true);
  // Brings the knob's touch area to kMinTouch across.
  knobShape.SetTouchPadding(glm::vec4((kMinTouch - knob) / 2));
  Icon(knobShape.GetObject(), "Paw", "paw", Centre({knob / 2, knob / 2 + 3}, glm::vec2(knob * 0.55f)));
  slider.SetFillRect(&fillRect);
  slider.SetHandleRect(&handle);
  // Set once the fill and handle are known to the slider and before onChange is subscribed, so the
  // caller is not called for the value it passed in.
  slider.SetValueWithoutNotify(value);
  // The slider's object receives the press, and the knob is what sinks.
  AddPressMotion(rect.GetObject(), &knobShape, &slider, true);
  if (onChange) {
    rect.GetObject().AddComponent<Bindings>().subscriptions.push_back(
        slider.onValueChanged.Subscribe(std::move(onChange)));
  }
  return slider;
}

// --- Fields and dropdowns -------------------------------------------------------------------------------

namespace {
constexpr float kFieldRadius = 30;
constexpr float kFieldPadding = 28;

engine::ShapeStyle FieldStyle(bool focused) {
  engine::ShapeStyle s = BoxStyle(0xFFFFFF, 0xFFFDF6, kFieldRadius);
  // The outline alone tells focus apart: gold and 7 wide, against ink at the usual width.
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

engine::InputField& Field(engine::Object& parent, std::string name, const Place& place, std::string placeholder,
                          std::function<void(const std::string&)> onSubmit) {
  engine::RectTransform& rect = Node(parent, std::move(name), place);
  engine::Shape& face = rect.GetObject().AddComponent<engine::Shape>();
  face.SetStyle(FieldStyle(false));
  face.SetTouchPadding(TouchPad(place.size));
  engine::InputField& field = rect.GetObject().AddComponent<engine::InputField>();
  field.SetTargetGraphic(&face);
  AddPressMotion(rect.GetObject(), &face, &field, true);
  // Placed exactly like the text below, so the first letter appears where the hint stood.
  engine::Text& hint = Label(rect.GetObject(), "Placeholder", std::move(placeholder),
                             Fill({kFieldPadding, 0, kFieldPadding, 0}), FieldText(), Hex(0xB8A0C0));
  engine::Text& text = Label(rect.GetObject(), "Text", "", Fill({kFieldPadding, 0, kFieldPadding, 0}), FieldText(),
                             Hex(colour::kTextOnCream));
  engine::ShapeStyle caretStyle;
  caretStyle.faceTop = caretStyle.faceBottom = Hex(colour::kTextOnCream);
  engine::Shape& caret =
      ShapeNode(text.GetObject(), "Caret", At({0, 0.5f}, {0, 0}, {4, place.size.y * 0.5f}), caretStyle);
  // The field works on parts it is given: the text it writes, the hint for an empty field and the
  // caret.
  field.SetTextComponent(&text);
  field.SetPlaceholder(&hint);
  field.SetCaret(&caret);
  engine::Shape* facePtr = &face;
  auto& bindings = rect.GetObject().AddComponent<Bindings>();
  engine::InputField* fieldPtr = &field;
  // The outline is chosen by the focus at the time of the change, so filling the field from code
  // does not make it gold. The end of editing always brings back the plain one.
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
  // Stops 20 before the arrow, which is h - 20 wide and 10 from the right end.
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
  // Room for all the options with 12 above and below. No height limit is applied, so a long list
  // hangs down as far as it needs.
  const float listHeight = kItemHeight * static_cast<float>(options.size()) + 24;
  // Hung by its top edge 12 below the caption's bottom.
  const Place below{{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -12}, {place.size.x, listHeight}};
  engine::Shape& list = ShapeNode(rect.GetObject(), "List", below, BoxStyle(0xFFFDF6, 0xFFEDCE, 36));
  // Its own sorting order lifts the list over controls built after this one.
  list.GetObject().AddComponent<engine::Canvas>().SetSorting(true, 30);
  engine::RectTransform& content = Node(list.GetObject(), "Content", Fill({12, 12, 12, 12}));
  const float width = place.size.x - 24;
  dropdown.SetCaption(&caption, nullptr);
  engine::Dropdown* chooser = &dropdown;
  // The maker of the rows. Each is hung by its top left corner, one kItemHeight below the one
  // before, and leaves kItemGap free under it.
  dropdown.SetList(
      &list.GetObject(), &content.GetObject(),
      [width, chooser](engine::Object& into, int index, const engine::Dropdown::Option& option) -> engine::Toggle& {
        // The chosen option sits on the gold tag; the others lie bare on the cream.
        engine::ShapeStyle tag = BoxStyle(0xFFF7C4, 0xFFD968, 24);
        tag.lipHeight = 6;
        tag.shadowColour = glm::vec4(0);
        // Decided as the row is made, from the dropdown's value at that moment.
        if (index != chooser->Value()) {
          tag.faceTop = Hex(0xFFFDF6);
          tag.faceBottom = Hex(0xFFF4E0);
          tag.lipHeight = tag.outlineWidth = tag.rimWidth = 0;
        }
        engine::Shape& item =
            ShapeNode(into, "Item" + std::to_string(index),
                      At({0, 1}, {0, -kItemHeight * static_cast<float>(index)}, {width, kItemHeight - kItemGap}), tag);
        // A row must take the finger itself, and shapes do not by default.
        item.SetRaycastTarget(true);
        engine::Toggle& toggle = item.GetObject().AddComponent<engine::Toggle>();
        toggle.SetTargetGraphic(&item);
        // Ends 90 from the right, 10 before the tick, which is 60 wide and stands 20 in from the
        // edge.
        Label(item.GetObject(), "Label", option.text, Fill({kFieldPadding, 0, 90, 0}), FieldText(),
              Hex(colour::kTextOnCream));
        engine::Text& tick = Icon(item.GetObject(), "Tick", "tick", At({1, 0.5f}, {-20, 0}, {60, 60}));
        toggle.SetGraphic(&tick);
        return toggle;
      });
  std::vector<engine::Dropdown::Option> entries;
  entries.reserve(options.size());
  for (const std::string& option : options) entries.push_back({option, {}});
  dropdown.SetOptions(std::move(entries));
  // Follows SetOptions, because the index refers to those options, and comes before the listeners,
  // so the first choice makes no sound.
  dropdown.SetValueWithoutNotify(chosen);
  // The list starts closed.
  list.GetObject().SetActive(false);
  auto& bindings = rect.GetObject().AddComponent<Bindings>();
  // This is the sound of a new choice; the press on the box has its own from the press motion.
  bindings.subscriptions.push_back(dropdown.onValueChanged.Subscribe([](int) { PlayPress(); }));
  if (onChoose) bindings.subscriptions.push_back(dropdown.onValueChanged.Subscribe(std::move(onChoose)));
  return dropdown;
}

// --- Boxes and sheets -----------------------------------------------------------------------------------

engine::Shape& Box(engine::Object& parent, std::string name, const Place& place, float radius) {
  // The standard cream panel. Like other shapes it lets touches through unless the caller turns
  // them on.
  return ShapeNode(parent, std::move(name), place, BoxStyle(0xFFFDF6, 0xFFEDCE, radius));
}

engine::Shape& Well(engine::Object& parent, std::string name, const Place& place, float alpha) {
  return ShapeNode(parent, std::move(name), place, WellStyle(alpha, 40));
}

engine::Text& Plaque(engine::Object& parent, std::string name, glm::vec2 centre, std::string title) {
  // The empty size is of no account, as the other overload puts in the plaque's own.
  return Plaque(parent, std::move(name), Centre(centre, {}), std::move(title));
}

engine::Text& Plaque(engine::Object& parent, std::string name, Place place, std::string title) {
  // A bone: a cream bar with two knobs at each end.
  constexpr glm::vec2 kSize{640, 120};
  // Every plaque has the same size; only the anchors, pivot and position of the Place are used.
  place.size = kSize;
  engine::RectTransform& rect = Node(parent, std::move(name), place);
  constexpr glm::vec2 kSpriteSize{720, 200};
  // The picture is 40 larger than the plaque on each side. Without that sprite the same bone is
  // put together from shapes below.
  if (SpriteNode(rect.GetObject(), "Bone", Centre(kSize / 2.0f, kSpriteSize), "plaque") != nullptr) {
    return Label(rect.GetObject(), "Title", std::move(title), Fill({40, 22, 40, 4}), OnCream(type::kTitle - 8),
                 Hex(colour::kTextOnCream));
  }
  engine::ShapeStyle knob = BoxStyle(0xFFFDF6, 0xF6DDB6, 40);
  knob.radius = engine::ShapeStyle::kPill;
  knob.lipHeight = 6;
  const float k = 78;
  // Four knobs, one at each corner, reaching 12 past the ends and 14 past the top and bottom: x is
  // -12 or 574, y is -14 or 56.
  for (float x : {-12.0f, kSize.x - k + 12})
    for (float y : {-14.0f, kSize.y - k + 14})
      ShapeNode(rect.GetObject(), "Knob", At({0, 0}, {x, y}, glm::vec2(k)), knob);
  engine::ShapeStyle bar = BoxStyle(0xFFFDF6, 0xF6DDB6, 40);
  // The bar is drawn over the knobs, and a shadow of its own would fall on them and break the
  // single outline.
  bar.shadowColour = glm::vec4(0);
  bar.lipHeight = 8;
  ShapeNode(rect.GetObject(), "Bar", Fill({30, 10, 30, 10}), bar);
  return Label(rect.GetObject(), "Title", std::move(title), Fill({70, 18, 70, 8}), OnCream(type::kTitle - 10),
               Hex(colour::kTextOnCream));
}

ButtonParts CloseButton(engine::Object& parent, glm::vec2 centre, std::function<void()> onClose) {
  constexpr float kCloseSize = 124;
  // The empty caption means that no caption label is made.
  return RoundButton(parent, "Close", centre, kCloseSize, Tone::Red, "close", {}, std::move(onClose), 0.56f);
}

SheetParts Sheet(engine::Object& panel, uint32_t top, uint32_t bottom, std::string title,
                 std::function<void()> onClose) {
  SheetParts parts;
  engine::ShapeStyle ground;
  ground.faceTop = Hex(top);
  ground.faceBottom = Hex(bottom);
  // Parts are made from back to front: ground, paws, light, title, content and the close button
  // last, so it lies on top.
  engine::Shape& back = ShapeNode(panel, "Background", Fill(), ground);
  back.SetRaycastTarget(true);  // the sheet keeps fingers from the world behind it
  // Decoration only: without the sprite the sheet simply has a plain ground.
  if (engine::Image* tile = SpriteNode(panel, "Paws", Fill(), "tile-paws", true)) {
    tile->SetColor(glm::vec4(1, 1, 1, kTileAlpha));
  }
  // A soft light in the upper middle.
  engine::ShapeStyle light;
  light.radius = engine::ShapeStyle::kPill;
  light.faceTop = light.faceBottom = glm::vec4(1, 1, 1, 0.07f);
  light.shadowColour = glm::vec4(1, 1, 1, 0.08f);
  light.shadowBlur = 120;
  // As wide as it is high, so the pill shape is a circle; the wide white shadow softens its rim.
  ShapeNode(panel, "Light", TopCentre({kScreenWidth / 2, 700}, {700, 700}), light);
  constexpr float kTitleFromTop = 222, kCloseFromTop = 1826, kContentBottom = 1740, kContentTop = 468;
  parts.title = &Plaque(panel, "Title", TopCentre({kScreenWidth / 2, kTitleFromTop}, {}), std::move(title));
  parts.content = &Node(panel, "Content", Band(kContentTop, kContentBottom, kSideMargin)).GetObject();
  // Counted from the screen's bottom, so the top inset does not move it, just as it leaves the
  // content's lower edge alone. The 124 high button centred 1826 from the top begins at 1764, 24
  // below the content.
  parts.close = CloseButton(panel, {kScreenWidth / 2, kScreenHeight - kCloseFromTop}, std::move(onClose));
  return parts;
}

}  // namespace paw::kit
