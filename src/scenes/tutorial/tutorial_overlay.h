// The tutorial's overlay in the game scene: the host's portrait over a stitched cream speech band with his
// name on a gold tag, the spotlight with its warm rim and its touch areas, the bouncing arrow and the two
// tapping fingers, all composed from the kit over everything else of the interface; the step table read
// from the tutorial's table, with each step's target found in the scene and its action words bound to the
// game; and the hooks through which the rest of the game shows steps and asks which were shown. Also the
// spotlight of the opening reveal. Built once, last, with the game scene.
#pragma once

#include <string_view>
#include <vector>

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace paw {
class GameManager;
class Tutorial;
class UIManager;
struct TutorialInstruction;
}  // namespace paw

namespace paw::scenes {

struct SceneContext;

// The object a step's target names: a name (the first active object of that name, else the first of any),
// or "Parent/Child" (a child of that name below the first object named Parent). Null when there is none.
engine::Object* FindTarget(const engine::Scene& scene, std::string_view target);

// Builds the overlay and the reveal under the interface's root canvas, hands them to the hub and binds
// every part of the scene that shows steps. Call after the rest of the scene is built.
Tutorial& BuildTutorial(engine::Scene& scene, const SceneContext& context, GameManager& hub, UIManager& ui,
                        engine::Object& canvasRoot);

}  // namespace paw::scenes
