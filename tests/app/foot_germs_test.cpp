// The germs of the clinic's germ level: their laps, their end under the laser, and the walker
// that follows positions given in the scene.

#include "engine/audio_source.h"
#include "engine/image.h"
#include "foot/germs.h"
#include "game_fixture.h"

namespace sw {
namespace {

// Builds the level as text. With `linked`, the spot also gets its creature and the name of the
// method that stops it; without those two fields a kill does not reach UI/Ant. The walker is the
// same in all variants.
std::string Scene(bool ant_alive, bool linked) {
  return R"(objects:
  - name: UI
    components: [Canvas: {}]
    children:
      - name: Spot
        size: [60, 60]
        components:
          - Image: {}
          - GermsKillController: {GO_GermSplashImage: UI/Splash)" +
         std::string(linked
                         ? ", GO_GermAnimationScript: UI/Ant, funtionToStopAnimation: StopAnimation"
                         : "") +
         R"(}
      - name: Splash
        size: [60, 60]
        components: [Image: {}]
      - name: Ant
        size: [40, 40]
        components:
          - Image: {}
          - AudioSource: {clip: effects/germ_pick, loop: true}
          - AntAnimationScript: {isAlive: )" +
         (ant_alive ? "true" : "false") + R"(}
      - name: Walker
        size: [10, 10]
        components:
          - GermsAnimationScript_Tovik: {ant: UI/Walker, antMovementsTime: [0.5, 0.5, 0.5],
                                         antMovementsWait: [1, 1, 1],
                                         antMovements: [[10, 0, 0], [20, 0, 0], [30, 0, 0]]}
)";
}

class FootGermsTest : public testing::GameTest {
 protected:
  void SetUp() override { MakeGame(); }
  // Dereferences the result at once, so the path must name an object that is present and active.
  Object& Find(const char* path) { return *engine().Find(path); }
  float Alpha(const char* path) { return Find(path).Get<Image>()->cross_fade_alpha(); }
};

TEST_F(FootGermsTest, AGermKilledMidMoveStopsWhereItIsAndFadesWhileItsSplashShows) {
  LoadScene(Scene(true, true));
  Run(2);  // halfway through its first move
  EXPECT_EQ(Alpha("UI/Splash"), 0);
  Find("UI/Spot").Get<foot::GermsKillController>()->KillGerm();
  // Copied by value after the kill, so the exact comparison below fails if the ant takes even one
  // more step.
  const Vec3 at = Find("UI/Ant").local_position;
  // The ant has left its start at x 0, so standing still afterwards means it was stopped, not that
  // it had yet to move.
  EXPECT_GT(at.x, 30);
  Run(1.05f);
  EXPECT_EQ(Find("UI/Ant").local_position.x, at.x);
  EXPECT_FALSE(Find("UI/Ant").Get<AudioSource>()->is_playing());
  EXPECT_EQ(Alpha("UI/Spot"), 0);
  EXPECT_GT(Alpha("UI/Splash"), 1);
}

TEST_F(FootGermsTest, AGermWithoutItsCreatureFadesWhileTheCreatureCrawlsOn) {
  LoadScene(Scene(true, false));
  Run(1);
  Find("UI/Spot").Get<foot::GermsKillController>()->KillGerm();
  const float x = Find("UI/Ant").local_position.x;
  Run(1.05f);
  EXPECT_EQ(Alpha("UI/Spot"), 0);
  EXPECT_GT(Find("UI/Ant").local_position.x, x);
  EXPECT_TRUE(Find("UI/Ant").Get<AudioSource>()->is_playing());
}

TEST_F(FootGermsTest, AnAntNotAliveNeverMovesButStillSounds) {
  LoadScene(Scene(false, false));
  // Well past the 2 s in which the living ant of the first test gets beyond x 30.
  Run(5);
  EXPECT_EQ(Find("UI/Ant").local_position.x, 0);
  EXPECT_TRUE(Find("UI/Ant").Get<AudioSource>()->is_playing());
}

TEST_F(FootGermsTest, TheWalkerMovesEverySecondThroughItsStepsAndStartsAgain) {
  LoadScene(Scene(false, false));
  const float expected[] = {10, 20, 30, 10};
  Run(0.6f);  // each move starts at the end of its wait and lasts 0.5 s
  for (float x : expected) {
    // Samples fall at 1.6, 2.6, 3.6 and 4.6 s, 0.1 s after each move ends. The 0.5 s of moving
    // overlaps the next wait; added to it, the second move would start at 2.5 s and the sample at
    // 2.6 s would miss 20.
    Run(1);
    EXPECT_NEAR(Find("UI/Walker").local_position.x, x, 0.5f);
  }
}

}  // namespace
}  // namespace sw
