// WallManager: the hotel's wall and floor theme, one per renovation level. Each level recolours the walls
// (the building's front shell, the outside and office walls, every room's walls, each wall's three faces
// shaded apart) and gives the floors (every room's, the office's, the entrance path's) their colour and
// tiled picture, and the office table its colour. The renovation manager applies the level's theme
// whenever the level changes. A component made with the game scene, living as long.
//
// The manager holds the looks it gives, as a sprite renderer would hold them: the world draws from them.
// Colours are linear RGBA in 0..1; subtracting a shade offset is component by component, alpha included.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/component.h"

namespace paw {

struct WallTheme;

class WallManager : public engine::Component {
 public:
  // What one sprite renderer shows.
  struct SpriteLook {
    glm::vec4 color{1};
    std::string sprite;
    glm::vec2 size{1};                   // world units the picture is tiled over (floors)
    float adaptiveModeThreshold = 0.5f;  // how far a tile may stretch before another is added (floors)
  };
  // One wall: its front face, its top and its side.
  struct Wall {
    SpriteLook face, top, side;
  };
  // The manager's groups hold the walls; a theme's groups give only their colour and sprite.
  struct WallGroup {
    std::string name;
    glm::vec4 color{1};
    std::string sprite;
    std::vector<Wall> horizontal, vertical;
  };
  struct GroundGroup {
    std::string name;
    glm::vec4 color{1};
    std::string sprite;
    glm::vec2 size{1};
    float adaptiveModeThreshold = 0.5f;
  };
  struct PrestigeTheme {
    std::string name;
    WallGroup outsideWalls, officeWalls;
    GroundGroup officeGround, officeTable, entrancePathway;
    std::vector<WallGroup> generatorWalls;      // one per room, in the hub's room order
    std::vector<GroundGroup> generatorGrounds;  // one per room
  };

  std::vector<SpriteLook> shellFrontSRs;
  SpriteLook officeGroundSR, entrancePathwaySR, officeTable;
  std::vector<SpriteLook> generatorGroundSRs;  // the rooms' floors, in the hub's room order
  // Subtracted from a theme's colour: 0 from a horizontal wall's face and a vertical wall's side, 2 from the
  // other two, 1 from white for every top.
  glm::vec4 shadeLevelOffset0{0}, shadeLevelOffset1{0}, shadeLevelOffset2{0};
  WallGroup outsideWalls, officeWalls;
  std::vector<WallGroup> generatorWalls;      // one per room
  std::vector<PrestigeTheme> prestigeThemes;  // one per level, level 1 first

  // Applies theme `prestigeIndex` (0-based level): the walls, then the floors, then the office table. An
  // index without a theme changes nothing.
  void SetTheme(int prestigeIndex);
  // The theme applied last; -1 before the first.
  int Applied() const { return applied_; }

  // A theme from a level's authored colours: the outside walls and the shell take its outside colour, the
  // office and every room its office colour, every floor its floor colour, the path and the table its trim.
  static PrestigeTheme ThemeOf(const WallTheme& theme, int roomCount);

 private:
  void SetWalls(const PrestigeTheme& theme);
  void SetGrounds(const PrestigeTheme& theme);

  int applied_ = -1;
};

}  // namespace paw
