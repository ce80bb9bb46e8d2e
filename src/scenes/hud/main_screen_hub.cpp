// The main screen's labels as the hub's values: it rewrites them after every change of a currency, and
// flies coins and gems into the counters as it earns them.
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/presentation/earn_effect.h"
#include "scenes/hud/main_screen.h"

namespace paw::hud {

namespace {
constexpr std::string_view kTicketsKey = "DogShowTickets";  // tickets live in the save store only
}  // namespace

void BindToHub(const MainScreen& screen, GameManager& hub) {
  GameManager* h = &hub;
  hub.hooks.refreshLabels = [h, cash = screen.cash, gems = screen.gems, badge = screen.dogShowBadge,
                             tickets = screen.dogShowTickets] {
    cash.amount->SetText(GameManager::FormatCashString(h->economy.cash));
    cash.income->SetText(GameManager::FormatIncomeString(h->economy.totalIncomeRate));
    gems.amount->SetText(GameManager::FormatCountString(h->economy.gem));
    const int held = Cache::LoadInt(kTicketsKey, 0);
    badge->SetActive(held > 0);
    tickets->SetText(GameManager::FormatCountString(held));
  };
  EarnEffect* coins = screen.earnEffectCash;
  EarnEffect* gems = screen.earnEffectGem;
  hub.hooks.animateEarnCash = [coins](std::optional<glm::vec2> canvasFrom) { coins->Animate(canvasFrom); };
  // A burst that a panel starts itself credits its cash to the hub when the coins land.
  coins->earnCash = [h](Ombrix amount) { h->EarnCash(amount); };
  hub.hooks.animateEarnGem = [gems] { gems->Animate(); };
}

}  // namespace paw::hud
