/*
 * Picks the missions on show, measures each against the hotel's state and reshapes a mission
 * pack's drops, all from plain values and without side effects. What was claimed or completed
 * before comes in as arguments, so the caller has to remember it.
 */
#include "game/progression/mission_rules.h"

#include <algorithm>

namespace paw {

std::vector<size_t> ChooseActiveMissions(std::span<const Mission> missions, const std::set<int>& claimedIds) {
  std::vector<size_t> active;
  bool dividendTaken = false;
  for (size_t i = 0; i < missions.size() && active.size() < kActiveMissions; ++i) {
    const Mission& mission = missions[i];
    // Claimed missions leave before the Dividend check, so a claimed Dividend does not block the
    // next one.
    if (claimedIds.count(mission.id) != 0) continue;
    if (mission.type == MissionType::Dividend) {
      if (dividendTaken) continue;
      dividendTaken = true;
    }
    active.push_back(i);
  }
  return active;
}

MissionProgress EvaluateMission(const Mission& mission, const MissionWorld& world, bool recorded) {
  MissionProgress result;
  // Prestige and Dividend missions return before `recorded` is looked at; their result follows the
  // world's present values.
  if (mission.type == MissionType::Prestige) {
    result.complete = world.currentLevel >= mission.typeInt;
    result.progress = result.complete ? 1 : 0;
    return result;
  }
  if (mission.type == MissionType::Dividend) {
    result.progress = world.dividendsAndInstantCash;
    result.complete = result.progress >= mission.neededAmount;
    return result;
  }
  int place = mission.typeInt - 1;
  // Room numbers start at 1. A number outside the list gives null, which counts as not built.
  const MissionRoom* room = place >= 0 && place < static_cast<int>(world.rooms.size()) ? &world.rooms[place] : nullptr;
  bool built = room != nullptr && room->unlocked;
  int value = 0;
  switch (mission.type) {
    case MissionType::Generator: value = built ? 1 : 0; break;
    case MissionType::GeneratorLevel: value = built ? room->level : 0; break;
    case MissionType::GeneratorStack: value = built ? room->stack : 0; break;
    case MissionType::GeneratorTime: value = built ? room->time : 0; break;
    default: break;
  }
  bool reached = mission.type == MissionType::Generator ? built : built && value >= mission.neededAmount;
  result.complete = reached || recorded;
  result.progress = recorded ? mission.neededAmount : value;
  return result;
}

std::vector<Drop> MissionPackDrops(std::vector<Drop> drops, bool withIcon, CardType firstRarity) {
  std::erase_if(drops, [](const Drop& drop) { return drop.type == CardType::Icon; });
  if (withIcon) {
    Drop icon{CardType::Icon, CardID::None, 1, 1};
    // The min keeps the position valid when removing the icons has emptied the list.
    drops.insert(drops.begin() + std::min<size_t>(1, drops.size()), icon);
  }
  if (!drops.empty()) drops.front().type = firstRarity;
  return drops;
}

}  // namespace paw
