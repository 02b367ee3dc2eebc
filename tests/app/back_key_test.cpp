// The back key's exit popup and the pause popup: a freeze that is still pending is called off by
// No and Resume, and Home never leaves the next scene frozen.

#include "shell/back_key.h"

#include "engine/input.h"
#include "game_fixture.h"

namespace sw {
namespace {

constexpr const char* kLevelUi = R"(
orientation: landscape
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {}]
  - prefab: shared/level_hud
  - prefab: shared/exit_popup
)";

class BackKeyTest : public testing::GameTest {
 protected:
  void SetUp() override {
    MakeGame();
    LoadScene(kLevelUi);
    Run(3.1f);  // the back key wakes 3 s after the scene starts
  }
  void Back() {
    engine().input().KeyDown(Key::kBack);
    engine().Step(1.f / 60);
    engine().input().KeyUp(Key::kBack);
  }
  Exit& exit() { return *engine().FindObjectOfType<Exit>(); }
  Pause& pause() { return *engine().FindObjectOfType<Pause>(); }
};

TEST_F(BackKeyTest, BackFreezesTheGameAndNoThawsIt) {
  Back();
  EXPECT_NE(engine().Find("ExitPopup"), nullptr);
  Run(0.3f);
  EXPECT_EQ(engine().time().scale, 0);
  exit().NoClick();
  EXPECT_EQ(engine().time().scale, 1);
  Run(0.3f);
  EXPECT_EQ(engine().Find("ExitPopup"), nullptr);
}

TEST_F(BackKeyTest, NoBeforeTheFreezeCallsItOff) {
  Back();
  Run(0.05f);
  exit().NoClick();
  Run(1.f);
  EXPECT_EQ(engine().time().scale, 1);
}

TEST_F(BackKeyTest, ResumeBeforeThePauseFreezeCallsItOff) {
  pause().PauseClicked();
  Run(0.1f);
  pause().ResumeClick();
  Run(1.f);
  EXPECT_EQ(engine().time().scale, 1);
  EXPECT_FALSE(Exit::stopExitPopUp);
}

TEST_F(BackKeyTest, NoOverThePausePopupKeepsTheGamePaused) {
  pause().PauseClicked();
  Run(0.5f);
  EXPECT_EQ(engine().time().scale, 0);
  Back();
  Run(0.3f);
  exit().NoClick();
  Run(0.6f);
  EXPECT_EQ(engine().time().scale, 0);
  EXPECT_EQ(engine().Find("ExitPopup"), nullptr);
  pause().ResumeClick();
  EXPECT_EQ(engine().time().scale, 1);
}

TEST_F(BackKeyTest, BackKeyWaitsAfterASceneChange) {
  Exit::stopAtLoading = true;
  LoadScene(kLevelUi, "Again");
  Run(1.f);
  Back();
  EXPECT_EQ(engine().Find("ExitPopup"), nullptr);
  Run(2.2f);
  Back();
  EXPECT_NE(engine().Find("ExitPopup"), nullptr);
}

}  // namespace
}  // namespace sw
