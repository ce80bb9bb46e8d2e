/*
 * Builds the game scene's interface under one root object and records pointers to its widgets in a
 * MainScreen. BuildMainScreen runs the private builders in turn, each filling its own part of that
 * struct, then copies many of the pointers into the UI manager. The HUD has to come before the
 * quit prompt, which reads the HUD panel from the struct. Widgets that hang from the top read the
 * kit's cut-out inset while they are placed, so it must be measured before the build starts.
 */
#include "scenes/hud/main_screen.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/presentation/bonus_overlay.h"
#include "game/presentation/earn_effect.h"
#include "game/presentation/glow_animation.h"
#include "game/ui/button_animate.h"
#include "game/ui/message.h"
#include "game/ui/panel.h"
#include "game/ui/popups.h"
#include "game/ui/ui_manager.h"

namespace paw::hud {

namespace {

using kit::Tone;
// Placements measured from the bottom left have y growing upwards, which is why FromTop subtracts
// its y from H.
constexpr float W = kit::kScreenWidth;
constexpr float H = kit::kScreenHeight;
// Drawing orders of the layers above the panels.
constexpr int kCurrencyOrder = 5;  // the currency bar shows over every panel
// Higher orders draw over lower ones: the banner covers the currency bar, the popups cover the
// banner, and the toasts cover them all. Keep the gaps in this order when adding a layer.
constexpr int kBannerOrder = 10;
constexpr int kPopupOrder = 15;
constexpr int kToastOrder = 20;
constexpr float kTooltipWidth = 560;

// A point given as the picture reads it: x from the left, y down from the top.
glm::vec2 FromTop(float x, float y) { return {x, H - y}; }

// Coins or gems that burst from a point of the screen and fly into a counter's icon: a point-sized layer on
// the icon's centre (where they land) above the pill, its flying icons and a soft glow, idle until used.
EarnEffect& BuildEarnEffect(engine::Object& pill, std::string name, engine::RectTransform& counterIcon,
                            const std::string& icon) {
  constexpr int kIcons = 10;
  constexpr glm::vec2 kIconSize{100, 100};
  // The icon's centre measured from the pill's lower left corner: its anchor point, plus its
  // offset, plus the way from its pivot to its middle. An icon 60 wide with pivot x 0, anchored at
  // the left edge with offset 10, gives 10 + 30 + 0 = 40. The sum needs an icon and a pill of
  // fixed size, since it takes SizeDelta for the real size.
  const glm::vec2 centre = counterIcon.AnchoredPosition() +
                           (glm::vec2(0.5f) - counterIcon.Pivot()) * counterIcon.SizeDelta() +
                           counterIcon.AnchorMin() * engine::RectOf(pill)->SizeDelta();
  engine::RectTransform& layer = kit::Node(pill, std::move(name), kit::Centre(centre, {0, 0}));
  EarnEffect& effect = layer.GetObject().AddComponent<EarnEffect>();
  effect.targetMainRT = &counterIcon;
  // SpriteNode gives null when the picture is lacking; the effect's glow pointers are then left as
  // they were.
  if (engine::Image* glow = kit::SpriteNode(layer.GetObject(), "Glow", kit::At({0.5f, 0.5f}, {0, 0}, {0, 0}), "glow")) {
    effect.glow = glow;
    effect.glowRT = &glow->Rect();
    glow->GetObject().SetActive(false);
  }
  // The icons share one starting place and stay inactive. The effect's list receives just those
  // that were really made, so it may hold fewer than kIcons.
  for (int i = 0; i < kIcons; ++i) {
    engine::Image* flying = kit::SpriteNode(layer.GetObject(), "Icon", kit::At({0.5f, 0.5f}, {0, 0}, kIconSize), icon);
    if (flying == nullptr) break;  // no pictures to fly
    flying->GetObject().SetActive(false);
    effect.earningTransforms.push_back(&flying->Rect());
  }
  return effect;
}

// The currency bar: cash with its income chip, and gems, 18..98 below the top.
void BuildCurrencyBar(engine::Object& root, MainScreen& s, const Bindings& b) {
  constexpr float kTop = 18, kHeight = 80;
  // Anchored to both top corners, so the strip spans the root's width and SizeDelta.x is 0. Its
  // height is 18 + 80 + 18 = 116, which leaves the same margin above and below the pills.
  s.currencyBar = &kit::Node(root, "CurrencyIndicator", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kHeight + 2 * kTop}});
  engine::Object& bar = s.currencyBar->GetObject();
  bar.AddComponent<engine::Canvas>().SetSorting(true, kCurrencyOrder);
  s.cash = kit::CurrencyPill(bar, "ButtonCash", kit::At({0, 1}, {40, -kTop}, {640, kHeight}), "cash", "", true,
                             b.openCashStore);
  s.gems = kit::CurrencyPill(bar, "ButtonGem", kit::At({1, 1}, {-18, -kTop}, {330, kHeight}), "gem", "", false,
                             b.openGemStore);
  engine::Object& cashPill = *s.cash.pill.object;
  engine::Object& gemPill = *s.gems.pill.object;
  // The landing icon is looked up by name, "Disc" in the cash pill and "Icon" in the gem pill, and
  // dereferenced at once. The names must therefore match the children that the kit gives each kind
  // of pill.
  s.earnEffectCash = &BuildEarnEffect(cashPill, "EarnEffectCash", *engine::RectOf(*cashPill.Find("Disc")), "cash");
  s.earnEffectGem = &BuildEarnEffect(gemPill, "EarnEffectGem", *engine::RectOf(*gemPill.Find("Icon")), "gem");
}

