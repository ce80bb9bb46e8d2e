// PanelEvent's runs: the start view with the participant, spending the ticket, handing over to the live
// challenge's game, the one second chance of a run, the results with the day's and the all-time bests, and
// leaving the show.
#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/cache.h"
#include "game/events/panel_event.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/sparkle.h"
#include "game/services/live_ops_manager.h"
#include "game/ui/leaderboard.h"
#include "game/ui/progress.h"

namespace paw {

namespace {

// Views grow from 70% to full size as they come in.
constexpr float kViewInSeconds = 0.4f, kViewFromScale = 0.7f;
constexpr float kOfferSeconds = 0.5f;
constexpr float kResultInSeconds = 0.5f, kResultFromScale = 0.8f;
constexpr double kTickGap = 0.07;  // seconds between the count-up's ticks
constexpr float kBannerDelay = 0.25f;
constexpr float kBannerSeconds = 0.5f, kFlashSeconds = 0.75f;
const glm::vec3 kCentreSpot{-4, -1.5f, 0.07f};
constexpr float kCentreYaw = -45;

// A small, dim caption with the number at full size on the line below. ShowResult, its count-up
// and ResultTimeline share it, so the text keeps its layout while the number changes.
std::string ScoreLine(const char* caption, int value) {
  return std::string("<size=30%><alpha=#66><cspace=-1.5>") + caption + "<cspace=0><alpha=#ff></size>\n<cspace=0>" +
         std::to_string(value);
}
std::string BestLine(int value) { return "<alpha=#66><size=75%>YOUR BEST</size> <alpha=#ff>" + std::to_string(value); }

// Moves the kept characters to the front and cuts off the rest, so "Big Jump" becomes "BigJump".
std::string WithoutSpaces(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

// Brings a view in from a small size while its canvas group fades in. OutBack passes the full size
// briefly before it settles. Old tweens are killed first, so a view can be popped in again before
// it has finished.
void PopIn(engine::RectTransform& rect, float seconds) {
  engine::KillTweens(rect);
  rect.GetObject().SetActive(true);
  rect.SetLocalScale(glm::vec3(kViewFromScale));
  engine::Scale(rect, 1, seconds).Ease(engine::Ease::OutBack);
  if (auto* cg = rect.GetObject().GetComponent<engine::CanvasGroup>()) {
    engine::KillTweens(*cg);
    cg->SetAlpha(0);
    engine::Fade(*cg, 1, seconds).Ease(engine::Ease::OutBack);
  }
}

// Takes null as nothing to hide. The tweens are killed so that an unfinished pop-in does not go on
// scaling a hidden view.
void Hide(engine::RectTransform* rect) {
  if (rect == nullptr) return;
  engine::KillTweens(*rect);
  rect->GetObject().SetActive(false);
}

// The result view's timeline: the run's score counts up, the bests box comes in, the banners of new bests
// show, and the buttons arrive. Killed with the panel's routines when the view leaves.
// `name` is the challenge the bests were stored under and `bests` the banners they earned, both settled
// before the timeline starts (a run that outlasted its day earns no banner of the day).
engine::Routine ResultTimeline(PanelEvent* panel, std::string name, ShowBests bests) {
  PanelEvent::Run& run = panel->run;
  co_await engine::Seconds(1);
  // T1: the run's score box rises and the bests box comes in under it.
  if (run.scoreLastBoxResult != nullptr) {
    // With the 1 s wait above, the rise starts 1.5 s into the view. The count-up in ShowResult,
    // 0.5 s of delay and 1 s of counting, ends at that moment.
    engine::AnchorMoveY(*run.scoreLastBoxResult, 30, 1).Ease(engine::Ease::OutBack).Delay(0.5f);
    engine::Scale(*run.scoreLastBoxResult, 0.7f, 1).Ease(engine::Ease::OutBack).Delay(0.5f);
  }
  if (run.scoreBoxResult != nullptr) {
    run.scoreBoxResult->GetObject().SetActive(true);
    engine::Scale(*run.scoreBoxResult, 1.3f, 1).Ease(engine::Ease::OutBack).Delay(1);
    if (auto* cg = run.scoreBoxResult->GetObject().GetComponent<engine::CanvasGroup>())
      engine::Fade(*cg, 1, 1).Delay(1);
  }
  // Covers the longest tween started above, which waits 1 s and runs for 1 s.
  co_await engine::Seconds(2);
  // T2: the banners of new bests, the day's first, each with its sound as its flash begins.
  auto* audio = AudioManager::instance;
  // Slides a banner sideways from its start while it fades in. It only schedules tweens; the sound
  // and sparkle that go with it are timed by the waits further down.
  auto banner = [](engine::RectTransform* rect, glm::vec2 from, float toX, float delay) {
    if (rect == nullptr) return;
    rect->GetObject().SetActive(true);
    rect->SetAnchoredPosition(from);
    engine::AnchorMoveX(*rect, toX, kBannerSeconds).Ease(engine::Ease::OutCubic).Delay(delay);
    if (auto* cg = rect->GetObject().GetComponent<engine::CanvasGroup>()) {
      cg->SetAlpha(0);
      engine::Fade(*cg, 1, kBannerSeconds).Ease(engine::Ease::OutCubic).Delay(delay);
    }
  };
  // d collects the start times, counted from here. With both bests the day's starts at 0.25, the
  // overall at 1.25, and d ends at 2.25. With only the overall best it starts at 0.25 and d ends
  // at 1.25. With none, d stays 0.25.
  float d = kBannerDelay;
  const float todayAt = d;
  if (bests.newToday) {
    banner(run.bannerBestTodayResult, {0, 20}, 210, d);
    d = 1.25f;
  }
  const float overallAt = d;
  if (bests.newOverall) {
    banner(run.bannerBestOverallResult, {0, -70}, 170, d);
    d += 1;
  }
  // A new best sparkles, and the bests box jumps and settles.
  auto celebrate = [&run](engine::RectTransform* flash, float flashScale) {
    if (flash != nullptr) {
      flash->GetObject().SetActive(true);
      flash->SetLocalScale(glm::vec3(1));
      engine::Scale(*flash, flashScale, kFlashSeconds).Ease(engine::Ease::OutCubic);
      if (auto* cg = flash->GetObject().GetComponent<engine::CanvasGroup>()) {
        cg->SetAlpha(1);
        engine::Fade(*cg, 0, kFlashSeconds).Ease(engine::Ease::OutCubic);
      }
    }
    if (engine::Graphic* glow = run.imageGlowEffectResult) {
      // With two bests the second celebration starts 1 s after the first, about when the first
      // glow ends, so any leftover fade is stopped.
      engine::KillTweens(*glow);
      glow->GetObject().SetActive(true);
      glow->SetAlpha(1);
      engine::Fade(*glow, 0, 1).Ease(engine::Ease::OutCubic);
    }
    if (run.starAnimationScoreResult != nullptr) {
      run.starAnimationScoreResult->GetObject().SetActive(true);
      run.starAnimationScoreResult->Animate();
    }
    if (run.scoreBoxResult != nullptr) {
      // Jumps to 1.4 and settles at 1.3, the size the box was given when it came in.
      run.scoreBoxResult->SetLocalScale(glm::vec3(1.4f));
      engine::Scale(*run.scoreBoxResult, 1.3f, 0.6f).Ease(engine::Ease::OutBack);
    }
  };
  // Time already waited since the banners were scheduled. The waits below are differences: after
  // the day's best at 0.25, the overall one at 1.25 needs only 1 s more.
  float elapsed = 0;
  if (bests.newToday) {
    co_await engine::Seconds(todayAt);
    elapsed = todayAt;
    if (run.todayScoreTextResult != nullptr)
      run.todayScoreTextResult->SetText(
          ScoreLine("YOUR BEST TODAY", PanelEvent::StoredBest(PanelEvent::kTodayKey, name)));
    // Confetti belongs to the day's best; a best ever alone brings only sound, vibration and
    // sparkle.
    if (panel->hooks.confetti) panel->hooks.confetti(true);
    if (audio != nullptr) {
      audio->SoundHighScore(2, 1);
      audio->VibrateLight();
    }
    celebrate(run.popScoreBestTodayResult, 2);
  }
  if (bests.newOverall) {
    co_await engine::Seconds(overallAt - elapsed);
    elapsed = overallAt;
    // ShowResult saved the new best before this routine began but left the old number on screen,
    // so the text changes to the new one here, together with the sound.
    if (run.bestScoreTextResult != nullptr)
      run.bestScoreTextResult->SetText(BestLine(PanelEvent::StoredBest(PanelEvent::kBestKey, name)));
    if (audio != nullptr) {
      audio->SoundHighScore(2, 1.2f);
      audio->VibrateLight();
    }
    celebrate(run.popScoreBestOverallResult, 2.5f);
  }
  // Waits out the rest of the banner time: 1 s after the last best, or just 0.25 s when there was
  // none.
  co_await engine::Seconds(d - elapsed);
  // The run's score box leaves; the bests box rises and the buttons come.
  if (run.scoreLastBoxResult != nullptr) {
    engine::Scale(*run.scoreLastBoxResult, 0.8f, 1).Ease(engine::Ease::OutCubic);
    if (auto* cg = run.scoreLastBoxResult->GetObject().GetComponent<engine::CanvasGroup>()) engine::Fade(*cg, 0, 1);
  }
  // Lets the score box finish its fade of 1 s before it is switched off.
  co_await engine::Seconds(1);
  Hide(run.scoreLastBoxResult);
  if (run.scoreBoxResult != nullptr) {
    engine::AnchorMoveY(*run.scoreBoxResult, 290, 0.7f).Ease(engine::Ease::OutCubic);
    engine::Scale(*run.scoreBoxResult, 1, 0.7f).Ease(engine::Ease::OutCubic);
  }
  if (run.groupLeaderboardResult != nullptr) {
    engine::AnchorMoveY(*run.groupLeaderboardResult, -260, 0.5f).Ease(engine::Ease::OutBack).Delay(0.6f);
    if (auto* cg = run.groupLeaderboardResult->GetObject().GetComponent<engine::CanvasGroup>()) {
      // The board loads as it starts to show.
      LeaderboardGroup* board = panel->intro.leaderboardGroupResult;
      // ShowResult made the board's group transparent and not interactable. Both the input and the
      // board itself come on when the fade begins, not when it is scheduled 0.6 s earlier.
      engine::Fade(*cg, 1, 0.5f).Delay(0.6f).OnStart([cg, board] {
        cg->SetInteractable(true);
        if (board != nullptr) board->GetObject().SetActive(true);
      });
    }
  }
  // The buttons come last and take no taps until their own fade starts, 1 s from here.
  if (run.groupButtonResult != nullptr) {
    engine::AnchorMoveY(*run.groupButtonResult, 0, 0.5f).Ease(engine::Ease::OutBack).Delay(1);
    if (auto* cg = run.groupButtonResult->GetObject().GetComponent<engine::CanvasGroup>()) {
      engine::Fade(*cg, 1, 0.5f).Delay(1).OnStart([cg] { cg->SetInteractable(true); });
    }
  }
}

// Dresses the stage dog as the participant, and a frame later, once its skeleton is posed, starts it idling
// on its centre spot.
engine::Routine SetEventPlayerAsync(PanelEvent* panel, ClientProfile profile) {
  // The profile was passed by value, so the routine's copy outlasts the wait even if PressContinue
  // replaces the participant list meanwhile.
  if (panel->hooks.dressStageDog) panel->hooks.dressStageDog(profile);
  co_await engine::NextFrame();
  panel->ResetPlayerToCenterSpot();
}

}  // namespace

// True only while the player is in one of the four games. The offer, the results and the short
// Score states after a game count as not running.
bool PanelEvent::GameRunning() const {
  return state == State::Running || state == State::Jumping || state == State::Singing || state == State::Dancing;
}

// Starts a clip on the stage dog, blended in over fade seconds or cut to at once when fade is 0. A
// negative speed leaves the animator's speed as it was. The animator is asked for on each call,
// and without one nothing happens.
void PanelEvent::DogPlay(const char* name, float fade, float speed) {
  engine::Animator* animator = stage.eventPlayerAnimator ? stage.eventPlayerAnimator() : nullptr;
  if (animator == nullptr) return;
  if (speed >= 0) animator->speed = speed;
  if (fade > 0) {
    animator->CrossFade(name, fade);
  } else {
    animator->Play(name);
  }
}

// Changes the pace without restarting the clip that plays; HoldRelease uses it to set the speed
// back to 1 on landing.
void PanelEvent::DogSpeed(float speed) {
  engine::Animator* animator = stage.eventPlayerAnimator ? stage.eventPlayerAnimator() : nullptr;
  if (animator != nullptr) animator->speed = speed;
}

// Brings the dog back to its waiting pose. Its tweens are killed first, or an unfinished jump
// would carry it off the spot again.
void PanelEvent::ResetPlayerToCenterSpot() {
  if (engine::Transform* dog = stage.eventPlayerTransform) {
    engine::KillTweens(*dog);
    dog->SetLocalPosition(kCentreSpot);
    dog->SetLocalEulerAngles({0, kCentreYaw, 0});
  }
  // Sets the speed back to 1, since the games start this clip at 0.5 and a jump may have left
  // another value.
  DogPlay("Idle", 0, 1);

  SnapCamera();
}

// Moves on to the start view and asks for the participants anew each time. With an empty list, the
// label and the dog stay as they were.
void PanelEvent::PressContinue() {
  if (intro.groupIntro != nullptr) Hide(intro.groupIntro);
  if (intro.groupStart != nullptr) PopIn(*intro.groupStart, kViewInSeconds);
  run.participants = hooks.customClients ? hooks.customClients() : std::vector<ClientProfile>{};
  if (!run.participants.empty()) SelectParticipant(0);
}

void PanelEvent::PressStartBack() {
  if (intro.groupStart != nullptr) Hide(intro.groupStart);
  if (intro.groupIntro != nullptr) PopIn(*intro.groupIntro, kViewInSeconds);
}

void PanelEvent::SelectParticipant(int index) {
  if (run.participants.empty()) return;
  const int n = static_cast<int>(run.participants.size());
  // Wraps the index in both directions, so stepping past either end comes round. With three
  // participants, 3 becomes 0, and -1 becomes -1 + 3 = 2.
  run.participant = ((index % n) + n) % n;
  const ClientProfile& profile = run.participants[static_cast<size_t>(run.participant)];
  if (intro.participantText != nullptr && hooks.participantLabel)
    intro.participantText->SetText(hooks.participantLabel(profile));
  // A new pick does not stop one still dressing the dog: the later one wins.
  StartRoutine(SetEventPlayerAsync(this, profile));
}

// Fades the overlay out and starts the run at the same time, without waiting for the fade.
void PanelEvent::PressIntroductionNext() {
  if (engine::CanvasGroup* overlay = intro.groupIntroduction) {
    if (!overlay->Interactable()) return;  // a second tap while the overlay fades starts no second run
    overlay->SetInteractable(false);
    engine::KillTweens(*overlay);
    engine::Object* o = &overlay->GetObject();
    engine::Fade(*overlay, 0, kOverlayFadeSeconds).Then([o] { o->SetActive(false); });
  }
  StartGame();
}

// Spends one ticket and starts a run of the live challenge. It returns before spending anything if
// no challenge is live.
void PanelEvent::StartGame() {
  const Category* live = LiveCategory();
  if (live == nullptr) return;
  if (hooks.spendTicket) hooks.spendTicket(1, "DogShow", WithoutSpaces(live->rules.name));
  // Read after the ticket is spent, so the label on the results shows what is left after this run.
  const int tickets = hooks.tickets ? hooks.tickets() : 0;
  if (intro.playLabelResult != nullptr)
    intro.playLabelResult->SetText("<bounce>PLAY</bounce>\n<size=55%><alpha=#99>" + std::to_string(tickets) +
                                   " LEFT TODAY");
  if (hooks.confetti) hooks.confetti(false);
  if (stage.eventPlayerTransform != nullptr) stage.eventPlayerTransform->GetObject().SetActive(true);
  // Every new run gets one offer. ShowPopUpSecondChance takes it away again, and a second chance
  // does not pass through here.
  run.canOfferSecondChance = true;
  // Remembers which challenge this run belongs to. The day may change while it is played, and both
  // the second chance and the results go by this value.
  run.startedEventDay = intro.currentEventDay;
  StartChallenge(intro.currentEventDay, false);
}

// Starts the game named by the category's action. An index outside the list or an action not
// listed here starts nothing.
void PanelEvent::StartChallenge(int index, bool isSecondChance) {
  if (index < 0 || index >= static_cast<int>(intro.categories.size())) return;
  const std::string& action = intro.categories[static_cast<size_t>(index)].rules.action;
  if (action == "StartRun") StartRun(isSecondChance);
  if (action == "StartJump") StartJump(isSecondChance);
  if (action == "StartSing") StartSing(isSecondChance);
  if (action == "StartDance") StartDance(isSecondChance);
}

// The games end here, whether won or lost. The first call in a run leads to the offer; the next,
// once the flag is cleared, to the results.
void PanelEvent::FinishGame() {
  if (run.canOfferSecondChance) {
    ShowPopUpSecondChance();
  } else {
    ShowResult();
  }
}

// Hides the challenge groups and offers to go on, with a countdown that ends the offer by itself.
void PanelEvent::ShowPopUpSecondChance() {
  state = State::SecondChance;
  for (Category& c : intro.categories) {
    if (c.group != nullptr) c.group->SetActive(false);
  }
  // Cleared as the offer opens, so the FinishGame call that follows it goes to the results and not
  // to a second offer.
  run.canOfferSecondChance = false;
  if (run.popupSecondChanceRT != nullptr) PopIn(*run.popupSecondChanceRT, kOfferSeconds);
  // A countdown left from an earlier offer would write to the same timer, so it is stopped before
  // the timer is set.
  run.secondChanceTimerTween.Kill();
  run.secondChanceTimer = kSecondChanceSeconds;
  if (run.timerTextSecondChance != nullptr) run.timerTextSecondChance->SetText("5");
  if (run.timerFillImageSecondChance != nullptr) run.timerFillImageSecondChance->SetProgress(1);
  run.secondChanceTimerTween =
      engine::To(*this, &run.secondChanceTimer, 0.0f, kSecondChanceSeconds)
          .Ease(engine::Ease::Linear)
          .OnUpdate([this] {
            // Rounded up, so 4.2 s left reads 5 and 0 appears only at the very end. The text is
            // set only when the number changes, while the fill moves on every update.
            const std::string seconds = std::to_string(static_cast<int>(std::ceil(run.secondChanceTimer)));
            if (run.timerTextSecondChance != nullptr && run.timerTextSecondChance->String() != seconds)
              run.timerTextSecondChance->SetText(seconds);
            if (run.timerFillImageSecondChance != nullptr)
              run.timerFillImageSecondChance->SetProgress(
                  std::clamp(run.secondChanceTimer / kSecondChanceSeconds, 0.0f, 1.0f));
          })
          .Then([this] { HidePopUpSecondChance(); });
}

// Stops only the countdown. The popup stays and the state remains SecondChance until
// HidePopUpSecondChance or ActivateSecondChance ends the offer.
void PanelEvent::StopSecondChanceTimer() { run.secondChanceTimerTween.Kill(); }

// Ends an unused offer, also when the countdown runs out. The flag is already cleared by then, so
// FinishGame shows the results.
void PanelEvent::HidePopUpSecondChance() {
  run.secondChanceTimerTween.Kill();
  Hide(run.popupSecondChanceRT);
  FinishGame();
}

void PanelEvent::ActivateSecondChance() {
  if (state != State::SecondChance) return;  // the reward arrives only while the offer shows
  run.secondChanceTimerTween.Kill();
  Hide(run.popupSecondChanceRT);
  // Set before the game starts, because a start with isSecondChance keeps the pace it finds. The
  // combo starts over, but the points stay.
  run.currentSpeed = SecondChancePace(run.currentSpeed);
  run.score.combo = 0;
  // Goes by the day the run started, so the same challenge continues even if the live one has
  // changed since.
  StartChallenge(run.startedEventDay, true);
  if (AudioManager::instance != nullptr) AudioManager::instance->SoundBoost();
}

// Settles the bests, sets each part of the view to its starting place and then starts the count-up
// and ResultTimeline. The order matters: the old bests are read before the new ones are saved, and
// the timeline moves parts from the places set here.
void PanelEvent::ShowResult() {
  if (AudioManager::instance != nullptr) AudioManager::instance->ResetMusicVolume();
  StopGames();
  ResetPlayerToCenterSpot();
  // A run that outlasted its UTC day counts toward the best ever of the challenge it was played under, and
  // toward no day's best.
  const bool sameDay = run.startedEventDay == intro.currentEventDay;
  // A negative day means that no start was noted, and then the current one is used.
  const int index = run.startedEventDay >= 0 ? run.startedEventDay : intro.currentEventDay;
  const std::string name = index >= 0 && index < static_cast<int>(intro.categories.size())
                               ? intro.categories[static_cast<size_t>(index)].rules.name
                               : "";
  // The old values are kept for the texts below, which show them until ResultTimeline changes them
  // to the new ones.
  const int todayBefore = StoredBest(kTodayKey, name);
  const int bestBefore = StoredBest(kBestKey, name);
  const int score = CurrentScore();
  // When the day has changed, the run's own score stands in for the day's best, so it has nothing
  // to beat there. With a score of 40 and 30 stored, the same day compares 40 with 30, another day
  // 40 with 40.
  const ShowBests bests = CompareBests(score, sameDay ? todayBefore : score, bestBefore);
  // Saved before the statistics are sent and before the timeline starts, since the timeline reads
  // the new bests back from the store.
  if (bests.newOverall) Cache::SaveInt(kBestKey + name, score);
  if (bests.newToday) Cache::SaveInt(kTodayKey + name, score);
  // The new bests go to the boards only while the challenge on screen is still the one the run was
  // played under (sent only while signed in).
  if (sameDay && LiveOpsManager::instance != nullptr) LiveOpsManager::instance->SyncStatistics(ResultStatistics());
  if (run.lastScoreTextResult != nullptr) run.lastScoreTextResult->SetText(ScoreLine("YOU SCORED", 0));
  if (run.todayScoreTextResult != nullptr) run.todayScoreTextResult->SetText(ScoreLine("YOUR BEST TODAY", todayBefore));
  if (run.bestScoreTextResult != nullptr) run.bestScoreTextResult->SetText(BestLine(bestBefore));
  if (run.groupResult != nullptr) {
    run.groupResult->SetActive(true);
    run.groupResult->GetTransform().SetLocalScale(glm::vec3(kResultFromScale));
    engine::Scale(run.groupResult->GetTransform(), 1, kResultInSeconds);
    if (run.groupResultCG != nullptr) {
      engine::KillTweens(*run.groupResultCG);
      run.groupResultCG->SetAlpha(0);
      engine::Fade(*run.groupResultCG, 1, kResultInSeconds);
    }
  }
  RefreshPlayButtonGroups();
  // The last results may have left banners, flashes and the glow on screen or in motion, so they
  // are cleared before this view plays.
  Hide(run.bannerBestTodayResult);
  Hide(run.bannerBestOverallResult);
  Hide(run.popScoreBestTodayResult);
  Hide(run.popScoreBestOverallResult);
  if (run.starAnimationScoreResult != nullptr) run.starAnimationScoreResult->GetObject().SetActive(false);
  if (engine::Graphic* glow = run.imageGlowEffectResult) {
    engine::KillTweens(*glow);
    glow->GetObject().SetActive(false);
  }
  if (intro.leaderboardGroupResult != nullptr) intro.leaderboardGroupResult->GetObject().SetActive(false);
  // The board waits 90 below its final place, transparent and without input; ResultTimeline moves
  // it from -350 to -260.
  if (run.groupLeaderboardResult != nullptr) {
    run.groupLeaderboardResult->SetAnchoredPosition({0, -350});
    if (auto* cg = run.groupLeaderboardResult->GetObject().GetComponent<engine::CanvasGroup>()) {
      cg->SetAlpha(0);
      cg->SetInteractable(false);
    }
  }
  if (run.groupButtonResult != nullptr) {
    run.groupButtonResult->SetAnchoredPosition({0, -50});
    if (auto* cg = run.groupButtonResult->GetObject().GetComponent<engine::CanvasGroup>()) {
      cg->SetAlpha(0);
      cg->SetInteractable(false);
    }
  }
  // The bests box starts small and transparent at -250, and the timeline later brings it to 290.
  if (run.scoreBoxResult != nullptr) {
    run.scoreBoxResult->SetAnchoredPosition({0, -250});
    run.scoreBoxResult->SetLocalScale(glm::vec3(0.7f));
    if (auto* cg = run.scoreBoxResult->GetObject().GetComponent<engine::CanvasGroup>()) cg->SetAlpha(0);
  }
  if (run.scoreLastBoxResult != nullptr) {
    run.scoreLastBoxResult->GetObject().SetActive(true);
    run.scoreLastBoxResult->SetAnchoredPosition({0, -80});
    run.scoreLastBoxResult->SetLocalScale(glm::vec3(0.7f));
    engine::Scale(*run.scoreLastBoxResult, 1.1f, 1).Ease(engine::Ease::OutBack);
    // Needed on every later showing, because the last timeline left this group at alpha 0.
    if (auto* cg = run.scoreLastBoxResult->GetObject().GetComponent<engine::CanvasGroup>()) engine::Fade(*cg, 1, 1);
  }
  // The count-up of the run's score, ticking at a pitch that rises with it.
  run.countUp = 0;
  // No score is -1, so the first update counts as a change and writes its number.
  run.shownScore = -1;
  // At least 1, because the pitch divides by it and a run can score 0.
  const float top = static_cast<float>(std::max(1, score));
  engine::To(*this, &run.countUp, static_cast<float>(score), 1)
      .Delay(0.5f)
      .Ease(engine::Ease::OutCubic)
      .OnUpdate([this, top] {
        const int shown = static_cast<int>(std::lround(run.countUp));
        // The value moves on every update, but the text and the tick follow only when the rounded
        // number changes.
        if (shown == run.shownScore) return;
        run.shownScore = shown;
        if (run.lastScoreTextResult != nullptr) run.lastScoreTextResult->SetText(ScoreLine("YOU SCORED", shown));
        // Ticks closer together than the gap are dropped, while the text still changes. The pitch
        // runs from 0.8 to 1.5: with a score of 20, the tick at 10 sounds at 0.8 + 0.7 * 0.5 =
        // 1.15.
        if (Now() - run.popSoundTime > kTickGap && AudioManager::instance != nullptr) {
          AudioManager::instance->SoundButton(0.8f + 0.7f * static_cast<float>(shown) / top, false);
          run.popSoundTime = Now();
        }
      });
  // Started last, when every part it moves is in its starting place.
  run.resultRoutine = StartRoutine(ResultTimeline(this, name, bests));
}

// Goes straight into another run, which spends a ticket again and takes whichever challenge is
// live now. StopGames comes first, so the old view's timeline does not run on into the new game.
void PanelEvent::PressResultNext() {
  StopGames();
  StartGame();
}

void PanelEvent::PressResultBack() {
  StopGames();
  Prepare();
}

// Notes the time when the app goes to the background and, on return, leaves the show if
// kAwayQuitSeconds or more have passed. A shorter break changes nothing here.
void PanelEvent::OnApplicationPause(bool paused) {
  const auto now = GetWorld().GetClock().NowUtc();
  if (paused) {
    pausedAt = now;
    return;
  }
  if (std::chrono::duration<double>(now - pausedAt).count() >= kAwayQuitSeconds) QuitEvent();
}

// Leaves the show from any state. The games are stopped and the stage hidden before closeShow is
// called, so the hook finds everything at rest and the state None.
void PanelEvent::QuitEvent() {
  StopGames();
  state = State::None;
  if (stage.objectsDogShow != nullptr) stage.objectsDogShow->SetActive(false);
  if (AudioManager::instance != nullptr) AudioManager::instance->ResetMusicVolume();
  if (hooks.closeShow) hooks.closeShow();
}

}  // namespace paw
