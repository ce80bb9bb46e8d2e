/*
 * Gives each slider and switch one handler that serves both a finger on the open panel and
 * ApplyLoaded on the closed one. A handler first brings the look and the live target in line with
 * the value, then branches on IsOpen. Open, it clicks and writes the cache; closed, a switch
 * handler returns and a slider handler moves its knob without notifying. ApplyLoaded therefore has
 * to run while the panel is inactive, or the loaded values would click and be written back. The
 * sign-in look stands apart from this and is worked out afresh by CheckGameServices.
 */
#include "game/ui/panel_settings.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/ui/button_animate.h"
#include "platform/system.h"

namespace paw {

namespace {

constexpr int kRateLow = 30, kRateDefault = 60, kRateHigh = 120;  // frames per second

// NaN is caught first because std::clamp would hand it back unchanged, and it would then reach the
// mixer and the rounding for the save.
float ClampLevel(float level) {
  if (std::isnan(level)) return 0;
  return std::clamp(level, 0.0f, PanelSettings::kMaxVolumeLevel);
}

// Skips an empty hook, since calling an empty std::function throws.
template <typename F, typename... Args>
void Call(const F& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}

// The button's state and its group's alpha change together, so that a locked button also looks
// locked; without a canvas group only the state changes.
void LockLook(ButtonAnimate* button, bool on) {
  if (button == nullptr) return;
  button->SetState(on);
  if (auto* group = button->GetObject().GetComponent<engine::CanvasGroup>()) {
    group->SetAlpha(on ? 1 : PanelSettings::kLockedAlpha);
  }
}

void Show(engine::Object* object, bool on) {
  if (object != nullptr) object->SetActive(on);
}

// The switch's two display groups follow its state.
void ShowGroups(engine::Object* enabled, engine::Object* disabled, bool status) {
  Show(enabled, status);
  Show(disabled, !status);
}

}  // namespace

// Asks for activity in the hierarchy, so a panel under an inactive parent counts as closed even
// when its own flag is on.
bool PanelSettings::IsOpen() const { return GetObject().ActiveInHierarchy(); }

AudioManager* PanelSettings::Audio() const { return audio != nullptr ? audio : AudioManager::instance; }

std::string PanelSettings::UserId() const { return hooks.userId ? hooks.userId() : std::string(); }

void PanelSettings::Click(bool on) const {
  AudioManager* sound = Audio();
  if (sound == nullptr) return;
  if (on) {
    sound->SoundButtonHigh();
  } else {
    sound->SoundButtonLow();
  }
}

// Setting the switch without notifying keeps a value that came from a handler from calling that
// handler again.
void PanelSettings::SetToggle(engine::Toggle* toggle, bool on) const {
  // A finger's change has moved the switch already (and its look is on its way).
  if (toggle == nullptr || toggle->IsOn() == on) return;
  if (hooks.showToggle) {
    hooks.showToggle(*toggle, on);
  } else {
    toggle->SetIsOnWithoutNotify(on);
  }
}

void PanelSettings::SlideVolumeSound(float level) {
  level = ClampLevel(level);
  if (AudioManager* sound = Audio()) sound->SetSoundVolume(level / kMaxVolumeLevel);
  if (IsOpen()) {
    Click(true);
    Cache::SaveInt(kVolumeSoundKey, static_cast<int>(std::lround(level)));
  } else if (sliderVolumeSound != nullptr) {
    sliderVolumeSound->SetValueWithoutNotify(level);
  }
}

void PanelSettings::SlideVolumeMusic(float level) {
  level = ClampLevel(level);
  if (AudioManager* sound = Audio()) sound->SetMusicVolume(level / kMaxVolumeLevel);
  if (IsOpen()) {
    Click(true);
    Cache::SaveInt(kVolumeMusicKey, static_cast<int>(std::lround(level)));
  } else if (sliderVolumeMusic != nullptr) {
    sliderVolumeMusic->SetValueWithoutNotify(level);
  }
}

// Rounds to the nearest position, halves away from zero: 1.4 gives 60 and 1.5 gives 120. Positions
// outside 0 to 2, and NaN, fall back to 60.
int PanelSettings::RefreshRateOf(float level) {
  if (std::isnan(level)) return kRateDefault;
  const long index = std::lround(level);
  if (index == 0) return kRateLow;
  if (index == 2) return kRateHigh;
  return kRateDefault;
}

void PanelSettings::SlideRefreshRate(float level) {
  const int rate = RefreshRateOf(level);
  if (textRefreshRate != nullptr) {
    textRefreshRate->SetText(fmt::format("{} <size=75%>Hz</size>", rate));
    engine::Transform& rect = textRefreshRate->GetTransform();
    // A pop still running from the last step is ended first, so that two tweens never pull on the
    // same scale while the slider is dragged quickly.
    engine::KillTweens(rect);
    rect.SetLocalScale(glm::vec3(kRateLabelPopScale));
    engine::Scale(rect, 1, kRateLabelPopSeconds).Ease(engine::Ease::OutCubic).Unscaled();
  }
  // The frame-rate hook is called only for a change made while open; on a closed panel just the
  // label and the knob follow.
  if (IsOpen()) {
    Click(true);
    Cache::SaveInt(kFrameRateKey, rate);
    // A NaN level shows the default rate in the label but leaves the knob where it is, since it
    // has no position to round to.
    Call(hooks.setFrameRate, rate);
  } else if (sliderRefreshRate != nullptr && !std::isnan(level)) {
    sliderRefreshRate->SetValueWithoutNotify(static_cast<float>(std::lround(level)));
  }
}

void PanelSettings::SwitchVibration(bool status) {
  ShowGroups(groupVibrationEnabled, groupVibrationDisabled, status);
  SetToggle(toggleVibration, status);
  if (AudioManager* sound = Audio()) sound->vibrationEnabled = status;
  if (!IsOpen()) return;
  Click(status);
  Cache::SaveBool(kVibrationKey, status);
}

// Both consent hooks come after the open check, so they are told of a change made on the open
// panel and not of a loaded value.
void PanelSettings::SwitchTargetedAds(bool status) {
  ShowGroups(groupTargetedAdsEnabled, groupTargetedAdsDisabled, status);
  SetToggle(toggleTargetedAds, status);
  if (!IsOpen()) return;
  Click(status);
  Cache::SaveBool(kTargetedAdsKey, status);
  Call(hooks.setAdConsent, status);
  Call(hooks.setPrivacyConsent, status);
}

// Unlike the consents, this hook is called before the open check, so a loaded value reaches the
// touch routing as well.
void PanelSettings::SwitchTapDogsToViewProfile(bool status) {
  ShowGroups(groupTapDogsToViewProfileEnabled, groupTapDogsToViewProfileDisabled, status);
  SetToggle(toggleTapDogsToViewProfile, status);
  Call(hooks.setTapDogsToViewProfile, status);
  if (!IsOpen()) return;
  Click(status);
  Cache::SaveBool(kTapDogsKey, status);
}

void PanelSettings::SwitchDoubleTapToZoom(bool status) {
  ShowGroups(groupDoubleTapToZoomEnabled, groupDoubleTapToZoomDisabled, status);
  SetToggle(toggleDoubleTapToZoom, status);
  Call(hooks.setDoubleTapToZoom, status);
  // The tap window follows the switch at load too.
  Call(hooks.setTapThreshold, status ? kTapThresholdZoom : kTapThresholdPlain);
  if (!IsOpen()) return;
  Click(status);
  Cache::SaveBool(kDoubleTapKey, status);
}

void PanelSettings::OnEnable() {
  // The callback holds this panel, so the subscription is kept in signIn_ and dropped again in
  // OnDisable.
  if (hooks.subscribeSignIn) signIn_ = hooks.subscribeSignIn([this] { CheckGameServices(); });
  if (scrollRect != nullptr) {
    scrollRect->StopMovement();
    // The top of the list: the content's top edge at the view's top edge.
    scrollRect->SetVerticalNormalizedPosition(1);
  }
  // Signing in may have happened anywhere since the last opening: the state is read afresh every time.
  CheckGameServices();
  if (textUserID != nullptr && hooks.userId) {
    textUserID->SetText("<size=80%><b>USER ID</b></size>\n<alpha=#99>" + hooks.userId());
  }
  if (textVersion != nullptr) {
    textVersion->SetText("<size=80%><b>VER</b></size>\n<alpha=#99>v" + info.appVersion);
  }
}

void PanelSettings::OnDisable() { signIn_.Reset(); }

void PanelSettings::CheckGameServices() {
  const bool signedIn = hooks.signedIn && hooks.signedIn();
  Show(boxLoggedIn, signedIn);
  Show(buttonLogIn, !signedIn);
  LockLook(buttonLeaderboard, signedIn);
  LockLook(buttonAchievements, signedIn);
}

void PanelSettings::ApplyLoaded(const GameManager& hub) {
  const GameManager::Loaded& saved = hub.loaded;
  // The slider's range is set before SlideRefreshRate places the knob, so that position 2 exists
  // by then on displays that allow it.
  if (sliderRefreshRate != nullptr) sliderRefreshRate->SetRange(0, static_cast<float>(saved.refreshRateSliderMax));
  SwitchVibration(saved.vibration);
  SwitchTargetedAds(saved.targetedAds);
  SwitchTapDogsToViewProfile(saved.tapDogsToViewProfile);
  SwitchDoubleTapToZoom(saved.doubleTapToZoom);
  SlideRefreshRate(static_cast<float>(hub.GetRefreshRateIndex(saved.frameRate)));
  SlideVolumeSound(static_cast<float>(saved.volumeSound));
  SlideVolumeMusic(static_cast<float>(saved.volumeMusic));
}

void PanelSettings::CopyUserID() {
  Call(hooks.copyToClipboard, UserId());
  Call(hooks.showMessage, std::string(kCopiedMessage));
}

std::string PanelSettings::EscapeURLCustom(std::string_view text) {
  // Form escaping writes a space as "+" and a "+" as "%2b"; the "+" of the spaces then become "%20".
  std::string escaped;
  // The bytes are read as unsigned because std::isalnum is undefined for negative values, and so
  // that each escaped byte gives exactly two digits. "a b+c" becomes "a%20b%2bc".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
      escaped += static_cast<char>(c);
    } else if (c == ' ') {
      escaped += "%20";
    } else {
      escaped += fmt::format("%{:02x}", c);
    }
  }
  return escaped;
}

std::string PanelSettings::SupportMailUrl(const Info& info, const std::string& userId) {
  const std::string body = "The information below is anonymous. Please don't delete it.\n\nGame Version: v" +
                           info.appVersion + "\nSupport ID: " + userId + "\nDevice Model: " + info.deviceModel +
                           "\nDevice OS: " + info.operatingSystem + "\n\n";
  // The body is joined on with "&", which needs MailUrl to have begun the query with the subject
  // already.
  return platform::MailUrl(info.supportAddress, std::string(kSupportSubject)) + "&body=" + platform::EscapeUri(body);
}

void PanelSettings::RequestSupport() { Call(hooks.openUrl, SupportMailUrl(info, UserId())); }

void PanelSettings::OpenPrivacyPolicy() {
  if (!info.privacyPolicyUrl.empty()) Call(hooks.openUrl, info.privacyPolicyUrl);
}

}  // namespace paw
