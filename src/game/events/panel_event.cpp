// PanelEvent's frame: opening and closing the show, the calendar with its once-a-second refresh, the
// intro view with its tabs and bests, and the tickets.
#include "game/events/panel_event.h"

#include <algorithm>
#include <cctype>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/input/touch.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/cache.h"
#include "game/events/show_calendar_rules.h"
#include "game/presentation/audio_manager.h"
#include "game/ui/leaderboard.h"

namespace paw {

namespace {

constexpr float kVolumeShare = 0.2f;  // the show plays its own effects over a fifth of the stored level
constexpr int kDefaultVolume = 10;
constexpr float kLiveLightLow = 0.3f, kLiveLightSeconds = 0.7f;
constexpr float kTabInSeconds = 0.4f, kTabOutSeconds = 0.2f, kTabOutScale = 0.7f;
constexpr float kTodayNameSize = 65, kOtherNameSize = 45, kTodayTabHeight = 140, kOtherTabHeight = 90;
const glm::vec4 kDimWhite{1, 1, 1, 0.5f};
const glm::vec4 kTodayDate{0, 1, 0.55f, 1};
const glm::vec4 kTodayTab{0, 1, 0.35f, 0.5f};
const glm::vec4 kOtherTab{1, 1, 1, 0.1f};

std::string Capitals(std::string text) {
  // The cast keeps bytes above 127 from reaching toupper as negative values, for which its
  // behaviour is undefined.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string PlayLabel(int tickets) {
  return "<bounce>PLAY</bounce>\n<size=55%><alpha=#99>" + std::to_string(tickets) + " LEFT TODAY";
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

void SetActive(engine::Object* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

// A board's first tab shows the day's bests of the live challenge, its second the bests ever; the save keys
// and the statistics carry the same names, so what a run stores is what the boards show. A board on screen
// when the day turns loads the new challenge's.
void FollowChallenge(LeaderboardGroup* group, const std::string& challenge) {
  if (group == nullptr || group->leaderboardInfo.size() < 2) return;
  LeaderboardGroup::LeaderboardInfo& today = group->leaderboardInfo[0];
  LeaderboardGroup::LeaderboardInfo& ever = group->leaderboardInfo[1];
  const std::string todayKey = PanelEvent::kTodayKey + challenge;
  const bool changed = today.leaderboardStatName != todayKey;
  today.leaderboardStatName = today.saveKey = todayKey;
  today.scope = platform::BackendScope::Today;
  ever.leaderboardStatName = ever.saveKey = PanelEvent::kBestKey + challenge;
  ever.scope = platform::BackendScope::AllTime;
  // Only the first two tabs are set up here, so a selection outside them is brought back to 0 or 1
  // before it is used as an index.
  const size_t shown = static_cast<size_t>(std::clamp(group->selected, 0, 1));
  if (changed && group->IsActiveAndEnabled()) group->SelectLeaderboard(group->leaderboardInfo[shown].toggle);
}

engine::Routine EventRefreshRoutine(PanelEvent* panel) {
  // OnEnable writes the calendar itself, so the first refresh here comes two seconds in and later
  // ones a second apart. The routine holds a bare pointer to the panel, and OnDisable kills it.
  co_await engine::Seconds(1);
  while (true) {
    co_await engine::Seconds(1);
    panel->CalculateEventDateTime();
  }
}

constexpr uint64_t kShowStreamSalt = 0x5d0957a9e1b3c4f1ULL;

}  // namespace

const char* PanelEvent::StateName(State state) {
  static constexpr const char* kNames[] = {"None",         "Running",      "Jumping",      "Singing",
                                           "Dancing",      "ScoreRunning", "ScoreJumping", "ScoreSinging",
                                           "ScoreDancing", "SecondChance"};
  // The table is indexed by the state's number, so its order must match State: 9 gives
  // "SecondChance". A new state needs its name at the same position, or the lookup reads the wrong
  // entry or past the end.
  return kNames[static_cast<int>(state)];
}

double PanelEvent::Now() const { return GetWorld().GetClock().Time(); }
// This and RandomInt advance the same generator, so the order of draws is part of what a fixed
// seed repeats: one extra draw shifts the later ones.
float PanelEvent::Random(float a, float b) { return random_.Range(a, b); }
int PanelEvent::RandomInt(int a, int b) { return random_.Range(a, b); }

void PanelEvent::Awake() {
  // A stream apart from the hotel's draws, so the show's songs and moves leave the guests and cards alone;
  // taken from the run's seed (random unless fixed), so that a fixed seed repeats the show exactly, however
  // long the scene took to load.
  random_.Seed(GetWorld().Seed() ^ kShowStreamSalt);
}
std::chrono::sys_seconds PanelEvent::UtcNow() const {
  return std::chrono::floor<std::chrono::seconds>(GetWorld().GetClock().NowUtc());
}

int PanelEvent::StoredBest(const std::string& prefix, const std::string& name) {
  return Cache::LoadInt(prefix + name, 0);
}

// Null until CalculateEventDateTime has chosen a day, because the index starts at -1. The result
// points into the categories vector, so it must not be kept across a change to that vector.
const PanelEvent::Category* PanelEvent::LiveCategory() const {
  const int n = static_cast<int>(intro.categories.size());
  if (intro.currentEventDay < 0 || intro.currentEventDay >= n) return nullptr;
  return &intro.categories[static_cast<size_t>(intro.currentEventDay)];
}

void PanelEvent::OnEnable() {
  if (touch != nullptr) {
    // Emptied first, so that the list ends up with one subscription for each of the three touch
    // events.
    touches.subscriptions.clear();
    touches.subscriptions.push_back(
        touch->fingerDown.Subscribe([this](const engine::Finger& f) { HandleFingerDown(f); }));
    touches.subscriptions.push_back(
        touch->fingerUpdate.Subscribe([this](const engine::Finger& f) { HandleFingerUpdate(f); }));
    touches.subscriptions.push_back(touch->fingerUp.Subscribe([this](const engine::Finger& f) { HandleFingerUp(f); }));
  }
  stage.nextFlashTime = Now() + Random(kFlashEarliest, kFlashLatest);
  const int volume = hooks.storedVolumeSound ? hooks.storedVolumeSound() : kDefaultVolume;
  // A stored level of 10 slides to 2. OnDisable reads the stored level again and slides back to
  // the full 10, so the reduction does not build up over repeated openings.
  if (hooks.slideVolumeSound) hooks.slideVolumeSound(static_cast<float>(volume) * kVolumeShare);
  if (hooks.showOpened) hooks.showOpened(true);
  // Must come before Prepare, which looks up the live category to show its bests; at the first
  // opening none is chosen yet.
  CalculateEventDateTime();
  GetWorld().Routines().Kill(intro.eventRefreshRoutine);
  intro.eventRefreshRoutine = StartRoutine(EventRefreshRoutine(this));
  Prepare();
}

void PanelEvent::OnDisable() {
  touches.subscriptions.clear();
  const int volume = hooks.storedVolumeSound ? hooks.storedVolumeSound() : kDefaultVolume;
  if (hooks.slideVolumeSound) hooks.slideVolumeSound(static_cast<float>(volume));
  // Prepare starts a looping fade on this light, and it is ended here together with the refresh
  // routine.
  if (intro.imageLiveLight != nullptr) engine::KillTweens(*intro.imageLiveLight);
  GetWorld().Routines().Kill(intro.eventRefreshRoutine);
  // Leaving the show, whichever way, ends the game being played: nothing plays on behind the hotel, and the
  // music the singing game muted comes back.
  StopGames();
  if (hooks.confetti) hooks.confetti(false);
  state = State::None;
  if (AudioManager::instance != nullptr) AudioManager::instance->ResetMusicVolume();
  if (hooks.showOpened) hooks.showOpened(false);
}

// Works in two parts: the tabs, headers and boards are rewritten only when the live challenge or
// its date changes, while the countdown texts are written on each call. This keeps the
// once-a-second refresh cheap.
void PanelEvent::CalculateEventDateTime() {
  const int n = static_cast<int>(intro.categories.size());
  // The indexing below needs at least one category.
  if (n == 0) return;
  const std::chrono::sys_seconds now = UtcNow();
  const ShowRotation rotation = RotationAt(now, n);
  const int i = rotation.liveIndex;
  // The whole calendar is written again on a new UTC date, even when a full rotation brought the same index.
  const bool newDate = i == intro.currentEventDay &&
                       intro.categories[static_cast<size_t>(i)].date != rotation.dates[static_cast<size_t>(i)];
  // On the first call the stored index is still -1, so the full calendar is written then too.
  if (i != intro.currentEventDay || newDate) {
    intro.currentEventDay = i;
    SetText(intro.textEventDates, RotationHeader(rotation));
    // Carry the position and height of the last tab placed. With today's tab first at y 0 and 140
    // high, the next, 90 high, goes to 0 - 70 - 45 = -115, and the one after it to -115 - 45 - 45
    // = -205.
    float previousY = 0, previousH = 0;
    for (int k = 0; k < n; ++k) {
      Category& c = intro.categories[static_cast<size_t>(k)];
      const bool today = k == i;
      c.date = rotation.dates[static_cast<size_t>(k)];
      // Today's tab is left out because its date text holds the countdown, written further down.
      if (!today) SetText(c.textDate, ShortDateLabel(c.date));
      if (c.textName != nullptr) {
        c.textName->SetColor(today ? glm::vec4(1) : kDimWhite);
        c.textName->SetFontSize(today ? kTodayNameSize : kOtherNameSize);
      }
      if (c.imageIcon != nullptr) c.imageIcon->SetColor(today ? glm::vec4(1) : kDimWhite);
      if (c.textDate != nullptr) c.textDate->SetColor(today ? kTodayDate : kDimWhite);
      if (c.tabImage != nullptr) c.tabImage->SetColor(today ? kTodayTab : kOtherTab);
      if (c.tabRT != nullptr) {
        const float h = today ? kTodayTabHeight : kOtherTabHeight;
        c.tabRT->SetSizeDelta({c.tabRT->SizeDelta().x, h});
        // The tabs stack downwards edge to edge below the first, which keeps its place.
        if (k > 0) c.tabRT->SetAnchoredPosition({0, previousY - previousH / 2 - h / 2});
        previousY = c.tabRT->AnchoredPosition().y;
        previousH = h;
      }
    }
    const Category& live = intro.categories[static_cast<size_t>(i)];
    const std::string header =
        "<alpha=#99>TODAY'S CHALLENGE<alpha=#ff>\n<size=300%>" + Capitals(live.rules.name) + "</size>";
    SetText(intro.eventHeaderTextStart, header);
    SetText(intro.eventHeaderTextResult, header);
    // The icon shown on the tab wins; the one in the rules serves when the tab has no icon text.
    const std::string icon = live.imageIcon != nullptr ? live.imageIcon->String() : live.rules.icon;
    SetText(intro.eventHeaderIconStart, icon);
    SetText(intro.eventHeaderIconResult, icon);
    for (LeaderboardGroup* group :
         {intro.leaderboardGroupIntro, intro.leaderboardGroupStart, intro.leaderboardGroupResult})
      FollowChallenge(group, live.rules.name);
  }
  // Taken from the same `now` as the rotation, so the countdown and the live day cannot disagree
  // around midnight.
  const std::chrono::milliseconds left = TimeLeftToday(now);
  SetText(intro.categories[static_cast<size_t>(i)].textDate, TodayTabLabel(left));
  SetText(intro.textTimeLeftStart, TimeLeftLine(left));
  SetText(intro.textTimeLeftResult, TimeLeftLine(left));
}

// Puts the panel back to a fresh intro view, whatever was left on it: start view hidden, games
// stopped, dog at its spot, overlay fading in. For each animated element the running tweens are
// killed before values are set, since a live tween would overwrite them on its next step.
void PanelEvent::Prepare() {
  state = State::None;
  if (intro.groupIntro != nullptr) {
    engine::KillTweens(*intro.groupIntro);
    intro.groupIntro->GetObject().SetActive(true);
    intro.groupIntro->SetLocalScale(glm::vec3(1));
    if (auto* cg = intro.groupIntro->GetObject().GetComponent<engine::CanvasGroup>()) {
      engine::KillTweens(*cg);
      cg->SetAlpha(1);
    }
  }
  if (intro.groupStart != nullptr) {
    engine::KillTweens(*intro.groupStart);
    intro.groupStart->GetObject().SetActive(false);
    intro.groupStart->SetLocalScale(glm::vec3(1));
    if (auto* cg = intro.groupStart->GetObject().GetComponent<engine::CanvasGroup>()) {
      engine::KillTweens(*cg);
      cg->SetAlpha(0);
    }
  }
  // A missing hook and an empty list of dogs both count as having none, so exactly one of the two
  // groups is switched on.
  const bool ownDogs = hooks.customClients && !hooks.customClients().empty();
  SetActive(intro.groupCustomClientPresent, ownDogs);
  SetActive(intro.groupCustomClientAbsent, !ownDogs);
  const int tickets = hooks.tickets ? hooks.tickets() : 0;
  SetText(intro.playLabelIntroduction, PlayLabel(tickets));
  if (hooks.confetti) hooks.confetti(false);
  SetActive(stage.objectsDogShow, true);
  const Category* live = LiveCategory();
  const std::string name = live != nullptr ? live->rules.name : std::string();
  SetText(intro.scoreTextIntroduction,
          "<size=30%><alpha=#66><cspace=-1.5>YOUR BEST TODAY<cspace=0><alpha=#ff></size>\n<cspace=0>" +
              std::to_string(StoredBest(kTodayKey, name)));
  SetText(intro.bestScoreTextIntroduction,
          "<alpha=#66><size=75%>YOUR BEST</size> <alpha=#ff>" + std::to_string(StoredBest(kBestKey, name)));
  // Games end before the dog is put back, so that no jump or run still in progress moves it away
  // again.
  StopGames();
  ResetPlayerToCenterSpot();
  if (engine::CanvasGroup* overlay = intro.groupIntroduction) {
    engine::KillTweens(*overlay);
    overlay->SetAlpha(0);
    // The overlay accepts input from the start of its 0.4 second fade, not only once it is fully
    // visible.
    overlay->SetInteractable(true);
    overlay->GetObject().SetActive(true);
    engine::Fade(*overlay, 1, kOverlayFadeSeconds);
  }
  if (engine::Graphic* light = intro.imageLiveLight) {
    engine::KillTweens(*light);
    // Starts from full alpha so the pulse has the same range at every opening: down to 0.3 in 0.7
    // seconds and back up in another 0.7.
    light->SetAlpha(1);
    engine::Fade(*light, kLiveLightLow, kLiveLightSeconds).Ease(engine::Ease::InOutSine).Loops(-1, engine::Loop::Yoyo);
  }
  RefreshPlayButtonGroups();
}

// Offers either the play button or the ad group, never both, on the intro and the result view
// alike. A missing tickets hook counts as 0 tickets and so leads to the ads. Call it after a
// change in tickets, as nothing here watches the count.
void PanelEvent::RefreshPlayButtonGroups() {
  const int t = hooks.tickets ? hooks.tickets() : 0;
  SetText(intro.playLabelIntroduction, PlayLabel(t));
  SetText(intro.playLabelResult, PlayLabel(t));
  if (t <= 0 && hooks.switchAdWatchButtons) hooks.switchAdWatchButtons();
  SetText(intro.textTicketsLeftIntroduction, std::to_string(t));
  SetText(intro.textTicketsLeftResult, std::to_string(t));
  SetActive(intro.playButtonIntroduction, t > 0);
  SetActive(intro.playButtonResult, t > 0);
  SetActive(intro.adGroupIntroduction, t <= 0);
  SetActive(intro.adGroupResult, t <= 0);
}

// Tops up the tickets and clears the day's best of every category, not only the live one; the
// bests ever use another key prefix and stay. The views are not redrawn here.
void PanelEvent::StartNewEventDay() {
  const int t = hooks.tickets ? hooks.tickets() : 0;
  const int topUp = TicketsToTopUp(t);
  if (topUp > 0 && hooks.earnTicket) hooks.earnTicket(topUp, "DailyReward", "DailyTickets");
  for (const Category& c : intro.categories) Cache::DeleteKey(kTodayKey + c.rules.name);
}

void PanelEvent::GetFreeTry() {
  if (hooks.earnTicket) hooks.earnTicket(1, "RewardedAd", "PlayAgain");
  if (AudioManager::instance != nullptr) AudioManager::instance->SoundBoost();
  // The count is read again after the ticket is earned, so going from 0 to 1 brings the play
  // button back. A hidden panel can skip this, because OnEnable refreshes the buttons through
  // Prepare.
  if (GetObject().ActiveInHierarchy()) RefreshPlayButtonGroups();
}

// Pairs follow the order of the board's tabs, and a value that was never saved is sent as 0.
// Without a result board the list is empty.
std::vector<std::pair<std::string, int64_t>> PanelEvent::ResultStatistics() const {
  std::vector<std::pair<std::string, int64_t>> update;
  if (intro.leaderboardGroupResult == nullptr) return update;
  for (const LeaderboardGroup::LeaderboardInfo& tab : intro.leaderboardGroupResult->leaderboardInfo)
    update.emplace_back(tab.leaderboardStatName, Cache::LoadInt(tab.saveKey, 0));
  return update;
}

void PanelEvent::ShowLeaderboard() {
  if (hooks.showLeaderboard) hooks.showLeaderboard("Dog Show");
  if (hooks.designEvent) hooks.designEvent("DogShow:Leaderboard");
}

void PanelEvent::SelectIntroTab(int tab) {
  // Another index is ignored before anything is stored, so scheduleTab stays 0 or 1.
  if (tab != 0 && tab != 1) return;
  intro.scheduleTab = tab;
  engine::CanvasGroup* shown = tab == 0 ? intro.groupSchedule : intro.groupStandings;
  engine::CanvasGroup* hidden = tab == 0 ? intro.groupStandings : intro.groupSchedule;
  // Both groups are stopped first because a fade-out ends by deactivating its object. Left
  // running, it would switch off the view just chosen when the player changes back within 0.2
  // seconds.
  for (engine::CanvasGroup* g : {shown, hidden}) {
    if (g == nullptr) continue;
    engine::KillTweens(*g);
    engine::KillTweens(g->GetObject().GetTransform());
  }
  if (shown != nullptr) {
    // Activated before the tweens start; after an earlier switch away the group grows back from
    // scale 0.7 and alpha 0.
    shown->GetObject().SetActive(true);
    shown->SetInteractable(true);
    engine::Fade(*shown, 1, kTabInSeconds).Ease(engine::Ease::OutBack);
    engine::Scale(shown->GetObject().GetTransform(), 1, kTabInSeconds).Ease(engine::Ease::OutBack);
  }
  if (hidden != nullptr) {
    // Input is cut at once, while the object stays active until the fade is over so that the
    // shrinking can be seen.
    hidden->SetInteractable(false);
    engine::Scale(hidden->GetObject().GetTransform(), kTabOutScale, kTabOutSeconds);
    engine::Object* o = &hidden->GetObject();
    engine::Fade(*hidden, 0, kTabOutSeconds).Then([o] { o->SetActive(false); });
  }
}

}  // namespace paw
