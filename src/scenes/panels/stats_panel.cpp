// The statistics panel: the STATS and GUESTS tabs under the plaque. Stats: the capacity box (the figure,
// its bar with a marker, what the rooms and the breeds allow, and a tip), the breeds ring beside the
// earning rate, the boosts and the away income, and a row per built room. Guests: the overall mood, then
// the player's own dogs with their add buttons and the other guests, each a row with its mood meter, in a
// scrolling list.
#include <algorithm>
#include <map>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/tables/game_tables.h"
#include "game/ui/panel.h"
#include "game/ui/panel_add_dogs.h"
#include "game/ui/panel_choice.h"
#include "game/ui/panel_client.h"
#include "game/ui/panel_stats.h"
#include "game/ui/popups.h"
#include "game/ui/progress.h"
#include "game/ui/tab_pages.h"
#include "game/ui/ui_manager.h"
#include "game/world/camera_controller.h"
#include "game/world/client.h"
#include "game/world/client_manager.h"
#include "game/world/generator.h"
#include "scenes/kit/portraits.h"
#include "scenes/kit/tab_pages_view.h"
#include "scenes/panels/dog_panels.h"
#include "scenes/panels/progression_panels.h"

namespace paw::panels {

namespace {

using kit::Tone;
// Every width on the page derives from the screen width less two side margins, so a change to the
// margin moves the boxes, rows and add buttons together.
constexpr float W = kit::kScreenWidth;
constexpr float H = kit::kScreenHeight;
constexpr uint32_t kSheetTop = 0x2FB8C8, kSheetBottom = 0x2A4FA8;  // lagoon into deep blue
constexpr float kTabsFromTop = 392;
constexpr glm::vec2 kTabsSize{940, 112};
// The pages' band is 1740 - 470 = 1270 high. BuildRooms takes what the other boxes leave of it, so
// a taller box above shortens the room list.
constexpr float kPagesTop = 470, kPagesBottom = 1740;
constexpr float kBoxWidth = W - 2 * kit::kSideMargin;
constexpr float kGap = 22;
constexpr float kRowHeight = 132, kRowGap = 14, kHeaderHeight = 96;
constexpr int kAddButtons = 6;  // one own dog a hotel level
constexpr int kAddColumns = 3;
// Three widths and the two gaps between them fill kBoxWidth exactly, which lets a full line of add
// buttons end flush with the guest rows.
constexpr float kAddWidth = (kBoxWidth - (kAddColumns - 1) * kRowGap) / kAddColumns, kAddHeight = 150;
// Used for the drawn bar, for the width handed to PanelStats and for the place of the caption at
// the bar's end; the three must agree.
constexpr float kCapacityBarWidth = 600;
constexpr float kCapacityHeight = 440;
constexpr float kRoomRow = 76;
constexpr float kMiddleHeight = 270;

engine::TextFormat Left(float size) {
  engine::TextFormat f = kit::OnCream(size);
  f.align = engine::TextAlign::kLeft;
  return f;
}

// The text starts empty and wraps inside its place, so a long line grows downwards instead of
// running out of the box. Callers keep the returned reference in PanelStats, which fills it later.
engine::Text& CreamText(engine::Object& parent, std::string name, const kit::Place& place, float size, bool left = true,
                        uint32_t colour = kit::colour::kTextOnCream) {
  engine::TextFormat f = left ? Left(size) : kit::OnCream(size);
  f.wrap = true;
  return kit::Label(parent, std::move(name), "", place, f, kit::Hex(colour));
}

// --- Stats page -------------------------------------------------------------------------------------------

void BuildCapacity(engine::Object& page, PanelStats& stats) {
  engine::Object& box =
      kit::Box(page, "Capacity", kit::At({0.5f, 1}, {0, -10}, {kBoxWidth, kCapacityHeight}), 44).GetObject();
  kit::Label(box, "Heading", "GUEST CAPACITY", kit::At({0, 1}, {36, -20}, {420, 50}), Left(kit::type::kBody),
             kit::Hex(kit::colour::kSecondary));
  engine::TextFormat big = kit::OnCream(kit::type::kDisplay);
  big.bold = true;
  stats.textCapacity =
      &kit::Label(box, "Figure", "0", kit::At({0, 1}, {30, -74}, {200, 100}), big, kit::Hex(kit::colour::kTextOnCream));
  kit::BarParts bar = kit::Bar(box, "Bar", kit::At({0, 1}, {250, -98}, {kCapacityBarWidth, 52}), Tone::Green);
  stats.progressBarCapacity = bar.bar;
  // PanelStats gets the width in the same units as the bar's place, since the marker is positioned
  // by an offset along the bar and not by a share.
  stats.capacityBarWidth = kCapacityBarWidth;
  // The marker hangs from the bar's left edge by its own middle, so an x offset of 0 centres it on
  // the start and 600 on the end. At 76 high it stands out 12 above and below the 52 high bar.
  engine::RectTransform& marker =
      kit::Node(bar.bar->GetObject(), "Marker", kit::Place{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {16, 76}});
  kit::ShapeNode(marker.GetObject(), "Tick", kit::Fill(), kit::PillStyle(0xFFFFFF, 0xFFE9B0, kit::colour::kInk, 3));
  stats.indicatorCapacity = &marker;
  // This caption is fixed text and is not kept in PanelStats, so a change to the scale of the bar
  // needs a change here as well.
  kit::Label(box, "Full", "80", kit::At({0, 1}, {250 + kCapacityBarWidth + 12, -100}, {90, 48}),
             Left(kit::type::kCaption), kit::Hex(kit::colour::kSecondary));
  // What the rooms allow and what the breeds allow, each a figure and its line.
  constexpr float kLineLeft = 350, kLineWidth = kBoxWidth - kLineLeft - 30;
  stats.textCapacityHotel = &CreamText(box, "Rooms", kit::At({0, 1}, {250, -176}, {90, 60}), kit::type::kHeading);
  stats.textCapacityDescriptionHotel =
      &CreamText(box, "RoomsText", kit::At({0, 1}, {kLineLeft, -170}, {kLineWidth, 76}), kit::type::kCaption, true,
                 kit::colour::kSecondary);
  stats.textCapacityDogs = &CreamText(box, "Dogs", kit::At({0, 1}, {250, -262}, {90, 60}), kit::type::kHeading);
  stats.textCapacityDescriptionDogs = &CreamText(box, "DogsText", kit::At({0, 1}, {kLineLeft, -256}, {kLineWidth, 76}),
                                                 kit::type::kCaption, true, kit::colour::kSecondary);
  PanelStats* owner = &stats;
  // The handler keeps a plain pointer to the PanelStats. That holds because the button sits below
  // the object that carries the component.
  kit::ToneButton(box, "ButtonTip", kit::At({0, 0}, {30, 30}, {190, 104}), Tone::Blue, kit::IconMarkup("info") + " TIP",
                  [owner] { owner->ShowCapacityTip(); });
  // Where the tip's bubble points: the TIP button's place in the box's middle, so the bubble fits above.
  kit::Node(box, "TipAnchor", kit::At({0.5f, 0}, {0, 30}, {190, 104}));
  stats.textCapacityTip =
      &CreamText(box, "Tip", kit::At({0, 0}, {250, 24}, {kBoxWidth - 280, 80}), kit::type::kCaption, true, 0x1E9A4A);
}

void BuildBreedsAndRate(engine::Object& page, PanelStats& stats) {
  // The offset adds up what lies above: 10 + 440 + 22 = 472 from the page's top. BuildBoosts and
  // BuildRooms repeat the same sum with their own terms, so a new box between them must be added
  // to each sum below it.
  const float top = 10 + kCapacityHeight + kGap;
  // Two halves and one gap make up kBoxWidth, so this pair lines up with the full-width boxes over
  // and under it.
  const float half = (kBoxWidth - kGap) / 2;
  engine::Object& breeds =
      kit::Box(page, "Breeds", kit::At({0, 1}, {kit::kSideMargin, -top}, {half, kMiddleHeight}), 44).GetObject();
  kit::RingParts ring = kit::Ring(breeds, "Ring", {116, kMiddleHeight / 2}, 190, Tone::Purple, "");
  stats.textDogBreedsPercentage = ring.label;
  // The ring's own label is restyled to hold more than one line: wrapping is off so that it breaks
  // only where the text says so, and the negative line spacing draws the lines together inside the
  // ring.
  engine::TextFormat pct = kit::OnCream(kit::type::kBody);
  pct.wrap = false;
  pct.lineSpacing = -0.1f;
  ring.label->SetStyle(pct);
  stats.textDogBreeds =
      &CreamText(breeds, "Text", kit::At({0, 0.5f}, {226, 0}, {half - 240, 230}), kit::type::kCaption);
  // There is no fill image here. The share reaches the ring through the breedsRing hook below,
  // which holds the ring itself and not the local RingParts that goes away when this function
  // returns.
  stats.imageDogBreedsFill = nullptr;
  stats.hooks.breedsRing = [ring = ring.ring](float share) { ring->SetProgress(share); };

  engine::Object& rate =
      kit::Box(page, "Earning", kit::At({1, 1}, {-kit::kSideMargin, -top}, {half, kMiddleHeight}), 44).GetObject();
  kit::Label(rate, "Heading", "EARNING RATE", kit::At({0.5f, 1}, {0, -20}, {half - 40, 50}),
             kit::OnCream(kit::type::kBody), kit::Hex(kit::colour::kSecondary));
  engine::TextFormat big = kit::OnCream(kit::type::kHeading + 6);
  stats.textEarningRate =
      &kit::Label(rate, "Rate", "", kit::At({0.5f, 1}, {0, -70}, {half - 40, 80}), big, kit::Hex(0x1E9A4A));
  kit::Label(rate, "AwayHeading", kit::IconMarkup("clock") + " AWAY INCOME",
             kit::At({0.5f, 0}, {0, 70}, {half - 40, 50}), kit::OnCream(kit::type::kCaption),
             kit::Hex(kit::colour::kSecondary));
  // The hours shown are only a starting text; the label is kept in PanelStats so that it can be
  // rewritten.
  stats.textAwayIncomeHours = &kit::Label(rate, "Away", "10 HOURS", kit::At({0.5f, 0}, {0, 18}, {half - 40, 56}),
                                          kit::OnCream(kit::type::kBody), kit::Hex(kit::colour::kTextOnCream));
}

void BuildBoosts(engine::Object& page, PanelStats& stats) {
  // 10 + 440 + 22 + 270 + 22 = 764 from the page's top.
  const float top = 10 + kCapacityHeight + kGap + kMiddleHeight + kGap;
  engine::Object& box = kit::Box(page, "Boosts", kit::At({0.5f, 1}, {0, -top}, {kBoxWidth, 150}), 44).GetObject();
  const char* names[] = {"TOTAL", "STAFF", "CAMPAIGN", "ICONS"};
  // Pairs with names by index, so both arrays must keep the same order. The entries are addresses
  // of the PanelStats fields, which lets the loop store each new label straight into its field;
  // index 0, the total, is the one drawn in orange.
  engine::Text** texts[] = {&stats.textBoostTotal, &stats.textBoostMarketingExpert, &stats.textBoostMarketingCampaign,
                            &stats.textBoostIcons};
  const float cell = kBoxWidth / 4;
  for (int i = 0; i < 4; ++i) {
    // The middle of cell i: half a cell for the first, one and a half for the second, so the four
    // captions and figures spread evenly over the box.
    const float x = cell * (static_cast<float>(i) + 0.5f);
    kit::Label(box, std::string("Name") + names[i], names[i], kit::Centre({x, 110}, {cell - 10, 44}),
               kit::OnCream(kit::type::kCaption), kit::Hex(kit::colour::kSecondary));
    *texts[i] = &kit::Label(box, std::string("Boost") + names[i], "-", kit::Centre({x, 52}, {cell - 10, 70}),
                            kit::OnCream(kit::type::kHeading), kit::Hex(i == 0 ? 0xE0661E : kit::colour::kTextOnCream));
  }
}

// The rooms' rows scroll inside their box; only the built rooms' rows show, one under another.
void BuildRooms(engine::Object& page, PanelStats& stats, const GameTables* tables) {
  // Here the sum reaches 936, which leaves 1270 - 936 - 6 = 328 for the box: about four rows of 76
  // before the list has to scroll.
  const float top = 10 + kCapacityHeight + kGap + kMiddleHeight + kGap + 150 + kGap;
  const float height = kPagesBottom - kPagesTop - top - 6;
  engine::Object& box = kit::Box(page, "Rooms", kit::At({0.5f, 1}, {0, -top}, {kBoxWidth, height}), 44).GetObject();
  engine::RectTransform& content =
      *kit::VerticalList(box, "View", kit::Fill({10, 14, 10, 14}), {kBoxWidth - 20, kRoomRow}).content;
  // Without tables there are no rows at all, and fillRooms then has nothing to fill and leaves the
  // content's size alone.
  const size_t count = tables != nullptr ? tables->rooms.size() : 0;
  for (size_t k = 0; k < count; ++k) {
    // These positions only spread the rows at first. fillRooms moves the shown ones up to close
    // the gaps left by rooms that are not built.
    engine::RectTransform& row =
        kit::Node(content.GetObject(), "Room" + std::to_string(k + 1),
                  kit::At({0.5f, 1}, {0, -kRoomRow * static_cast<float>(k)}, {kBoxWidth - 40, kRoomRow}));
    // The whole row opens the room.
    PanelStats* owner = &stats;
    // Rooms are numbered from 1 for the click, and the focusRoom hook takes the 1 off again to
    // find the generator.
    const int number = static_cast<int>(k) + 1;
    kit::ButtonParts tap = kit::ToneButton(row.GetObject(), "ButtonRoom", kit::Fill(), Tone::Cream, "",
                                           [owner, number] { owner->FocusOnGenerator(number); });
    tap.face->SetStyle(kit::WellStyle(0.06f, 24));
    PanelStats::ItemGenerator item;
    item.objectItem = &row.GetObject();
    const float size = kit::type::kCaption + 2;
    const float h = kRoomRow - 8;
    item.textName = &CreamText(*tap.object, "Name", kit::At({0, 0.5f}, {18, 0}, {290, h}), size);
    item.textLevel = &CreamText(*tap.object, "Level", kit::At({0, 0.5f}, {310, 0}, {130, h}), size);
    item.textEarnings =
        &CreamText(*tap.object, "Earnings", kit::At({0, 0.5f}, {440, 0}, {290, h}), size, true, 0x1E9A4A);
    item.textStacks =
        &CreamText(*tap.object, "Stacks", kit::At({1, 0.5f}, {-18, 0}, {200, h}), size, false, kit::colour::kSecondary);
    // Row k belongs to Generator::generators[k] in fillRooms, so the rows must be pushed in table
    // order, with none left out.
    stats.generatorItems.push_back(item);
  }
}

// --- Guests page ------------------------------------------------------------------------------------------

struct GuestList {
  // Shared by the hooks of the guests page: BuildGuests fills these pointers once, Relayout places
  // what they point to. The own dogs and the other guests each have a header and a container, all
  // children of the one scrolling content.
  engine::RectTransform* content = nullptr;
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* ownHeader = nullptr;
  engine::RectTransform* own = nullptr;
  engine::RectTransform* guestsHeader = nullptr;
  engine::RectTransform* guests = nullptr;

