// Game and real time, delayed calls and routines.

#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine_fixture.h"

namespace sw {
namespace {

// Checks how routines and delayed calls follow game time, real time and the state of their object.
// The tests get a Timer from Make, start its routines or schedule Ping, let frames pass with Run,
// then compare its counters. Copies of a routine share those counters, so two running copies of
// Count raise ticks twice as fast.
class Timer : public Component {
 public:
  Routine Count(float step) {
    // Has no end of its own, so it goes on until Stop or hiding the object ends it. The first
    // count comes before any wait, which shows that Run enters the body at once.
    ++started;
    while (true) {
      co_await Seconds(step);
      ++ticks;
    }
  }
  Routine CountReal() {
    co_await RealSeconds(1);
    ++real_ticks;
  }
  Routine HideSelfThenWait() {
    object().SetActive(false);
    ++after_hide;  // runs on to the next wait
    co_await NextFrame();
    ++after_wait;
  }
  Routine Outer() {
    co_await Inner();
    ++outer_done;
  }
  Routine Inner() {
    co_await Seconds(0.5f);
    ++inner_done;
  }
  void Ping() { ++pings; }

  int started = 0, ticks = 0, real_ticks = 0, after_hide = 0, after_wait = 0, pings = 0;
  int outer_done = 0, inner_done = 0;
};

class TimeTest : public testing::EngineTest {
 protected:
  Timer& Make() {
    Engine& engine = Start({{"Main", "objects:\n  - name: T\n    components: [Timer: {}]\n"}},
                           [](Registry& r) { r.Add<Timer>("Timer"); });
    engine.Step(0.02f);
    return *engine.Find("T")->Get<Timer>();
  }
};

TEST_F(TimeTest, RoutineRunsAtOnceAndStopsByMethodForAllCopies) {
  Timer& timer = Make();
  timer.Run(&Timer::Count, 0.5f);
  timer.Run(&Timer::Count, 0.5f);
  EXPECT_EQ(timer.started, 2) << "runs at once up to its first wait";
  Run(1.01f);
  EXPECT_EQ(timer.ticks, 4);
  timer.Stop(&Timer::Count);
  // A copy that survived Stop would tick at 1.5 and 2.0 seconds.
  Run(1.f);
  EXPECT_EQ(timer.ticks, 4);
}

TEST_F(TimeTest, FrozenGameTimeHoldsGameWaitsButNotRealOnes) {
  Timer& timer = Make();
  engine_->time().scale = 0;
  timer.Run(&Timer::Count, 0.5f);
  timer.Run(&Timer::CountReal);
  timer.After(0.2f, &Timer::Ping);
  Run(2.f);
  EXPECT_EQ(timer.ticks, 0);
  EXPECT_EQ(timer.pings, 0);
  EXPECT_EQ(timer.real_ticks, 1);
  engine_->time().scale = 2;
  // At double speed this is one game second: Count ticks at 0.5 and 1.0, and Ping fires at 0.2.
  Run(0.5f);
  EXPECT_EQ(timer.ticks, 2);
  EXPECT_EQ(timer.pings, 1);
}

TEST_F(TimeTest, HidingEndsRoutinesButNotDelayedCalls) {
  Timer& timer = Make();
  timer.Run(&Timer::Count, 0.1f);
  timer.After(0.5f, &Timer::Ping);
  timer.object().SetActive(false);
  Run(1.f);
  EXPECT_EQ(timer.ticks, 0);
  EXPECT_EQ(timer.pings, 1);
}

TEST_F(TimeTest, RoutineThatHidesItsOwnObjectRunsOnToItsNextWait) {
  Timer& timer = Make();
  timer.Run(&Timer::HideSelfThenWait);
  Run(0.5f);
  EXPECT_EQ(timer.after_hide, 1);
  EXPECT_EQ(timer.after_wait, 0);
}

TEST_F(TimeTest, AwaitedRoutineRunsAsAChild) {
  Timer& timer = Make();
  timer.Run(&Timer::Outer);
  Run(0.4f);
  EXPECT_EQ(timer.inner_done, 0);
  Run(0.2f);
  EXPECT_EQ(timer.inner_done, 1);
  EXPECT_EQ(timer.outer_done, 1);
}

TEST_F(TimeTest, RepeatingCallsAndCancel) {
  Timer& timer = Make();
  timer.Every(0.5f, 2.f, &Timer::Ping);
  Run(4.6f);
  EXPECT_EQ(timer.pings, 3);  // at 0.5, 2.5 and 4.5
  EXPECT_TRUE(timer.IsPending(&Timer::Ping));
  timer.Cancel(&Timer::Ping);
  EXPECT_FALSE(timer.IsPending(&Timer::Ping));
  // The next call was due at 6.5 seconds and this runs to 7.6, so one left behind would show.
  Run(3.f);
  EXPECT_EQ(timer.pings, 3);
}

TEST_F(TimeTest, LongFrameIsCapped) {
  Make();
  // Make has already stepped a frame, so the clock isn't at zero and only the difference counts.
  const float before = engine_->time().time;
  engine_->Step(5.f);
  EXPECT_FLOAT_EQ(engine_->time().time - before, Time::kMaxFrame);
}

}  // namespace
}  // namespace sw
