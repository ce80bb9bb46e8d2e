// The settings panel's handlers: applied without saving or sound while closed (the load), applied and
// saved while open, kept across a new load of the hub, the frame rates of the slider's positions, the
// sign-in state and the support mail.
#include "game/ui/panel_settings.h"

#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "game/core/hub_fixture.h"
#include "game/presentation/audio_manager.h"
#include "game/ui/button_animate.h"
#include "game/ui/panel.h"

namespace paw::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A settings panel under a canvas with its controls as children. Each hook appends to a vector, so
// the tests check the values passed on and also how many times a hook was called.
class PanelSettingsTest : public HubTest {
 protected:
  PanelSettingsTest() {
    // The hold lasts to the end of the constructor, by which time the controls and hooks are in
    // place.
    engine::WakeHold hold(*world);
    engine::Object& root = ActiveScene().CreateObject("Canvas");
    root.ReplaceTransform<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    audio = &ActiveScene().CreateObject("Audio Manager").AddComponent<AudioManager>();
    panel = &MakePanel(root, "PanelSettings");
    engine::Object& o = panel->GetObject();
    s = &o.AddComponent<PanelSettings>();
    s->audio = audio;
    s->sliderVolumeSound = &Control<engine::Slider>(o, "Sound");
    // Volume levels run from 0 to 10 and the audio manager takes a tenth of them, so level 2
    // becomes 0.2.
    s->sliderVolumeSound->SetRange(0, 10);
    s->sliderVolumeMusic = &Control<engine::Slider>(o, "Music");
    s->sliderVolumeMusic->SetRange(0, 10);
    s->sliderRefreshRate = &Control<engine::Slider>(o, "Rate");
    s->textRefreshRate = &Control<engine::Text>(o, "RateLabel");
    s->toggleTargetedAds = &Control<engine::Toggle>(o, "TargetedAds");
    s->groupTargetedAdsEnabled = &Control<engine::RectTransform>(o, "Enabled").GetObject();
    s->groupTargetedAdsDisabled = &Control<engine::RectTransform>(o, "Disabled").GetObject();
    s->hooks.setAdConsent = [this](bool on) { consents.push_back(on); };
    s->hooks.setPrivacyConsent = [this](bool on) { privacy.push_back(on); };
    s->hooks.setTapThreshold = [this](float seconds) { thresholds.push_back(seconds); };
    s->hooks.setFrameRate = [this](int fps) { frameRates.push_back(fps); };
  }

  // Makes a named child with a RectTransform and returns the wanted component. A RectTransform is
  // already there and is returned itself. The test is made at compile time because returning rect
  // would not compile for another T.
  template <typename T>
  T& Control(engine::Object& parent, const std::string& name) {
    engine::Object& o = ActiveScene().CreateObject(name, &parent);
    auto& rect = o.ReplaceTransform<engine::RectTransform>();
    if constexpr (std::is_same_v<T, engine::RectTransform>) {
      return rect;
    } else {
      return o.AddComponent<T>();
    }
  }

  // The handlers save and reach the consent hooks while the panel is open, so a test that skips
  // this call exercises the path of the load.
  void Open() { panel->Show(); }

  AudioManager* audio = nullptr;
  Panel* panel = nullptr;
  PanelSettings* s = nullptr;
  std::vector<bool> consents, privacy;
  std::vector<float> thresholds;
  std::vector<int> frameRates;
};

TEST_F(PanelSettingsTest, AClosedPanelAppliesWithoutSavingAndMovesItsControls) {
  s->SlideVolumeSound(2);  // the quiz opening over a saved 10
  EXPECT_FLOAT_EQ(audio->volumeSound, 0.2f);
  EXPECT_FLOAT_EQ(s->sliderVolumeSound->Value(), 2);
  s->SlideVolumeMusic(4);
  EXPECT_FLOAT_EQ(audio->volumeMusic, 0.4f);
  EXPECT_FLOAT_EQ(s->sliderVolumeMusic->Value(), 4);

  s->SwitchTargetedAds(false);
  EXPECT_TRUE(s->groupTargetedAdsDisabled->ActiveSelf());
  EXPECT_FALSE(s->groupTargetedAdsEnabled->ActiveSelf());
  EXPECT_FALSE(s->toggleTargetedAds->IsOn());
  EXPECT_THAT(consents, IsEmpty()) << "the consent is touched only from the open panel";
  EXPECT_THAT(privacy, IsEmpty());

  // On gives a window of 0.15 seconds, and off gives 0.2, as the open panel's test shows.
  s->SwitchDoubleTapToZoom(true);
  EXPECT_THAT(thresholds, ElementsAre(0.15f)) << "the tap window follows the switch at load too";
  s->SwitchVibration(false);
  EXPECT_FALSE(audio->vibrationEnabled);
  s->SlideRefreshRate(0);
  EXPECT_THAT(frameRates, IsEmpty()) << "the caller applies the rate at load";

  // The six handlers have each run once by now, so a save made by one of them while closed shows
  // up here under its key.
  for (auto key : {PanelSettings::kVolumeSoundKey, PanelSettings::kVolumeMusicKey, PanelSettings::kTargetedAdsKey,
                   PanelSettings::kDoubleTapKey, PanelSettings::kVibrationKey, PanelSettings::kFrameRateKey}) {
    EXPECT_FALSE(Cache::KeyExists(key)) << key;
  }
}

