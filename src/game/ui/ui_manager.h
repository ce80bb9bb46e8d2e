// UIManager: the game scene's one owner of the interface. It holds a reference to every panel and is the
// only way other code opens and closes them; it keeps the one-level return slot `panelBefore`, answers the
// back key, runs the stack of toasts, slides the currency bar, switches the reward button groups and the
// mission button's look, and fits the safe area to the screen's cut-outs when it wakes. It lives as long
// as the game scene; none of its state is saved.
//
// What it reaches outside the interface (the world camera, the tutorial, analytics, the room popup's
// clean-up) comes in as bindings that the scene's wiring sets; an unset binding does nothing, and an unset
// tutorial lets the HUD open and counts the first-time tutorial as done.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/canvas/draw_list.h"
#include "engine/canvas/rect_layout.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class CanvasGroup;
class Object;
class RectTransform;
class Shape;
class Text;
}  // namespace engine

namespace paw {

class BonusOverlay;
class ButtonAnimate;
class Message;
class Panel;
class PopupInfo;

class UIManager : public engine::Component {
 public:
  // One reward placement's button group; the claim control always shows (rewards are granted at once).
  struct RewardButtonGroup {
    std::string placementID;
    float rewardFactor = 1;
    engine::Object* claim = nullptr;
  };

  // The tutorial as the interface needs it (the overlay's object, the steps shown, the first-time flag).
  struct TutorialBinding {
    engine::Object* object = nullptr;
    std::function<bool(std::string_view tag)> hasShown;
    std::function<bool()> ftueDone;
    std::function<void()> hideWorldHint;  // puts away the finger that points at something in the world
  };

  static constexpr std::string_view kHudStep = "UPGRADE_6";  // the HUD cannot open before this step
  static constexpr float kHudShownAlpha = 0.9f;              // below it the HUD counts as still fading in
  static constexpr float kToastStepY = 110;                  // each older toast sits this much lower...
  static constexpr float kToastStepScale = 0.1f;             // ... and this much smaller
  static constexpr float kToastMoveSeconds = 0.5f;
  static constexpr float kCurrencyShownY = 0;
  static constexpr float kCurrencyHiddenY = 100;
  static constexpr float kCurrencySlideSeconds = 1;
  static constexpr float kCutoutMargin = 1.1f;  // how much further than the cut-out the safe area comes down
  // How far the safe area comes down, in interface units, on an interface `interfaceHeight` units tall whose
  // screen is `screenHeight` pixels, of which `safeHeight` are clear of cut-outs.
  static float CutoutDrop(float interfaceHeight, float safeHeight, float screenHeight);
  static constexpr std::string_view kAwayTimeText = "10h <size=55%>MAX</size>";

  std::vector<engine::Rect> cutouts;  // game units, filled on wake
  engine::RectTransform* safeAreaRT = nullptr;
  std::vector<engine::RectTransform*> noGoInterfaceElements;
  std::vector<engine::RectTransform*> offsetCompensationElements;
  float messagesDefaultPosY = -170;
  Panel* panelBefore = nullptr;   // the return slot
  std::vector<Panel*> allPanels;  // in hierarchy order, closed ones included

  // The panels, in the scene's order. Those not built yet stay null and are skipped everywhere.
  Panel* panelInGame = nullptr;
  Panel* panelWelcomeBack = nullptr;
  Panel* panelConstruction = nullptr;
  Panel* panelChoice = nullptr;
  Panel* panelQuit = nullptr;
  Panel* panelRenovation = nullptr;
  Panel* panelWelcome = nullptr;
  Panel* panelRate = nullptr;
  Panel* panelStore = nullptr;
  Panel* panelSettings = nullptr;
  Panel* panelInstantCash = nullptr;
  Panel* panelInstantGuest = nullptr;
  Panel* panelInstantComplete = nullptr;
  Panel* panelMarketingCampaign = nullptr;
  Panel* panelMissions = nullptr;
  Panel* panelQuiz = nullptr;
  Panel* panelClient = nullptr;
  Panel* panelBranding = nullptr;
  Panel* panelStats = nullptr;
  Panel* panelEvent = nullptr;
  Panel* panelAddDogs = nullptr;
  Panel* panelBreed = nullptr;
  Panel* panelIcon = nullptr;
  Panel* panelCardPack = nullptr;
  Panel* panelDailyReward = nullptr;

