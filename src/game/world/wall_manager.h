// WallManager: the hotel's wall and floor theme, one per renovation level. Each level recolours the walls
// (the building's front shell, the outside and office walls, every room's walls, each wall's three faces
// shaded apart) and gives the floors (every room's, the office's, the entrance path's) their colour and
// tiled picture, and the office table its colour. The renovation manager applies the level's theme
// whenever the level changes. A component made with the game scene, living as long.
//
// The manager holds the looks it gives, as a sprite renderer would hold them, and the paint of the baked
// hotel that follows from them (game/world/wall_paint.h says which look paints what): the hotel's scenery
// tints its walls, floors, corridors and paths with that paint. The world's light is baked into the
// scenery, so the game's shade offsets darken the faces only as much as a level asks on top of it.
// Colours are RGBA in 0..1, as authored; subtracting a shade offset is component by component, alpha included.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/component.h"
#include "game/world/wall_paint.h"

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
  // The manager's groups hold the walls; a theme's groups give only their colour and sprite, and the bands
  // of the hotel's papered walls besides: the stripes, the dado and skirting boards, the caps.
  struct WallGroup {
    std::string name;
    glm::vec4 color{1};
    std::string sprite;
    std::vector<Wall> horizontal, vertical;
    glm::vec4 stripe{1}, wainscot{1}, cap{1};
  };
  // `alternate` is a two-colour floor's second colour (every other plank, check or tile; a runner's middle).
  struct GroundGroup {
    std::string name;
    glm::vec4 color{1};
    std::string sprite;
    glm::vec2 size{1};
    float adaptiveModeThreshold = 0.5f;
    glm::vec4 alternate{1};
  };
  struct PrestigeTheme {
    std::string name;
    WallGroup outsideWalls, officeWalls;
    GroundGroup officeGround, officeTable, entrancePathway;
    std::vector<WallGroup> generatorWalls;      // one per room, in the hub's room order
    std::vector<GroundGroup> generatorGrounds;  // one per room
    GroundGroup corridorGround, corridorRunner;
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
  // The hotel's paint of the theme applied last; black before the first.
  const WallPaint& Paint() const { return paint_; }
  // The paint that theme `prestigeIndex` gives, without applying it (a level read ahead of its renovation);
  // null when there is no such theme.
  std::optional<WallPaint> PaintOf(int prestigeIndex) const;

  // A theme from a level's authored colours: the outside walls, the office and every room are papered alike
  // (each room's hue tells them apart), every floor takes the level's two floor colours, the corridors their
  // boards and runner, the path and the table their own.
  static PrestigeTheme ThemeOf(const WallTheme& theme, int roomCount);

 private:
  void SetWalls(const PrestigeTheme& theme);
  void SetGrounds(const PrestigeTheme& theme);

  int applied_ = -1;
  WallPaint paint_{};
};

}  // namespace paw
