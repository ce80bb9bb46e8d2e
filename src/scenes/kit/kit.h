// The widget kit: functions that compose canvas objects into each piece of the interface's sheet (tone
// buttons, round icon buttons with captions and badges, currency pills, tabs, bars, rings, stack rows,
// milestone bars, toasts, toggles, sliders, fields, dropdowns, cream boxes and wells, panel sheets with
// their title plaque and close button), drawn to the interface's style, so that a panel reads as a short
// composition of them. Each takes its bindings as lambdas; the kit keeps their subscriptions on the objects
// it makes, so they end with them. Sizes are canvas units of the 1080-wide portrait screen, origin bottom
// left. Every control a finger presses has a touch area of at least kMinTouch each way (padded where the
// picture is smaller), answers a press with motion (ButtonAnimate) and plays the button sound.
// Its pieces are made in files by family: style, layout, labels, buttons, inputs (switches, sliders,
// fields, dropdowns), bars, toasts (with the tooltip and the gem prompt), panels, cards and confetti.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/canvas/draw_list.h"
#include "engine/canvas/text.h"
#include "engine/input/listeners.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class CanvasGroup;
class Dropdown;
class InputField;
class Graphic;
class Image;
class Object;
class RectTransform;
class ScrollRect;
class Shape;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace paw {
class ButtonAnimate;
class Message;
class PopupInfo;
class PopupPrompt;
class ProgressBar;
class ProgressRing;
class ProgressStack;
class ProgressMilestone;
}  // namespace paw

namespace paw::scenes {
class PortraitLibrary;
class SpriteLibrary;
}  // namespace paw::scenes

