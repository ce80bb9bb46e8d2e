/*
 * Turns a source's running seconds into capped and scaled frame times, with wall time kept on a
 * separate path. BeginFrame computes the frame values once, so they stay the same until it is
 * called again.
 */
#include "engine/time/clock.h"

#include <ctime>

#include <algorithm>

namespace engine {

double RealClockSource::Seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

RealClockSource::RealClockSource(std::optional<WallTime> startAt) {
  if (startAt) offset_ = *startAt - std::chrono::system_clock::now();
}

WallTime RealClockSource::NowUtc() { return std::chrono::system_clock::now() + offset_; }

void VirtualClockSource::Advance(double seconds) {
  seconds_ += seconds;
  wall_ += std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(seconds));
}

void VirtualClockSource::MoveWall(double seconds) {
  wall_ += std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(seconds));
}

Clock::Clock(ClockSource& source) : source_(&source) {}

void Clock::BeginFrame() {
  double now = source_->Seconds();
  double elapsed = started_ ? now - lastSeconds_ : 0.0;
  started_ = true;
  lastSeconds_ = now;
  // The lower bound turns a source that steps back into a frame of 0. Time above the cap is
  // dropped, not carried over, since lastSeconds_ has already moved on: at the defaults a 2 s
  // stall adds a third of a second.
  unscaledDeltaTime_ = static_cast<float>(std::clamp(elapsed, 0.0, static_cast<double>(maximumDeltaTime_)));
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  time_ += deltaTime_;
  unscaledTime_ += unscaledDeltaTime_;
  ++frameCount_;
}

std::chrono::seconds Clock::LocalOffset(WallTime at) const {
  if (fixedOffset_) return *fixedOffset_;
  std::time_t t = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&t, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

WallTime Clock::NowLocal() const {
  WallTime utc = NowUtc();
  return utc + LocalOffset(utc);
}

}  // namespace engine
