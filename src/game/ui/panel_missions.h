// PanelMission and BoxMission: the missions panel's behaviour. Four missions are active at a time, taken
// in authored order; a completed one is claimed for gems from its box, which slides away and comes back in
// the last slot with the next mission; four complete at once can instead be claimed together for the
// mission pack. The hub's tick asks the panel once a second how many are complete (which records them and
// announces them) so that the main screen's mission button can show a ready pack. The completed and
// claimed ids are saved; everything else is rebuilt when the scene starts. Both live on the missions
// panel's object as long as the game scene.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/progression/mission_rules.h"
#include "game/tables/card_records.h"
#include "game/tables/hotel_records.h"

namespace engine {
class CanvasGroup;
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace paw {

class PanelMission;
class ProgressMilestone;
class ProgressRing;

// One mission row: its icon, its two lines, its reward, its progress ring and count, and its claim button.
class BoxMission : public engine::Component {
 public:
  const Mission* assignedMission = nullptr;
  PanelMission* panelMission = nullptr;
  engine::Text* iconMission = nullptr;  // an inline sprite
  engine::Text* textMission = nullptr;
  engine::Text* textReward = nullptr;
  ProgressRing* progressBar = nullptr;
  engine::Text* textProgress = nullptr;
  engine::Object* buttonClaim = nullptr;
  engine::Object* overlayCompleted = nullptr;
  engine::CanvasGroup* group = nullptr;
  engine::RectTransform* rect = nullptr;
  // The view's look for an open or a completed box (gradient, ring colour, claim button's tone).
  std::function<void(bool complete)> showComplete;
  // The inline sprite of a mission's picture while open.
  std::function<std::string(const Mission&)> iconOf;
  std::string iconCheckmark;

  void AssignMisssion(const Mission& mission);
  void SetProgress(int stepsDone);
  bool Complete() const { return complete_; }
  // Set by a claim until the box is filled again, so that a second tap on its way out claims nothing.
  bool claimed = false;

 private:
  bool complete_ = false;
};

class PanelMission : public engine::Component {
 public:
  static constexpr std::string_view kCompletedKey = "MissionsCompleted";
  static constexpr std::string_view kClaimedKey = "MissionsClaimed";
  static constexpr float kQuietSeconds = 10;  // no announcements this soon after the scene loads
  static constexpr float kBoxTop = -500;      // anchored y of the first box; each next one lower
  static constexpr float kBoxStep = 260;
  static constexpr float kBoxRiseDelay = 0.1f;  // seconds between the boxes' rises
  static constexpr float kBoxRiseSeconds = 0.5f;
  static constexpr float kBoxFadeSeconds = 0.4f;
  static constexpr float kClaimSlideSeconds = 0.35f;
  static constexpr float kPackRestAngle = -10, kPackRockAngle = -20, kPackRockSeconds = 3;

  // Calls into the rest of the game; each may be empty.
  struct Hooks {
    std::function<MissionWorld()> world;  // the hotel level, the rooms, the bonus counters
    std::function<void()> resetCounters;  // the hub's dividend and instant-cash counters back to 0
    std::function<void(int gems)> earnGem;
    std::function<void(engine::Object& from)> gemEffect;  // gems fly from a claim button
    std::function<void(const std::string&)> showMessage;
    std::function<float()> secondsSinceLoad;
    std::function<void()> soundBoost;
    std::function<bool()> hasFirstIconCard;       // the player owns the first icon dog's card
    std::function<int(int from, int to)> random;  // a whole number from `from` to `to` − 1
    // The mission pack's drops are ready: return here after the pack (the pack screen opens them).
    std::function<void(std::vector<Drop> drops)> openMissionPack;
  };

  engine::Object* groupMissionsAvailable = nullptr;
  engine::Object* groupMissionsUnavailable = nullptr;
  std::vector<int> missionsCompleted, missionsClaimed;
  std::span<const Mission> missions;  // authored order
  std::vector<const Mission*> missionsCurrent;
  std::vector<BoxMission*> missionBoxes;  // on-screen order, changed by every claim
  engine::RectTransform* missionPackRT = nullptr;
  ProgressMilestone* progressBarMissionPack = nullptr;
  engine::Object* progressMissionPack = nullptr;  // the bar with its description, shown until the pack is ready
  engine::Object* buttonMissionPack = nullptr;
  std::vector<Drop> missionPackDrops;  // the mission pack's authored drops
  bool missionPackReady = false;
  float canvasWidth = 1080, canvasHeight = 1920;
  Hooks hooks;

  // Reads the two id lists from the save.
  void Load();
  void PrepareMissions(bool prepareBoxes);
  int GetCompletedMissionCount(bool prepareBoxes);
  void Prepare(bool animateFromBelow);
  void ClaimReward(BoxMission& boxLinked);
  void ClaimMissionPack();
  void MarkMissionCompleted(const Mission& mission);
  void MarkMissionClaimed(const Mission& mission);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool refillWhenShown_ = false;  // a claimed pack: the next four rise when the panel is back
  bool Announcing() const;
  // Shows each active mission and its progress in the boxes assigned to it, without recording or announcing.
  void FillBoxes();
  void FillBoxesOf(const Mission& mission, int progress);
  bool Claimed(int id) const;
  bool Recorded(int id) const;
  engine::CanvasGroup* PanelGroup() const;
};

}  // namespace paw
