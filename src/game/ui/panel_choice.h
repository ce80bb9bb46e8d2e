// PopupChoice: the room upgrade popup (the UI manager's panelChoice). It shows a built room's name, its
// pictures and income per minute, and three columns (level with the next milestone, stack, speed), each with
// a price button that upgrades the room while the cash suffices and a full marker once the value is capped.
// Arrows step to the previous or next built room. A component on the popup's panel object, made with the
// game scene; it remembers the room it shows while closed. The labels' texts are free functions below, so
// they are tested without a scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/canvas/graphic.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/ombrix.h"

namespace engine {
class CanvasGroup;
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace paw {

class ButtonAnimate;
class Generator;
class Panel;
class ProgressRing;
class ProgressStack;

// The popup's labels for a room, as shown.
std::string ChoiceNameText(const std::string& name);  // in capitals
std::string ChoiceIncomeText(const Generator& room);  // per minute, "(max)"
std::string ChoiceLevelText(int level);
std::string ChoiceStackText(int stack, const std::string& itemName);
std::string ChoiceTimeText(float timespan, float speedBoost);
std::string ChoicePriceText(const Ombrix& price);
// The level ring: full at the cap; between the current and next milestone otherwise, and full once no
// milestone is left ahead.
float ChoiceLevelRing(const Generator& room);

class PopupChoice : public engine::Component {
 public:
  static constexpr int kMaxLevel = 1000;
  static constexpr int kMaxStack = 8;
  static constexpr float kShadowSeconds = 0.5f, kShadowDelay = 0.3f;
  static constexpr float kSlideSeconds = 0.6f;
  static constexpr glm::vec2 kSlideFrom{150, 0};  // the content's start when stepping (x negated for next)
  static constexpr glm::vec3 kStepFocusOffset{-12, 0, 12};
  static constexpr float kFocusSeconds = 0.7f;
  static constexpr float kFlashFrom = 0.1f, kFlashTo = 0.2f, kFlashSeconds = 0.3f;
  static constexpr float kTimeYBoosted = 45, kTimeY = 60;
  static constexpr float kTimeSizeBoosted = 50, kTimeSize = 55;
  static constexpr const char* kUpgradeStep = "UPGRADE";

  // What the popup reaches outside the interface; each may be empty.
  struct Bindings {
    std::function<bool()> speedBoostShown;  // the hub's speed boost banner is shown
    // The camera focuses on a room's floor with an offset over seconds; with `revertZoom` the player's own
    // zoom comes back.
    std::function<void(Generator& room, glm::vec3 offset, float seconds, bool revertZoom)> focusOnRoom;
    std::function<bool(const std::string& step)> tutorialHasShown;
    std::function<void(const std::string& step)> tutorialShow;
    std::function<bool()> ftueDone;
    std::function<void()> showCurrencyIndicator;
    // Locks or unlocks the look of a price button (0 level, 1 stack, 2 speed) as its state changes.
    std::function<void(int column, bool affordable)> setPriceLook;
  };
  Bindings bindings;

  engine::Graphic* shadowL = nullptr;
  engine::Graphic* shadowR = nullptr;
  engine::RectTransform* layoutRT = nullptr;
  engine::CanvasGroup* layoutCG = nullptr;
  engine::UiGradient* backgroundGradient = nullptr;
  engine::UiGradient* layoutBGGradient = nullptr;
  Generator* focusedGenerator = nullptr;
  engine::Text* textGeneratorName = nullptr;
  engine::Text* textGeneratorIncome = nullptr;
  engine::Text* imageGenerator = nullptr;  // inline sprites
  engine::Text* imageGeneratorModel = nullptr;
  ButtonAnimate* buttonPrevious = nullptr;
  ButtonAnimate* buttonNext = nullptr;

  engine::Graphic* backgroundLevel = nullptr;
  ButtonAnimate* buttonUpgradeLevel = nullptr;
  engine::Object* boxUpgradeLevelFull = nullptr;
  engine::Text* textUpgradeLevelCost = nullptr;
  engine::Text* textCurrentLevel = nullptr;
  engine::Object* boxNextMultiplier = nullptr;
  engine::Text* textNextLevelMilestoneLevel = nullptr;
  engine::Text* textNextLevelMilestoneMultiplier = nullptr;
  ProgressRing* indicatorLevel = nullptr;

  engine::Graphic* backgroundStack = nullptr;
  ButtonAnimate* buttonUpgradeStack = nullptr;
  engine::Object* boxUpgradeStackFull = nullptr;
  engine::Text* textUpgradeStackCost = nullptr;
  engine::Text* textCurrentStack = nullptr;
  ProgressStack* indicatorStack = nullptr;

  engine::Graphic* backgroundTime = nullptr;
  ButtonAnimate* buttonUpgradeTime = nullptr;
  engine::Object* boxUpgradeTimeFull = nullptr;
  engine::Text* textUpgradeTimeCost = nullptr;
  engine::Text* textCurrentTime = nullptr;
  ProgressRing* indicatorTime = nullptr;
  engine::Object* indicatorTimeBoost = nullptr;

  // The use time's colour without and with the speed boost (the scene may fit them to its ring).
  glm::vec4 timeColour{1, 1, 1, 1};
  glm::vec4 timeBoostedColour{1, 0.92f, 0.016f, 1};
  std::vector<engine::UiGradient::Key> bgGradient;  // the background's keys as the room tints them

  void Prepare(Generator& gen);
  void Refresh();
  void AttemptToUpgradeLevel();
  void AttemptToUpgradeStack();
  void AttemptToUpgradeTime();
  void PressNext();
  void PressPrevious();
  void CleanUp();
  void OnHide();
  // The column's background flashes after an upgrade (0 level, 1 stack, 2 speed).
  void FlashColumn(int column);
  // True while the popup's object is active (the hub refreshes it then).
  bool IsOpen() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Step(int direction);
  void ResetArrows();
  void SetPrice(ButtonAnimate* button, int column, bool affordable);
  engine::Tween shadowTweens_[2];
  engine::Tween flashTweens_[3];
  engine::Tween slideTween_, fadeTween_;
};

}  // namespace paw
