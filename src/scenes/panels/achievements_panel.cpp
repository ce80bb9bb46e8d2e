// The achievements sheet's layout, from the top: the plaque, the bar of achievements unlocked, then the
// list of boxes; the close button below.
#include "scenes/panels/achievements_panel.h"

#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/services/achievements.h"
#include "game/tables/game_tables.h"
#include "game/ui/panel.h"
#include "game/ui/progress.h"
#include "game/ui/ui_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/world/rooms.h"

namespace paw::panels {
namespace {

using kit::Tone;
// Builds a sheet with one box per achievement and restyles those boxes each time the sheet is
// opened. BuildAchievementsPanel makes the panel, the rows and a view component that keeps
// pointers to the parts that change. OpenAchievements finds that view through its static instance,
// hands it the set of unlocked ids and then shows the panel, so the building has to come first.
// The list itself is fixed when built; an opening changes the looks, the count and the scroll
// position.
constexpr float W = kit::kScreenWidth;
constexpr float H = kit::kScreenHeight;
constexpr uint32_t kSheetTop = 0x2FB3C9, kSheetBottom = 0x1F4A96;  // sky teal into deep blue
constexpr float kBarFromTop = 400;
constexpr glm::vec2 kBarSize{760, 74};
constexpr float kListFromTop = 470, kListBottom = 230;
constexpr glm::vec2 kBoxSize{1000, 170};
// The box height of 170 plus a gap of 16.
constexpr float kBoxStep = 186;
constexpr float kDisc = 128;
constexpr float kMark = 84;            // the tick or padlock at the right
constexpr float kLockedAlpha = 0.62f;  // a box not yet achieved
constexpr uint32_t kDoneTop = 0xE4FFD2, kDoneBottom = 0xB9F09A, kDoneLine = 0x3E9A2A;

// A kind without a case here gets the trophy from the return after the switch.
std::string PictureOf(const Achievement& achievement) {
  switch (achievement.kind) {
    case AchievementKind::BuildRoom: return rooms::IconSprite(achievement.room);
    case AchievementKind::Renovate: return "star";
    case AchievementKind::AllBreeds: return "dogs";
  }
  return "trophy";
}

// What a box changes when its achievement is unlocked.
struct Row {
  // Compared with the ids in the unlocked set, so it must match the game services' spelling
  // exactly.
  std::string id;
  engine::CanvasGroup* group = nullptr;
  engine::Shape* face = nullptr;
  engine::Shape* disc = nullptr;
  engine::Text* mark = nullptr;
};

// Places the box by its index and returns pointers to the parts ShowRow restyles. Names count from
// 1 and positions from 0: index 2 is "Achievement3", with its offset at -186 * 2 - 8 = -380. The
// box starts with the padlock, but its full locked look comes from ShowRow.
Row BuildRow(engine::Object& content, const Achievement& achievement, int index) {
  engine::RectTransform& slot = kit::Node(content, "Achievement" + std::to_string(index + 1),
                                          kit::At({0.5f, 1}, {0, -kBoxStep * static_cast<float>(index) - 8}, kBoxSize));
  engine::Object& o = slot.GetObject();
  Row row;
  row.id = achievement.id;
  row.group = &o.AddComponent<engine::CanvasGroup>();
  row.face = &kit::Box(o, "Box", kit::Fill(), 44);
  const float midY = kBoxSize.y / 2;
  row.disc = &kit::ShapeNode(o, "Disc", kit::Centre({26 + kDisc / 2, midY}, glm::vec2(kDisc)),
                             kit::WellStyle(0.12f, engine::ShapeStyle::kPill));
  kit::Icon(o, "Picture", PictureOf(achievement), kit::Centre({26 + kDisc / 2, midY}, {92, 92}));

  const float textLeft = 26 + kDisc + 30;
  // With textLeft at 184 this is 1000 - 184 - 84 - 60 = 672. The 60 covers the mark's 40 margin on
  // the right and a gap of 20 between text and mark.
  const float textWidth = kBoxSize.x - textLeft - kMark - 60;
  engine::TextFormat title = kit::OnCream(kit::type::kBody + 2);
  title.align = engine::TextAlign::kLeft;
  title.bold = true;
  kit::Label(o, "Title", achievement.title, kit::At({0, 1}, {textLeft, -26}, {textWidth, 56}), title,
             kit::Hex(kit::colour::kTextOnCream));
  engine::TextFormat line = kit::OnCream(kit::type::kSecondary);
  line.align = engine::TextAlign::kLeft;
  kit::Label(o, "Description", achievement.description, kit::At({0, 0}, {textLeft, 30}, {textWidth, 50}), line,
             kit::Hex(kit::colour::kSecondary));
  row.mark = &kit::Icon(o, "Mark", "padlock", kit::At({1, 0.5f}, {-40, 0}, {kMark, kMark}));
  return row;
}

// Writes the complete look for either state from fresh styles instead of changing the current one,
// so it can be called again and again and can also turn an unlocked box back to locked.
void ShowRow(Row& row, bool unlocked) {
  row.group->SetAlpha(unlocked ? 1.0f : kLockedAlpha);
  engine::ShapeStyle style = unlocked ? kit::BoxStyle(kDoneTop, kDoneBottom, 44) : kit::BoxStyle();
  if (unlocked) style.outlineColour = kit::Hex(kDoneLine);
  row.face->SetStyle(style);
  engine::ShapeStyle disc = kit::WellStyle(0.12f, engine::ShapeStyle::kPill);
  if (unlocked) disc.faceTop = disc.faceBottom = glm::vec4(1);
  row.disc->SetStyle(disc);
  row.mark->SetText(kit::IconMarkup(unlocked ? "tick" : "padlock"));
}

// Holds what an opening refreshes: each box and the bar.
class AchievementsView : public engine::Component {
 public:
  // The way in for OpenAchievements, which is given no panel. It points to the view constructed
  // last, and is null before the first one and after that one is destroyed.
  static inline AchievementsView* instance = nullptr;
  Panel* panel = nullptr;
  UIManager* ui = nullptr;
  std::vector<Row> rows;
  kit::BarParts bar;
  engine::RectTransform* content = nullptr;