TEST_F(PanelSettingsTest, AnOpenPanelAppliesAndSavesEachChange) {
  Open();
  // The volume keeps the fraction, 0.74, while the save holds the whole level 7.
  s->SlideVolumeSound(7.4f);
  EXPECT_FLOAT_EQ(audio->volumeSound, 0.74f);
  EXPECT_EQ(Cache::LoadInt(PanelSettings::kVolumeSoundKey, -1), 7);
  s->SlideVolumeMusic(12);  // past the end: the top level
  EXPECT_FLOAT_EQ(audio->volumeMusic, 1);
  EXPECT_EQ(Cache::LoadInt(PanelSettings::kVolumeMusicKey, -1), 10);

  s->SwitchTargetedAds(false);
  // The fallback is the opposite of the expected value here, so a key that was never written fails
  // the check.
  EXPECT_FALSE(Cache::LoadBool(PanelSettings::kTargetedAdsKey, true));
  EXPECT_THAT(consents, ElementsAre(false));
  EXPECT_THAT(privacy, ElementsAre(false));
  s->SwitchDoubleTapToZoom(false);
  EXPECT_THAT(thresholds, ElementsAre(0.2f));
  EXPECT_FALSE(Cache::LoadBool(PanelSettings::kDoubleTapKey, true));

  // Position 1.6 goes to the nearest step, 2, which stands for 120. The save holds the rate itself
  // and not the slider's position.
  s->SlideRefreshRate(1.6f);
  EXPECT_EQ(Cache::LoadInt(PanelSettings::kFrameRateKey, 0), 120);
  EXPECT_THAT(frameRates, ElementsAre(120));
  EXPECT_EQ(s->textRefreshRate->String(), "120 <size=75%>Hz</size>");
  // Read before any time passes, while the pop is still at its start; 0.8 seconds later the label
  // is back at its own size.
  EXPECT_FLOAT_EQ(s->textRefreshRate->GetTransform().LocalScale().x, 2) << "the label pops from twice its size";
  RunFor(0.8);
  EXPECT_FLOAT_EQ(s->textRefreshRate->GetTransform().LocalScale().x, 1);
}

TEST_F(PanelSettingsTest, ChangesMadeInThePanelComeBackWithTheNextLoad) {
  Open();
  s->SlideVolumeSound(3);
  s->SlideVolumeMusic(0);
  s->SwitchVibration(false);
  s->SwitchTargetedAds(false);
  // Closing the panel first makes ApplyLoaded take the path that neither saves nor touches the
  // consent.
  panel->GetObject().SetActive(false);

  GameManager& hub = Wake();
  // The live values are moved away from the saved ones, so the results below can come from the
  // save alone.
  audio->volumeSound = audio->volumeMusic = 1;
  audio->vibrationEnabled = true;
  s->ApplyLoaded(hub);
  EXPECT_FLOAT_EQ(audio->volumeSound, 0.3f);
  EXPECT_FLOAT_EQ(audio->volumeMusic, 0);
  EXPECT_FALSE(audio->vibrationEnabled);
  EXPECT_FALSE(s->toggleTargetedAds->IsOn());
  EXPECT_FLOAT_EQ(s->sliderVolumeSound->Value(), 3);
  EXPECT_FLOAT_EQ(s->sliderRefreshRate->MaxValue(), 1) << "120 is offered only on a display above 100 Hz";
  // No rate was changed in this test, and position 1 stands for 60.
  EXPECT_FLOAT_EQ(s->sliderRefreshRate->Value(), 1);
  // The one entry comes from the switch made while the panel was open.
  EXPECT_THAT(consents, ElementsAre(false)) << "the load changes no consent";
}

