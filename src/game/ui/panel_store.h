// PanelStore: the store's behaviour. Two tabs sell goods for gems: card packs (left) and cash (right). A
// row's buy button opens the gem-price confirm, which asks the store for the row's price and, confirmed,
// asks it to buy. Pack prices come from the remote tuning; a cash row always buys a fixed number of hours
// of the hotel's current income. Nothing of the store is saved. Lives on the store panel's object as long
// as the game scene.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/ombrix.h"
#include "game/tables/card_enums.h"

namespace engine {
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace paw {

class PopupPrompt;
class TabPages;

// One hour of income at the current rate: the total income rate (cash per second) when it beats the first
// room's base income, else that base, times gemCashRatio × 3600 (the factor in single precision).
Ombrix CashUnit(const Ombrix& totalIncomeRate, const Ombrix& firstRoomIncomeBase, float gemCashRatio);

class PanelStore : public engine::Component {
 public:
  enum class Tab { Pack = 0, Cash = 1 };
  static constexpr std::string_view kShortOfGems = "You need more Gems!";
  static constexpr float kPackPopScale = 0.5f;  // of the resting scale, as a pack comes in
  static constexpr float kPackTilt = 4;         // degrees it rocks to either side
  static constexpr float kPackStagger = 0.15f;  // seconds between the packs' entrances
  static constexpr float kPackGrowSeconds = 1, kPackRockSeconds = 2;

  struct ItemPack {
    PackType packType = PackType::Standard;
    engine::RectTransform* cardPack = nullptr;  // the pack's picture
    float packScale = 1;
    int cost = 0;  // gems
    engine::Object* button = nullptr;
    engine::Text* textCost = nullptr;
  };
  struct ItemCash {
    Ombrix amount;
    engine::Text* amountText = nullptr;
    int cost = 0;   // gems
    int hours = 1;  // of income
    engine::Object* button = nullptr;
  };

  // Calls into the rest of the game; each may be empty.
  struct Hooks {
    std::function<int()> gems;
    std::function<void(int amount, const std::string& sinkType, const std::string& sinkID)> spendGem;
    std::function<Ombrix()> totalIncomeRate;
    std::function<Ombrix()> firstRoomIncomeBase;
    std::function<void(const Ombrix& cash)> earnCashAnimated;  // coins fly to the counter, then it is paid
    std::function<void(const std::string&)> showMessage;
    std::function<void()> refreshHub;
    std::function<void(const std::string&)> designEvent;
    std::function<void()> whoosh;
    // The pack is paid for: the store closes and the pack screen opens it, returning here.
    std::function<void(PackType)> openPack;
    std::function<void(int page, float seconds)> showTab;  // the view recolours its background and tabs
  };

  std::vector<ItemPack> packItems;
  std::vector<ItemCash> cashItems;
  PopupPrompt* popupPrompt = nullptr;
  TabPages* tabs = nullptr;  // page 0 packs, page 1 cash
  Hooks hooks;

  void SelectTab(Tab tab);
  void SelectTab(Tab tab, float animationTime, bool forceRefresh);
  void SelectTabImmediate(Tab tab, bool forceRefresh) { SelectTab(tab, 0, forceRefresh); }
  // The cash tab for Cash; the packs for Pack (the main screen's gem pill and the STORE button).
  void Prepare(Tab selectedMenu);
  void SetCashAmounts();
  // Applies remote prices when there is one per pack row; true when they were applied.
  bool ApplyPackPrices(std::span<const int> prices);
  // The gem price of the row whose button this is (cash rows first); -1 for any other button.
  int GetPrice(const engine::Object* originatingButton) const;
  void AttemptToBuy(engine::Object* originatingButton);

  // Wires the tab switch: the pages' onSelect fills them.
  void Wire();

 protected:
  void OnDisable() override;

 private:
  void ShowPage(int page, float seconds);
  void AnimatePacks();
};

}  // namespace paw
