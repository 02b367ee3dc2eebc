// The operation's clock in a small portrait scene: the count-down and its text, time up with more
// time and with giving up, and a won scene that never times out.

#include "engine/image.h"
#include "engine/text.h"
#include "game_fixture.h"
#include "levels/heart/step_timer.h"

namespace sw {
namespace {

constexpr const char* kScene = R"(orientation: portrait
objects:
  - name: Main Camera
    tag: MainCamera
    position: [0, 0, -10]
    components: [Camera: {size: 6.4}]
  - name: Canvas
    components: [Canvas: {}]
    children:
      - name: TimerBar
        position: [0, 800]
        size: [400, 60]
        components: [GpTimer: {GameOverPanel: Canvas/TimeUp, _gameover: Canvas/GameOverBg}]
        children:
          - name: Fill
            size: [400, 60]
            components: [Image: {type: filled}]
          - name: Time
            size: [200, 60]
            components: [Text: {text: "", fontSize: 30}]
      - name: TimeUp
        scale: 0
        size: [500, 400]
      - name: GameOverBg
        size: [720, 1280]
        components: [Image: {color: [1, 0.3, 0.3, 1]}, Gameover: {pop: Canvas/GameOverBg/GameOverBox, home: Canvas/GameOverBg/Home}]
        children:
          - name: GameOverBox
            scale: 0
            size: [500, 400]
          - name: Home
            active: false
            size: [100, 100]
)";

class StepTimerTest : public testing::GameTest {
 protected:
  void SetUp() override {
    MakeGame();
    LoadScene(kScene);
    timer_ = engine().Find("TimerBar")->Get<GpTimer>();
    Run(0.1f);
  }
  std::string Shown() { return engine().Find("Time")->Get<Text>()->look.text; }
  float Fill() { return engine().Find("Fill")->Get<Image>()->fill_amount(); }
  float TimeUpScale() { return engine().Find("TimeUp")->local_scale.x; }
  float GameOverScale() { return engine().Find("GameOverBox")->local_scale.x; }
  // From the bar's arrival to the open time-up panel: 2.1 s to the first tick, then 200 ticks.
  void RunOutOfTime() {
    timer_->BringBar();
    Run(202.4f, 0.05f);
  }
  GpTimer* timer_ = nullptr;
};

TEST_F(StepTimerTest, CountsDownFromTheBarsArrival) {
  EXPECT_EQ(Shown(), "00 : 00");
  timer_->BringBar();
  Run(2.05f);
  EXPECT_EQ(Shown(), "00 : 00");
  Run(0.1f);
  EXPECT_EQ(Shown(), "03 : 19");
  EXPECT_NEAR(Fill(), 1 - 1.f / 200, 1e-4);
  EXPECT_EQ(TimeUpScale(), 0);
}

TEST_F(StepTimerTest, TimeUpOpensThePanelOnlyAfterTheLastSecond) {
  timer_->BringBar();
  Run(201.9f, 0.05f);
  EXPECT_EQ(Shown(), "00 : 00");
  EXPECT_EQ(TimeUpScale(), 0);
  Run(0.5f);
  EXPECT_NEAR(TimeUpScale(), 1, 1e-3);
}

TEST_F(StepTimerTest, MoreTimeGivesAFullBarOfAMinute) {
  RunOutOfTime();
  timer_->RewardCallBackTimeIncrease();
  Run(0.55f);
  EXPECT_EQ(Shown(), "01 : 00");
  EXPECT_EQ(Fill(), 1);
  Run(1.1f);
  EXPECT_EQ(Shown(), "00 : 59");
  EXPECT_NEAR(Fill(), 1 - 1.f / 60, 1e-4);
  EXPECT_NEAR(TimeUpScale(), 0, 1e-3);
  // And the minute runs out again.
  Run(60.5f, 0.05f);
  EXPECT_NEAR(TimeUpScale(), 1, 1e-3);
  EXPECT_EQ(GameOverScale(), 0);
}

TEST_F(StepTimerTest, GivingUpShowsTheGameOverPanelOnceWithItsHomeButton) {
  RunOutOfTime();
  timer_->ClickCancel();
  Run(0.1f);
  timer_->ClickCancel();  // a second tap while the panel closes
  Run(0.8f);
  EXPECT_NEAR(TimeUpScale(), 0, 1e-3);
  EXPECT_NEAR(GameOverScale(), 1, 1e-3);
  EXPECT_TRUE(engine().Find("Home")->active());
  // The alarm light blinks on and off.
  auto* light = engine().Find("GameOverBg")->Get<Image>();
  float lowest = 1, highest = 0;
  for (int i = 0; i < 40; ++i) {
    Run(0.05f);
    lowest = std::min(lowest, light->cross_fade_alpha());
    highest = std::max(highest, light->cross_fade_alpha());
  }
  EXPECT_LT(lowest, 0.1f);
  EXPECT_GT(highest, 0.9f);
}

// The pause popup freezes the game: the operation's clock must not run out behind it.
TEST_F(StepTimerTest, StandsStillWhileTheGameIsPaused) {
  timer_->BringBar();
  Run(5.15f);
  EXPECT_EQ(Shown(), "03 : 16");
  engine().time().scale = 0;
  Run(30, 0.05f);
  EXPECT_EQ(Shown(), "03 : 16");
  engine().time().scale = 1;
  Run(1);
  EXPECT_EQ(Shown(), "03 : 15");
}

TEST_F(StepTimerTest, NoTimeUpOnceTheBarIsTakenBack) {
  for (float after : {0.5f, 5.f}) {  // before and after the clock has started
    SCOPED_TRACE(after);
    SetUp();
    timer_->BringBar();
    Run(after);
    timer_->BarBack();
    Run(210, 0.05f);
    EXPECT_EQ(TimeUpScale(), 0);
  }
}

}  // namespace
}  // namespace sw
