// Every button of the settings, welcome-back and rating panels answers a finger with motion and a click,
// and every switch slides its knob and clicks, played into OpenAL's loopback device.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/sound_manifest.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/scroll_rect.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/audio_manager_scene.h"
#include "game/presentation/audio_manager_source.h"
#include "game/ui/panel.h"
#include "game/ui/panel_settings.h"
#include "scenes/hud/main_screen.h"
#include "scenes/kit/screen_fixture.h"
#include "scenes/panels/popup_panels.h"
#include "scenes/panels/settings_panel.h"

namespace paw::testing {
namespace {

class PanelPressTest : public ScreenTest {
 protected:
  static constexpr int kRate = 44100;
  static constexpr int kClickSource = 1;  // the button sounds' source

  PanelPressTest()
      : audio(std::make_unique<engine::Audio>(engine::Audio::OpenLoopback({.assetDir = PAWTALLOW_ASSET_DIR}, kRate))) {}
  ~PanelPressTest() override { world.reset(); }

  void SetUp() override {
    ScreenTest::SetUp();
    auto manifest = engine::ReadSoundManifest(std::filesystem::path(PAWTALLOW_ASSET_DIR) / "audio" / "sounds.json");
    ASSERT_TRUE(manifest.has_value());
    {
      engine::WakeHold hold(*world);
      engine::Object& object = ActiveScene().CreateObject("Audio Manager");
      manager = &object.AddComponent<AudioManager>();
      BuildAudioSources(*manager, *audio, *manifest);
    }
    screen = hud::BuildMainScreen(canvas->GetObject(), *ui, {});
    settings = &panels::BuildSettingsPanel(canvas->GetObject(), *ui, {.audio = manager});
    panels::BuildWelcomePanel(canvas->GetObject(), *ui, nullptr, nullptr);
    panels::BuildRatePanel(canvas->GetObject(), *ui, nullptr);
  }

  // Presses every button and switch of the panel that a finger can reach where it stands (reopening the
  // panel when a press closed it); returns how many.
  int PressAll(Panel* panel, float listPosition = 1) {
    int pressed = 0;
    ui->Show(panel);
    RunFor(0.6);
    // The controls of the open panel (closed ones are not listed), taken before a press can close it.
    const std::vector<engine::Selectable*> controls(engine::Selectable::All().begin(), engine::Selectable::All().end());
    for (engine::Selectable* control : controls) {
      if (!control->GetObject().IsChildOf(panel->GetObject())) continue;
      const bool isSwitch = dynamic_cast<engine::Toggle*>(control) != nullptr;
      if (dynamic_cast<engine::Button*>(control) == nullptr && !isSwitch) continue;
      if (!panel->IsOpen()) {
        ui->Show(panel);
        RunFor(0.6);
      }
      settings->scrollRect->SetVerticalNormalizedPosition(listPosition);
      canvas->Refresh();
      const glm::vec2 at = control->Rect().WorldBounds().Center();
      if (!control->IsInteractable() || !Visible(at)) continue;
      for (SoundSource* source : manager->effectSounds) source->Stop();
      engine::RectTransform* knob = isSwitch ? engine::RectOf(*control->GetObject().Find("Knob")) : nullptr;
      const float knobBefore = knob ? knob->AnchoredPosition().x : 0;
      events.HandlePointer({engine::PointerEvent::Kind::Down, 0, at}, now);
      RunFor(0.1);
      if (!isSwitch) {
        EXPECT_GT(control->GetTransform().LocalScale().x, 1.02f) << control->GetObject().Name() << " moves";
      }
      events.HandlePointer({engine::PointerEvent::Kind::Up, 0, at}, now + 0.1);
      EXPECT_TRUE(manager->effectSounds[kClickSource]->IsPlaying()) << control->GetObject().Name() << " sounds";
      RunFor(0.3);
      if (isSwitch) {
        EXPECT_NE(knob->AnchoredPosition().x, knobBefore) << control->GetObject().Name() << " slides";
      }
      now += 1;
      ++pressed;
      reached.insert(control);
    }
    return pressed;
  }

  // Inside the screen, and inside the list when the point is on the settings panel.
  bool Visible(glm::vec2 at) const {
    const engine::Rect view = settings->scrollRect->Viewport().WorldBounds();
    return at.y > 0 && at.y < kit::kScreenHeight && (!settings->IsOpen() || view.Contains(at) || at.y < view.min.y);
  }

  std::unique_ptr<engine::Audio> audio;
  AudioManager* manager = nullptr;
  hud::MainScreen screen;
  PanelSettings* settings = nullptr;
  double now = 10;
  std::set<engine::Selectable*> reached;
};

TEST_F(PanelPressTest, EveryButtonAndSwitchOfTheSettingsMovesAndSounds) {
  PressAll(ui->panelSettings, 1);  // the list at its top...
  PressAll(ui->panelSettings, 0);  // ... and at its end
  // Signed out, the scores and awards buttons are locked.
  EXPECT_EQ(reached.size(), 9u)
      << "the close button, four switches, sign-in, copy, help and privacy, each at least once";
}

TEST_F(PanelPressTest, EveryButtonOfTheWelcomeBackAndRatingPanelsMovesAndSounds) {
  EXPECT_EQ(PressAll(ui->panelWelcome), 2);
  EXPECT_EQ(PressAll(ui->panelRate), 3);
}

}  // namespace
}  // namespace paw::testing
