#include "platform/frame_pacer.h"

#include <thread>

namespace sw {
namespace {

using Clock = std::chrono::steady_clock;

// The system's sleep may overshoot by a fraction of a millisecond: sleep to just short of the
// time, then yield until it comes.
void SleepUntil(Clock::time_point when) {
  constexpr auto kSpin = std::chrono::microseconds(500);
  if (when - Clock::now() > kSpin) std::this_thread::sleep_until(when - kSpin);
  while (Clock::now() < when) std::this_thread::yield();
}

}  // namespace

FramePacer::FramePacer(int fps)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 60)))) {
  Reset();
}

void FramePacer::Reset() {
  last_ = Clock::now();
  due_ = last_ + period_;
}

float FramePacer::Wait() {
  const Clock::time_point now = Clock::now();
  if (now < due_) {
    SleepUntil(due_);
    due_ += period_;
  } else {
    // A frame a little late keeps the schedule (the next one is shorter); one that missed a
    // whole period starts a new schedule instead of rushing to catch up.
    due_ = now - due_ < period_ ? due_ + period_ : now + period_;
  }
  const Clock::time_point start = Clock::now();
  const float seconds = std::chrono::duration<float>(start - last_).count();
  last_ = start;
  return seconds;
}

}  // namespace sw
