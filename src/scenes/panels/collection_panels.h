// The dog collection's screens: the card manager, the pack-opening screen and the hall of icon dogs with its
// statues in the world, composed from the widget kit and wired in one call each: into the UI manager
// (`panelCardPack`, `panelIcon`), the hub (gems, cash, the icon boost) and the guests (whose capacity the
// cards set). Built once with the game scene; everything lives as long as the scene.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/collection/card.h"
#include "game/tables/card_records.h"
#include "scenes/kit/kit.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace paw {
class AudioManager;
class CardManager;
class GameManager;
class Panel;
class PanelCardPack;
class PanelIcon;
class UIManager;
struct GameTables;
}  // namespace paw

namespace paw::hud {
struct MainScreen;
}

namespace paw::scenes {
class PortraitLibrary;
}

namespace paw::panels {

struct CollectionWiring {
  GameManager* hub = nullptr;
  const GameTables* tables = nullptr;
  scenes::PortraitLibrary* portraits = nullptr;
  std::filesystem::path assets;  // the baked models, for the reveal's live dog
};

// A kit card driven by a card view: its face follows every Prepare. The view sits on the card's own object,
// which the pack screen moves and springs; `scale` draws the kit's card bigger or smaller inside it.
Card& BuildCardView(engine::Object& parent, std::string name, const kit::Place& place, Card::Origin origin,
                    float scale = 1);

// The collection's owner, on an object of its own made right after the hub, so that it loads the saved
// collection once the hub has loaded the save.
CardManager& BuildCardManager(engine::Scene& scene, const GameTables& tables);

PanelCardPack& BuildCardPackPanel(engine::Object& canvasRoot, UIManager& ui, const hud::MainScreen& screen,
                                  const CollectionWiring& wiring);
PanelIcon& BuildIconPanel(engine::Object& canvasRoot, UIManager& ui, const CollectionWiring& wiring);

// Opens the pack screen on a pack of that kind, with `from` (may be null) as the screen to return to; `drops`
// given replace the kind's own (the mission and daily-reward claims build theirs). Does nothing before the
// pack screen is built.
void OpenCardPack(UIManager& ui, Panel* from, PackType type, const std::vector<Drop>* drops = nullptr);

}  // namespace paw::panels
