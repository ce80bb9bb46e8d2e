// PanelBoost: the marketing boost panel. It shows the boost's ladder of tiers (additive mode: each video
// refills the hour and climbs one tier; the next tier pulses and the highest reached one carries a marker)
// or its two-hour meter (the other mode: each video adds 15 minutes at x2), and offers the video. The
// boost itself lives in the hub. Lives on the panel's object as long as the game scene.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/component.h"

namespace engine {
class Graphic;
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace paw {

class ButtonAnimate;
class ProgressBar;

// What the ladder shows for a reached tier count t (scene-free).
struct BoostLadderTier {
  bool reached = false;    // lit
  bool textShown = false;  // the highest reached tier and those above show their multiplier
  bool glowShown = false;  // on the highest reached tier only
  bool pulses = false;     // the next tier
};
struct BoostLadder {
  std::vector<BoostLadderTier> tiers;
  bool markerShown = false;
  glm::vec2 markerPosition{0}, markerSize{0};
  std::string description;  // the video button's line
};
// t is clamped to 0..tier count + 1; `rates` are the tiers' multipliers, lowest first.
BoostLadder LayOutBoostLadder(int t, const std::vector<float>& rates);

class PanelBoost : public engine::Component {
 public:
  static constexpr std::string_view kAdditivePlacement = "MarketingBoost";
  static constexpr std::string_view kNonAdditivePlacement = "Boost2x";
  static constexpr float kPulseSeconds = 0.5f;
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kBurstSeconds = 0.6f;
  static constexpr float kBurstScale = 3;
  static constexpr int kBurstSound = 3;
  static constexpr float kBurstVolume = 0.06f;

  struct Multiplier {
    engine::RectTransform* objectRT = nullptr;
    float rate = 1;
    engine::Graphic* imageFill = nullptr;
    engine::Graphic* imageConnection = nullptr;  // optional
    engine::Object* glowAnimation = nullptr;     // optional
    engine::Text* textMultiplier = nullptr;
  };

  // The hub's side; the builder binds them. Each may be empty.
  struct Hooks {
    std::function<void()> refreshMarketingBoost;  // the hub recomputes the boost and its meters
    std::function<int()> storedTier;              // "MarketingBoostTier"
    std::function<void(const std::string& placement)> showRewardedAd;
    std::function<void(int index, float volume)> sound;
  };

  bool marketingBoostIsAdditive = true;
  glm::vec4 colorEnabled{1}, colorDisabled{0, 0, 0, 1}, colorInProgress{1};
  std::vector<Multiplier> multiplierTiers;
  std::vector<engine::Text*> buttonDescriptionTexts;
  std::vector<engine::Object*> objectsAdditive, objectsNonAdditive;
  engine::RectTransform* mainBoxRT = nullptr;
  ProgressBar* timeMeterAdditive = nullptr;
  ProgressBar* timeMeterNonAdditive = nullptr;
  std::vector<ButtonAnimate*> buttonAnimateScripts;
  engine::RectTransform* pop = nullptr;
  engine::Graphic* popImage = nullptr;
  engine::RectTransform* indicatorActiveRT = nullptr;
  Hooks hooks;

  void Prepare();
  void ShowAd();
  void AnimateBoostTier(int i);
  // The tier count last laid out.
  int ShownTier() const { return shownTier_; }

 protected:
  void OnDisable() override;

 private:
  void StopTweens();
  void Burst(int i);
  int shownTier_ = 0;
};

}  // namespace paw
