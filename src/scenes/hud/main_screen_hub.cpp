// The main screen's labels as the hub's values: it rewrites them after every change of a currency, and
// flies coins and gems into the counters as it earns them, and marks BUILD while there is something to build.
#include "engine/canvas/text.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/presentation/earn_effect.h"
#include "game/ui/indicator_manager.h"
#include "game/world/generator.h"
#include "scenes/hud/main_screen.h"

namespace paw::hud {

namespace {
constexpr std::string_view kTicketsKey = "DogShowTickets";  // tickets live in the save store only

// The "!" on BUILD shows while the construction panel has something to do now: a room that can be built (its
// hammer sign stands in the world) or a renovation that the cash pays for (the site's gold star).
class BuildBadgeWatch : public engine::Component {
 public:
  engine::Object* badge = nullptr;

 protected:
  void LateUpdate() override {
    since_ += engine::World::Current().GetClock().DeltaTime();
    if (since_ < kCheckSeconds || badge == nullptr) return;
    since_ = 0;
    badge->SetActive(SomethingToBuild());
  }

 private:
  static constexpr float kCheckSeconds = 0.25f;
  float since_ = kCheckSeconds;
  static bool SomethingToBuild() {
    for (const Generator* room : Generator::generators) {
      if (room->indicatorBuilding != nullptr && room->indicatorBuilding->ActiveSelf()) return true;
    }
    const IndicatorManager* signs = IndicatorManager::instance;
    return signs != nullptr && signs->indicatorRenovation != nullptr && signs->indicatorRenovation->Shown();
  }
};
}  // namespace

void BindToHub(const MainScreen& screen, GameManager& hub) {
  GameManager* h = &hub;
  screen.build.object->AddComponent<BuildBadgeWatch>().badge = screen.buildBadge;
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