namespace paw::kit {

constexpr float kMinTouch = 110;
constexpr float kScreenWidth = 1080;
constexpr float kScreenHeight = 1920;
constexpr float kSideMargin = 40;
constexpr float kLine = 5;  // outline of buttons and boxes
constexpr float kLip = 12;

// Colours as 0xRRGGBB.
glm::vec4 Hex(uint32_t rgb, float alpha = 1);
namespace colour {
constexpr uint32_t kInk = 0x2A1848;  // outlines
constexpr uint32_t kTextOnCream = 0x46285F;
constexpr uint32_t kSecondary = 0x83608C;
constexpr uint32_t kSun = 0xFFD973;    // labels on dark
constexpr uint32_t kMint = 0x00FF73;   // income and live
constexpr uint32_t kAmber = 0xFFCC40;  // scores
constexpr uint32_t kWell = 0x1A0C40;   // recessed areas, at 30..80 %
constexpr uint32_t kTrack = 0xEBD0A8;  // track on cream
constexpr uint32_t kToastTop = 0x4A2F86;
constexpr uint32_t kToastBottom = 0x2F1B5C;
constexpr uint32_t kShadow = 0x170A33;
}  // namespace colour

enum class Tone { Green, Gold, Blue, Purple, Red, Grey, Cream };
struct ToneColours {
  uint32_t top, bottom, lip, line;
};
const ToneColours& ColoursOf(Tone tone);

// Type sizes.
namespace type {
constexpr float kScore = 140, kDisplay = 88, kTitle = 66, kHeading = 52, kButton = 44, kBody = 38, kSecondary = 34,
                kCaption = 28, kChip = 24;
constexpr float kInlineIcon = 1.22f;  // em
}  // namespace type

// The button anatomy of a face of this height: shadow, line, lip, gradient face, rim, gloss and glint;
// locked buttons are grey without gloss.
engine::ShapeStyle ButtonStyle(Tone tone, float height, bool locked = false);
// A pill (bars, tabs, toasts) of the tone, without lip.
engine::ShapeStyle PillStyle(uint32_t top, uint32_t bottom, uint32_t line, float lineWidth = 4);
// A cream box (or a done/ready box), radius 40..60, its shadow 10 / 8 / 30 %.
engine::ShapeStyle BoxStyle(uint32_t top = 0xFFFDF6, uint32_t bottom = 0xFFEDCE, float radius = 48);
// A recessed well at `alpha` of the well colour.
engine::ShapeStyle WellStyle(float alpha, float radius = engine::ShapeStyle::kPill);

// Where a piece goes in its parent: anchors (a point, or a span to stretch), pivot, position, size.
struct Place {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 position{0};
  glm::vec2 size{100};
};
// A point anchor with the pivot at the same fraction of the piece: At({0, 1}, {40, -18}, ...) puts the
// piece's top-left corner 40 right of and 18 below the parent's top-left corner.
Place At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
// Centred on a point of the parent's lower-left-based space (the screen's units for a full-screen parent).
Place Centre(glm::vec2 centre, glm::vec2 size);
// Fills the parent, less insets (left, bottom, right, top).
Place Fill(glm::vec4 insets = glm::vec4(0));

// Full-screen panels are drawn as a 1080 x 1920 picture. On a taller screen their headings hang from the top,
// below any cut-out, their footers stand on the bottom, and what lies between either stretches (a band) or
// keeps the picture's size in the middle (a frame).
//
// How far a cut-out in the top of the screen pushes the headings down, in units; set by the game scene before
// it builds its panels (0 on a screen without one).
void SetTopInset(float units);
float TopInset();
// Centred on a point of a full-screen panel given as the picture reads it, y down from the top, hanging from
// the top.
Place TopCentre(glm::vec2 fromTop, glm::vec2 size);
// The width of a full-screen panel from `top` to `bottom` below the top, as the picture reads them: the top
// hangs from the screen's top and the bottom keeps its distance from the screen's bottom.
Place Band(float top, float bottom, float sideMargin = 0);
// A 1080 x 1920 node in the middle of a full-screen panel, below the cut-out, for compositions that keep the
// picture's proportions: its points read as the picture's (Centre, with y from the bottom).
engine::Object& Frame(engine::Object& panel, std::string name = "Frame");

// The interface's sprites (plaque, dock collar, paw tile, rays, glow), set once by the app's scenes before
// they build; without them the kit draws those pieces as shapes.
void UseSprites(const scenes::SpriteLibrary* sprites);
// A sprite as an image in a new rectangle (sliced when the sprite has borders, tiled with `tiled`), or null
// when there are no sprites or they lack this one.
engine::Image* SpriteNode(engine::Object& parent, std::string name, const Place& place, const std::string& sprite,
                          bool tiled = false);

// Shows the sprite of this name on an image; false, leaving the image alone, when there is no such sprite.
bool ShowSprite(engine::Image& image, const std::string& sprite);

// An empty rectangle.
engine::RectTransform& Node(engine::Object& parent, std::string name, const Place& place);
// A shape filling a new rectangle.
engine::Shape& ShapeNode(engine::Object& parent, std::string name, const Place& place, const engine::ShapeStyle& style);

// A vertical scrolling list: a masked view over `place` with a clear surface that takes drags between the
// entries, and its content, pinned to the view's top, `contentSize` to start with.
struct ScrollList {
  engine::RectTransform* view = nullptr;
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
};
ScrollList VerticalList(engine::Object& parent, std::string name, const Place& place, glm::vec2 contentSize);

// Text styles: white with the surface's line colour as outline and drop (on gradients and buttons), or
// plain on cream (give the label colour::kTextOnCream).
engine::TextFormat OnColour(float size, uint32_t line = colour::kInk);
engine::TextFormat OnCream(float size);
engine::Text& Label(engine::Object& parent, std::string name, std::string text, const Place& place,
                    const engine::TextFormat& format, glm::vec4 colour = glm::vec4(1));
// An inline icon by its sprite name, sized so the picture is `size` units tall.
std::string IconMarkup(const std::string& sprite);
engine::Text& Icon(engine::Object& parent, std::string name, const std::string& sprite, const Place& place);

// Keeps subscriptions alive as long as its object.
class Bindings : public engine::Component {
 public:
  std::vector<engine::Subscription> subscriptions;
  std::shared_ptr<void> keepAlive;  // state that its bindings share
};
void Bind(engine::Object& owner, engine::Listeners<>& event, std::function<void()> action);

struct ButtonParts {
  engine::Object* object = nullptr;
  engine::Button* button = nullptr;
  ButtonAnimate* animate = nullptr;
  engine::Shape* face = nullptr;
  engine::Text* label = nullptr;
  engine::Text* icon = nullptr;
  engine::Text* caption = nullptr;
};

// A tone button with a label (which may hold inline icons); the label shrinks to fit. An empty onClick
// leaves the click for a later binding.
ButtonParts ToneButton(engine::Object& parent, std::string name, const Place& place, Tone tone, std::string label,
                       std::function<void()> onClick = nullptr, float labelSize = type::kButton);
// A tone button with a big word over a small line ("PLAY" over "2 LEFT TODAY").
ButtonParts TwoLineButton(engine::Object& parent, std::string name, const Place& place, Tone tone, std::string title,
                          std::string subline, std::function<void()> onClick = nullptr);
// The gold tag that marks a top level or a choice ("MAX"), with an optional icon before its word.
engine::Shape& Tag(engine::Object& parent, std::string name, const Place& place, const std::string& text,
                   const std::string& iconSprite = {});
// Locks or unlocks a tone button: grey without gloss, icon still coloured, not interactable.
void SetLocked(ButtonParts& parts, Tone tone, bool locked);
// A round button: a disc of `diameter` with a large icon, and an optional caption under it.
ButtonParts RoundButton(engine::Object& parent, std::string name, glm::vec2 centre, float diameter, Tone tone,
                        const std::string& iconSprite, std::string caption = {},
                        std::function<void()> onClick = nullptr, float iconScale = 0.7f);
// A bare icon over a caption (the dock's buttons): no face, the whole slot takes the finger.
ButtonParts IconButton(engine::Object& parent, std::string name, const Place& place, const std::string& iconSprite,
                       std::string caption, std::function<void()> onClick = nullptr);
// A red (or other tone) marker at a button's top right: "!" or a count.
engine::Object& Badge(engine::Object& on, std::string text, Tone tone = Tone::Red, float diameter = 56);

struct CurrencyPillParts {
  ButtonParts pill;  // the whole pill is the currency's button
  engine::Text* amount = nullptr;
  engine::Text* income = nullptr;  // null without an income chip
  ButtonParts plus;
};
// The currency pill: icon disc overhanging its left end, the amount, an optional income chip, a green plus.
CurrencyPillParts CurrencyPill(engine::Object& parent, std::string name, const Place& place,
                               const std::string& iconSprite, std::string amount, bool withIncome,
                               std::function<void()> onPlus);

// A pill well with tabs; the chosen tab is gold, and the gold moves to the tab a finger chooses. Returns the
// tab buttons.
std::vector<ButtonParts> Tabs(engine::Object& parent, std::string name, const Place& place,
                              const std::vector<std::string>& labels, int selected,
                              const std::function<void(int)>& onSelect);

// Moves the gold to a tab without a click (a swipe chose it); `height` is the well's.
void ShowTabChosen(const std::vector<ButtonParts>& tabs, int selected, float height);

struct BarParts {
  ProgressBar* bar = nullptr;
  engine::Shape* fill = nullptr;
  engine::Text* label = nullptr;
};
// A pill bar: dark well, tone fill driven by ProgressBar, a centred label.
BarParts Bar(engine::Object& parent, std::string name, const Place& place, Tone fillTone, std::string label = {});

struct RingParts {
  ProgressRing* ring = nullptr;
  engine::Text* label = nullptr;
};
RingParts Ring(engine::Object& parent, std::string name, glm::vec2 centre, float diameter, Tone tone,
               std::string label);

// A row of paw segments for a count.
ProgressStack& StackRow(engine::Object& parent, std::string name, const Place& place, int segments);

// A gold milestone bar with numbered markers and gem bubbles over them.
ProgressMilestone& MilestoneBar(engine::Object& parent, std::string name, const Place& place, int maxValue,
                                const std::vector<std::pair<int, int>>& requirementsAndGems);

// A toast bubble (a Message) with an optional icon and a sub-line; hidden until shown.
Message& Toast(engine::Object& parent, std::string name, float width, bool withSubLine);

// The tooltip: a cream bubble of `width` with a heading over a body and a pointer toward its target, as tall
// as its text; hidden until shown.
PopupInfo& Tooltip(engine::Object& parent, std::string name, float width);

// The gem-price confirm over a dimmed screen: a cream box with a question, a green button with the gem price
// that confirms and a red one that cancels; hidden until shown. Its store binds the price and the purchase.
PopupPrompt& GemPrompt(engine::Object& parent, std::string name);

// A switch ("ON" with the knob right, "OFF" left) and a slider with a paw knob.
// A switch whose owner plays its own sounds for the two states passes pressSound false.
engine::Toggle& Switch(engine::Object& parent, std::string name, const Place& place, bool on,
                       const std::function<void(bool)>& onChange, bool pressSound = true);
engine::Slider& PawSlider(engine::Object& parent, std::string name, const Place& place, float value,
                          std::function<void(float)> onChange);
// Sets a switch made by Switch and its look, silently and without calling its onChange.
void ShowSwitch(engine::Toggle& toggle, bool on);

// A one-line text field (what is typed shows as plain text) with a placeholder; its outline turns gold
// while it has the focus. onSubmit gets the text when Return is pressed.
engine::InputField& Field(engine::Object& parent, std::string name, const Place& place, std::string placeholder,
                          std::function<void(const std::string&)> onSubmit);
// A dropdown: the chosen option in a field with a blue arrow, and a cream list of options below it whose
// chosen one shows on a gold tag with a tick.
engine::Dropdown& DropdownBox(engine::Object& parent, std::string name, const Place& place,
                              const std::vector<std::string>& options, int chosen, std::function<void(int)> onChoose);

// A cream box, and a recessed well.
engine::Shape& Box(engine::Object& parent, std::string name, const Place& place, float radius = 48);
engine::Shape& Well(engine::Object& parent, std::string name, const Place& place, float alpha = 0.45f);

struct SheetParts {
  engine::Object* content = nullptr;  // the content area, y 468..1740
  engine::Text* title = nullptr;
  ButtonParts close;
};
// A panel's full-screen background: its gradient (top, bottom) with a soft light, the title on the bone
// plaque 222 below the top, and the red close button centred 1826 below the top (94 above the bottom).
SheetParts Sheet(engine::Object& panel, uint32_t top, uint32_t bottom, std::string title,
                 std::function<void()> onClose);

// The bone plaque with a title.
engine::Text& Plaque(engine::Object& parent, std::string name, glm::vec2 centre, std::string title);
// The same, placed (its size is the plaque's own).
engine::Text& Plaque(engine::Object& parent, std::string name, Place place, std::string title);

// The red round close button.
ButtonParts CloseButton(engine::Object& parent, glm::vec2 centre, std::function<void()> onClose);

// What a card shows: the rarity of a breed card (its colours), or the reward it stands for.
enum class CardLook { Common, Rare, Epic, Icon, Gems, Cash, Tickets };
struct CardData {
  CardLook look = CardLook::Common;
  std::string name;        // the breed's name, or a reward's amount ("5", "24.80 k")
  std::string caption;     // under the name; empty: the look's own word ("COMMON", "GEMS", "LOCKED"...)
  std::string portrait;    // the dog's "<breed>-<coat>" (or "icon-<name>") for a breed card
  int level = 0;           // the milestone level on the star badge; 0 shows no star
  bool locked = false;     // dimmed blue with a padlock, the portrait faded
  int count = 1;           // copies this card stands for: an "x2" badge above 1
  int progress = 0;        // cards toward the next milestone, of `step`
  int step = 0;            // 0: no bar (rewards)
  bool completed = false;  // every milestone reached: "COMPLETED!" in place of the figures
};

struct CardParts {
  engine::Object* object = nullptr;
  engine::Shape* border = nullptr;      // the outer line and the pale frame
  engine::Shape* background = nullptr;  // the art window's gradient
  engine::Image* shine = nullptr;       // rays and the paw tile over it
  engine::Image* avatar = nullptr;      // the portrait; hidden on reward cards
  engine::Text* rewardIcon = nullptr;   // the reward's big icon; hidden on breed cards
  engine::Image* plate = nullptr;       // the name plate, or without sprites:
  engine::Shape* plateShape = nullptr;  // a plain plate
  engine::Text* name = nullptr;
  engine::Text* caption = nullptr;
  BarParts progressBar;                  // its label is the progress text
  engine::Object* levelBadge = nullptr;  // the star with the level
  engine::Text* levelText = nullptr;
  engine::Object* lockBadge = nullptr;  // the padlock of a locked card
  engine::Object* countBadge = nullptr;
  engine::Text* countText = nullptr;
};
// The 310 x 430 card (draw it smaller by scaling its object): frame and art window in its look's colours,
// the portrait on sun rays (or a reward's icon), the name plate with the name, the caption and the progress
// bar, and the badges. Portraits come from the library given to UsePortraits.
constexpr glm::vec2 kCardSize{310, 430};
CardParts Card(engine::Object& parent, std::string name, const Place& place, const CardData& data);
// Restyles a card made by Card for other data.
void ShowCard(CardParts& card, const CardData& data);
// The words a look's caption shows by default.
std::string CaptionOf(CardLook look);

// A burst of confetti on the screen: 36 strips and dots in the party colours, hidden until played. Playing
// throws every piece out from `from` (screen units) and lets it tumble `fallLeast` to `fallLeast + fallSpread`
// units down while it fades; playing again starts the burst afresh, and `false` puts the pieces away.
std::function<void(bool play)> Confetti(engine::Object& parent, glm::vec2 from, float fallLeast, float fallSpread);

// The library the cards take their portraits from; set once with the sprites (null: no portraits).
void UsePortraits(scenes::PortraitLibrary* portraits);
// A dog's portrait ("<breed>-<coat>") as an image in a new rectangle; null without that portrait.
engine::Image* Portrait(engine::Object& parent, std::string name, const Place& place, const std::string& dog);
// Puts the small portrait of a dog ("<breed>-<coat>", for a tile about 120 units wide) from that library
// into `image`; false, leaving the image as it was, when there is no library or no such portrait.
bool ShowPortrait(engine::Image& image, std::string_view dog);

// The sealed foil packs, as the store and the pack screen show them: crimped ends, the dog emblem, the name
// ribbon and 1 to 3 stars. A pack is 300 x 420 inside its 372 x 480 picture (the rest is its shadow).
enum class PackKind { Standard, Premium, Mega, Mission };
constexpr glm::vec2 kPackSize{372, 480};
// The sprite of a pack, sealed or torn open.
std::string PackSprite(PackKind kind, bool torn = false);
// A sealed pack in `place` (its picture's size or a scaled one); drawn as shapes when there are no sprites.
engine::Object& Pack(engine::Object& parent, std::string name, const Place& place, PackKind kind);

}  // namespace paw::kit
