// The device's haptics. On the desktop: SDL's rumble on the first game controller, where there is one;
// nothing otherwise. One instance for the life of the app.
#pragma once

namespace platform {

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void LightImpact() = 0;
  // Intensity and sharpness 0..1, duration in seconds.
  virtual void Continuous(float intensity, float sharpness, float seconds) = 0;
};

class DesktopHaptics : public Haptics {
 public:
  DesktopHaptics();
  ~DesktopHaptics() override;
  void LightImpact() override;
  void Continuous(float intensity, float sharpness, float seconds) override;

 private:
  void* controller = nullptr;  // SDL_GameController, opened lazily
};

}  // namespace platform
