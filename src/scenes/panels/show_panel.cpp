/*
 * Builds the dog show's panel and connects it to the game. BuildShowPanel first makes the stage in
 * the scene, then the four mini games, the results, the overlay with the intro and start views,
 * and the second chance popup, whose order also decides what is drawn over what. The Build
 * functions make nodes, mostly hidden, and store pointers to them in the PanelEvent component,
 * which runs the show through them. The remaining links are hooks set at the end: tickets,
 * portraits, ads, volume, the leaderboard, and hiding the hotel's signs. Nodes and hooks keep
 * plain pointers and references, so the panel, the tables and the managers have to live as long as
 * each other.
 */
#include "scenes/panels/show_panel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/events/panel_event.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/sparkle.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/tables/game_tables.h"
#include "game/ui/leaderboard.h"
#include "game/ui/panel.h"
#include "game/ui/panel_settings.h"
#include "game/ui/progress.h"
#include "game/ui/ui_manager.h"
#include "game/world/camera_controller.h"
#include "game/world/client_manager.h"
#include "scenes/hud/main_screen.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/portraits.h"
#include "scenes/panels/leaderboard_panel.h"
#include "scenes/scenes.h"
#include "scenes/world/show_stage.h"

namespace paw::panels {

namespace {

using kit::Tone;
constexpr float W = kit::kScreenWidth;
constexpr float H = kit::kScreenHeight;
constexpr uint32_t kCurtainTop = 0x7A2FB8, kCurtainBottom = 0x3B1577;
// A save with nothing under the ticket key counts as holding no tickets.
constexpr uint32_t kTicketsKeyDefault = 0;
constexpr const char* kTicketsKey = "DogShowTickets";
constexpr const char* kVolumeKey = "VolumeSound";
constexpr const char* kFreeTryPlacement = "DogShow";
constexpr const char* kSecondChancePlacement = "DogShowSecondChance";
constexpr float kTabWidth = 880, kScheduleTop = 540;
// The notes are made once and handed over in `noteRTs`, so this is also the largest number of
// separate notes that can be on the screen at once.
constexpr int kNotePool = 16;
constexpr engine::FillOrigin kFillFromTop = 1;  // a vertical fill that begins at the top
const std::vector<std::string> kBoardTabs = {"TODAY", "BEST EVER"};
constexpr glm::vec2 kStandingsSize{940, 440};
// The trophy that opens the whole board sits at the right end of the standings' tabs.
constexpr float kTrophySize = 88, kTrophyGap = 12, kTrophyFromCorner = 16 + 40;
// The results' board rises from below the play button's top to just under the bests box: its pivot sits
// low so that the place the results move it to is near its foot.
constexpr glm::vec2 kResultBoardSize{760, 450};
// With a height of 450 the pivot is 117 above the foot and 333 below the top, so a board put at
// -350 reaches from -467 up to -17.
constexpr float kResultBoardPivotY = 0.26f;
// The start view, from the top: the challenge's header, the participant, the board, then BACK and START.
constexpr float kStartIconFromTop = 370, kStartHeaderFromTop = 525, kStartTimeFromTop = 655;
// These are the middles of the blocks, and moving one means checking its neighbours. The time line
// ends at 685, the card runs from 700 to 1020, the board from 1055 to 1495 and START from 1535 to
// 1705, all from the top.
constexpr float kStartCardFromTop = 860;
constexpr glm::vec2 kBestsSize{620, 380};  // the result's box of the day's and the ever best
constexpr glm::vec2 kBestBannerSize{300, 64};
constexpr float kBestBannerTuck = 40;
constexpr glm::vec2 kStartCardSize{620, 320};
constexpr float kStartBoardFromTop = 1275;
constexpr glm::vec2 kStartBoardSize{940, 440};
// BACK is 300 wide about 230 and so ends at 380; START is 560 wide about 690 and begins at 410,
// which leaves 30 between them.
constexpr float kStartButtonsFromTop = 1620, kStartBackX = 230, kStartShowX = 690;
constexpr int kDanceBoxes = 8;
constexpr int kSparkleStars = 6;
// Indexed by lane; the pads, the press line and the notes' lane buttons take their colours from
// the same entry.
const glm::vec4 kLaneColours[3] = {{1, 0.42f, 0.55f, 1}, {1, 0.8f, 0.25f, 1}, {0.35f, 0.75f, 1, 1}};

// Turns a distance from the top of the screen into the kit's coordinates, where y grows upwards
// from the bottom. A point 250 down becomes H - 250.
glm::vec2 FromTop(float x, float y) { return {x, H - y}; }

std::string Capitals(std::string text) {
  // Works byte by byte on its own copy of the text. The cast to unsigned char is needed because
  // toupper is undefined for the negative values a plain char can hold, as the bytes of accented
  // letters in UTF-8 do.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

const char* IconOf(const std::string& state) {
  if (state == "Running") return "show-run";
  if (state == "Jumping") return "show-jump";
  if (state == "Singing") return "show-sing";
  // Any state not named above counts as dancing. BuildShowPanel falls back the same way when it
  // picks a challenge's game, so a new state has to be added in both places or its icon and its
  // game disagree.
  return "show-dance";
}

// Adds a new component at each call, so call it once for an object.
engine::CanvasGroup& Group(engine::Object& o) { return o.AddComponent<engine::CanvasGroup>(); }

// A full-screen node with a canvas group, hidden until shown.
engine::Object& Layer(engine::Object& parent, std::string name) {
  // The node is still active when it is returned. The builders of the games and of the results
  // switch theirs off as their last step, while the introduction's overlay is left on, since the
  // show opens with it.
  engine::RectTransform& rect = kit::Node(parent, std::move(name), kit::Fill());
  Group(rect.GetObject());
  return rect.GetObject();
}

// A lane of the singing game: it judges a press in the frame the finger lands on it.
class LaneButton : public engine::Button {
 public:
  // Null until BuildSingGame assigns it just after adding the component; a press before that is
  // ignored.
  ButtonNote* lane = nullptr;
  void OnPointerDown(engine::PointerEventData& data) override {
    // The base class goes first, so the button's own pressed state is kept. The lane is then
    // pressed on the touch itself, because waiting for the click on release would judge the note
    // late by however long the finger stays down.
    engine::Button::OnPointerDown(data);
    if (IsInteractable() && lane != nullptr) lane->Press();
  }
};

// The back key may close the show only while no game is being played or offered.
class ShowDismissal : public engine::Component {
 public:
  ShowDismissal(Panel& panel, PanelEvent& show) : panel(panel), show(show) {}

 protected:
  void LateUpdate() override {
    // Worked out again at each update rather than at changes of state, so no path through the show
    // can leave an old value behind. The second chance is tested by its state because no game
    // counts as running while it is offered.
    panel.dismissable = !show.GameRunning() && show.state != PanelEvent::State::SecondChance;
  }

 private:
  Panel& panel;
  PanelEvent& show;
};

// A burst of stars for a perfect hit, in `place` of its parent; shown and played by the game.
StarAnimation* Sparkle(engine::Object& parent, const kit::Place& place) {
  engine::RectTransform& area = kit::Node(parent, "Sparkle", place);
  auto& stars = area.GetObject().AddComponent<StarAnimation>();
  // The animation gets its parts here and is told not to start when it is enabled, so activating
  // the parent group doesn't set off a burst.
  stars.RT = &area;
  stars.burst = true;
  stars.playOnEnable = false;
  stars.color = kit::Hex(0xFFE680);
  for (int i = 0; i < kSparkleStars; ++i) {
    engine::Text& star =
        kit::Icon(area.GetObject(), "Star" + std::to_string(i), "star", kit::At({0.5f, 0.5f}, {0, 0}, {64, 64}));
    star.SetAlpha(0);
    // The two lists run side by side: entry i of both belongs to the same star. The stars all
    // begin invisible in the middle of the area, and the animation moves them from there.
    stars.starImages.push_back(&star);
    stars.starImageRTs.push_back(engine::RectOf(star.GetObject()));
  }
  return &stars;
}

// The score pill every game shows at the top, and the combo text that floats from its hits.
// `comboOrigin` is the point the combo text's places are measured from.
PanelEvent::GameParts GameHeader(engine::Object& group, const char* title, glm::vec2 comboOrigin) {
  PanelEvent::GameParts parts;
  parts.group = &group;
  // Expects a group that already has its CanvasGroup, as Layer gives it; for a bare node this
  // would be null.
  parts.groupCG = group.GetComponent<engine::CanvasGroup>();
  engine::Shape& pill = kit::ShapeNode(group, "ScorePill", kit::Centre(FromTop(W / 2, 250), {420, 170}),
                                       kit::BoxStyle(0xFFFDF6, 0xFFEDCE, 60));
  kit::Label(pill.GetObject(), "Title", title, kit::At({0.5f, 1}, {0, -12}, {380, 40}),
             kit::OnCream(kit::type::kCaption), kit::Hex(kit::colour::kSecondary));
  engine::TextFormat score = kit::OnCream(kit::type::kScore - 40);
  parts.scoreText =
      &kit::Label(pill.GetObject(), "Score", "0", kit::At({0.5f, 0}, {0, 8}, {380, 120}), score, glm::vec4(0, 0, 0, 1));
  engine::TextFormat combo = kit::OnColour(kit::type::kHeading);
  combo.wrap = false;
  // A node without size, there just to carry a position. The combo text's anchored position is
  // then an offset from this point, and each game passes the point its hits happen at.
  engine::RectTransform& origin = kit::Node(group, "ComboOrigin", kit::Centre(comboOrigin, {0, 0}));
  parts.comboText = &kit::Label(origin.GetObject(), "Combo", "", kit::At({0.5f, 0.5f}, {0, 0}, {400, 130}), combo);
  // Hidden until a hit gives it words.
  parts.comboText->GetObject().SetActive(false);
  return parts;
}

struct Built {
  PanelEvent* show = nullptr;
  UIManager* ui = nullptr;
  Panel* panel = nullptr;
};

// Fills `show.intro` for the first view: schedule, standings, rosette, bests and the play button.
// Several texts are created empty, as their content depends on the day, the tickets and the stored
// bests, which are not known yet.
void BuildIntro(engine::Object& overlay, PanelEvent& show, const GameTables& tables, UIManager& ui, AdsManager* ads) {
  PanelEvent::Intro& intro = show.intro;
  PanelEvent* s = &show;
  engine::RectTransform& introView = kit::Node(overlay, "Intro", kit::Fill());
  Group(introView.GetObject());
  intro.groupIntro = &introView;
  engine::Object& v = introView.GetObject();

  // The live line under the title: a blinking light, LIVE and the rotation's dates.
  engine::Shape& live = kit::ShapeNode(v, "Live", kit::Centre(FromTop(W / 2, 340), {560, 76}), kit::WellStyle(0.6f));
  engine::ShapeStyle dot;
  dot.radius = engine::ShapeStyle::kPill;
  dot.faceTop = dot.faceBottom = kit::Hex(kit::colour::kMint);
  intro.imageLiveLight = &kit::ShapeNode(live.GetObject(), "Light", kit::At({0, 0.5f}, {36, 0}, {26, 26}), dot);
  engine::TextFormat dates = kit::OnColour(kit::type::kSecondary);
  dates.wrap = false;
  intro.textEventDates =
      &kit::Label(live.GetObject(), "Dates", "", kit::Fill({70, 0, 20, 0}), dates, kit::Hex(kit::colour::kMint));

  // Tab 0 is chosen at the start, so the schedule is left active and the standings are switched
  // off further down. Changing the first tab means changing that too.
  kit::Tabs(v, "IntroTabs", kit::Centre(FromTop(W / 2, 450), {kTabWidth, 100}), {"SCHEDULE", "STANDINGS"}, 0,
            [s](int tab) { s->SelectIntroTab(tab); });

  // The schedule: one tab per challenge, the live one tall and green.
  engine::RectTransform& schedule = kit::Node(v, "Schedule", kit::Centre(FromTop(W / 2, 740), {940, 440}));
  intro.groupSchedule = &Group(schedule.GetObject());
  kit::Well(schedule.GetObject(), "Well", kit::Fill(), 0.45f);
  // The categories go into `show.intro` in the order of the table, so the same index means the
  // same challenge in both. Each is filled completely before push_back copies it; anything set on
  // the local afterwards would be lost.
  for (size_t k = 0; k < tables.categories.size(); ++k) {
    PanelEvent::Category category;
    category.rules = tables.categories[k];
    engine::ShapeStyle tabStyle = kit::BoxStyle(0xFFFFFF, 0xFFFFFF, 34);
    tabStyle.shadowColour = glm::vec4(0);
    engine::Shape& tab = kit::ShapeNode(schedule.GetObject(), "Challenge" + std::to_string(k),
                                        kit::At({0.5f, 1}, {0, -(kScheduleTop - 540) - 85}, {900, 90}), tabStyle);
    // With its pivot in the middle a tab grows evenly up and down when the live one is made
    // taller. The position is given again because -85 now has to mean the tab's middle. All tabs
    // are built on this one spot, and spreading them out is left to the holder of `tabRT`.
    tab.Rect().SetPivot({0.5f, 0.5f});
    tab.Rect().SetAnchoredPosition({0, -85});
    category.tabRT = &tab.Rect();
    category.tabImage = &tab;
    category.imageIcon =
        &kit::Icon(tab.GetObject(), "Icon", IconOf(category.rules.state), kit::At({0, 0.5f}, {30, 0}, {80, 80}));
    engine::TextFormat name = kit::OnColour(45);
    name.align = engine::TextAlign::kLeft;
    name.wrap = false;
    category.textName =
        &kit::Label(tab.GetObject(), "Name", Capitals(category.rules.name), kit::Fill({140, 0, 260, 0}), name);
    engine::TextFormat date = kit::OnColour(kit::type::kBody + 4);
    date.align = engine::TextAlign::kRight;
    date.wrap = false;
    category.textDate = &kit::Label(tab.GetObject(), "Date", "", kit::Fill({560, 0, 30, 0}), date);
    intro.categories.push_back(category);
  }

  // The standings: the live challenge's board, today's bests and the bests ever; the trophy opens it whole.
  engine::RectTransform& standings = kit::Node(v, "Standings", kit::Centre(FromTop(W / 2, 740), kStandingsSize));
  intro.groupStandings = &Group(standings.GetObject());
  kit::Well(standings.GetObject(), "Well", kit::Fill(), 0.45f);
  intro.leaderboardGroupIntro =
      &EmbeddedLeaderboard(standings.GetObject(), kStandingsSize, kBoardTabs, kTrophySize + kTrophyGap);
  // The stored bests go up again before the board loads: a run's own upload is lost when it ends signed out,
  // with the backend out of reach, or with the game killed before the answer, and a board keeps the highest.
  intro.leaderboardGroupIntro->syncStatsOnEnable = true;
  // The button's place is counted from the lower left corner, so 56 in from the upper right one is
  // (884, 384) in this box of 940 by 440.
  kit::RoundButton(standings.GetObject(), "ButtonShowLeaderboard", kStandingsSize - glm::vec2(kTrophyFromCorner),
                   kTrophySize, Tone::Gold, "trophy", {}, [s] { s->ShowLeaderboard(); });
  standings.GetObject().SetActive(false);

  // The rosette with the participant, and the bests.
  engine::Image* rosette = kit::SpriteNode(v, "Rosette", kit::Centre(FromTop(310, 1290), {400, 460}), "rosette");
  // SpriteNode gives null when the picture isn't there, and a trophy icon takes the spot so that
  // it doesn't stay empty.
  if (rosette == nullptr) kit::Icon(v, "Rosette", "trophy", kit::Centre(FromTop(310, 1290), {300, 300}));
  kit::Icon(v, "Paw", "paw", kit::Centre(FromTop(310, 1250), {170, 170}));
  // The player's own dog takes the paw's place in the rosette.
  engine::RectTransform& portrait = kit::Node(v, "Portrait", kit::Centre(FromTop(310, 1256), {270, 270}));
  portrait.GetObject().AddComponent<engine::Image>().SetRaycastTarget(false);
  portrait.GetObject().SetActive(false);
  engine::Shape& bests =
      kit::ShapeNode(v, "Bests", kit::Centre(FromTop(790, 1270), {400, 370}), kit::BoxStyle(0x2A1562, 0x1E0E4A, 48));
  engine::TextFormat today = kit::OnColour(kit::type::kScore + 40);
  intro.scoreTextIntroduction =
      &kit::Label(bests.GetObject(), "Today", "", kit::Fill({20, 110, 20, 30}), today, kit::Hex(kit::colour::kAmber));
  engine::Shape& ever =
      kit::ShapeNode(bests.GetObject(), "EverWell", kit::At({0.5f, 0}, {0, 24}, {340, 80}), kit::WellStyle(0.6f));
  intro.bestScoreTextIntroduction =
      &kit::Label(ever.GetObject(), "Ever", "", kit::Fill(), kit::OnColour(kit::type::kBody));

  // The label is created empty and kept in `playLabelIntroduction`, because its words depend on
  // the state of the show.
  kit::ButtonParts play = kit::ToneButton(
      v, "ButtonPlayShow", kit::Centre(FromTop(W / 2, 1620), {560, 170}), Tone::Green, "", [s] { s->PressContinue(); },
      kit::type::kHeading + 12);
  intro.playButtonIntroduction = play.object;
  intro.playLabelIntroduction = play.label;
  kit::Icon(*play.object, "Ticket", "ticket", kit::At({1, 1}, {60, 40}, {130, 130}));
  engine::Object& ticket = kit::Badge(*play.object, "0", Tone::Purple, 64);
  engine::RectOf(ticket)->SetAnchoredPosition({40, -70});
  // The badge's number is a text below the badge object, so it is searched for among the children.
  intro.textTicketsLeftIntroduction = ticket.GetComponentInChildren<engine::Text>(true);
  // The reward group shows in place of PLAY once no ticket is left; its claim control always stands in it.
  engine::RectTransform& adGroup = kit::Node(v, "AdGroupIntroduction", kit::Fill());
  kit::ButtonParts more =
      kit::ToneButton(adGroup.GetObject(), "ButtonShowTicket", kit::Centre(FromTop(W / 2, 1620), {560, 170}),
                      Tone::Gold, kit::IconMarkup("ticket") + " FREE TICKET", [ads] {
                        if (ads != nullptr) ads->ShowRewardedAd(kFreeTryPlacement);
                      });
  intro.adGroupIntroduction = &adGroup.GetObject();
  // The button goes on the UI manager's list under its ad placement. The results add another
  // button for the same placement, so one placement can stand there twice.
  ui.rewardButtonGroups.push_back({kFreeTryPlacement, 1, more.object});
}

// Builds the second view of the overlay, where the player picks a dog and starts the run. It fills
// the start part of `show.intro` and hides itself, since the intro comes first.
void BuildStart(engine::Object& overlay, PanelEvent& show) {
  PanelEvent::Intro& intro = show.intro;
  PanelEvent* s = &show;
  engine::RectTransform& start = kit::Node(overlay, "Start", kit::Fill());
  Group(start.GetObject());
  intro.groupStart = &start;
  engine::Object& v = start.GetObject();
  intro.eventHeaderIconStart =
      &kit::Label(v, "HeaderIcon", "", kit::Centre(FromTop(W / 2, kStartIconFromTop), {200, 130}),
                  kit::OnColour(kit::type::kDisplay - 12));
  intro.eventHeaderTextStart =
      &kit::Label(v, "Header", "", kit::Centre(FromTop(W / 2, kStartHeaderFromTop), {960, 190}),
                  kit::OnColour(kit::type::kHeading - 12));
  intro.textTimeLeftStart = &kit::Label(v, "TimeLeft", "", kit::Centre(FromTop(W / 2, kStartTimeFromTop), {900, 60}),
                                        kit::OnColour(kit::type::kSecondary), kit::Hex(kit::colour::kMint));
  // With dogs of the player's own: the participant, picked with the arrows.
  engine::RectTransform& present = kit::Node(v, "Participant", kit::Fill());
  // This group and the one for players without a dog cover the same part of the screen and are
  // both built active, so whoever shows the view has to leave just one of them on.
  intro.groupCustomClientPresent = &present.GetObject();
  engine::Shape& card = kit::ShapeNode(present.GetObject(), "Card",
                                       kit::Centre(FromTop(W / 2, kStartCardFromTop), kStartCardSize), kit::BoxStyle());
  kit::Label(card.GetObject(), "Caption", "YOUR PARTICIPANT", kit::At({0.5f, 1}, {0, -26}, {560, 50}),
             kit::OnCream(kit::type::kCaption), kit::Hex(kit::colour::kSecondary));
  // Found again by the path "Views/Start/Participant/Card/Portrait", so renaming any node on the
  // way leaves the card without its picture.
  engine::RectTransform& portrait = kit::Node(card.GetObject(), "Portrait", kit::At({0, 0.5f}, {30, -20}, {210, 210}));
  portrait.GetObject().AddComponent<engine::Image>().SetRaycastTarget(false);
  intro.participantText = &kit::Label(card.GetObject(), "Name", "", kit::Fill({250, 36, 30, 80}),
                                      kit::OnCream(kit::type::kTitle), kit::Hex(kit::colour::kTextOnCream));
  kit::RoundButton(present.GetObject(), "ButtonParticipantBack", FromTop(150, kStartCardFromTop), 120, Tone::Blue,
                   "arrow-left", {}, [s] { s->SelectParticipant(s->run.participant - 1); });
  kit::RoundButton(present.GetObject(), "ButtonParticipantNext", FromTop(W - 150, kStartCardFromTop), 120, Tone::Blue,
                   "arrow-right", {}, [s] { s->SelectParticipant(s->run.participant + 1); });
  // Without: the stage's own dog performs.
  engine::RectTransform& absent = kit::Node(v, "NoParticipant", kit::Fill());
  intro.groupCustomClientAbsent = &absent.GetObject();
  engine::Shape& note = kit::ShapeNode(absent.GetObject(), "Card",
                                       kit::Centre(FromTop(W / 2, kStartCardFromTop), {860, 300}), kit::BoxStyle());
  kit::Label(note.GetObject(), "Text", "You have no dog of your own yet:\ntoday the show's own star performs.",
             kit::Fill({40, 40, 40, 40}), kit::OnCream(kit::type::kBody), kit::Hex(kit::colour::kTextOnCream));
  // The live challenge's board, today's and ever, to see what the run is up against.
  engine::RectTransform& board =
      kit::Node(v, "Standings", kit::Centre(FromTop(W / 2, kStartBoardFromTop), kStartBoardSize));
  kit::Well(board.GetObject(), "Well", kit::Fill(), 0.45f);
  intro.leaderboardGroupStart = &EmbeddedLeaderboard(board.GetObject(), kStartBoardSize, kBoardTabs);
  intro.leaderboardGroupStart->syncStatsOnEnable = true;  // as the standings' board
  // BACK and START side by side, START the larger.
  kit::ToneButton(v, "ButtonStartBack", kit::Centre(FromTop(kStartBackX, kStartButtonsFromTop), {300, 150}), Tone::Blue,
                  "BACK", [s] { s->PressStartBack(); });
  kit::ToneButton(
      v, "ButtonStartShow", kit::Centre(FromTop(kStartShowX, kStartButtonsFromTop), {560, 170}), Tone::Green, "START!",
      [s] { s->PressIntroductionNext(); }, kit::type::kHeading + 12);
  start.GetObject().SetActive(false);
}

// The running game: a target and a mark on a lying meter, tapped when they meet. The combo's
// origin is the meter's own middle, (W / 2, 420), so the combo text is placed relative to the
// meter. Parts added later are drawn over earlier ones, from the glow at the bottom to the stars
// on top.
void BuildTapGame(engine::Object& panel, PanelEvent& show) {
  engine::Object& group = Layer(panel, "GroupTapping");
  show.tap.parts = GameHeader(group, "RUNNING", {W / 2, 420});
  engine::Shape& meter = kit::ShapeNode(group, "TapMeter", kit::Centre({W / 2, 420}, {900, 130}), kit::WellStyle(0.6f));
  show.tap.tapMeterRT = &meter.Rect();
  engine::ShapeStyle glow;
  glow.radius = 40;
  glow.faceTop = glow.faceBottom = glm::vec4(0.6f, 1, 0.7f, 0.8f);
  glow.shadowColour = glm::vec4(0.5f, 1, 0.6f, 0.7f);
  glow.shadowBlur = 50;
  show.tap.tapGlow = &kit::ShapeNode(meter.GetObject(), "Glow", kit::At({0.5f, 0.5f}, {0, 0}, {200, 130}), glow);
  show.tap.tapGlow->SetAlpha(0);
  engine::ShapeStyle mark = kit::PillStyle(0xFFE27A, 0xFFB52E, kit::colour::kInk);
  // The mark is 170 high on a meter of 130, so it stands out by 20 above and below and stays in
  // sight behind a target of 90.
  engine::Shape& indicator = kit::ShapeNode(meter.GetObject(), "Mark", kit::At({0.5f, 0.5f}, {0, 0}, {22, 170}), mark);
  show.tap.tapIndicator = &indicator.Rect();
  engine::ShapeStyle target = kit::BoxStyle(0xFFFFFF, 0xFFFFFF, 30);
  engine::Shape& t = kit::ShapeNode(meter.GetObject(), "Target", kit::At({0.5f, 0.5f}, {0, 0}, {160, 90}), target);
  show.tap.tapTargetRT = &t.Rect();
  show.tap.tapTargetImage = &t;
  const char* halves[] = {"BrokenLeft", "BrokenRight"};
  // The two halves are 80 wide each, together the 160 of the whole target, so they can take its
  // place without a jump when it breaks.
  for (int i = 0; i < 2; ++i) {
    engine::Shape& half = kit::ShapeNode(meter.GetObject(), halves[i], kit::At({0.5f, 0.5f}, {0, 0}, {80, 90}), target);
    half.SetColor(kit::Hex(0x7CFFA8));
    half.GetObject().SetActive(false);
    (i == 0 ? show.tap.tapTargetBrokenLeftRT : show.tap.tapTargetBrokenRightRT) = &half.Rect();
  }
  show.tap.tapStarEffect = Sparkle(meter.GetObject(), kit::At({0.5f, 0.5f}, {0, 0}, {260, 200}));
  kit::Label(group, "Hint", "<alpha=#cc>TAP WHEN THE TARGET IS ON THE MARK", kit::Centre({W / 2, 260}, {980, 60}),
             kit::OnColour(kit::type::kSecondary));
  group.SetActive(false);
}

// The jumping game: a standing meter at the lower right, where a bar has to be let go inside the
// green zone. The zone, the bar and the stars are all anchored to the meter's foot, so their
// heights can be compared directly.
void BuildHoldGame(engine::Object& panel, PanelEvent& show) {
  engine::Object& group = Layer(panel, "GroupHolding");
  show.hold.parts = GameHeader(group, "JUMPING", {W / 2, 760});
  engine::Shape& meter =
      kit::ShapeNode(group, "HoldMeter", kit::At({1, 0}, {-90, 300}, {130, 500}), kit::WellStyle(0.6f, 40));
  show.hold.holdMeterRT = &meter.Rect();
  engine::ShapeStyle zone = kit::PillStyle(0x7CFFA8, 0x2FD36E, kit::colour::kInk);
  engine::Shape& z = kit::ShapeNode(meter.GetObject(), "Zone", kit::At({0.5f, 0}, {0, 300}, {150, 70}), zone);
  // With the pivot in the middle, the zone's position is its centre: at 300 with a height of 70 it
  // covers 265 to 335 above the meter's foot.
  z.Rect().SetPivot({0.5f, 0.5f});
  z.Rect().SetAnchoredPosition({0, 300});
  z.SetAlpha(0.8f);
  show.hold.holdIndicatorZone = &z.Rect();
  engine::ShapeStyle glow;
  glow.radius = 40;
  glow.faceTop = glow.faceBottom = glm::vec4(0.6f, 1, 0.7f, 0.8f);
  glow.shadowBlur = 40;
  glow.shadowColour = glm::vec4(0.5f, 1, 0.6f, 0.7f);
  show.hold.holdGlow = &kit::ShapeNode(meter.GetObject(), "Glow", kit::Fill(), glow);
  show.hold.holdGlow->SetAlpha(0);
  engine::Shape& bar = kit::ShapeNode(meter.GetObject(), "Bar", kit::At({0.5f, 0}, {0, 0}, {75, 75}),
                                      kit::BoxStyle(0xFFFFFF, 0xFFFFFF, 36));
  // The bar begins at the foot, height 0. Its rect and its shape are stored apart, one for moving
  // it and one for colouring it.
  show.hold.holdTargetRT = &bar.Rect();
  show.hold.holdTargetImage = &bar;
  show.hold.holdStarEffect = Sparkle(meter.GetObject(), kit::At({0.5f, 0}, {0, 300}, {260, 260}));
  kit::Label(group, "Hint", "<alpha=#cc>HOLD, AND LET GO IN THE GREEN", kit::Centre({W / 2, 200}, {980, 60}),
             kit::OnColour(kit::type::kSecondary));
  group.SetActive(false);
}

// The singing game: three lanes, a line to press on, and a fixed set of notes. The songs come from
// the tables; lanes, notes and effects are all children of one area, so that their positions share
// its middle as origin.
void BuildSingGame(engine::Object& panel, PanelEvent& show, const GameTables& tables) {
  engine::Object& group = Layer(panel, "GroupSinging");
  show.sing.parts = GameHeader(group, "SINGING", {W / 2, 430});
  show.sing.songs = tables.songs.songs;
  // The lanes' area: notes fall from 325 above its middle to the line and on to the floor at -400.
  engine::RectTransform& area = kit::Node(group, "Lanes", kit::At({0.5f, 0}, {0, 0}, {W, 860}));
  engine::Shape& line = kit::ShapeNode(area.GetObject(), "Line", kit::At({0.5f, 0.5f}, {0, -75}, {W, 14}),
                                       kit::PillStyle(0xFFFFFF, 0xE8D8FF, kit::colour::kInk, 3));
  show.sing.singPressLine = &line.Rect();
  engine::ShapeStyle flashStyle;
  flashStyle.faceTop = glm::vec4(1, 1, 1, 0.6f);
  flashStyle.faceBottom = glm::vec4(1, 1, 1, 0);
  engine::Shape& flash =
      kit::ShapeNode(area.GetObject(), "Flash", kit::At({0.5f, 0.5f}, {0, -75}, {W / 3, 400}), flashStyle);
  flash.Rect().SetPivot({0.5f, 0});  // the flash stands on the line and is squeezed down onto it
  show.sing.singPressEffect = &flash.Rect();
  flash.GetObject().SetActive(false);
  // The pads are a third of the width each, so three side by side fill the screen, but all are
  // built at the same x. Setting them apart is left to the code that reads `show.sing.lanes`.
  for (int i = 0; i < 3; ++i) {
    show.sing.noteButtonColors[static_cast<size_t>(i)] = kLaneColours[i];
    engine::RectTransform& pad =
        kit::Node(area.GetObject(), "Lane" + std::to_string(i), kit::At({0.5f, 0.5f}, {0, -330}, {W / 3, 200}));
    engine::ShapeStyle padStyle = kit::BoxStyle(0xFFFFFF, 0xFFFFFF, 40);
    padStyle.faceTop = glm::vec4(kLaneColours[i].r, kLaneColours[i].g, kLaneColours[i].b, 0.85f);
    // The lower edge is the lane's colour at 70 percent: red 1 becomes 0.7 and green 0.42 becomes
    // 0.294. Opacity is the same at both ends.
    padStyle.faceBottom =
        glm::vec4(kLaneColours[i].r * 0.7f, kLaneColours[i].g * 0.7f, kLaneColours[i].b * 0.7f, 0.85f);
    engine::Shape& face = kit::ShapeNode(pad.GetObject(), "Face", kit::Fill({10, 10, 10, 10}), padStyle);
    // The pad itself draws nothing, so its face has to catch the touch for the button that sits on
    // the pad.
    face.SetRaycastTarget(true);
    kit::Icon(face.GetObject(), "Note", "show-sing", kit::At({0.5f, 0.5f}, {0, 0}, {110, 110}));
    auto& button = pad.GetObject().AddComponent<LaneButton>();
    button.SetTargetGraphic(&face);
    ButtonNote& lane = show.sing.noteButtons[static_cast<size_t>(i)];
    lane.rect = &pad;
    lane.pressLineColour = kLaneColours[i];
    lane.panelEventScript = &show;
    // The button keeps the address of the entry in `noteButtons`, and the entry points back to the
    // show. That array must therefore not move or be resized while the button exists.
    button.lane = &lane;
    show.sing.lanes.push_back(&pad);
  }
  // A falling note is a token with a note drawn on it, tinted by its lane; without the sheet, a plain disc.
  for (int i = 0; i < kNotePool; ++i) {
    const std::string name = "Note" + std::to_string(i);
    const kit::Place place = kit::At({0.5f, 0.5f}, {0, 250}, {110, 110});
    // Held as a plain Graphic, so the sprite and the disc that replaces it are tinted and stored
    // by the same lines below.
    engine::Graphic* n = kit::SpriteNode(area.GetObject(), name, place, "note");
    if (n == nullptr) {
      engine::ShapeStyle note;
      note.radius = engine::ShapeStyle::kPill;
      note.faceTop = glm::vec4(1);
      note.faceBottom = glm::vec4(0.85f, 0.85f, 0.85f, 1);
      note.outlineColour = kit::Hex(kit::colour::kInk);
      note.outlineWidth = 5;
      n = &kit::ShapeNode(area.GetObject(), name, place, note);
    }
    // A waiting note stays active but fully transparent, so the game brings it in by its colour
    // alone.
    n->SetColor(glm::vec4(1, 1, 1, 0));
    show.sing.noteRTs.push_back(&n->Rect());
  }
  // The glow on the line at a sung lane, and the halves a perfectly sung note breaks in: each is the top half
  // of a note, standing on the note's middle, and the lower one is turned over.
  engine::ShapeStyle lineGlow;
  lineGlow.radius = engine::ShapeStyle::kPill;
  lineGlow.faceTop = lineGlow.faceBottom = glm::vec4(1, 1, 1, 0.55f);
  lineGlow.shadowColour = glm::vec4(1, 1, 1, 0.9f);
  lineGlow.shadowBlur = 50;
  engine::Shape& glow =
      kit::ShapeNode(area.GetObject(), "LineGlow", kit::At({0.5f, 0.5f}, {0, -75}, {W / 3 - 40, 40}), lineGlow);
  glow.GetObject().SetActive(false);
  show.sing.singPressGlow = &glow;
  engine::ShapeStyle halfStyle;
  halfStyle.radius = 40;
  halfStyle.faceTop = glm::vec4(1);
  halfStyle.faceBottom = glm::vec4(0.9f, 0.9f, 0.9f, 1);
  halfStyle.outlineColour = kit::Hex(kit::colour::kInk);
  halfStyle.outlineWidth = 5;
  // Each pair holds the address of a pointer in `show.sing`, which the last line of the loop
  // writes through. Both halves are built alike, upright and hidden; the game turns the lower one
  // over.
  for (auto [half, sprite] : {std::pair{&show.sing.singTargetBrokenUpRT, "note"},
                              std::pair{&show.sing.singTargetBrokenDownRT, "note-turned"}}) {
    // The note's own picture, filled down from its top to its middle, which the half turns about; the lower
    // half is drawn from the turned note, so that once turned over it shows the note's lower half.
    engine::Graphic* shown = nullptr;
    if (engine::Image* picture =
            kit::SpriteNode(area.GetObject(), "NoteHalf", kit::At({0.5f, 0.5f}, {0, 0}, {110, 110}), sprite)) {
      picture->SetType(engine::ImageType::kFilled);
      picture->SetFillMethod(engine::FillMethod::kVertical);
      picture->SetFillOrigin(kFillFromTop);
      // Half of a picture 110 high is 55, and as it fills from the top, what shows ends at the
      // picture's middle, the point it turns about.
      picture->SetFillAmount(0.5f);
      shown = picture;
    } else {
      engine::Shape& shape =
          kit::ShapeNode(area.GetObject(), "NoteHalf", kit::At({0.5f, 0.5f}, {0, 0}, {110, 55}), halfStyle);
      // The plain shape is just 55 high, so its pivot moves to its foot. It then stands on the
      // note's middle like the half-filled picture, and the same movement suits both.
      shape.Rect().SetPivot({0.5f, 0});
      shown = &shape;
    }
    shown->GetObject().SetActive(false);
    *half = &shown->Rect();
  }
  show.sing.singStarEffect = Sparkle(area.GetObject(), kit::At({0.5f, 0.5f}, {0, -75}, {220, 220}));
  engine::TextFormat hint = kit::OnColour(kit::type::kSecondary);
  show.sing.singDescriptionText =
      &kit::Label(area.GetObject(), "Hint", "TAP NOW!", kit::At({0.5f, 0.5f}, {0, 35}, {340, 60}), hint);
  show.sing.singDescriptionText->GetObject().SetActive(false);
  group.SetActive(false);
}

// The dancing game: boxes, a cue and a big arrow in a wide area. Everything that moves hangs from
// a small node in the area's middle, so its position is simply an offset from the centre.
void BuildDanceGame(engine::Object& panel, PanelEvent& show) {
  engine::Object& group = Layer(panel, "GroupDancing");
  show.dance.parts = GameHeader(group, "DANCING", {W / 2, 380});
  engine::Shape& area =
      kit::ShapeNode(group, "DanceArea", kit::Centre({W / 2, 380}, {1000, 520}), kit::WellStyle(0.4f, 50));
  area.SetColor({0, 0.13f, 0.55f, 0.4f});
  show.dance.danceGameAreaImage = &area;
  // The area is 1000 by 520, so (500, 260) is its middle; resizing the area means changing this
  // point as well.
  engine::RectTransform& middle = kit::Node(area.GetObject(), "Middle", kit::Centre({500, 260}, {10, 10}));
  for (int i = 0; i < kDanceBoxes; ++i) {
    // All eight boxes are built at 190 above the middle and hidden until the game lays out a
    // sequence. At that height a box of 84 reaches 232 and the ring of 110 reaches 245, both
    // inside the 260 to the area's edge.
    engine::Shape& box =
        kit::ShapeNode(middle.GetObject(), "Box" + std::to_string(i), kit::At({0.5f, 0.5f}, {0, 190}, {84, 84}),
                       kit::BoxStyle(0xFFFFFF, 0xFFFFFF, 20));
    box.GetObject().SetActive(false);
    show.dance.danceBoxes.push_back(&box.Rect());
  }
  engine::ShapeStyle glow;
  glow.radius = 24;
  glow.faceTop = glow.faceBottom = glm::vec4(1, 1, 1, 0.5f);
  glow.shadowColour = glm::vec4(1);
  glow.shadowBlur = 40;
  engine::Shape& boxGlow =
      kit::ShapeNode(middle.GetObject(), "Glow", kit::At({0.5f, 0.5f}, {0, 190}, {100, 100}), glow);
  boxGlow.GetObject().SetActive(false);
  show.dance.danceGlowRT = &boxGlow.Rect();
  engine::ShapeStyle ring;
  ring.radius = 28;
  // The face is transparent and only the outline shows, so the ring can lie over a box without
  // covering it.
  ring.faceTop = ring.faceBottom = glm::vec4(0);
  ring.outlineColour = glm::vec4(1);
  ring.outlineWidth = 8;
  engine::Shape& boxRing =
      kit::ShapeNode(middle.GetObject(), "Ring", kit::At({0.5f, 0.5f}, {0, 190}, {110, 110}), ring);
  boxRing.GetObject().SetActive(false);
  show.dance.danceCorrectEffectRT = &boxRing.Rect();
  engine::ShapeStyle cue = kit::BoxStyle(0xFFE27A, 0xFFB52E, 20);
  engine::Shape& cueBox = kit::ShapeNode(middle.GetObject(), "Cue", kit::At({0.5f, 0.5f}, {0, 190}, {96, 96}), cue);
  Group(cueBox.GetObject());
  cueBox.GetObject().SetActive(false);
  show.dance.danceCueBox = &cueBox.Rect();
  engine::Text& arrow =
      kit::Icon(middle.GetObject(), "Arrow", "arrow-right", kit::At({0.5f, 0.5f}, {0, 0}, {200, 200}));
  arrow.SetAlpha(0);
  show.dance.arrowDancingCue = engine::RectOf(arrow.GetObject());
  show.dance.arrowImage = &arrow;
  show.dance.danceDescriptionText = &kit::Label(
      middle.GetObject(), "Prompt", "", kit::At({0.5f, 0.5f}, {0, -40}, {800, 160}), kit::OnColour(kit::type::kTitle));
  show.dance.danceDescriptionText->GetObject().SetActive(false);
  group.SetActive(false);
}

// The offer to carry on after a failed run, with a countdown. The player can watch a video,
// decline, or let the time run out. A press on CONTINUE doesn't bring the run back by itself; that
// happens when the ad's reward arrives through the `dogShowSecondChance` hook.
void BuildSecondChance(engine::Object& panel, PanelEvent& show, AdsManager* ads, UIManager& ui) {
  PanelEvent* s = &show;
  engine::RectTransform& popup = kit::Node(panel, "PopupSecondChance", kit::Fill());
  Group(popup.GetObject());
  engine::ShapeStyle dim;
  dim.faceTop = dim.faceBottom = glm::vec4(0.05f, 0.02f, 0.12f, 0.6f);
  // Covers the whole screen and takes the touches, so nothing behind the popup can be pressed
  // while the offer stands.
  kit::ShapeNode(popup.GetObject(), "Dim", kit::Fill(), dim).SetRaycastTarget(true);
  engine::Shape& box =
      kit::ShapeNode(popup.GetObject(), "Box", kit::At({0.5f, 0.5f}, {0, 0}, {860, 760}), kit::BoxStyle());
  kit::Label(box.GetObject(), "Title", "SECOND CHANCE?", kit::At({0.5f, 1}, {0, -50}, {780, 90}),
             kit::OnCream(kit::type::kTitle), kit::Hex(kit::colour::kTextOnCream));
  kit::Label(box.GetObject(), "Text", "Watch a video and carry on\nwith your score!",
             kit::At({0.5f, 1}, {0, -150}, {780, 120}), kit::OnCream(kit::type::kBody),
             kit::Hex(kit::colour::kSecondary));
  // The countdown: its seconds in a ring that empties with them.
  kit::RingParts timer = kit::Ring(box.GetObject(), "Timer", {430, 400}, 170, Tone::Purple, "5");
  timer.ring->SetProgress(1);
  show.run.timerFillImageSecondChance = timer.ring;
  show.run.timerTextSecondChance = timer.label;
  kit::ButtonParts claim =
      kit::ToneButton(box.GetObject(), "ButtonSecondChance", kit::At({0.5f, 0}, {0, 170}, {560, 150}), Tone::Green,
                      kit::IconMarkup("ticket") + " CONTINUE", [s, ads] {
                        // The countdown stops before the video starts; left running, it could end
                        // the offer while the player is still watching.
                        s->StopSecondChanceTimer();
                        if (ads != nullptr) ads->ShowRewardedAd(kSecondChancePlacement);
                      });
  ui.rewardButtonGroups.push_back({kSecondChancePlacement, 1, claim.object});
  kit::ToneButton(box.GetObject(), "ButtonNoThanks", kit::At({0.5f, 0}, {0, 40}, {360, 100}), Tone::Grey, "NO THANKS",
                  [s] { s->HidePopUpSecondChance(); });
  show.run.popupSecondChanceRT = &popup;
  popup.GetObject().SetActive(false);
}

// Confetti over the results for a new best of the day: it bursts from above the bests and flutters down.
// The pieces' paths come from their numbers, so a burst leaves the show's draws as they were.
void BuildConfetti(engine::Object& parent, PanelEvent& show) {
  // The kit returns the burst as something to call, and it is kept as a hook, so the show can set
  // it off without knowing the results' nodes.
  show.hooks.confetti = kit::Confetti(parent, {W / 2, H / 2 + 500}, 600, 800);
}

// A new best's banner in the bests box: its right end starts tucked inside the box's right edge and slides
// out past it, so a four-digit score in the middle stays clear of both banners.
kit::Place BestBannerPlace(glm::vec2 slidOut) {
  // 1 - 40 / 620 is about 0.935, which is 580 across the box, 40 short of its right edge. The
  // pivot is the banner's right end, so with a slide of 210 that end stops at 790 and the left one
  // at 490, well to the right of the middle at 310. The other banner slides 170 and ends up
  // between 450 and 750.
  const float anchorX = 1 - kBestBannerTuck / kBestsSize.x;
  return {{anchorX, 0.5f}, {anchorX, 0.5f}, {1, 0.5f}, slidOut, kBestBannerSize};
}

// The results, built in the order they are drawn: shades and header, the last score, the glow
// under the bests box, the box with flashes and banners, confetti, then board and buttons. Boxes
// that come and go have canvas groups of their own so that each can fade apart from the rest.
void BuildResult(engine::Object& panel, PanelEvent& show, AdsManager* ads, UIManager& ui) {
  PanelEvent* s = &show;
  PanelEvent::Run& run = show.run;
  engine::Object& group = Layer(panel, "GroupResult");
  run.groupResult = &group;
  run.groupResultCG = group.GetComponent<engine::CanvasGroup>();
  engine::ShapeStyle shade;
  shade.faceTop = glm::vec4(0.2f, 0.08f, 0.4f, 0.85f);
  shade.faceBottom = glm::vec4(0.2f, 0.08f, 0.4f, 0.0f);
  kit::ShapeNode(group, "Shade", kit::At({0.5f, 1}, {0, 0}, {W, 900}), shade);
  engine::ShapeStyle floor;
  floor.faceTop = glm::vec4(0.2f, 0.08f, 0.4f, 0);
  floor.faceBottom = glm::vec4(0.2f, 0.08f, 0.4f, 0.9f);
  // Besides darkening the lower 700 of the screen, the floor catches touches there that miss a
  // button. The shade at the top is not asked to.
  kit::ShapeNode(group, "Floor", kit::At({0.5f, 0}, {0, 0}, {W, 700}), floor).SetRaycastTarget(true);
  show.intro.eventHeaderIconResult = &kit::Label(group, "HeaderIcon", "", kit::Centre(FromTop(W / 2, 175), {160, 130}),
                                                 kit::OnColour(kit::type::kDisplay));
  show.intro.eventHeaderTextResult = &kit::Label(group, "Header", "", kit::Centre(FromTop(W / 2, 300), {960, 170}),
                                                 kit::OnColour(kit::type::kHeading - 16));
  show.intro.textTimeLeftResult = &kit::Label(group, "TimeLeft", "", kit::Centre(FromTop(W / 2, 410), {900, 56}),
                                              kit::OnColour(kit::type::kSecondary), kit::Hex(kit::colour::kMint));
  // The centre of the screen is the origin of the boxes' and the buttons' places.
  engine::RectTransform& middle = kit::Node(group, "Middle", kit::Centre({W / 2, H / 2}, {10, 10}));
  engine::Shape& last =
      kit::ShapeNode(middle.GetObject(), "ScoreLast", kit::At({0.5f, 0.5f}, {0, -80}, {600, 320}), kit::BoxStyle());
  Group(last.GetObject());
  run.scoreLastBoxResult = &last.Rect();
  run.lastScoreTextResult = &kit::Label(last.GetObject(), "Score", "", kit::Fill({20, 20, 20, 20}),
                                        kit::OnCream(kit::type::kScore + 60), kit::Hex(kit::colour::kTextOnCream));
  // The glow of a new best, round the bests box (it is done before the box moves on).
  engine::ShapeStyle glow;
  glow.radius = 60;
  glow.faceTop = glow.faceBottom = glm::vec4(0);
  glow.shadowColour = kit::Hex(0xFFD54A, 0.95f);
  glow.shadowBlur = 110;
  // Added before the bests box, so it lies behind it, with the same centre. At 640 by 400 it
  // stands 10 out on each side, and its wide shadow does the glowing.
  engine::Shape& bestsGlow =
      kit::ShapeNode(middle.GetObject(), "Glow", kit::At({0.5f, 0.5f}, {0, -250}, {640, 400}), glow);
  bestsGlow.SetRaycastTarget(false);
  bestsGlow.GetObject().SetActive(false);
  run.imageGlowEffectResult = &bestsGlow;
  engine::Shape& bests = kit::ShapeNode(middle.GetObject(), "Bests", kit::At({0.5f, 0.5f}, {0, -250}, kBestsSize),
                                        kit::BoxStyle(0x2A1562, 0x1E0E4A, 48));
  Group(bests.GetObject());
  run.scoreBoxResult = &bests.Rect();
  // Behind the bests' numbers, the flash that widens from each best a run beats.
  engine::ShapeStyle flashStyle;
  flashStyle.radius = engine::ShapeStyle::kPill;
  flashStyle.faceTop = flashStyle.faceBottom = glm::vec4(1, 1, 1, 0.55f);
  flashStyle.shadowColour = glm::vec4(1, 1, 1, 0.8f);
  flashStyle.shadowBlur = 40;
  // Runs just for the two calls below, which is why it may capture the locals by reference. Both
  // flashes are made before the score texts, so the numbers stay readable on top of them.
  auto flash = [&](const char* name, const kit::Place& place) {
    engine::Shape& shape = kit::ShapeNode(bests.GetObject(), name, place, flashStyle);
    Group(shape.GetObject());
    shape.GetObject().SetActive(false);
    return &shape.Rect();
  };
  run.popScoreBestTodayResult = flash("FlashToday", kit::At({0.5f, 1}, {0, -150}, {300, 150}));
  run.popScoreBestOverallResult = flash("FlashEver", kit::At({0.5f, 0}, {0, 64}, {300, 70}));
  run.todayScoreTextResult = &kit::Label(bests.GetObject(), "Today", "", kit::Fill({20, 110, 20, 20}),
                                         kit::OnColour(kit::type::kScore), kit::Hex(kit::colour::kAmber));
  engine::Shape& ever =
      kit::ShapeNode(bests.GetObject(), "EverWell", kit::At({0.5f, 0}, {0, 24}, {540, 80}), kit::WellStyle(0.6f));
  run.bestScoreTextResult = &kit::Label(ever.GetObject(), "Ever", "", kit::Fill(), kit::OnColour(kit::type::kBody));
  // The two banners rest at 20 and -70 from the box's middle. Being 64 high, they keep 26 between
  // them when a run beats both bests.
  engine::Shape& todayBanner =
      kit::Tag(bests.GetObject(), "BannerToday", BestBannerPlace({210, 20}), "NEW BEST TODAY!");
  Group(todayBanner.GetObject());  // a banner fades in as it slides out
  run.bannerBestTodayResult = &todayBanner.Rect();
  todayBanner.GetObject().SetActive(false);
  engine::Shape& everBanner = kit::Tag(bests.GetObject(), "BannerEver", BestBannerPlace({170, -70}), "NEW BEST EVER!");
  Group(everBanner.GetObject());
  run.bannerBestOverallResult = &everBanner.Rect();
  everBanner.GetObject().SetActive(false);
  // Negative insets let the area reach 40 beyond the box on all sides, so the stars also burst
  // around its rim.
  run.starAnimationScoreResult = Sparkle(bests.GetObject(), kit::Fill({-40, -40, -40, -40}));
  BuildConfetti(group, show);

  // The standings under the bests: the live challenge's board, loaded as it fades in.
  engine::Shape& board = kit::ShapeNode(middle.GetObject(), "Leaderboard",
                                        kit::At({0.5f, 0.5f}, {0, -350}, kResultBoardSize), kit::WellStyle(0.55f, 48));
  board.Rect().SetPivot({0.5f, kResultBoardPivotY});
  Group(board.GetObject());
  // The board gets a node of its own inside the well. The well can then fade and move while the
  // board inside is still off, and switching this node on is what brings the board to life.
  engine::Object& boardBox = kit::Node(board.GetObject(), "Board", kit::Fill()).GetObject();
  show.intro.leaderboardGroupResult = &EmbeddedLeaderboard(boardBox, kResultBoardSize, kBoardTabs);
  boardBox.SetActive(false);
  run.groupLeaderboardResult = &board.Rect();
  // The buttons' node is at -50 from the centre and the buttons at -480 and -660 from it, so they
  // end up at -530 and -710. Moving or fading this one node moves or fades them all.
  engine::RectTransform& buttons = kit::Node(middle.GetObject(), "Buttons", kit::At({0.5f, 0.5f}, {0, -50}, {10, 10}));
  Group(buttons.GetObject());
  run.groupButtonResult = &buttons;
  kit::ButtonParts again = kit::ToneButton(
      buttons.GetObject(), "ButtonPlayAgain", kit::At({0.5f, 0.5f}, {0, -480}, {560, 170}), Tone::Green, "",
      [s] { s->PressResultNext(); }, kit::type::kHeading + 12);
  show.intro.playButtonResult = again.object;
  show.intro.playLabelResult = again.label;
  engine::Object& ticket = kit::Badge(*again.object, "0", Tone::Purple, 72);
  show.intro.textTicketsLeftResult = ticket.GetComponentInChildren<engine::Text>(true);
  // Has the place and size of the play button above, so the free ticket offer can replace it when
  // the tickets are gone.
  engine::RectTransform& adGroup =
      kit::Node(buttons.GetObject(), "AdGroupResult", kit::At({0.5f, 0.5f}, {0, -480}, {560, 170}));
  kit::ButtonParts more = kit::ToneButton(adGroup.GetObject(), "ButtonResultTicket", kit::Fill(), Tone::Gold,
                                          kit::IconMarkup("ticket") + " FREE TICKET", [ads] {
                                            if (ads != nullptr) ads->ShowRewardedAd(kFreeTryPlacement);
                                          });
  show.intro.adGroupResult = &adGroup.GetObject();
  ui.rewardButtonGroups.push_back({kFreeTryPlacement, 1, more.object});
  kit::ToneButton(buttons.GetObject(), "ButtonResultBack", kit::At({0.5f, 0.5f}, {0, -660}, {360, 120}), Tone::Blue,
                  "BACK", [s] { s->PressResultBack(); });
  group.SetActive(false);
}

std::string ParticipantLabel(const ClientProfile& dog, const GameTables& tables) {
  // A type outside the table gives an empty breed, and the label then shows the name over a blank
  // second line. The lower bound is tested too, because the type is signed and is cast to an
  // unsigned index.
  std::string breed = dog.type >= 0 && dog.type < static_cast<int>(tables.types.size())
                          ? tables.types[static_cast<size_t>(dog.type)].name
                          : std::string();
  return dog.name + "\n<size=75%><alpha=#99>" + breed + "</color></size>";
}

}  // namespace

std::vector<LeaderboardTab> ShowLeaderboardTabs(PanelEvent& show) {
  std::vector<LeaderboardTab> tabs;
  const LeaderboardGroup* standings = show.intro.leaderboardGroupIntro;
  // Before the show panel is built there is no standings board, and the caller gets an empty list.
  if (standings == nullptr) return tabs;
  // A show never opened yet has not named its live challenge's boards.
  show.CalculateEventDateTime();
  for (const LeaderboardGroup::LeaderboardInfo& tab : standings->leaderboardInfo)
    tabs.push_back({tab.name, tab.leaderboardStatName, tab.scope, tab.saveKey});
  // The tabs are copies taken at this moment, so a list kept past a change of the live challenge
  // would name the wrong boards.
  return tabs;
}

// Each step leans on the ones before it: the challenges are matched to games once both exist, and
// portraits are looked up by path after their views are built. `context.tables` is read without a
// test and must be set, while `ads` and the portraits may be null. `tables` is also held by
// reference in hooks, so it has to outlive the panel.
PanelEvent& BuildShowPanel(engine::Scene& scene, engine::Object& canvasRoot, UIManager& ui, hud::MainScreen& screen,
                           GameManager& hubRef, AdsManager* ads, const scenes::SceneContext& context) {
  Panel& panel = MakePanel(canvasRoot, "PanelEvent");
  panel.cullWorld = false;  // the show draws its own stage behind the panel
  panel.hasGradientBackground = false;
  panel.disableCurrencyButtons = true;  // the bar shows the amounts only: the store would open under the stage
  panel.animationsShow = Panel::FadeInAnimations();
  panel.animationsHide = Panel::FadeOutAnimations();
  engine::Object& o = panel.GetObject();
  PanelEvent& show = o.AddComponent<PanelEvent>();
  show.touch = context.touch;
  const GameTables& tables = *context.tables;

  // The stage behind the panel, and the audience's photo flash over it.
  scenes::ShowStage stage = scenes::BuildShowStage(scene, context);
  show.stage.objectsDogShow = stage.root;
  show.stage.cameraTransform = stage.cameraTransform;
  show.stage.camera = stage.camera;
  show.stage.eventPlayerTransform = stage.dog;
  show.stage.eventPlayerAnimator = stage.animator;
  show.stage.hoopTransform = stage.hoop;
  show.stage.noteSheetTransform = stage.noteSheet;
  show.stage.microphoneTransform = stage.microphone;
  show.stage.noteSpriteTransforms = stage.notes;
  show.stage.eventPlayerShadow = stage.shadowAlpha;
  show.stage.circleEffect = stage.landingRing;
  show.stage.cameraDepthShift = 0;
  show.stage.cameraPositionOffset = {-6.2f, 3.6f, 4.5f};  // over the front row's heads
  show.stage.walkingWaypoints = {{-6.5f, -1.5f, -14}, {-6.5f, -1.5f, 8}, {-1.5f, -1.5f, 8}, {-1.5f, -1.5f, -14}};
  // A camera goes off in the audience: the stage lights up for a moment, most near the front.
  engine::ShapeStyle white;
  white.faceTop = glm::vec4(1, 1, 1, 0.1f);
  white.faceBottom = glm::vec4(1, 1, 1, 0.6f);
  // The first child of the panel, so the flash lights the stage but is drawn under the games, the
  // results and the overlay. It stays in place at alpha 0 between flashes.
  engine::Shape& flash = kit::ShapeNode(o, "Flash", kit::Fill(), white);
  flash.SetAlpha(0);
  show.stage.flash = &flash;

  // These come before the overlay and are therefore covered by it while the player is still
  // choosing.
  BuildTapGame(o, show);
  BuildHoldGame(o, show);
  BuildSingGame(o, show, tables);
  BuildDanceGame(o, show);
  BuildResult(o, show, ads, ui);

  // The pre-game overlay: the curtained sheet with the intro and start views.
  engine::Object& overlay = Layer(o, "GroupIntroduction");
  show.intro.groupIntroduction = overlay.GetComponent<engine::CanvasGroup>();
  PanelEvent* s = &show;
  // Closing the sheet goes through QuitEvent and not straight to the UI manager, so the show can
  // end its own state first.
  kit::Sheet(overlay, kCurtainTop, kCurtainBottom, "DOG SHOW", [s] { s->QuitEvent(); });
  // The curtains hang the screen's whole height.
  const kit::Place curtain{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {232, 0}};
  if (kit::SpriteNode(overlay, "CurtainLeft", curtain, "curtain") != nullptr) {
    kit::Place other = curtain;
    other.anchorMin.x = other.anchorMax.x = 1;
    other.pivot.x = 1;
    if (engine::Image* right = kit::SpriteNode(overlay, "CurtainRight", other, "curtain")) {
      // The right curtain is the left one mirrored by a scale of -1, which turns it about its
      // pivot. With the pivot at the screen's edge it would flip out of sight, so the pivot goes
      // to the middle and the curtain moves in by half its width, 116.
      right->Rect().SetPivot({0.5f, 0.5f});
      right->Rect().SetAnchoredPosition({-116, 0});
      right->Rect().SetLocalScale({-1, 1, 1});
    }
  }
  // The trophy peeks over the plaque, under the currency bar: the plaque hides its foot.
  engine::Text& trophy = kit::Icon(overlay, "Trophy", "trophy", kit::TopCentre({W / 2, 160}, {124, 124}));
  // Taking the plaque's own index pushes the plaque one place later, so it is drawn just after the
  // trophy. Without a plaque the trophy stays on top.
  if (engine::Object* plaque = overlay.Find("Title")) trophy.GetObject().SetSiblingIndex(plaque->SiblingIndex());
  // Spotlight rays behind the title, under everything but the backdrop.
  if (engine::Image* rays = kit::SpriteNode(overlay, "Rays", kit::TopCentre({W / 2, 230}, {1300, 1300}), "rays")) {
    rays->SetColor(kit::Hex(0xE9C8FF, 0.22f));
    rays->SetRaycastTarget(false);
    // The rays are added late and would lie over the sheet's earlier parts; the index just after
    // "Light" puts them back near the bottom.
    if (engine::Object* light = overlay.Find("Light")) rays->GetObject().SetSiblingIndex(light->SiblingIndex() + 1);
  }
  // The name is the first step of the paths used for the portraits further down.
  engine::Object& views = kit::Frame(overlay, "Views");
  BuildIntro(views, show, tables, ui, ads);
  BuildStart(views, show);
  for (size_t k = 0; k < show.intro.categories.size(); ++k) {
    const std::string& state = show.intro.categories[k].rules.state;
    PanelEvent::Category& c = show.intro.categories[k];
    // Links a challenge to the game that plays it. The four games and the intro's categories must
    // both exist by now, or the pointers would be null or there would be nothing to fill. Several
    // challenges with the same state share one group.
    c.group = state == "Running"   ? show.tap.parts.group
              : state == "Jumping" ? show.hold.parts.group
              : state == "Singing" ? show.sing.parts.group
                                   : show.dance.parts.group;
  }
  // Added last among the views, so the popup covers the games and the overlay alike.
  BuildSecondChance(o, show, ads, ui);
  o.AddComponent<ShowDismissal>(panel, show);

  // The rest of the game.
  GameManager* hub = &hubRef;
  UIManager* manager = &ui;
  Panel* self = &panel;
  // Reads the stored count at each call instead of keeping a copy, so tickets earned or spent
  // elsewhere are seen at once.
  show.hooks.tickets = [] { return Cache::LoadInt(kTicketsKey, kTicketsKeyDefault); };
  {
    show.hooks.earnTicket = [hub](int amount, const std::string& type, const std::string& id) {
      hub->EarnTicket(amount, type, id);
    };
    show.hooks.spendTicket = [hub](int amount, const std::string& type, const std::string& id) {
      hub->SpendTicket(amount, type, id);
    };
    // The hub tells the show when a new event day starts; `s` is the component on this panel, so
    // the hub must not use the hook after the panel is gone.
    hub->hooks.startNewEventDay = [s] { s->StartNewEventDay(); };
  }
  show.hooks.customClients = [] {
    // Hands out a copy of the player's dogs, or an empty list while there is no manager, which the
    // show treats like a player without dogs.
    return ClientManager::instance != nullptr ? ClientManager::instance->customClients : std::vector<ClientProfile>{};
  };
  show.hooks.participantLabel = [&tables](const ClientProfile& dog) { return ParticipantLabel(dog, tables); };
  // The participant's portrait on the start view and in the intro's rosette.
  scenes::PortraitLibrary* portraits = context.portraits;
  engine::Object* introPortrait = overlay.Find("Views/Intro/Portrait");
  engine::Object* introPaw = overlay.Find("Views/Intro/Paw");
  engine::Object* startPortrait = overlay.Find("Views/Start/Participant/Card/Portrait");
  // Stored in hooks that outlive this function, so the node pointers are captured by value. A null
  // dog means that there is none to show. Nodes that the path search did not find are null and are
  // skipped.
  auto showPortrait = [portraits, &tables, introPortrait, introPaw, startPortrait](const ClientProfile* dog) {
    std::string key;
    if (dog != nullptr && dog->type >= 0 && dog->type < static_cast<int>(tables.types.size())) {
      // The key is the model's name, a dash and the variation, so a model called "corgi" with
      // variation 2 gives "corgi-2". With no dog, or a type outside the table, it stays empty.
      key = tables.types[static_cast<size_t>(dog->type)].model + "-" + std::to_string(dog->variation);
    }
    // One answer decides all three nodes: both portraits show or both hide, and the paw does the
    // opposite. Asking Has first means that Get is called just for pictures the library holds.
    const bool has = portraits != nullptr && !key.empty() && portraits->Has(key);
    for (engine::Object* o : {introPortrait, startPortrait}) {
      if (o == nullptr) continue;
      o->SetActive(has);
      if (has) o->GetComponent<engine::Image>()->SetSprite(portraits->Get(key));
    }
    if (introPaw != nullptr) introPaw->SetActive(!has);
  };
  show.hooks.dressStageDog = [dress = stage.dress, showPortrait](const ClientProfile& dog) {
    showPortrait(&dog);
    // The stage may come without a way to dress its dog; the portraits change all the same.
    if (dress) dress(dog);
  };
  kit::Bind(o, panel.onShow, [showPortrait] {
    const ClientManager* guests = ClientManager::instance;
    // At each opening the first of the player's dogs is shown, or the paw when there are none,
    // until dressStageDog reports another choice.
    showPortrait(guests != nullptr && !guests->customClients.empty() ? &guests->customClients.front() : nullptr);
  });
  // While the show is open the hotel's camera neither drags nor takes taps, and its dogs keep quiet; both
  // wake after the interface is built, so they are told at the first opening.
  // The hotel's signs and room names lie on the interface under the panels: they go while the show is open.
  auto hidden = std::make_shared<std::vector<engine::Object*>>();
  engine::Object* root = &canvasRoot;
  show.hooks.showOpened = [open = stage.open, self, hidden, root, manager](bool opened) {
    if (opened) {
      hidden->clear();
      for (engine::Object* child : root->Children()) {
        // The signs and names come before the in-game panel among the canvas's children, so the
        // walk stops there and leaves everything after it alone.
        if (manager->panelInGame != nullptr && child == &manager->panelInGame->GetObject()) break;
        // Signs that are already off are not written down. If A is on and B is off when the show
        // opens, only A is stored, and closing puts A back without also switching B on.
        if (child->GetComponent<Panel>() != nullptr || !child->ActiveSelf()) continue;
        child->SetActive(false);
        hidden->push_back(child);
      }
    } else {
      for (engine::Object* child : *hidden) child->SetActive(true);
      hidden->clear();
    }
    if (CameraController* camera = CameraController::instance; camera != nullptr && !camera->hooks.dogShowOpen) {
      // Set once, at the first opening that finds a camera. It asks the UI manager each time it is
      // called, so it also gives the right answer after the show closes and nothing has to be
      // undone.
      camera->hooks.dogShowOpen = [self] { return UIManager::IsActive(self); };
    }
    if (AudioManager* audio = AudioManager::instance; audio != nullptr && !audio->dogShowOpen) {
      audio->dogShowOpen = [self] { return UIManager::IsActive(self); };
    }
    if (open) open(opened);
  };
  show.hooks.designEvent = [](const std::string& name) { AnalyticsManager::Event(name); };
  show.hooks.closeShow = [manager, self] {
    // The remembered panel is cleared before the hide, and the in-game panel is then shown by
    // name, so the show always closes to the hotel's screen.
    manager->panelBefore = nullptr;
    manager->Hide(self);
    manager->Show(manager->panelInGame);
  };
  // With nothing stored, the sound counts as being at `kVolumeLevels`.
  show.hooks.storedVolumeSound = [] { return Cache::LoadInt(kVolumeKey, AudioManager::kVolumeLevels); };
  show.hooks.slideVolumeSound = [manager](float level) {
    if (manager->panelSettings == nullptr) return;
    // Goes through the settings panel so that a change made in the show runs through the same code
    // as its own slider. The panel is looked up at the call because it may be built after this
    // one; without it, nothing happens.
    if (auto* settings = manager->panelSettings->GetObject().GetComponent<PanelSettings>())
      settings->SlideVolumeSound(level);
  };
  show.hooks.switchAdWatchButtons = [manager] { manager->SwitchAdWatchButtonsAsync(); };
  show.hooks.panelWidth = [] { return W; };
  // The trophy opens the whole board of the live challenge on the tab the standings show; closing it comes
  // back to the show.
  show.hooks.showLeaderboard = [manager, s, self](const std::string&) {
    const LeaderboardGroup* standings = s->intro.leaderboardGroupIntro;
    if (standings == nullptr) return;
    LeaderboardRequest request;
    request.title = "DOG SHOW";
    request.tabs = ShowLeaderboardTabs(*s);
    // Opens on the tab the player is looking at in the small board; this works because
    // ShowLeaderboardTabs keeps that board's order.
    request.selected = standings->selected;
    request.closeTo = self;
    OpenLeaderboard(*manager, request);
  };
  // Hooked to the panel's hiding and not to a button, so the games stop by whichever way the panel
  // closes.
  kit::Bind(o, panel.onHide, [s] { s->StopGames(); });
  if (ads != nullptr) {
    // The other half of the ad buttons: they ask for a video under a placement, and the reward for
    // it comes back through these two hooks.
    ads->hooks.dogShowFreeTry = [s] { s->GetFreeTry(); };
    ads->hooks.dogShowSecondChance = [s] { s->ActivateSecondChance(); };
  }
  // The button on the main screen asks the hub to open the show instead of showing the panel
  // itself.
  kit::Bind(*screen.dogShow.object, screen.dogShow.button->onClick, [h = &hubRef] { h->ShowEvent(); });

  // Hands over the panels already known together with this one. `panelEvent` is set last, when the
  // panel is complete and its hooks are in place.
  std::vector<Panel*> panels = ui.allPanels;
  panels.push_back(&panel);
  ui.AdoptPanels(std::move(panels));
  ui.panelEvent = &panel;
  return show;
}

}  // namespace paw::panels
