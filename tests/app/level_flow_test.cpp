// The played-levels count and the level chain.

#include "shell/level_flow.h"

#include "engine/prefs.h"
#include "game_fixture.h"
#include "shell/well_done.h"

namespace sw {
namespace {

class LevelFlowTest : public testing::GameTest {
 protected:
  void SetUp() override { MakeGame(); }
  Prefs& prefs() { return engine().prefs(); }
};

TEST_F(LevelFlowTest, StartUpCountsOnlyFlagsThatReadOne) {
  EXPECT_EQ(CountPlayedLevels(), 0);
  prefs().SetInt("asthma_played", 1);
  prefs().SetInt("eye_played", 2);          // not a set flag
  prefs().SetInt("heart_aorta_played", 1);  // not counted
  prefs().SetInt("heart_block_played", 1);
  prefs().SetInt("LevelsPlayed", 9);  // replaced
  EXPECT_EQ(CountPlayedLevels(), 2);
  EXPECT_EQ(prefs().GetInt("LevelsPlayed"), 2);
}

TEST_F(LevelFlowTest, FirstCompletionCountsOnceAndTheCountStopsAtTwelve) {
  EXPECT_TRUE(MarkLevelPlayed("asthma_played"));
  EXPECT_FALSE(MarkLevelPlayed("asthma_played"));
  EXPECT_EQ(prefs().GetInt("LevelsPlayed"), 1);
  prefs().SetInt("LevelsPlayed", 12);
  EXPECT_TRUE(MarkLevelPlayed("eye_played"));
  EXPECT_EQ(prefs().GetInt("eye_played"), 1);
  EXPECT_EQ(prefs().GetInt("LevelsPlayed"), 12);
  AddLevelPlayed();
  EXPECT_EQ(prefs().GetInt("LevelsPlayed"), 12);
}

TEST_F(LevelFlowTest, ChainOfLevels) {
  struct Case {
    const char* scene;
    const char* next;
    int gameplay_no;
  } cases[] = {{"Asthma", "Ribcage", 1},
               {"Throat", "Knee", 8},
               {"FootBoneBreak", "SurgeryPreperation_4", 6},
               {"KanchGameplay", "SurgeryPreperation_5", 6},
               {"Angina_Char1", "KanchGameplay", 6}};
  for (const Case& c : cases) {
    int number = 0;
    EXPECT_STREQ(NextLevelAfter(c.scene, &number), c.next) << c.scene;
    EXPECT_EQ(number, c.gameplay_no) << c.scene;
  }
  EXPECT_EQ(NextLevelAfter("MainMenu"), nullptr);
}

TEST_F(LevelFlowTest, LoadingSceneLeadsToTheListWhenTheNextLevelIsUnknownAndNeverStaysFrozen) {
  for (const char* next : {"", "NoSuchLevel"}) {
    StaticVariables::NextLevel = next;
    engine().LoadSceneNow("LoadingScene");
    engine().time().scale = 0;
    Run(2.2f);
    EXPECT_EQ(engine().scene_name(), "SelectionScreen") << "next level '" << next << "'";
    EXPECT_EQ(engine().time().scale, 1);
  }
  StaticVariables::NextLevel = "Asthma";
  engine().LoadSceneNow("LoadingScene");
  Run(2.2f);
  EXPECT_EQ(engine().scene_name(), "Asthma");
  StaticVariables::NextLevel.clear();
}

}  // namespace
}  // namespace sw
