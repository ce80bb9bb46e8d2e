// The hall of icon dogs: under the plaque, the bar of complete icons with its income boost, then one cream
// row per icon in hall order (its portrait in a gold frame, its name and years, the cards toward it or a
// COMPLETE tag); an icon not yet reached shows as a dimmed row with a question mark. A revealed row opens
// the icon's page: the portrait over the name and years, the breed, and the true story, with BACK.
#include <cctype>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/collection/card_manager.h"
#include "game/collection/panel_icon.h"
#include "game/core/game_manager.h"
#include "game/tables/game_tables.h"
#include "game/ui/button_animate.h"
#include "game/ui/panel.h"
#include "game/ui/progress.h"
#include "game/ui/ui_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/portraits.h"
#include "scenes/panels/collection_panels.h"

namespace paw::panels {

namespace {

using kit::Tone;
constexpr float W = kit::kScreenWidth;
constexpr float H = kit::kScreenHeight;
constexpr uint32_t kSheetTop = 0xF2A12E, kSheetBottom = 0x8A3A0A;
constexpr uint32_t kFrameGold = 0xFFD973, kFrameDark = 0x70340A;
constexpr glm::vec2 kRowSize{1000, 260};
// Row i is centred 640 + i * 290 units below the top edge: row 0 at 640, row 2 at 1220. Rows are
// 260 tall, so 30 units stay free between neighbours. They sit directly on the sheet with no
// scroll list, so each icon added to the table reaches further down the screen.
constexpr float kFirstRowFromTop = 640, kRowGap = 290;
constexpr float kBarFromTop = 410;
constexpr glm::vec2 kAvatarSize{200, 200};

// Canvas y grows upward, while this layout is measured downward from the top edge; a y of 640
// becomes H - 640.
glm::vec2 FromTop(float x, float y) { return {x, H - y}; }

// Works byte by byte. The cast to unsigned char is required because toupper is undefined for
// negative values, which a plain char can hold in non-ASCII text.
std::string Capitals(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Style shared by the rows' portraits and the page's photo. Not to be confused with kit::Frame,
// which creates an object.
engine::ShapeStyle Frame() {
  engine::ShapeStyle frame;
  frame.radius = engine::ShapeStyle::kPill;
  frame.faceTop = kit::Hex(0xFFF6C4);
  frame.faceBottom = kit::Hex(0xFFA726);
  frame.outlineColour = kit::Hex(kFrameDark);
  frame.outlineWidth = 6;
  return frame;
}

// With no library, or no sprite under the icon's key, the image is still returned, just without a
// sprite, so callers need no special case. Raycasts are off so that a tap on the portrait is left
// to the row's button.
engine::Image& Portrait(engine::Object& parent, std::string name, const kit::Place& place,
                        scenes::PortraitLibrary* portraits, const IconDog& icon) {
  engine::RectTransform& rect = kit::Node(parent, std::move(name), place);
  engine::Image& image = rect.GetObject().AddComponent<engine::Image>();
  image.SetRaycastTarget(false);
  const std::string key = IconPortrait(icon);
  if (portraits != nullptr && portraits->Has(key)) image.SetSprite(portraits->Get(key));
  return image;
}

// Builds both faces of a row, revealed and hidden, and leaves both active; the hall receives the
// two groups and chooses between them. The row keeps a pointer to the table's icon, so the icon
// table must outlive the hall and must not be reallocated.
PanelIcon::Icon BuildRow(engine::Object& list, PanelIcon& hall, int i, const IconDog& icon,
                         scenes::PortraitLibrary* portraits) {
  PanelIcon::Icon row;
  row.record = &icon;
  PanelIcon* owner = &hall;
  // The tap passes the index, not a pointer to the row, because rows are returned by value and
  // stored in a vector that may move them. The index must therefore match the row's position in
  // hall.icons.
  kit::ButtonParts box =
      kit::ToneButton(list, "Icon " + std::to_string(i + 1),
                      kit::Centre(FromTop(W / 2, kFirstRowFromTop + static_cast<float>(i) * kRowGap), kRowSize),
                      Tone::Cream, {}, [owner, i] { owner->SetIcon(i); });
  row.button = box.button;
  row.buttonAnimate = box.animate;
  row.imageBackground = box.face;
  engine::Object& o = *box.object;
  // The portrait's frame stays; what sits in it tells revealed from hidden.
  engine::Shape& frame = kit::ShapeNode(o, "Frame", kit::At({0, 0.5f}, {36, 6}, kAvatarSize + glm::vec2(24)), Frame());
  row.imageBorder = &frame;
  // Text starts at x = 300. The frame begins at 36 and is 224 wide, ending at 260, which leaves 40
  // units between them.
  const glm::vec2 textAt{kAvatarSize.x + 100, 0};
  // Revealed: the portrait, the name and years, the bar.
  engine::RectTransform& revealed = kit::Node(o, "Revealed", kit::Fill());
  // The portrait hangs under the frame, not under the Revealed group, so switching that group off
  // does not hide it; the hall gets it separately as imageTile. The inset of 12 on each side turns
  // the 224 frame into the 200 avatar.
  engine::Image& portrait = Portrait(frame.GetObject(), "Portrait", kit::Fill({12, 12, 12, 12}), portraits, icon);
  row.imageTile = &portrait;
  engine::TextFormat name = kit::OnCream(kit::type::kHeading);
  name.autoSize = true;
  name.align = engine::TextAlign::kLeft;
  // The size and alpha tags stay open to the end of the text, so they cover just the years. The
  // name is parsed as rich text too, so a tag in the table would take effect.
  kit::Label(revealed.GetObject(), "Name",
             "<b>" + Capitals(icon.name) + "</b>  <size=60%><alpha=#99>" + icon.dateOfBirth + " - " + icon.dateOfDeath,
             kit::At({0, 1}, {textAt.x, -40}, {640, 64}), name, kit::Hex(kit::colour::kTextOnCream));
  engine::TextFormat breed = kit::OnCream(kit::type::kSecondary);
  breed.align = engine::TextAlign::kLeft;
  kit::Label(revealed.GetObject(), "Breed", icon.breed, kit::At({0, 1}, {textAt.x, -110}, {640, 44}), breed,
             kit::Hex(kit::colour::kSecondary));
  kit::BarParts bar =
      kit::Bar(revealed.GetObject(), "Progress", kit::At({0, 0}, {textAt.x, 40}, {560, 56}), Tone::Gold);
  row.progressBar = bar.bar;
  row.progressText = bar.label;
  // Shares the lower left corner with the progress bar and overlaps it, so the two are meant as
  // alternatives.
  engine::Shape& done =
      kit::Tag(revealed.GetObject(), "Completed", kit::At({0, 0}, {textAt.x, 34}, {300, 64}), "COMPLETE", "star");
  row.groupCompleted = &done.GetObject();
  row.groupRevealed = &revealed.GetObject();
  // Hidden: a question mark in the frame, and a hint of what it takes.
  engine::RectTransform& hidden = kit::Node(o, "Hidden", kit::Fill());
  // The mark belongs to the Hidden group, not the frame, so its position repeats the frame's
  // offset of 36 plus the inset of 12 to land on the avatar's square.
  kit::Label(hidden.GetObject(), "Mark", "?", kit::At({0, 0.5f}, {36 + 12, 6}, kAvatarSize),
             kit::OnColour(kit::type::kScore, kFrameDark));
  engine::TextFormat hint = kit::OnCream(kit::type::kBody);
  hint.align = engine::TextAlign::kLeft;
  hint.wrap = true;
  kit::Label(hidden.GetObject(), "Hint", "Complete the icon above to meet this one",
             kit::At({0, 0.5f}, {textAt.x, 0}, {640, 120}), hint, kit::Hex(kit::colour::kSecondary));
  row.groupHidden = &hidden.GetObject();
  return row;
}

// One page serves every icon: its texts start empty and the hall fills them through the pointers
// stored here.
void BuildPage(engine::Object& o, PanelIcon& hall, scenes::PortraitLibrary* portraits) {
  engine::Object& p = kit::Frame(o, "IconPage");
  hall.groupIcon = &p.AddComponent<engine::CanvasGroup>();
  engine::Shape& frame = kit::ShapeNode(p, "Frame", kit::Centre(FromTop(W / 2, 640), {440, 440}), Frame());
  engine::RectTransform& photo = kit::Node(frame.GetObject(), "Photo", kit::Fill({20, 20, 20, 20}));
  hall.imagePhoto = &photo.GetObject().AddComponent<engine::Image>();
  hall.imagePhoto->SetRaycastTarget(false);
  // Returns whether a sprite was set. On false the image is left untouched and keeps any earlier
  // icon's photo, so the caller has to act on the result. The library is held by raw pointer and
  // must outlive the hall.
  hall.hooks.loadPhoto = [portraits](engine::Image& image, const IconDog& icon) {
    const std::string key = IconPortrait(icon);
    if (portraits == nullptr || !portraits->Has(key)) return false;  // the page stays usable without it
    image.SetSprite(portraits->Get(key));
    return true;
  };
  // Measured from the top, the photo spans 420 to 860, this box 930 to 1610 and the BACK button
  // 1625 to 1735; a taller box would soon run under the button.
  engine::Shape& box = kit::Box(p, "Story", kit::Centre(FromTop(W / 2, 1270), {1000, 680}), 48);
  engine::Object& b = box.GetObject();
  engine::TextFormat primary = kit::OnCream(kit::type::kTitle);
  primary.autoSize = true;
  hall.textPrimary =
      &kit::Label(b, "Name", {}, kit::At({0.5f, 1}, {0, -30}, {920, 80}), primary, kit::Hex(kit::colour::kTextOnCream));
  hall.textSecondary = &kit::Label(b, "Breed", {}, kit::At({0.5f, 1}, {0, -110}, {920, 50}),
                                   kit::OnCream(kit::type::kSecondary), kit::Hex(kit::colour::kSecondary));
  // The bio's view reaches 510 units above the box's bottom edge, and the breed line ends at 520,
  // so just 10 units separate them.
  kit::ScrollList story = kit::VerticalList(b, "Bio", kit::At({0.5f, 0}, {0, 30}, {920, 480}), {920, 480});
  hall.textScroller = story.scroll;
  engine::TextFormat bio = kit::OnCream(kit::type::kBody);
  bio.wrap = true;
  bio.align = engine::TextAlign::kLeft;
  hall.textBio = &kit::Label(story.content->GetObject(), "Text", {}, kit::Fill({10, 0, 10, 0}), bio,
                             kit::Hex(kit::colour::kTextOnCream));
  PanelIcon* owner = &hall;
  kit::ToneButton(p, "ButtonBack", kit::Centre(FromTop(W / 2, 1680), {360, 110}), Tone::Blue, "BACK",
                  [owner] { owner->SelectGroup(owner->groupPawsOfFame); });
  // Switched off last, so the panel starts on the list.
  p.SetActive(false);
}

}  // namespace

// Without tables the panel has neither bar nor rows, and without a hub no boost is written; the
// page and the wiring into the manager are made either way. The hall component is added before the
// rows and page because their buttons capture its address.
PanelIcon& BuildIconPanel(engine::Object& canvasRoot, UIManager& ui, const CollectionWiring& w) {
  Panel& panel = MakePanel(canvasRoot, "PanelIcon");
  panel.animationsShow = Panel::FadeInAnimations();
  panel.animationsHide = Panel::FadeOutAnimations();
  engine::Object& o = panel.GetObject();
  UIManager* manager = &ui;
  Panel* self = &panel;
  kit::Sheet(o, kSheetTop, kSheetBottom, "PAWS OF FAME", [manager, self] {
    manager->Hide(self);
    manager->Show(manager->panelInGame);
  });
  PanelIcon& hall = o.AddComponent<PanelIcon>();
  hall.colorBackgroundRevealed = glm::vec4(1);
  hall.colorBackgroundHidden = glm::vec4(0.78f, 0.72f, 0.8f, 1);
  engine::Object& list = kit::Frame(o, "PawsOfFame");
  hall.groupPawsOfFame = &list.AddComponent<engine::CanvasGroup>();
  engine::TextFormat line = kit::OnColour(kit::type::kSecondary);
  kit::Label(list, "Boost", "Each icon completed raises your income for good",
             kit::Centre(FromTop(W / 2, kBarFromTop - 70), {960, 50}), line);
  if (w.tables != nullptr) {
    const int count = static_cast<int>(w.tables->icons.size());
    std::vector<std::pair<int, int>> marks;
    // One mark per icon: three icons give (1, 0), (2, 0) and (3, 0).
    for (int i = 1; i <= count; ++i) marks.emplace_back(i, 0);  // the hall's bar pays no gems
    hall.progressBarBonuses =
        &kit::MilestoneBar(list, "Bonuses", kit::Centre(FromTop(W / 2, kBarFromTop), {900, 64}), count, marks);
    for (int i = 0; i < count; ++i)
      hall.icons.push_back(BuildRow(list, hall, i, w.tables->icons[static_cast<size_t>(i)], w.portraits));
  }
  BuildPage(o, hall, w.portraits);
  if (GameManager* hub = w.hub) {
    // Both boost values are stored before Refresh, so whatever it updates sees the new pair
    // together. The hub is captured by pointer and must outlive the hall.
    hall.hooks.writeBoost = [hub](const IconBoost& boost) {
      hub->economy.iconBoost = boost.boost;
      hub->economy.iconBoostEffective = boost.effective;
      hub->Refresh();
    };
  }

  // Starts from a copy of the manager's current panels, so the list handed back still holds those
  // built earlier.
  std::vector<Panel*> panels = ui.allPanels;
  panels.push_back(&panel);
  ui.AdoptPanels(std::move(panels));
  ui.panelIcon = &panel;
  return hall;
}

}  // namespace paw::panels
