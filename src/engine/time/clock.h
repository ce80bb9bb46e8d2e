// The game's one clock. A ClockSource supplies monotonic real seconds and the wall clock; the app uses
// the machine's, the driver and the tests a virtual one that they move themselves. The Clock turns
// the source into frame times once a frame and lives as long as the World that owns it.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

using WallTime = std::chrono::system_clock::time_point;

class ClockSource {
 public:
  virtual ~ClockSource() = default;
  // Monotonic seconds from an arbitrary origin.
  virtual double Seconds() = 0;
  // The wall clock in UTC.
  virtual WallTime NowUtc() = 0;
};

class RealClockSource : public ClockSource {
 public:
  // With a start time, the wall clock reads that time now and runs on from it (for a given "now").
  explicit RealClockSource(std::optional<WallTime> startAt = std::nullopt);
  double Seconds() override;
  WallTime NowUtc() override;

 private:
  WallTime::duration offset_{};
};

// Moves only when told: Advance for the passing of frames, MoveWall for time away from the app
// (the wall clock jumps, the monotonic seconds do not).
class VirtualClockSource : public ClockSource {
 public:
  explicit VirtualClockSource(WallTime start = WallTime{} + std::chrono::hours(24 * 365 * 56)) : wall_(start) {}
  double Seconds() override { return seconds_; }
  WallTime NowUtc() override { return wall_; }
  void Advance(double seconds);
  void MoveWall(double seconds);
  void SetWall(WallTime now) { wall_ = now; }

 private:
  double seconds_ = 0;
  WallTime wall_;
};

class Clock {
 public:
  // Unity-like default: a frame never counts for more than a third of a second.
  static constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f;

  explicit Clock(ClockSource& source);

  // Reads the source and starts a new frame. The first frame has a delta time of 0.
  void BeginFrame();

  // Scaled seconds of this frame (capped, times the time scale).
  float DeltaTime() const { return deltaTime_; }
  // Seconds of this frame before the time scale (still capped).
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Sums of the frame times since the clock began.
  double Time() const { return time_; }
  double UnscaledTime() const { return unscaledTime_; }
  // Frames begun so far; the first frame is frame 1.
  uint64_t FrameCount() const { return frameCount_; }

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  float MaximumDeltaTime() const { return maximumDeltaTime_; }
  void SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }

  WallTime NowUtc() const { return source_->NowUtc(); }
  // The local wall clock, expressed as a time point whose UTC fields are the local fields (so it
  // formats with gmtime and compares by local calendar days).
  WallTime NowLocal() const;
  // The local zone's offset from UTC at a given moment; a fixed one can be set for tests.
  std::chrono::seconds LocalOffset(WallTime at) const;
  void SetLocalOffset(std::optional<std::chrono::seconds> offset) { fixedOffset_ = offset; }

  ClockSource& Source() const { return *source_; }

 private:
  ClockSource* source_;
  double lastSeconds_ = 0;
  bool started_ = false;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  uint64_t frameCount_ = 0;
  float timeScale_ = 1;
  float maximumDeltaTime_ = kDefaultMaximumDeltaTime;
  std::optional<std::chrono::seconds> fixedOffset_;
};

}  // namespace engine