// An instant-reward tab that sticks out of the right edge: a big icon over a caption.
// Moves a button placed from the bottom-left to the same place measured from the top-left, so it keeps its
// distance from the currency bar, below any cut-out, when the screen is taller than the picture.
void HangFromTop(const kit::ButtonParts& parts, glm::vec2 fromTop) {
  // Both anchors move to the parent's top left corner first, because the anchored position counts
  // from them. With no inset {96, 194} becomes {96, -194}; an inset of 60 makes it {96, -254}.
  engine::RectTransform& rect = *engine::RectOf(*parts.object);
  rect.SetAnchorMin({0, 1});
  rect.SetAnchorMax({0, 1});
  rect.SetAnchoredPosition({fromTop.x, -fromTop.y - kit::TopInset()});
}

// Anchored to the top right corner and pushed 44 past it, so 230 - 44 = 186 units of the tab stay
// on screen. The height below the top includes the cut-out inset, as in HangFromTop.
kit::ButtonParts EdgeTab(engine::Object& parent, std::string name, float yFromTop, Tone tone, const std::string& icon,
                         std::string caption) {
  // The size and the overhang are repeated in main_screen_rewards.cpp for the speed-boost banner
  // that takes the SPEED tab's place, so change them together.
  constexpr glm::vec2 kSize{230, 124};
  constexpr float kOverhang = 44;  // past the screen's right edge
  kit::ButtonParts tab = kit::ToneButton(parent, std::move(name),
                                         kit::At({1, 1}, {kOverhang, -yFromTop - kit::TopInset()}, kSize), tone, "");
  // Centred on the visible part, not on the whole tab: 230 / 2 - 22 = 93, half of 186. At y 104
  // the 100-unit icon reaches 154 and so stands 30 above the tab's upper edge.
  kit::Icon(*tab.object, "Icon", icon, kit::Centre({kSize.x / 2 - 22, kSize.y - 20}, {100, 100}));
  // The caption spans the part on screen, so that a long count ("+10 DOG GUESTS") shrinks inside it.
  tab.caption =
      &kit::Label(*tab.object, "Caption", std::move(caption), kit::At({0, 0}, {8, 8}, {kSize.x - kOverhang - 16, 44}),
                  kit::OnColour(kit::type::kCaption + 2, kit::ColoursOf(tone).line));
  return tab;
}

