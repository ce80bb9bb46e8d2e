/*
 * Keeps the boxes, the two saved id lists and the pack button in step with the active missions.
 * PrepareMissions chooses the missions from the claimed ids and hands them to the boxes by
 * position; GetCompletedMissionCount then measures them against the world hook and records the
 * finished ones; Prepare runs both and adds the movement. Either claim extends the claimed ids
 * before choosing again, because the choice depends on that list. Boxes and missionsCurrent hold
 * pointers into the authored span, so its storage must stay in place while the panel is in use.
 * Load has to run before the first choice, or missions claimed earlier would be offered again.
 */
#include "game/ui/panel_missions.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "game/core/cache.h"
#include "game/ui/progress.h"

namespace paw {

namespace {

void SetButtonEnabled(engine::Object* object, bool on) {
  if (object == nullptr) return;
  if (auto* button = object->GetComponent<engine::Button>()) button->SetInteractable(on);
}

std::string Announcement(std::string_view head, std::string_view line) {
  std::string text(head);
  text += "\n<size=65%><alpha=#aa>";
  text += line;
  text += "</size>";
  return text;
}

}  // namespace

// --- Boxes --------------------------------------------------------------------------------------------

void BoxMission::AssignMisssion(const Mission& mission) {
  assignedMission = &mission;
  // Opens the box to claims again; until this runs, a claimed box refuses every tap.
  claimed = false;
  if (textMission != nullptr) textMission->SetText(mission.textMain + "\n" + mission.textSecondary);
  if (textReward != nullptr) textReward->SetText(std::to_string(mission.rewardAmount));
  if (iconMission != nullptr && iconOf) iconMission->SetText(iconOf(mission));
  // Clears the completion look left by the box's previous mission. FillBoxesOf follows with the
  // real progress, so the order there matters.
  SetProgress(0);
}

void BoxMission::SetProgress(int stepsDone) {
  if (assignedMission == nullptr) return;
  // At least 1, because the ring's fraction divides by it.
  const int needed = std::max(1, assignedMission->neededAmount);
  // Only the display is clamped: 7 steps of 5 read "5 / 5" and fill the ring to 1.0, while the
  // completion test below uses the raw count.
  const int shown = std::clamp(stepsDone, 0, needed);
  complete_ = stepsDone >= assignedMission->neededAmount;
  if (textProgress != nullptr) textProgress->SetText(std::to_string(shown) + " / " + std::to_string(needed));
  SetButtonEnabled(buttonClaim, complete_);
  if (overlayCompleted != nullptr) overlayCompleted->SetActive(complete_);
  if (progressBar != nullptr) progressBar->SetProgress(static_cast<float>(shown) / static_cast<float>(needed));
  if (iconMission != nullptr) {
    if (complete_)
      iconMission->SetText(iconCheckmark);
    else if (iconOf)
      iconMission->SetText(iconOf(*assignedMission));
  }
  if (showComplete) showComplete(complete_);
}

// --- The active missions --------------------------------------------------------------------------------

void PanelMission::Load() {
  missionsCompleted = Cache::LoadIntList(kCompletedKey);
  missionsClaimed = Cache::LoadIntList(kClaimedKey);
}

bool PanelMission::Claimed(int id) const {
  return std::find(missionsClaimed.begin(), missionsClaimed.end(), id) != missionsClaimed.end();
}

bool PanelMission::Recorded(int id) const {
  return std::find(missionsCompleted.begin(), missionsCompleted.end(), id) != missionsCompleted.end();
}

bool PanelMission::Announcing() const {
  // Open means both active in the hierarchy and enabled. Messages are for a player who is
  // elsewhere; with the panel open, the boxes show the same news.
  const bool open = GetObject().ActiveInHierarchy() && Enabled();
  // With no clock hook the scene counts as loaded long enough: 10 + 1 = 11 seconds, just past the
  // quiet time.
  const float since = hooks.secondsSinceLoad ? hooks.secondsSinceLoad() : kQuietSeconds + 1;
  return !open && since > kQuietSeconds;
}

engine::CanvasGroup* PanelMission::PanelGroup() const { return GetObject().GetComponent<engine::CanvasGroup>(); }

void PanelMission::PrepareMissions(bool prepareBoxes) {
  missionsCurrent.clear();
  const std::set<int> claimed(missionsClaimed.begin(), missionsClaimed.end());
  for (size_t index : ChooseActiveMissions(missions, claimed)) missionsCurrent.push_back(&missions[index]);
  for (BoxMission* box : missionBoxes) box->assignedMission = nullptr;
  // All or nothing: with only three unclaimed missions left, no box is assigned, all are hidden
  // whatever prepareBoxes says, and the unavailable group takes their place.
  const bool enough = missionsCurrent.size() >= kActiveMissions;
  if (!enough) {
    for (BoxMission* box : missionBoxes) box->GetObject().SetActive(false);
  } else {
    for (size_t i = 0; i < missionBoxes.size(); ++i) {
      // The assignment follows the on-screen order of missionBoxes, which is why a claim rotates
      // that list before calling this. With prepareBoxes false the boxes get new missions but keep
      // their visibility.
      if (i < missionsCurrent.size()) missionBoxes[i]->assignedMission = missionsCurrent[i];
      if (prepareBoxes) missionBoxes[i]->GetObject().SetActive(i < missionsCurrent.size());
    }
  }
  if (groupMissionsAvailable != nullptr) groupMissionsAvailable->SetActive(enough);
  if (groupMissionsUnavailable != nullptr) groupMissionsUnavailable->SetActive(!enough);
}

// Works on the missionsCurrent left by the last PrepareMissions; an empty list gives 0. It is more
// than a query: finished missions are saved and may be announced, whichever value prepareBoxes
// has.
int PanelMission::GetCompletedMissionCount(bool prepareBoxes) {
  const MissionWorld world = hooks.world ? hooks.world() : MissionWorld{};
  int count = 0;
  for (size_t i = 0; i < missionsCurrent.size(); ++i) {
    const Mission& mission = *missionsCurrent[i];
    const MissionProgress progress = EvaluateMission(mission, world, Recorded(mission.id));
    if (progress.complete) {
      MarkMissionCompleted(mission);
      ++count;
    }
    if (prepareBoxes) FillBoxesOf(mission, progress.progress);
  }
  // The flag makes this a single message although the count is taken again and again. It is set
  // even when nothing may be announced, so a pack first noticed with the panel open is not
  // announced after closing. Claiming the pack clears it.
  if (count >= kActiveMissions && !missionPackReady) {
    missionPackReady = true;
    if (Announcing() && hooks.showMessage)
      hooks.showMessage(Announcement("MISSION PACK READY!", "All missions completed!"));
  }
  return count;
}

void PanelMission::FillBoxesOf(const Mission& mission, int progress) {
  for (BoxMission* box : missionBoxes) {
    // Compares addresses, not ids, so the mission passed in must be the very element that
    // PrepareMissions assigned.
    if (box->assignedMission != &mission) continue;
    box->AssignMisssion(mission);
    box->SetProgress(progress);
  }
}

void PanelMission::FillBoxes() {
  const MissionWorld world = hooks.world ? hooks.world() : MissionWorld{};
  for (const Mission* mission : missionsCurrent)
    FillBoxesOf(*mission, EvaluateMission(*mission, world, Recorded(mission->id)).progress);
}

void PanelMission::MarkMissionCompleted(const Mission& mission) {
  // A mission stays complete on every later count, so this return is what limits it to one save
  // and one message.
  if (Recorded(mission.id)) return;
  missionsCompleted.push_back(mission.id);
  Cache::SaveIntList(kCompletedKey, missionsCompleted);
  if (Announcing() && hooks.showMessage) hooks.showMessage(Announcement("MISSION COMPLETED", mission.textMain));
}

void PanelMission::MarkMissionClaimed(const Mission& mission) {
  if (Claimed(mission.id)) return;
  missionsClaimed.push_back(mission.id);
  Cache::SaveIntList(kClaimedKey, missionsClaimed);
}

// --- The panel --------------------------------------------------------------------------------------------

void PanelMission::Prepare(bool animateFromBelow) {
  PrepareMissions(true);
  // Must follow PrepareMissions, which decides what is counted and which box shows it.
  const int done = GetCompletedMissionCount(true);
  const bool packReady = done >= kActiveMissions;
  if (buttonMissionPack != nullptr) buttonMissionPack->SetActive(packReady);
  if (progressMissionPack != nullptr) progressMissionPack->SetActive(!packReady);
  if (progressBarMissionPack != nullptr) progressBarMissionPack->SetProgress(done);
  for (size_t i = 0; i < missionBoxes.size(); ++i) {
    BoxMission& box = *missionBoxes[i];
    // Running tweens go first; an unfinished slide or fade would otherwise keep writing over the
    // values set below.
    if (box.group != nullptr) engine::KillTweens(*box.group);
    if (box.rect != nullptr) engine::KillTweens(*box.rect);
    if (box.group != nullptr) box.group->SetInteractable(true);
    if (box.rect == nullptr) continue;
    const float delay = kBoxRiseDelay * static_cast<float>(i);
    // The third box (i = 2) starts after 0.2 seconds and ends at -500 - 2 * 260 = -1020.
    const float y = kBoxTop - kBoxStep * static_cast<float>(i);
    // Without this jump each box glides from wherever it stands, which lets the boxes below a
    // claimed one close the gap.
    if (animateFromBelow) {
      if (box.group != nullptr) box.group->SetAlpha(0);
      box.rect->SetAnchoredPosition({0, -canvasHeight});
    }
    engine::AnchorMoveY(*box.rect, y, kBoxRiseSeconds).Ease(engine::Ease::OutBack).Delay(delay).Unscaled();
    box.rect->SetAnchoredPositionX(0);
    if (box.group != nullptr) engine::Fade(*box.group, 1, kBoxFadeSeconds).Delay(delay).Unscaled();
  }
}

void PanelMission::ClaimReward(BoxMission& boxLinked) {
  const Mission* mission = boxLinked.assignedMission;
  // A second tap on the same button, or a box whose mission is not done, claims nothing.
  if (mission == nullptr || boxLinked.claimed || !boxLinked.Complete() || Claimed(mission->id)) return;
  // Set before any hook runs and cleared only when the box is filled again.
  boxLinked.claimed = true;
  if (mission->type == MissionType::Dividend && hooks.resetCounters) hooks.resetCounters();
  // The id is stored before the gems are given, so a repeated claim already fails the Claimed test
  // while the hooks run.
  MarkMissionClaimed(*mission);
  if (hooks.earnGem) hooks.earnGem(mission->rewardAmount);
  if (hooks.gemEffect && boxLinked.buttonClaim != nullptr) hooks.gemEffect(*boxLinked.buttonClaim);

  auto at = std::find(missionBoxes.begin(), missionBoxes.end(), &boxLinked);
  // Moves the claimed box to the end and keeps the others in order: A B C D with B claimed becomes
  // A C D B. As missions are dealt out by position, the open ones stay with their boxes and the
  // new one lands on B.
  if (at != missionBoxes.end()) std::rotate(at, at + 1, missionBoxes.end());
  // The next mission is chosen at once, so the claimed one is never counted again.
  PrepareMissions(false);

  engine::CanvasGroup* panelGroup = PanelGroup();
  // Locks the whole panel while the box slides out. Both the direct path below and the end of the
  // slide unlock it, and OnEnable does so too.
  if (panelGroup != nullptr) panelGroup->SetInteractable(false);
  // With nothing to slide, the panel is filled again at once.
  if (boxLinked.group == nullptr || boxLinked.rect == nullptr) {
    Prepare(false);
    if (panelGroup != nullptr) panelGroup->SetInteractable(true);
    return;
  }
  engine::KillTweens(*boxLinked.group);
  engine::KillTweens(*boxLinked.rect);
  boxLinked.group->SetInteractable(false);
  engine::Fade(*boxLinked.group, 0, kClaimSlideSeconds).Unscaled();
  engine::RectTransform* rect = boxLinked.rect;
  const float height = canvasHeight;
  engine::AnchorMoveX(*rect, -canvasWidth, kClaimSlideSeconds)
      .Ease(engine::Ease::OutCubic)
      .Unscaled()
      .Then([this, rect, panelGroup, height] {
        // The box is now off to the left and moves below the canvas. Prepare then sets its x to 0
        // and raises it into the last slot, while the others move up.
        rect->SetAnchoredPosition({0, -height});
        Prepare(false);
        if (panelGroup != nullptr) panelGroup->SetInteractable(true);
      });
}

void PanelMission::ClaimMissionPack() {
  // Only four complete missions make a pack; a second tap finds the next missions and does nothing.
  PrepareMissions(false);
  // Counted afresh instead of relying on missionPackReady, which only records that the pack was
  // once seen ready.
  const int done = GetCompletedMissionCount(false);
  if (done < kActiveMissions) return;
  // Marking touches only the claimed list, so missionsCurrent can be walked safely here. The
  // single gem rewards are not paid on this path.
  for (const Mission* mission : missionsCurrent) MarkMissionClaimed(*mission);
  missionPackReady = false;
  // Off until the panel is filled again, so that a second quick tap finds nothing to claim.
  if (buttonMissionPack != nullptr) buttonMissionPack->SetActive(false);
  if (hooks.soundBoost) hooks.soundBoost();
  // Comes before FillBoxes, which asks the world hook again and should see the reset counters.
  if (hooks.resetCounters) hooks.resetCounters();
  // The claimed missions leave the active ones now, not at the next opening of the panel, and their boxes
  // take the next four at once: a box left showing a claimed mission would pay for the next one unearned.
  PrepareMissions(true);
  FillBoxes();
  // The boxes are already correct; this only asks OnEnable to play their rise once the panel is
  // shown again.
  refillWhenShown_ = true;

  struct Draw {
    const Hooks& hooks;
    // Without a random hook each draw gives the lower bound, so the result is fixed but still in
    // range.
    int Range(int from, int to) { return hooks.random ? hooks.random(from, to) : from; }
  } draw{hooks};
  const bool hasIcon = hooks.hasFirstIconCard && hooks.hasFirstIconCard();
  std::vector<Drop> drops = DrawMissionPackDrops(missionPackDrops, hasIcon, draw);
  if (hooks.openMissionPack) hooks.openMissionPack(std::move(drops));
}

void PanelMission::OnEnable() {
  // Undoes the lock of a claim whose slide was cut short when the panel was hidden.
  if (auto* group = PanelGroup()) group->SetInteractable(true);
  if (refillWhenShown_) {
    refillWhenShown_ = false;
    Prepare(true);
  }
  if (missionPackRT == nullptr) return;
  engine::KillTweens(*missionPackRT);
  // Starts at -10 degrees and swings to -20 and back without end, so OnDisable has to kill the
  // tween. Setting the angle first keeps a reopened panel from rocking around a half-way angle.
  missionPackRT->SetLocalEulerAngles({0, 0, kPackRestAngle});
  engine::LocalRotate(*missionPackRT, {0, 0, kPackRockAngle}, kPackRockSeconds)
      .Ease(engine::Ease::InOutSine)
      .Loops(-1, engine::Loop::Yoyo)
      .Unscaled();
}

void PanelMission::OnDisable() {
  if (missionPackRT != nullptr) engine::KillTweens(*missionPackRT);
}

}  // namespace paw
