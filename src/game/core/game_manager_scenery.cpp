// GameManager's bound scene actions: the hotel shell that fades away, the quit, and a room's indicator
// that fades in.
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/scene/object.h"
#include "game/core/game_manager.h"

namespace paw {

namespace {
constexpr float kShellFadeSeconds = 1;
constexpr float kShellAwaySeconds = 1.5f;  // after the fade has begun
constexpr float kIndicatorFadeSeconds = 1;
}  // namespace

void GameManager::FadeHotelShell() {
  for (engine::Graphic* element : scenery.hotelShellElements)
    if (element != nullptr) engine::Fade(*element, 0, kShellFadeSeconds);
  StartRoutine(PutShellAway(kShellAwaySeconds));
}

engine::Routine GameManager::PutShellAway(float seconds) {
  co_await engine::Seconds(seconds);
  if (scenery.hotelShell != nullptr) scenery.hotelShell->SetActive(false);
}

void GameManager::QuitGame() {
  if (hooks.quitApplication) hooks.quitApplication();
}

void GameManager::FadeGeneratorIndicatorIn(int index) {
  if (hooks.fadeGeneratorIndicatorIn) hooks.fadeGeneratorIndicatorIn(index, kIndicatorFadeSeconds);
}

}  // namespace paw
