#include "game/world/wall_manager.h"

#include <algorithm>
#include <cctype>

#include "game/tables/room_records.h"

namespace paw {
namespace {

void Paint(WallManager::WallGroup& walls, const glm::vec4& color, const std::string& sprite, const glm::vec4& shade0,
           const glm::vec4& shade1, const glm::vec4& shade2) {
  const glm::vec4 top = glm::vec4(1) - shade1;
  for (WallManager::Wall& wall : walls.horizontal) {
    wall.face.color = color - shade0;
    wall.side.color = color - shade2;
    wall.top.color = top;
    wall.face.sprite = wall.side.sprite = sprite;
  }
  for (WallManager::Wall& wall : walls.vertical) {
    wall.face.color = color - shade2;
    wall.side.color = color - shade0;
    wall.top.color = top;
    wall.face.sprite = wall.side.sprite = sprite;
  }
}

void Lay(WallManager::SpriteLook& floor, const WallManager::GroundGroup& ground) {
  floor.color = ground.color;
  floor.sprite = ground.sprite;
  floor.size = ground.size;
  floor.adaptiveModeThreshold = ground.adaptiveModeThreshold;
}

// "#rrggbb" as an opaque colour; white when it is not one.
glm::vec4 Colour(const std::string& hex) {
  if (hex.size() != 7 || hex[0] != '#') return glm::vec4(1);
  glm::vec4 colour(1);
  for (int c = 0; c < 3; ++c) {
    int value = 0;
    for (int k = 0; k < 2; ++k) {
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
  if (prestigeIndex < 0 || prestigeIndex >= static_cast<int>(prestigeThemes.size())) return;
  const PrestigeTheme& theme = prestigeThemes[prestigeIndex];
  SetWalls(theme);
  SetGrounds(theme);
  officeTable.color = theme.officeTable.color;
  applied_ = prestigeIndex;
}

void WallManager::SetWalls(const PrestigeTheme& theme) {
  for (SpriteLook& shell : shellFrontSRs) {
    shell.color = theme.outsideWalls.color - shadeLevelOffset0;
    shell.sprite = theme.outsideWalls.sprite;
  }
  const glm::vec4 &s0 = shadeLevelOffset0, &s1 = shadeLevelOffset1, &s2 = shadeLevelOffset2;
  Paint(outsideWalls, theme.outsideWalls.color, theme.outsideWalls.sprite, s0, s1, s2);
  Paint(officeWalls, theme.officeWalls.color, theme.officeWalls.sprite, s0, s1, s2);
  for (size_t i = 0; i < generatorWalls.size() && i < theme.generatorWalls.size(); ++i) {
    Paint(generatorWalls[i], theme.generatorWalls[i].color, theme.generatorWalls[i].sprite, s0, s1, s2);
  }
}

void WallManager::SetGrounds(const PrestigeTheme& theme) {
  for (size_t i = 0; i < generatorGroundSRs.size() && i < theme.generatorGrounds.size(); ++i) {
    Lay(generatorGroundSRs[i], theme.generatorGrounds[i]);
  }
  Lay(officeGroundSR, theme.officeGround);
  Lay(entrancePathwaySR, theme.entrancePathway);
}

WallManager::PrestigeTheme WallManager::ThemeOf(const WallTheme& authored, int roomCount) {
  PrestigeTheme theme;
  theme.name = authored.name;
  theme.outsideWalls = {.name = "Outside", .color = Colour(authored.outsideWalls)};
  theme.officeWalls = {.name = "Office", .color = Colour(authored.officeWalls)};
  const GroundGroup floor{.name = "Floor", .color = Colour(authored.floor)};
  theme.officeGround = floor;
  theme.officeTable = {.name = "Table", .color = Colour(authored.trim)};
  theme.entrancePathway = {.name = "Path", .color = Colour(authored.trim)};
  const int rooms = std::max(roomCount, 0);
  theme.generatorWalls.assign(rooms, theme.officeWalls);
  theme.generatorGrounds.assign(rooms, floor);
  return theme;
}

}  // namespace paw
