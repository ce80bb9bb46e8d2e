// The hotel-branding popup: a cream box under the YOUR HOTEL plaque. Its overview shows the hotel's logo
// on a gold disc over its name, with EDIT NAME and CHANGE LOGO; the name page a field with a dice and DONE;
// the logo page the twelve logos, the chosen one glowing, with a dice and DONE.
#include <memory>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/tables/game_tables.h"
#include "game/ui/branding_rules.h"
#include "game/ui/button_animate.h"
#include "game/ui/panel.h"
#include "game/ui/popup_branding.h"
#include "game/ui/ui_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/panels/hotel_level_panels.h"
#include "scenes/panels/popup_panels.h"

namespace paw::panels {
namespace {

using kit::Tone;
constexpr glm::vec2 kBoxSize{920, 1000};
constexpr float kBoxLift = 60;
// Side margin of the content: 920 - 2 * 56 leaves 808 for full-width buttons and the name sign.
constexpr float kInset = 56;
constexpr int kLogoColumns = 4;
// Four steps make a grid 760 wide, which fits the 808 between the margins; a logo of 176 in a step
// of 190 leaves 14 between neighbours.
constexpr float kLogoStep = 190, kLogoSize = 176;

// One page of the popup, filling the box except for 60 at the top. That makes a page 1000 - 60 =
// 940 high, a figure the name page's button positions depend on.
engine::CanvasGroup& Page(engine::Object& box, const std::string& name) {
  engine::RectTransform& page = kit::Node(box, name, kit::Fill({0, 0, 0, 60}));
  return page.GetObject().AddComponent<engine::CanvasGroup>();
}

engine::Shape& Disc(engine::Object& parent, std::string name, const kit::Place& place) {
  engine::ShapeStyle style = kit::ButtonStyle(Tone::Gold, place.size.y);
  // The pill radius rounds the ends fully, so a square place gives a circle.
  style.radius = engine::ShapeStyle::kPill;
  return kit::ShapeNode(parent, std::move(name), place, style);
}

// Builds the page the popup opens on. It reads hotelLogoSprites, so that list must be filled
// first.
void BuildOverview(engine::Object& page, PopupBranding& b) {
  engine::Shape& disc = Disc(page, "Logo", kit::At({0.5f, 1}, {0, -80}, {300, 300}));
  // One picture per logo on the disc; the chosen one shows.
  auto pictures = std::make_shared<std::vector<engine::Object*>>();
  for (size_t i = 0; i < b.hotelLogoSprites.size(); ++i) {
    // The picture is 254 across on a disc of 300, leaving a gold rim, and its centre is 3 above
    // the disc's.
    engine::Image* picture = kit::SpriteNode(disc.GetObject(), "Picture" + std::to_string(i),
                                             kit::Centre({150, 153}, {254, 254}), b.hotelLogoSprites[i]);
    if (picture != nullptr) pictures->push_back(&picture->GetObject());
  }
  // Sets the state of all pictures on each call, so the previous logo goes off without being
  // remembered. An index outside the list hides them all.
  b.hooks.showLogo = [pictures](int index) {
    for (size_t i = 0; i < pictures->size(); ++i) (*pictures)[i]->SetActive(static_cast<int>(i) == index);
  };
  disc.GetObject().AddComponent<kit::Bindings>().keepAlive = pictures;
  engine::Shape& sign = kit::ShapeNode(page, "Sign", kit::At({0.5f, 1}, {0, -430}, {kBoxSize.x - 2 * kInset, 150}),
                                       kit::PillStyle(0x4A2F86, 0x2F1B5C, kit::colour::kInk, 5));
  engine::TextFormat name = kit::OnColour(kit::type::kTitle);
  name.richText = false;  // the player's name is drawn as typed
  b.nameText =
      &kit::Label(sign.GetObject(), "Name", "", kit::Fill({30, 10, 30, 10}), name, kit::Hex(kit::colour::kSun));
  PopupBranding* pb = &b;
  const float wide = kBoxSize.x - 2 * kInset;
  // The edit buttons just change the page; PopupBranding's SelectGroup does the switch.
  kit::ToneButton(page, "ButtonEditName", kit::At({0.5f, 0}, {0, 200}, {wide, 124}), Tone::Blue, "EDIT NAME",
                  [pb] { pb->SelectGroup(PopupBranding::Group::Name); });
  kit::ToneButton(page, "ButtonEditLogo", kit::At({0.5f, 0}, {0, 52}, {wide, 124}), Tone::Purple, "CHANGE LOGO",
                  [pb] { pb->SelectGroup(PopupBranding::Group::Logo); });
}

// Typing is checked on every change through ValidateName, while SetName runs when editing ends, on
// DONE and when the popup is closed.
void BuildNamePage(engine::Object& page, PopupBranding& b) {
  PopupBranding* pb = &b;
  engine::TextFormat ask = kit::OnCream(kit::type::kBody);
  ask.wrap = true;
  kit::Label(page, "Ask", "What is your hotel called?", kit::At({0.5f, 1}, {0, -90}, {760, 80}), ask,
             kit::Hex(kit::colour::kTextOnCream));
  // The 150 taken off makes room for the dice: the field runs from 56 to 714 and the 124 wide
  // dice, centred at 804, starts at 742.
  const float fieldWidth = kBoxSize.x - 2 * kInset - 150;
  engine::InputField& field = kit::Field(page, "FieldName", kit::At({0, 1}, {kInset, -200}, {fieldWidth, 120}),
                                         "HOTEL NAME", [pb](const std::string&) { pb->SetName(); });
  field.SetCharacterLimit(kHotelNameMaxCharacters);
  b.nameTextInput = &field;
  // The subscriptions are stored on the page, so they are held as long as the page exists.
  auto& keep = page.AddComponent<kit::Bindings>();
  keep.subscriptions.push_back(field.onValueChanged.Subscribe([pb](const std::string&) { pb->ValidateName(); }));
  keep.subscriptions.push_back(field.onEndEdit.Subscribe([pb](const std::string&) { pb->SetName(); }));
  // A small clear button at the field's right end empties it (and so locks DONE until a name is typed).
  engine::InputField* fieldPtr = &field;
  // The y is counted from the page's bottom: the field's middle is 200 + 60 = 260 below the top of
  // a page 940 high, which gives 680. The dice uses the same sum, so a change to the field's
  // offset or height must be made in both.
  kit::RoundButton(
      page, "ButtonClearName", {kInset + fieldWidth - 56, kBoxSize.y - 60 - 260}, 72, Tone::Grey, "close", {},
      [fieldPtr] { fieldPtr->SetText(""); }, 0.5f);
  kit::RoundButton(page, "ButtonRandomName", {kBoxSize.x - kInset - 60, kBoxSize.y - 60 - 260}, 124, Tone::Gold, "quiz",
                   {}, [pb] { pb->RandomizeName(); });
  engine::TextFormat hint = kit::OnCream(kit::type::kCaption);
  // The 25 is written out here and not taken from kHotelNameMaxCharacters, so a new limit needs a
  // new text as well.
  kit::Label(page, "Hint", "Up to 25 letters, or tap ? for an idea", kit::At({0.5f, 1}, {0, -350}, {800, 60}), hint,
             kit::Hex(kit::colour::kSecondary));
  kit::ButtonParts done = kit::ToneButton(
      page, "ButtonDoneName", kit::At({0.5f, 0}, {0, 52}, {kBoxSize.x - 2 * kInset, 132}), Tone::Green, "DONE", [pb] {
        // The name is set before the page changes, so the overview comes up after SetName has run.
        pb->SetName();
        pb->SelectGroup(PopupBranding::Group::Edit);
      });
  done.animate->lockable = true;
  b.buttonDoneName = done.animate;
  // The lambda holds its own copy of the button's parts, because done ends with this function; it
  // is mutable so that SetLocked may change that copy.
  b.hooks.showDoneLocked = [done](bool locked) mutable { kit::SetLocked(done, Tone::Green, locked); };
}

// Expects logos to be no more than hotelLogoSprites.size(), since the loop indexes that list
// directly.
void BuildLogoPage(engine::Object& page, PopupBranding& b, int logos) {
  PopupBranding* pb = &b;
  // Rounds up so that a part-filled row still gets its height: 12 logos make (12 + 3) / 4 = 3
  // rows, 13 make 4.
  const int rows = (logos + kLogoColumns - 1) / kLogoColumns;
  engine::RectTransform& grid =
      kit::Node(page, "Logos", kit::At({0.5f, 1}, {0, -60}, {kLogoStep * kLogoColumns, kLogoStep * rows}));
  // Created before the cells so that it comes ahead of them among the grid's children.
  engine::Image* glow =
      kit::SpriteNode(grid.GetObject(), "Glow", kit::At({0, 1}, {0, 0}, glm::vec2(kLogoStep + 40)), "glow");
  if (glow != nullptr) {
    glow->SetColor(kit::Hex(0xFFC640));
    // Gives the glow the same top-left anchor and centre pivot as the cells, so a cell's
    // anchoredPosition can be used for it unchanged.
    glow->Rect().SetAnchors(
        {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0.5f, 0.5f}, .sizeDelta = glm::vec2(kLogoStep + 40)});
    b.hotelLogoGlow = &glow->Rect();
  }
  for (int i = 0; i < logos; ++i) {
    const int column = i % kLogoColumns, row = i / kLogoColumns;
    // Centre of the cell from the grid's top-left corner, with y negative going down. Logo 5 is
    // column 1, row 1, so it lands at 285, -285; logo 11 is column 3, row 2, at 665, -475.
    const glm::vec2 at{kLogoStep * (column + 0.5f), -kLogoStep * (row + 0.5f)};
    // The logo's own coloured disc filling the cell, and a clear button over it for the finger.
    engine::RectTransform& cell = kit::Node(grid.GetObject(), "LogoCell" + std::to_string(i), kit::Fill());
    cell.SetAnchors({.anchorMin = {0, 1},
                     .anchorMax = {0, 1},
                     .pivot = {0.5f, 0.5f},
                     .anchoredPosition = at,
                     .sizeDelta = glm::vec2(kLogoSize)});
    cell.GetObject().AddComponent<engine::CanvasGroup>();
    kit::SpriteNode(cell.GetObject(), "Picture", kit::Fill(), b.hotelLogoSprites[i]);
    // Added after the picture and filling the same cell. The index is captured by value, so each
    // button keeps its own logo number.
    kit::IconButton(cell.GetObject(), "Logo" + std::to_string(i), kit::Fill(), "", {}, [pb, i] { pb->SelectLogo(i); });
    engine::RectTransform* rect = &cell;
    // One entry per pass, whether or not the picture was found, so position i in hotelLogos is the
    // cell of logo i.
    b.hotelLogos.push_back(rect);
  }
  // Two buttons and a gap of 28 share the inner width: (808 - 28) / 2 = 390 each.
  const float half = (kBoxSize.x - 2 * kInset - 28) / 2;
  kit::ToneButton(page, "ButtonRandomLogo", kit::At({0, 0}, {kInset, 52}, {half, 124}), Tone::Gold,
                  kit::IconMarkup("quiz") + " RANDOM", [pb] { pb->RandomizeLogo(); });
  kit::ToneButton(page, "ButtonDoneLogo", kit::At({1, 0}, {-kInset, 52}, {half, 124}), Tone::Green, "DONE",
                  [pb] { pb->SelectGroup(PopupBranding::Group::Edit); });
}

}  // namespace

