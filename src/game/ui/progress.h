// The progress widgets of the interface, each a component configured by the scene and driven by its owner
// through SetProgress; they live as long as their objects and keep nothing but their last values:
// - ProgressBar: a horizontal bar that shows at least 5 % for any positive value, with an optional colour
//   gradient over the shown fraction;
// - ProgressBarSprite: the bar drawn in the world above a room item or a guest, filling over a room use;
// - ProgressMilestone: a bar with milestone markers whose gem bubbles pay once each is reached;
// - ProgressStack: a row of segments for counts such as a room's stack, with a glow at the newest one;
// - ProgressRing: a radial or straight fill whose glow pops at the fill's end;
// - BoxNeed: a guest's need meter with an arrow that shows it rising or falling.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/canvas/graphic.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Graphic;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace paw {

class EarnEffect;

class ProgressBar : public engine::Component {
 public:
  static constexpr float kSliver = 0.05f;  // the least a positive value shows
  static constexpr float kSmoothSeconds = 1;

  bool initialized = false;
  bool hasFillProperty = false;  // the fraction is the fill image's fill amount, not the fill's width
  bool hasGradient = false;
  std::vector<engine::UiGradient::Key> gradient;  // colour by shown fraction
  engine::Text* timeText = nullptr;
  engine::RectTransform* progressFill = nullptr;
  engine::Graphic* progressFillImage = nullptr;
  float fillWidth = 0;

  // The shown fraction of a value: nothing at 0, at least the sliver above it, at most the whole bar.
  static float ShownFraction(float value);

  void SetProgress(float value);
  void SetProgress(float value, bool smooth);
  void SetProgress(const std::string& txtTime, float value);
  void Initialize();
  glm::vec4 GradientAt(float f) const;

 protected:
  void Awake() override { Initialize(); }
};

// A sprite drawn in the world at a size in world units, tiled or sliced to it; the world's renderer draws
// it from these values.
struct SizedSprite {
  glm::vec2 size{0};
  glm::vec4 color{1};
};

class ProgressBarSprite : public engine::Component {
 public:
  static constexpr glm::vec2 kFullSize{7.5f, 1.2f};  // world units

  SizedSprite fillSR;
  engine::Tween fillTween;
  glm::vec4 colorNormal{0, 1, 0.4627451f, 1};
  glm::vec4 colorBoost{1, 1, 0, 1};
  // Whether the speed-boost banner shows; unset, the hub's speed boost running stands for it.
  std::function<bool()> boostShown;

  // Shows the bar filling over `timeLength` seconds of a room use; it hides itself when full.
  void ProgressRoutine(float timeLength);
  void SetProgress(float value);

 private:
  bool BoostShown() const;
};

class ProgressMilestone : public engine::Component {
 public:
  enum class Type { Quiz = 0, Icon = 1 };
  struct Milestone {
    int requirement = 0;
    int rewardAmount = 0;  // gems; 0 = none
    engine::Graphic* image = nullptr;
    engine::Graphic* text = nullptr;
    engine::Object* rewardBubble = nullptr;
  };

  Type type = Type::Quiz;
  int maxValue = 10;
  engine::Text* progressText = nullptr;
  glm::vec4 colorFill{1}, colorBG{1};
  std::vector<Milestone> milestones;  // ascending requirements
  engine::Graphic* background = nullptr;
  engine::Image* progressFill = nullptr;
  // Or a fill drawn by the kit's shape, whose width shows the fraction of its parent's.
  engine::RectTransform* progressFillRect = nullptr;
  // The gem burst, flown from a paid milestone's bubble; none when null.
  EarnEffect* earnEffect = nullptr;
  // Pays a milestone's gems in place of the hub; false when they could not be paid. Unset, the hub pays
  // (with the quiz's tags, for every kind of bar) when there is one.
  std::function<bool(int gems, engine::Object& bubble)> earnGem;

  // A reached milestone hides its bubble only once its gems are paid: unpaid, the bubble stays armed.
  void SetProgress(int inputValue);

 private:
  bool Pay(int gems, engine::Object& bubble);
};

class ProgressStack : public engine::Component {
 public:
  std::vector<engine::Graphic*> stacks;
  bool hasCustomColor = false;
  glm::vec4 customFillColor{1}, customNoFillColor{1};
  bool hasGlow = false;
  engine::RectTransform* glowRT = nullptr;
  engine::Graphic* glowImage = nullptr;
  int lastCount = 0;

  void SetProgress(int currentCount);
};

class ProgressRing : public engine::Component {
 public:
  bool radial = true;
  engine::RectTransform* myRT = nullptr;
  // A ring drawn by the kit's shape (its arc amount), or a filled image.
  engine::Shape* progressArc = nullptr;
  engine::Image* progressFill = nullptr;
  bool hasGlow = false;
  engine::RectTransform* glowRT = nullptr;
  engine::Graphic* glowImage = nullptr;
  float lastProgress = 0;

  void SetProgress(float value);
  // Where the fill ends, in the ring's space (origin at its centre for a radial ring).
  static glm::vec2 GlowPosition(bool radial, float value, float width);

 protected:
  void Awake() override;

 private:
  void SetFill(float value);
};

class BoxNeed : public engine::Component {
 public:
  static constexpr float kLowest = 0.07f;  // a need is never shown emptier
  static constexpr float kTrend = 0.021f;  // a smaller change shows no arrow
  ProgressBar* meter = nullptr;
  engine::Graphic* arrowChange = nullptr;
  engine::RectTransform* arrowChangeRT = nullptr;
  glm::vec2 positionLeft{0}, positionRight{0};
  engine::Graphic* fillImage = nullptr;  // the meter's fill image

  void SetNeed(float value, float change, bool immediate);
};

// The glow's pop shared by the stack and the ring: shown at full alpha, fading after a beat, growing.
void PopGlow(engine::RectTransform& glow, engine::Graphic& image, glm::vec2 at, float toScale);

}  // namespace paw
