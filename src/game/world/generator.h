// Generator: one room of the hotel (a restaurant, a bath, a play area...), a component on the room's object
// made with the game scene and destroyed with it. It holds the room's authored record, its saved level,
// stack and speed level, and its slots (GeneratorItem); it pays each finished use, prices and applies its
// three upgrades, is built once and reset by a renovation, and plays its room sound. Each concern is a source
// file of its own: generator_economy.cpp (income, prices, upgrades), generator_unlock.cpp (building, resets,
// lock overlays, the hub's list), generator_sound.cpp. The scene-free formulas are in room_rules.h.
//
// The rooms of the scene sit in the hub's ordered list `generators` (static here, filled by the rooms'
// builder); RefreshRooms re-dresses them after every change of the economy and sums their income. What a
// room reaches beyond itself that is built elsewhere (effects, the tutorial, guests, the camera) comes in
// through `bindings`; an unset binding does nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/ombrix.h"
#include "game/tables/room_records.h"

namespace engine {
class Graphic;
class Object;
class Text;
}  // namespace engine

namespace paw {

class ButtonAnimate;
class GameManager;
class GeneratorItem;
class PopupChoice;
class SoundSource;

// A walk path through a room whose use is a walk: the waypoints in world space, in order.
class PathConstructor : public engine::Component {
 public:
  std::vector<glm::vec3> waypoints;
};

class Generator : public engine::Component {
 public:
  using CameraProfile = paw::CameraProfile;  // the framing when the room is tapped
  using LevelMilestoneMultiplier = paw::LevelMilestoneMultiplier;

  static constexpr int kMaxLevel = 1000;
  static constexpr int kMaxStack = 8;
  static constexpr float kSoundSpacingSeconds = 1.5f;  // at most one room sound this often per room
  static constexpr float kCashIndicatorRise = 2;       // world units above the slot's progress meter

  // What the rooms reach outside themselves, set once by the scene's wiring. Each may be empty.
  struct Bindings {
    // The renovation level (the hub's currentPrestige when unset).
    std::function<int()> renovationLevel;
    // The milestone glow at a slot (its index, a world position) and the confetti when a room is built.
    std::function<void(int index, glm::vec3 position)> showMilestoneGlow;
    std::function<void(glm::vec3 position)> showConfetti;
    // The cash indicator over a slot: text, world position, time scale (the indicator clamps it to 1..3).
    std::function<void(const std::string& text, glm::vec3 position, float timeScale)> showCashIndicator;
    // Every active guest is given a random thought of the list (a room was built).
    std::function<void(const std::vector<Thought>& thoughts)> setNewGeneratorThoughts;
    // The tutorial: whether a step was shown, hide it, show a step.
    std::function<bool(std::string_view step)> tutorialHasShown;
    std::function<void()> tutorialHide;
    std::function<void(std::string_view step)> tutorialShow;
    // The construction panel: true when it was open and is now closed with the main screen shown instead.
    std::function<void()> closeConstruction;
    // The point the camera looks at (camera position + 100 × forward), for the room sound's distance.
    std::function<glm::vec3()> cameraFocus;
    // Seconds of real time since start-up (the room sound's spacing).
    std::function<float()> realTime;
    // A uniform draw in [low, high] (the room sound's chance, source and pitch).
    std::function<float(float low, float high)> random;
    // Focuses the camera on a room's floor that just became available (the hub's first-time focus); false
    // when it could not (a zoom is under way), so that a later showing tries again.
    std::function<bool(Generator& room)> focusOnNewRoom;
    // True while the main screen or the upgrade popup is open (where a new room is announced).
    std::function<bool()> mainScreenOrPopupOpen;
    // A toast ("New area available!").
    std::function<void(const std::string& text)> showMessage;
  };
  static inline Bindings bindings;

  // The hub's ordered room list and the usable slots (the first `stack` of every built room).
  static inline std::vector<Generator*> generators;
  static inline std::vector<GeneratorItem*> generatorItemsAvailable;
  // Slot objects enabled now (added by each slot as it is enabled, taken when disabled).
  static inline int generatorItemCountCurrent = 0;

  // Authored (copied from the room's record by ApplyRecord or set by the scene).
  std::string name;
  int generatorNo = 1;
  int generatorPrestige = 1;
  std::string icon, iconModel;  // sprite names for the popup
  std::string itemName;
  std::string activityVerb;
  std::vector<Thought> thoughtsBefore, thoughtsDuring, thoughtsAfter;
  std::vector<Thought> thoughtsNewGenerator;
  std::string clientAnimationTag, clientLoopAnimationTag;
  int clientAnimationId = 0, clientLoopAnimationId = 0;
  CameraProfile cameraProfile;
  float audioIntensity = 1;
  float audioFalloffDistance = 100;  // world units
  bool audioLooping = false;
  float audioPitchMin = 0.8f, audioPitchMax = 1.2f;
  bool audioOverlapAllowed = true;
  engine::Object* audioObject = nullptr;
  std::vector<SoundSource*> sounds;
  std::string emoji;
  int conversationTopic = 0;
  float lastSoundPlayTime = 0;  // real seconds since start-up
  PathConstructor* customPath = nullptr;
  glm::vec4 popupGradientColor1{1}, popupGradientColor2{1};

