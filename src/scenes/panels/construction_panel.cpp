// The construction panel: the CONSTRUCTION plaque over a BUILD / RENOVATE tab well, and under it either the
// build list (a cream row per built room with its level and income, a gold row with the build button for
// the next room, dark dashed rows for the rooms still locked) or the renovate page (the row of stars and
// the next level's box: its name, income factor, what it opens and the RENOVATE button with its price).
#include <fmt/format.h>

#include <cctype>
#include <memory>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/text/unicode.h"
#include "game/core/constants.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/progression/prestige_manager.h"
#include "game/progression/renovation_rules.h"
#include "game/tables/game_tables.h"
#include "game/ui/button_animate.h"
#include "game/ui/panel.h"
#include "game/ui/panel_construction.h"
#include "game/ui/ui_manager.h"
#include "game/world/generator.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/tab_pages_view.h"
#include "scenes/panels/hotel_level_panels.h"
#include "scenes/world/rooms.h"

namespace paw::panels {
namespace {

using kit::Tone;
constexpr float W = kit::kScreenWidth;
constexpr float H = kit::kScreenHeight;
// Gradient ends for the panel's sheet, written as 0xRRGGBB like the other colours here.
constexpr uint32_t kSheetTop = 0x3F8CF0, kSheetBottom = 0x2A1F9E;
constexpr float kTabsTop = 318, kTabsHeight = 112, kTabsWidth = 940;
constexpr float kPageTop = 470, kPageBottom = 1740;  // from the top of the screen
constexpr float kPageHeight = kPageBottom - kPageTop;
// The list's frame is the screen less its two side margins; taking off 40 more leaves 20 on each
// side of a centred row.
constexpr float kRowWidth = W - 2 * kit::kSideMargin - 40;
constexpr float kRowHeight = 196, kRowGap = 22;
constexpr float kTile = 150;
constexpr uint32_t kLevelChip = 0x8A4FE8;
constexpr float kStarRowScale = 1.8f;

// One row of the build list and what its states change.
struct RoomRow {
  // These pointers only refer to widgets that belong to the scene objects, so a row must not be
  // used after its objects are gone. RefreshRows shows one of `built`, `build` and `lock` at a
  // time on the right of the row.
  engine::Shape* box = nullptr;
  engine::Shape* tile = nullptr;
  engine::Text* icon = nullptr;
  engine::Text* name = nullptr;
  engine::Text* line = nullptr;  // "New area available!", "Build the previous area first"...
  engine::Object* levelChip = nullptr;
  engine::Text* levelText = nullptr;
  engine::Text* income = nullptr;
  engine::Object* built = nullptr;
  kit::ButtonParts build;
  // The same widget as `build.label`, so writing the price here changes the button's big line.
  engine::Text* price = nullptr;
  engine::Object* lock = nullptr;
};

// `rows[i]` is made from `tables.rooms[i]` and dressed from `Generator::generators[i]`, so the
// three must keep the same order. The list is held through a shared_ptr owned by the scrolling
// content, and the callbacks hold it weakly.
struct BuildList {
  std::vector<RoomRow> rows;
  GameManager* hub = nullptr;
};

// "#rrggbb" as 0xRRGGBB, or `fallback` when it is not one.
uint32_t HexOf(const std::string& text, uint32_t fallback) {
  // An empty string fails this length check too, so a room without a colour gets the fallback.
  if (text.size() != 7 || text[0] != '#') return fallback;
  uint32_t value = 0;
  for (size_t i = 1; i < text.size(); ++i) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold for non-ASCII text.
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    if (c >= '0' && c <= '9') {
      // Each digit shifts the earlier ones up by four bits: "#7FD8F0" goes 0x7, 0x7F, 0x7FD and
      // ends as 0x7FD8F0. Six digits fill 24 bits, so the value cannot overflow.
      value = value * 16 + static_cast<uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      value = value * 16 + static_cast<uint32_t>(c - 'a' + 10);
    } else {
      return fallback;
    }
  }
  return value;
}

// The look of a row that can't be built yet: a dark well with a pale, half-transparent outline in
// place of the cream box.
engine::ShapeStyle DarkRow() {
  engine::ShapeStyle style = kit::WellStyle(0.35f, 40);
  style.outlineColour = kit::Hex(0x9DB7FF, 0.45f);
  style.outlineWidth = 4;
  return style;
}

// Builds the widgets for all the states a row can have, on top of each other where they share a
// place, and leaves it to RefreshRows to switch them. `index` only sets the position; `room` is
// read during this call and not kept.
RoomRow MakeRow(engine::Object& content, const RoomType& room, int index, std::function<void()> onBuild) {
  RoomRow row;
  // Rows step down by 196 + 22 = 218: row 0 starts at -22, row 1 at -240, row 2 at -458. The
  // content height in BuildConstructionPanel uses the same step, so change both together.
  const float y = -(kRowGap + index * (kRowHeight + kRowGap));
  row.box = &kit::ShapeNode(content, fmt::format("Row{}", room.generatorNo),
                            kit::At({0.5f, 1}, {0, y}, {kRowWidth, kRowHeight}), kit::BoxStyle());
  engine::Object& b = row.box->GetObject();
  row.tile =
      &kit::ShapeNode(b, "Tile", kit::At({0, 0.5f}, {22, 0}, {kTile, kTile}), kit::BoxStyle(0x7FD8F0, 0x2F8AC8, 32));
  // The lambda is called on the spot and passes its result to SetStyle, so capturing `room` by
  // reference doesn't outlive the argument. A colour that HexOf can't read falls back to the blue
  // the tile was created with.
  row.tile->SetStyle([&room] {
    // The room's own colours, as its upgrade popup shows them.
    engine::ShapeStyle s =
        kit::BoxStyle(HexOf(room.popupGradientColor1, 0x7FD8F0), HexOf(room.popupGradientColor2, 0x2F8AC8), 32);
    s.outlineColour = kit::Hex(kit::colour::kInk);
    s.outlineWidth = kit::kLine;
    return s;
  }());
  row.icon = &kit::Icon(row.tile->GetObject(), "Icon", rooms::IconSprite(room.name),
                        kit::Centre({kTile / 2, kTile / 2}, {kTile - 26, kTile - 26}));
  // Left edge of the texts: the tile's inset of 22, its width of 150 and a gap of 30 give 202.
  const float textLeft = 22 + kTile + 30;
  engine::TextFormat nameFormat = kit::OnCream(kit::type::kHeading);
  nameFormat.align = engine::TextAlign::kLeft;
  row.name = &kit::Label(b, "Name", engine::ToUpperUnicode(room.name), kit::At({0, 1}, {textLeft, -26}, {470, 70}),
                         nameFormat, kit::Hex(kit::colour::kTextOnCream));
  engine::TextFormat lineFormat = kit::OnCream(kit::type::kSecondary);
  lineFormat.align = engine::TextAlign::kLeft;
  // Shares the lower left of the row with the level chip and the income. RefreshRows shows this
  // line for unbuilt rooms and the other two for built ones, so they don't appear together.
  row.line = &kit::Label(b, "Line", "", kit::At({0, 0}, {textLeft, 30}, {500, 60}), lineFormat,
                         kit::Hex(kit::colour::kTextOnCream));
  engine::Shape& chip = kit::ShapeNode(b, "LevelChip", kit::At({0, 0}, {textLeft, 36}, {176, 58}),
                                       kit::PillStyle(0x9C63F5, kLevelChip, 0x5B2BB0, 0));
  row.levelChip = &chip.GetObject();
  row.levelText = &kit::Label(chip.GetObject(), "Text", "LEVEL 1", kit::Fill({8, 4, 8, 4}),
                              kit::OnColour(kit::type::kCaption, 0x5B2BB0));
  engine::TextFormat incomeFormat = kit::OnCream(kit::type::kSecondary);
  incomeFormat.align = engine::TextAlign::kLeft;
  // The offset of 196 is the chip's width of 176 plus a gap of 20.
  row.income = &kit::Label(b, "Income", "", kit::At({0, 0}, {textLeft + 196, 34}, {300, 62}), incomeFormat,
                           kit::Hex(kit::colour::kTextOnCream));
  engine::RectTransform& built = kit::Node(b, "Built", kit::At({1, 0.5f}, {-30, 0}, {160, kRowHeight - 30}));
  row.built = &built.GetObject();
  kit::Icon(built.GetObject(), "Tick", "tick", kit::At({0.5f, 1}, {0, -4}, {96, 96}));
  engine::TextFormat builtFormat = kit::OnCream(kit::type::kCaption + 2);
  kit::Label(built.GetObject(), "Label", "BUILT", kit::At({0.5f, 0}, {0, 2}, {160, 44}), builtFormat,
             kit::Hex(0x2E8B2E));
  row.build = kit::TwoLineButton(b, "ButtonBuildRoom", kit::At({1, 0.5f}, {-22, 0}, {320, 150}), Tone::Green, "BUILD",
                                 "", std::move(onBuild));
  // The build button's big line is the price, its small line the word, as the sheet draws it.
  row.price = row.build.label;
  // Both lines are anchored across the button's full width, so a negative width in `sizeDelta` is
  // a margin: the caption gets 320 - 40 = 280. It hangs from the top edge while the price below
  // stands on the bottom edge.
  row.build.caption->Rect().SetAnchors({.anchorMin = {0, 1},
                                        .anchorMax = {1, 1},
                                        .pivot = {0.5f, 1},
                                        .anchoredPosition = {0, -14},
                                        .sizeDelta = {-40, 44}});
  row.build.label->Rect().SetAnchors({.anchorMin = {0, 0},
                                      .anchorMax = {1, 0},
                                      .pivot = {0.5f, 0},
                                      .anchoredPosition = {0, 26},
                                      .sizeDelta = {-36, 74}});
  row.build.caption->SetText("BUILD");
  row.lock = &kit::Icon(b, "Lock", "padlock", kit::At({1, 0.5f}, {-52, 0}, {100, 100})).GetObject();
  return row;
}

// Dresses every row from its room: built, next to build, waiting for the previous room, or for a renovation.
void RefreshRows(BuildList& list) {
  const auto& rooms = Generator::generators;
  // The hub may not have existed when the panel was built, so it is looked up again until found.
  // Without it the level counts as 1 and the build button stays locked.
  if (list.hub == nullptr) list.hub = GameManager::instance;
  const int level = list.hub != nullptr ? list.hub->economy.currentPrestige : 1;
  bool nextFound = false;
  // Stops at the shorter of the two lists, so rows without a generator keep whatever look they
  // had.
  for (size_t i = 0; i < list.rows.size() && i < rooms.size(); ++i) {
    RoomRow& row = list.rows[i];
    const Generator& room = *rooms[i];
    const bool built = room.unlocked;
    const bool reachable = room.generatorPrestige <= level;
    // Only the first unbuilt room within the current level becomes the next one. At level 1, with
    // a built room followed by unbuilt rooms of levels 1, 1 and 2, the rows come out as built,
    // next, "Build the previous area first" and "Renovate to level 2 first".
    const bool next = !built && reachable && !nextFound;
    if (next) nextFound = true;
    // Built, next and locked exclude each other and cover every case, which is what lets the
    // switches below show exactly one right-hand widget.
    const bool locked = !built && !next;
    engine::ShapeStyle style = kit::BoxStyle();
    if (next) {
      style = kit::BoxStyle(0xFFF2BE, 0xFFD86E);
      style.outlineColour = kit::Hex(0xE0A020);
      style.outlineWidth = kit::kLine;
    } else if (locked) {
      style = DarkRow();
    } else {
      style.outlineColour = kit::Hex(kit::colour::kInk);
      style.outlineWidth = kit::kLine;
    }
    row.box->SetStyle(style);
    const glm::vec4 ink = locked ? kit::Hex(0xE6ECFF) : kit::Hex(kit::colour::kTextOnCream);
    row.name->SetColor(ink);
    row.line->SetColor(locked ? kit::Hex(0xB9C8F5) : kit::Hex(0x7A4A1E));
    row.tile->SetAlpha(locked ? 0.55f : 1);
    row.icon->SetAlpha(locked ? 0.5f : 1);
    // Both ways are set on each pass, since a row changes state during play and would otherwise
    // keep the widgets of its earlier state.
    row.levelChip->SetActive(built);
    row.income->GetObject().SetActive(built);
    row.built->SetActive(built);
    row.build.object->SetActive(next);
    row.lock->SetActive(locked);
    row.line->GetObject().SetActive(!built);
    if (built) {
      row.levelText->SetText("LEVEL " + std::to_string(room.level));
      // The rate is multiplied by 60 for the "/m" figure: a rate of 2.5 is shown as 150.
      row.income->SetText(std::string(Constants::cashSprite) +
                          GameManager::FormatCashString(room.GetCurrentProductionRate() * 60.0) + "/m");
    } else if (next) {
      row.line->SetText("New area available!");
      row.price->SetText(std::string(Constants::cashSprite) + GameManager::FormatCashString(room.costUnlock));
      // Cash exactly equal to the cost is enough. This only decides how the button looks at this
      // refresh; the press itself goes through the generator's AttemptUnlock.
      const bool affordable = list.hub != nullptr && list.hub->economy.cash >= room.costUnlock;
      kit::SetLocked(row.build, Tone::Green, !affordable);
    } else if (reachable) {
      row.line->SetText("Build the previous area first");
    } else {
      row.line->SetText("Renovate to level " + std::to_string(room.generatorPrestige) + " first");
    }
  }
}

// The renovate page: the stars over the level box.
void BuildRenovatePage(engine::Object& band, PanelConstruction& c, PrestigeManager* prestige, int levels) {
  // A fixed picture: on a screen taller than 9:16 it keeps the middle of the page rather than its top.
  engine::Object& page = kit::Node(band, "Picture", kit::At({0.5f, 0.5f}, {0, 0}, {W, kPageHeight})).GetObject();
  // The row is laid out at 56 apart and drawn larger, so the stars read at the panel's size.
  engine::RectTransform& starRow = kit::Node(page, "Stars", kit::At({0.5f, 1}, {0, -40}, {360, 60}));
  // Scaling the whole row enlarges spacing and stars alike: 56 apart becomes 100.8, and a star of
  // 50 becomes 90.
  starRow.SetLocalScale(glm::vec3(kStarRowScale));
  for (int i = 0; i < levels; ++i) {
    engine::Text& star =
        kit::Icon(starRow.GetObject(), "Star" + std::to_string(i), "star", kit::At({0.5f, 0.5f}, {0, 0}, {50, 50}));
    // The stars are all created at the row's centre; only their rects are handed to the panel
    // here, in level order, and nothing in this function spreads them out.
    c.stars.push_back(&star.Rect());
  }
  // The box takes what the stars leave of the page: 1270 - 170 - 30 = 1070.
  const float boxTop = 170, boxHeight = kPageHeight - boxTop - 30;
  engine::Shape& box = kit::Box(page, "BoxPrestige", kit::At({0.5f, 1}, {0, -boxTop}, {kRowWidth, boxHeight}), 56);
  engine::ShapeStyle boxStyle = box.Style();
  boxStyle.outlineColour = kit::Hex(kit::colour::kInk);
  boxStyle.outlineWidth = kit::kLine;
  box.SetStyle(boxStyle);
  engine::Object& b = box.GetObject();
  // Without a manager the page keeps its stars and an empty box. Everything past this point may
  // use `prestige` unchecked.
  if (prestige == nullptr) return;
  // The manager's own record is filled with pointers to this page's widgets. The highlights and
  // unlock tiles are appended, so this must run once per manager: a second run would leave the
  // first set at the front of the lists.
  PrestigeManager::BoxPrestige& p = prestige->boxPrestige;
  p.textName = &kit::Label(b, "Name", "", kit::At({0.5f, 1}, {0, -40}, {700, 110}), kit::OnCream(kit::type::kDisplay),
                           kit::Hex(kit::colour::kTextOnCream));
  // The six levels as pips along the box, the next one glowing.
  const float pipStep = 130;
  for (int i = 0; i < levels; ++i) {
    // Centres the pips around the middle of the box whatever their number. Six levels give offsets
    // of -325, -195, -65, 65, 195 and 325, and a single level gives 0. Dividing by 2.0f matters,
    // as integer division would push an even count off centre.
    const glm::vec2 at{kRowWidth / 2 + (i - (levels - 1) / 2.0f) * pipStep, boxHeight - 210};
    // Made before its pip so that it lies beneath it; being 112 across against 84, it shows as a
    // rim of 14.
    engine::Shape& glow = kit::ShapeNode(b, "Highlight" + std::to_string(i), kit::Centre(at, {112, 112}),
                                         kit::PillStyle(0xFFE27A, 0xFFB92E, 0xE09A10, 0));
    glow.GetObject().SetActive(false);
    // Index i belongs to the pip numbered i + 1.
    p.prestigeHighlights.push_back(&glow);
    engine::Shape& pip = kit::ShapeNode(b, "Pip" + std::to_string(i), kit::Centre(at, {84, 84}),
                                        kit::PillStyle(0x8A6FD8, 0x5A3FB0, kit::colour::kInk, 4));
    kit::Label(pip.GetObject(), "Number", std::to_string(i + 1), kit::Fill(), kit::OnColour(kit::type::kBody));
  }
  engine::Shape& income = kit::ShapeNode(b, "Income", kit::At({0.5f, 1}, {0, -290}, {560, 150}),
                                         kit::PillStyle(0x3B2A78, 0x2A1A5C, kit::colour::kInk, 4));
  engine::TextFormat incomeFormat = kit::OnColour(kit::type::kDisplay);
  incomeFormat.lineSpacing = -0.1f;
  p.textIncomeBonus = &kit::Label(income.GetObject(), "Text", "", kit::Fill({10, 6, 10, 6}), incomeFormat,
                                  kit::Hex(kit::colour::kMint));
  kit::Label(b, "Opens", "WHAT IT OPENS", kit::At({0.5f, 1}, {0, -470}, {700, 56}), kit::OnCream(kit::type::kSecondary),
             kit::Hex(kit::colour::kSecondary));
  // Two columns with three gaps of 36, at the left, between them and at the right, share the row's
  // width.
  const glm::vec2 tileSize{(kRowWidth - 3 * 36) / 2, 150};
  for (int k = 0; k < 4; ++k) {
    // Fills the grid row by row: tiles 0 and 1 go on top, 2 and 3 below, with the second row 150 +
    // 26 = 176 lower.
    const int column = k % 2, row = k / 2;
    const float x = 36 + column * (tileSize.x + 36);
    const float y = -540 - row * (tileSize.y + 26);
    engine::Shape& tile =
        kit::ShapeNode(b, "Unlock" + std::to_string(k), kit::At({0, 1}, {x, y}, tileSize), kit::WellStyle(0.12f, 36));
    PrestigeManager::BoxPrestige::Tile t;
    t.object = &tile.GetObject();
    t.picture = &kit::Icon(tile.GetObject(), "Picture", "dogs", kit::At({0, 0.5f}, {14, 0}, {118, 118}));
    // Takes the same place as the icon, so only one of the two should be shown at a time; the icon
    // is the one that starts visible.
    engine::RectTransform& avatar = kit::Node(tile.GetObject(), "Avatar", kit::At({0, 0.5f}, {14, 0}, {118, 118}));
    t.avatar = &avatar.GetObject().AddComponent<engine::Image>();
    t.avatar->SetRaycastTarget(false);
    avatar.GetObject().SetActive(false);
    engine::TextFormat f = kit::OnCream(kit::type::kSecondary);
    f.align = engine::TextAlign::kLeft;
    f.wrap = true;
    // The left margin of 146 is the picture's inset of 14, its width of 118 and another 14 of
    // space.
    t.text =
        &kit::Label(tile.GetObject(), "Text", "", kit::Fill({146, 8, 12, 8}), f, kit::Hex(kit::colour::kTextOnCream));
    p.unlocks.push_back(t);
  }
  // The press goes straight to the manager through a raw pointer, so the manager must outlive this
  // button.
  kit::ButtonParts renovate =
      kit::TwoLineButton(b, "ButtonRenovate", kit::At({0.5f, 0}, {0, 50}, {640, 180}), Tone::Green, "", "RENOVATE",
                         [prestige] { prestige->AttemptPrestigeUpgradeNoReference(); });
  renovate.caption->Rect().SetAnchors({.anchorMin = {0, 1},
                                       .anchorMax = {1, 1},
                                       .pivot = {0.5f, 1},
                                       .anchoredPosition = {0, -18},
                                       .sizeDelta = {-40, 50}});
  renovate.label->Rect().SetAnchors({.anchorMin = {0, 0},
                                     .anchorMax = {1, 0},
                                     .pivot = {0.5f, 0},
                                     .anchoredPosition = {0, 30},
                                     .sizeDelta = {-40, 90}});
  renovate.caption->SetText("RENOVATE");
  p.buttonRenovate = renovate.object;
  // Keeps its own copy of the button's parts, since the local one ends with this function;
  // `mutable` lets SetLocked work on that copy.
  p.showButtonLocked = [renovate](bool locked) mutable { kit::SetLocked(renovate, Tone::Green, locked); };
  engine::TextFormat hint = kit::OnCream(kit::type::kSecondary);
  p.textHint =
      &kit::Label(b, "Hint", "", kit::At({0.5f, 0}, {0, 240}, {760, 60}), hint, kit::Hex(kit::colour::kSecondary));
  p.buttonAnimate = renovate.animate;
  p.textCostUnlock = renovate.label;
  // Lies in the same area as the renovate button, so it starts hidden and is meant to be shown in
  // the button's place.
  engine::Shape& done = kit::Tag(b, "BoxDone", kit::At({0.5f, 0}, {0, 80}, {600, 120}), "TOP LEVEL REACHED", "star");
  p.boxDone = &done.GetObject();
  done.GetObject().SetActive(false);
}

}  // namespace

