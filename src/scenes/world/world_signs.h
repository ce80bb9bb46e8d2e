// The world's signs and effects in the game scene: the interface layer over the world, under the panels,
// that holds the world signs (cash earned, emoji bubbles, the rooms' build and upgrade markers, the
// renovation markers, the dividend coin), the effects (stroke hearts, tap ring, confetti, milestone glows,
// dust motes, the rooms' upgrade flash) and the profile bubble; and the wiring that lets the rooms, the
// guests and the camera show them. Built once, after the rooms and guests, and destroyed with the scene.
#pragma once

namespace engine {
class Scene;
}

namespace paw::scenes {

struct SceneContext;

void BuildWorldSigns(engine::Scene& scene, const SceneContext& context);

}  // namespace paw::scenes
