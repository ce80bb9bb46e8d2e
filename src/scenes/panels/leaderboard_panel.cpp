// The leaderboard panel's layout, from the top: the plaque, the board tabs, the leader's gold row, then the
// well with the list of players around the player; the loading and empty notices sit in the well.
#include "scenes/panels/leaderboard_panel.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/events/quiz_texts.h"
#include "game/ui/leaderboard.h"
#include "game/ui/panel.h"
#include "game/ui/ui_manager.h"
#include "scenes/kit/kit.h"

namespace paw::panels {
namespace {

using kit::Tone;
constexpr float W = kit::kScreenWidth;
constexpr float H = kit::kScreenHeight;
constexpr uint32_t kSheetTop = 0x8B4FD6, kSheetBottom = 0x3A1A7E;  // the show's violet
constexpr float kTabsFromTop = 392;
constexpr glm::vec2 kTabsSize{940, 112};
constexpr float kLeaderFromTop = 480, kLeaderHeight = 150;
constexpr float kWellFromTop = 668, kWellBottom = 250;
constexpr float kBoxWidth = W - 2 * kit::kSideMargin;
constexpr float kRowInset = 18;  // the rows inside the well
constexpr float kRowGap = 8;     // between two rows, inside their 100 units
constexpr int kRowViews = 11;    // the well shows 9.7 rows, so parts of up to eleven at once
// A board built into another panel: its tabs, the leader's row and the list, stacked in its box.
constexpr float kEmbeddedInset = 16, kEmbeddedGap = 10;
// A row's score keeps room for six figures ("99,999"); its name takes the rest, less a gap.
constexpr float kScoreWidth = 200, kNameGap = 16, kNameMinSize = 14;
constexpr float kEmbeddedTabsHeight = 80, kEmbeddedLeaderHeight = 96;
constexpr uint32_t kRowNormal = 0x5B3A9E, kRowPlayer = 0x22B455;

engine::TextFormat Left(float size) {
  engine::TextFormat f = kit::OnColour(size);
  f.align = engine::TextAlign::kLeft;
  f.richText = false;  // names are typed by other players: drawn as written
  return f;
}

// A player's name: a hotel's name may run to 25 wide letters, so it may shrink further than other labels
// before it overflows into the score.
engine::TextFormat NameFormat(float size) {
  engine::TextFormat f = Left(size);
  f.minFontSize = kNameMinSize;
  return f;
}

engine::TextFormat Right(float size) {
  engine::TextFormat f = kit::OnColour(size);
  f.align = engine::TextAlign::kRight;
  return f;
}

// One row of the list: a pill tinted by its entry (the player's green), the rank on a dark disc, the name,
// the score in amber.
LeaderboardEntry& Row(engine::Object& content, int view, float width) {
  engine::RectTransform& rect = kit::Node(
      content, "Row" + std::to_string(view),
      kit::Place{
          {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -leaderboard::kRowHeight / 2}, {width, leaderboard::kRowHeight}});
  engine::Object& row = rect.GetObject();
  engine::ShapeStyle face = kit::PillStyle(0xFFFFFF, 0xE4E0F0, kit::colour::kInk, 0);
  face.radius = 30;
  face.rimColour = glm::vec4(1, 1, 1, 0.25f);
  face.rimWidth = 3;
  engine::Shape& pill = kit::ShapeNode(row, "Background", kit::Fill({0, kRowGap / 2, 0, kRowGap / 2}), face);
  LeaderboardEntry& entry = row.AddComponent<LeaderboardEntry>();
  entry.imageBackground = &pill;
  entry.colourNormal = kit::Hex(kRowNormal);
  entry.colourPlayer = kit::Hex(kRowPlayer);
  kit::ShapeNode(row, "RankDisc", kit::At({0, 0.5f}, {16, 0}, {76, 76}),
                 kit::WellStyle(0.55f, engine::ShapeStyle::kPill));
  entry.textRank =
      &kit::Label(row, "Rank", "", kit::At({0, 0.5f}, {16, 0}, {76, 70}), kit::OnColour(kit::type::kCaption));
  constexpr float kNameX = 116, kScoreInset = 30;
  entry.textName = &kit::Label(
      row, "Name", "", kit::At({0, 0.5f}, {kNameX, 0}, {width - kNameX - kScoreInset - kScoreWidth - kNameGap, 70}),
      NameFormat(kit::type::kBody));
  entry.textScore = &kit::Label(row, "Score", "", kit::At({1, 0.5f}, {-kScoreInset, 0}, {kScoreWidth, 70}),
                                Right(kit::type::kBody), kit::Hex(kit::colour::kAmber));
  return entry;
}

// The leader's row: a gold pill with the trophy, "1" and the leader's name and score; a short row (the boards
// built into other panels) drops the caption and takes smaller type.
LeaderboardEntry& LeaderRow(engine::Object& parent, const kit::Place& place, float width, float height) {
  engine::Shape& pill = kit::ShapeNode(parent, "Leader", place, kit::ButtonStyle(Tone::Gold, height));
  engine::Object& row = pill.GetObject();
  LeaderboardEntry& entry = row.AddComponent<LeaderboardEntry>();
  const bool tall = height >= kLeaderHeight;
  const float icon = tall ? 110 : height - 24;
  kit::Icon(row, "Trophy", "trophy", kit::At({0, 0.5f}, {30, 6}, {icon, icon}));
  const float nameX = 50 + icon;
  if (tall)
    kit::Label(row, "Caption", "TOP DOG", kit::At({0, 1}, {nameX, -14}, {300, 40}), Left(kit::type::kChip),
               kit::Hex(kit::colour::kSun));
  constexpr float kScoreInset = 40;
  entry.textName = &kit::Label(
      row, "Name", "",
      kit::At({0, 0.5f}, {nameX, tall ? -8.0f : 0.0f}, {width - nameX - kScoreInset - kScoreWidth - kNameGap, 76}),
      NameFormat(tall ? kit::type::kHeading : kit::type::kBody));
  entry.textScore = &kit::Label(row, "Score", "", kit::At({1, 0.5f}, {-kScoreInset, 0}, {kScoreWidth, 90}),
                                Right(tall ? kit::type::kTitle : kit::type::kHeading));
  return entry;
}

// The list of the players around the player in a well, with the loading and empty notices; rows are
// recycled among `rowViews` views.
Leaderboard& BoardWell(engine::Object& parent, const kit::Place& place, glm::vec2 size, int rowViews, float noticeSize,
                       bool withTrophy) {
  engine::Object& well = kit::Well(parent, "Board", place, 0.5f).GetObject();
  const float rowWidth = size.x - 2 * kRowInset;
  kit::ScrollList list = kit::VerticalList(well, "List", kit::Fill({kRowInset, kRowInset, kRowInset, kRowInset}),
                                           {rowWidth, leaderboard::kRowHeight});
  Leaderboard& board = well.AddComponent<Leaderboard>();
  board.scrollRectOtherEntries = list.scroll;
  for (int view = 0; view < rowViews; ++view) {
    LeaderboardEntry& row = Row(list.content->GetObject(), view, rowWidth);
    row.GetObject().SetActive(false);
    board.entriesOtherRTs.push_back(engine::RectOf(row.GetObject()));
  }
  engine::TextFormat notice = kit::OnColour(noticeSize);
  notice.wrap = true;
  board.groupLoading = &kit::Label(well, "Loading", "LOADING SCORES...", kit::Centre(size / 2.0f, {size.x - 80, 120}),
                                   notice, kit::Hex(kit::colour::kSun))
                            .GetObject();
  engine::Object& empty = kit::Node(well, "NoScores", kit::Fill()).GetObject();
  const float textY = withTrophy ? size.y / 2 - 20 : size.y / 2 + 30;
  if (withTrophy) kit::Icon(empty, "Trophy", "trophy", kit::Centre({size.x / 2, size.y / 2 + 130}, {160, 160}));
  kit::Label(empty, "Text", "NO SCORES YET", kit::Centre({size.x / 2, textY}, {size.x - 80, 80}), notice);
  kit::Label(empty, "Sub", "Play to be the first on the board!",
             kit::Centre({size.x / 2, textY - 80}, {size.x - 80, 60}), kit::OnColour(kit::type::kBody),
             kit::Hex(kit::colour::kSun));
  empty.SetActive(false);
  board.groupNoScores = &empty;
  return board;
}

// Holds what an opening rebuilds: the tabs for the boards asked for.
class LeaderboardPanelView : public engine::Component {
 public:
  static inline LeaderboardPanelView* instance = nullptr;
  Panel* panel = nullptr;
  UIManager* ui = nullptr;
  LeaderboardGroup* group = nullptr;
  engine::Object* tabs = nullptr;
  engine::Text* title = nullptr;
  Panel* closeTo = nullptr;