// Fills the component from the tables, builds the three pages into one box, leaves the overview
// showing, then adds the close button and registers the panel. The tables must be read first,
// because the page builders take their logos from the component.
PopupBranding& BuildBrandingPopup(engine::Object& canvasRoot, UIManager& ui, const GameTables& tables) {
  Panel& panel = MakePanel(canvasRoot, "PopupBranding");
  panel.cullWorld = false;
  panel.disableCurrencyButtons = true;  // the store would close the name or logo being chosen
  panel.hasGradientBackground = false;
  panel.animationsShow = Panel::PopInAnimations();
  panel.animationsHide = Panel::PopOutAnimations();
  engine::Object& o = panel.GetObject();
  PopupBranding& b = o.AddComponent<PopupBranding>();
  b.randomHotelNames = tables.randomHotelNames;
  for (const HotelLogo& logo : tables.hotelLogos) b.hotelLogoSprites.push_back("logo-" + logo.id);

  engine::Shape& box = PopupFrame(o, kBoxSize, kBoxLift, "YOUR HOTEL");
  engine::Object& bx = box.GetObject();
  b.groupEdit = &Page(bx, "GroupEdit");
  b.groupName = &Page(bx, "GroupName");
  b.groupLogo = &Page(bx, "GroupLogo");
  BuildOverview(b.groupEdit->GetObject(), b);
  BuildNamePage(b.groupName->GetObject(), b);
  BuildLogoPage(b.groupLogo->GetObject(), b, static_cast<int>(b.hotelLogoSprites.size()));
  // Hidden once their content is built, so the popup starts with the overview as its one active
  // page.
  b.groupName->GetObject().SetActive(false);
  b.groupLogo->GetObject().SetActive(false);

  UIManager* manager = &ui;
  Panel* self = &panel;
  PopupBranding* pb = &b;
  // Attached to the box's parent because it lies outside the box: the box's bottom edge is at half
  // the screen height + 60 - 500, and the button is 110 below that.
  kit::CloseButton(*bx.Parent(), {kit::kScreenWidth / 2, kit::kScreenHeight / 2 + kBoxLift - kBoxSize.y / 2 - 110},
                   [manager, self, pb] {
                     // SetName comes first so that a name still being typed is submitted before
                     // the popup is dismissed and hidden. The game panel is shown last.
                     pb->SetName();
                     pb->Dismiss();
                     manager->Hide(self);
                     manager->Show(manager->panelInGame);
                   });

  // As the boost panel does, passes AdoptPanels the existing panels plus this one, not this one
  // alone.
  std::vector<Panel*> panels = ui.allPanels;
  panels.push_back(&panel);
  ui.AdoptPanels(std::move(panels));
  ui.panelBranding = &panel;
  return b;
}

}  // namespace paw::panels
