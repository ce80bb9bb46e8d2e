// The hotel's progression panels, composed from the widget kit: the construction panel (its Build list of
// every room and its Renovate tab with the next level's box), the renovation overlay that the renovation
// sequence plays, and the hotel-branding popup; and the renovation manager on the hub's object that they
// show, with the levels' wall themes, the next level's building site and the groves on the plots to come. Built once
// with the game scene under its root canvas, wired into the UI manager as `panelConstruction`, `panelRenovation` and
// `panelBranding`; everything lives as long as the scene.
#pragma once

namespace engine {
class Object;
class Touch;
}  // namespace engine

namespace paw {
class GameManager;
class PanelConstruction;
class PopupBranding;
class PrestigeManager;
class UIManager;
struct GameTables;
}  // namespace paw

namespace paw::panels {

struct HotelLevelPanels {
  PanelConstruction* construction = nullptr;
  PrestigeManager* prestige = nullptr;
  PopupBranding* branding = nullptr;
};

// The rows of the build list follow the hub's room list once the rooms stand in the scene.
HotelLevelPanels BuildHotelLevelPanels(engine::Object& canvasRoot, UIManager& ui, GameManager& hub,
                                       const GameTables& tables, engine::Touch* touch);

// Closes every panel and opens the construction panel on its Build tab (the HUD's BUILD button).
void OpenConstructionBuild(UIManager& ui, PanelConstruction& construction);

// The construction panel alone (also for tests); `hub` may be null.
PanelConstruction& BuildConstructionPanel(engine::Object& canvasRoot, UIManager& ui, const GameTables& tables,
                                          engine::Touch* touch, PrestigeManager* prestige);

// The renovation panel (the star row) and the banner over every panel (`UIManager.prestigeBonusOverlay`),
// their parts handed to the renovation manager's overlay.
void BuildRenovationScreens(engine::Object& canvasRoot, UIManager& ui, PrestigeManager& prestige, int levels);

// The branding popup: its logos are the sprites "logo-<id>" of the logo table.
PopupBranding& BuildBrandingPopup(engine::Object& canvasRoot, UIManager& ui, const GameTables& tables);

}  // namespace paw::panels
