// Every button of the main screen answers a finger with motion and the button sound, played into OpenAL's
// loopback device.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/audio/sound_manifest.h"
#include "engine/canvas/controls.h"
#include "engine/input/touch.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/audio_manager_scene.h"
#include "game/presentation/audio_manager_source.h"
#include "game/ui/panel.h"
#include "scenes/hud/main_screen.h"
#include "screen_fixture.h"

namespace paw::testing {
namespace {

class PressTest : public ScreenTest {
 protected:
  PressTest()
      : audio(std::make_unique<engine::Audio>(engine::Audio::OpenLoopback({.assetDir = PAWTALLOW_ASSET_DIR}, kRate))) {}
  // The sources go before the device they play on.
  ~PressTest() override { world.reset(); }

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
  }

  static constexpr int kRate = 44100;
  std::unique_ptr<engine::Audio> audio;
  AudioManager* manager = nullptr;
  hud::MainScreen screen;
};

TEST_F(PressTest, EveryButtonOfTheMainScreenMovesAndSounds) {
  ui->Show(screen.panelInGame);
  RunFor(0.5);
  canvas->Refresh();
  int pressed = 0;
  double now = 10;
  for (engine::Selectable* control : engine::Selectable::All()) {
    auto* button = dynamic_cast<engine::Button*>(control);
    if (button == nullptr || !button->IsInteractable()) continue;
    for (SoundSource* source : manager->effectSounds) source->Stop();
    const glm::vec2 at = control->Rect().WorldBounds().Center();
    events.HandlePointer({engine::PointerEvent::Kind::Down, 0, at}, now);
    RunFor(0.1);
    EXPECT_GT(control->GetTransform().LocalScale().x, 1.02f) << control->GetObject().Name() << " moves";
    events.HandlePointer({engine::PointerEvent::Kind::Up, 0, at}, now + 0.1);
    EXPECT_TRUE(manager->effectSounds[1]->IsPlaying()) << control->GetObject().Name() << " sounds";
    RunFor(0.3);
    now += 1;
    ++pressed;
  }
  EXPECT_EQ(pressed, 15) << "two currency pills, eight round buttons and tabs, five in the dock";
}

}  // namespace
}  // namespace paw::testing
