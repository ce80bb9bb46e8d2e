// The main screen's reward buttons as the hub runs them: the three instant-reward tabs (hidden until their
// timers show them, each claimed through its reward video), the speed-boost banner that takes the SPEED
// tab's place while the boost runs, the BOOST button with its multiplier chip and time, and the DAILY
// button with its badge while a day waits to be claimed.
#include <fmt/format.h>

#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/core/extensions.h"
#include "game/core/game_manager.h"
#include "game/services/ads_manager.h"
#include "game/tables/game_tables.h"
#include "game/ui/button_animate.h"
#include "game/ui/panel.h"
#include "game/ui/progress.h"
#include "game/ui/ui_manager.h"
#include "scenes/hud/main_screen.h"

namespace paw::hud {

namespace {

using kit::Tone;
// The tabs hang from the screen's top right; the hub stacks them by heights that count from 896 below the
// top, so the first tab sits 346 below it and each next one 150 lower.
constexpr float kStackOrigin = -896;
constexpr glm::vec2 kTabSize{230, 124};
constexpr float kTabOverhang = 44;
constexpr float kCompleteFromTop = 646;

struct Claim {
  std::string placement;
  kit::ButtonParts tab;
};

// A tab's claim: it plays the placement's video, and waits (not pressable) until the video ends or fails. With
// no video to play, the failed show is all that happens and the tab stays pressable: nothing would ever
// give it back.
void BindClaim(const Claim& claim, AdsManager* ads, UIManager& ui) {
  engine::Object& tab = *claim.tab.object;
  // The claim's mark: a video plays first.
  engine::Object& play = kit::Badge(tab, "AD", Tone::Purple, 50);
  engine::RectOf(play)->SetAnchoredPosition({-214, -10});
  ui.rewardButtonGroups.push_back({claim.placement, 1, &play});
  engine::Button* button = claim.tab.button;
  std::string placement = claim.placement;
  kit::Bind(tab, button->onClick, [ads, button, placement] {
    if (ads == nullptr || !button->Interactable()) return;
    if (ads->IsRewardedAdReady(placement)) button->SetInteractable(false);
    ads->ShowRewardedAd(placement);
  });
  if (ads == nullptr) return;
  kit::Bindings* kept = tab.GetComponent<kit::Bindings>();
  kit::Bindings& bindings = kept != nullptr ? *kept : tab.AddComponent<kit::Bindings>();
  bindings.subscriptions.push_back(
      ads->onRewarded.Subscribe([button](const std::string&) { button->SetInteractable(true); }));
  bindings.subscriptions.push_back(ads->onShowFailed.Subscribe([button] { button->SetInteractable(true); }));
}

GameManager::InstantRewards::Button TabView(const kit::ButtonParts& tab) {
  engine::RectTransform* rect = engine::RectOf(*tab.object);
  tab.object->SetActive(false);
  return {rect, tab.animate, false};
}

// The banner of a running speed boost: a bolt, the time left and its meter, on the SPEED tab's place.
engine::RectTransform& BuildSpeedBanner(engine::Object& hud, GameManager& hub) {
  engine::Shape& banner = kit::ShapeNode(hud, "SpeedBoostBanner",
                                         kit::At({1, 1}, {kTabOverhang, -kCompleteFromTop - kit::TopInset()}, kTabSize),
                                         kit::ButtonStyle(Tone::Purple, kTabSize.y));
  engine::Object& o = banner.GetObject();
  // Only the part left of the overhang shows.
  const float shown = kTabSize.x - kTabOverhang;
  kit::Icon(o, "Icon", "bolt", kit::Centre({shown / 2, 86}, {66, 66}));
  engine::Text& time =
      kit::Label(o, "Time", "5m 0s", kit::At({0, 0}, {10, 32}, {shown - 20, 40}),
                 kit::OnColour(kit::type::kCaption, kit::ColoursOf(Tone::Purple).line), kit::Hex(kit::colour::kSun));
  kit::BarParts meter = kit::Bar(o, "Meter", kit::At({0, 0}, {16, 12}, {shown - 32, 20}), Tone::Gold);
  meter.bar->timeText = nullptr;  // the time stands above the thin meter
  if (meter.label != nullptr) meter.label->GetObject().SetActive(false);
  hub.rewards.speedBoostBottomText = &time;
  hub.rewards.speedBoostTimeMeter = meter.bar;
  o.SetActive(false);
  return *engine::RectOf(o);
}

}  // namespace

void BindRewards(const MainScreen& screen, GameManager& hub, UIManager& ui, AdsManager* ads) {
  GameManager::InstantRewards& r = hub.rewards;
  r.heightOffset = kStackOrigin - kit::TopInset();  // below any cut-out, as the tabs were built
  r.cash = TabView(screen.instantCash);
  r.guests = TabView(screen.instantGuest);
  r.complete = TabView(screen.instantComplete);
  r.adBonusAmountText = screen.instantCash.caption;
  r.instantGuestCountText = screen.instantGuest.caption;
  for (engine::Text* caption : {screen.instantCash.caption, screen.instantGuest.caption}) {
    engine::TextFormat fit = caption->Style();
    fit.autoSize = true;
    fit.minFontSize = kit::type::kChip - 4;
    fit.wrap = false;
    caption->SetStyle(fit);
  }
  r.speedBoostBanner = &BuildSpeedBanner(*screen.instantComplete.object->Parent(), hub);
  BindClaim({std::string(GameManager::kInstantCashPlacement), screen.instantCash}, ads, ui);
  BindClaim({std::string(GameManager::kInstantGuestPlacement), screen.instantGuest}, ads, ui);
  BindClaim({std::string(GameManager::kInstantCompletePlacement), screen.instantComplete}, ads, ui);
  if (ads != nullptr) {
    GameManager* h = &hub;
    ads->hooks.instantCash = [h] { h->GetAdInstantCash(); };
    ads->hooks.instantGuest = [h] { h->GetAdInstantGuest(); };
    ads->hooks.instantComplete = [h] { h->GetAdInstantComplete(); };
  }

  // BOOST: red with "x2" while idle; green with the tier's multiplier and the time left while it runs.
  GameManager* h = &hub;
  engine::Shape* face = screen.boost.face;
  engine::Text* chip = screen.boostChip;
  engine::Text* caption = screen.boost.caption;
  ButtonAnimate* animate = screen.boost.animate;
  const UIManager* manager = &ui;
  const float faceHeight = face->Rect().SizeDelta().y;
  hub.hooks.refreshMarketingBoostViews = [h, face, chip, caption, animate, manager, faceHeight] {
    const auto remaining = h->boosts.marketingBoostTimeRemaining;
    const bool active = remaining > std::chrono::seconds(0);
    engine::ShapeStyle style = kit::ButtonStyle(active ? Tone::Green : Tone::Red, faceHeight);
    style.radius = engine::ShapeStyle::kPill;
    face->SetStyle(style);
    chip->SetText(active ? GameManager::JoinStrings("x", h->economy.marketingBoost) : "x2");
    caption->SetText(
        active ? Extensions::ToStringShort(std::chrono::duration_cast<std::chrono::milliseconds>(remaining)) : "BOOST");
    constexpr std::chrono::seconds kPopUnder{10};
    if (active && remaining < kPopUnder && animate != nullptr) animate->Pop();
    (void)manager;
  };

  // BOOST opens the marketing panel.
  UIManager* ui2 = &ui;
  kit::Bind(*screen.boost.object, screen.boost.button->onClick, [ui2] {
    if (ui2->panelMarketingCampaign == nullptr) return;
    ui2->Hide(ui2->panelInGame);
    ui2->Show(ui2->panelMarketingCampaign);
  });

  // DAILY opens the calendar without the away-bonus check; its badge shows while a day waits.
  kit::Bind(*screen.daily.object, screen.daily.button->onClick, [h] { h->ShowDailyReward(false); });
  engine::Object* badge = screen.dailyBadge;
  hub.hooks.refreshDailyBadge = [h, badge] { badge->SetActive(!h->calendar.dailyRewardTodayClaimed); };
  hub.hooks.refreshDailyBadge();
}

}  // namespace paw::hud