  // Saved.
  int level = 1;
  int stack = 1;
  int time = 0;  // speed level

  float timespanBase = 3;  // seconds of one use at speed level 0
  float timespan = 3;      // seconds of one use now, before the speed boost
  float kIncomeLevel = 1.1f;
  Ombrix incomeBase;
  Ombrix costUnlock;
  Ombrix costLevelBase;
  float kCostLevel = 1.07f, kCostStack = 1.07f, kCostTime = 1.07f;
  bool unlocked = false;
  bool indicatorShown = false;
  float timeSinceUnlock = 0, timeSinceLastProduction = 0;
  std::vector<LevelMilestoneMultiplier> levelMilestoneMultipliers;  // ascending levelRequired
  std::vector<float> timeReductionMultipliers;                      // its length is the speed cap

  // Scene parts; any may be null.
  engine::Object* groupContent = nullptr;
  engine::Object* groupLockByCash = nullptr;
  engine::Object* groupLockByRenovation = nullptr;
  engine::Graphic* lockBackgroundImage = nullptr;
  engine::Text* textName = nullptr;
  engine::Text* textNameLocked = nullptr;
  engine::Text* textUnlockCost = nullptr;
  engine::Text* textUnlockCostIndicator = nullptr;  // over the room in the world
  ButtonAnimate* buttonUnlock = nullptr;
  engine::Object* boxBuildPrevious = nullptr;
  ButtonAnimate* buttonLevel = nullptr;
  ButtonAnimate* buttonStack = nullptr;
  ButtonAnimate* buttonTime = nullptr;
  int producedInSession = 0;
  PopupChoice* popupChoice = nullptr;
  std::vector<NeedEffect> needEffects;
  std::vector<engine::Object*> milestoneRenderers;
  engine::Object* grass = nullptr;
  engine::Object* floor = nullptr;
  engine::Graphic* highlight = nullptr;
  engine::Object* indicator = nullptr;
  engine::Object* indicatorInsufficientFunds = nullptr;
  engine::Object* indicatorBuilding = nullptr;
  engine::Object* boxes = nullptr;
  std::vector<GeneratorItem*> items;  // a stack of k opens the first k
  engine::Object* decoration = nullptr;

  // Copies the authored values of a record (not the saved ones, nor the scene parts).
  void ApplyRecord(const RoomType& record);

  // Income and milestones (generator_economy.cpp).
  int TotalLevelMilestoneMultiplier() const;
  Ombrix GetCurrentProductionOutput() const;
  Ombrix GetCurrentProductionRate() const;  // cash per second
  int GetMilestone() const;
  LevelMilestoneMultiplier CurrentLevelMilestoneMultiplier() const;
  LevelMilestoneMultiplier NextLevelMilestoneMultiplier() const;
  // Pays `amount` uses times `multiplierSpecial` at `item` (which may be null: no indicator).
  void Produce(int amount, GeneratorItem* item, float multiplierSpecial);

  // Prices and upgrades (generator_economy.cpp). An attempt spends and upgrades by 1 when the cash suffices
  // and the value is below its cap; otherwise it does nothing.
  Ombrix GetUpgradeLevelCost() const;
  Ombrix GetUpgradeStackCost() const;
  Ombrix GetUpgradeTimeCost() const;
  int SpeedCap() const { return static_cast<int>(timeReductionMultipliers.size()); }
  bool LevelCapped() const { return level >= kMaxLevel; }
  bool StackCapped() const { return stack >= kMaxStack; }
  bool TimeCapped() const { return time >= SpeedCap(); }
  void AttemptUpgradeLevel();
  void AttemptUpgradeStack();
  void AttemptUpgradeTime();
  void UpgradeLevel(int amount);
  void UpgradeStack(int amount);
  void UpgradeTime(int amount);

  // Building and resets (generator_unlock.cpp). An attempt on a built room does nothing.
  void AttemptUnlock();
  void Unlock();
  void Reset();
  void ResetSoft();
  // Sets timespan from the speed level as the load does (see TimespanAfterLoad).
  void ApplyLoadedTimespan();

  // Display (generator_unlock.cpp).
  void RefreshShownValues();
  void PopHighlight();
  int GetGeneratorIndex() const;  // 0-based place in `generators`, the last match; 0 when absent
  void EditorRefresh();

  // Sound (generator_sound.cpp).
  void PlaySound();
  bool IsPlayingSound() const;
  void StopSound();

  // Re-dresses every room of `generators` (slot looks, available slots, lock overlays and markers), refreshes
  // an open popup, and returns the income per second of the built rooms. The hub's refresh calls it.
  static Ombrix RefreshRooms(const GameManager& hub);

  // Design event names; the build events name the room by its 1-based place, the upgrade events by its
  // number.
  static std::string LevelEventName(int renovationLevel, int generatorNo, int level);
  static std::string StackEventName(int renovationLevel, int generatorNo, int stack);
  static std::string TimeEventName(int renovationLevel, int generatorNo, int time);
  static std::string AchievementName(int place);

 protected:
  void OnDestroy() override;

 private:
  int RenovationLevel() const;
  void PlayBling() const;
  void PlayMilestone() const;
  void SaveState() const;
  void AfterUpgrade(ButtonAnimate* button, int column);
  engine::Tween highlightMove_, highlightFade_;
};

}  // namespace paw
