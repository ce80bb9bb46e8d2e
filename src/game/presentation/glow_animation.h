// GlowAnimation: the endless light burst (turning spikes, breathing circles, star lights, lines, drifting
// glow dots and a main glow) behind banners, cards and packs. It animates exactly while its object is
// enabled; enabling it again restarts every part with freshly drawn sizes and times. Lives with its object.
#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/scene/component.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace paw {

class GlowAnimation : public engine::Component {
 public:
  glm::vec4 mainColor{1};
  bool hasCustomRoundSpikeColor = false;
  glm::vec4 customRoundSpikeColor{1};
  bool hasCustomCircleColor = false;
  glm::vec4 customCircleColor{1};
  bool hasCustomStarLightColor = false;
  glm::vec4 customStarLightColor{1};
  bool hasCustomLineColor = false;
  glm::vec4 customLineColor{1};
  bool hasCustomGlowCircleColor = false;
  glm::vec4 customGlowCircleColor{1};
  bool hasCustomGlowColor = false;
  glm::vec4 customGlowColor{1};
  std::vector<engine::RectTransform*> beamRoundSpikeRTs, beamCircleRTs, beamStarLightRTs, beamLineRTs,
      beamGlowCircleRTs;
  std::vector<engine::Graphic*> beamRoundSpikeImages, beamCircleImages, beamStarLightImages, beamLineImages,
      beamGlowCircleImages;
  engine::RectTransform* beamGlowRT = nullptr;
  engine::Graphic* beamGlowImage = nullptr;

  // Every image of a group takes the group's custom colour when its flag is set, else the main colour's
  // red, green and blue with the image's own alpha.
  void SetColor(glm::vec4 clr);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StopAll();
};

}  // namespace paw
