// The daily reward calendar: seven day tiles under the title, six in two rows and the seventh, the
// biggest, across the bottom; each shows its day and, once revealed, its reward. Today's tile is framed in
// gold with a pulsing ring and a TODAY ribbon, a claimed day is ticked, tomorrow's is framed in blue. CLAIM
// or CONTINUE stands under them.
#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/collection/card_manager.h"
#include "game/collection/card_rules.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/tables/game_tables.h"
#include "game/ui/button_animate.h"
#include "game/ui/panel.h"
#include "game/ui/panel_daily_reward.h"
#include "game/ui/ui_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/panels/collection_panels.h"
#include "scenes/panels/reward_panels.h"

namespace paw::panels {

namespace {

using kit::Tone;
constexpr float W = kit::kScreenWidth;
constexpr float H = kit::kScreenHeight;
constexpr uint32_t kSheetTop = 0x27A5F5, kSheetBottom = 0x4A38C8;
constexpr glm::vec2 kTileSize{300, 340};
constexpr glm::vec2 kLastTileSize{948, 290};
constexpr float kTileGap = 24;
constexpr float kFirstRowFromTop = 680, kSecondRowFromTop = 1050, kLastRowFromTop = 1400;
constexpr float kButtonFromTop = 1650;
constexpr float kFrameGrow = 40;
constexpr int kDayGems = 10;
constexpr uint32_t kReadyTop = 0xFFF7C4, kReadyBottom = 0xFFD968;

glm::vec2 FromTop(float x, float y) { return {x, H - y}; }

struct DayLook {
  std::string icon;
  std::string caption;
};

// What a day gives, as its revealed face shows it.
DayLook LookOf(const RewardElement& day, int dayNumber, const GameTables& tables) {
  if (dayNumber == 1) return {"card-pack", "STARTER PACK"};
  switch (day.cardType) {
    case CardType::Gem: return {"gem", GameManager::JoinStrings(kDayGems, " GEMS")};
    case CardType::Cash: return {"cash-pile", "CASH"};
    case CardType::Ticket: return {"ticket", "TICKET"};
    default: break;
  }
  for (const BreedType& breed : tables.types) {
    if (breed.cardID != day.cardID) continue;
    std::string name = breed.name;
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return {"dogs", name};
  }
  return {"dogs", "NEW BREED"};
}

PanelDailyReward::RewardElement BuildTile(engine::Object& grid, int i, glm::vec2 centre, glm::vec2 size,
                                          const RewardElement& day, const GameTables& tables) {
  PanelDailyReward::RewardElement tile;
  tile.cardType = day.cardType;
  tile.cardID = day.cardID;
  engine::Shape& box = kit::ShapeNode(grid, "Day" + std::to_string(i + 1), kit::Centre(centre, size),
                                      kit::BoxStyle(0xFFFDF6, 0xFFEDCE, 40));
  tile.element = &box.Rect();
  engine::Object& o = box.GetObject();
  const bool wide = size.x > kTileSize.x;
  const float iconSize = wide ? 150 : 140;
  const glm::vec2 iconCentre =
      wide ? glm::vec2(size.x / 2 - 170, size.y / 2 - 24) : glm::vec2(size.x / 2, size.y / 2 - 6);
  const DayLook look = LookOf(day, i + 1, tables);
  // The concealed face: a wrapped gift.
  engine::RectTransform& hidden = kit::Node(o, "Hidden", kit::Fill());
  kit::Icon(hidden.GetObject(), "Gift", "gift", kit::Centre({size.x / 2, size.y / 2 - 20}, {iconSize, iconSize}));
  tile.groupHidden = &hidden.GetObject();
  // The revealed face: the reward and its name.
  engine::RectTransform& revealed = kit::Node(o, "Revealed", kit::Fill());
  kit::Icon(revealed.GetObject(), "Reward", look.icon, kit::Centre(iconCentre, {iconSize, iconSize}));
  engine::TextFormat name = kit::OnCream(kit::type::kCaption + 2);
  name.autoSize = true;
  name.wrap = false;
  const kit::Place namePlace = wide ? kit::Centre({size.x / 2 + 110, size.y / 2 - 24}, {460, 60})
                                    : kit::At({0.5f, 0}, {0, 58}, {size.x - 36, 44});
  kit::Label(revealed.GetObject(), "Name", look.caption, namePlace, name, kit::Hex(kit::colour::kSecondary));
  tile.groupRevealed = &revealed.GetObject();
  hidden.GetObject().SetActive(i > 0);
  revealed.GetObject().SetActive(i == 0);
  // A glint over the next day to come.
  engine::ShapeStyle glint;
  glint.radius = engine::ShapeStyle::kPill;
  glint.faceTop = glint.faceBottom = glm::vec4(1, 1, 1, 0.55f);
  engine::Shape& sheen = kit::ShapeNode(o, "Sheen", kit::At({0, 1}, {26, -70}, {60, 18}), glint);
  tile.sheen = &sheen.GetObject();
  // The ribbon over the day to claim.
  engine::Shape& ribbon = kit::Tag(o, "Ribbon", kit::At({0.5f, 0}, {0, -22}, {220, 56}), "TODAY");
  tile.ribbon = &ribbon.GetObject().AddComponent<engine::CanvasGroup>();
  tile.ribbonText = ribbon.GetObject().GetComponentInChildren<engine::Text>(true);
  // A claimed day: dimmed under a green tick.
  engine::Shape& done = kit::ShapeNode(o, "Claimed", kit::Fill(), kit::BoxStyle(0xEDFFD2, 0xB4F08A, 40));
  done.SetAlpha(0.7f);
  kit::Icon(done.GetObject(), "Tick", "tick", kit::Centre({size.x / 2, size.y / 2 - 20}, {130, 130}));
  tile.unlockOverlay = &done.GetObject();
  done.GetObject().SetActive(false);
  // The day's number stays readable over every face.
  kit::Label(o, "Day", GameManager::JoinStrings("DAY ", i + 1), kit::At({0.5f, 1}, {0, -18}, {size.x - 40, 54}),
             kit::OnCream(kit::type::kHeading - 12), kit::Hex(kit::colour::kTextOnCream));
  return tile;
}

engine::RectTransform& Frame(engine::Object& grid, std::string name, uint32_t top, uint32_t bottom, uint32_t line) {
  engine::ShapeStyle style = kit::BoxStyle(top, bottom, 52);
  style.outlineColour = kit::Hex(line);
  style.outlineWidth = 8;
  // The frame takes its tile's place and size; its picture stands out around it.
  engine::RectTransform& frame = kit::Node(grid, std::move(name), kit::Centre({0, 0}, kTileSize));
  kit::ShapeNode(frame.GetObject(), "Frame", kit::Fill(glm::vec4(-kFrameGrow / 2)), style);
  frame.GetObject().SetActive(false);
  return frame;
}

// The claimed reward, where no pack screen opens it: gems and cash go to their counters, breed cards into
// the collection. The card manager, when there is one, holds the collection and writes it; the save is
// written straight only without one, which would otherwise overwrite the card with its next count.
void GrantDrops(GameManager& hub, const std::vector<Drop>& drops, int day) {
  auto collection = Cache::LoadCardCollection();
  bool cards = false;
  CardManager* manager = CardManager::instance;
  for (const Drop& drop : drops) {
    const int amount = static_cast<int>(drop.amountMin);
    if (drop.type == CardType::Gem) {
      hub.EarnGem(amount, "DailyReward", GameManager::JoinStrings("Day", day));
    } else if (drop.type == CardType::Cash) {
      hub.EarnCashAfterFlight(hub.CalculateAdBonusAmount() * static_cast<double>(amount));
    } else if (IsBreedCardType(drop.type) && manager != nullptr) {
      if (std::optional<CardManager::Card> card = manager->PickCard(drop)) manager->AddToCollection(card->ID);
    } else if (IsBreedCardType(drop.type) && drop.ID != CardID::None) {
      collection[static_cast<int>(drop.ID)] += 1;
      cards = true;
    }
  }
  if (cards) Cache::SaveCardCollection(collection);
}

}  // namespace

PanelDailyReward& BuildDailyRewardPanel(engine::Object& canvasRoot, UIManager& ui, const RewardPanelsWiring& w) {
  Panel& panel = MakePanel(canvasRoot, "PanelDailyReward");
  panel.dismissable = false;            // CONTINUE leads on, and runs the away bonus when asked to
  panel.disableCurrencyButtons = true;  // the store would open under it
  panel.animationsShow = Panel::FadeInAnimations();
  panel.animationsHide = Panel::FadeOutAnimations();
  engine::Object& o = panel.GetObject();
  const GameTables& tables = *w.tables;
  UIManager* manager = &ui;
  Panel* self = &panel;
  kit::SheetParts sheet = kit::Sheet(o, kSheetTop, kSheetBottom, "DAILY REWARD", nullptr);
  sheet.close.object->SetActive(false);  // CONTINUE is the way out
  engine::Object& f = kit::Frame(o);
  engine::TextFormat hint = kit::OnColour(kit::type::kSecondary);
  kit::Label(f, "Hint", "Come back every day for a new reward!", kit::Centre(FromTop(W / 2, 380), {960, 60}), hint);

  engine::RectTransform& gridRect = kit::Node(f, "Tiles", kit::Fill());
  engine::Object& grid = gridRect.GetObject();
  PanelDailyReward& calendar = o.AddComponent<PanelDailyReward>();
  // The ring, the frames and the star go behind or over whichever tile they mark.
  engine::ShapeStyle ring = kit::BoxStyle(kReadyTop, kReadyBottom, 52);
  ring.outlineColour = kit::Hex(0xFFFFFF);
  ring.outlineWidth = 6;
  engine::Shape& pop = kit::ShapeNode(grid, "Pulse", kit::Centre({0, 0}, kTileSize), ring);
  calendar.popRT = &pop.Rect();
  calendar.popImage = &pop;
  calendar.overlayTodayRT = &Frame(grid, "FrameToday", kReadyTop, kReadyBottom, 0xFFA51F);
  calendar.overlayTomorrowRT = &Frame(grid, "FrameTomorrow", 0x5CD2FF, 0x2587F2, 0x142A6B);

  const int tiles = static_cast<int>(tables.rewardElements.size());
  for (int i = 0; i < tiles; ++i) {
    const int row = i / 3;
    const bool last = i == tiles - 1 && tiles % 3 == 1;
    const float rowY = row == 0 ? kFirstRowFromTop : row == 1 ? kSecondRowFromTop : kLastRowFromTop;
    const float x = W / 2 + (static_cast<float>(i % 3) - 1) * (kTileSize.x + kTileGap);
    calendar.rewardElements.push_back(BuildTile(grid, i, FromTop(last ? W / 2 : x, rowY),
                                                last ? kLastTileSize : kTileSize,
                                                tables.rewardElements[static_cast<size_t>(i)], tables));
  }
  engine::RectTransform& star = kit::Node(grid, "Stars", kit::Centre({0, 0}, kTileSize));
  kit::Icon(star.GetObject(), "Star", "star", kit::At({1, 1}, {24, 24}, {72, 72}));
  kit::Icon(star.GetObject(), "Star2", "star", kit::At({0, 0}, {-18, -10}, {48, 48}));
  calendar.starAnimationRT = &star;
  engine::Shape& flash =
      kit::ShapeNode(grid, "Reveal", kit::Centre({0, 0}, kTileSize), kit::BoxStyle(0xFFFFFF, 0xFFFFFF, 44));
  calendar.overlayRevealCG = &flash.GetObject().AddComponent<engine::CanvasGroup>();
  flash.GetObject().SetActive(false);

  PanelDailyReward* p = &calendar;
  kit::ButtonParts claim = kit::ToneButton(
      f, "ButtonClaim", kit::Centre(FromTop(W / 2, kButtonFromTop), {520, 140}), Tone::Green, "CLAIM",
      [p] { p->ClaimReward(); }, kit::type::kButton + 16);
  calendar.buttonClaimCG = &claim.object->AddComponent<engine::CanvasGroup>();
  calendar.buttonClaimAnimate = claim.animate;
  kit::ButtonParts next = kit::ToneButton(
      f, "ButtonContinue", kit::Centre(FromTop(W / 2, kButtonFromTop), {520, 140}), Tone::Blue, "CONTINUE",
      [p] { p->PressContinue(); }, kit::type::kButton + 16);
  calendar.buttonContinueCG = &next.object->AddComponent<engine::CanvasGroup>();

  calendar.hooks.cardTypeOf = [&tables](CardType type) -> const CardTypeClass* {
    for (const CardTypeClass& c : tables.cardTypes) {
      if (c.type == type) return &c;
    }
    return nullptr;
  };
  // The day's breed starts its copies again from none, so that the day's pack unlocks it.
  calendar.hooks.resetCardCount = [](CardID id) {
    if (CardManager* cards = CardManager::instance) {
      cards->SetCardCount(id, 0);
      return;
    }
    auto collection = Cache::LoadCardCollection();
    collection[static_cast<int>(id)] = 0;
    Cache::SaveCardCollection(collection);
  };
  calendar.hooks.closeToMainScreen = [manager, self] {
    manager->panelBefore = nullptr;
    manager->Hide(self);
    manager->Show(manager->panelInGame);
  };
  calendar.hooks.soundBoost = [] {
    if (AudioManager::instance != nullptr) AudioManager::instance->SoundBoost();
  };
  calendar.hooks.soundChimeLong = [] {
    if (AudioManager::instance != nullptr) AudioManager::instance->SoundChimeLong(1);
  };
  if (GameManager* hub = w.hub) {
    calendar.hooks.claimed = [hub] { hub->ClaimDailyReward(); };
    calendar.hooks.showAwayBonus = [hub] { hub->ShowAwayBonus(); };
    calendar.hooks.hideDailyRewardButton = [manager] {
      if (manager->buttonDailyReward != nullptr) manager->buttonDailyReward->SetActive(false);
    };
    // The day's pack opens on the pack screen, which returns to the calendar; without one, its cards are
    // granted here and the calendar shows the claimed day at once.
    const PackTypeClass* starter = nullptr;
    for (const PackTypeClass& pack : tables.packTypes) {
      if (pack.type == PackType::DailyReward) starter = &pack;
    }
    calendar.hooks.openPack = [hub, p, starter, manager](int day, std::vector<Drop> drops) {
      if (day == 1 && starter != nullptr) drops = starter->drops;
      if (manager->panelCardPack != nullptr) {
        OpenCardPack(*manager, manager->panelDailyReward, PackType::DailyReward, &drops);
        return;
      }
      GrantDrops(*hub, drops, day);
      manager->ShowMessage("Daily reward collected!");
      p->Show();
    };
    hub->hooks.showDailyReward = [hub, manager, self, p](bool checkAwayBonusAfterwards) {
      manager->HideAllPanels();
      p->checkAwayBonusAfterwards = checkAwayBonusAfterwards;
      p->dayToShow = std::max(hub->calendar.dailyRewardDayToShow, 1);
      p->todayClaimed = hub->calendar.dailyRewardTodayClaimed;
      manager->Show(self);
    };
  }
  std::vector<Panel*> panels = ui.allPanels;
  panels.push_back(&panel);
  ui.AdoptPanels(std::move(panels));
  ui.panelDailyReward = &panel;
  return calendar;
}

}  // namespace paw::panels
