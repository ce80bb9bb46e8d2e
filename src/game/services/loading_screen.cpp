// The start-up screen's load routine, advertising, frame rate and update offer. The year wheel is in
// loading_screen_wheel.cpp.
#include "game/services/loading_screen.h"

#include <spdlog/spdlog.h>

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/input/touch.h"
#include "engine/save/date_time.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/cache.h"
#include "game/core/cloud.h"
#include "platform/services.h"

namespace paw {

namespace loading {

// A 144 Hz display with nothing stored gives 120 for both rates; a 90 Hz display with 120 stored
// gives 90 for both; a stored 10 is applied as 30.
FrameRates ChooseFrameRate(int displayHz, std::optional<int> stored) {
  constexpr int kLowest = 30, kHighest = 120, kMaxFloor = 60;
  FrameRates rates;
  rates.max = std::clamp(displayHz, kMaxFloor, kHighest);
  const int wanted = stored.value_or(rates.max);
  rates.applied = std::clamp(std::min(wanted, rates.max), kLowest, kHighest);
  return rates;
}

// A load of 2.5 s leaves 6.5, which rounds to the even 6. The floor of 1 also keeps LoadRoutine's
// bar from dividing by zero.
int RewardedVideoChecks(double secondsLoading) {
  return static_cast<int>(std::nearbyint(std::max(1.0, kMostLoadSeconds - secondsLoading)));
}

bool IsChildDirected(int yearBorn, int currentYear) { return currentYear - kMinimumAge < yearBorn; }

// With a current year of 2024 the span is 124, so 2025 becomes 1901 and 1900 becomes 2024. At most
// one span is corrected, which is enough for the wheel's look three years past its centre.
int WrapYear(int year, int currentYear, int& startOffset) {
  const int span = currentYear - (kLowestYear - 1);
  if (year > currentYear) {
    startOffset -= span;
    return year - span;
  }
  if (year < kLowestYear) {
    startOffset += span;
    return year + span;
  }
  return year;
}

// The % operator keeps the dividend's sign, so label 0 at offset 1 gives -1 and needs the added 7
// to land in slot 6. Raising the offset moves a label one slot to the left.
int SlotOf(int label, int totalOffset) {
  const int slot = (label - totalOffset) % kYearLabels;
  return slot < 0 ? slot + kYearLabels : slot;
}

// The raw values are 1.65 at the centre, 1 beside it, 0.35 two out and -0.3 at the edges. The zero
// at the edges hides a label's jump from one end to the other.
float SlotAlpha(int slot) {
  constexpr float kFadePerSlot = 0.65f;
  return std::clamp(1 - kFadePerSlot * static_cast<float>(std::abs(slot - kCentreSlot) - 1), 0.f, 1.f);
}

}  // namespace loading

namespace {

constexpr std::string_view kSessionCountKey = "SessionCount";
constexpr std::string_view kCreationDateKey = "UserCreationDateUtc";
constexpr std::string_view kYearBornKey = "YearBorn";
constexpr std::string_view kTargetedAdsKey = "TargetedAds";
constexpr std::string_view kFrameRateKey = "FrameRate";
constexpr std::string_view kFrameRateMaxKey = "FrameRateMax";
constexpr std::string_view kAdSegmentKey = "AdSegment";
constexpr int kDefaultFrameRate = 60;
constexpr int kTweenCapacity = 500, kSequenceCapacity = 50;
constexpr float kGradientTurnSeconds = 8;
constexpr float kFadeSeconds = 1, kPanelFadeSeconds = 0.5f;
constexpr float kBarStart = 0.1f;
constexpr float kBarSmoothSeconds = 0.3f;
constexpr double kUpdatePollSeconds = 0.1;
constexpr double kBytesPerMegabyte = 1048576;

// The child-directed keys of the ad networks, and the one network that takes a number instead.
constexpr std::array<const char*, 5> kChildDirectedKeys = {"is_child_directed", "AdColony_COPPA", "AdMob_TFCD",
                                                           "AppLovin_AgeRestrictedUser", "UnityAds_coppa"};
constexpr const char* kNumericChildKey = "Pangle_COPPA";

}  // namespace

void LoadingScreen::Awake() {
  instance = this;
  GetWorld().Tweens().SetCapacity(kTweenCapacity, kSequenceCapacity);
}

void LoadingScreen::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// The service handlers capture this, so OnDisable has to clear them. They must be in place before
// Start asks for the sign-in, whose result comes back through them.
void LoadingScreen::OnEnable() {
  if (touch) {
    fingerDownSub_ = touch->fingerDown.Subscribe([this](const engine::Finger& finger) { HandleFingerDown(finger); });
    fingerUpdateSub_ =
        touch->fingerUpdate.Subscribe([this](const engine::Finger& finger) { HandleFingerUpdate(finger); });
  }
  if (services && services->gameServices) {
    services->gameServices->events.signInSucceeded = [this] { OnUserLoginSucceeded(); };
    services->gameServices->events.signInFailed = [this] { OnUserLoginFailed(); };
  }
  if (services && services->ads)
    services->ads->events.segmentReceived = [this](const std::string& name) { SegmentReceivedEvent(name); };
  subscribed_ = true;
}

void LoadingScreen::OnDisable() {
  fingerDownSub_.Reset();
  fingerUpdateSub_.Reset();
  // Without this check a disable with no matching enable would clear handlers that another owner
  // assigned to the same events.
  if (!subscribed_) return;
  subscribed_ = false;
  if (services && services->gameServices) {
    services->gameServices->events.signInSucceeded = nullptr;
    services->gameServices->events.signInFailed = nullptr;
  }
  if (services && services->ads) services->ads->events.segmentReceived = nullptr;
}

void LoadingScreen::Start() {
  // Opened before the sign-in is looked at, because the branches below may end the wait at once;
  // opened after them, it could hold LoadRoutine until its time limit.
  if (Cloud::instance) Cloud::instance->BeginFetch();
  // The sign-in answers the cloud wait: a signed-in player's cloud copy is fetched, otherwise none.
  if (services && services->gameServices) {
    if (services->gameServices->IsSignedIn()) {
      OnUserLoginSucceeded();
    } else {
      services->gameServices->StartSignIn();
    }
  } else if (Cloud::instance) {
    Cloud::instance->EndFetch();
  }
  StartRoutine(LoadRoutine());
  StartRoutine(CheckForUpdate());
  if (backgroundGradient) {
    engine::UiGradient* gradient = backgroundGradient;
    // Turns without end at a constant speed, 45 degrees a second from an angle of 0. At 360 the
    // gradient looks as it did at the start, so the restart does not show.
    backgroundGradientTween = engine::To<float>(
                                  *gradient, [gradient] { return gradient->Angle(); },
                                  [gradient](float angle) { gradient->SetAngle(angle); }, 360.f, kGradientTurnSeconds)
                                  .Ease(engine::Ease::Linear)
                                  .Loops(-1);
  }
  SetFrameRate();
}

// Asking for the copy may throw; the wait is then ended here, so LoadRoutine goes on without the
// cloud copy instead of sitting out its time limit.
void LoadingScreen::OnUserLoginSucceeded() {
  if (!Cloud::instance) return;
  try {
    Cloud::instance->Load();
  } catch (const std::exception& failure) {
    spdlog::warn("The cloud copy could not be asked for: {}", failure.what());
    Cloud::instance->EndFetch();
  }
}

void LoadingScreen::OnUserLoginFailed() {
  if (Cloud::instance) Cloud::instance->EndFetch();
}

void LoadingScreen::SegmentReceivedEvent(const std::string& segmentName) {
  Cache::SaveString(kAdSegmentKey, segmentName);
}

// The applied rate is written back, so later launches start from the clamped value and not from
// the earlier wish. A failure in the display query or the cache falls back to 60, which is not
// stored.
void LoadingScreen::SetFrameRate() {
  try {
    const int displayHz = displayRefreshRate ? displayRefreshRate() : kDefaultFrameRate;
    std::optional<int> stored;
    if (Cache::KeyExists(kFrameRateKey)) stored = Cache::LoadInt(kFrameRateKey, kDefaultFrameRate);
    const loading::FrameRates rates = loading::ChooseFrameRate(displayHz, stored);
    Cache::SaveInt(kFrameRateMaxKey, rates.max);
    if (setTargetFrameRate) setTargetFrameRate(rates.applied);
    Cache::SaveInt(kFrameRateKey, rates.applied);
  } catch (const std::exception& failure) {
    spdlog::warn("Frame rate falls back to {}: {}", kDefaultFrameRate, failure.what());
    if (setTargetFrameRate) setTargetFrameRate(kDefaultFrameRate);
  }
}

// The target is recorded even without a bar, since BarTarget reports it. A smooth move begun
// earlier is killed, or it would keep overwriting the new value.
void LoadingScreen::SetBar(float progress, bool smooth) {
  barTarget_ = std::clamp(progress, 0.f, 1.f);
  if (!loadingBar) return;
  engine::KillTweens(*loadingBar);
  if (smooth) {
    engine::FillTo(*loadingBar, barTarget_, kBarSmoothSeconds);
  } else {
    loadingBar->SetFillAmount(barTarget_);
  }
}

int LoadingScreen::CurrentYear() const {
  const auto local = std::chrono::floor<std::chrono::days>(GetWorld().GetClock().NowLocal());
  return static_cast<int>(std::chrono::year_month_day(local).year());
}

// With a stored year of birth this starts advertising, waits for the scene, the cloud copy and a
// video, then hands over or offers an update. Without one it ends at the consent panel, and
// Confirm carries on from there.
engine::Routine LoadingScreen::LoadRoutine() {
  engine::World& world = GetWorld();
  loadingStartTime = world.GetClock().Time();
  if (overlay) openingFade_ = engine::Fade(*overlay, 0, kFadeSeconds);

  hasSetYearBorn = Cache::KeyExists(kYearBornKey);
  const bool hadCreationDate = Cache::KeyExists(kCreationDateKey);
  // Counted before InitializeAdvertising, whose ad segment sends this number and divides by it;
  // the first launch is 1.
  sessionCount = Cache::LoadInt(kSessionCountKey, 0) + 1;
  Cache::SaveInt(kSessionCountKey, sessionCount);
  if (hasSetYearBorn) {
    selectedYear = Cache::LoadInt(kYearBornKey, 0);
    InitializeAdvertising();
  }
  if (!hadCreationDate) {
    const auto now = std::chrono::floor<std::chrono::microseconds>(world.GetClock().NowUtc());
    Cache::SaveDateTime(kCreationDateKey, engine::DateTime::Utc(now));
  }
  // The launch count picks the tip: with 5 tips, launch 7 shows index 2. The empty check also
  // keeps the remainder from a zero divisor.
  if (textFact && !facts.empty()) textFact->SetText(facts[static_cast<size_t>(sessionCount) % facts.size()]);

  asyncLoad = world.Scenes().LoadAsync(kGameScene);
  // Keeps the loaded scene from taking over until StartGameImmediate sets this to true. The wait
  // below therefore takes kHeldProgress, not full progress, as ready.
  if (asyncLoad) asyncLoad->allowActivation = false;
  SetBar(kBarStart, false);

  // The game scene prepares while the cloud copy is fetched; both are waited for, but never past the
  // most the start-up may take, so a cloud that never answers cannot hold the game back.
  while (true) {
    const bool sceneLoading = asyncLoad && asyncLoad->progress < engine::SceneManager::kHeldProgress;
    const bool fetching = Cloud::instance && Cloud::instance->fetchingCloudSave;
    if (!sceneLoading && !fetching) break;
    if (world.GetClock().Time() - loadingStartTime >= loading::kMostLoadSeconds) break;
    // The scene load fills the lower half: progress 0.6 shows 0.3, and anything under 0.2 shows
    // the starting 0.1. A missing load counts as complete, so the bar heads for 0.5.
    SetBar(std::max(kBarStart, (asyncLoad ? asyncLoad->progress : 1.f) * 0.5f), true);
    co_await engine::NextFrame();
  }

  if (!hasSetYearBorn) {
    SetBar(1, true);
    if (panelLoading) {
      if (auto* group = panelLoading->GetComponent<engine::CanvasGroup>()) {
        // The panel stays active while it fades, so it stops taking touches at once; otherwise it
        // could catch those meant for the consent panel.
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
        engine::Object* panel = panelLoading;
        engine::Fade(*group, 0, kPanelFadeSeconds).OnComplete([panel] { panel->SetActive(false); });
      } else {
        panelLoading->SetActive(false);
      }
    }
    SetYears();
    if (panelConsent) {
      panelConsent->SetActive(true);
      if (auto* group = panelConsent->GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(0);
        engine::Fade(*group, 1, kPanelFadeSeconds);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
      }
    }
    // No video wait and no update offer on this path: advertising needs the year, so Confirm
    // starts it and then hands over.
    co_return;
  }

  totalRewardedVideoChecks = rewardedVideoChecks =
      loading::RewardedVideoChecks(world.GetClock().Time() - loadingStartTime);
  hasInternet = services && services->system && services->system->NetworkReachable();
  // hasInternet is true only when services is set, so it guards the pointer too and must be tested
  // first. Each pass spends one check and one second; the loop ends early once a video is ready.
  while (hasInternet && services->ads && !services->ads->IsRewardedVideoAvailable() && rewardedVideoChecks > 0) {
    --rewardedVideoChecks;
    co_await engine::Seconds(1);
    const float done = static_cast<float>(totalRewardedVideoChecks - rewardedVideoChecks);
    SetBar(0.5f + 0.5f * done / static_cast<float>(totalRewardedVideoChecks), true);
  }
  SetBar(1, false);
  // CheckForUpdate runs beside this routine and sets the flag when the store answers. An answer
  // that has not arrived by now brings no offer, and the game starts.
  if (updateAvailable) {
    ShowGroup(groupUpdate);
  } else {
    StartGame();
  }
}

// Polls the store's answer once a frame and keeps updateInfo, which StartFlexibleUpdate needs. A
// failed request or a missing service also sets updateChecked, so that flag means the check is
// over, not that it succeeded.
engine::Routine LoadingScreen::CheckForUpdate() {
  updateService = services ? services->updates.get() : nullptr;
  std::shared_ptr<const platform::UpdateOperation> request;
  if (updateService) request = updateService->CheckForUpdate();
  while (request && !request->done) {
    co_await engine::NextFrame();
  }
  if (request && !request->failed) {
    updateInfo = request->info;
    if (updateInfo->updateAvailable) updateAvailable = true;
  }
  updateChecked = true;
}

// Needs selectedYear, which LoadRoutine has loaded or the player has just confirmed. The child
// flags, the consent and the segment are handed over before Initialize, so that they are known
// when the networks start.
void LoadingScreen::InitializeAdvertising() {
  if (!services || !services->ads) return;
  platform::AdMediation& ads = *services->ads;
  const bool child = loading::IsChildDirected(selectedYear, CurrentYear());
  for (const char* key : kChildDirectedKeys) ads.SetMetaData(key, child ? "true" : "false");
  ads.SetMetaData(kNumericChildKey, child ? "1" : "0");
  bool consent = false;
  if (!Cache::KeyExists(kTargetedAdsKey)) {
    // A child is never tracked by default; an adult is, until the setting says otherwise.
    consent = !child;
    Cache::SaveBool(kTargetedAdsKey, consent);
    if (consent && services->system) services->system->SetPrivacyConsent(true);
  } else {
    consent = Cache::LoadBool(kTargetedAdsKey, false);
    if (services->system) services->system->SetPrivacyConsent(consent);
  }
  ads.SetConsent(consent);
  SetAdSegment();
  ads.Initialize(services->settings.GetString("adAppKey"), {kAdUnitRewarded, kAdUnitOfferwall});
}

// The caller has already checked services->ads. A throw while gathering the values skips only the
// segment; InitializeAdvertising still goes on to Initialize.
void LoadingScreen::SetAdSegment() {
  try {
    platform::AdSegment segment;
    segment.age = CurrentYear() - selectedYear;
    segment.level = Cache::LoadInt("Prestige", 1);
    const auto now = std::chrono::floor<std::chrono::microseconds>(GetWorld().GetClock().NowUtc());
    const engine::DateTime created = Cache::LoadDateTime(kCreationDateKey, engine::DateTime::Utc(now));
    segment.userCreationDateMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(created.fields.time_since_epoch()).count();
    const int adsWatched = Cache::LoadInt("TotalRewardedAdsWatched", 0);
    segment.custom["adsWatched"] = std::to_string(adsWatched);
    segment.custom["offerwallCreditsTotal"] = std::to_string(Cache::LoadInt("OfferwallCreditsTotal", 0));
    segment.custom["sessionCount"] = std::to_string(sessionCount);
    // One decimal, so 7 ads in 3 sessions are sent as 2.3; the lower bound of 1 avoids a division
    // by zero.
    segment.custom["adsPerSession"] =
        fmt::format("{:.1f}", static_cast<double>(adsWatched) / std::max(sessionCount, 1));
    services->ads->SetSegment(segment);
  } catch (const std::exception& failure) {
    spdlog::warn("The ad segment was not set: {}", failure.what());
  }
}

// The presence of this key is what makes the next launch skip the age gate.
void LoadingScreen::SaveYearBorn() { Cache::SaveInt(kYearBornKey, selectedYear); }

// StartGame sets handedOver, so a second press does nothing here and advertising is not started
// twice.
void LoadingScreen::Confirm() {
  if (handedOver) return;
  SoundTap();
  SaveYearBorn();
  InitializeAdvertising();
  StartGame();
}

void LoadingScreen::PrivacyPolicy() {
  SoundTap();
  if (!services || !services->system) return;
  const std::string url = services->settings.GetString("privacyPolicyUrl");
  if (!services->system->OpenUrl(url)) spdlog::warn("The privacy policy could not be opened: {}", url);
}

// Reached from LoadRoutine, Confirm and SkipUpdate; handedOver lets only the first call through
// and also stops the year wheel from answering swipes.
void LoadingScreen::StartGame() {
  if (handedOver) return;
  handedOver = true;
  if (panelConsent)
    if (auto* group = panelConsent->GetComponent<engine::CanvasGroup>()) group->SetInteractable(false);
  if (!overlay) {
    StartGameImmediate();
    return;
  }
  // A quick load still shows the screen: the fade to black begins once the opening fade has ended.
  if (openingFade_.IsActive()) {
    openingFade_.OnComplete([this] { FadeToGame(); });
    return;
  }
  FadeToGame();
}

void LoadingScreen::FadeToGame() {
  overlay->GetObject().SetActive(true);
  engine::Fade(*overlay, 1, kFadeSeconds).OnComplete([this] { StartGameImmediate(); });
}

void LoadingScreen::StartGameImmediate() {
  // Endless and pending tweens hold pointers to this scene's objects, so they must be gone before
  // the game scene takes over.
  engine::KillAllTweens();
  // From here the open save is the game's: a cloud answer that comes later must not replace it.
  if (Cloud::instance) Cloud::instance->EndFetch();
  if (!asyncLoad) asyncLoad = GetWorld().Scenes().LoadAsync(kGameScene);
  if (asyncLoad) asyncLoad->allowActivation = true;
}

// Swaps the two groups: the other one shrinks and fades for half a second, and only then does the
// given one fade in and spring from 0.6 to full size.
void LoadingScreen::ShowGroup(engine::CanvasGroup* group) {
  engine::CanvasGroup* other = group == groupLoading ? groupUpdate : groupLoading;
  for (engine::CanvasGroup* each : {groupLoading, groupUpdate}) {
    if (!each) continue;
    // Both groups are cleared first. A hide still running from an earlier call would otherwise end
    // by deactivating the group that is now being shown.
    engine::KillTweens(*each);
    engine::KillTweens(each->GetTransform());
  }
  if (other) {
    engine::Fade(*other, 0, kPanelFadeSeconds).OnComplete([other] { other->GetObject().SetActive(false); });
    engine::Scale(other->GetTransform(), glm::vec3(0.7f), kPanelFadeSeconds);
  }
  if (!group) return;
  group->SetAlpha(0);
  group->GetTransform().SetLocalScale(glm::vec3(0.6f));
  group->GetObject().SetActive(true);
  engine::Fade(*group, 1, kPanelFadeSeconds).Delay(kPanelFadeSeconds);
  engine::Scale(group->GetTransform(), glm::vec3(1), 1).Ease(engine::Ease::OutElastic).Delay(kPanelFadeSeconds);
}

void LoadingScreen::SetStatus(const std::string& status, const std::string& progress) {
  if (textUpdateStatus) textUpdateStatus->SetText(status);
  if (textUpdateProgress) textUpdateProgress->SetText(progress);
}

// Locks the offer first so that a second tap cannot start another update, then reuses the loading
// group and its bar for the download.
void LoadingScreen::StartUpdate() {
  if (groupUpdate) groupUpdate->SetInteractable(false);
  SetStatus("STARTING...", "Calculating size...");
  if (textUpdateProgress) {
    if (engine::Transform* parent = textUpdateProgress->GetTransform().Parent()) parent->GetObject().SetActive(true);
  }
  SetBar(0, false);
  ShowGroup(groupLoading);
  StartRoutine(StartFlexibleUpdate());
}

// Polls the download ten times a second, then asks the store to complete it. If the app is not
// restarted, the routine ends in SkipUpdate, so a failed or absent update still leads to the game.
engine::Routine LoadingScreen::StartFlexibleUpdate() {
  std::shared_ptr<const platform::UpdateOperation> request;
  if (updateService && updateInfo) request = updateService->StartUpdate(*updateInfo, /*immediate=*/false);
  bool failed = !request;
  while (!failed && !request->done) {
    failed = !ShowUpdateProgress(*request);
    if (!failed) {
      co_await engine::Seconds(kUpdatePollSeconds);
    }
  }
  failed = failed || request->failed || request->status == platform::UpdateStatus::kFailed;
  if (!failed) {
    SetStatus("COMPLETED!", "Finishing up, please wait...");
    std::shared_ptr<const platform::UpdateOperation> completion = updateService->CompleteUpdate();
    while (!completion->done) {
      co_await engine::NextFrame();
    }
  }
  // A completed update restarts the app; still being here means that it did not happen.
  SetStatus("UPDATE FAILED...", "Starting game...");
  co_await engine::Seconds(1);
  SkipUpdate();
}

// For 52428800 bytes at progress 0.25 the text is 12.50 / 50.00 MB and the bar stands at 0.25. A
// status not named here leaves the screen as it is and keeps the polling going.
bool LoadingScreen::ShowUpdateProgress(const platform::UpdateOperation& request) {
  switch (request.status) {
    case platform::UpdateStatus::kDownloading: {
      const double total = static_cast<double>(request.bytesToDownload) / kBytesPerMegabyte;
      const double downloaded = total * request.downloadProgress;
      SetStatus("DOWNLOADING...", fmt::format("{:.2f} / {:.2f} MB", downloaded, total));
      SetBar(request.downloadProgress, false);
      return true;
    }
    case platform::UpdateStatus::kInstalling:
      SetStatus("INSTALLING...", "Please wait...");
      SetBar(1, false);
      return true;
    case platform::UpdateStatus::kFailed: return false;
    default: return true;
  }
}

engine::Routine LoadingScreen::StartImmediateUpdate() {
  std::shared_ptr<const platform::UpdateOperation> request;
  if (updateService && updateInfo) request = updateService->StartUpdate(*updateInfo, /*immediate=*/true);
  while (request && !request->done) {
    co_await engine::NextFrame();
  }
  co_await engine::Seconds(1);
  SkipUpdate();
}

void LoadingScreen::SkipUpdate() {
  if (groupLoading) groupLoading->SetInteractable(false);
  if (groupUpdate) groupUpdate->SetInteractable(false);
  StartGame();
}

}  // namespace paw