// The dock's collar drawn as shapes, where the sprites lack it.
void BuildCollar(engine::Object& hud, float bandHeight) {
  engine::ShapeStyle band = kit::PillStyle(0x6A3CC8, 0x3A1E86, kit::colour::kInk, kit::kLine);
  band.radius = 56;
  band.rimColour = glm::vec4(1, 1, 1, 0.35f);
  band.rimWidth = 4;
  band.shadowColour = kit::Hex(kit::colour::kShadow, 0.5f);
  band.shadowBlur = 18;
  // The shape is 226 tall but starts 50 below the screen, which leaves 176 in view and hides
  // nearly all of its lower rounding. The extra 40 of width does the same for the sides, 20 on
  // each.
  engine::Shape& collar = kit::ShapeNode(hud, "Dock", kit::At({0.5f, 0}, {0, -50}, {W + 40, bandHeight + 50}), band);
  // The collar's stitching.
  engine::ShapeStyle stitch = kit::PillStyle(0x8A5CE8, 0x8A5CE8, 0xB9A0FF, 0);
  // A fully transparent face leaves just the outline, so the band shows through the stitching.
  stitch.faceTop = stitch.faceBottom = glm::vec4(0);
  stitch.outlineColour = kit::Hex(0xB9A0FF, 0.55f);
  stitch.outlineWidth = 3;
  stitch.radius = 44;
  // The lower inset of 66 includes the 50 units that lie below the screen, so the line runs 16
  // above the screen's bottom edge.
  kit::ShapeNode(collar.GetObject(), "Stitch", kit::Fill({28, 66, 28, 14}), stitch);
}

// The dock: a violet collar band along the bottom with five buttons; BUILD stands out in the middle.
void BuildDock(engine::Object& hud, MainScreen& s) {
  constexpr float kBandHeight = 176;
  constexpr glm::vec2 kDockSprite{W, 230};
  if (kit::SpriteNode(hud, "Dock", kit::At({0.5f, 0}, {0, 0}, kDockSprite), "dock") == nullptr) {
    BuildCollar(hud, kBandHeight);
  }

  // Each slot points at the MainScreen member to fill, so the loop below stores the finished
  // button straight into the result.
  struct Slot {
    kit::ButtonParts* parts;
    const char* name;
    float x;
    const char* icon;
    const char* caption;
  };
  // The x values are centres 208 apart on each side. The middle gap runs from 316 + 90 = 406 to
  // 764 - 90 = 674, which holds the 224-wide BUILD button at 428 to 652.
  const Slot slots[] = {{&s.store, "ButtonStore", 108, "store", "STORE"},
                        {&s.dogs, "ButtonDogs", 316, "dogs", "DOGS"},
                        {&s.dogShow, "ButtonDogShow", 764, "trophy", "DOG SHOW"},
                        {&s.stats, "ButtonStats", 972, "stats", "STATS"}};
  for (const Slot& slot : slots) {
    *slot.parts = kit::IconButton(hud, slot.name, kit::Centre({slot.x, 104}, {180, 190}), slot.icon, slot.caption);
  }
  // Made without a caption, because BUILD carries its word inside the face; the label is made
  // separately and stored in the parts by hand.
  s.build = kit::RoundButton(hud, "ButtonBuild", {540, 132}, 224, Tone::Gold, "hammer", {}, nullptr, 0.56f);
  engine::Text& buildLabel = kit::Label(*s.build.object, "Label", "BUILD", kit::At({0.5f, 0}, {0, 26}, {200, 64}),
                                        kit::OnColour(kit::type::kHeading, kit::ColoursOf(Tone::Gold).line));
  s.build.label = &buildLabel;
  // 112 is the middle of the 224-wide face, and 138 lies 26 above its middle, which leaves the
  // lower part to the word.
  s.build.icon->Rect().SetAnchoredPosition({112, 138});
  s.buildBadge = &kit::Badge(*s.build.object, "!", Tone::Green, 60);
  engine::RectOf(*s.buildBadge)->SetAnchoredPosition({-26, -20});
  s.dogShowBadge = &kit::Badge(*s.dogShow.object, "0", Tone::Red, 56);
  engine::RectOf(*s.dogShowBadge)->SetAnchoredPosition({-30, -24});
  // The badge's own text is kept so that the hub can rewrite the count. The badge starts hidden,
  // and refreshLabels in BindToHub shows it once the count is above zero.
  s.dogShowTickets = s.dogShowBadge->GetComponentInChildren<engine::Text>(true);
  s.dogShowBadge->SetActive(false);
}

