// The catch game's win and clock in small scenes: the win's bookkeeping at every count of played
// levels, and a germ caught once the target is reached winning instead of losing.

#include "engine/prefs.h"
#include "engine/text.h"
#include "game_fixture.h"
#include "shell/level_flow.h"

namespace sw {
namespace {

// A basket in the middle lane under the game's clock and score, with a germ above it or not.
std::string Scene(bool germ) {
  std::string yaml = R"(orientation: landscape
objects:
  - name: Main Camera
    tag: MainCamera
    position: [0, 0, -10]
    components: [Camera: {size: 5}]
  - name: MiniGame
    components:
      - MiniGame1Manager: {targetScore: 0, scoreValueTxt: Hud/Score, timeLeftTxt: Hud/Clock,
                           youWon: Won, gameOverPopUp: Lost, bucket: Bucket}
  - name: Hud
    components: [Canvas: {}]
    children:
      - name: Score
        components: [Text: {text: ""}]
      - name: Clock
        components: [Text: {text: ""}]
  - name: Won
    active: false
  - name: Lost
    active: false
  - name: Bucket
    position: [0, -3.5]
    components:
      - BoxCollider: {trigger: false, size: [2.2, 1.0]}
      - Rigidbody: {type: kinematic}
      - Bucket: {Speed: 0.2}
)";
  if (germ)
    yaml += R"(  - name: Germ
    tag: Mini1NotTarget
    position: [0, -1]
    components:
      - CircleCollider: {trigger: false, radius: 0.5}
      - Rigidbody: {}
)";
  return yaml;
}

class CatchGameTest : public testing::GameTest {
 protected:
  void SetUp() override { MakeGame(); }
  std::string Clock() { return engine().Find("Hud/Clock")->Get<Text>()->text(); }
};

// With nothing to catch for, the first check of the clock wins, 1 s after it starts at 5 s.
TEST_F(CatchGameTest, AWinRecordsItsKeyTheNextLevelAndOneMorePlayedLevelUpToTwelve) {
  for (auto [before, after] : {std::pair{0, 1}, {11, 12}, {12, 12}}) {
    engine().prefs().SetInt("LevelsPlayed", before);
    engine().prefs().SetInt("MiniGame1", 0);
    StaticVariables::NextLevel = "";
    LoadScene(Scene(false));
    Run(4.9f);
    EXPECT_EQ(Clock(), "");
    Run(1.f);
    EXPECT_EQ(Clock(), "1:00");
    EXPECT_EQ(engine().prefs().GetInt("MiniGame1"), 0);
    Run(0.2f);
    EXPECT_EQ(engine().prefs().GetInt("MiniGame1"), 1);
    EXPECT_EQ(engine().prefs().GetInt("LevelsPlayed"), after) << "from " << before;
    EXPECT_EQ(StaticVariables::NextLevel, "Ribcage");
    EXPECT_FALSE(engine().Find("Lost"));
    EXPECT_FALSE(engine().Find("Bucket"));  // put away at the end
  }
}

TEST_F(CatchGameTest, AGermCaughtAtTheTargetWinsAtOnce) {
  LoadScene(Scene(true));
  Run(1);
  EXPECT_FALSE(engine().Find("Germ"));
  EXPECT_EQ(engine().prefs().GetInt("MiniGame1"), 1);
  EXPECT_FALSE(engine().Find("Lost"));
  Run(6);
  EXPECT_EQ(Clock(), "");  // the game was over before the clock began
}

}  // namespace
}  // namespace sw