// Builds the sheet, the tabs and both pages, then gives the component its hooks and enters the
// panel in the UI manager. `prestige` may be null, which leaves the renovate page mostly empty and
// the level at 1. The callbacks keep pointers to `ui` and `prestige`, so both must outlive the
// panel, while `tables` is only read during the call.
PanelConstruction& BuildConstructionPanel(engine::Object& canvasRoot, UIManager& ui, const GameTables& tables,
                                          engine::Touch* touch, PrestigeManager* prestige) {
  Panel& panel = MakePanel(canvasRoot, "PanelConstruction");
  panel.animationsShow = Panel::FadeInAnimations();
  panel.animationsHide = Panel::FadeOutAnimations();
  engine::Object& o = panel.GetObject();
  PanelConstruction& c = o.AddComponent<PanelConstruction>();
  c.roomCount = static_cast<int>(tables.rooms.size());
  c.levelCount = static_cast<int>(tables.levels.size());
  UIManager* manager = &ui;
  Panel* self = &panel;
  // `panelInGame` is read when the callback runs, not now, so that panel may be built after this
  // one.
  kit::Sheet(o, kSheetTop, kSheetBottom, "CONSTRUCTION", [manager, self] {
    manager->Hide(self);
    manager->Show(manager->panelInGame);
  });

  kit::TabPagesParts tabs =
      kit::TabPagesView(o, o, kit::TopCentre({W / 2, kTabsTop + kTabsHeight / 2}, {kTabsWidth, kTabsHeight}),
                        {kit::IconMarkup("hammer") + " BUILD", kit::IconMarkup("star") + " RENOVATE"}, o,
                        kit::Band(kPageTop, kPageBottom), touch);
  c.tabs = tabs.pages;
  // Runs with `c.tabs` already set but before the scroll rects and hooks are assigned further
  // down, so it can't count on those yet.
  c.Wire();

  // The build page: a scrolling list under the tabs.
  engine::Object& build = *tabs.pageObjects[0];
  build.SetName("MenuBuild");
  engine::Shape& frame = kit::Well(build, "Frame", kit::Fill({kit::kSideMargin, 0, kit::kSideMargin, 0}), 0.3f);
  // One gap on top plus a row and a gap per room: six rooms need 22 + 6 * 218 = 1330, which is
  // more than the page's 1270 and therefore scrolls.
  const float contentHeight = kRowGap + c.roomCount * (kRowHeight + kRowGap);
  const kit::ScrollList scrolling =
      kit::VerticalList(frame.GetObject(), "View", kit::Fill({0, 8, 0, 8}), {W - 2 * kit::kSideMargin, contentHeight});
  engine::RectTransform& view = *scrolling.view;
  engine::RectTransform& content = *scrolling.content;
  c.scrollerBuild = &view;
  c.scrollerBuildContent = &content;

  auto list = std::make_shared<BuildList>();
  list->hub = GameManager::instance;
  std::weak_ptr<BuildList> weak = list;
  for (int i = 0; i < c.roomCount; ++i) {
    // The callback keeps the row's index rather than a pointer to it, because `rows` may move its
    // elements as it grows. The weak pointer makes a press do nothing once the list has gone.
    list->rows.push_back(MakeRow(content.GetObject(), tables.rooms[i], i, [weak, i] {
      auto shared = weak.lock();
      if (!shared || i >= static_cast<int>(Generator::generators.size())) return;
      Generator::generators[i]->AttemptUnlock();
      // Refreshes after the attempt whether it worked or not. If the room was built, its row turns
      // to built and the following reachable room gets the button in the same press.
      RefreshRows(*shared);
    }));
  }
  // This is the lasting owner of the list. Without it the shared_ptr would end with this function,
  // every weak pointer would expire, and the rows would never be dressed or react.
  content.GetObject().AddComponent<kit::Bindings>().keepAlive = list;
  c.hooks.refreshRooms = [weak] {
    // The generators go first because the rows are dressed from their values. This part runs even
    // when the list itself has gone.
    for (Generator* room : Generator::generators) room->RefreshShownValues();
    if (auto shared = weak.lock()) RefreshRows(*shared);
  };
  // Worked out afresh on each call, so the target moves on as rooms get built.
  c.buildTargetIndex = [] { return BuildTargetIndex(RoomsProgress()); };

  // The renovate page beside it.
  engine::Object& renovate = *tabs.pageObjects[1];
  renovate.SetName("MenuRenovate");
  BuildRenovatePage(renovate, c, prestige, c.levelCount);

  // The rows don't use this hook: RefreshRows reads the level from the hub's economy, so the two
  // sources have to agree for both pages to show the same state.
  c.hooks.currentLevel = [prestige] { return prestige != nullptr ? prestige->GetCurrentPrestige() : 1; };
  c.hooks.setScrollerBoxes = [prestige] {
    if (prestige != nullptr) prestige->SetScrollerBoxes();
  };
  c.hooks.refreshHub = [] {
    if (GameManager::instance != nullptr) GameManager::instance->Refresh();
  };
  c.hooks.swipeFeedback = [] {
    // The vibration goes through the audio manager as well, so without one a swipe gives neither
    // sound nor vibration.
    if (AudioManager::instance == nullptr) return;
    AudioManager::instance->SoundWhoosh(1);
    AudioManager::instance->VibrateLight();
  };
  c.hooks.tutorialHasShown = [manager](const std::string& step) {
    // With no tutorial callback set, each step counts as already shown, so nothing that asks is
    // kept waiting for a tutorial that isn't there.
    return !manager->tutorial.hasShown || manager->tutorial.hasShown(step);
  };
  ui.menuBuild = &build;
  ui.menuRenovation = &renovate;

  // AdoptPanels is given the complete list, so the existing panels are copied and this one is
  // added; passing only the new panel would leave out the rest.
  std::vector<Panel*> panels = ui.allPanels;
  panels.push_back(&panel);
  ui.AdoptPanels(std::move(panels));
  ui.panelConstruction = &panel;
  return c;
}

}  // namespace paw::panels
