// The store's cash amounts, its prices and its purchases: what each row costs and gives, and that too few
// gems only show the shortage message.
#include "game/ui/panel_store.h"

#include <gtest/gtest.h>

#include "engine/scene/world_fixture.h"
#include "game/core/remote_config.h"

namespace paw::testing {
namespace {

// The amount is the larger of the two rates, times 3600 seconds, times the ratio: max(2, 5) * 3600
// = 18000, and max(10, 5) * 3600 * 2 = 72000.
TEST(CashUnitTest, OneHourOfTheBetterOfTheIncomeAndTheFirstRoomsBase) {
  EXPECT_EQ(CashUnit(Ombrix(2), Ombrix(5), 1), Ombrix(18000)) << "the base at the start of a game";
  EXPECT_EQ(CashUnit(Ombrix(10), Ombrix(5), 1), Ombrix(36000));
  EXPECT_EQ(CashUnit(Ombrix(10), Ombrix(5), 2), Ombrix(72000)) << "the ratio doubles every row";
}

// A real PanelStore with three pack rows and one cash row. Its hooks lead to the plain members
// below, which act as the wallet and record what was spent, shown and opened.
class PanelStoreTest : public engine::testing::WorldTest {
 protected:
  PanelStoreTest() {
    // RemoteConfig's values are static and outlive a test, so they are reset here and again in the
    // destructor.
    RemoteConfig::ResetToDefaults();
    engine::Object& o = ActiveScene().CreateObject("Panel Store");
    store = &o.AddComponent<PanelStore>();
    for (int i = 0; i < 3; ++i) {
      engine::Object& b = ActiveScene().CreateObject("ButtonBuy Pack " + std::to_string(i), &o);
      // The packs cost 10, 20 and 30 gems.
      store->packItems.push_back({static_cast<PackType>(i), nullptr, 1, 10 * (i + 1), &b, nullptr});
    }
    cashButton = &ActiveScene().CreateObject("ButtonBuy Cash", &o);
    PanelStore::ItemCash row;
    row.cost = 5;
    row.hours = 4;
    row.button = cashButton;
    store->cashItems.push_back(row);
    // The hook reads the member at each call, so a test can set gems at any point before it buys.
    store->hooks.gems = [this] { return gems; };
    // This subtracts without looking at the balance, so the panel itself must compare the price
    // with the gems before it calls.
    store->hooks.spendGem = [this](int amount, const std::string& sink, const std::string& id) {
      gems -= amount;
      spent.push_back(sink + "/" + id);
    };
    // Both rates are 1, so one hour of income is 3600, whichever of the two is larger.
    store->hooks.totalIncomeRate = [] { return Ombrix(1); };
    store->hooks.firstRoomIncomeBase = [] { return Ombrix(1); };
    store->hooks.earnCashAnimated = [this](const Ombrix& amount) { cash = cash + amount; };
    store->hooks.showMessage = [this](const std::string& text) { messages.push_back(text); };
    store->hooks.openPack = [this](PackType type) { opened.push_back(type); };
  }
  ~PanelStoreTest() override { RemoteConfig::ResetToDefaults(); }

  PanelStore* store = nullptr;
  engine::Object* cashButton = nullptr;
  int gems = 0;
  Ombrix cash;
  std::vector<std::string> spent, messages;
  std::vector<PackType> opened;
};

TEST_F(PanelStoreTest, PricesComeFromTheRowsAndRemotePricesOnlyWhenTheyFit) {
  EXPECT_EQ(store->GetPrice(cashButton), 5);
  EXPECT_EQ(store->GetPrice(store->packItems[2].button), 30);
  // The store's own object is no row's button, and an unknown button is priced at -1, not 0, which
  // would read as free.
  EXPECT_EQ(store->GetPrice(&store->GetObject()), -1);
  // Four prices do not fit three rows, so the whole list is refused and the first row keeps its
  // 10.
  const int four[] = {1, 2, 3, 4};
  EXPECT_FALSE(store->ApplyPackPrices(four));
  EXPECT_EQ(store->packItems[0].cost, 10);
  EXPECT_TRUE(store->ApplyPackPrices(RemoteConfig::packPrices));
  EXPECT_EQ(store->GetPrice(store->packItems[1].button), RemoteConfig::kDefaultPackPrices[1]);
}

TEST_F(PanelStoreTest, TooFewGemsOnlyShowTheShortage) {
  // Each balance is one gem short of its price: 9 against 10 for the pack, then 4 against 5 for
  // the cash.
  gems = 9;
  store->SetCashAmounts();
  store->AttemptToBuy(store->packItems[0].button);
  gems = 4;
  store->AttemptToBuy(cashButton);
  // The round brackets build two copies of the same text, one for each attempt.
  EXPECT_EQ(messages, (std::vector<std::string>(2, std::string(PanelStore::kShortOfGems))));
  EXPECT_TRUE(spent.empty());
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(cash, Ombrix());
}

TEST_F(PanelStoreTest, ABuyPaysOnceAndGivesItsRow) {
  gems = 10;
  store->AttemptToBuy(store->packItems[0].button);
  EXPECT_EQ(gems, 0) << "exactly the price";
  EXPECT_EQ(opened, (std::vector<PackType>{PackType::Standard}));
  // The id is the button object's name without its spaces: "ButtonBuy Pack 0" becomes
  // "ButtonBuyPack0".
  EXPECT_EQ(spent, (std::vector<std::string>{"Pack/ButtonBuyPack0"}));
  gems = 5;
  store->SetCashAmounts();
  store->AttemptToBuy(cashButton);
  EXPECT_EQ(gems, 0);
  // Four hours at a rate of 1 per second: 4 * 3600 = 14400.
  EXPECT_EQ(cash, Ombrix(4 * 3600));
  EXPECT_EQ(spent.back(), "Cash/ButtonBuyCash");
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace paw::testing
