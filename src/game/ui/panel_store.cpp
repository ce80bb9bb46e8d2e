/*
 * Fills the store's two pages, animates the packs and carries out a purchase. SelectTab goes
 * through the tab pages, whose callback ends in ShowPage, and that recomputes the cash amounts on
 * either page and applies prices and entrance animation on the pack page. Buttons identify rows:
 * GetPrice and AttemptToBuy both find a row by comparing object pointers, cash rows first. The
 * amounts in cashItems are shared state, as a purchase pays what SetCashAmounts last stored there.
 */
#include "game/ui/panel_store.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "game/core/constants.h"
#include "game/core/game_manager.h"
#include "game/core/remote_config.h"
#include "game/ui/popups.h"
#include "game/ui/tab_pages.h"

namespace paw {

// With a rate of 10, a base of 4 and a ratio of 0.5, the factor is 1800 and the unit 18000. At a
// rate of 2 the base wins and the unit is 7200.
Ombrix CashUnit(const Ombrix& totalIncomeRate, const Ombrix& firstRoomIncomeBase, float gemCashRatio) {
  constexpr float kSecondsPerHour = 3600;
  const Ombrix& base = totalIncomeRate > firstRoomIncomeBase ? totalIncomeRate : firstRoomIncomeBase;
  const float factor = gemCashRatio * kSecondsPerHour;
  return base * static_cast<double>(factor);
}

void PanelStore::Wire() {
  if (tabs == nullptr) return;
  tabs->onSelect = [this](int page, float seconds) { ShowPage(page, seconds); };
  tabs->swipeBlocked = [this] { return popupPrompt != nullptr && popupPrompt->GetObject().ActiveInHierarchy(); };
}

void PanelStore::SelectTab(Tab tab) { SelectTab(tab, 0.35f, false); }

void PanelStore::SelectTab(Tab tab, float animationTime, bool forceRefresh) {
  // With tabs present, ShowPage is reached through the onSelect callback, so Wire must have run
  // first. Without them the page is shown directly and forceRefresh has no effect.
  if (tabs != nullptr)
    tabs->Select(static_cast<int>(tab), animationTime, forceRefresh);
  else
    ShowPage(static_cast<int>(tab), animationTime);
}

void PanelStore::ShowPage(int page, float seconds) {
  if (hooks.showTab) hooks.showTab(page, seconds);
  SetCashAmounts();
  if (page == static_cast<int>(Tab::Pack)) {
    ApplyPackPrices(RemoteConfig::packPrices);
    AnimatePacks();
  }
  if (hooks.designEvent) {
    hooks.designEvent("UI:GroupView:" + GameManager::RemoveWhitespace(GetObject().Name()) +
                      (page == static_cast<int>(Tab::Pack) ? ":MenuPack" : ":MenuCash"));
  }
}

void PanelStore::AnimatePacks() {
  for (size_t i = 0; i < packItems.size(); ++i) {
    engine::RectTransform* picture = packItems[i].cardPack;
    if (picture == nullptr) continue;
    auto* group = picture->GetObject().GetComponent<engine::CanvasGroup>();
    // The rocking tween loops without end, so reopening the page must stop the old one before
    // scale and tilt are reset.
    engine::KillTweens(*picture);
    const float scale = packItems[i].packScale;
    // The first pack starts at once, the third (i = 2) after 0.3 seconds. Until then each waits at
    // its starting pose: a packScale of 0.8 starts at 0.4.
    const float delay = kPackStagger * static_cast<float>(i);
    picture->SetLocalScale(glm::vec3(scale * kPackPopScale));
    picture->SetLocalEulerAngles({0, 0, kPackTilt});
    engine::Tween grow = engine::Scale(*picture, scale, kPackGrowSeconds).Ease(engine::Ease::OutBack).Delay(delay);
    if (hooks.whoosh) grow.OnStart(hooks.whoosh);
    if (group != nullptr) {
      engine::KillTweens(*group);
      group->SetAlpha(0);
      engine::Fade(*group, 1, kPackGrowSeconds).Ease(engine::Ease::OutBack).Delay(delay);
    }
    // Starts from the +4 degree tilt set above, swings to -4 and back, until killed by OnDisable
    // or the next entrance.
    engine::LocalRotate(*picture, {0, 0, -kPackTilt}, kPackRockSeconds)
        .Ease(engine::Ease::InOutSine)
        .Delay(delay)
        .Loops(-1, engine::Loop::Yoyo);
  }
}

void PanelStore::Prepare(Tab selectedMenu) {
  SelectTabImmediate(selectedMenu, true);
  if (hooks.refreshHub) hooks.refreshHub();
}

void PanelStore::SetCashAmounts() {
  const Ombrix rate = hooks.totalIncomeRate ? hooks.totalIncomeRate() : Ombrix();
  const Ombrix base = hooks.firstRoomIncomeBase ? hooks.firstRoomIncomeBase() : Ombrix();
  const Ombrix unit = CashUnit(rate, base, RemoteConfig::gemCashRatio);
  for (ItemCash& item : cashItems) {
    // Each row is the hourly unit times its hours, stored as well as shown, so that a purchase
    // pays the figure on the label.
    item.amount = unit * static_cast<double>(item.hours);
    if (item.amountText != nullptr)
      item.amountText->SetText(std::string(Constants::cashSprite) + GameManager::FormatCashString(item.amount));
  }
}

bool PanelStore::ApplyPackPrices(std::span<const int> prices) {
  // Prices are matched by position, so a list of another length is ignored whole and the rows keep
  // their costs. The labels are rewritten in both cases.
  if (prices.size() == packItems.size()) {
    for (size_t i = 0; i < prices.size(); ++i) packItems[i].cost = prices[i];
  }
  for (const ItemPack& item : packItems) {
    if (item.textCost != nullptr) item.textCost->SetText(std::to_string(item.cost));
  }
  return prices.size() == packItems.size();
}

int PanelStore::GetPrice(const engine::Object* originatingButton) const {
  if (originatingButton == nullptr) return -1;
  for (const ItemCash& item : cashItems)
    if (item.button == originatingButton) return item.cost;
  for (const ItemPack& item : packItems)
    if (item.button == originatingButton) return item.cost;
  return -1;
}

void PanelStore::AttemptToBuy(engine::Object* originatingButton) {
  if (originatingButton == nullptr) return;
  const int gems = hooks.gems ? hooks.gems() : 0;
  const std::string itemID = GameManager::RemoveWhitespace(originatingButton->Name());
  for (ItemCash& item : cashItems) {
    if (item.button != originatingButton) continue;
    if (gems < item.cost) {
      if (hooks.showMessage) hooks.showMessage(std::string(kShortOfGems));
      return;
    }
    if (hooks.spendGem) hooks.spendGem(item.cost, "Cash", itemID);
    if (hooks.earnCashAnimated) hooks.earnCashAnimated(item.amount);
    // The payout above used the amount on display; only afterwards are the rows recomputed, in
    // case income has changed.
    SetCashAmounts();
    return;
  }
  for (const ItemPack& item : packItems) {
    if (item.button != originatingButton) continue;
    if (gems < item.cost) {
      if (hooks.showMessage) hooks.showMessage(std::string(kShortOfGems));
      return;
    }
    if (hooks.spendGem) hooks.spendGem(item.cost, "Pack", itemID);
    if (hooks.openPack) hooks.openPack(item.packType);
    return;
  }
}

void PanelStore::OnDisable() {
  // The endless rocking would otherwise go on while the store is hidden. An open confirm is closed
  // with it.
  for (const ItemPack& item : packItems)
    if (item.cardPack != nullptr) engine::KillTweens(*item.cardPack);
  if (popupPrompt != nullptr && popupPrompt->GetObject().ActiveSelf()) popupPrompt->GetObject().SetActive(false);
}

}  // namespace paw
