/*
 * Builds the store, missions and statistics panels and binds the main screen's buttons to them.
 * Each opening takes the same path: the main screen is hidden, the panel is shown, and its
 * component is then prepared for the tab or state asked for. The builders must run before the
 * binding, which captures the panel pointers they leave in the UI manager.
 */
#include "scenes/panels/progression_panels.h"

#include "engine/canvas/controls.h"
#include "engine/scene/object.h"
#include "game/ui/panel.h"
#include "game/ui/panel_missions.h"
#include "game/ui/panel_stats.h"
#include "game/ui/panel_store.h"
#include "game/ui/ui_manager.h"
#include "scenes/hud/main_screen.h"

namespace paw::panels {

namespace {

// Opens `panel` over a closed main screen.
void OpenFromHud(UIManager& ui, Panel& panel) {
  ui.Hide(ui.panelInGame);
  ui.Show(&panel);
}

// A button absent from the main screen has null parts and is passed over.
void Bind(const kit::ButtonParts& parts, std::function<void()> action) {
  if (parts.object != nullptr && parts.button != nullptr)
    kit::Bind(*parts.object, parts.button->onClick, std::move(action));
}

}  // namespace

void OpenStore(UIManager& ui, bool cashTab) {
  if (ui.panelStore == nullptr) return;
  // Looked up at each call, as this function has only the manager to go by.
  auto* store = ui.panelStore->GetObject().GetComponent<PanelStore>();
  OpenFromHud(ui, *ui.panelStore);
  if (store != nullptr) store->Prepare(cashTab ? PanelStore::Tab::Cash : PanelStore::Tab::Pack);
}

void BuildProgressionPanels(engine::Object& canvasRoot, UIManager& ui, const hud::MainScreen& screen,
                            const ProgressionWiring& wiring) {
  PanelStore& store = BuildStorePanel(canvasRoot, ui, screen, wiring);
  PanelMission& missions = BuildMissionsPanel(canvasRoot, ui, screen, wiring);
  PanelStats& stats = BuildStatsPanel(canvasRoot, ui, wiring);
  UIManager* manager = &ui;
  // Read after the builders have run; earlier these could still be null.
  Panel* storePanel = ui.panelStore;
  Panel* missionsPanel = ui.panelMissions;
  Panel* statsPanel = ui.panelStats;
  PanelStore* s = &store;
  auto openStore = [manager, storePanel, s](PanelStore::Tab tab) {
    OpenFromHud(*manager, *storePanel);
    s->Prepare(tab);
  };
  Bind(screen.store, [openStore] { openStore(PanelStore::Tab::Pack); });
  PanelMission* m = &missions;
  Bind(screen.missions, [manager, missionsPanel, m] {
    OpenFromHud(*manager, *missionsPanel);
    m->Prepare(true);
  });
  PanelStats* st = &stats;
  Bind(screen.stats, [manager, statsPanel, st] {
    OpenFromHud(*manager, *statsPanel);
    st->Prepare(PanelStats::Tab::Stats);
  });
}

}  // namespace paw::panels
