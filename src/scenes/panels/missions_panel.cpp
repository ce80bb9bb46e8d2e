// The missions panel: four mission boxes under the plaque (a ring with the mission's picture, its two
// lines, its count, and a CLAIM button with the gems), the mission pack's banner below them (the pack, its
// title and the bar of the four missions, or its claim button once all four are done), and the close
// button. A completed box turns green with a tick and a green claim.
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/collection/card_manager.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/earn_effect.h"
#include "game/tables/game_tables.h"
#include "game/ui/panel.h"
#include "game/ui/panel_missions.h"
#include "game/ui/progress.h"
#include "game/ui/ui_manager.h"
#include "game/world/generator.h"
#include "scenes/hud/main_screen.h"
#include "scenes/panels/collection_panels.h"
#include "scenes/panels/progression_panels.h"
#include "scenes/world/rooms.h"

namespace paw::panels {

namespace {

using kit::Tone;
constexpr float W = kit::kScreenWidth;
constexpr float H = kit::kScreenHeight;
constexpr uint32_t kSheetTop = 0xF2713F, kSheetBottom = 0xB0245E;  // sunset orange into raspberry
constexpr glm::vec2 kBoxSize{1000, 232};
constexpr float kRing = 184;
constexpr glm::vec2 kClaimSize{216, 150};
// This is measured to the banner's middle, since its pivot is centred: at 282 high it covers 1465
// to 1747 below the top edge.
constexpr float kPackBannerFromTop = 1606;
constexpr glm::vec2 kPackBannerSize{1000, 282};
constexpr uint32_t kDoneTop = 0xE4FFD2, kDoneBottom = 0xB9F09A, kDoneLine = 0x3E9A2A;

// The picture of a mission while open: the room it names, or the bonus coins, or the renovation star.
std::string IconOf(const Mission& mission, const GameTables* tables) {
  // Dividend and prestige missions are settled before typeInt is read, because only the remaining
  // types use it as a room number.
  if (mission.type == MissionType::Dividend) return kit::IconMarkup("cash-pile");
  if (mission.type == MissionType::Prestige) return kit::IconMarkup("star");
  // Room numbers count from 1, so typeInt 1 picks rooms[0]. A typeInt of 0 gives -1 and one past
  // the table's end fails the bound; both fall through to the general missions picture, as does a
  // null table.
  const int place = mission.typeInt - 1;
  if (tables != nullptr && place >= 0 && place < static_cast<int>(tables->rooms.size()))
    return kit::IconMarkup(rooms::IconSprite(tables->rooms[place].name));
  return kit::IconMarkup("missions");
}

// Builds one box and hands its parts to a BoxMission as pointers, so that PanelMission can refill
// the same nodes for each new mission. The view, its click handler and its icon picker keep raw
// pointers to the panel and the tables, which must therefore outlive the box.
BoxMission& BuildBox(engine::Object& list, PanelMission& panel, const GameTables* tables, int index) {
  engine::RectTransform& slot = kit::Node(
      list, "BoxMission" + std::to_string(index),
      kit::Place{
          {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, PanelMission::kBoxTop - PanelMission::kBoxStep * index}, kBoxSize});
  engine::Object& o = slot.GetObject();
  engine::CanvasGroup& group = o.AddComponent<engine::CanvasGroup>();
  engine::Shape& box = kit::Box(o, "Box", kit::Fill(), 48);
  BoxMission& view = o.AddComponent<BoxMission>();
  view.panelMission = &panel;
  view.group = &group;
  view.rect = &slot;
  // The picker runs later, whenever a mission needs its picture, so it captures the tables'
  // address rather than a picture chosen now.
  view.iconOf = [tables](const Mission& m) { return IconOf(m, tables); };
  view.iconCheckmark = kit::IconMarkup("tick");

  const float midY = kBoxSize.y / 2;
  engine::ShapeStyle disc;
  disc.radius = engine::ShapeStyle::kPill;
  disc.faceTop = disc.faceBottom = glm::vec4(1);
  kit::ShapeNode(o, "Disc", kit::Centre({28 + kRing / 2, midY}, glm::vec2(kRing - 30)), disc);
  // The ring's middle is at 28 + 184 / 2 = 120 from the left, shared by the white disc and the
  // picture. The disc is 154 wide against the ring's 184, so its edge stays 15 inside the ring's
  // outer one.
  kit::RingParts ring = kit::Ring(o, "Ring", {28 + kRing / 2, midY}, kRing, Tone::Gold, "");
  view.progressBar = ring.ring;
  view.iconMission = &kit::Icon(o, "Icon", "missions", kit::Centre({28 + kRing / 2, midY}, {118, 118}));

  const float textLeft = 28 + kRing + 30;
  // The text gets what the ring and the claim button leave: it starts at 28 + 184 + 30 = 242 and
  // is 1000 - 242 - 216 - 50 = 492 wide. It thus ends at 734, 22 short of the button's left edge
  // at 756.
  const float textWidth = kBoxSize.x - textLeft - kClaimSize.x - 50;
  engine::TextFormat lines = kit::OnCream(kit::type::kBody + 2);
  lines.align = engine::TextAlign::kLeft;
  lines.bold = true;
  lines.wrap = true;
  view.textMission = &kit::Label(o, "Text", "", kit::At({0, 1}, {textLeft, -22}, {textWidth, 120}), lines,
                                 kit::Hex(kit::colour::kTextOnCream));
  // Wide enough for "100 / 100" with room at its rounded ends; longer counts shrink inside them.
  engine::Shape& chip = kit::ShapeNode(o, "Count", kit::At({0, 0}, {textLeft, 26}, {220, 62}), kit::WellStyle(0.12f));
  view.textProgress = &kit::Label(chip.GetObject(), "Label", "0 / 1", kit::Fill({20, 0, 20, 0}),
                                  kit::OnCream(kit::type::kBody), kit::Hex(kit::colour::kTextOnCream));

  kit::ButtonParts claim = kit::ToneButton(o, "ButtonClaim", kit::At({1, 0.5f}, {-28, 0}, kClaimSize), Tone::Green, "");
  engine::TextFormat word = kit::OnColour(kit::type::kCaption + 4, kit::ColoursOf(Tone::Green).line);
  engine::Text& claimWord =
      kit::Label(*claim.object, "Word", "CLAIM", kit::At({0.5f, 1}, {0, -14}, {kClaimSize.x, 40}), word);
  // The gem and the number sit side by side about the button's middle at 108: the gem covers 40 to
  // 104 and the number starts at 110, aligned left so that a longer reward grows away from the
  // gem.
  kit::Icon(*claim.object, "Gem", "gem", kit::Centre({kClaimSize.x / 2 - 36, 58}, {64, 64}));
  engine::TextFormat reward = kit::OnColour(kit::type::kHeading + 4, kit::ColoursOf(Tone::Green).line);
  reward.align = engine::TextAlign::kLeft;
  view.textReward =
      &kit::Label(*claim.object, "Reward", "5", kit::At({0, 0}, {kClaimSize.x / 2 + 2, 24}, {90, 70}), reward);
  view.buttonClaim = claim.object;
  BoxMission* self = &view;
  kit::Bind(*claim.object, claim.button->onClick, [self] { self->panelMission->ClaimReward(*self); });

  engine::Shape* face = &box;
  kit::ButtonParts claimParts = claim;
  engine::Shape* arc = ring.ring->progressArc;
  engine::Shape* countChip = &chip;
  std::vector<engine::Text*> claimTexts = {&claimWord, view.textReward};
  // Switches the box between its open and completed looks. Each property is set for both values of
  // `done`, because a box that turned green must go back to the open look when it takes its next
  // mission. The pointers are captured by value, since the locals holding them end with BuildBox.
  view.showComplete = [face, claimParts, arc, countChip, claimTexts](bool done) mutable {
    // The claim's words take the line of its tone: green when it can be pressed, grey when locked.
    for (engine::Text* text : claimTexts) {
      // The whole format is read, changed and set back, so the size and alignment given at
      // building survive; the same is done with the arc's style below.
      engine::TextFormat f = text->Style();
      f.outlineColor = f.dropColor = kit::Hex(kit::ColoursOf(done ? Tone::Green : Tone::Grey).line);
      text->SetStyle(f);
    }
    engine::ShapeStyle style = done ? kit::BoxStyle(kDoneTop, kDoneBottom, 48) : kit::BoxStyle();
    if (done) style.outlineColour = kit::Hex(kDoneLine);
    face->SetStyle(style);
    kit::SetLocked(claimParts, Tone::Green, !done);
    claimParts.button->SetInteractable(done);
    engine::ShapeStyle ring = arc->Style();
    const kit::ToneColours& t = kit::ColoursOf(done ? Tone::Green : Tone::Gold);
    ring.faceTop = kit::Hex(t.top);
    ring.faceBottom = kit::Hex(t.bottom);
    arc->SetStyle(ring);
    countChip->SetStyle(done ? kit::PillStyle(0x2F8A2A, 0x257A22, 0x2F8A2A, 0) : kit::WellStyle(0.12f));
    // The count's text is found by the name it was built with. Renaming that node without changing
    // this lookup would leave its colour as it was, with no error.
    if (auto* label = countChip->GetObject().Find("Label")) {
      if (auto* text = label->GetComponent<engine::Text>())
        text->SetColor(done ? glm::vec4(1) : kit::Hex(kit::colour::kTextOnCream));
    }
  };
  return view;
}

// Builds the pack's picture on the left and, to its right, two views sharing one place: the
// progress bar and the claim button. The panel gets pointers to both and to the picture.
void BuildPackBanner(engine::Object& o, PanelMission& panel) {
  engine::ShapeStyle banner = kit::WellStyle(0.45f, 44);
  banner.outlineColour = glm::vec4(1, 1, 1, 0.25f);
  banner.outlineWidth = 4;
  engine::Shape& back =
      kit::ShapeNode(o, "MissionPack",
                     kit::Place{{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -kPackBannerFromTop}, kPackBannerSize}, banner);
  engine::Object& b = back.GetObject();
  if (engine::Image* rays = kit::SpriteNode(b, "Rays", kit::Centre({150, kPackBannerSize.y / 2}, {520, 520}), "rays")) {
    rays->SetColor(kit::Hex(0xFFC640, 0.25f));
    // The rays are only decoration, so they are kept from catching touches.
    rays->SetRaycastTarget(false);
  }
  engine::RectTransform& pack = kit::Node(b, "Pack", kit::Centre({150, kPackBannerSize.y / 2 + 6}, {200, 290}));
  kit::SpriteNode(pack.GetObject(), "Picture", kit::Fill(), "pack-mission");
  panel.missionPackRT = &pack;

  // The middle of the room right of the picture: 300 + 700 / 2 = 650.
  const float textX = 300 + (kPackBannerSize.x - 300) / 2;
  engine::TextFormat title = kit::OnColour(kit::type::kHeading + 6);
  kit::Label(b, "Title", "MISSION PACK", kit::Centre({textX, kPackBannerSize.y - 60}, {620, 70}), title,
             kit::Hex(kit::colour::kSun));
  engine::RectTransform& progress = kit::Node(b, "Progress", kit::Fill({300, 0, 0, 100}));
  kit::Label(progress.GetObject(), "Description", "Complete all 4 missions to win it!",
             kit::Centre({(kPackBannerSize.x - 300) / 2, 130}, {640, 50}), kit::OnColour(kit::type::kBody - 2));
  // Positions here count from Progress's own left edge, 300 into the banner, so 350 matches the
  // title's 650. The bar's total follows kActiveMissions, but its milestones and the 4 in the
  // description are written out, so changing that number means changing all three.
  panel.progressBarMissionPack =
      &kit::MilestoneBar(progress.GetObject(), "Bar", kit::Centre({(kPackBannerSize.x - 300) / 2 - 10, 56}, {540, 64}),
                         kActiveMissions, {{1, 0}, {2, 0}, {3, 0}, {4, 0}});
  panel.progressMissionPack = &progress.GetObject();
  PanelMission* owner = &panel;
  kit::ButtonParts claim = kit::ToneButton(b, "ButtonMissionPack", kit::Centre({textX, 90}, {440, 124}), Tone::Green,
                                           "CLAIM PACK", [owner] { owner->ClaimMissionPack(); });
  // Hidden at first, so the banner opens on the progress bar and not on both at once.
  claim.object->SetActive(false);
  panel.buttonMissionPack = claim.object;
}

// Connects the panel to the game through its hooks, so that PanelMission needs no direct access to
// the hub, the audio or the generators. Hooks that depend on a null hub or audio are left unset.
void WireMissions(PanelMission& panel, UIManager& ui, Panel& self, const hud::MainScreen& screen,
                  const ProgressionWiring& w) {
  GameManager* hub = w.hub;
  UIManager* manager = &ui;
  AudioManager* audio = w.audio;
  if (w.tables != nullptr) {
    panel.missions = w.tables->missions;
    for (const PackTypeClass& pack : w.tables->packTypes)
      if (pack.type == PackType::Mission) panel.missionPackDrops = pack.drops;
  }
  // Takes a fresh snapshot of the game on each call. The buffer belongs to the closure, so it
  // outlives the call and keeps its capacity, and the next call clears and refills it.
  panel.hooks.world = [hub, rooms = std::vector<MissionRoom>()]() mutable {
    rooms.clear();
    if (!Generator::generators.empty()) {
      // Live generators come first, as they hold the current values; the cached states stand in
      // while no generator exists. With neither, the list of rooms is empty.
      for (const Generator* g : Generator::generators) rooms.push_back({g->unlocked, g->level, g->stack, g->time});
    } else if (Cache::instance != nullptr) {
      for (const auto& s : Cache::instance->generatorStates) rooms.push_back({s.unlocked, s.level, s.stack, s.time});
    }
    MissionWorld world;
    world.rooms = rooms;
    if (hub != nullptr) {
      world.currentLevel = hub->economy.currentPrestige;
      world.dividendsAndInstantCash = hub->collected.dividendsCollected + hub->collected.instantCashCollected;
    }
    return world;
  };
  if (hub != nullptr) {
    // Clears the hub's whole collected record, which is where the snapshot above reads its
    // dividends and instant cash.
    panel.hooks.resetCounters = [hub] { hub->collected = {}; };
    panel.hooks.earnGem = [hub](int gems) { hub->EarnGem(gems, "Mission", "MissionComplete"); };
  }
  // Read once here, so the main screen's effect must already be set when the panel is wired. The
  // hook ignores the object it is given.
  EarnEffect* gems = screen.earnEffectGem;
  panel.hooks.gemEffect = [gems](engine::Object&) {
    if (gems != nullptr) gems->Animate();
  };
  panel.hooks.showMessage = [manager](const std::string& text) { manager->ShowMessage(text); };
  // The panel is built with the scene, so the clock's time now is the scene's start.
  panel.hooks.secondsSinceLoad = [loaded = engine::World::Current().GetClock().UnscaledTime()] {
    return static_cast<float>(engine::World::Current().GetClock().UnscaledTime() - loaded);
  };
  if (audio != nullptr) panel.hooks.soundBoost = [audio] { audio->SoundBoost(); };
  panel.hooks.random = [](int from, int to) { return engine::World::Current().GetRandom().Range(from, to); };
  // Until the first icon dog is collected, every mission pack holds an icon card.
  panel.hooks.hasFirstIconCard = [] {
    return CardManager::instance != nullptr && CardManager::instance->GetCardCount(kFirstIconCard) > 0;
  };
  // The claimed pack opens on the pack screen, which returns here, where the boxes rise with the next four.
  Panel* me = &self;
  // Passes on the address of the caller's list, not a copy.
  panel.hooks.openMissionPack = [manager, me](const std::vector<Drop>& drops) {
    OpenCardPack(*manager, me, PackType::Mission, &drops);
  };
  if (hub != nullptr) {
    // This one runs the other way: the hub calls into the panel. With three missions completed the
    // button's icon gets false, with the fourth true.
    hub->hooks.checkMissions = [owner = &panel, manager] {
      manager->SwitchMissionButtonIcon(owner->GetCompletedMissionCount(false) >= kActiveMissions);
    };
  }
}

}  // namespace

// Builds the nodes, wires them, then loads, and registers the panel last. The returned
// PanelMission belongs to the panel's object.
PanelMission& BuildMissionsPanel(engine::Object& canvasRoot, UIManager& ui, const hud::MainScreen& screen,
                                 const ProgressionWiring& w) {
  Panel& panel = MakePanel(canvasRoot, "PanelMissions");
  panel.animationsShow = Panel::FadeInAnimations();
  panel.animationsHide = Panel::FadeOutAnimations();
  engine::Object& o = panel.GetObject();
  UIManager* manager = &ui;
  Panel* self = &panel;
  kit::Sheet(o, kSheetTop, kSheetBottom, "MISSIONS", [manager, self] {
    manager->Hide(self);
    manager->Show(manager->panelInGame);
  });
  PanelMission& missions = o.AddComponent<PanelMission>();
  // The boxes and the pack are a fixed picture: on a screen taller than 9:16 they keep its middle.
  engine::Object& available = kit::Frame(o, "MissionsAvailable");
  missions.groupMissionsAvailable = &available;
  // The order of pushing is the order of the boxes, so missionBoxes[i] is the one placed at step
  // i.
  for (int i = 0; i < kActiveMissions; ++i)
    missions.missionBoxes.push_back(&BuildBox(available, missions, w.tables, i));
  BuildPackBanner(available, missions);

  engine::Shape& none = kit::Box(o, "MissionsUnavailable", kit::TopCentre({W / 2, H / 2 - 200}, {900, 360}), 48);
  engine::TextFormat body = kit::OnCream(kit::type::kHeading);
  body.wrap = true;
  kit::Label(none.GetObject(), "Text", "Every mission done!\n<size=70%><alpha=#99>New goals are on their way.</size>",
             kit::Fill({50, 40, 50, 40}), body, kit::Hex(kit::colour::kTextOnCream));
  // Starts hidden, as the other group of the pair is the one shown first.
  none.GetObject().SetActive(false);
  missions.groupMissionsUnavailable = &none.GetObject();
  missions.canvasWidth = W;
  missions.canvasHeight = H;

  // Wiring must come first: it fills the mission table, the pack's drops and the hooks, which Load
  // and PrepareMissions then find in place.
  WireMissions(missions, ui, panel, screen, w);
  missions.Load();
  missions.PrepareMissions(false);

  // The manager's list is copied, extended and handed back whole, so the panels registered earlier
  // stay in it.
  std::vector<Panel*> panels = ui.allPanels;
  panels.push_back(&panel);
  ui.AdoptPanels(std::move(panels));
  ui.panelMissions = &panel;
  return missions;
}

}  // namespace paw::panels
