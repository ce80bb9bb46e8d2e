// The hotel's life that earns nothing: the pigeons on their perches, the receptionist behind the office desk,
// the two staff figures (shown once hired), and the waves on the pool's water; and the layer that draws them.
// Built once with the game scene, after the rooms, and destroyed with it.
#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace paw::scenes {

struct SceneContext;

void BuildAmbience(engine::Scene& scene, const SceneContext& context, engine::Object& hub);

}  // namespace paw::scenes
