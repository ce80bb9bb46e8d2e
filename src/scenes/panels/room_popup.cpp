/*
 * Builds the sheet that slides up when a room is tapped, with its picture, name and income above
 * three columns that sell income, capacity and speed. The builder makes the widgets and stores
 * pointers to them in the popup component, which writes the texts, runs the indicators and handles
 * the purchases. Buttons call back into that component, and it greys them through a binding. The
 * popup built last is kept in a file-wide pointer, so the build must come before OpenRoom, which
 * fills the popup for a room and then shows its panel.
 */
#include "scenes/panels/room_popup.h"

#include <memory>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/ui/button_animate.h"
#include "game/ui/panel.h"
#include "game/ui/panel_choice.h"
#include "game/ui/progress.h"
#include "game/ui/ui_manager.h"
#include "game/world/generator.h"

namespace paw::panels {

namespace {

using kit::Tone;
constexpr float W = kit::kScreenWidth;
constexpr float H = kit::kScreenHeight;

// The sheet: 800 tall from the bottom, a little narrower than the screen, its foot below the edge.
constexpr float kSheetTop = 800, kSheetWidth = 1044, kSheetFoot = 60;
constexpr uint32_t kSheetTopColour = 0x3FB5C2, kSheetBottomColour = 0x1C5E9A, kSheetLine = 0x10345E;
// A column reaches from 54 to 578, which leaves the header's income pill, starting at 606, clear
// above it.
constexpr float kColumnWidth = 306, kColumnHeight = 524, kColumnBottom = 54;
// Centres are 327 apart, so columns of 306 have 21 between them.
constexpr float kColumnX[3] = {212, 539, 866};
constexpr float kRingDiameter = 212;
constexpr float kButtonHeight = 108, kButtonWidth = 272;
constexpr float kChipHeight = 60, kChipWidth = 266;
constexpr float kArrowY = 1001, kArrowDiameter = 120;
constexpr int kStackRows = 2, kStackPerRow = 4;
constexpr float kStackCell = 54;
// Taken from the popup's own constant, so the layer's resting look matches the value its flash
// ends on.
constexpr float kFlashRestAlpha = PopupChoice::kFlashTo;
constexpr float kSoftTint = 0.35f;  // the room's glow over the top of the sheet

// The popup that OpenRoom shows; the scene that built it owns it.
PopupChoice* g_popup = nullptr;

std::string Markup(const std::string& sprite) { return kit::IconMarkup(sprite); }

// The shape is 860 tall with 60 of it below the screen's edge. That hides its lower corners, whose
// radius is 56, so the sheet seems to rise straight from the edge while its top stands at 800.
engine::Shape& Sheet(engine::Object& o) {
  engine::ShapeStyle sheet;
  sheet.radius = 56;
  sheet.faceTop = kit::Hex(kSheetTopColour);
  sheet.faceBottom = kit::Hex(kSheetBottomColour);
  sheet.outlineColour = kit::Hex(kSheetLine);
  sheet.outlineWidth = kit::kLine;
  sheet.rimColour = glm::vec4(1, 1, 1, 0.4f);
  sheet.rimWidth = 5;
  sheet.shadowColour = kit::Hex(kit::colour::kShadow, 0.45f);
  sheet.shadowBlur = 24;
  sheet.shadowOffset = {0, 6};
  engine::Shape& back =
      kit::ShapeNode(o, "Sheet", kit::At({0.5f, 0}, {0, -kSheetFoot}, {kSheetWidth, kSheetTop + kSheetFoot}), sheet);
  back.SetRaycastTarget(true);  // fingers on the sheet stay off the world
  if (engine::Image* tile = kit::SpriteNode(back.GetObject(), "Paws", kit::Fill({12, 12, 12, 12}), "tile-paws", true))
    tile->SetColor(glm::vec4(1, 1, 1, 0.06f));
  return back;
}

// A cream column with its title, a flash layer and a chip near its foot.
struct Column {
  // The column's parent object for whatever a caller adds. All three pointers refer to scene
  // objects and own nothing.
  engine::Object* box = nullptr;
  engine::Shape* flash = nullptr;
  engine::Shape* chip = nullptr;
};

// `x` is the column's centre; its vertical centre is 54 + 524 / 2 = 316. The flash layer is made
// first so that the title, the chip and all that callers add later lie over it.
Column MakeColumn(engine::Object& parent, const std::string& name, float x, const std::string& title) {
  Column c;
  engine::Shape& box =
      kit::Box(parent, name, kit::Centre({x, kColumnBottom + kColumnHeight / 2}, {kColumnWidth, kColumnHeight}), 40);
  c.box = &box.GetObject();
  engine::ShapeStyle flash;
  flash.radius = 34;
  flash.faceTop = flash.faceBottom = kit::Hex(kit::colour::kTrack, kFlashRestAlpha);
  c.flash = &kit::ShapeNode(*c.box, "Flash", kit::Fill({8, 8, 8, 8}), flash);
  kit::Label(*c.box, "Title", title, kit::At({0.5f, 1}, {0, -22}, {kColumnWidth - 40, 50}),
             kit::OnCream(kit::type::kSecondary), kit::Hex(kit::colour::kSecondary));
  engine::ShapeStyle chip = kit::BoxStyle(0xFBEBD2, 0xF6E0C0, engine::ShapeStyle::kPill);
  chip.shadowColour = glm::vec4(0);
  // From 156 to 216 above the column's foot, 22 clear of the price button, which ends at 26 + 108
  // = 134.
  c.chip = &kit::ShapeNode(*c.box, "Chip", kit::At({0.5f, 0}, {0, 156}, {kChipWidth, kChipHeight}), chip);
  return c;
}

// The label starts empty, as the popup writes the price into it. The caller keeps the returned
// parts, since the greyed look needs the whole button and not only its animation.
kit::ButtonParts PriceButton(engine::Object& column, const std::string& name, std::function<void()> onClick) {
  kit::ButtonParts b = kit::ToneButton(column, name, kit::At({0.5f, 0}, {0, 26}, {kButtonWidth, kButtonHeight}),
                                       Tone::Green, "", std::move(onClick), kit::type::kButton + 4);
  b.animate->autoTapOnHold = true;  // holding the price keeps buying
  // A soft white flash that swells over the button when it becomes affordable and after each purchase.
  engine::ShapeStyle flash;
  flash.radius = 40;
  flash.faceTop = flash.faceBottom = glm::vec4(1, 1, 1, 0.55f);
  // A child of the button with no insets, so it has the button's exact shape at rest and reaches
  // 272 * 1.25 = 340 wide at its largest.
  engine::Shape& pop = kit::ShapeNode(*b.object, "Pop", kit::Fill({0, 0, 0, 0}), flash);
  // Lying over the button, it would take the button's taps if it were a raycast target. It stays
  // disabled until the animation uses it.
  pop.SetRaycastTarget(false);
  pop.SetEnabled(false);
  b.animate->pop = &pop.Rect();
  b.animate->popImage = &pop;
  b.animate->popToScale = 1.25f;
  return b;
}

// The marker that stands where a capped value's price button was.
engine::Object& FullMarker(engine::Object& column, const std::string& name) {
  // Shares the button's foot and width, so the column keeps its layout when the two swap. It
  // starts inactive; the popup gets the object to switch on at the cap.
  engine::ShapeStyle style = kit::PillStyle(0xFFE07A, 0xF7B733, 0x9A5A10);
  style.radius = 40;
  engine::Shape& marker =
      kit::ShapeNode(column, name, kit::At({0.5f, 0}, {0, 26}, {kButtonWidth, kButtonHeight - 12}), style);
  kit::Label(marker.GetObject(), "Label", "MAX", kit::Fill({10, 0, 10, 0}),
             kit::OnColour(kit::type::kButton, 0x9A5A10));
  marker.GetObject().SetActive(false);
  return marker.GetObject();
}

engine::Text& CreamText(engine::Object& parent, const std::string& name, const kit::Place& place, float size) {
  return kit::Label(parent, name, "", place, kit::OnCream(size), kit::Hex(kit::colour::kTextOnCream));
}

void BuildHeader(engine::Object& o, PopupChoice& popup) {
  // The room's picture on a tile of the room's colours, overhanging the sheet's top.
  constexpr glm::vec2 kTileCentre{174, 747};
  // Centred at 747, the tile spans 629 to 865 and so stands 65 above the sheet's top.
  constexpr float kTile = 236;
  engine::ShapeStyle tile = kit::ButtonStyle(Tone::Blue, kTile);
  tile.radius = 52;
  tile.lipHeight = 8;
  engine::Shape& back = kit::ShapeNode(o, "Picture", kit::Centre(kTileCentre, {kTile, kTile}), tile);
  // A light face with rays in the room's colours behind the picture.
  engine::ShapeStyle inner;
  inner.radius = 42;
  inner.faceTop = kit::Hex(0xFFFDF6);
  inner.faceBottom = kit::Hex(0xE6F7F8);
  inner.outlineColour = kit::Hex(kit::colour::kInk, 0.35f);
  inner.outlineWidth = 3;
  engine::Shape& face = kit::ShapeNode(back.GetObject(), "Face", kit::Fill({14, 22, 14, 14}), inner);
  // The colours are not set here: the popup does that through the gradient, for the room it shows.
  // If the sprite is missing, layoutBGGradient is not set.
  if (engine::Image* rays = kit::SpriteNode(face.GetObject(), "Rays", kit::Fill({4, 4, 4, 4}), "rays")) {
    rays->SetRaycastTarget(false);
    popup.layoutBGGradient = &rays->GetObject().AddComponent<engine::UiGradient>();
    popup.layoutBGGradient->SetAngle(90);
  }
  // The reception icon only fills the place until a room is prepared.
  popup.imageGenerator =
      &kit::Icon(back.GetObject(), "Icon", "room-reception", kit::Centre({kTile / 2, kTile / 2 + 4}, {170, 170}));

  engine::TextFormat name = kit::OnColour(kit::type::kDisplay - 8, kSheetLine);
  name.align = engine::TextAlign::kLeft;
  // Starts at 318, which is 26 right of the picture tile's edge at 174 + 118 = 292.
  popup.textGeneratorName = &kit::Label(o, "Name", "", kit::At({0, 0}, {318, 672}, {560, 96}), name);

  // Aligned with the name and just under it: the pill ends at 668 and the name starts at 672. Its
  // label is inset by 70 to clear the cash icon, which ends at 58.
  engine::Shape& pill = kit::ShapeNode(o, "Income", kit::At({0, 0}, {318, 606}, {430, 62}), kit::WellStyle(0.45f));
  kit::Icon(pill.GetObject(), "Cash", "cash", kit::Centre({34, 31}, {48, 48}));
  engine::TextFormat income = kit::OnColour(kit::type::kBody, kit::colour::kWell);
  income.align = engine::TextAlign::kLeft;
  popup.textGeneratorIncome =
      &kit::Label(pill.GetObject(), "Label", "", kit::Fill({70, 4, 16, 4}), income, kit::Hex(kit::colour::kSun));
}

}  // namespace

// Builds the popup hidden behind one panel and returns the parts a caller may need to reach.
// Calling it again makes OpenRoom use the newer popup.
RoomPopup BuildRoomPopup(engine::Object& canvasRoot, UIManager& ui) {
  RoomPopup r;
  Panel& panel = MakePanel(canvasRoot, "PanelChoice");
  panel.cullWorld = false;
  panel.hasGradientBackground = false;
  panel.animationsShow = {{.animationType = Panel::AnimationType::Slide,
                           .fromPosition = {0, -kSheetTop},
                           .toPosition = {0, 0},
                           .animationTime = 0.35f},
                          {.animationTime = 0.25f}};
  // The slide alone would not clear the screen: after moving down 800, the picture tile still
  // reaches 65 above the edge and the arrows' centres stand at 201. The fade over the same 0.3
  // seconds takes those away.
  panel.animationsHide = {{.animationType = Panel::AnimationType::Slide,
                           .fromPosition = {0, 0},
                           .toPosition = {0, -kSheetTop},
                           .animationEaseType = engine::Ease::InCubic,
                           .animationTime = 0.3f},
                          {.fromAlpha = 1, .toAlpha = 0, .animationTime = 0.3f}};
  r.panel = &panel;
  engine::Object& o = panel.GetObject();
  PopupChoice& popup = o.AddComponent<PopupChoice>();
  r.popup = &popup;
  g_popup = &popup;

  // Soft shadows up the screen's sides while the popup is up.
  engine::ShapeStyle side;
  side.faceTop = glm::vec4(0);
  side.faceBottom = kit::Hex(kit::colour::kShadow, 0.35f);
  popup.shadowL = &kit::ShapeNode(o, "ShadowL", kit::At({0, 0}, {0, 0}, {60, kSheetTop}), side);
  popup.shadowR = &kit::ShapeNode(o, "ShadowR", kit::At({1, 0}, {0, 0}, {60, kSheetTop}), side);

  // Holds the sheet, the header and the columns, so the popup can move or fade them as one through
  // layoutRT and layoutCG. The side shadows and the arrows hang from the panel itself and are not
  // affected.
  engine::RectTransform& layout = kit::Node(o, "Layout", kit::Fill());
  popup.layoutRT = &layout;
  popup.layoutCG = &layout.GetObject().AddComponent<engine::CanvasGroup>();
  engine::Object& l = layout.GetObject();
  engine::Shape& sheet = Sheet(l);
  // The room's colour glows down from the sheet's top edge.
  engine::Image* tint = kit::SpriteNode(sheet.GetObject(), "Glow", kit::At({0.5f, 1}, {0, 120}, {1000, 520}), "glow");
  // Other sprites may simply be absent, but the gradient set up next needs an object to live on,
  // so a bare image stands in.
  if (tint == nullptr)
    tint = &kit::Node(sheet.GetObject(), "Glow", kit::Fill()).GetObject().AddComponent<engine::Image>();
  tint->SetRaycastTarget(false);
  popup.backgroundGradient = &tint->GetObject().AddComponent<engine::UiGradient>();
  // Two equal keys give an even white tint until the room's colours replace them.
  popup.backgroundGradient->SetKeys({{0, glm::vec4(1, 1, 1, kSoftTint)}, {1, glm::vec4(1, 1, 1, kSoftTint)}});
  popup.backgroundGradient->SetAngle(90);

  BuildHeader(l, popup);
  // The callbacks below run long after this function returns, so they capture these pointers by
  // value and not the local references.
  PopupChoice* p = &popup;
  UIManager* manager = &ui;
  Panel* self = &panel;
  // Closing returns to the main screen, as the back key does.
  r.close = kit::CloseButton(l, {977, 775}, [manager, self] {
    manager->Hide(self);
    manager->Show(manager->panelInGame);
  });

  // Income: the level ring, the next milestone, the price.
  Column income = MakeColumn(l, "ColumnLevel", kColumnX[0], "INCOME");
  popup.backgroundLevel = income.flash;
  // Centred at 336, the ring spans 230 to 442, between the chip's top at 216 and the title's foot
  // at 452.
  kit::RingParts levelRing = kit::Ring(*income.box, "Ring", {kColumnWidth / 2, 336}, kRingDiameter, Tone::Green, "");
  popup.indicatorLevel = levelRing.ring;
  popup.textCurrentLevel = levelRing.label;
  // A level of four figures shrinks to the hole's width where its lower line stands.
  engine::TextFormat levelText = levelRing.label->Style();
  // The text starts at the display size less 8 and may shrink to the caption size, never below it;
  // the side margins keep it off the ring.
  levelText.fontSize = kit::type::kDisplay - 8;
  levelText.autoSize = true;
  levelText.minFontSize = kit::type::kCaption;
  levelText.margins = {10, 0, 10, 0};
  levelRing.label->SetStyle(levelText);
  // The chip itself is the box, so hiding it hides both labels, as when no milestone is left.
  popup.boxNextMultiplier = &income.chip->GetObject();
  engine::TextFormat chipText = kit::OnCream(kit::type::kCaption + 4);
  chipText.align = engine::TextAlign::kRight;
  // The two labels meet near the chip's middle: in a width of 266 the level is set right up to 156
  // and the factor left from 164, which keeps a gap of 8 however long either text is.
  popup.textNextLevelMilestoneLevel = &kit::Label(*popup.boxNextMultiplier, "Level", "", kit::Fill({12, 0, 110, 0}),
                                                  chipText, kit::Hex(kit::colour::kTextOnCream));
  engine::TextFormat factor = kit::OnCream(kit::type::kCaption + 4);
  factor.align = engine::TextAlign::kLeft;
  popup.textNextLevelMilestoneMultiplier =
      &kit::Label(*popup.boxNextMultiplier, "Factor", "", kit::Fill({164, 0, 8, 0}), factor, kit::Hex(0x3E9A2E));
  r.level = PriceButton(*income.box, "ButtonUpgradeLevel", [p] { p->AttemptToUpgradeLevel(); });
  popup.buttonUpgradeLevel = r.level.animate;
  popup.textUpgradeLevelCost = r.level.label;
  popup.boxUpgradeLevelFull = &FullMarker(*income.box, "LevelFull");

  // Capacity: the count of slots, two rows of paws, the price.
  Column capacity = MakeColumn(l, "ColumnStack", kColumnX[1], "CAPACITY");
  popup.backgroundStack = capacity.flash;
  popup.textCurrentStack =
      &CreamText(*capacity.box, "Count", kit::At({0.5f, 1}, {0, -82}, {kColumnWidth - 24, 84}), kit::type::kDisplay);
  // Four cells of 54 and three gaps of 10 make 246, within the column's 306.
  const float rowWidth = kStackPerRow * kStackCell + (kStackPerRow - 1) * 10;
  ProgressStack* stack = nullptr;
  for (int row = 0; row < kStackRows; ++row) {
    // Rows step by 64, a cell of 54 and a gap of 10, so the spacing is the same down as across.
    ProgressStack& part =
        kit::StackRow(*capacity.box, "Stack" + std::to_string(row),
                      kit::At({0.5f, 1}, {0, -176 - row * 64.0f}, {rowWidth, kStackCell}), kStackPerRow);
    // The popup drives a single indicator, so the first row takes over the second row's cells:
    // entries 0 to 3 are the upper row and 4 to 7 the lower. The second row's component is
    // disabled so that it does not also drive the cells it gave up.
    if (stack == nullptr) {
      stack = &part;
    } else {
      stack->stacks.insert(stack->stacks.end(), part.stacks.begin(), part.stacks.end());
      part.SetEnabled(false);
    }
  }
  popup.indicatorStack = stack;
  kit::Label(capacity.chip->GetObject(), "Label", Markup("paw") + " +1 GUEST", kit::Fill({10, 0, 10, 0}),
             kit::OnCream(kit::type::kCaption + 4), kit::Hex(kit::colour::kTextOnCream));
  r.stack = PriceButton(*capacity.box, "ButtonUpgradeStack", [p] { p->AttemptToUpgradeStack(); });
  popup.buttonUpgradeStack = r.stack.animate;
  popup.textUpgradeStackCost = r.stack.label;
  popup.boxUpgradeStackFull = &FullMarker(*capacity.box, "StackFull");

  // Speed: the speed ring round the use time, the price.
  Column speed = MakeColumn(l, "ColumnTime", kColumnX[2], "SPEED");
  popup.backgroundTime = speed.flash;
  kit::RingParts timeRing = kit::Ring(*speed.box, "Ring", {kColumnWidth / 2, 336}, kRingDiameter, Tone::Gold, "");
  popup.indicatorTime = timeRing.ring;
  // The ring's middle is at 106: the clock sits 36 above it and the boost pill 56 below, leaving
  // the use time alone in the centre.
  kit::Icon(timeRing.ring->GetObject(), "Clock", "clock", kit::Centre({kRingDiameter / 2, 142}, {44, 44}));
  popup.textCurrentTime = timeRing.label;
  // On the cream ring the use time reads dark, and amber while the speed boost runs.
  popup.timeColour = kit::Hex(kit::colour::kTextOnCream);
  popup.timeBoostedColour = kit::Hex(0xE08A00);
  // The size comes from the popup's constant, so the label starts at the size the popup itself
  // works with.
  timeRing.label->SetFontSize(PopupChoice::kTimeSize);
  timeRing.label->Rect().SetAnchoredPosition({0, 0});
  engine::Shape& boost =
      kit::ShapeNode(timeRing.ring->GetObject(), "Boost", kit::Centre({kRingDiameter / 2, 50}, {96, 40}),
                     kit::PillStyle(0xFFE07A, 0xF7B733, 0x9A5A10, 3));
  kit::Label(boost.GetObject(), "Label", "x1.5", kit::Fill(), kit::OnColour(kit::type::kChip, 0x9A5A10));
  popup.indicatorTimeBoost = &boost.GetObject();
  // Shown only while the speed boost runs, so it starts hidden.
  popup.indicatorTimeBoost->SetActive(false);
  kit::Label(speed.chip->GetObject(), "Label", Markup("bolt") + " FASTER", kit::Fill({10, 0, 10, 0}),
             kit::OnCream(kit::type::kCaption + 4), kit::Hex(kit::colour::kTextOnCream));
  r.time = PriceButton(*speed.box, "ButtonUpgradeTime", [p] { p->AttemptToUpgradeTime(); });
  popup.buttonUpgradeTime = r.time.animate;
  popup.textUpgradeTimeCost = r.time.label;
  popup.boxUpgradeTimeFull = &FullMarker(*speed.box, "TimeFull");

  // The arrows to the neighbouring rooms, over the world above the sheet.
  r.previous = kit::RoundButton(
      o, "ButtonPrevious", {84, kArrowY}, kArrowDiameter, Tone::Blue, "arrow-left", {}, [p] { p->PressPrevious(); },
      0.5f);
  // Mirrors the left arrow: both centres are 84 in from their edge. At 1001 high with a radius of
  // 60 they start at 941, above the picture tile's top at 865.
  r.next = kit::RoundButton(
      o, "ButtonNext", {W - 84, kArrowY}, kArrowDiameter, Tone::Blue, "arrow-right", {}, [p] { p->PressNext(); }, 0.5f);
  popup.buttonPrevious = r.previous.animate;
  popup.buttonNext = r.next.animate;

  // A price button greys while the cash falls short.
  auto buttons = std::make_shared<std::array<kit::ButtonParts, 3>>(std::array{r.level, r.stack, r.time});
  // The index follows the array's order, 0 for level, 1 for stack and 2 for time, and is not
  // checked. So setPriceLook(1, false) greys the capacity price. The shared array keeps the button
  // parts alive for as long as the binding, or a copy of it, exists.
  popup.bindings.setPriceLook = [buttons](int column, bool affordable) {
    kit::SetLocked((*buttons)[column], Tone::Green, !affordable);
  };
  // From here the UI manager can reach the popup: the panel to show it, and a callback to clean it
  // up without knowing its type.
  ui.panelChoice = &panel;
  ui.cleanUpChoice = [p] { p->CleanUp(); };
  // Tied to the panel's hide event, so the popup hears of every way of closing: the close button,
  // the back key or another panel's call.
  kit::Bind(o, panel.onHide, [p] { p->OnHide(); });
  (void)H;
  return r;
}

// Does nothing for a locked room, or before a popup has been built.
void OpenRoom(Generator& room) {
  if (g_popup == nullptr || !room.unlocked) return;
  Panel* panel = g_popup->GetObject().GetComponent<Panel>();
  // The room is filled in before the panel shows, so the sheet never slides up with the last
  // room's texts.
  g_popup->Prepare(room);
  if (panel == nullptr) return;
  // The manager is preferred because it keeps track of the open panels; a panel without one is
  // shown directly.
  if (panel->uiManager != nullptr) {
    panel->uiManager->Show(panel);
  } else {
    panel->Show();
  }
}

}  // namespace paw::panels
