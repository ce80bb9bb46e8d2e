// Generator's build state: building once, the two renovation resets, the lock overlays and build prices,
// the upgrade flash, the room's place in the hub's list, the copy of its state for the save, and the hub's
// re-dressing of every room after a change.
#include <algorithm>

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/core/cache.h"
#include "game/core/color_manager.h"
#include "game/core/constants.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/game_services_manager.h"
#include "game/ui/button_animate.h"
#include "game/ui/panel_choice.h"
#include "game/world/generator.h"
#include "game/world/generator_item.h"
#include "game/world/room_rules.h"

namespace paw {

namespace {

constexpr std::string_view kWelcomeStep = "WELCOME_4", kNewRoomStep = "NEWGENERATOR";
constexpr std::string_view kNewAreaMessage = "New area available!";
constexpr int kTutorialNewRoom = 2;
constexpr float kHighlightStartAlpha = 0.5f;
constexpr float kHighlightLift = 0.01f;
constexpr float kHighlightRise = 2;  // local z the flash moves to
constexpr float kHighlightSeconds = 1, kHighlightDelay = 0.25f;

void SetActive(engine::Object* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

bool Shown(const engine::Object* object) { return object != nullptr && object->ActiveSelf(); }

// Without the binding a step counts as not shown, so whatever waits for the welcome step stays
// off.
bool TutorialHasShown(std::string_view step) {
  return Generator::bindings.tutorialHasShown && Generator::bindings.tutorialHasShown(step);
}

// The 0-based place in the hub's list, or -1 when the room is not in it.
int PlaceOf(const Generator& room) {
  // Searches from the back. The counter stays one above the index because an unsigned value cannot
  // go below zero to end the loop.
  const auto& list = Generator::generators;
  for (size_t i = list.size(); i > 0; --i) {
    if (list[i - 1] == &room) return static_cast<int>(i - 1);
  }
  return -1;
}

}  // namespace

void Generator::ApplyRecord(const RoomType& record) {
  name = record.name;
  generatorNo = record.generatorNo;
  generatorPrestige = record.generatorPrestige;
  itemName = record.itemName;
  activityVerb = record.activityVerb;
  emoji = record.emoji;
  conversationTopic = record.conversationTopic;
  clientAnimationTag = record.clientAnimationTag;
  clientLoopAnimationTag = record.clientLoopAnimationTag;
  timespanBase = record.timespanBase;
  // Starts at the base speed whatever `time` holds. For a room with bought time steps,
  // ApplyLoadedTimespan has to run afterwards to bring the shorter timespan back.
  timespan = record.timespanBase;
  kIncomeLevel = record.kIncomeLevel;
  incomeBase = record.incomeBase;
  costUnlock = record.costUnlock;
  costLevelBase = record.costLevelBase;
  kCostLevel = record.kCostLevel;
  kCostStack = record.kCostStack;
  kCostTime = record.kCostTime;
  levelMilestoneMultipliers = record.levelMilestoneMultipliers;
  timeReductionMultipliers = record.timeReductionMultipliers;
  needEffects = record.needEffects;
  cameraProfile = record.cameraProfile;
  audioIntensity = record.audioIntensity;
  audioFalloffDistance = record.audioFalloffDistance;
  audioPitchMin = record.audioPitchMin;
  audioPitchMax = record.audioPitchMax;
  audioOverlapAllowed = record.audioOverlapAllowed;
  thoughtsBefore = record.thoughtsBefore;
  thoughtsDuring = record.thoughtsDuring;
  thoughtsAfter = record.thoughtsAfter;
  thoughtsNewGenerator = record.thoughtsNewGenerator;
}

// The binding takes precedence over the hub. With neither present the answer is 1, the first
// renovation.
int Generator::RenovationLevel() const {
  if (bindings.renovationLevel) return bindings.renovationLevel();
  return GameManager::instance ? GameManager::instance->economy.currentPrestige : 1;
}

// The state is stored by the room's place in the hub's list, so the cache's entries must keep the
// same order as that list. A room outside the list, or beyond the end of the cache's array, is
// silently not stored, as the array is not grown here.
void Generator::SaveState() const {
  Cache* cache = Cache::instance;
  int place = PlaceOf(*this);
  if (cache == nullptr || place < 0 || place >= static_cast<int>(cache->generatorStates.size())) return;
  // The timespan is left out because it can be derived again from `time`.
  cache->generatorStates[place] = {unlocked, level, stack, time};
}

void Generator::AttemptUnlock() {
  if (unlocked || GameManager::instance == nullptr) return;  // built once: a second press costs nothing
  if (!(GameManager::instance->economy.cash >= costUnlock)) return;
  GameManager::instance->SpendCash(costUnlock);
  Unlock();
  // Set after Unlock, which has by then copied the built state into the cache.
  if (Cache::instance) Cache::instance->syncInQueue = true;
}

// Builds without checking or taking cash; AttemptUnlock does both. A second call returns at once,
// so the achievement and the events are not sent twice for one build.
void Generator::Unlock() {
  if (unlocked) return;
  // Must come first: SaveState stores this flag, and RefreshShownValues and the hub's re-dressing
  // choose what to show by it.
  unlocked = true;
  timeSinceUnlock = timeSinceLastProduction = 0;
  SetActive(groupLockByCash, false);
  SetActive(groupLockByRenovation, false);
  SetActive(groupContent, true);
  SaveState();
  if (GameManager::instance) GameManager::instance->Refresh();
  RefreshShownValues();
  if (AudioManager::instance) AudioManager::instance->SoundBuilding();
  // Places are counted from 1 here: the third room has index 2 and place 3. A room outside the
  // list gives -1 + 1 = 0 and is treated as place 1.
  int place = PlaceOf(*this) + 1;
  if (place == 0) place = 1;
  if (bindings.showConfetti) bindings.showConfetti(indicator ? indicator->GetTransform().Position() : glm::vec3(0));
  if (bindings.showMilestoneGlow && !items.empty()) bindings.showMilestoneGlow(0, items[0]->GetTransform().Position());
  if (bindings.closeConstruction) bindings.closeConstruction();
  if (bindings.setNewGeneratorThoughts) bindings.setNewGeneratorThoughts(thoughtsNewGenerator);
  if (GameServicesManager::instance) GameServicesManager::instance->UnlockAchievement(AchievementName(place));
  int renovation = RenovationLevel();
  // The fixed 1s are the level and stack that Reset leaves on an unbuilt room.
  AnalyticsManager::Event(LevelEventName(renovation, place, 1));
  AnalyticsManager::Event(StackEventName(renovation, place, 1));
}

// Takes the room back to unbuilt, with no time steps but with level and stack at 1. Slots are only
// marked free; their effects and meters are left to ResetSoft. Nothing is redrawn here, so the
// overlays change with the next refresh. The save comes last so that it records the new values.
void Generator::Reset() {
  unlocked = false;
  indicatorShown = false;
  level = 1;
  stack = 1;
  time = 0;
  timespan = timespanBase;
  timeSinceUnlock = timeSinceLastProduction = 0;
  for (GeneratorItem* item : items) item->inUse = false;
  SaveState();
}

// Keeps the build and the upgrades and clears only what is going on in the slots.
void Generator::ResetSoft() {
  for (GeneratorItem* item : items) item->Reset();
}

// Needs `unlocked`, `time` and the record's values in place beforehand. An unbuilt room gets the
// base timespan whatever `time` says.
void Generator::ApplyLoadedTimespan() {
  RoomType record;
  record.timespanBase = timespanBase;
  record.timeReductionMultipliers = timeReductionMultipliers;
  timespan = unlocked ? TimespanAfterLoad(record, time) : timespanBase;
}

void Generator::RefreshShownValues() {
  std::string price = GameManager::FormatCashString(costUnlock);
  if (textUnlockCost) textUnlockCost->SetText(std::string(Constants::cashSprite) + price);
  if (textUnlockCostIndicator)
    textUnlockCostIndicator->SetText("<size=65%>BUILD</size>\n" + std::string(Constants::cashSprite) + price);
  int prestige = GameManager::instance ? GameManager::instance->economy.currentPrestige : 1;
  // Exactly one of the three groups is wanted at a time. An unbuilt room with generatorPrestige 3
  // shows the renovation lock at prestige 2 and the cash lock from prestige 3 on.
  SetActive(groupContent, unlocked);
  SetActive(groupLockByRenovation, !unlocked && prestige < generatorPrestige);
  SetActive(groupLockByCash, !unlocked && prestige >= generatorPrestige);
}

void Generator::PopHighlight() {
  if (highlight == nullptr) return;
  // Both old tweens must end before the restart. Otherwise they would keep writing position and
  // alpha against the new ones, and the old fade would switch the graphic off in the middle of the
  // new flash.
  highlightMove_.Kill();
  highlightFade_.Kill();
  engine::Transform& flash = highlight->GetTransform();
  highlight->SetEnabled(true);
  flash.SetLocalPosition(kHighlightLift * glm::vec3(0, 0, 1));
  highlight->SetColor(glm::vec4(1, 1, 1, kHighlightStartAlpha));
  // Moves only z and reads x and y afresh at each step. With its 0.25 second delay the move ends
  // at 1.25 seconds, while the fade ends at 1 and hides the graphic, so the last part of the move
  // is not seen.
  highlightMove_ = engine::To(
                       flash, [&flash] { return flash.LocalPosition().z; },
                       [&flash](float z) {
                         glm::vec3 at = flash.LocalPosition();
                         flash.SetLocalPosition({at.x, at.y, z});
                       },
                       kHighlightRise, kHighlightSeconds)
                       .Delay(kHighlightDelay)
                       .Ease(engine::Ease::OutCubic);
  engine::Graphic* graphic = highlight;
  highlightFade_ = engine::Fade(*highlight, 0, kHighlightSeconds).Ease(engine::Ease::OutCubic).OnComplete([graphic] {
    graphic->SetEnabled(false);
  });
}

// A room outside the list also gives 0, so callers cannot tell it from the first room.
int Generator::GetGeneratorIndex() const { return std::max(PlaceOf(*this), 0); }

void Generator::EditorRefresh() {
  std::string shown = GameManager::JoinStrings(name);
  // The unsigned char parameter matters: std::toupper is undefined for negative values, which a
  // plain char may hold for bytes above 127.
  std::transform(shown.begin(), shown.end(), shown.begin(), [](unsigned char c) { return std::toupper(c); });
  if (textName) textName->SetText(shown);
  if (textNameLocked) textNameLocked->SetText(shown);
  RefreshShownValues();
}

// Both lists are static and hold plain pointers, so the room must leave them before it is gone.
// The second erase reads each listed slot, so those slots must still exist at this point.
void Generator::OnDestroy() {
  std::erase(generators, this);
  std::erase_if(generatorItemsAvailable, [this](const GeneratorItem* item) { return item->generator == this; });
}

// Re-dresses every room from the current state, rebuilds the list of open slots and returns the
// summed production rate of the built rooms. It can run after any change, so sounds, messages and
// animations are tied to a change of state rather than to the call.
Ombrix Generator::RefreshRooms(const GameManager& hub) {
  for (Generator* room : generators) {
    if (room->popupChoice != nullptr && room->popupChoice->IsOpen()) {
      room->popupChoice->Refresh();
      // Only the first open popup found is refreshed.
      break;
    }
  }
  Ombrix total;
  // Collected aside and moved into place at the end, so code called during the loop still sees the
  // previous complete list.
  std::vector<GeneratorItem*> available;
  const ColorManager* colours = ColorManager::instance;
  for (size_t i = 0; i < generators.size(); ++i) {
    Generator& room = *generators[i];
    int milestone = room.GetMilestone();
    for (size_t j = 0; j < room.milestoneRenderers.size(); ++j) {
      bool last = j + 1 == room.milestoneRenderers.size();
      int index = static_cast<int>(j);
      // The last renderer stands for all higher counts: with three renderers, milestone 1 shows
      // index 1 and milestone 5 shows index 2.
      SetActive(room.milestoneRenderers[j], room.unlocked && (index == milestone || (last && milestone > index)));
    }
    if (room.unlocked) {
      total = total + room.GetCurrentProductionRate();
      SetActive(room.indicator, true);
      SetActive(room.indicatorBuilding, false);
      SetActive(room.indicatorInsufficientFunds, false);
      for (size_t j = 0; j < room.items.size(); ++j) {
        // With stack 2 and four items, slots 0 and 1 are dressed and offered to guests, while 2
        // and 3 get -1 and are hidden.
        bool open = static_cast<int>(j) < room.stack;
        room.items[j]->SetMilestone(open ? milestone : -1);
        if (open) available.push_back(room.items[j]);
      }
      SetActive(room.decoration, true);
      SetActive(room.boxes, false);
      continue;
    }
    bool affordable = hub.economy.cash >= room.costUnlock;
    // Rooms open in list order, so the list must be sorted in the order of building. The first
    // room has no predecessor to wait for.
    bool previousBuilt = i == 0 || generators[i - 1]->unlocked;
    bool levelLocked = hub.economy.currentPrestige < room.generatorPrestige;
    ButtonAnimate* button = room.buttonUnlock;
    if (!levelLocked && previousBuilt && affordable) {
      if (button) {
        button->GetObject().SetActive(true);
        // The flag keeps the animation from being restarted at each refresh; the other branch
        // clears it when it stops the popping.
        if (!button->popping) {
          button->popping = true;
          button->StartPopping();
        }
        button->SetState(true);
      }
      SetActive(room.boxBuildPrevious, false);
      if (room.lockBackgroundImage && colours) room.lockBackgroundImage->SetColor(colours->uiGeneratorUnlockedColor);
      // The hidden indicator marks the moment the room becomes available. If cash falls below the
      // price the other branch hides it, and reaching the price again repeats the sound and
      // message. indicatorShown limits the camera focus further: it is set only once
      // focusOnNewRoom accepts, and stays set until Reset.
      if (!Shown(room.indicator)) {
        if (AudioManager::instance) AudioManager::instance->SoundGeneratorAvailable();
        bool announce = bindings.mainScreenOrPopupOpen && bindings.mainScreenOrPopupOpen();
        if (!room.indicatorShown && announce && bindings.focusOnNewRoom && bindings.focusOnNewRoom(room))
          room.indicatorShown = true;
        if (bindings.showMessage) bindings.showMessage(std::string(kNewAreaMessage));
        SetActive(room.indicator, true);
      }
      if (Shown(room.indicatorBuilding)) {
        SetActive(room.indicatorInsufficientFunds, false);
      } else if (TutorialHasShown(kWelcomeStep)) {
        SetActive(room.indicatorBuilding, true);
        SetActive(room.indicatorInsufficientFunds, false);
      }
      bool popupOrMain = bindings.mainScreenOrPopupOpen && bindings.mainScreenOrPopupOpen();
      if (hub.economy.currentPrestige == 1 && room.generatorNo == kTutorialNewRoom && popupOrMain &&
          TutorialHasShown(kWelcomeStep) && !TutorialHasShown(kNewRoomStep) && bindings.tutorialShow) {
        bindings.tutorialShow(kNewRoomStep);
      }
      SetActive(room.boxes, false);
    } else {
      // This branch is reached for any of three reasons. Ruling out the renovation lock and the
      // missing predecessor leaves lack of cash as the only one.
      SetActive(room.indicatorInsufficientFunds, !levelLocked && previousBuilt && hub.loaded.ftueDone);
      if (room.lockBackgroundImage && colours) room.lockBackgroundImage->SetColor(colours->uiGeneratorLockedColor);
      if (button) {
        if (button->popping) {
          button->popping = false;
          button->StopPopping();
        }
        button->SetState(false);
        // A room whose turn has come keeps its button visible but disabled; rooms further on show
        // none.
        button->GetObject().SetActive(previousBuilt);
      }
      SetActive(room.boxBuildPrevious, !previousBuilt);
      SetActive(room.indicator, false);
      SetActive(room.indicatorBuilding, false);
      bool firstBuilt = !generators.empty() && generators[0]->unlocked;
      // In the first renovation the boxes wait until the first room is built. From the second on
      // they appear at once, for rooms the renovation level allows.
      SetActive(room.boxes, !levelLocked && (hub.economy.currentPrestige > 1 || firstBuilt));
    }
    for (GeneratorItem* item : room.items) item->SetMilestone(-1);
    SetActive(room.decoration, false);
  }
  generatorItemsAvailable = std::move(available);
  return total;
}

}  // namespace paw
