// A guest's thoughts: what it thinks now, which a forced thought (a new room) holds for a while.
#include "engine/scene/world.h"
#include "game/world/client.h"
#include "game/world/client_manager.h"

namespace paw {

void Client::SetThought(const Thought& thoughtNew, bool forceSet) {
  thought.Set(thoughtNew, forceSet, clientManager->RealTime());
}

void Client::SetThought(std::string emoji, std::string text, bool forceSet) {
  SetThought(Thought{std::move(text), std::move(emoji)}, forceSet);
}

void Client::SetRandomThought(const std::vector<Thought>& thoughts, bool forceSet) {
  if (thoughts.empty()) return;
  const int pick = engine::World::Current().GetRandom().Range(0, static_cast<int>(thoughts.size()));
  SetThought(thoughts[pick], forceSet);
}

void Client::SetStrokeThought() {
  const int pick = engine::World::Current().GetRandom().Range(0, kStrokeThoughtCount);
  SetThought("emojiLoveUI", StrokeThoughtText(pick), false);
}

}  // namespace paw