// Fills the HUD panel and the button parts of the MainScreen. Clicks are not bound here: the parts
// returned let the code that owns each action join it later.
void BuildHud(engine::Object& root, MainScreen& s) {
  Panel& hud = MakePanel(root, "PanelInGame");
  hud.cullWorld = false;
  hud.dismissable = false;
  hud.hasGradientBackground = false;
  hud.animationsShow = Panel::FadeInAnimations();
  hud.animationsHide = Panel::FadeOutAnimations();
  s.panelInGame = &hud;
  engine::Object& o = hud.GetObject();

  constexpr float kRound = 132;
  s.daily = kit::RoundButton(o, "ButtonDailyReward", FromTop(96, 194), kRound, Tone::Blue, "gift", "DAILY");
  s.dailyBadge = &kit::Badge(*s.daily.object, "!");
  s.quiz = kit::RoundButton(o, "ButtonQuiz", FromTop(96, 372), kRound, Tone::Gold, "quiz", "QUIZ");
  s.settings = kit::RoundButton(o, "ButtonSettings", FromTop(996, 184), 116, Tone::Purple, "gear", {}, nullptr, 0.66f);
  // These stay under the currency bar on any screen, as the edge tabs beside them do.
  HangFromTop(s.daily, {96, 194});
  HangFromTop(s.quiz, {96, 372});
  // These points repeat the ones given to FromTop above. HangFromTop overwrites the first
  // placement, so a button moves only if its point here is changed.
  HangFromTop(s.settings, {996, 184});

  // The tabs stand 150 apart and are 124 tall, which leaves 26 between them. BindRewards relies on
  // these heights: its stack starts at 346, and its speed banner hangs at 646, the SPEED tab's
  // place.
  s.instantCash = EdgeTab(o, "ButtonInstantCash", 346, Tone::Green, "cash-pile", "CASH");
  s.instantGuest = EdgeTab(o, "ButtonInstantGuest", 496, Tone::Blue, "bus", "GUESTS");
  s.instantComplete = EdgeTab(o, "ButtonInstantComplete", 646, Tone::Purple, "bolt", "SPEED");

  // Boost: the red megaphone with its multiplier chip.
  constexpr float kBig = 156;
  // Made before the BOOST button so that the button draws over its end: the chip starts at 262 -
  // 95 = 167, while the button reaches 104 + 78 = 182.
  engine::Shape& chip = kit::ShapeNode(o, "BoostChip", kit::Centre(FromTop(262, 1556), {190, 66}),
                                       kit::PillStyle(0x3A2470, 0x2A1850, kit::colour::kInk, kit::kLine));
  kit::Icon(chip.GetObject(), "Icon", "cash", kit::Centre({62, 33}, {50, 50}));
  s.boostChip = &kit::Label(chip.GetObject(), "Label", "x2", kit::Fill({90, 0, 14, 0}),
                            kit::OnColour(kit::type::kHeading - 8), kit::Hex(kit::colour::kSun));
  s.boost = kit::RoundButton(o, "ButtonBoost", FromTop(104, 1556), kBig, Tone::Red, "megaphone", "BOOST");
  s.missions = kit::RoundButton(o, "ButtonMissions", FromTop(974, 1556), kBig, Tone::Red, "missions", "MISSIONS");

  BuildDock(o, s);
}

