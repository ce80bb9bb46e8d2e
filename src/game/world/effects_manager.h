// The hotel's short world effects: the ring where the player touched the world, the hearts that rise from a
// stroked dog, the confetti over a newly built room, the white glows over a room's slots when it reaches a
// milestone, and the dust motes that drift in the light. Like the world signs they are drawn on the
// interface, under the panels, at the canvas point of where they happen, so they follow the camera.
//
// One EffectsManager is made with the game scene and lives as long; every piece is made by the scene up
// front (the heart pool, the confetti, one glow a slot) and reused, so an effect allocates nothing. A piece
// is free while its object is inactive.
#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/component.h"

namespace engine {
class Camera;
class Graphic;
class Object;
class RectTransform;
class Transform;
}  // namespace engine

namespace paw {

class BubbleProfile;

class EffectsManager : public engine::Component {
 public:
  // One drawn piece of an effect and what its play needs.
  struct Piece {
    engine::RectTransform* rect = nullptr;
    engine::Graphic* graphic = nullptr;
    glm::vec3 origin{0};                  // where it began, in the world
    engine::Transform* parent = nullptr;  // what it rides on (a tapped object), or none
    glm::vec3 fromParent{0};
    glm::vec3 velocity{0};  // confetti: the shot; hearts: (sideways, height, 0); motes: the drift
    float spin = 0;
    float elapsed = 0;
    float seconds = 0;  // motes: the length of this cycle
    float delay = 0;    // motes: before the fade in
    glm::vec4 colour{1};
    bool onObject = false;  // the tap ring on a tapped object
  };

  static constexpr int kConfettiPieces = 36;
  static constexpr float kConfettiRise = 4.5f;    // world units above the target
  static constexpr float kMilestoneGlowRise = 9;  // world units above the slot (room-scale units)
  static constexpr float kTapRingLift = 0;        // the ring lies on the ground
  static inline EffectsManager* instance = nullptr;

  engine::Transform* camTransform = nullptr;
  engine::RectTransform* layer = nullptr;  // the interface layer the effects are drawn in
  std::vector<Piece> hearts;
  std::vector<Piece> confetti;
  std::vector<glm::vec4> confettiColours;  // drawn from for each piece
  Piece tapCircle;
  std::vector<Piece> dustMotes;
  std::vector<Piece> milestoneGlows;  // one a slot, indexed like the room's items
  BubbleProfile* bubbleProfile = nullptr;
  // The glow's world rise above the slot; kMilestoneGlowRise suits rooms about 9 units tall.
  float milestoneGlowRise = kMilestoneGlowRise;

  // The tap ring at a ground point (white, no parent) or on a tapped object (green, riding on it).
  void ShowTap(glm::vec3 pos, glm::vec4 clr, engine::Transform* prnt);
  // One rising heart from the first free one; nothing when all are busy.
  void ShowHearts(glm::vec3 position);
  // The confetti burst over a point (a new room's sign) spread over `width` × `height` world units.
  void ShowConfetti(glm::vec3 target, float width = 8, float height = 4);
  // The white glow of slot `index` over a point.
  void ShowMilestoneGlow(int index, glm::vec3 pos);
  int HeartsRising() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void StartMote(Piece& mote);
  void Place(const Piece& piece, const engine::Camera& camera, glm::vec3 world, float scale, float turn) const;
};

}  // namespace paw
