// The back key's exit popup and the pause popup: a freeze that is still pending is called off by
// No and Resume, and Home never leaves the next scene frozen.

#include "shell/back_key.h"

#include "engine/input.h"
#include "game_fixture.h"
#include "shell/panels.h"
#include "shell/well_done.h"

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

// The end of a level with its well-done panel over the pause and the back key.
class LevelEndTest : public BackKeyTest {
 protected:
  void SetUp() override {
    MakeGame();
    LoadScene(std::string(kLevelUi) + "  - prefab: shared/well_done_panel\n");
    Run(3.1f);
  }
  void ShowWellDone() { engine().Find("WellDonePanel")->Get<PanelAnimation>()->AnimatePanel(); }
  /// The panel is tapped once it is up, and the level leads on to the loading scene.
  void ExpectItLeadsOn() {
    Run(1.f);
    ASSERT_NE(engine().FindObjectOfType<WellDone>(), nullptr);
    engine().FindObjectOfType<WellDone>()->Tap();
    Run(1.5f);
    EXPECT_EQ(engine().scene_name(), "LoadingScene");
  }
};

// A pause or a back key just before the level's end, or a back key while its panel is up, would
// otherwise freeze the game under the panel, where neither Resume nor No can be reached.
TEST_F(LevelEndTest, PauseJustBeforeTheEndIsCalledOff) {
  pause().PauseClicked();
  Run(0.05f);
  ShowWellDone();
  Run(1.5f);  // the popup has had its time to go
  EXPECT_EQ(engine().time().scale, 1);
  EXPECT_EQ(engine().Find("LevelHud/PausePopup/Popup"), nullptr);
  ExpectItLeadsOn();
}

TEST_F(LevelEndTest, BackKeyJustBeforeTheEndIsCalledOff) {
  Back();
  Run(0.05f);
  ShowWellDone();
  Run(1.f);
  EXPECT_EQ(engine().time().scale, 1);
  EXPECT_EQ(engine().Find("ExitPopup"), nullptr);
  ExpectItLeadsOn();
}

TEST_F(LevelEndTest, BackKeyOverTheWellDonePanelDoesNotFreezeIt) {
  ShowWellDone();
  Run(1.f);
  Back();
  Run(0.5f);
  EXPECT_EQ(engine().time().scale, 1);
  ExpectItLeadsOn();
}

}  // namespace
}  // namespace sw