// Needs s.panelInGame, so it runs after BuildHud. STAY swaps this panel for the HUD, and QUIT goes
// to the caller's binding.
void BuildQuitPrompt(engine::Object& root, MainScreen& s, UIManager& ui, const Bindings& b) {
  Panel& quit = MakePanel(root, "PanelQuit");
  quit.cullWorld = false;
  quit.hasGradientBackground = false;
  quit.animationsShow = Panel::PopInAnimations();
  quit.animationsHide = Panel::PopOutAnimations();
  s.panelQuit = &quit;
  engine::Object& o = quit.GetObject();
  // The dimmer keeps fingers from the world while the prompt is up.
  engine::Shape& dim = kit::ShapeNode(o, "Dimmer", kit::Fill(glm::vec4(-200)), kit::WellStyle(0.55f, 0));
  dim.SetRaycastTarget(true);
  engine::Object& frame = kit::Frame(o);
  engine::Shape& box = kit::Box(frame, "Box", kit::Centre({W / 2, H / 2 - 20}, {820, 520}), 56);
  // The box's upper edge is at H / 2 - 20 + 260 = H / 2 + 240, so the title plaque is centred on
  // that edge.
  kit::Plaque(frame, "Title", {W / 2, H / 2 + 240}, "QUIT GAME");
  engine::TextFormat body = kit::OnCream(kit::type::kBody);
  body.wrap = true;
  body.lineSpacing = 0.28f;
  kit::Label(box.GetObject(), "Body", "Leave the hotel for now? Your guests will be waiting for you.",
             kit::Fill({60, 190, 60, 110}), body, kit::Hex(kit::colour::kTextOnCream));
  UIManager* manager = &ui;
  Panel* hud = s.panelInGame;
  // The callback outlives this function. It holds copies of the two pointers, and its reference to
  // quit names the panel object itself, so all three must live as long as the button can be
  // pressed.
  kit::ToneButton(box.GetObject(), "ButtonStay", kit::At({0, 0}, {60, 56}, {330, 116}), Tone::Green, "STAY",
                  [manager, &quit, hud] {
                    manager->Hide(&quit);
                    manager->Show(hud);
                  });
  kit::ToneButton(box.GetObject(), "ButtonQuit", kit::At({1, 0}, {-60, 56}, {330, 116}), Tone::Red, "QUIT", b.quitGame);
}

void BuildToasts(engine::Object& root, MainScreen& s) {
  engine::RectTransform& layer = kit::Node(root, "Messages", kit::Fill());
  for (int i = 0; i < kToastViews; ++i) {
    Message& toast = kit::Toast(layer.GetObject(), "Message" + std::to_string(i), 680, true);
    // The toast sorts through its own canvas, which lifts it over the popups wherever its layer
    // stands among the root's children.
    toast.myCanvas->SetSorting(true, kToastOrder);
    s.toasts.push_back(&toast);
  }
}

