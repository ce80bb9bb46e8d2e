// The marketing boost panel: a megaphone on a burst of light, a cream box that tells what a video does,
// the ladder of multipliers (one column per tier, rising) with the time left, and the video button.
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/core/cache.h"
#include "game/core/extensions.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/bonus_overlay.h"
#include "game/services/ads_manager.h"
#include "game/tables/game_tables.h"
#include "game/ui/panel.h"
#include "game/ui/panel_boost.h"
#include "game/ui/progress.h"
#include "game/ui/ui_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/panels/reward_panels.h"

namespace paw::panels {

namespace {

using kit::Tone;
constexpr float W = kit::kScreenWidth;
constexpr float H = kit::kScreenHeight;
constexpr uint32_t kSheetTop = 0xFF7A4C, kSheetBottom = 0x9A1A62;
constexpr glm::vec2 kBoxSize{1000, 880};
constexpr float kBoxCentreFromTop = 1090;
// Column i is kColumnBase + kColumnStep * (i + 1) high, so the first three are 205, 220 and 235.
// The columns share one floor, which is what makes their tops read as a rising ladder.
constexpr float kColumnWidth = 105, kColumnBase = 190, kColumnStep = 15, kColumnFloor = -15;
// Distance between the centres of neighbouring columns; with columns 105 wide it leaves a gap of
// 20. Seven tiers take 6 * 125 + 105 = 855 of the 900 wide ladder well, while an eighth would need
// 980, so a longer table calls for a smaller step.
constexpr float kTierStep = 125;
constexpr uint32_t kGold = 0xFFC23A, kDim = 0x4A2F86, kLive = 0xFFF4A0;
constexpr float kAdditiveFull = 3600, kNonAdditiveFull = 7200;  // seconds the meters show as full
constexpr std::string_view kTierKey = "MarketingBoostTier";

// Layout heights here are counted down from the top of the screen, but canvas y grows upward, so
// the y is flipped against H.
glm::vec2 FromTop(float x, float y) { return {x, H - y}; }

// One tier: a recessed column whose fill lights up, its multiplier above it, a link to the next.
PanelBoost::Multiplier BuildTier(engine::Object& ladder, int i, float rate, int count) {
  // Centres the row on x = 0 for odd and even counts alike. Five tiers run from -250 to 250; four
  // run from -187.5 to 187.5, which is why count - 1 becomes a float before it is halved.
  const float x = kTierStep * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
  const float height = kColumnBase + kColumnStep * static_cast<float>(i + 1);
  PanelBoost::Multiplier tier;
  tier.rate = rate;
  // The last tier has no right-hand neighbour, so it gets no link and its imageConnection is not
  // assigned. The link is centred half a step to the right and is 40 wide over a gap of 20, so it
  // reaches 10 into the column on either side.
  if (i + 1 < count) {
    engine::Shape& link = kit::ShapeNode(ladder, "Link" + std::to_string(i),
                                         kit::At({0.5f, 0.5f}, {x + kTierStep / 2, kColumnFloor + 40}, {40, 18}),
                                         kit::PillStyle(0xFFFFFF, 0xFFFFFF, kit::colour::kInk, 3));
    tier.imageConnection = &link;
  }
  // The pivot is at the bottom middle, so the extra height of later tiers goes upward and the
  // floor stays level.
  engine::RectTransform& column =
      kit::Node(ladder, "Tier" + std::to_string(i),
                {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {x, kColumnFloor}, {kColumnWidth, height}});
  tier.objectRT = &column;
  kit::Well(column.GetObject(), "Well", kit::Fill(), 0.6f);
  engine::ShapeStyle fill = kit::PillStyle(0xFFFFFF, 0xFFFFFF, kit::colour::kInk, 4);
  // Inset by 6 on all sides so that the rim of the well stays visible around the fill.
  tier.imageFill = &kit::ShapeNode(column.GetObject(), "Fill", kit::Fill({6, 6, 6, 6}), fill);
  kit::Icon(column.GetObject(), "Icon", "cash", kit::At({0.5f, 0}, {0, 14}, {56, 56}));
  tier.textMultiplier =
      &kit::Label(column.GetObject(), "Rate", GameManager::JoinStrings("x", rate),
                  kit::At({0.5f, 1}, {0, 58}, {kColumnWidth + 20, 52}), kit::OnColour(kit::type::kHeading - 12));
  return tier;
}

// Builds the additive mode's picture and hands PanelBoost the pointers to it: the marker, the
// tiers in table order and the pop. An empty tier table gives a ladder without columns.
void BuildLadder(engine::Object& box, PanelBoost& boost, const BoostTable& table) {
  engine::Shape& well = kit::Well(box, "Ladder", kit::At({0.5f, 1}, {0, -250}, {900, 360}), 0.55f);
  // Marker, tiers and pop are all descendants of this well, so this single entry switches the
  // whole ladder on or off with the mode.
  boost.objectsAdditive.push_back(&well.GetObject());
  // A node of zero size, so its children's offsets are all measured from one point, 150 below the
  // middle of the well.
  engine::RectTransform& origin = kit::Node(well.GetObject(), "Tiers", kit::At({0.5f, 0.5f}, {0, -150}, {0, 0}));
  engine::Object& ladder = origin.GetObject();
  // The marker behind the highest reached tier.
  engine::ShapeStyle marker = kit::PillStyle(kLive, kGold, kit::colour::kInk, 0);
  // Replaces the pill's own radius. The marker is 125 wide, one full tier step, and so shows 10 on
  // either side of a 105 wide column; its bottom at -25 is 10 below the column floor.
  marker.radius = 30;
  marker.faceTop = kit::Hex(kLive, 0.35f);
  marker.faceBottom = kit::Hex(kGold, 0.15f);
  engine::Shape& mark =
      kit::ShapeNode(ladder, "Marker", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, -25}, {125, 225}}, marker);
  boost.indicatorActiveRT = &mark.Rect();
  // multiplierTiers keeps the table's order, so an index means the same tier in both.
  const int count = static_cast<int>(table.multiplierTiers.size());
  for (int i = 0; i < count; ++i)
    boost.multiplierTiers.push_back(BuildTier(ladder, i, table.multiplierTiers[i].rate, count));
  // The burst over the pulsing tier.
  engine::ShapeStyle ring = kit::PillStyle(0xFFFFFF, 0xFFFFFF, kLive, 6);
  // Clears both face colours, alpha included, so the column under the pop is not covered by a
  // white face.
  ring.faceTop = ring.faceBottom = glm::vec4(0);
  engine::Shape& pop = kit::ShapeNode(
      ladder, "Pop", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, kColumnFloor}, {kColumnWidth, 110}}, ring);
  // Starts disabled; boost receives both the rect, for moving or scaling it, and the shape, for
  // showing it.
  pop.SetEnabled(false);
  boost.pop = &pop.Rect();
  boost.popImage = &pop;
}

}  // namespace

