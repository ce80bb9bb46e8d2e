/*
 * Runs one card at a time, with the stored callback doubling as the playing flag: Present sets it,
 * Update counts the time, and End clears it on either way out.
 */
#include "game/ui/video_card.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/canvas/text.h"
#include "engine/scene/world.h"
#include "game/ui/panel.h"
#include "game/ui/progress.h"

namespace paw {

// Every placement plays the same card.
void VideoCard::Present([[maybe_unused]] const std::string& placement, std::function<void(bool completed)> finished) {
  if (Playing()) {
    if (finished) finished(false);
    return;
  }
  finished_ = std::move(finished);
  played_ = 0;
  if (panel != nullptr) panel->Show();
  ShowProgress();
}

void VideoCard::Close() {
  if (Playing()) End(false);
}

void VideoCard::Update(float) {
  if (!Playing()) return;
  // Real time: the card plays on while the game's time is slowed or stopped.
  played_ += GetWorld().GetClock().UnscaledDeltaTime();
  ShowProgress();
  if (played_ >= kSeconds) End(true);
}

void VideoCard::OnDestroy() {
  if (detach) detach();
}

void VideoCard::ShowProgress() {
  if (bar != nullptr) bar->SetProgress(std::fmin(played_ / kSeconds, 1.0f));
  // Rounds up, so the count starts at 3 and still reads 1 at 2.5 seconds.
  if (countdown != nullptr) countdown->SetText(fmt::format("{}", static_cast<int>(std::ceil(kSeconds - played_))));
}

void VideoCard::End(bool completed) {
  // Emptied and hidden before the call, so the callback finds Playing false and may present
  // another card, which then stays visible.
  auto finished = std::move(finished_);
  finished_ = nullptr;
  if (panel != nullptr) panel->Hide();
  if (finished) finished(completed);
}

}  // namespace paw
