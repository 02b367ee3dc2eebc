// The played-levels count and the level chain.

#include "shell/level_flow.h"

#include "engine/collider.h"
#include "engine/prefs.h"
#include "game_fixture.h"
#include "shell/well_done.h"

namespace sw {
namespace {

// Progress is kept in two places these tests watch: the preferences hold the played flags and
// their count, and the static StaticVariables::NextLevel carries the coming level to the loading
// scene. The tests check the counting, the lookup of the next level by scene name, and the two
// screens that use them, the loading scene and the well-done panel. NextLevel outlives a rebuilt
// game, so tests that set it clear it at the end.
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
  // The asthma and blocked-heart flags make 2, and the count is rebuilt from them, not added to
  // the stored 9.
  EXPECT_EQ(CountPlayedLevels(), 2);
  EXPECT_EQ(prefs().GetInt("LevelsPlayed"), 2);
}

TEST_F(LevelFlowTest, FirstCompletionCountsOnceAndTheCountStopsAtTwelve) {
  EXPECT_TRUE(MarkLevelPlayed("asthma_played"));
  EXPECT_FALSE(MarkLevelPlayed("asthma_played"));
  EXPECT_EQ(prefs().GetInt("LevelsPlayed"), 1);
  prefs().SetInt("LevelsPlayed", 12);
  // At the limit a first completion still returns true and sets its flag; just the count stands
  // still.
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
  // A scene outside the chain gives null, and the number argument may be left out.
  EXPECT_EQ(NextLevelAfter("MainMenu"), nullptr);
}

TEST_F(LevelFlowTest, LoadingSceneLeadsToTheListWhenTheNextLevelIsUnknownAndNeverStaysFrozen) {
  for (const char* next : {"", "NoSuchLevel"}) {
    StaticVariables::NextLevel = next;
    engine().LoadSceneNow("LoadingScene");
    // With game time stopped, a wait in scaled time would not end, so leaving within 2.2 s shows
    // that the loading scene copes with a frozen start.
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

constexpr const char* kPanel = R"(
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {}]
  - prefab: shared/sprite_fade
  - name: Panel
    components: [BoxCollider: {size: [4, 3]}, WellDone: {}]
)";

TEST_F(LevelFlowTest, TheWellDonePanelTakesOneTapAndLoadsTheLoadingSceneAfterItsBlackout) {
  struct Case {
    const char* scene;
    const char* next;  // "MainMenu" is outside the chain: nothing changes
    int gameplay_no;
    int played_once;
  } cases[] = {{"Asthma", "Ribcage", 1, 1}, {"Throat", "Knee", 8, 0}, {"MainMenu", "Eye", 3, 0}};
  for (const Case& c : cases) {
    MakeGame();
    // These starting values differ from what the two chain cases write, so a missing write shows,
    // while the MainMenu row expects them back untouched.
    prefs().SetInt("gameplay_no", 3);
    prefs().SetInt("is_played_once", 0);  // the profile is kept from case to case
    StaticVariables::NextLevel = "Eye";
    // The same small scene is loaded under the case's name, which is what decides the level that
    // follows.
    LoadScene(kPanel, c.scene);
    Run(0.1f);
    auto* panel = engine().Find("Panel")->Get<WellDone>();
    panel->Tap();
    EXPECT_FALSE(engine().Find("Panel")->Get<BoxCollider>()->enabled()) << c.scene;
    EXPECT_EQ(prefs().GetInt("gameplay_no"), c.gameplay_no) << c.scene;
    EXPECT_EQ(prefs().GetInt("is_played_once"), c.played_once) << c.scene;
    EXPECT_EQ(StaticVariables::NextLevel, c.next) << c.scene;
    // Put back to 3 so that a repeated tap would show: in the Asthma case it would write 1 again.
    prefs().SetInt("gameplay_no", 3);
    // Tap is called directly, past the disabled collider, so the panel itself must ignore the
    // repeat.
    panel->Tap();  // a second tap changes nothing
    EXPECT_EQ(prefs().GetInt("gameplay_no"), 3) << c.scene;
    Run(1.15f);
    // The change falls between 1.15 s and 1.25 s after the first tap; until then the old scene
    // keeps running.
    EXPECT_EQ(engine().scene_name(), c.scene);
    Run(0.1f);
    EXPECT_EQ(engine().scene_name(), "LoadingScene") << c.scene;
  }
  StaticVariables::NextLevel.clear();
}

}  // namespace
}  // namespace sw
