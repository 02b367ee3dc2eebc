// The pill maze's way out in small scenes: the line at the top is crossed only above it, and
// crossing it wins once.

#include <fmt/format.h>

#include "engine/prefs.h"
#include "game_fixture.h"

namespace sw {
namespace {

std::string Scene(float pill_y) {
  return fmt::format(R"(orientation: landscape
objects:
  - name: Main Camera
    tag: MainCamera
    position: [0, 0, -10]
    components: [Camera: {{size: 7.5}}]
  - name: MiniGame
    components: [MiniGame2Manager: {{youWon: Won, gameOver: Lost}}]
  - name: Won
    active: false
  - name: Lost
    active: false
  - name: Pill
    position: [4, {}]
    components:
      - SpriteRenderer: {{}}
      - CircleCollider: {{trigger: false, radius: 0.36}}
      - Rigidbody: {{gravityScale: 0}}
      - Tablet: {{Speed: 2.6}}
)",
                     pill_y);
}

class PillMazeTest : public testing::GameTest {
 protected:
  void SetUp() override { MakeGame(); }
  int Key() { return engine().prefs().GetInt("MiniGame4"); }
  int Played() { return engine().prefs().GetInt("LevelsPlayed"); }
};

TEST_F(PillMazeTest, OnTheLineIsNotOut) {
  LoadScene(Scene(26.5f));
  Run(1);
  EXPECT_EQ(Key(), 0);
}

TEST_F(PillMazeTest, AboveTheLineWinsOnce) {
  LoadScene(Scene(26.52f));
  Run(0.1f);
  EXPECT_EQ(Key(), 1);
  EXPECT_EQ(Played(), 1);
  Run(2);
  EXPECT_EQ(Played(), 1);
}

}  // namespace
}  // namespace sw
