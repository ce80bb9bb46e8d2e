// The welcome-back popup: what the hotel earned while the player was away, on a burst of light, with the
// away-time cap, COLLECT and the doubling claim.
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/core/game_manager.h"
#include "game/services/ads_manager.h"
#include "game/ui/panel.h"
#include "game/ui/panel_welcome.h"
#include "game/ui/ui_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/panels/popup_panels.h"

namespace paw::panels {

namespace {

using kit::Tone;
constexpr glm::vec2 kBoxSize{900, 840};
constexpr float kBoxLift = 40;
// Two buttons fit side by side in the 900 wide box: 56 + 360 ends the left one at 416, the right
// one starts at 484, and 68 units stay free between them.
constexpr glm::vec2 kButtonSize{360, 132};
constexpr float kButtonInset = 56;

// The earnings: a light burst behind a pile of coins, the amount on a dark pill and the cap under it.
void BuildEarnings(engine::Object& box, PanelWelcome& welcome, UIManager& ui) {
  // The body text wraps inside its 760 by 110 area, which ends at 634, above the coins that reach
  // up to 605.
  engine::TextFormat body = kit::OnCream(kit::type::kBody);
  body.wrap = true;
  kit::Label(box, "Body", "Your hotel kept busy while you were away. It earned",
             kit::At({0.5f, 1}, {0, -96}, {760, 110}), body, kit::Hex(kit::colour::kTextOnCream));
  // The pile's centre, at (450, 510) in the box, is the reference for what follows: the pill sits
  // at 360 and the cap line at 274, above the buttons, which end at 188. Moving the pile moves
  // them all.
  const glm::vec2 pile{kBoxSize.x / 2, kBoxSize.y - 330};
  if (engine::Image* rays = kit::SpriteNode(box, "Rays", kit::Centre(pile, {520, 520}), "rays")) {
    rays->SetColor(kit::Hex(0xFFC640, 0.35f));
  }
  kit::Icon(box, "Coins", "cash-pile", kit::Centre(pile, {190, 190}));

  engine::Shape& pill = kit::ShapeNode(box, "Amount", kit::Centre({kBoxSize.x / 2, pile.y - 150}, {560, 108}),
                                       kit::PillStyle(0x3A2470, 0x2A1850, kit::colour::kInk, kit::kLine));
  kit::Icon(pill.GetObject(), "Icon", "cash", kit::Centre({70, 54}, {88, 88}));
  // The zero is only the starting text; the welcome component keeps the label to write the
  // earnings into.
  welcome.amountText = &kit::Label(pill.GetObject(), "Label", "0", kit::Fill({130, 6, 40, 0}),
                                   kit::OnColour(kit::type::kDisplay - 20), kit::Hex(kit::colour::kSun));
  engine::TextFormat cap = kit::OnCream(kit::type::kSecondary);
  // The cap of the away time beside a clock.
  ui.awayTimeText =
      &kit::Label(box, "AwayTime", "10h <size=55%>MAX</size>",
                  kit::Centre({kBoxSize.x / 2 + 24, pile.y - 236}, {160, 56}), cap, kit::Hex(kit::colour::kSecondary));
  // The clock's left edge at 346 and the text's right edge at 554 lie equally far from the box's
  // middle at 450, so the pair looks centred.
  kit::Icon(box, "Clock", "clock", kit::Centre({kBoxSize.x / 2 - 78, pile.y - 236}, {52, 52}));
}

}  // namespace

// Both the hub and the ads manager may be null: the panel is still built and registered, but the
// hooks that depend on the missing one stay unset.
PanelWelcome& BuildWelcomePanel(engine::Object& canvasRoot, UIManager& ui, GameManager* hub, AdsManager* ads) {
  Panel& panel = MakePanel(canvasRoot, "PanelWelcome");
  panel.cullWorld = false;
  panel.hasGradientBackground = false;
  panel.animationsShow = Panel::PopInAnimations();
  panel.animationsHide = Panel::PopOutAnimations();
  engine::Object& o = panel.GetObject();
  PanelWelcome& welcome = o.AddComponent<PanelWelcome>();

  engine::Shape& box = PopupFrame(o, kBoxSize, kBoxLift, "WELCOME BACK");
  BuildEarnings(box.GetObject(), welcome, ui);
  kit::ToneButton(box.GetObject(), "ButtonCollect", kit::At({0, 0}, {kButtonInset, 56}, kButtonSize), Tone::Gold,
                  "COLLECT", [&welcome] { welcome.Collect(); });
  kit::ButtonParts doubled = kit::ToneButton(
      box.GetObject(), "ButtonDouble", kit::At({1, 0}, {-kButtonInset, 56}, kButtonSize), Tone::Green,
      kit::IconMarkup("cash") + " x2", [&welcome] { welcome.CollectDoubled(); }, kit::type::kButton + 12);
  // The badge marks the button as the one that plays an ad.
  kit::Badge(*doubled.object, "AD", Tone::Purple, 64);

  UIManager* manager = &ui;
  Panel* self = &panel;
  welcome.hooks.showMessage = [manager](const std::string& text) { manager->ShowMessage(text); };
  // Closing goes back to the in-game panel, which is looked up at the time of the call.
  welcome.hooks.close = [manager, self] {
    manager->Hide(self);
    manager->Show(manager->panelInGame);
  };
  // The component learns of showing and hiding through the panel's events, and both bindings are
  // kept on the panel's object.
  kit::Bind(o, panel.onShow, [&welcome] { welcome.OnShown(); });
  kit::Bind(o, panel.onHide, [&welcome] { welcome.OnHidden(); });
  if (hub != nullptr) {
    // The text is read from the hub on each call, so it follows the current bonus rather than the
    // one at build time.
    welcome.hooks.amountText = [hub] { return hub->lifecycle.awayBonusAmountText; };
    welcome.hooks.getAwayBonus = [hub](int multiplier) { hub->GetAwayBonus(multiplier); };
    // This link runs the other way: the hub opens the popup, and the other panels are hidden first
    // so that it does not share the screen with them.
    hub->hooks.openWelcomeBack = [manager, self] {
      manager->HideAllPanels();
      manager->Show(self);
    };
  }
  if (ads != nullptr) {
    welcome.hooks.rewardedAdReady = [ads](const std::string& placement) { return ads->IsRewardedAdReady(placement); };
    welcome.hooks.showRewardedAd = [ads](const std::string& placement) { ads->ShowRewardedAd(placement); };
    // An existing Bindings component is reused, and one is added only if the object has none. The
    // subscriptions are stored on the object that holds the welcome component, because their
    // lambdas refer to it.
    kit::Bindings* kept = o.GetComponent<kit::Bindings>();
    kit::Bindings& bindings = kept != nullptr ? *kept : o.AddComponent<kit::Bindings>();
    bindings.subscriptions.push_back(
        ads->onRewarded.Subscribe([&welcome](const std::string& placement) { welcome.OnRewarded(placement); }));
    bindings.subscriptions.push_back(ads->onShowFailed.Subscribe([&welcome] { welcome.OnVideoFailed(); }));
  }
  // Registers the doubling button under its placement name, with or without an ads manager.
  ui.rewardButtonGroups.push_back({std::string(PanelWelcome::kDoublePlacement), 1, doubled.object});

  std::vector<Panel*> panels = ui.allPanels;
  panels.push_back(&panel);
  ui.AdoptPanels(std::move(panels));
  ui.panelWelcome = &panel;
  return welcome;
}

}  // namespace paw::panels