// Creates the panel, fills it for both modes, shows the parts of the mode the table asks for, then
// wires the hooks and registers the panel with the UIManager. w.tables must be set because it is
// read at once; w.hub and w.ads may be null, and their hooks are then not installed.
PanelBoost& BuildBoostPanel(engine::Object& canvasRoot, UIManager& ui, const RewardPanelsWiring& w) {
  Panel& panel = MakePanel(canvasRoot, "PanelMarketingCampaign");
  panel.animationsShow = Panel::FadeInAnimations();
  panel.animationsHide = Panel::FadeOutAnimations();
  engine::Object& o = panel.GetObject();
  PanelBoost& boost = o.AddComponent<PanelBoost>();
  const BoostTable& table = w.tables->boost;
  // The mode is copied onto the component, and the hooks below read it from there, so they don't
  // need the table after the build.
  boost.marketingBoostIsAdditive = table.marketingBoostIsAdditive;
  boost.colorEnabled = kit::Hex(kGold);
  boost.colorDisabled = kit::Hex(kDim);
  boost.colorInProgress = kit::Hex(kLive);

  UIManager* manager = &ui;
  Panel* self = &panel;
  // panelInGame is looked up when the sheet is closed, not now, so the in-game panel may be built
  // after this one.
  kit::Sheet(o, kSheetTop, kSheetBottom, "MARKETING", [manager, self] {
    manager->Hide(self);
    manager->Show(manager->panelInGame);
  });
  engine::Object& f = kit::Frame(o);
  const glm::vec2 hero = FromTop(W / 2, 470);
  // SpriteNode can return null, and the panel then simply has no rays.
  if (engine::Image* rays = kit::SpriteNode(f, "Rays", kit::Centre(hero, {620, 620}), "rays")) {
    rays->SetColor(kit::Hex(0xFFE08A, 0.35f));
  }
  kit::Icon(f, "Megaphone", "megaphone", kit::Centre(hero, {230, 230}));

  // With its centre 1090 from the top the box spans 650 to 1530. The rays reach down to 470 + 310
  // = 780, so they overlap its upper 130.
  engine::Shape& box = kit::Box(f, "Box", kit::Centre(FromTop(W / 2, kBoxCentreFromTop), kBoxSize), 56);
  boost.mainBoxRT = &box.Rect();
  engine::Object& b = box.GetObject();
  kit::Label(b, "Heading", "Advertise your hotel", kit::At({0.5f, 1}, {0, -40}, {900, 70}),
             kit::OnCream(kit::type::kHeading), kit::Hex(kit::colour::kTextOnCream));
  engine::TextFormat body = kit::OnCream(kit::type::kSecondary);
  body.wrap = true;
  engine::Text& line = kit::Label(b, "Body",
                                  table.marketingBoostIsAdditive
                                      ? "Each video fills the timer to an hour and raises your income one step."
                                      : "Each video adds 15 minutes of double income, up to two hours.",
                                  kit::At({0.5f, 1}, {0, -110}, {880, 100}), body, kit::Hex(kit::colour::kSecondary));
  (void)line;
  BuildLadder(b, boost, table);

  // The non-additive mode's picture: one big x2.
  engine::Text& x2 = kit::Label(b, "Double", kit::IconMarkup("cash") + " x2", kit::At({0.5f, 1}, {0, -300}, {600, 200}),
                                kit::OnColour(kit::type::kScore), kit::Hex(kit::colour::kSun));
  boost.objectsNonAdditive.push_back(&x2.GetObject());

  // Both meters are built in the same spot and one is hidden below. Since both exist in either
  // mode, the refresh hook can use the pointer for its mode without a null check.
  kit::BarParts additive = kit::Bar(b, "TimeAdditive", kit::At({0.5f, 0}, {0, 200}, {820, 64}), Tone::Gold, "EXPIRED");
  kit::BarParts nonAdditive =
      kit::Bar(b, "TimeNonAdditive", kit::At({0.5f, 0}, {0, 200}, {820, 64}), Tone::Gold, "EXPIRED");
  boost.timeMeterAdditive = additive.bar;
  boost.timeMeterNonAdditive = nonAdditive.bar;
  boost.objectsAdditive.push_back(&additive.bar->GetObject());
  boost.objectsNonAdditive.push_back(&nonAdditive.bar->GetObject());

  PanelBoost* p = &boost;
  kit::ButtonParts video = kit::ToneButton(
      b, "ButtonVideo", kit::At({0.5f, 0}, {0, 44}, {560, 132}), Tone::Green, "Get <sprite name=cash> x2",
      [p] { p->ShowAd(); }, kit::type::kButton + 6);
  kit::Badge(*video.object, "AD", Tone::Purple, 64);
  boost.buttonDescriptionTexts.push_back(video.label);
  boost.buttonAnimateScripts.push_back(video.animate);
  // The placement name has to belong to the chosen mode, so it comes from the same flag as the
  // parts shown below.
  ui.rewardButtonGroups.push_back(
      {std::string(table.marketingBoostIsAdditive ? PanelBoost::kAdditivePlacement : PanelBoost::kNonAdditivePlacement),
       1, video.object});
  // The two lists get opposite states from one flag: in additive mode the ladder and its meter are
  // on, and the big x2 and its meter are off.
  for (engine::Object* part : boost.objectsAdditive) {
    if (part != nullptr) part->SetActive(table.marketingBoostIsAdditive);
  }
  for (engine::Object* part : boost.objectsNonAdditive) {
    if (part != nullptr) part->SetActive(!table.marketingBoostIsAdditive);
  }
  if (!table.marketingBoostIsAdditive) boost.buttonDescriptionTexts.front()->SetText("Add 15 mins");

  // The hub's side: its refresh, the saved tier, the video, the meters after each refresh and the banner
  // and the ladder after a grant.
  GameManager* hub = w.hub;
  AdsManager* ads = w.ads;
  // Without a hub the meters keep their initial EXPIRED text, because nothing here refreshes them.
  if (hub != nullptr) {
    boost.hooks.refreshMarketingBoost = [hub] { hub->RefreshMarketingBoost(); };
    // The hook already installed is kept and called first, then the meters are updated. Views that
    // set this hook directly must therefore be built before this panel; a later plain assignment
    // would drop the meters.
    auto hudViews = hub->hooks.refreshMarketingBoostViews;
    hub->hooks.refreshMarketingBoostViews = [hudViews, hub, p] {
      if (hudViews) hudViews();
      // The count is taken as seconds, to match the full values: 1800 left is half of the additive
      // meter's 3600 but a quarter of the other's 7200. Zero or less shows EXPIRED.
      const float remaining = static_cast<float>(hub->boosts.marketingBoostTimeRemaining.count());
      const std::string text = remaining > 0
                                   ? Extensions::ToStringShort(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         hub->boosts.marketingBoostTimeRemaining))
                                   : "EXPIRED";
      if (p->marketingBoostIsAdditive) {
        p->timeMeterAdditive->SetProgress(text, remaining / kAdditiveFull);
      } else {
        p->timeMeterNonAdditive->SetProgress(text, remaining / kNonAdditiveFull);
      }
    };
    hub->hooks.marketingBoostGranted = [hub, manager, self, p] {
      // A closed panel can wait, since opening it runs Prepare through onShow; an open one must be
      // redrawn now to show the new tier.
      if (UIManager::IsOpen(self)) p->Prepare();
      if (BonusOverlay* banner = manager->bonusOverlay) {
        // The additive banner names the multiplier, read from the economy when the grant is
        // reported; the other mode has a fixed effect and needs no text.
        if (p->marketingBoostIsAdditive) {
          banner->Show(banner->bonusMarketingBoostAdditive,
                       GameManager::JoinStrings("INCOME x", hub->economy.marketingBoost), 1);
        } else {
          banner->Show(banner->bonusMarketingBoost, 1);
        }
      }
    };
  }
  // Read from the cache at each call, so it follows later saves; 0 is the answer when nothing is
  // stored.
  boost.hooks.storedTier = [] { return Cache::LoadInt(kTierKey, 0); };
  if (ads != nullptr)
    boost.hooks.showRewardedAd = [ads](const std::string& placement) { ads->ShowRewardedAd(placement); };
  // The audio manager is checked at the time of the sound, so it may be created after this panel
  // or be absent.
  boost.hooks.sound = [](int index, float volume) {
    if (AudioManager::instance != nullptr) AudioManager::instance->SoundWithIndex(index, volume);
  };
  kit::Bind(o, panel.onShow, [p] { p->Prepare(); });

  // AdoptPanels is given the complete list, so the existing panels are copied and this one is
  // added at the end.
  std::vector<Panel*> panels = ui.allPanels;
  panels.push_back(&panel);
  ui.AdoptPanels(std::move(panels));
  ui.panelMarketingCampaign = &panel;
  return boost;
}

}  // namespace paw::panels
