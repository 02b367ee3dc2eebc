// Frames held to the target rate by sleeping, without vsync.

#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace sw {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(FramePacer, NeverRunsFasterThanTheRate) {
  FramePacer pacer(100);
  const auto start = Clock::now();
  double measured = 0;
  for (int frame = 0; frame < 30; ++frame) measured += pacer.Wait();
  const double elapsed = SecondsSince(start);
  EXPECT_GE(elapsed, 0.3 - 0.001);
  // Frames are measured end to end: together they cover the time that went by.
  EXPECT_NEAR(measured, elapsed, 0.002);
  // Late wake-ups are made up for by the schedule, not added up (a loaded machine may still
  // add a little).
  EXPECT_LT(elapsed, 0.36);
}

TEST(FramePacer, AfterAStallItDoesNotRushToCatchUp) {
  FramePacer pacer(100);
  pacer.Wait();
  std::this_thread::sleep_for(std::chrono::milliseconds(45));
  EXPECT_GT(pacer.Wait(), 0.045f);
  EXPECT_GT(pacer.Wait(), 0.0095f) << "the frame after a stall came at once";

  // After a pause the next frame does not count the time away.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  pacer.Reset();
  EXPECT_LT(pacer.Wait(), 0.03f);
}

}  // namespace
}  // namespace sw