  void Apply(const LeaderboardRequest& request) {
    if (title != nullptr) title->SetText(request.title);
    engine::Object& parent = *tabs->Parent();
    engine::Destroy(*tabs);
    std::vector<std::string> labels;
    for (const LeaderboardTab& tab : request.tabs) labels.push_back(tab.label);
    const int selected = std::clamp(request.selected, 0, std::max(0, static_cast<int>(labels.size()) - 1));
    LeaderboardGroup* g = group;
    auto chosen = std::make_shared<std::vector<engine::Object*>>();
    std::vector<kit::ButtonParts> made = kit::Tabs(parent, "Tabs", kit::TopCentre({W / 2, kTabsFromTop}, kTabsSize),
                                                   labels, selected, [g, chosen](int i) {
                                                     if (i >= 0 && static_cast<size_t>(i) < chosen->size())
                                                       g->SelectLeaderboard((*chosen)[i]);
                                                   });
    tabs = made.empty() ? &kit::Node(parent, "Tabs", kit::TopCentre({W / 2, kTabsFromTop}, kTabsSize)).GetObject()
                        : made.front().object->Parent();
    tabs->AddComponent<kit::Bindings>().keepAlive = chosen;
    group->leaderboardInfo.clear();
    for (size_t i = 0; i < request.tabs.size(); ++i) {
      const LeaderboardTab& tab = request.tabs[i];
      chosen->push_back(i < made.size() ? made[i].object : nullptr);
      // The kit's tabs colour their own words as the gold moves.
      group->leaderboardInfo.push_back({tab.label, tab.statistic, tab.saveKey, tab.scope, chosen->back(), nullptr});
    }
    group->selected = selected;
    group->syncStatsOnEnable = request.uploadFirst;
    closeTo = request.closeTo;
  }

