// PanelClient: the profile card of one dog guest. It shows the dog's portrait, name, breed, a greeting in
// its own words, age, sex, weight, what it is doing and thinking, its two traits, its favourite activity,
// its needs and its mood; arrows step to the other guests in the hotel while the camera follows the one
// shown, and a hint teaches the player to stroke the dog until the first stroke ("StrokeDone"). It lives on
// the profile panel's object as long as the game scene; the guest shown refreshes it while it is open.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "game/tables/dog_records.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class Object;
class RectTransform;
class Text;
class UiGradient;
}  // namespace engine

namespace paw {

class BoxNeed;
class ButtonAnimate;
class Client;
class IndicatorMood;

class PanelClient : public engine::Component {
 public:
  static constexpr const char* kStrokeDoneKey = "StrokeDone";
  static constexpr glm::vec3 kFollowOffset{-8, 0, 8};
  static constexpr float kHintFirstWait = 2, kHintShown = 2.7f, kHintPoll = 2;
  static constexpr float kHintFadeIn = 0.6f, kHintFadeOut = 0.3f, kHintSwing = 1;
  static constexpr glm::vec2 kPawFrom{-43, -178}, kPawTo{207, -97};
  static constexpr float kPawTurnFrom = 45, kPawTurnTo = 15;  // degrees about the screen axis
  static constexpr glm::vec2 kHintTextFrom{-104, -38}, kHintTextTo{200, 64};
  static constexpr float kThoughtPopFrom = 0.5f, kThoughtPopSeconds = 0.7f;

  // What the profile needs of the rest of the game; each may be empty.
  struct Hooks {
    std::function<const std::vector<Client*>&()> pool;  // the client manager's pool, in its order
    std::function<int()> roomCount;
    std::function<std::string(int room)> activityVerb;  // room place 0 ..
    std::function<std::string(int room)> favouriteText;
    std::function<std::string(int room)> favouriteIcon;  // inline sprite markup
    std::function<std::string(const Client&)> portrait;  // the dog's "<breed>-<coat>"
    std::function<void(engine::Image& avatar, const Client&)> showAvatar;
    std::function<void(Client*)> setFocus;                  // the client manager's guest in focus
    std::function<void()> show;                             // shows this panel through the UI manager
    std::function<void(Client&, glm::vec3 offset)> follow;  // cancels the camera's focus and follows
    std::function<void(int breed)> showBreed;               // fills and shows the breed page
    std::function<int()> randomBit;                         // 0 or 1
    std::function<bool()> strokeDone;
    std::function<void()> saveStrokeDone;
    std::function<std::string(const std::string& emoji)> emojiPicture;
    std::function<std::string(const Trait&)> traitIcon;
  };

  Hooks hooks;
  Client* currentClient = nullptr;
  engine::UiGradient* backgroundGradient = nullptr;
  glm::vec4 color1{0.93f, 0.33f, 0.62f, 1}, color2{0.5f, 0.2f, 0.75f, 1};
  engine::Image* imageAvatar = nullptr;
  engine::Text *textName = nullptr, *textInfo = nullptr, *textThoughts = nullptr, *textBio = nullptr,
               *textAge = nullptr, *textSex = nullptr, *textWeight = nullptr, *textStatus = nullptr,
               *textFavouriteActivity = nullptr, *textTraitNeutral = nullptr, *textTraitNegative = nullptr;
  engine::Text* imageThoughts = nullptr;  // the thought's emoji
  engine::Text *imageTraitNeutral = nullptr, *imageTraitNegative = nullptr, *imageFavouriteActivity = nullptr;
  engine::Object* indicatorYourClient = nullptr;
  engine::CanvasGroup* groupStroke = nullptr;
  engine::RectTransform* pawRT = nullptr;
  engine::RectTransform* strokeTextRT = nullptr;
  engine::RoutineHandle strokeTutorialRoutine;
  engine::Graphic* strokeBackground = nullptr;
  glm::vec4 strokeBackgroundColor{0.1f, 0.02f, 0.2f, 0.45f};
  engine::Object* buttonPrevious = nullptr;
  engine::Object* buttonNext = nullptr;
  ButtonAnimate* buttonPreviousAnimate = nullptr;
  ButtonAnimate* buttonNextAnimate = nullptr;
  std::function<void()> resetScroll;
  // The guest shown left the hotel while the panel was open: the panel goes back (as its back button).
  std::function<void(Client&)> onGuestLeft;
  std::vector<BoxNeed*> needRows;  // one a need, in the needs' order
  IndicatorMood* moodIndicator = nullptr;

  void Prepare(Client& client);
  void RefreshStatus(const std::string& status);
  void RefreshThought(const Thought& thought);
  // The need rows and the mood as the guest has them now; `immediate` skips the bars' motion.
  void RefreshNeeds(bool immediate);
  void SwitchDog(int offset);
  void SetBreedInfo();
  void FinishStrokeTutorial();
  void HideStrokeTutorial(bool immediate);
  // The stroke background as the touch handling moves it: toward its colour, or out, by a lerp factor.
  void ShowStrokeBackground(float factor);
  void FadeStrokeBackground(float factor);
  bool HintShown() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

 private:
  static engine::Routine StrokeTutorialRoutine(PanelClient* self);
  void ShowHint();
  void StopHintMotion();
  void StartHint();
  bool GuestBusy() const;

  std::string shownStatus_;
  std::string shownThought_;
  std::vector<float> shownNeeds_;
};

}  // namespace paw
