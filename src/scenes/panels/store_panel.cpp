// The store: an awning over the plaque, the PACKS and CASH tabs, and under them either the three pack rows
// (the pack on its coloured rays, its name, a line, its card count and the green gem price) or the five
// cash rows (a pile of coins, the amount, the hours of income and the gem price).
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/earn_effect.h"
#include "game/tables/game_tables.h"
#include "game/ui/panel.h"
#include "game/ui/panel_store.h"
#include "game/ui/popups.h"
#include "game/ui/tab_pages.h"
#include "game/ui/ui_manager.h"
#include "game/world/generator.h"
#include "scenes/hud/main_screen.h"
#include "scenes/kit/tab_pages_view.h"
#include "scenes/panels/collection_panels.h"
#include "scenes/panels/progression_panels.h"

namespace paw::panels {

namespace {

using kit::Tone;
constexpr float W = kit::kScreenWidth;
constexpr float H = kit::kScreenHeight;
// The sheet's face shades from the first colour to the second; both go straight to the sheet that
// the builder makes.
constexpr uint32_t kSheetTop = 0x8A4FE0, kSheetBottom = 0x3A1C8E;  // the shop's violet
constexpr float kTabsFromTop = 392;
constexpr glm::vec2 kTabsSize{940, 112};
// The pages are 1270 units high (1740 - 470), and the row sizes below are worked out against that
// height.
constexpr float kPagesTop = 470, kPagesBottom = 1740;  // from the top of the screen
constexpr float kRowWidth = W - 2 * kit::kSideMargin;
// Three rows take 12 + 2 * 416 + 376 = 1220 of the 1270 units. A fourth would start at 1260 and
// run past the page's end.
constexpr float kPackRowHeight = 376, kPackRowGap = 40;
constexpr float kPictureWidth = 380;
// Five rows end at 12 + 4 * 250 + 222 = 1234, still inside the page.
constexpr float kCashRowHeight = 222, kCashRowGap = 28;
constexpr glm::vec2 kBuySize{420, 118};

// What a pack's row shows beyond the type, cost and card count that come from the tables. The
// strings are literals, so copies of the struct can hold bare pointers to them.
struct PackLook {
  const char* title;
  const char* line;
  const char* sprite;
  uint32_t top, bottom;
};
// A type without a case of its own gets the standard look, and with it the same title, sprite and
// object names as the standard row.
PackLook LookOf(PackType type) {
  switch (type) {
    case PackType::Premium: return {"PREMIUM PACK", "Meet rarer breeds", "pack-premium", 0xE0489E, 0x8E1F6A};
    case PackType::Mega: return {"MEGA PACK", "The pick of the litter", "pack-mega", 0xF2A12E, 0x9A5412};
    default: return {"STANDARD PACK", "A treat for every day", "pack-standard", 0x2F8CF0, 0x173F9E};
  }
}

// A green buy button with a gem and its price; returns the button and its price text.
std::pair<kit::ButtonParts, engine::Text*> BuyButton(engine::Object& parent, std::string name, const kit::Place& place,
                                                     int cost) {
  // The caption stays empty because the gem and the price are added as children of the button.
  kit::ButtonParts buy = kit::ToneButton(parent, std::move(name), place, Tone::Green, "");
  const float h = place.size.y;
  // The positions follow the button's width. At 420 wide the gem is centred on 150 and ends at
  // 189, and the price starts at 200; at 330 wide those become 105, 144 and 155.
  kit::Icon(*buy.object, "Gem", "gem", kit::Centre({place.size.x / 2 - 60, h / 2 + kit::kLip / 2}, {78, 78}));
  engine::TextFormat price = kit::OnColour(kit::type::kHeading + 10, kit::ColoursOf(Tone::Green).line);
  price.align = engine::TextAlign::kLeft;
  engine::Text& text = kit::Label(*buy.object, "Price", std::to_string(cost),
                                  kit::Fill({place.size.x / 2 - 10, kit::kLip, 10, 0}), price);
  return {buy, &text};
}

// A row's buy button opens the shared gem-price confirm, bound to this store for the price and the buy.
void AskToBuy(PanelStore& store, PopupPrompt& prompt, const kit::ButtonParts& buy) {
  // The prompt is shared, so both callbacks are set again on every click, before Show. The lambdas
  // copy raw pointers, so the prompt and the store must still exist whenever the button can be
  // clicked.
  PopupPrompt* p = &prompt;
  PanelStore* s = &store;
  // This same object is stored as the button of the row's item in the store, which is what ties
  // the prompt's argument to a row.
  engine::Object* button = buy.object;
  kit::Bind(*buy.object, buy.button->onClick, [p, s, button] {
    p->getPrice = [s](engine::Object* row) { return s->GetPrice(row); };
    p->attemptToBuy = [s](engine::Object* row) { s->AttemptToBuy(row); };
    p->Show(button);
  });
}

engine::TextFormat Centred(float size) { return kit::OnCream(size); }

void BuildPackRow(engine::Object& page, PanelStore& store, PopupPrompt& prompt, const PackItem& item,
                  const GameTables& tables, int index) {
  const PackLook look = LookOf(item.packType);
  // Rows hang from the page's top edge and y grows upwards, hence the minus sign below: indexes 0,
  // 1 and 2 give offsets of 12, 428 and 844.
  const float top = 12 + index * (kPackRowHeight + kPackRowGap);
  engine::Object& row =
      kit::Box(page, std::string("Row") + look.sprite, kit::At({0.5f, 1}, {0, -top}, {kRowWidth, kPackRowHeight}), 48)
          .GetObject();
  // The pack's own colour behind it, with rays.
  engine::ShapeStyle side = kit::BoxStyle(look.top, look.bottom, 44);
  // A clear shadow keeps the inner panel flat. Its height leaves out the row's outline at the top
  // and bottom, and its offset leaves it out at the left.
  side.shadowColour = glm::vec4(0);
  engine::Shape& back = kit::ShapeNode(
      row, "Side", kit::At({0, 0.5f}, {kit::kLine, 0}, {kPictureWidth, kPackRowHeight - 2 * kit::kLine}), side);
  // The node can come back null, so the tint is applied only when there is an image. The negative
  // insets spread the rays 80 units past the panel on each side.
  if (engine::Image* rays = kit::SpriteNode(back.GetObject(), "Rays", kit::Fill({-80, -80, -80, -80}), "rays")) {
    rays->SetColor(glm::vec4(1, 1, 1, 0.18f));
  }
  // The picture sits in a holder of its own because the store keeps the holder as the item's
  // cardPack; what is done to it leaves the side panel and the rays alone.
  engine::RectTransform& holder =
      kit::Node(back.GetObject(), "Pack", kit::Centre({kPictureWidth / 2, kPackRowHeight / 2 - 6}, {230, 330}));
  holder.GetObject().AddComponent<engine::CanvasGroup>();
  kit::SpriteNode(holder.GetObject(), "Picture", kit::Fill(), look.sprite);

  // The text column is centred between the picture's right edge and the row's right edge, and is
  // 40 units narrower than that space, 20 on each side.
  const float textX = kPictureWidth + (kRowWidth - kPictureWidth) / 2;
  const float textW = kRowWidth - kPictureWidth - 40;
  engine::TextFormat title = Centred(kit::type::kHeading + 4);
  title.bold = true;
  kit::Label(row, "Title", look.title, kit::Centre({textX, kPackRowHeight - 62}, {textW, 64}), title,
             kit::Hex(kit::colour::kTextOnCream));
  kit::Label(row, "Line", look.line, kit::Centre({textX, kPackRowHeight - 116}, {textW, 44}),
             Centred(kit::type::kSecondary), kit::Hex(kit::colour::kSecondary));
  // The count is the number of drops listed for the type. It stays 0 when no entry matches, and
  // the last entry wins if a type is listed twice.
  size_t cards = 0;
  for (const PackTypeClass& pack : tables.packTypes)
    if (pack.type == item.packType) cards = pack.drops.size();
  kit::Label(row, "Cards", kit::IconMarkup("card-pack") + " " + std::to_string(cards) + " <size=70%>CARDS</size>",
             kit::Centre({textX, kPackRowHeight - 176}, {textW, 56}), Centred(kit::type::kBody),
             kit::Hex(kit::colour::kTextOnCream));
  // The object's name is built from the shown title, so rewording a title in LookOf renames the
  // button as well.
  const std::string name = std::string("ButtonBuy ") + look.title;
  auto [buy, price] = BuyButton(row, name, kit::Centre({textX, 88}, kBuySize), item.cost);
  // The tag sticks out 14 units to the right of the row and 34 above it, which stays within the 40
  // unit gap between rows.
  if (item.packType == PackType::Mega) {
    kit::Tag(row, "BestValue", kit::At({1, 1}, {14, 34}, {230, 64}), "BEST VALUE");
  }
  // The item holds pointers to nodes of this row, so it must not be used once the row is
  // destroyed.
  PanelStore::ItemPack pack;
  pack.packType = item.packType;
  pack.cardPack = &holder;
  pack.cost = item.cost;
  pack.button = buy.object;
  pack.textCost = price;
  store.packItems.push_back(pack);
  AskToBuy(store, prompt, buy);
}

void BuildCashRow(engine::Object& page, PanelStore& store, PopupPrompt& prompt, const CashItem& item, int index) {
  const float top = 12 + index * (kCashRowHeight + kCashRowGap);
  engine::Object& row = kit::Box(page, "RowCash" + std::to_string(item.hours),
                                 kit::At({0.5f, 1}, {0, -top}, {kRowWidth, kCashRowHeight}), 44)
                            .GetObject();
  // Bigger piles for more hours.
  const float pile = 120 + 14 * static_cast<float>(index);
  // Rows 0 and 1 show the small sprite and later rows the pile. The size grows from 120 to 176 at
  // index 4, whose right edge at 218 stays clear of the text at 250.
  kit::Icon(row, "Pile", index >= 2 ? "cash-pile" : "cash", kit::Centre({130, kCashRowHeight / 2}, {pile, pile}));
  engine::TextFormat amount = kit::OnCream(kit::type::kHeading + 6);
  amount.align = engine::TextAlign::kLeft;
  amount.bold = true;
  // The amount is left empty here; the store gets the label through the item below and has the
  // hours and income hooks to work it out from.
  engine::Text& amountText = kit::Label(row, "Amount", "", kit::At({0, 0.5f}, {250, 30}, {360, 70}), amount,
                                        kit::Hex(kit::colour::kTextOnCream));
  engine::TextFormat hours = kit::OnCream(kit::type::kSecondary);
  hours.align = engine::TextAlign::kLeft;
  // One hour reads "1 hour of income", four read "4 hours of income".
  const std::string span = item.hours == 1 ? "1 hour" : std::to_string(item.hours) + " hours";
  kit::Label(row, "Hours", span + " of income", kit::At({0, 0.5f}, {250, -36}, {360, 50}), hours,
             kit::Hex(kit::colour::kSecondary));
  auto [buy, price] = BuyButton(row, "ButtonBuy Cash " + std::to_string(item.hours),
                                kit::At({1, 0.5f}, {-34, 0}, {330, 118}), item.cost);
  (void)price;
  // A cash item takes no price label, unlike a pack item, so the price drawn above stays as the
  // table gave it at build time.
  PanelStore::ItemCash cash;
  cash.amountText = &amountText;
  cash.cost = item.cost;
  cash.hours = item.hours;
  cash.button = buy.object;
  store.cashItems.push_back(cash);
  AskToBuy(store, prompt, buy);
}

void BuildAwning(engine::Object& o) {
  if (engine::Image* awning = kit::SpriteNode(o, "Awning", kit::At({0, 1}, {0, 0}, {W, 250}), "awning", true)) {
    // The awning covers the full width, so it must not catch taps meant for what lies under it.
    awning->SetRaycastTarget(false);
  }
}

// Fills the store's hooks with lambdas that copy raw pointers. It reads the store's tabs and
// popupPrompt, so both must be set before the call; the tabs are dereferenced without a check.
void Wire(PanelStore& store, UIManager& ui, Panel& panel, const hud::MainScreen& screen, const ProgressionWiring& w) {
  GameManager* hub = w.hub;
  AudioManager* audio = w.audio;
  UIManager* manager = &ui;
  Panel* self = &panel;
  // Without a hub these four hooks stay unset.
  if (hub != nullptr) {
    store.hooks.gems = [hub] { return hub->economy.gem; };
    store.hooks.spendGem = [hub](int amount, const std::string& sink, const std::string& id) {
      hub->SpendGem(amount, sink, id);
    };
    store.hooks.totalIncomeRate = [hub] { return hub->economy.totalIncomeRate; };
    store.hooks.refreshHub = [hub] { hub->Refresh(); };
  }
  // Takes the income of the first live generator, then that of the first room in the tables, and a
  // default value when there is neither.
  store.hooks.firstRoomIncomeBase = [tables = w.tables] {
    if (!Generator::generators.empty()) return Generator::generators.front()->incomeBase;
    return tables != nullptr && !tables->rooms.empty() ? tables->rooms.front().incomeBase : Ombrix();
  };
  EarnEffect* coins = screen.earnEffectCash;
  // Bought cash flies into the counter; the hub credits it when it lands, or at once if the game pauses or
  // quits first, so a purchase is never lost.
  store.hooks.earnCashAnimated = [coins, hub](const Ombrix& cash) {
    // The hub takes precedence. The coin effect is used directly only without a hub, and with
    // neither of them the call does nothing.
    if (hub != nullptr)
      hub->EarnCashAfterFlight(cash);
    else if (coins != nullptr)
      coins->EarnAndAnimate(cash);
  };
  store.hooks.showMessage = [manager](const std::string& text) { manager->ShowMessage(text); };
  store.hooks.designEvent = [manager](const std::string& name) {
    // Checked at the time of the call, so the manager's callback may be set after the store is
    // built.
    if (manager->designEvent) manager->designEvent(name);
  };
  if (audio != nullptr) store.hooks.whoosh = [audio] { audio->SoundWhoosh(1); };
  // A bought pack opens on the pack screen, which returns to the store.
  // The price prompt goes with the store, so that it does not wait over the store's return.
  PopupPrompt* prompt = store.popupPrompt;
  store.hooks.openPack = [manager, self, prompt](PackType type) {
    if (prompt != nullptr) prompt->GetObject().SetActive(false);
    OpenCardPack(*manager, self, type);
  };
  store.tabs->onSwipe = [audio] {
    if (audio == nullptr) return;
    audio->SoundWhoosh(1);
    audio->VibrateLight();
  };
}

}  // namespace

// Builds the panel in an order that matters: sheet, awning and tabs, then the rows, then the
// store's own Wire, then the hooks, and last the entry in the UI manager.
PanelStore& BuildStorePanel(engine::Object& canvasRoot, UIManager& ui, const hud::MainScreen& screen,
                            const ProgressionWiring& w) {
  Panel& panel = MakePanel(canvasRoot, "PanelStore");
  panel.animationsShow = Panel::FadeInAnimations();
  panel.animationsHide = Panel::FadeOutAnimations();
  engine::Object& o = panel.GetObject();
  PanelStore& store = o.AddComponent<PanelStore>();
  UIManager* manager = &ui;
  Panel* self = &panel;
  kit::Sheet(o, kSheetTop, kSheetBottom, "STORE", [manager, self] {
    manager->Hide(self);
    // The in-game panel is looked up on the click, so it need not exist yet when the store is
    // built.
    manager->Show(manager->panelInGame);
  });
  BuildAwning(o);
  // The plaque over the awning.
  if (engine::Object* plaque = o.Find("Title")) plaque->SetAsLastSibling();  // over the awning

  kit::TabPagesParts tabs =
      kit::TabPagesView(o, o, kit::TopCentre({W / 2, kTabsFromTop}, kTabsSize),
                        {kit::IconMarkup("card-pack") + " PACKS", kit::IconMarkup("cash") + " CASH"}, o,
                        kit::Band(kPagesTop, kPagesBottom), w.touch);
  store.tabs = tabs.pages;
  store.popupPrompt = screen.gemPrompt;
  // The rows need both the tables and the prompt. If either is null the panel is still built and
  // registered, with empty pages.
  if (w.tables != nullptr && screen.gemPrompt != nullptr) {
    // Each page's rows are a fixed picture: on a screen taller than 9:16 it keeps the middle of the page.
    auto picture = [](engine::Object& page) -> engine::Object& {
      return kit::Node(page, "Picture", kit::At({0.5f, 0.5f}, {0, 0}, {W, kPagesBottom - kPagesTop})).GetObject();
    };
    // The page indexes follow the order of the tab captions above, PACKS and then CASH.
    engine::Object& packPage = picture(*tabs.pageObjects[0]);
    engine::Object& cashPage = picture(*tabs.pageObjects[1]);
    const auto& packs = w.tables->store.packItems;
    // The table's order is the order on screen, since the index alone sets a row's place.
    for (size_t i = 0; i < packs.size(); ++i)
      BuildPackRow(packPage, store, *screen.gemPrompt, packs[i], *w.tables, static_cast<int>(i));
    const auto& cash = w.tables->store.cashItems;
    for (size_t i = 0; i < cash.size(); ++i)
      BuildCashRow(cashPage, store, *screen.gemPrompt, cash[i], static_cast<int>(i));
  }
  // Called once the tabs, the prompt and the items are in place, but before the hooks are set.
  store.Wire();
  Wire(store, ui, panel, screen, w);

  // AdoptPanels is given a whole list, so the panels already known are copied and this one is
  // added at the end.
  std::vector<Panel*> panels = ui.allPanels;
  panels.push_back(&panel);
  ui.AdoptPanels(std::move(panels));
  ui.panelStore = &panel;
  return store;
}

}  // namespace paw::panels
