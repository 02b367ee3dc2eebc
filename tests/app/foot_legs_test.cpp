// The clinic's two-leg levels: the swap, and the level end with what it records.

#include "engine/prefs.h"
#include "engine/tween_components.h"
#include "foot/legs_swipe.h"
#include "foot_scene_parts.h"
#include "game_fixture.h"

namespace sw {
namespace {

using foot::ManagerLegsSwipe;

// The right leg and its tools start hidden, so the left side is the one shown first. `body_x`
// places the body whose side the swap changes.
std::string Scene(float body_x) {
  return R"(objects:
  - name: Manager
    components:
      - ManagerLegsSwipe: {leftLeg: Left, rightLeg: Right, leftLegTools: LeftTools,
                           rightLegTools: RightTools, GO_DonePopUp: Done, setPref: foot_played}
  - name: Left
  - name: Right
    position: [-518, 0]
    active: false
  - name: LeftTools
  - name: RightTools
    active: false
  - name: Body
    position: [)" +
         std::to_string(body_x) + R"(, 1]
    components: [SlideCharacter: {}]
)" + testing::kDonePanel;
}

class FootLegsTest : public testing::GameTest {
 protected:
  void SetUp() override { MakeGame(); }
  // Loads the level under `name`, which matters because the unlocking of levels depends on the
  // scene's name. The short run lets the components start before the instance is used; the
  // reference belongs to this load, so a new load needs a new call.
  ManagerLegsSwipe& Load(const std::string& name = "Test", float body_x = -3) {
    LoadScene(Scene(body_x), name);
    Run(0.05f);
    return *ManagerLegsSwipe::_instance;
  }
  // Find gives null for a hidden object, so a mistyped name would also read as not shown.
  bool Shown(const char* name) { return engine().Find(name) != nullptr; }
  bool DoneShown() {
    // The overlay starts inactive and a path search would not find it, so it is fetched through
    // its active parent.
    return engine().Find("Done")->FindChild("Overlay")->Get<PanelTween>()->is_open();
  }
};

TEST_F(FootLegsTest, ASwapShowsTheOtherLegAndItsToolsAfterHalfASecondAndASecondAskIsIgnored) {
  ManagerLegsSwipe& legs = Load();
  legs.Move();
  Run(0.2f);
  legs.Move();  // still sliding
  EXPECT_FALSE(Shown("LeftTools"));
  EXPECT_FALSE(Shown("RightTools"));
  // Now 0.55 s after the first call. Had the second call restarted the slide, it would end only at
  // 0.7 s and the checks below would fail.
  Run(0.35f);
  EXPECT_FALSE(Shown("Left"));
  EXPECT_TRUE(Shown("Right"));
  EXPECT_TRUE(Shown("RightTools"));
  EXPECT_EQ(legs.orientation(), ManagerLegsSwipe::Orientation::Right);
  // The body changes sides by mirroring its x: from -3 to 3.
  EXPECT_NEAR(engine().Find("Body")->position().x, 3, 1e-3);
  // Back again: each leg stands where it stood at the start.
  legs.Move();
  Run(0.6f);
  EXPECT_TRUE(Shown("LeftTools"));
  EXPECT_NEAR(engine().Find("Left")->local_position.x, 0, 1e-3);
  engine().Find("Manager")->Get<ManagerLegsSwipe>()->Move();
  Run(0.6f);
  EXPECT_NEAR(engine().Find("Right")->local_position.x, 0, 1e-3);
}

TEST_F(FootLegsTest, ABodyInTheMiddleStaysPut) {
  ManagerLegsSwipe& legs = Load("Test", 0);
  legs.Move();
  Run(0.6f);
  // Zero mirrored is still zero, so the comparison can be exact.
  EXPECT_EQ(engine().Find("Body")->position().x, 0);
}

TEST_F(FootLegsTest, ALevelEndAskedForDuringASwapComesOnceTheSwapIsOver) {
  ManagerLegsSwipe& legs = Load();
  legs.Move();
  Run(0.1f);
  legs.LevelComplete(true);
  EXPECT_FALSE(DoneShown());
  EXPECT_FALSE(engine().prefs().HasKey("foot_played"));
  // The swap ends at 0.5 s and this run reaches 0.6 s, so both the panel and the flag, held back
  // until now, must have come.
  Run(0.5f);
  EXPECT_TRUE(DoneShown());
  EXPECT_EQ(engine().prefs().GetInt("foot_played"), 1);
}

TEST_F(FootLegsTest, AFirstEndCountsThePlayedLevelUpToTwelveAndAReplayCountsNothing) {
  // Each row is the played flag, the count before and the count after: 11 rises to 12, 12 stays at
  // the cap, and with the flag already 1 the count stays 5.
  for (auto [flag, before, after] : {std::tuple{0, 0, 1}, {0, 11, 12}, {0, 12, 12}, {1, 5, 5}}) {
    engine().prefs().SetInt("foot_played", flag);
    engine().prefs().SetInt("LevelsPlayed", before);
    Load().LevelComplete(true);
    EXPECT_TRUE(DoneShown());
    EXPECT_EQ(engine().prefs().GetInt("foot_played"), 1);
    EXPECT_EQ(engine().prefs().GetInt("LevelsPlayed"), after) << flag << " " << before;
  }
}

TEST_F(FootLegsTest, FinishingAClinicLevelOpensTheNextAndAReplayNeverClosesOne) {
  // The scene's leading number is the index opened: level 3 lifts 0 to 3 but leaves 5 alone. Level
  // 8 keeps 7, the last button's index, and a name without a number changes nothing.
  for (auto [scene, before, after] : {std::tuple{"3-PhoraGameplay", 0, 3},
                                      {"3-PhoraGameplay", 5, 5},
                                      {"8-BoneBreakGameplay", 7, 7},
                                      {"KanchGameplay", 1, 1}}) {
    engine().prefs().SetInt("LevelSelection", before);
    Load(scene).LevelComplete(true);
    EXPECT_EQ(engine().prefs().GetInt("LevelSelection"), after) << scene << " " << before;
  }
}

}  // namespace
}  // namespace sw
