/*
 * Applies a level's theme in two forms: as looks for the walls and floors held here, and as a flat
 * table with one colour per paint group. SetTheme gets the table from PaintOf, which also checks
 * the index, then lets SetWalls and SetGrounds copy the looks. PaintOf reads only the themes and
 * the shade offsets, so it can answer for a level that is not applied. ThemeOf turns a level's hex
 * strings into a theme. The shade arithmetic stands in both PaintWalls and PaintOf and must stay
 * the same in the two, or looks and paint drift apart.
 */
#include "game/world/wall_manager.h"

#include <algorithm>
#include <cctype>

#include "game/tables/room_records.h"

namespace paw {
namespace {

void PaintWalls(WallManager::WallGroup& walls, const glm::vec4& color, const std::string& sprite,
                const glm::vec4& shade0, const glm::vec4& shade1, const glm::vec4& shade2) {
  // The tops ignore the theme's colour: a shade1 of 0.1 gives 0.9 in each channel under every
  // theme.
  const glm::vec4 top = glm::vec4(1) - shade1;
  for (WallManager::Wall& wall : walls.horizontal) {
    wall.face.color = color - shade0;
    wall.side.color = color - shade2;
    wall.top.color = top;
    wall.face.sprite = wall.side.sprite = sprite;
  }
  // The two offsets trade places here. With colour 0.8, shade0 0.1 and shade2 0.3, a horizontal
  // wall has face 0.7 and side 0.5, a vertical one face 0.5 and side 0.7.
  for (WallManager::Wall& wall : walls.vertical) {
    wall.face.color = color - shade2;
    wall.side.color = color - shade0;
    wall.top.color = top;
    wall.face.sprite = wall.side.sprite = sprite;
  }
}

// The ground's alternate colour is not copied, since a SpriteLook has a single colour; it reaches
// the floors only through PaintOf.
void Lay(WallManager::SpriteLook& floor, const WallManager::GroundGroup& ground) {
  floor.color = ground.color;
  floor.sprite = ground.sprite;
  floor.size = ground.size;
  floor.adaptiveModeThreshold = ground.adaptiveModeThreshold;
}

// "#rrggbb" as an opaque colour; white when it is not one.
glm::vec4 Colour(const std::string& hex) {
  // The length check comes first, so the digit reads below stay within the string.
  if (hex.size() != 7 || hex[0] != '#') return glm::vec4(1);
  glm::vec4 colour(1);
  for (int c = 0; c < 3; ++c) {
    int value = 0;
    for (int k = 0; k < 2; ++k) {
      // Channel c has its two digits at 1 + 2c and 2 + 2c, so "#ff8000" reads ff, 80, 00 and gives
      // 1, 128/255 (about 0.502) and 0. The cast to unsigned char is needed because the cctype
      // functions are undefined for negative values other than EOF.
      const int digit = std::tolower(static_cast<unsigned char>(hex[1 + 2 * c + k]));
      if (!std::isxdigit(digit)) return glm::vec4(1);
      value = value * 16 + (std::isdigit(digit) ? digit - '0' : digit - 'a' + 10);
    }
    colour[c] = static_cast<float>(value) / 255.0f;
  }
  return colour;
}

}  // namespace

void WallManager::SetTheme(int prestigeIndex) {
  // Computed before anything is changed, so a bad index leaves looks, paint and applied level as
  // they were. It also guards the indexing of prestigeThemes below.
  std::optional<WallPaint> paint = PaintOf(prestigeIndex);
  if (!paint) return;
  const PrestigeTheme& theme = prestigeThemes[prestigeIndex];
  SetWalls(theme);
  SetGrounds(theme);
  officeTable.color = theme.officeTable.color;
  paint_ = *paint;
  applied_ = prestigeIndex;
}

// The offsets are read at this moment; changing them later shows only after the next SetTheme.
void WallManager::SetWalls(const PrestigeTheme& theme) {
  for (SpriteLook& shell : shellFrontSRs) {
    shell.color = theme.outsideWalls.color - shadeLevelOffset0;
    shell.sprite = theme.outsideWalls.sprite;
  }
  const glm::vec4 &s0 = shadeLevelOffset0, &s1 = shadeLevelOffset1, &s2 = shadeLevelOffset2;
  PaintWalls(outsideWalls, theme.outsideWalls.color, theme.outsideWalls.sprite, s0, s1, s2);
  PaintWalls(officeWalls, theme.officeWalls.color, theme.officeWalls.sprite, s0, s1, s2);
  // Stops at the shorter list: rooms beyond the theme's entries keep the look they had.
  for (size_t i = 0; i < generatorWalls.size() && i < theme.generatorWalls.size(); ++i) {
    PaintWalls(generatorWalls[i], theme.generatorWalls[i].color, theme.generatorWalls[i].sprite, s0, s1, s2);
  }
}

void WallManager::SetGrounds(const PrestigeTheme& theme) {
  for (size_t i = 0; i < generatorGroundSRs.size() && i < theme.generatorGrounds.size(); ++i) {
    Lay(generatorGroundSRs[i], theme.generatorGrounds[i]);
  }
  Lay(officeGroundSR, theme.officeGround);
  Lay(entrancePathwaySR, theme.entrancePathway);
}

// The table starts out all zero, so a group that nothing below sets stays black.
std::optional<WallPaint> WallManager::PaintOf(int prestigeIndex) const {
  if (prestigeIndex < 0 || prestigeIndex >= static_cast<int>(prestigeThemes.size())) return std::nullopt;
  const PrestigeTheme& theme = prestigeThemes[prestigeIndex];
  WallPaint paint{};
  // A group's slot is place times 12 plus kind: the floor (kind 7) of room 3 lands at 3 * 12 + 7 =
  // 43. The conversion to vec3 drops the alpha.
  const auto set = [&paint](PaintKind kind, int place, const glm::vec4& colour) {
    paint[PaintGroup(kind, place)] = glm::vec3(colour);
  };
  // The same colours as the walls' faces take: a horizontal wall's face, a vertical wall's face, every top.
  const auto walls = [&](const WallGroup& group, int place) {
    set(PaintKind::kPaperAcross, place, group.color - shadeLevelOffset0);
    set(PaintKind::kPaperAlong, place, group.color - shadeLevelOffset2);
    set(PaintKind::kTrim, place, glm::vec4(1) - shadeLevelOffset1);
    set(PaintKind::kStripe, place, group.stripe);
    set(PaintKind::kWainscot, place, group.wainscot);
    set(PaintKind::kCap, place, group.cap);
  };
  const auto ground = [&](const GroundGroup& group, int place, PaintKind first, PaintKind second) {
    set(first, place, group.color);
    set(second, place, group.alternate);
  };
  walls(theme.outsideWalls, kPaintOutside);
  walls(theme.officeWalls, kPaintOffice);
  ground(theme.officeGround, kPaintOffice, PaintKind::kFloor, PaintKind::kFloorAlternate);
  set(PaintKind::kTable, kPaintOffice, theme.officeTable.color);
  // Rooms are places 1 up to the office's, in the hub's room order.
  for (size_t i = 0; i < theme.generatorWalls.size() && i + 1 < static_cast<size_t>(kPaintOffice); ++i)
    walls(theme.generatorWalls[i], static_cast<int>(i) + 1);
  // The bound keeps rooms to places 1 to 10. Index 10 would become place 11, which is the
  // office's, and overwrite its colours.
  for (size_t i = 0; i < theme.generatorGrounds.size() && i + 1 < static_cast<size_t>(kPaintOffice); ++i)
    ground(theme.generatorGrounds[i], static_cast<int>(i) + 1, PaintKind::kFloor, PaintKind::kFloorAlternate);
  ground(theme.corridorGround, kPaintCorridors, PaintKind::kFloor, PaintKind::kFloorAlternate);
  ground(theme.corridorRunner, kPaintCorridors, PaintKind::kRunner, PaintKind::kRunnerMiddle);
  ground(theme.entrancePathway, kPaintPaths, PaintKind::kFloor, PaintKind::kFloorAlternate);
  return paint;
}

// Sprites, sizes and stretch thresholds keep their defaults, as only colours are authored. A
// string that Colour cannot read turns white rather than failing the whole theme.
WallManager::PrestigeTheme WallManager::ThemeOf(const WallTheme& authored, int roomCount) {
  PrestigeTheme theme;
  theme.name = authored.name;
  const auto papered = [&](const char* name) {
    return WallGroup{.name = name,
                     .color = Colour(authored.paper),
                     .stripe = Colour(authored.stripe),
                     .wainscot = Colour(authored.wainscot),
                     .cap = Colour(authored.cap)};
  };
  const auto laid = [](const char* name, const std::string& colour, const std::string& alternate) {
    return GroundGroup{.name = name, .color = Colour(colour), .alternate = Colour(alternate)};
  };
  theme.outsideWalls = papered("Outside");
  theme.officeWalls = papered("Office");
  const GroundGroup floor = laid("Floor", authored.floor[0], authored.floor[1]);
  theme.officeGround = floor;
  theme.officeTable = laid("Table", authored.table, authored.table);
  theme.entrancePathway = laid("Path", authored.path, authored.path);
  theme.corridorGround = laid("Corridor", authored.corridorFloor, authored.corridorFloor);
  theme.corridorRunner = laid("Runner", authored.runner[0], authored.runner[1]);
  // A negative count would turn into a huge unsigned size in assign.
  const int rooms = std::max(roomCount, 0);
  theme.generatorWalls.assign(rooms, papered("Room"));
  theme.generatorGrounds.assign(rooms, floor);
  return theme;
}

}  // namespace paw
