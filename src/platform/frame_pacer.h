#pragma once
// Holds frames to the target rate, with or without vsync.

#include <chrono>

namespace sw {

/// Sleeps each frame until its time comes, and measures how long frames take.
class FramePacer {
 public:
  explicit FramePacer(int fps);

  /// Waits until the next frame is due and returns the real seconds since the previous one.
  float Wait();
  /// Starts counting afresh (after a pause), so that the next frame does not cover the pause.
  void Reset();

 private:
  using Clock = std::chrono::steady_clock;
  Clock::duration period_;
  Clock::time_point due_;
  Clock::time_point last_;
};

}  // namespace sw