  // Set from the start: the panel's object sleeps (and so does not wake) until it is first shown.
  LeaderboardPanelView() { instance = this; }
  ~LeaderboardPanelView() override {
    if (instance == this) instance = nullptr;
  }
};

}  // namespace

Panel* BuildLeaderboardPanel(engine::Object& canvasRoot, UIManager& ui) {
  Panel& panel = MakePanel(canvasRoot, "PanelLeaderboard");
  panel.animationsShow = Panel::FadeInAnimations();
  panel.animationsHide = Panel::FadeOutAnimations();
  engine::Object& o = panel.GetObject();
  UIManager* manager = &ui;
  Panel* self = &panel;
  kit::SheetParts sheet = kit::Sheet(o, kSheetTop, kSheetBottom, "LEADERBOARD", [manager, self] {
    const LeaderboardPanelView* view = LeaderboardPanelView::instance;
    Panel* back = view != nullptr && view->closeTo != nullptr ? view->closeTo : manager->panelInGame;
    manager->Hide(self);
    manager->Show(back);
  });

  LeaderboardEntry& leader =
      LeaderRow(o, kit::At({0.5f, 1}, {0, -kLeaderFromTop - kit::TopInset()}, {kBoxWidth, kLeaderHeight}), kBoxWidth,
                kLeaderHeight);
  leader.GetObject().SetActive(false);

  const glm::vec2 wellSize{kBoxWidth, H - kWellFromTop - kWellBottom};
  Leaderboard& board = BoardWell(o, kit::At({0.5f, 1}, {0, -kWellFromTop - kit::TopInset()}, wellSize), wellSize,
                                 kRowViews, kit::type::kHeading, true);
  board.entryLeader = &leader;

  LeaderboardGroup& group = o.AddComponent<LeaderboardGroup>();
  group.leaderboard = &board;

  LeaderboardPanelView& view = o.AddComponent<LeaderboardPanelView>();
  view.panel = &panel;
  view.ui = &ui;
  view.group = &group;
  view.title = sheet.title;
  view.tabs = &kit::Node(o, "Tabs", kit::TopCentre({W / 2, kTabsFromTop}, kTabsSize)).GetObject();
  view.Apply(QuizLeaderboard());
  return &panel;
}

void OpenLeaderboard(UIManager& ui, const LeaderboardRequest& request) {
  LeaderboardPanelView* view = LeaderboardPanelView::instance;
  if (view == nullptr || request.tabs.empty()) return;
  // Whatever opened it (the quiz, the settings) closes; reopened on other boards, the panel is shown afresh,
  // so the group's enable starts the new fetch.
  ui.HideAllPanels();
  if (view->panel->GetObject().ActiveSelf()) ui.Hide(view->panel);
  view->Apply(request);
  ui.Show(view->panel);
}

bool OpenLeaderboard(const LeaderboardRequest& request) {
  LeaderboardPanelView* view = LeaderboardPanelView::instance;
  if (view == nullptr || view->ui == nullptr) return false;
  OpenLeaderboard(*view->ui, request);
  return true;
}

LeaderboardGroup& EmbeddedLeaderboard(engine::Object& box, glm::vec2 size, const std::vector<std::string>& labels,
                                      float tabsEnd) {
  const float inner = size.x - 2 * kEmbeddedInset;
  float top = kEmbeddedInset;
  auto chosen = std::make_shared<std::vector<engine::Object*>>();
  LeaderboardGroup& group = box.AddComponent<LeaderboardGroup>();
  LeaderboardGroup* g = &group;
  std::vector<kit::ButtonParts> made =
      kit::Tabs(box, "BoardTabs", kit::At({0, 1}, {kEmbeddedInset, -top}, {inner - tabsEnd, kEmbeddedTabsHeight}),
                labels, 0, [g, chosen](int i) {
                  if (i >= 0 && static_cast<size_t>(i) < chosen->size()) g->SelectLeaderboard((*chosen)[i]);
                });
  box.AddComponent<kit::Bindings>().keepAlive = chosen;
  for (size_t i = 0; i < labels.size(); ++i) {
    chosen->push_back(i < made.size() ? made[i].object : nullptr);
    group.leaderboardInfo.push_back({labels[i], "", "", platform::BackendScope::AllTime, chosen->back(), nullptr});
  }
  top += kEmbeddedTabsHeight + kEmbeddedGap;
  LeaderboardEntry& leader =
      LeaderRow(box, kit::At({0.5f, 1}, {0, -top}, {inner, kEmbeddedLeaderHeight}), inner, kEmbeddedLeaderHeight);
  leader.GetObject().SetActive(false);
  top += kEmbeddedLeaderHeight + kEmbeddedGap;
  const glm::vec2 wellSize{inner, size.y - top - kEmbeddedInset};
  const int rowViews = static_cast<int>(std::ceil(wellSize.y / leaderboard::kRowHeight)) + 1;
  Leaderboard& board =
      BoardWell(box, kit::At({0.5f, 1}, {0, -top}, wellSize), wellSize, rowViews, kit::type::kButton, false);
  board.entryLeader = &leader;
  // The player's row is put where the short list still shows it whole.
  board.snapRowsAbove = std::max(0, static_cast<int>((wellSize.y - 2 * kRowInset) / leaderboard::kRowHeight) - 1);
  group.leaderboard = &board;
  return group;
}

LeaderboardRequest QuizLeaderboard() {
  const std::string board(kQuizLeaderboard);
  LeaderboardRequest request;
  request.title = "QUIZ SCORES";
  request.tabs = {{"TODAY", board, platform::BackendScope::Today, ""},
                  {"ALL TIME", board, platform::BackendScope::AllTime, ""}};
  return request;
}

LeaderboardRequest AllLeaderboards(const std::vector<LeaderboardTab>& showTabs, Panel* closeTo) {
  LeaderboardRequest request;
  request.title = "LEADERBOARDS";
  const auto add = [&request](const std::string& game, const std::vector<LeaderboardTab>& tabs) {
    for (LeaderboardTab tab : tabs) {
      tab.label = game + " " + tab.label;
      request.tabs.push_back(std::move(tab));
    }
  };
  add("SHOW", showTabs);
  add("QUIZ", QuizLeaderboard().tabs);
  request.closeTo = closeTo;
  return request;
}

}  // namespace paw::panels
