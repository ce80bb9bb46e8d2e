// Generator's economy: income per use and per second, the level milestones, the prices of the next steps
// and the three upgrades with their sounds, flashes and design events.
#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/constants.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/services/analytics_manager.h"
#include "game/ui/button_animate.h"
#include "game/ui/panel_choice.h"
#include "game/ui/progress.h"
#include "game/world/generator.h"
#include "game/world/generator_item.h"
#include "game/world/room_rules.h"

namespace paw {

namespace {

constexpr std::string_view kTutorialUpgradeStep = "UPGRADE_2";
constexpr int kTutorialRoom = 1, kTutorialLevel = 5;
enum Column { kLevelColumn = 0, kStackColumn = 1, kTimeColumn = 2 };

// Without a hub the factor is 1, so a room's income can still be worked out on its own.
float GlobalMultiplier() { return GameManager::instance ? GameManager::instance->economy.multiplierGlobal : 1.0f; }

// Answers false when there is no hub. Spend uses the hub pointer unchecked, so a true answer from
// here has to come before each Spend.
bool CanAfford(const Ombrix& price) {
  return GameManager::instance != nullptr && GameManager::instance->economy.cash >= price;
}

void Spend(const Ombrix& price) { GameManager::instance->SpendCash(price); }

void RefreshHub() {
  if (GameManager::instance) GameManager::instance->Refresh();
}

glm::vec3 PositionOf(const GeneratorItem* item) {
  return item != nullptr ? item->GetTransform().Position() : glm::vec3(0);
}

}  // namespace

// The economy formulas read the room's record; this one carries the values that the rules use.
static RoomType EconomyRecord(const Generator& room) {
  // Fields not copied here keep the defaults of RoomType. A formula that starts to read another
  // field of the record needs that field added to this list, or it will work with the default.
  RoomType record;
  record.incomeBase = room.incomeBase;
  record.kIncomeLevel = room.kIncomeLevel;
  record.costUnlock = room.costUnlock;
  record.costLevelBase = room.costLevelBase;
  record.kCostLevel = room.kCostLevel;
  record.kCostStack = room.kCostStack;
  record.kCostTime = room.kCostTime;
  record.timespanBase = room.timespanBase;
  record.levelMilestoneMultipliers = room.levelMilestoneMultipliers;
  record.timeReductionMultipliers = room.timeReductionMultipliers;
  return record;
}

// The paw:: prefix is needed here and in the milestone methods below: inside the class the member
// hides the free function of the same name, and an unqualified call with arguments would not
// compile.
int Generator::TotalLevelMilestoneMultiplier() const {
  return paw::TotalLevelMilestoneMultiplier(levelMilestoneMultipliers, level);
}

Ombrix Generator::GetCurrentProductionOutput() const {
  return ProductionOutput(EconomyRecord(*this), GlobalMultiplier(), level, stack);
}

Ombrix Generator::GetCurrentProductionRate() const { return ProductionRate(GetCurrentProductionOutput(), timespan); }

int Generator::GetMilestone() const { return paw::GetMilestone(levelMilestoneMultipliers, level); }

LevelMilestoneMultiplier Generator::CurrentLevelMilestoneMultiplier() const {
  return paw::CurrentLevelMilestoneMultiplier(levelMilestoneMultipliers, level);
}

LevelMilestoneMultiplier Generator::NextLevelMilestoneMultiplier() const {
  // A room without milestones gets an empty record, and the table lookup is not entered with an
  // empty list.
  if (levelMilestoneMultipliers.empty()) return {};
  return paw::NextLevelMilestoneMultiplier(levelMilestoneMultipliers, level);
}

// Pays for one finished use. The factors multiply, so amount 2 with multiplierSpecial 1.5 pays
// three times the current output. A null item still earns the cash and counts as production; only
// the floating cash text is left out, because it has no place to appear.
void Generator::Produce(int amount, GeneratorItem* item, float multiplierSpecial) {
  Ombrix cash = GetCurrentProductionOutput() * static_cast<double>(amount) * static_cast<double>(multiplierSpecial);
  ++producedInSession;
  timeSinceLastProduction = 0;
  if (GameManager::instance) GameManager::instance->EarnCash(cash);
  if (bindings.showCashIndicator && item != nullptr) {
    glm::vec3 at = item->progressMeter != nullptr ? item->progressMeter->GetTransform().Position() : PositionOf(item);
    at.y += kCashIndicatorRise;
    // The last argument falls as the use gets longer: timespan 4 gives 0.5 and timespan 0.5 gives
    // 4. The timespan must not be zero.
    bindings.showCashIndicator(GameManager::FormatCashString(cash), at, 2.0f / timespan);
  }
}

Ombrix Generator::GetUpgradeLevelCost() const { return UpgradeLevelCost(EconomyRecord(*this), level); }
Ombrix Generator::GetUpgradeStackCost() const { return UpgradeStackCost(EconomyRecord(*this), stack); }
Ombrix Generator::GetUpgradeTimeCost() const { return UpgradeTimeCost(EconomyRecord(*this), time); }

// The cap is tested first, so a capped room is not charged. The price is fixed before UpgradeLevel
// runs, because it depends on the level that UpgradeLevel raises. The stack and time attempts
// follow the same order.
void Generator::AttemptUpgradeLevel() {
  if (LevelCapped()) return;
  Ombrix price = GetUpgradeLevelCost();
  if (!CanAfford(price)) return;
  Spend(price);
  UpgradeLevel(1);
}

void Generator::AttemptUpgradeStack() {
  if (StackCapped()) return;
  Ombrix price = GetUpgradeStackCost();
  if (!CanAfford(price)) return;
  Spend(price);
  UpgradeStack(1);
}

void Generator::AttemptUpgradeTime() {
  if (TimeCapped()) return;
  Ombrix price = GetUpgradeTimeCost();
  if (!CanAfford(price)) return;
  Spend(price);
  UpgradeTime(1);
}

// Raises the level without charging; AttemptUpgradeLevel takes the cash. Negative amounts count as
// 0, and the result stops at kMaxLevel. When nothing changes it returns early, so there is no
// save, sound or event.
void Generator::UpgradeLevel(int amount) {
  int raised = std::min(level + std::max(amount, 0), kMaxLevel);
  if (raised == level) return;
  level = raised;
  RefreshShownValues();
  SaveState();
  // Tests the level landed on, not the levels passed on the way when amount is above 1.
  bool milestone = IsMilestoneLevel(levelMilestoneMultipliers, level);
  RefreshHub();
  if (milestone) {
    // Bounded by both numbers because stack is a count that may exceed the slot objects present:
    // with stack 3 and two items, only slots 0 and 1 glow.
    for (int i = 0; i < stack && i < static_cast<int>(items.size()); ++i) {
      if (bindings.showMilestoneGlow) bindings.showMilestoneGlow(i, PositionOf(items[i]));
    }
    PlayMilestone();
  } else {
    PlayBling();
  }
  if (ReportsLevelUp(level)) AnalyticsManager::Event(LevelEventName(RenovationLevel(), generatorNo, level));
  // The equality makes the hint a single moment. With >= it would come up again on each later
  // level of the room.
  if (generatorNo == kTutorialRoom && level == kTutorialLevel && RenovationLevel() == 1) {
    if (bindings.tutorialHide) bindings.tutorialHide();
    if (bindings.tutorialShow) bindings.tutorialShow(kTutorialUpgradeStep);
  }
  AfterUpgrade(buttonLevel, kLevelColumn);
}

void Generator::UpgradeStack(int amount) {
  int raised = std::min(stack + std::max(amount, 0), kMaxStack);
  if (raised == stack) return;
  stack = raised;
  RefreshShownValues();
  SaveState();
  RefreshHub();
  PlayBling();
  // Opening the last slot plays this sound in addition to the bling above.
  if (stack >= kMaxStack) PlayMilestone();
  // Slots open in list order, so the newest is the last of the first `stack` ones: stack 3 means
  // index 2. When several open at once, only that last one glows.
  int opened = stack - 1;
  if (bindings.showMilestoneGlow && opened < static_cast<int>(items.size())) {
    bindings.showMilestoneGlow(std::clamp(opened, 0, static_cast<int>(items.size())), PositionOf(items[opened]));
  }
  AfterUpgrade(buttonStack, kStackColumn);
  AnalyticsManager::Event(StackEventName(RenovationLevel(), generatorNo, stack));
}

void Generator::UpgradeTime(int amount) {
  // The limit comes from SpeedCap() rather than a constant like the other two upgrades.
  int raised = std::min(time + std::max(amount, 0), SpeedCap());
  if (raised == time) return;
  time = raised;
  // timespan is a stored value, not worked out on demand, so it must follow each change of `time`.
  // It is set before the refreshes, because the production rate is computed from it.
  timespan = TimespanAfterUpgrade(EconomyRecord(*this), time);
  RefreshShownValues();
  SaveState();
  RefreshHub();
  PlayBling();
  if (TimeCapped()) PlayMilestone();
  AfterUpgrade(buttonTime, kTimeColumn);
  AnalyticsManager::Event(TimeEventName(RenovationLevel(), generatorNo, time));
}

// The common ending of the three upgrades. The button and the popup may each be null, and the
// highlight still flashes.
void Generator::AfterUpgrade(ButtonAnimate* button, int column) {
  if (button != nullptr) button->PopQuick();
  PopHighlight();
  if (popupChoice != nullptr) popupChoice->FlashColumn(column);
}

void Generator::PlayBling() const {
  if (AudioManager::instance) AudioManager::instance->SoundBling();
}

void Generator::PlayMilestone() const {
  if (AudioManager::instance) AudioManager::instance->SoundMilestone();
}

// The parameters hide the members of the same names, so the event reports what the caller passes.
// Renovation 1, generator 3 and level 25 give "Generator:Prestige1:Generator3:Level:Level25". The
// stack and time names are built alike.
std::string Generator::LevelEventName(int renovationLevel, int generatorNo, int level) {
  return GameManager::JoinStrings("Generator:Prestige", renovationLevel, ":Generator", generatorNo, ":Level:Level",
                                  level);
}

std::string Generator::StackEventName(int renovationLevel, int generatorNo, int stack) {
  return GameManager::JoinStrings("Generator:Prestige", renovationLevel, ":Generator", generatorNo, ":Stack:Stack",
                                  stack);
}

std::string Generator::TimeEventName(int renovationLevel, int generatorNo, int time) {
  return GameManager::JoinStrings("Generator:Prestige", renovationLevel, ":Generator", generatorNo, ":Time:Time", time);
}

std::string Generator::AchievementName(int place) {
  return GameManager::JoinStrings("achievementBuildGenerator", place);
}

}  // namespace paw
