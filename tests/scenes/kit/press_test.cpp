// Every button of the main screen, and every other control of the kit, answers a finger with motion and
// the button sound, played into OpenAL's loopback device.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/audio/sound_manifest.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/input_field.h"
#include "engine/input/touch.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/audio_manager_scene.h"
#include "game/presentation/audio_manager_source.h"
#include "game/ui/panel.h"
#include "scenes/hud/main_screen.h"
#include "screen_fixture.h"

namespace paw::testing {
namespace {

// Plays the main screen and a panel of kit controls by hand: the fixture adds an audio manager
// with its sources and builds the screen, then the tests send finger down and up through the event
// system and run the world's clock between them to see the motion and the sound. The device is a
// member of the fixture while the sources live in the world, which the destructor therefore resets
// first.
class PressTest : public ScreenTest {
 protected:
  PressTest()
      : audio(std::make_unique<engine::Audio>(engine::Audio::OpenLoopback({.assetDir = PAWTALLOW_ASSET_DIR}, kRate))) {}
  // The sources go before the device they play on.
  ~PressTest() override { world.reset(); }

  void SetUp() override {
    ScreenTest::SetUp();
    auto manifest = engine::ReadSoundManifest(std::filesystem::path(PAWTALLOW_ASSET_DIR) / "audio" / "sounds.json");
    // A fatal failure here leaves SetUp before the manifest is dereferenced, and the test body
    // does not run.
    ASSERT_TRUE(manifest.has_value());
    {
      // The hold spans both adding the manager and building its sources, and ends with this block,
      // before the screen is built.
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
  // Pointer times are given by hand, apart from the world's clock: the first button goes down at
  // 10 and up at 10.1, the second at 11 and 11.1.
  double now = 10;
  for (engine::Selectable* control : engine::Selectable::All()) {
    auto* button = dynamic_cast<engine::Button*>(control);
    if (button == nullptr || !button->IsInteractable()) continue;
    // Silence first, or the sound of the button before could still be playing and pass the check
    // for this one.
    for (SoundSource* source : manager->effectSounds) source->Stop();
    // Taken once, before the press changes the control's scale, so that the finger lifts exactly
    // where it went down.
    const glm::vec2 at = control->Rect().WorldBounds().Center();
    events.HandlePointer({engine::PointerEvent::Kind::Down, 0, at}, now);
    RunFor(0.1);
    EXPECT_GT(control->GetTransform().LocalScale().x, 1.02f) << control->GetObject().Name() << " moves";
    events.HandlePointer({engine::PointerEvent::Kind::Up, 0, at}, now + 0.1);
    // No time runs between the release and this check, so the sound must have started by the
    // release itself.
    EXPECT_TRUE(manager->effectSounds[1]->IsPlaying()) << control->GetObject().Name() << " sounds";
    RunFor(0.3);
    now += 1;
    ++pressed;
  }
  // The count keeps the loop from passing by skipping buttons: 2 + 8 + 5 = 15.
  EXPECT_EQ(pressed, 15) << "two currency pills, eight round buttons and tabs, five in the dock";
}

TEST_F(PressTest, TheSwitchSliderFieldAndDropdownSinkAndSound) {
  Panel& panel = MakePanel(canvas->GetObject(), "PanelControls");
  panel.animationsShow = Panel::FadeInAnimations();
  panel.animationsHide = Panel::FadeOutAnimations();
  engine::Object& o = panel.GetObject();
  engine::Toggle& toggle = kit::Switch(o, "Switch", kit::Centre({200, 1500}, {150, 70}), false, nullptr);
  engine::Slider& slider = kit::PawSlider(o, "Slider", kit::Centre({540, 1300}, {400, 36}), 0.5f, nullptr);
  engine::InputField& field = kit::Field(o, "Field", kit::Centre({540, 1100}, {440, 90}), "Name", nullptr);
  engine::Dropdown& dropdown =
      kit::DropdownBox(o, "Breed", kit::Centre({540, 900}, {440, 90}), {"Corgi", "Beagle"}, 0, nullptr);
  panel.Show();
  RunFor(0.5);
  canvas->Refresh();
  struct Case {
    const char* name;
    engine::Selectable* control;
    engine::Shape* sinks;  // the face that goes down while pressed
    glm::vec2 at;
    bool soundOnDown;  // the switch sounds as it turns, on the click
  };
  // Without a path the control's own object is the face; a path that finds nothing gives null,
  // which the loop reports under the case's name.
  auto face = [](engine::Object& object, const char* path) {
    engine::Object* found = path ? object.Find(path) : &object;
    return found ? found->GetComponent<engine::Shape>() : nullptr;
  };
  const Case cases[] = {
      {"switch", &toggle, face(toggle.GetObject(), nullptr), {200, 1500}, false},
      {"slider", &slider, face(slider.GetObject(), "Handle/Knob"), slider.Rect().WorldBounds().Center(), true},
      {"field", &field, face(field.GetObject(), nullptr), {540, 1100}, true},
      {"dropdown", &dropdown, face(dropdown.GetObject(), "Arrow"), {540, 900}, true},
  };
  double now = 10;
  for (const Case& c : cases) {
    ASSERT_NE(c.sinks, nullptr) << c.name;
    for (SoundSource* source : manager->effectSounds) source->Stop();
    events.HandlePointer({engine::PointerEvent::Kind::Down, 0, c.at}, now);
    RunFor(0.1);
    EXPECT_GT(c.sinks->Pressed(), 0.9f) << c.name << " sinks";
    // An exact match: the switch must still be silent while held, and the other three must already
    // sound.
    EXPECT_EQ(manager->effectSounds[1]->IsPlaying(), c.soundOnDown) << c.name;
    events.HandlePointer({engine::PointerEvent::Kind::Up, 0, c.at}, now + 0.1);
    EXPECT_TRUE(manager->effectSounds[1]->IsPlaying()) << c.name << " sounds";
    RunFor(0.3);
    EXPECT_LT(c.sinks->Pressed(), 0.05f) << c.name << " comes back up";
    now += 1;
  }
  // The switch began off and the dropdown closed, so one tap each leaves them on and expanded.
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(dropdown.IsExpanded());
  // The dropdown's tap may still be sounding, so it is stopped before the value goes from 0 to 1.
  for (SoundSource* source : manager->effectSounds) source->Stop();
  dropdown.SetValue(1);
  EXPECT_TRUE(manager->effectSounds[1]->IsPlaying()) << "choosing an option sounds";
}

}  // namespace
}  // namespace paw::testing