  BonusOverlay* bonusOverlay = nullptr;
  TutorialBinding tutorial;
  PopupInfo* popupInfo = nullptr;
  engine::RectTransform* currencyIndicator = nullptr;
  engine::Object* menuBuild = nullptr;
  engine::Object* menuRenovation = nullptr;
  engine::CanvasGroup* prestigeBonusOverlay = nullptr;
  engine::RoutineHandle switchAdWatchButtonsRoutine;
  std::vector<RewardButtonGroup> rewardButtonGroups;
  engine::Object* buttonDailyReward = nullptr;
  std::vector<engine::Object*> boxesHiredPermanentX2Boost;
  std::vector<engine::Object*> boxesHiredAwayProfitsBoost;
  engine::Text* awayTimeText = nullptr;
  engine::Button* buttonCash = nullptr;
  engine::Button* buttonGem = nullptr;
  engine::Object* buttonCashPlus = nullptr;
  engine::Object* buttonGemPlus = nullptr;
  ButtonAnimate* missionButton = nullptr;
  // The kit draws the mission button's icon as an inline sprite and its background as a shape.
  engine::Text* missionButtonIcon = nullptr;
  engine::Shape* missionButtonBackground = nullptr;
  std::string iconMission = "<sprite name=\"missions\">";
  std::string iconCheckmark = "<sprite name=\"tick\">";
  engine::ShapeStyle iconCircleRed;
  engine::ShapeStyle iconCircleGreen;
  engine::Object* buttonQuiz = nullptr;
  std::vector<Message*> messages;  // the toast views; their number is the depth of the stack

  // Bindings to the rest of the game.
  std::function<void(bool visible)> worldVisibility;    // the world camera's culling
  std::function<void(const std::string&)> designEvent;  // analytics
  std::function<void()> cleanUpChoice;                  // the room popup's clean-up when it closes
  // The screen's cut-outs, its safe area and its height, all in game units.
  std::function<std::vector<engine::Rect>()> screenCutouts;
  std::function<engine::Rect()> screenSafeArea;
  std::function<float()> screenHeight;

  void Show(Panel* panel);
  void Hide(Panel* panel);
  void HideAllPanels();
  void PressBack();
  void ShowMessage(const std::string& txt);
  void ShowCurrencyIndicator();
  void HideCurrencyIndicator();
  void SetCurrencyIndicatorButtons(bool status);
  // Whether a panel showing now, other than `except`, keeps the currency bar's buttons off.
  bool CurrencyButtonsHeld(const Panel* except) const;
  void SwitchAdWatchButtons();
  void SwitchAdWatchButtons(bool adAvailable);
  void SwitchAdWatchButtonsAsync();
  void SwitchMissionButtonIcon(bool missionCompleted);
  void SwitchQuizButton(bool state);
  // The permanent staff as the save's load shows them: both features' boxes as hired, the away time at
  // its most, and every reward group's claim.
  void ShowStaffHired();
  void SetWorldVisibility(bool visible);
  // Takes the panels' references and tells each panel its manager (the scene's wiring calls it once,
  // after building the panels, with every panel below the interface in hierarchy order).
  void AdoptPanels(std::vector<Panel*> panels);
  // Each of the 25 panel fields with its name, in declaration order (null ones included).
  template <typename Visit>
  void ForEachPanelField(Visit visit) const {
    const std::pair<const char*, Panel*> fields[] = {
        {"panelInGame", panelInGame},
        {"panelWelcomeBack", panelWelcomeBack},
        {"panelConstruction", panelConstruction},
        {"panelChoice", panelChoice},
        {"panelQuit", panelQuit},
        {"panelRenovation", panelRenovation},
        {"panelWelcome", panelWelcome},
        {"panelRate", panelRate},
        {"panelStore", panelStore},
        {"panelSettings", panelSettings},
        {"panelInstantCash", panelInstantCash},
        {"panelInstantGuest", panelInstantGuest},
        {"panelInstantComplete", panelInstantComplete},
        {"panelMarketingCampaign", panelMarketingCampaign},
        {"panelMissions", panelMissions},
        {"panelQuiz", panelQuiz},
        {"panelClient", panelClient},
        {"panelBranding", panelBranding},
        {"panelStats", panelStats},
        {"panelEvent", panelEvent},
        {"panelAddDogs", panelAddDogs},
        {"panelBreed", panelBreed},
        {"panelIcon", panelIcon},
        {"panelCardPack", panelCardPack},
        {"panelDailyReward", panelDailyReward},
    };
    for (const auto& [name, panel] : fields) visit(std::string_view(name), panel);
  }
  // A panel counts as open while its canvas is enabled.
  static bool IsOpen(const Panel* panel);
  static bool IsActive(const Panel* panel);

 protected:
  void Awake() override;
  // The back key (or Return) that went down this frame runs the back action.
  void Update(float dt) override;

 private:
  void HandleCutouts();
  engine::Rect GetScreenRect(const engine::RectTransform& uiElement) const;
  bool FtueDone() const;
  void ClearSelected();
};

}  // namespace paw