TEST(PanelSettingsRules, EachSliderPositionStandsForAFrameRate) {
  struct Case {
    float level;
    int rate;
  };
  // Positions round to the nearest step: 0.4 to 0 and 1.6 to 2. Those outside 0 to 2 fall back to
  // 60, as does NaN, which must be caught before any conversion to an integer because that
  // conversion is undefined.
  for (const auto& [level, rate] : {Case{0, 30}, Case{0.4f, 30}, Case{1, 60}, Case{1.6f, 120}, Case{2, 120},
                                    Case{3, 60}, Case{-1, 60}, Case{NAN, 60}}) {
    EXPECT_EQ(PanelSettings::RefreshRateOf(level), rate) << level;
  }
}

TEST(PanelSettingsRules, TheSupportMailCarriesTheDeviceLinesEscaped) {
  PanelSettings::Info info{.appVersion = "0.1",
                           .deviceModel = "Desktop",
                           .operatingSystem = "Linux 6.1",
                           .supportAddress = "help@example.org"};
  // The space in the support ID checks that inserted values are escaped as well as the fixed text;
  // line breaks become %0A.
  EXPECT_EQ(PanelSettings::SupportMailUrl(info, "A1 B"),
            "mailto:help@example.org?subject=Pawtallow%20Support%20Request&body="
            "The%20information%20below%20is%20anonymous.%20Please%20don%27t%20delete%20it.%0A%0A"
            "Game%20Version%3A%20v0.1%0ASupport%20ID%3A%20A1%20B%0ADevice%20Model%3A%20Desktop%0A"
            "Device%20OS%3A%20Linux%206.1%0A%0A");
  // These escapes use lower-case hex digits, unlike those in the mail. The é turns into two of
  // them because each of its UTF-8 bytes is escaped separately, and the asterisk is left as it is.
  EXPECT_EQ(PanelSettings::EscapeURLCustom("a b+c&d*é"), "a%20b%2bc%26d*%c3%a9");
}

TEST_F(PanelSettingsTest, OpeningReadsTheSignInStateAndASignInWhileOpenRefreshesIt) {
  engine::Object& o = panel->GetObject();
  s->boxLoggedIn = &Control<engine::RectTransform>(o, "BoxLoggedIn").GetObject();
  s->buttonLogIn = &Control<engine::RectTransform>(o, "ButtonLogIn").GetObject();
  engine::Object& board = Control<engine::RectTransform>(o, "ButtonLeaderboard").GetObject();
  // The group's alpha is how the leaderboard button shows its state: kLockedAlpha while signed out
  // and 1 once signed in.
  board.AddComponent<engine::CanvasGroup>();
  board.AddComponent<engine::Button>();
  s->buttonLeaderboard = &board.AddComponent<ButtonAnimate>();
  bool signedIn = false;
  engine::Listeners<> signIns;
  s->hooks.signedIn = [&] { return signedIn; };
  // The subscription is handed back to the panel, which has to hold it while open and let it go on
  // closing.
  s->hooks.subscribeSignIn = [&](std::function<void()> refresh) { return signIns.Subscribe(std::move(refresh)); };

  // The hooks are set before this because opening both reads the sign-in state and subscribes to
  // changes.
  Open();
  EXPECT_TRUE(s->buttonLogIn->ActiveSelf());
  EXPECT_FALSE(s->boxLoggedIn->ActiveSelf());
  EXPECT_FLOAT_EQ(board.GetComponent<engine::CanvasGroup>()->Alpha(), PanelSettings::kLockedAlpha);

  // The flag changes before the listeners are called, since the refresh asks for the state through
  // the hook.
  signedIn = true;
  signIns.Invoke();
  EXPECT_FALSE(s->buttonLogIn->ActiveSelf());
  EXPECT_TRUE(s->boxLoggedIn->ActiveSelf());
  EXPECT_FLOAT_EQ(board.GetComponent<engine::CanvasGroup>()->Alpha(), 1);

  panel->GetObject().SetActive(false);
  signedIn = false;
  signIns.Invoke();  // no longer listened to
  // The box keeps the state from before closing, although signedIn is now false, which shows that
  // the refresh did not run.
  EXPECT_TRUE(s->boxLoggedIn->ActiveSelf());
}

}  // namespace
}  // namespace paw::testing
