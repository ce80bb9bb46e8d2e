// PanelSettings: the settings panel's behaviour. Its slider and switch handlers are the one place where the
// player's settings are applied at run time: the load feeds the saved values through them while the panel
// is closed, and the dog show and the quiz lower the sound through the sound slider. A change is saved and
// clicks only while the panel is open (its object active), so applying a value never writes the save. It
// also shows the game-services sign-in state (refreshed on every opening and on each sign-in while open),
// the player's id with a copy button, the version, the support mail and the privacy policy. Lives on the
// settings panel's object as long as the game scene.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/input/listeners.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
class ScrollRect;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace paw {

class AudioManager;
class ButtonAnimate;
class GameManager;

class PanelSettings : public engine::Component {
 public:
  static constexpr std::string_view kVolumeSoundKey = "VolumeSound";
  static constexpr std::string_view kVolumeMusicKey = "VolumeMusic";
  static constexpr std::string_view kFrameRateKey = "FrameRate";
  static constexpr std::string_view kVibrationKey = "Vibration";
  static constexpr std::string_view kTargetedAdsKey = "TargetedAds";
  static constexpr std::string_view kTapDogsKey = "TapDogsToViewProfile";
  static constexpr std::string_view kDoubleTapKey = "DoubleTapToZoom";
  static constexpr std::string_view kSupportSubject = "Pawtallow Support Request";
  static constexpr std::string_view kCopiedMessage = "User ID copied to clipboard!";
  static constexpr float kMaxVolumeLevel = 10;
  static constexpr float kTapThresholdZoom = 0.15f;  // seconds: a quicker second tap when double tap zooms
  static constexpr float kTapThresholdPlain = 0.2f;
  static constexpr float kRateLabelPopScale = 2;
  static constexpr float kRateLabelPopSeconds = 0.7f;
  static constexpr float kLockedAlpha = 0.35f;

  // What the panel reaches outside the interface; each may be left empty.
  struct Hooks {
    std::function<void(int framesPerSecond)> setFrameRate;  // the engine's target frame rate
    std::function<void(float seconds)> setTapThreshold;     // the touch gestures' tap window
    std::function<void(bool)> setAdConsent;                 // the ad-mediation service's consent flag
    std::function<void(bool)> setPrivacyConsent;            // the platform's global data-privacy consent
    std::function<void(bool)> setTapDogsToViewProfile;      // read by the touch routing
    std::function<void(bool)> setDoubleTapToZoom;
    std::function<void(engine::Toggle&, bool on)> showToggle;  // moves a switch and its look, silently
    std::function<bool()> signedIn;                            // the platform's game services are signed in
    // The game services' sign-in event, listened to while the panel is enabled.
    std::function<engine::Subscription(std::function<void()>)> subscribeSignIn;
    std::function<std::string()> userId;  // the backend's player id; empty while there is no backend
    std::function<void(const std::string&)> copyToClipboard;
    std::function<void(const std::string&)> openUrl;
    std::function<void(const std::string&)> showMessage;  // a toast
  };

  // Texts of the support mail and the links, from the shipped settings and the device.
  struct Info {
    std::string appVersion;  // "1.2.0", shown as "v1.2.0"
    std::string deviceModel;
    std::string operatingSystem;
    std::string supportAddress;
    std::string privacyPolicyUrl;
  };

  Hooks hooks;
  Info info;
  AudioManager* audio = nullptr;  // the volumes' and vibration's target; AudioManager::instance when unset

  engine::ScrollRect* scrollRect = nullptr;
  engine::Text* textUserID = nullptr;
  engine::Text* textVersion = nullptr;
  engine::Object* groupVibrationEnabled = nullptr;
  engine::Object* groupVibrationDisabled = nullptr;
  engine::Object* groupTargetedAdsEnabled = nullptr;
  engine::Object* groupTargetedAdsDisabled = nullptr;
  engine::Object* groupTapDogsToViewProfileEnabled = nullptr;
  engine::Object* groupTapDogsToViewProfileDisabled = nullptr;
  engine::Object* groupDoubleTapToZoomEnabled = nullptr;
  engine::Object* groupDoubleTapToZoomDisabled = nullptr;
  engine::Slider* sliderRefreshRate = nullptr;  // 0..1, or 0..2 where the display goes above 100 Hz
  engine::Slider* sliderVolumeSound = nullptr;  // 0..10
  engine::Slider* sliderVolumeMusic = nullptr;  // 0..10
  engine::Text* textRefreshRate = nullptr;
  engine::Toggle* toggleVibration = nullptr;
  engine::Toggle* toggleTargetedAds = nullptr;
  engine::Toggle* toggleTapDogsToViewProfile = nullptr;
  engine::Toggle* toggleDoubleTapToZoom = nullptr;
  engine::Object* boxLoggedIn = nullptr;
  engine::Object* buttonLogIn = nullptr;
  ButtonAnimate* buttonLeaderboard = nullptr;  // each object carries a canvas group
  ButtonAnimate* buttonAchievements = nullptr;

  void SlideVolumeSound(float level);
  void SlideVolumeMusic(float level);
  void SlideRefreshRate(float level);
  void SwitchVibration(bool status);
  void SwitchTargetedAds(bool status);
  void SwitchTapDogsToViewProfile(bool status);
  void SwitchDoubleTapToZoom(bool status);
  void CopyUserID();
  void RequestSupport();
  void OpenPrivacyPolicy();
  void CheckGameServices();
  // Feeds the hub's loaded settings through the handlers, as the load does: the refresh-rate slider's
  // reach, the four switches, the frame rate's slider position and the two volumes.
  void ApplyLoaded(const GameManager& hub);

  // The frame rate a slider position stands for: 30 at 0, 120 at 2, else 60.
  static int RefreshRateOf(float level);
  // Form escaping with every "+" then written "%20": letters, digits and "-_.*" stay, a space is "%20",
  // every other byte is "%XX" in lower-case hexadecimal.
  static std::string EscapeURLCustom(std::string_view text);
  // The support mail's address: the escaped subject and a body of the anonymous device lines.
  static std::string SupportMailUrl(const Info& info, const std::string& userId);

  // Open for saving: the panel's object is active.
  bool IsOpen() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioManager* Audio() const;
  void Click(bool on) const;
  void SetToggle(engine::Toggle* toggle, bool on) const;
  std::string UserId() const;

  engine::Subscription signIn_;
};

}  // namespace paw