  // Counts rows, not the set's entries, so an unlocked id that has no row here does not push the
  // count past the total. With 5 rows and 2 of them unlocked the bar goes to 0.4 and reads "2 / 5
  // UNLOCKED".
  void Apply(const std::set<std::string>& unlocked) {
    int count = 0;
    for (Row& row : rows) {
      const bool done = unlocked.contains(row.id);
      count += done ? 1 : 0;
      ShowRow(row, done);
    }
    const int total = static_cast<int>(rows.size());
    // An empty list, as when the tables are null, gives 0 instead of a division by zero.
    bar.bar->SetProgress(total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0.0f, false);
    bar.label->SetText(std::to_string(count) + " / " + std::to_string(total) + " UNLOCKED");
    content->SetAnchoredPosition({0, 0});  // back at the top each time it opens
  }

  // Set from the start: the panel's object sleeps (and so does not wake) until it is first shown.
  AchievementsView() { instance = this; }
  // The check keeps an older view that is destroyed late from clearing the pointer to a newer one.
  ~AchievementsView() override {
    if (instance == this) instance = nullptr;
  }
};

}  // namespace

Panel* BuildAchievementsPanel(engine::Object& canvasRoot, UIManager& ui, const GameTables* tables) {
  Panel& panel = MakePanel(canvasRoot, "PanelAchievements");
  panel.animationsShow = Panel::FadeInAnimations();
  panel.animationsHide = Panel::FadeOutAnimations();
  engine::Object& o = panel.GetObject();
  UIManager* manager = &ui;
  Panel* self = &panel;
  // Closing hides the sheet before it shows the next panel: the settings, or the in-game panel
  // when there are no settings.
  kit::Sheet(o, kSheetTop, kSheetBottom, "ACHIEVEMENTS", [manager, self] {
    manager->Hide(self);
    manager->Show(manager->panelSettings != nullptr ? manager->panelSettings : manager->panelInGame);
  });

  AchievementsView& view = o.AddComponent<AchievementsView>();
  view.panel = &panel;
  view.ui = &ui;
  view.bar = kit::Bar(o, "Unlocked", kit::TopCentre({W / 2, kBarFromTop}, kBarSize), Tone::Gold);

  const std::vector<Achievement> list =
      tables != nullptr ? AchievementList(tables->rooms, tables->levels) : std::vector<Achievement>{};
  const float listHeight = H - kListFromTop - kListBottom;
  kit::ScrollList scrolling = kit::VerticalList(o, "List", kit::Band(kListFromTop, H - kListBottom), {W, listHeight});
  view.content = scrolling.content;
  for (size_t k = 0; k < list.size(); ++k)
    view.rows.push_back(BuildRow(scrolling.content->GetObject(), list[k], static_cast<int>(k)));
  // Five rows give 186 * 5 + 16 = 946. The last box ends at 922, which leaves 24 free below it at
  // the end of the scroll.
  scrolling.content->SetSizeDelta({W, kBoxStep * static_cast<float>(list.size()) + 16});
  // Gives the boxes their locked look and the bar its "0 / n" text before the first real opening.
  view.Apply({});
  return &panel;
}

bool OpenAchievements(const std::set<std::string>& unlocked) {
  AchievementsView* view = AchievementsView::instance;
  if (view == nullptr || view->ui == nullptr) return false;
  // The other panels go first. If the sheet is itself still active after that, it is hidden too,
  // so that Show starts from a hidden panel. The new state is applied before Show, so the sheet
  // never appears with the previous one.
  view->ui->HideAllPanels();
  if (view->panel->GetObject().ActiveSelf()) view->ui->Hide(view->panel);
  view->Apply(unlocked);
  view->ui->Show(view->panel);
  return true;
}

}  // namespace paw::panels