// Assembles the banner inside a 900 by 520 box, whose children are placed from its lower left
// corner, so x 450 is the middle. Later children draw over earlier ones, which puts the disc over
// the glow and the ribbon over the disc.
void BuildBonusBanner(engine::Object& root, MainScreen& s) {
  engine::RectTransform& rect = kit::Node(root, "BonusOverlay", kit::At({0.5f, 0.5f}, {0, 0}, {900, 520}));
  engine::Object& o = rect.GetObject();
  o.AddComponent<engine::Canvas>().SetSorting(true, kBannerOrder);
  engine::CanvasGroup& group = o.AddComponent<engine::CanvasGroup>();
  // Touches pass through the banner to whatever lies beneath it while it shows.
  group.SetBlocksRaycasts(false);
  BonusOverlay& banner = o.AddComponent<BonusOverlay>();
  banner.rect = &rect;
  banner.canvasGroup = &group;
  engine::ShapeStyle glow;
  glow.radius = engine::ShapeStyle::kPill;
  glow.faceTop = glow.faceBottom = glm::vec4(1, 1, 1, 0.35f);
  glow.shadowColour = glm::vec4(1, 1, 1, 0.5f);
  glow.shadowBlur = 60;
  banner.glow = &kit::ShapeNode(o, "Glow", kit::Centre({450, 330}, {330, 330}), glow);
  // The light burst: turning rays and a breathing glow, where the sprites have them.
  engine::RectTransform& burst = kit::Node(o, "LightBurst", kit::Centre({450, 330}, {0, 0}));
  GlowAnimation& light = burst.GetObject().AddComponent<GlowAnimation>();
  // Without the pictures the two ray lists stay empty, and the white glow made above is the light
  // that remains.
  for (int k = 0; k < 2; ++k) {
    if (engine::Image* rays = kit::SpriteNode(burst.GetObject(), "Rays", kit::Centre({0, 0}, {900, 900}), "rays")) {
      rays->SetAlpha(0.2f);
      light.beamRoundSpikeRTs.push_back(&rays->Rect());
      light.beamRoundSpikeImages.push_back(rays);
    }
  }
  if (engine::Image* soft = kit::SpriteNode(burst.GetObject(), "MainGlow", kit::Centre({0, 0}, {1150, 900}), "glow")) {
    soft->SetAlpha(0.5f);
    light.beamGlowRT = &soft->Rect();
    light.beamGlowImage = soft;
  }
  // The burst was made after the glow shape, so it must move to the front of the child list to
  // draw behind it.
  burst.GetObject().SetAsFirstSibling();
  banner.glowAnimation = &light;
  engine::ShapeStyle disc = kit::ButtonStyle(Tone::Purple, 230);
  disc.radius = engine::ShapeStyle::kPill;
  engine::Shape& iconBG = kit::ShapeNode(o, "IconBackground", kit::Centre({450, 330}, {230, 230}), disc);
  banner.iconBonusBG = &iconBG;
  banner.iconBonus = &kit::Icon(o, "Icon", "megaphone", kit::Centre({450, 336}, {150, 150}));
  // A dog's portrait fills the disc where a preset brings one.
  engine::RectTransform& picture = kit::Node(o, "Picture", kit::Centre({450, 330}, {210, 210}));
  // The portrait is 210 across in a disc of 230, which leaves a rim of 10 around it. It starts
  // inactive, so the icon is what shows at first.
  banner.iconPicture = &picture.GetObject().AddComponent<engine::Image>();
  banner.iconPicture->SetRaycastTarget(false);
  picture.GetObject().SetActive(false);
  // Spans y 35 to 225, while the disc's foot is at 330 - 115 = 215, so the ribbon covers the
  // lowest 10 units of the disc.
  engine::Shape& ribbon =
      kit::ShapeNode(o, "Ribbon", kit::Centre({450, 130}, {860, 190}),
                     kit::PillStyle(kit::colour::kToastTop, kit::colour::kToastBottom, kit::colour::kSun, 5));
  banner.backgroundGlow = &ribbon;
  banner.textHeader = &kit::Label(ribbon.GetObject(), "Header", "ACTIVATED", kit::Fill({40, 90, 40, 10}),
                                  kit::OnColour(kit::type::kHeading), kit::Hex(kit::colour::kSun));
  banner.textBonus =
      &kit::Label(ribbon.GetObject(), "Bonus", "", kit::Fill({40, 14, 40, 90}), kit::OnColour(kit::type::kBody));
  // Presets: the marketing boost in both modes, the instant rewards, offers, a new dog and an icon dog.
  BonusOverlay::BonusType marketing;
  // The presets below start as copies of this one and override just what differs, so a colour
  // changed here reaches them all. Finish its fields before the first copy: a later change would
  // not carry over.
  marketing.icon = kit::IconMarkup("megaphone");
  marketing.iconBackgroundColor = glm::vec4(1);
  marketing.bonusText = "INCOME x2";
  marketing.textColor = kit::Hex(kit::colour::kMint);
  marketing.glowColor = kit::Hex(0xFFF4C0, 0.45f);
  banner.bonusMarketingBoost = marketing;
  banner.bonusMarketingBoostAdditive = marketing;
  banner.bonusInstantCash = marketing;
  banner.bonusInstantCash.icon = kit::IconMarkup("cash-pile");
  banner.bonusInstantGuest = marketing;
  banner.bonusInstantGuest.icon = kit::IconMarkup("bus");
  banner.bonusInstantGuest.bonusText = "GUESTS ARE COMING!";
  banner.bonusInstantComplete = marketing;
  banner.bonusInstantComplete.icon = kit::IconMarkup("bolt");
  banner.bonusInstantComplete.bonusText = "ROOMS FINISHED!";
  banner.bonusOfferwall = marketing;
  banner.bonusOfferwall.icon = kit::IconMarkup("gem");
  banner.bonusNewDog = marketing;
  banner.bonusNewDog.icon = kit::IconMarkup("dogs");
  banner.bonusNewDog.headerText = "WELCOME";
  banner.bonusIconUnlock = marketing;
  banner.bonusIconUnlock.icon = kit::IconMarkup("trophy");
  banner.bonusIconUnlock.headerText = "UNLOCKED";
  s.bonusOverlay = &banner;
  // Hidden once everything is in place, until the banner is called for.
  o.SetActive(false);
}

