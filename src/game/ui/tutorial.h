// Tutorial: the overlay of the host's steps, the hub's `tutorial`. The scene hands it an ordered table of
// steps (`instructions`); code anywhere asks for a step by its tag and the overlay shows it: a tinted layer
// with the host's portrait and speech box, a bouncing arrow, a spotlight round the step's target that
// leaves only the target reachable, and the tapping finger on it. Every step shown is recorded in
// `instructionsShown` and saved at once; showing "UPGRADE_8" finishes the first-time tutorial (`ftueDone`).
// The steps chain through their own action lists, which the scene binds.
//
// Two choices of this game's own: a finger or spotlight still waiting for its delay is cancelled when
// another step shows or the overlay hides, and a later step (NEWGENERATOR and the rest) asked for while
// another step is on screen or before the first-time tutorial is done waits until the overlay has closed,
// so that it never breaks a chain. One component on the overlay's object, alive as long as the game scene.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/canvas/draw_list.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace paw {

class HoleEffect;
class TapAnimation;

class Tutorial : public engine::Component {
 public:
  enum class TapAnimationType { None = 0, UI = 1, World = 2 };
  using Action = std::function<void()>;

  // One step, authored with the scene; code only reads it (but for the gradient, which a card step is
  // tinted with before it shows).
  struct Instruction {
    std::string tag;   // compared exactly
    std::string type;  // the second level of its completion event
    std::vector<engine::UiGradient::Key> backgroundGradient;
    bool hasAvatar = false;
    bool hasText = false;
    bool hasTarget = false;
    bool hasFocusOverlay = false;
    TapAnimationType tapAnimationType = TapAnimationType::None;
    bool hasArrow = false;
    bool hasCustomSize = false;
    bool blocksRaycasts = false;
    bool hasActionOnStart = false, hasActionOnTapAnywhere = false, hasActionOnTapCenter = false,
         hasActionOnTapOutsideCenter = false;
    int avatarIndex = 0;
    std::string avatarName;
    int avatarSoundIndex = 1000;  // below 0 none, 1000 a random voice
    int avatarPositionY = -700;   // the speech box's anchored y when the host shows
    std::string text;             // rich text
    engine::Object* target = nullptr;
    glm::vec4 colorFocus{0};
    float focusDelay = 0;         // seconds
    float tapAnimationDelay = 0;  // seconds
    glm::vec2 customSize{0};
    std::vector<Action> actionOnStart, actionOnTapAnywhere, actionOnTapCenter, actionOnTapOutsideCenter;
  };

  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kFocusSeconds = 0.5f;
  static constexpr glm::vec2 kArrowFrom{0, -40};
  static constexpr float kArrowToY = -55, kArrowSeconds = 0.5f;

  // What the overlay reaches beyond itself; each may be empty.
  struct Hooks {
    // After every record: the shown steps and the first-time flag, for the parts that read them.
    std::function<void(const std::vector<std::string>& shown, bool ftueDone)> recorded;
    std::function<void(int voice)> playVoice;  // one of the host's voices
    std::function<int()> voiceCount;
    std::function<int(int below)> random;  // a whole number from 0 to below-1
    std::function<void()> soundButton;     // the ordinary button click
    // The completion event of a step (its tag and type).
    std::function<void(const std::string& tag, const std::string& type)> stepCompleted;
    std::function<void(const Instruction& step)> shown;  // after a step has shown, for its look
  };

  std::vector<std::string> instructionsShown;
  std::optional<Instruction> currentInstruction;
  bool ftueDone = false;
  std::vector<engine::SpriteRef> avatarSprites;
  engine::CanvasGroup* myCanvasGroup = nullptr;
  engine::UiGradient* backgroundGradient = nullptr;  // the overlay's tint
  engine::Canvas* canvas = nullptr;
  engine::GraphicRaycaster* raycaster = nullptr;
  HoleEffect* focusEffect = nullptr;
  TapAnimation* tapAnimationUI = nullptr;
  TapAnimation* tapAnimationWorld = nullptr;
  engine::Image* avatarImage = nullptr;
  engine::Object* avatar = nullptr;  // the portrait with its name tag
  engine::Text* avatarNameText = nullptr;
  engine::RectTransform* arrow = nullptr;
  engine::Graphic* arrowImage = nullptr;
  engine::RectTransform* dialogueBox = nullptr;
  engine::Text* dialogueText = nullptr;
  std::vector<Instruction> instructions;
  std::vector<std::string> waiting;  // later steps held back until the overlay closes
  Hooks hooks;

  // Shows the first step with this tag; a tag that no step has does nothing.
  void Show(std::string_view instructionTag);
  void Show(const Instruction& instruction);
  int GetInstructionIndex(std::string_view instructionTag) const;
  bool HasShown(std::string_view instructionTag) const;
  // Records a tag (again when it is there already), saves the list and finishes the first-time tutorial
  // with "UPGRADE_8".
  void MarkInstructionAsSeen(const std::string& key);
  // Tints a step's gradient with a colour at 0 and 0.15 and shows it, once: the pack screen's card steps.
  void ShowTinted(std::string_view instructionTag, glm::vec4 colour);
  void Hide();
  void HideImmediate();

  // Bound to the overlay's touch areas.
  void TapAnywhere();
  void TapCenter();
  void TapOutsideCenter();
  void PressTargetedButton();
  void SoundButton();
  void OnCenterHoverEnter();
  void OnCenterHoverExit();

  // The tag on screen, or empty.
  std::string CurrentTag() const { return currentInstruction ? currentInstruction->tag : std::string(); }
  bool Up() const;

 private:
  static engine::Routine TapAnimationRoutine(Tutorial* self, Instruction step);
  void Invoke(std::vector<Action> actions);
  void CancelPending();
  void ShowWaiting();
  float Alpha() const;

  engine::RoutineHandle hintRoutine_;
};

// The touch area in the spotlight's middle: while a finger rests on it, the real button under the
// spotlight shows its pressed look.
class TutorialButton : public engine::Component, public engine::PointerEnterHandler, public engine::PointerExitHandler {
 public:
  Tutorial* tutorial = nullptr;

  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
};

}  // namespace paw
