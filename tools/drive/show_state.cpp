/*
 * Reads the dog show's panel and returns one JSON object that covers all its games. ShowState
 * fills in the general members first, then looks at the tap, hold, sing and dance parts in turn. A
 * part that is not on screen leaves its member at false or null, so the answer has the same
 * members whichever game runs. Tap, hold and sing ask the game's own Judge functions, so the
 * answers follow its rules for what counts as perfect.
 */
#include "drive/show_state.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "game/core/cache.h"
#include "game/events/panel_event.h"

namespace drive {

using nlohmann::json;

namespace {

bool Shows(const engine::Object* o) { return o != nullptr && o->ActiveInHierarchy(); }
bool Shows(const engine::RectTransform* r) { return r != nullptr && Shows(&r->GetObject()); }

// The tests run in order and the first that fits wins. The introduction counts only above half
// opacity: active but faded to 0.5 or less it gives "stage", as it does when neither of its two
// groups shows.
const char* View(const paw::PanelEvent& show) {
  if (Shows(show.run.popupSecondChanceRT)) return "offer";
  if (Shows(show.run.groupResult)) return "result";
  if (show.intro.groupIntroduction != nullptr && Shows(&show.intro.groupIntroduction->GetObject()) &&
      show.intro.groupIntroduction->Alpha() > 0.5f) {
    if (Shows(show.intro.groupStart)) return "start";
    if (Shows(show.intro.groupIntro)) return "intro";
  }
  return "stage";
}

const char* MoveName(paw::DanceMove move) {
  static constexpr const char* kNames[] = {"Up", "Down", "Left", "Right"};
  // Indexes by the enum's number, so the names must stand in the order of DanceMove and cover each
  // of its values.
  return kNames[static_cast<int>(move)];
}

}  // namespace

json ShowState(const paw::PanelEvent& show) {
  json state;
  state["state"] = paw::PanelEvent::StateName(show.state);
  state["view"] = View(show);
  state["score"] = show.CurrentScore();
  state["combo"] = show.CurrentCombo();
  // Rounded to three decimals: 1.23456 becomes 1.235.
  state["pace"] = std::round(static_cast<double>(show.CurrentSpeed()) * 1000) / 1000.0;
  const paw::PanelEvent::Category* live = show.LiveCategory();
  state["live"] = live != nullptr ? json(live->rules.name) : json();
  json bests = json::object();
  for (const paw::PanelEvent::Category& c : show.intro.categories) {
    bests[c.rules.name] = {{"today", paw::PanelEvent::StoredBest(paw::PanelEvent::kTodayKey, c.rules.name)},
                           {"ever", paw::PanelEvent::StoredBest(paw::PanelEvent::kBestKey, c.rules.name)}};
  }
  state["bests"] = bests;
  // While the two are equal, onMark and inZone stay false wherever the target stands; sing and
  // dance do not look at this.
  const bool open = show.touches.targetCurrent != show.touches.targetLastInteracted;
  // The tap target inside the perfect band of the mark.
  bool onMark = false;
  if (Shows(show.tap.parts.group) && open && show.tap.tapTargetRT != nullptr) {
    const float x = show.tap.tapTargetRT->AnchoredPosition().x, w = show.tap.tapTargetRT->SizeDelta().x;
    onMark = paw::JudgeTap(x, w, show.CurrentSpeed()) == paw::TapVerdict::Perfect;
  }
  state["onMark"] = onMark;
  bool inZone = false;
  if (Shows(show.hold.parts.group) && open && show.hold.holdTargetRT != nullptr &&
      show.hold.holdIndicatorZone != nullptr) {
    inZone =
        paw::JudgeHold(show.hold.holdTargetRT->SizeDelta().y, show.hold.holdIndicatorZone->AnchoredPosition().y,
                       show.hold.holdIndicatorZone->SizeDelta().y, show.CurrentSpeed()) == paw::HoldVerdict::Perfect;
  }
  state["inZone"] = inZone;
  // The lane whose oldest note sits in the perfect band of the line, or null.
  json lane;
  if (Shows(show.sing.parts.group) && show.sing.singPressLine != nullptr) {
    const float line = show.sing.singPressLine->AnchoredPosition().y;
    for (size_t i = 0; i < show.sing.noteButtons.size(); ++i) {
      const auto& groups = show.sing.noteButtons[i].targetNoteGroups;
      if (groups.empty()) continue;
      // Only the front note of a lane is judged. The loop does not stop at a hit, so with lanes 0
      // and 2 both perfect the answer is Lane2.
      const engine::RectTransform& note = *groups.front().noteRT;
      if (paw::JudgeNote(std::fabs(note.AnchoredPosition().y - line), note.SizeDelta().y) ==
          paw::NoteVerdict::Perfect) {
        lane = "Lane" + std::to_string(i);
      }
    }
  }
  state["lane"] = lane;
  json next;
  // A step equal to the size would index past the end of the sequence; the comparison leaves the
  // move null instead.
  if (Shows(show.dance.parts.group) && show.touches.danceInputEnabled &&
      show.dance.dancingSequenceStep < static_cast<int>(show.dance.dancingSequence.size())) {
    next = MoveName(show.dance.dancingSequence[static_cast<size_t>(show.dance.dancingSequenceStep)]);
  }
  state["move"] = next;
  state["danceLength"] = show.dance.dancingStep;
  return state;
}

}  // namespace drive
