// The dog show's stage: the runway with its audience, the hoop, the microphone, the note sheet and two
// floating notes, the stage dog dressed as the player's participant, and the stage camera with a world view
// of its own. It stands far from the hotel and is shown only while the show's panel is open, when the
// hotel's view stops drawing. Built once with the game scene and lives as long as it.
#pragma once

#include <array>
#include <functional>

namespace engine {
class Animator;
struct Blob;
class Camera;
class Object;
class Scene;
class Transform;
}  // namespace engine

namespace paw {
struct ClientProfile;
}

namespace paw::scenes {

struct SceneContext;

struct ShowStage {
  engine::Object* root = nullptr;
  engine::Transform* cameraTransform = nullptr;
  engine::Camera* camera = nullptr;
  engine::Transform* dog = nullptr;
  engine::Transform* hoop = nullptr;
  engine::Transform* noteSheet = nullptr;
  engine::Transform* microphone = nullptr;
  std::array<engine::Transform*, 2> notes{};
  float* shadowAlpha = nullptr;         // the dog's ground shadow, which the jumps fade
  engine::Blob* landingRing = nullptr;  // a ring on the boards where the dog lands; drawn while it shows
  std::function<engine::Animator*()> animator;
  std::function<void(const ClientProfile&)> dress;  // the dog takes this dog's breed, coat and age
  std::function<void(bool open)> open;              // the stage takes over from the hotel's view, or gives back
};

ShowStage BuildShowStage(engine::Scene& scene, const SceneContext& context);

}  // namespace paw::scenes
