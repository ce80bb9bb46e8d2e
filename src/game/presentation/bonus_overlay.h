// BonusOverlay: the full-screen banner that celebrates a granted bonus ("ACTIVATED" over an icon, a glow and
// a bonus text). It zooms in, holds for a given time and zooms out; callers pick one of its presets. One
// banner in the game scene, held by the UI manager; inactive while nothing is celebrated. A banner shown
// while another is up replaces it.
#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/canvas/graphic.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;
class UiGradient;
}  // namespace engine

namespace paw {

class GlowAnimation;

class BonusOverlay : public engine::Component {
 public:
  static constexpr float kEntryScale = 3;  // times the preset's scale, at the start and the end
  static constexpr float kMoveSeconds = 0.5f;
  static constexpr float kDefaultRootHeight = 1920;  // outside any canvas

  // One preset; presets are shared and mutable (a custom text written into one stays there).
  struct BonusType {
    glm::vec4 backgroundColor{1};
    std::string icon;           // the icon's inline sprite markup
    engine::SpriteRef picture;  // a picture in the icon's place (a dog's portrait); texture 0 for none
    glm::vec4 iconBackgroundColor{1};
    std::string headerText = "ACTIVATED";
    std::string bonusText;
    glm::vec4 textColor{1};
    glm::vec4 glowColor{1};
    glm::vec4 gradientTop{1}, gradientBottom{1};
    float screenPosY = 0.5f;  // the banner's height as a fraction of the root's, 0.5 = centre
    float scale = 1;          // its resting scale
  };

  engine::CanvasGroup* canvasGroup = nullptr;
  engine::RectTransform* rect = nullptr;  // the banner's rectangle
  engine::Graphic* backgroundGlow = nullptr;
  engine::Text* iconBonus = nullptr;
  engine::Image* iconPicture = nullptr;  // shown in the icon's place when the preset has a picture
  engine::Graphic* iconBonusBG = nullptr;
  engine::Text* textHeader = nullptr;
  engine::Text* textBonus = nullptr;
  engine::Graphic* glow = nullptr;         // the light behind the icon, tinted by the preset
  GlowAnimation* glowAnimation = nullptr;  // the light burst, recoloured by the preset
  engine::UiGradient* gradientBG = nullptr;

  BonusType bonusMarketingBoost, bonusMarketingBoostAdditive, bonusInstantCash, bonusInstantComplete, bonusInstantGuest,
      bonusOfferwall, bonusNewDog, bonusIconUnlock;

  void Show(BonusType& bonusType, float timeLength);
  void Show(BonusType& bonusType, const std::string& customText, float timeLength);

 private:
  void Apply(const BonusType& bonusType);
};

}  // namespace paw
