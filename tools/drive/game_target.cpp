#include "drive/game_target.h"

#include <nlohmann/json.hpp>

#include "engine/canvas/reachable.h"

namespace drive {

using nlohmann::json;

json GameTarget::Controls() {
  std::vector<engine::ReachableControl> reachable;
  engine::CollectReachable(reachable);
  json controls = json::array();
  for (const auto& control : reachable)
    controls.push_back({{"name", control.name}, {"x", control.centre.x}, {"y", control.centre.y}});
  return controls;
}

json GameTarget::Texts() {
  std::vector<engine::VisibleText> visible;
  engine::CollectVisibleTexts(visible);
  json texts = json::array();
  for (const auto& text : visible) texts.push_back({{"text", text.text}, {"clipped", text.clipped}});
  return texts;
}

json GameTarget::State() { return {{"scene", game->SceneName()}}; }

}  // namespace drive