  // Holds the add buttons alone, entered by GuestRow when it is given the list. styleAddButton
  // looks up the button's parts here, since the GuestBox keeps only the button and not the face.
  std::map<GuestBox*, kit::ButtonParts> addButtons;

  // Rows one under another; the add buttons three abreast after them.
  float Stack(engine::RectTransform& container) {
    // y is the next free distance from the top and column the number of add buttons on the
    // unfinished line. Two dog rows take 0 and 146, leaving y at 292; of four add buttons, three
    // go at 292 and the fourth at 456, and the result is 620, the gap after the last line
    // included.
    float y = 0;
    int column = 0;
    for (engine::Object* child : container.GetObject().Children()) {
      // Inactive children take no space, so a hidden row or add button leaves no hole.
      if (!child->ActiveSelf()) continue;
      engine::RectTransform* rect = engine::RectOf(*child);
      auto* box = child->GetComponent<GuestBox>();
      if (box != nullptr && box->isAddButton) {
        // Columns 0, 1 and 2 become -1, 0 and 1 steps from the centre, which is where the slots
        // are anchored. The fixed 1 centres the line for three columns only, so a new kAddColumns
        // needs a new offset here.
        rect->SetAnchoredPosition({(static_cast<float>(column) - 1) * (kAddWidth + kRowGap), -y});
        if (++column == kAddColumns) {
          column = 0;
          y += kAddHeight + kRowGap;
        }
        continue;
      }
      // A row that follows an unfinished line of add buttons must first move below that line, or
      // it would be drawn over the buttons.
      if (column != 0) {
        column = 0;
        y += kAddHeight + kRowGap;
      }
      rect->SetAnchoredPosition({0, -y});
      y += kRowHeight + kRowGap;
    }
    // Closes a last line that is not full: after four buttons y is 164 from the full line, and
    // this adds the second line's 164. After three or six buttons column is already 0 and nothing
    // is added.
    if (column != 0) y += kAddHeight + kRowGap;
    container.SetSizeDelta({kBoxWidth, y});
    return y;
  }
  // Each part starts where the one before it ends, so Stack has to measure the own dogs before the
  // guests' header can be placed. With six active add buttons, no own dog and one guest, the own
  // part is 328 high, the second header starts at 446, the guest at 542, and the content ends at
  // 710.
  void Relayout() {
    float y = 0;
    ownHeader->SetAnchoredPositionY(-y);
    y += kHeaderHeight;
    own->SetAnchoredPositionY(-y);
    y += Stack(*own) + kGap;
    guestsHeader->SetAnchoredPositionY(-y);
    y += kHeaderHeight;
    guests->SetAnchoredPositionY(-y);
    y += Stack(*guests) + kGap;
    // The scrolling range comes from this height, so a row added, hidden or moved without a
    // Relayout leaves the list too long or too short.
    content->SetSizeDelta({W, y});
  }
};

// The face takes the first 60 of the width and the bar starts at 70, so the place given must be
// wider than 70. The caller keeps the returned meter and sets the mood later.
IndicatorMood& MoodMeter(engine::Object& parent, const kit::Place& place) {
  engine::RectTransform& node = kit::Node(parent, "Mood", place);
  IndicatorMood& mood = node.GetObject().AddComponent<IndicatorMood>();
  kit::BarParts bar =
      kit::Bar(node.GetObject(), "Meter", kit::At({0, 0.5f}, {70, 0}, {place.size.x - 70, 44}), Tone::Green);
  bar.bar->hasGradient = true;
  // Red at the empty end, amber in the middle and green at the full end, in step with the faces
  // below, which also run from sad to happy.
  bar.bar->gradient = {{0, kit::Hex(0xF04A3A)}, {0.5f, kit::Hex(0xFFC640)}, {1, kit::Hex(0x3CCB4A)}};
  mood.meterMood = bar.bar;
  mood.imageMood = &kit::Icon(node.GetObject(), "Face", "heart", kit::At({0, 0.5f}, {0, 0}, {60, 60}));
  mood.moodSprites = {"😟", "🙂", "😄"};  // the same faces as the guest's profile
  return mood;
}

// Builds either kind of slot. Only a guest's row gets a portrait image and a mood meter; on an add
// button these stay unset, so code that handles both kinds has to look at isAddButton first.
GuestBox& GuestRow(engine::Object& parent, PanelStats& stats, std::string name, bool addButton,
                   GuestList* list = nullptr) {
  const glm::vec2 size = addButton ? glm::vec2(kAddWidth, kAddHeight) : glm::vec2(kBoxWidth, kRowHeight);
  engine::RectTransform& slot = kit::Node(parent, std::move(name), kit::At({0.5f, 1}, {0, 0}, size));
  engine::Object& o = slot.GetObject();
  GuestBox& box = o.AddComponent<GuestBox>();
  // GuestList::Stack reads this flag to choose between a full-width row and a place in the line of
  // three.
  box.isAddButton = addButton;
  box.group = &o.AddComponent<engine::CanvasGroup>();
  GuestBox* self = &box;
  kit::ButtonParts tap = kit::ToneButton(o, "ButtonGuest", kit::Fill(), addButton ? Tone::Green : Tone::Cream, "",
                                         [self] { self->Focus(); });
  if (!addButton) tap.face->SetStyle(kit::BoxStyle());
  box.button = tap.button;
  engine::ShapeStyle disc;
  disc.radius = engine::ShapeStyle::kPill;
  disc.faceTop = disc.faceBottom = kit::Hex(addButton ? 0xFFFFFF : 0xFFE9C4);
  if (addButton) {
    box.iconAvatar =
        &kit::Icon(*tap.object, "AvatarIcon", "plus", kit::Centre({kAddWidth / 2, kAddHeight - 50}, {56, 56}));
    box.textName = &kit::Label(*tap.object, "Name", "ADD", kit::Fill({16, kit::kLip + 4, 16, 76}),
                               kit::OnColour(kit::type::kBody, kit::ColoursOf(Tone::Green).line));
  } else {
    // The portrait is a child of this disc because the mask clips children only. The dogs icon is
    // a sibling and stays unclipped.
    engine::Shape& face = kit::ShapeNode(*tap.object, "Avatar", kit::Centre({78, kRowHeight / 2 + 4}, {96, 96}), disc);
    box.iconAvatar = &kit::Icon(*tap.object, "AvatarIcon", "dogs", kit::Centre({78, kRowHeight / 2 + 4}, {70, 70}));
    // The guest's portrait, in the disc's round window.
    face.GetObject().AddComponent<engine::Mask>();
    engine::RectTransform& portrait = kit::Node(face.GetObject(), "Portrait", kit::Fill());
    box.imageAvatar = &portrait.GetObject().AddComponent<engine::Image>();
    // The image lies over the row's button, so it must let taps through.
    box.imageAvatar->SetRaycastTarget(false);
    // A fresh row shows the dogs icon; the portrait stays hidden for as long as no picture has
    // been found for the guest.
    portrait.GetObject().SetActive(false);
    box.textName = &CreamText(*tap.object, "Name", kit::At({0, 0.5f}, {150, 6}, {330, 70}), kit::type::kBody + 4);
    // The style is changed on a copy and set back whole, which keeps the size, the wrapping and
    // the left alignment from CreamText. With rich text on, a name holding angle brackets could be
    // read as markup.
    engine::TextFormat typed = box.textName->Style();
    typed.richText = false;  // a player's own dog is named as typed
    box.textName->SetStyle(typed);
    box.moodIndicator = &MoodMeter(*tap.object, kit::At({1, 0.5f}, {-30, 6}, {440, 70}));
  }
  // A tap runs the box's Focus, while the choice of what to open rests with the PanelStats through
  // this callback.
  box.focus = [owner = &stats](GuestBox& row) { owner->FocusGuest(row); };
  if (list != nullptr && addButton) list->addButtons[&box] = tap;
  return box;
}

void BuildGuests(engine::Object& page, PanelStats& stats, GuestList& list) {
  engine::Object& top = kit::Box(page, "Overall", kit::At({0.5f, 1}, {0, -10}, {kBoxWidth, 150}), 44).GetObject();
  kit::Label(top, "Heading", "OVERALL MOOD", kit::At({0, 0.5f}, {36, 0}, {340, 60}), Left(kit::type::kBody),
             kit::Hex(kit::colour::kTextOnCream));
  stats.indicatorMoodOverall = &MoodMeter(top, kit::At({1, 0.5f}, {-36, 0}, {520, 80}));

  // The list leaves out the top 180 of the page: 10 above the mood box, its 150, and 20 of air.
  const kit::ScrollList scrolling = kit::VerticalList(page, "List", kit::Fill({0, 0, 0, 180}), {W, 100});
  engine::RectTransform& content = *scrolling.content;
  list.content = scrolling.content;
  list.scroll = scrolling.scroll;
  // Both headers start without text and at the content's top; the texts are kept in PanelStats and
  // the positions come from Relayout.
  auto header = [&](std::string name) -> engine::Text& {
    engine::TextFormat f = kit::OnColour(kit::type::kHeading - 6);
    f.align = engine::TextAlign::kLeft;
    return kit::Label(content.GetObject(), std::move(name), "", kit::At({0.5f, 1}, {0, 0}, {kBoxWidth, kHeaderHeight}),
                      f);
  };
  stats.textHeaderYourClients = &header("HeaderYourDogs");
  list.ownHeader = &stats.textHeaderYourClients->Rect();
  // The height of 10 is a placeholder that Stack replaces with the measured one.
  list.own = &kit::Node(content.GetObject(), "YourDogs", kit::At({0.5f, 1}, {0, 0}, {kBoxWidth, 10}));
  stats.textHeaderGuestClients = &header("HeaderGuests");
  list.guestsHeader = &stats.textHeaderGuestClients->Rect();
  list.guests = &kit::Node(content.GetObject(), "Guests", kit::At({0.5f, 1}, {0, 0}, {kBoxWidth, 10}));
  // The add buttons are built once, up front, and live in the own dogs' container. Guest rows are
  // made on demand by the makeGuestBox hook.
  for (int a = 0; a < kAddButtons; ++a)
    stats.addButtonReferences.push_back(
        &GuestRow(list.own->GetObject(), stats, "ButtonAdd" + std::to_string(a), true, &list));
}

// Gives PanelStats its view of the game through callbacks. The lambdas copy the pointers they need
// and never hold the wiring struct itself, which is only a reference for the length of this call.
// Managers found through a static instance are looked up at each call, so they may appear after
// the panel is built.
void WireStats(PanelStats& stats, UIManager& ui, Panel& panel, const ProgressionWiring& w,
               const std::shared_ptr<GuestList>& list) {
  GameManager* hub = w.hub;
  UIManager* manager = &ui;
  Panel* self = &panel;
  AudioManager* audio = w.audio;
  stats.hooks.capacity = [] {
    CapacityFigures f;
    if (ClientManager::instance != nullptr) f.breeds = ClientManager::instance->CalculateClientCapacity();
    // Sums the stacks of unlocked rooms: stacks of 3 and 2 in unlocked rooms and 4 in a locked one
    // give 5.
    for (const Generator* g : Generator::generators)
      if (g->unlocked) f.rooms += g->stack;
    return f;
  };
  stats.hooks.breeds = [] {
    ClientManager* clients = ClientManager::instance;
    if (clients == nullptr) return std::pair<int, int>{0, 0};
    // Type 0 is left out of both figures, so nine types in the table count as eight breeds. The
    // max keeps an empty table at 0 instead of -1.
    const int n = static_cast<int>(clients->tables.types.size());
    int unlocked = 0;
    for (int t = 1; t < n; ++t)
      if (clients->IsUnlocked(t)) ++unlocked;
    return std::pair<int, int>{unlocked, std::max(0, n - 1)};
  };
  // Without a hub these three hooks stay unset.
  if (hub != nullptr) {
    stats.hooks.totalIncomeRate = [hub] { return hub->economy.totalIncomeRate; };
    stats.hooks.boosts = [hub] {
      // The order is the contract with the reader of this hook: x is the icons' boost, y the
      // marketing boost, z the permanent one.
      return glm::vec3(hub->economy.iconBoost, hub->economy.marketingBoost,
                       static_cast<float>(hub->economy.permanentX2Boost));
    };
    stats.hooks.currentLevel = [hub] { return hub->economy.currentPrestige; };
  }
  // The pool also holds clients that are not in use, so only those active in the scene count. The
  // list is built anew at each call and holds plain pointers into the pool.
  stats.hooks.guests = [] {
    std::vector<Client*> guests;
    if (ClientManager::instance == nullptr) return guests;
    for (Client* c : ClientManager::instance->clientPool)
      if (c != nullptr && c->GetObject().ActiveInHierarchy()) guests.push_back(c);
    return guests;
  };
  stats.hooks.showMessage = [manager](const std::string& text) { manager->ShowMessage(text); };
  // Only hides this panel. What appears next is the matter of another hook, such as showMainScreen
  // or openProfile.
  stats.hooks.closePanel = [manager, self] { manager->Hide(self); };
  stats.hooks.showMainScreen = [manager] { manager->Show(manager->panelInGame); };
  stats.hooks.openProfile = [manager](Client& client) {
    constexpr glm::vec3 kGuestOffset{-8, 0, 8};
    // The client in focus and the profile are set before the profile panel is shown, so it opens
    // on the guest that was tapped. If there is no profile panel, the in-game panel comes up
    // instead, so the player isn't left without one.
    if (ClientManager::instance != nullptr) ClientManager::instance->clientInFocus = &client;
    if (CameraController* camera = CameraController::instance)
      camera->StartClientFocus(client.GetObject().GetTransform(), kGuestOffset);
    if (manager->panelClient != nullptr) {
      if (auto* profile = manager->panelClient->GetObject().GetComponent<PanelClient>()) profile->Prepare(client);
      manager->Show(manager->panelClient);
    } else
      manager->Show(manager->panelInGame);
  };
  stats.hooks.openAddDog = [manager] {
    // The tab is chosen before the panel is shown, so it opens on the own-dog page without a
    // visible switch.
    if (manager->panelAddDogs != nullptr)
      if (auto* dogs = manager->panelAddDogs->GetObject().GetComponent<PanelAddDogs>())
        dogs->SelectTabImmediate(PanelAddDogs::TabAddYourDog);
    manager->Show(manager->panelAddDogs != nullptr ? manager->panelAddDogs : manager->panelInGame);
  };
  stats.hooks.focusRoom = [manager](int number) {
    // Rows come from the tables and rooms from the scene, so a row's number may have no generator
    // behind it; such a tap does nothing.
    if (number < 1 || number > static_cast<int>(Generator::generators.size())) return;
    Generator& room = *Generator::generators[number - 1];
    if (manager->panelChoice != nullptr) {
      if (auto* choice = manager->panelChoice->GetObject().GetComponent<PopupChoice>()) choice->Prepare(room);
      manager->Show(manager->panelChoice);
    }
    // The camera goes to the room's floor and stays there, the drag held while it moves.
    constexpr glm::vec3 kRoomOffset{-12, 0, 12};
    constexpr float kRoomSeconds = 0.7f;
    if (CameraController* camera = CameraController::instance; camera != nullptr && room.floor != nullptr)
      camera->FocusOnObject(room.floor->GetTransform(), kRoomOffset, false, false, kRoomSeconds, 0, true);
  };
  stats.hooks.showTip = [manager](const std::string& body) {
    PopupInfo* info = manager->popupInfo;
    if (info == nullptr) return;
    info->SetHeader("TIP");
    info->SetBody(body);
    info->SetWidth(750);
    info->SetLocation("UP");
    // The lookup goes by object names: Page0 is set in BuildStatsPanel, Capacity and TipAnchor in
    // BuildCapacity. Renaming one of them loses the anchor, and the bubble then gets no target
    // from here.
    if (engine::Object* box = manager->panelStats->GetObject().Find("Page0/Capacity/TipAnchor"))
      if (auto* rect = engine::RectOf(*box)) info->SetTarget(*rect);
    info->Show(8);
  };
  stats.hooks.designEvent = [manager](const std::string& name) {
    // Checked when the event is sent and not when the hook is made, so the receiver can be
    // attached later.
    if (manager->designEvent) manager->designEvent(name);
  };
  stats.hooks.makeGuestBox = [owner = &stats, list, tables = w.tables, portraits = w.portraits] {
    // The row starts among the guests whoever it is for, and placeGuestBox moves it to the right
    // container. The name is numbered by how many boxes exist already.
    GuestBox& row =
        GuestRow(list->guests->GetObject(), *owner, "GuestBox" + std::to_string(owner->guestBoxes.size()), false);
    if (portraits != nullptr && tables != nullptr) {
      // Set only when both the tables and the portraits are there. A false result means that this
      // dog has no portrait and that the image was left as it was.
      row.showAvatar = [tables, portraits](engine::Image& image, const Client& guest) {
        const std::string key = PortraitKey(*tables, guest.dog.typeClass, guest.dog.typeVariation);
        if (!portraits->Has(key)) return false;
        image.SetSprite(portraits->Get(key));
        return true;
      };
    }
    return &row;
  };
  stats.hooks.placeGuestBox = [list](GuestBox& box, bool own) {
    engine::Object& o = box.GetObject();
    o.SetParent(&(own ? list->own : list->guests)->GetObject(), false);
    // Stack walks the children in order, so moving each box to the end makes the order of these
    // calls the order on screen.
    o.SetAsLastSibling();
  };
  // The list starts at its top each time the page is filled.
  stats.hooks.afterFill = [list] {
    // The layout comes first, so that the jump to the top works on the new height. Stopping the
    // movement matters too: a list still gliding from the last visit would drift away from the
    // top.
    list->Relayout();
    list->scroll->StopMovement();
    list->content->SetAnchoredPosition({0, 0});
  };
  stats.hooks.styleAddButton = [list](GuestBox& box, bool open) {
    // A box that was never entered, such as a guest's row, is ignored.
    auto found = list->addButtons.find(&box);
    if (found == list->addButtons.end()) return;
    kit::SetLocked(found->second, Tone::Green, !open);
    found->second.button->SetInteractable(open);
  };
  stats.hooks.fillRooms = [](std::vector<PanelStats::ItemGenerator>& rows) {
    float y = 0;
    for (size_t k = 0; k < rows.size(); ++k) {
      // Rows beyond the last generator are hidden in the same way as rooms that are still locked.
      const Generator* room = k < Generator::generators.size() ? Generator::generators[k] : nullptr;
      const bool shown = room != nullptr && room->unlocked;
      rows[k].objectItem->SetActive(shown);
      if (!shown) continue;
      engine::RectOf(*rows[k].objectItem)->SetAnchoredPositionY(-y);
      // y grows for shown rows only: with rooms 1 and 3 built, they sit at 0 and 76 and the
      // content is 152 high.
      y += kRoomRow;
      std::string name = room->name;
      // Works on a copy, so the generator keeps its name. The cast to unsigned char is needed
      // because toupper is undefined for negative values, which bytes beyond ASCII can be in a
      // plain char.
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
      rows[k].textName->SetText(name);
      rows[k].textLevel->SetText("LV " + std::to_string(room->level));
      // Multiplied by 60 to turn a rate per second into one per minute: 2 becomes 120.
      rows[k].textEarnings->SetText((room->GetCurrentProductionRate() * 60.0).ToString() + "/m<size=65%> (max)</size>");
      rows[k].textStacks->SetText(StackText(room->stack, room->itemName));
    }
    // The content isn't kept anywhere for the rooms, so it is reached as the parent of the first
    // row.
    if (!rows.empty() && rows.front().objectItem->Parent() != nullptr) {
      engine::RectTransform& content = *engine::RectOf(*rows.front().objectItem->Parent());
      content.SetSizeDelta({kBoxWidth - 20, y});
      content.SetAnchoredPosition({0, 0});  // back at the top each time the page is filled
    }
  };
  // Needs stats.tabs, so the tab view has to be built and stored before the wiring runs.
  stats.tabs->onSwipe = [audio] {
    if (audio == nullptr) return;
    audio->SoundWhoosh(1);
    audio->VibrateLight();
  };
}

}  // namespace

// Builds the panel in an order that matters: tabs first, because the page builders and the wiring
// need them, then the widgets, then Wire and the hooks, and last the entry into the UI manager.
PanelStats& BuildStatsPanel(engine::Object& canvasRoot, UIManager& ui, const ProgressionWiring& w) {
  Panel& panel = MakePanel(canvasRoot, "PanelStats");
  panel.animationsShow = Panel::FadeInAnimations();
  panel.animationsHide = Panel::FadeOutAnimations();
  engine::Object& o = panel.GetObject();
  PanelStats& stats = o.AddComponent<PanelStats>();
  UIManager* manager = &ui;
  Panel* self = &panel;
  kit::Sheet(o, kSheetTop, kSheetBottom, "HOTEL STATS", [manager, self] {
    manager->Hide(self);
    manager->Show(manager->panelInGame);
  });
  // The page objects follow the order of the labels: index 0 is STATS and index 1 GUESTS.
  kit::TabPagesParts tabs =
      kit::TabPagesView(o, o, kit::TopCentre({W / 2, kTabsFromTop}, kTabsSize),
                        {kit::IconMarkup("stats") + " STATS", kit::IconMarkup("dogs") + " GUESTS"}, o,
                        kit::Band(kPagesTop, kPagesBottom), w.touch);
  // The tip's path lookup depends on this name.
  tabs.pageObjects[0]->SetName("Page0");
  stats.tabs = tabs.pages;
  BuildCapacity(*tabs.pageObjects[0], stats);
  BuildBreedsAndRate(*tabs.pageObjects[0], stats);
  BuildBoosts(*tabs.pageObjects[0], stats);
  BuildRooms(*tabs.pageObjects[0], stats, w.tables);
  auto list = std::make_shared<GuestList>();
  BuildGuests(*tabs.pageObjects[1], stats, *list);
  // Runs when the widgets and the add buttons are already stored in the component, but before
  // WireStats sets its hooks.
  stats.Wire();
  WireStats(stats, ui, panel, w, list);
  // The list belongs to no object in the scene, so its lifetime is tied to the panel here; the
  // hooks that use it hold a share as well.
  o.AddComponent<kit::Bindings>().keepAlive = list;

  // AdoptPanels takes a whole list, so the current one is copied and extended, which keeps the
  // panels already known in it.
  std::vector<Panel*> panels = ui.allPanels;
  panels.push_back(&panel);
  ui.AdoptPanels(std::move(panels));
  // The showTip hook reads this pointer to find its anchor, so it must be set before the TIP
  // button can be used.
  ui.panelStats = &panel;
  return stats;
}

}  // namespace paw::panels
