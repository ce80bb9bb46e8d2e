// The progress widgets of the interface, each a component configured by the scene and driven by its owner
// through SetProgress; they live as long as their objects and keep nothing but their last values:
// - ProgressBar: a horizontal bar that shows at least 5 % for any positive value, with an optional colour
//   gradient over the shown fraction;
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

namespace engine {
class Graphic;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace paw {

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
  // Pays a milestone's gems from the bubble's position (the economy and the gem burst).
  std::function<void(int gems, engine::Object& bubble)> earnGem;

  void SetProgress(int inputValue);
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

  void SetNeed(float value, float change, bool immediate);
};

// The glow's pop shared by the stack and the ring: shown at full alpha, fading after a beat, growing.
void PopGlow(engine::RectTransform& glow, engine::Graphic& image, glm::vec2 at, float toScale);

}  // namespace paw