// The tooltip and the gem-price confirm, over the panels and the banner.
void BuildPopups(engine::Object& root, MainScreen& s) {
  // Both popups share this layer's canvas, so they have one drawing order between them.
  engine::RectTransform& layer = kit::Node(root, "Popups", kit::Fill());
  layer.GetObject().AddComponent<engine::Canvas>().SetSorting(true, kPopupOrder);
  s.popupInfo = &kit::Tooltip(layer.GetObject(), "PopupInfo", kTooltipWidth);
  s.gemPrompt = &kit::GemPrompt(layer.GetObject(), "PopupPrompt");
}

}  // namespace

// The struct holds plain pointers to objects under canvasRoot, so both it and the UI manager's
// copies are good only while those objects live.
MainScreen BuildMainScreen(engine::Object& canvasRoot, UIManager& ui, const Bindings& bindings) {
  MainScreen s;
  BuildHud(canvasRoot, s);
  BuildCurrencyBar(canvasRoot, s, bindings);
  BuildQuitPrompt(canvasRoot, s, ui, bindings);
  BuildToasts(canvasRoot, s);
  BuildBonusBanner(canvasRoot, s);
  BuildPopups(canvasRoot, s);

  ui.panelInGame = s.panelInGame;
  ui.panelQuit = s.panelQuit;
  ui.AdoptPanels({s.panelInGame, s.panelQuit});
  ui.currencyIndicator = s.currencyBar;
  ui.buttonCash = s.cash.pill.button;
  ui.buttonGem = s.gems.pill.button;
  ui.buttonCashPlus = s.cash.plus.object;
  ui.buttonGemPlus = s.gems.plus.object;
  ui.buttonDailyReward = s.daily.object;
  ui.buttonQuiz = s.quiz.object;
  ui.missionButton = s.missions.animate;
  ui.missionButtonIcon = s.missions.icon;
  ui.missionButtonBackground = s.missions.face;
  // 156 is kBig, the size BuildHud gives the MISSIONS button whose face these styles are for;
  // change them together, because the style is made for a height.
  ui.iconCircleRed = kit::ButtonStyle(Tone::Red, 156);
  ui.iconCircleRed.radius = engine::ShapeStyle::kPill;
  ui.iconCircleGreen = kit::ButtonStyle(Tone::Green, 156);
  ui.iconCircleGreen.radius = engine::ShapeStyle::kPill;
  ui.iconMission = kit::IconMarkup("missions");
  ui.iconCheckmark = kit::IconMarkup("tick");
  ui.messages = s.toasts;
  // Lowers the value the manager already holds, so this must run once for each manager: with an
  // inset of 60, a second run would put the toasts 120 lower.
  ui.messagesDefaultPosY -= kit::TopInset();  // under the currency bar, which a cut-out lowers
  ui.bonusOverlay = s.bonusOverlay;
  ui.popupInfo = s.popupInfo;
  // The gem prompt and the earn effects are not handed to the manager above; callers reach them
  // through this result.
  return s;
}

}  // namespace paw::hud
