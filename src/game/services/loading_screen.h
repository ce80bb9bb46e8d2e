// LoadingScreen: the start-up scene's one script. It counts the launch, records when the account was made,
// sets the frame rate, starts advertising once the player's year of birth is known, loads the game scene
// in the background with its activation held back, waits for the cloud copy of the save and for a
// rewarded video, and then hands over to the game scene. On the first run it ends on the year-of-birth
// panel (the age gate) instead, whose confirm button hands over. Lives as long as the start-up scene.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/listeners.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "platform/store_updates.h"

namespace engine {
class Button;
class CanvasGroup;
struct Finger;
class Image;
class Object;
class RectTransform;
class Text;
class Touch;
class UiGradient;
struct SceneLoad;
}  // namespace engine

namespace platform {
struct Services;
}

namespace paw {

class SoundSource;

// The rules of the screen that need no scene, named so that they can be checked on their own.
namespace loading {

inline constexpr int kYearLabels = 7;
inline constexpr int kCentreSlot = 3;
inline constexpr float kSlotSpacing = 250;
inline constexpr float kCentreY = -70, kSideY = 55;
inline constexpr float kCentreScale = 1.7f;
inline constexpr int kMinimumAge = 13;        // younger than this by year is child-directed
inline constexpr float kMostLoadSeconds = 9;  // the rewarded-video wait counts from the start of loading
inline constexpr int kLowestYear = 1901;

// The frame rate to apply: the display's rate clamped to 60..120 is the most, the stored wish (when there
// is one) is taken up to it, and the result is kept in 30..120.
struct FrameRates {
  int applied = 60;
  int max = 60;
};
FrameRates ChooseFrameRate(int displayHz, std::optional<int> stored);

// Whole 1-second checks for a rewarded video: round(max(1, 9 - seconds loading)), halves to even.
int RewardedVideoChecks(double secondsLoading);

// Whether a player born in `yearBorn` is younger than 13 by year in `currentYear`.
bool IsChildDirected(int yearBorn, int currentYear);

// Years run in a ring from 1901 up to the current year: a year past either end comes round by
// (current year - 1900); `startOffset` takes the same correction so that the wheel stays consistent.
int WrapYear(int year, int currentYear, int& startOffset);

// The label's slot for a wheel turned `totalOffset` steps: 0..6, 3 the centre.
int SlotOf(int label, int totalOffset);

// The label's opacity in a slot: the centre and its neighbours opaque, 0.35 two out, none at the edges.
float SlotAlpha(int slot);

}  // namespace loading

class LoadingScreen : public engine::Component {
 public:
  // The ad units the game asks the mediation service for.
  static constexpr const char* kAdUnitRewarded = "rewardedvideo";
  static constexpr const char* kAdUnitOfferwall = "offerwall";
  static constexpr const char* kGameScene = "Game";

  // The screen while the start-up scene is active; null otherwise.
  static inline LoadingScreen* instance = nullptr;

  // What the screen reaches outside its scene; set by the scene's builder.
  platform::Services* services = nullptr;
  engine::Touch* touch = nullptr;
  std::function<int()> displayRefreshRate;          // Hz of the display now; may be empty
  std::function<void(int fps)> setTargetFrameRate;  // the app's frame pacing; may be empty

  // The store's update service (none: no offer), its answer to the check, and whether it offers one.
  platform::StoreUpdates* updateService = nullptr;
  std::optional<platform::UpdateInfo> updateInfo;
  bool updateChecked = false;
  bool updateAvailable = false;
  int sessionCount = 0;

  // Scene references.
  engine::UiGradient* backgroundGradient = nullptr;
  engine::Tween backgroundGradientTween;
  engine::SceneLoad* asyncLoad = nullptr;
  engine::Image* loadingBar = nullptr;  // a horizontal fill
  engine::Image* overlay = nullptr;
  std::vector<std::string> facts;  // the loading tips; at least one
  engine::Text* textFact = nullptr;
  engine::Object* panelLoading = nullptr;
  engine::Object* panelConsent = nullptr;
  engine::CanvasGroup* groupLoading = nullptr;
  engine::CanvasGroup* groupUpdate = nullptr;
  engine::Text* textUpdateStatus = nullptr;
  engine::Text* textUpdateProgress = nullptr;
  std::array<engine::Text*, loading::kYearLabels> yearTexts{};
  SoundSource* tap = nullptr;
  engine::CanvasGroup* ageLoadingCG = nullptr;
  engine::Button* buttonConsent = nullptr;
  engine::CanvasGroup* buttonConsentLook = nullptr;        // dimmed while the button is locked
  std::vector<engine::Subscription> controlSubscriptions;  // the controls' bindings, which end with the screen

  // The year wheel.
  float fingerDelta = 0;
  int defaultYear = 0;
  int selectedYear = 0;
  int totalOffset = 0;
  float touchDeltaTime = 0;
  double lastPressTime = -1;
  int startOffset = 0;

  // State of the load routine.
  double loadingStartTime = 0;
  bool hasSetYearBorn = false;
  int totalRewardedVideoChecks = 0;
  int rewardedVideoChecks = 0;
  bool hasInternet = false;
  bool handedOver = false;

  // Bound to the controls.
  void ChangeYearBorn(int change);  // the arrows: one step, at most one per 0.1 s of real time
  void SoundTap();
  void SaveYearBorn();
  void InitializeAdvertising();
  void StartGame();
  void PrivacyPolicy();
  void StartUpdate();
  void SkipUpdate();

  // The age gate's confirm button: store the year, start advertising and hand over.
  void Confirm();

  // An immediate update, then the game after 1 s. Built for a store that asks for one; nothing starts it.
  engine::Routine StartImmediateUpdate();

  // What the bar shows, 0..1, where its smooth movement is heading.
  float BarTarget() const { return barTarget_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetFrameRate();
  engine::Routine LoadRoutine();
  engine::Routine CheckForUpdate();
  engine::Routine StartFlexibleUpdate();
  void SetAdSegment();
  void ShowGroup(engine::CanvasGroup* group);
  void SetYears();
  void ChangeYearBorn(int change, float tweenTime);
  int GetYear(int inputYear);
  void SoundTap(float pitch);
  void StartGameImmediate();
  void FadeToGame();
  void HandleFingerDown(const engine::Finger& finger);
  void HandleFingerUpdate(const engine::Finger& finger);
  void OnUserLoginSucceeded();
  void OnUserLoginFailed();
  void SegmentReceivedEvent(const std::string& segmentName);
  void SetBar(float progress, bool smooth);
  int CurrentYear() const;
  void SetStatus(const std::string& status, const std::string& progress);
  // The two status lines and the bar for a running update; false once the store reports it failed.
  bool ShowUpdateProgress(const platform::UpdateOperation& request);

  float barTarget_ = 0;
  engine::Tween openingFade_;
  engine::Subscription fingerDownSub_, fingerUpdateSub_;
  bool subscribed_ = false;
};

}  // namespace paw
