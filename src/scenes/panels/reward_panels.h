// The marketing boost panel and the daily reward calendar, composed from the widget kit. Built once with
// the game scene under its root canvas and wired into the UI manager as `panelMarketingCampaign` and
// `panelDailyReward`, and into the hub (the boost's meters and grants, the calendar's day and claim); they
// live as long as the scene.
#pragma once

namespace engine {
class Object;
}

namespace paw {
class AdsManager;
class GameManager;
class PanelBoost;
class PanelDailyReward;
class UIManager;
struct GameTables;
}  // namespace paw

namespace paw::panels {

// The hub and the adapter may be missing (a test's lone panel); the tables may not.
struct RewardPanelsWiring {
  GameManager* hub = nullptr;
  AdsManager* ads = nullptr;
  const GameTables* tables = nullptr;
};

PanelBoost& BuildBoostPanel(engine::Object& canvasRoot, UIManager& ui, const RewardPanelsWiring& wiring);
PanelDailyReward& BuildDailyRewardPanel(engine::Object& canvasRoot, UIManager& ui, const RewardPanelsWiring& wiring);

}  // namespace paw::panels
