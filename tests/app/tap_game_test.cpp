// The tap game's pop-ups in a small scene: one score per pop-up, never below nothing, a tapped
// pop-up gone after its pulse, and the pop-ups still up sent back into their holes by a win.

#include "minigames/tap/tap_game.h"

#include "engine/text.h"
#include "game_fixture.h"

namespace sw {
namespace {

constexpr const char* kScene = R"(orientation: landscape
objects:
  - name: Main Camera
    tag: MainCamera
    position: [0, 0, -10]
    components: [Camera: {size: 5}]
  - name: MiniGame
    components:
      - MiniGame3Manager: {targetScore: 180, scoreText: Field/Score, objectParent: [Field/A, Field/B],
                           objectToAppear: [Field/A/Germ], gameOverPopUp: Lost, youWonPopup: Won}
  - name: Field
    components: [Canvas: {}]
    children:
      - name: Score
        components: [Text: {text: "0 /180"}]
      - name: A
        children:
          - name: Germ
            tag: Mini3_Target
            size: [120, 120]
            components: [Image: {}, M3_HiddenObjects: {gameManager: MiniGame}]
          - name: Teddy
            tag: Mini3_NotTarget
            size: [120, 120]
            components: [Image: {}, M3_HiddenObjects: {gameManager: MiniGame}]
      - name: B
  - name: Won
    active: false
  - name: Lost
    active: false
)";

class TapGameTest : public testing::GameTest {
 protected:
  void SetUp() override {
    MakeGame();
    LoadScene(kScene);
    Run(0.1f);
  }
  std::string Score() { return engine().Find("Field/Score")->Get<Text>()->text(); }
  void TapOn(const char* path) {
    engine().Find(path)->Get<M3_HiddenObjects>()->ObjectPointerDown();
  }
};

TEST_F(TapGameTest, AWrongTapAtNothingLeavesNothing) {
  TapOn("Field/A/Teddy");
  EXPECT_EQ(Score(), "0 /180");
}

TEST_F(TapGameTest, APopUpScoresOnceAndIsGoneAfterItsPulse) {
  TapOn("Field/A/Germ");
  Run(0.2f);
  TapOn("Field/A/Germ");
  EXPECT_EQ(Score(), "10 /180");
  Run(0.3f);
  EXPECT_TRUE(engine().Find("Field/A/Germ"));
  Run(0.1f);
  EXPECT_FALSE(engine().Find("Field/A/Germ"));
  TapOn("Field/A/Teddy");
  EXPECT_EQ(Score(), "0 /180");
}

TEST_F(TapGameTest, AWinSendsThePopUpsStillUpBackIntoTheirHoles) {
  engine().Find("Field/A/Teddy")->Get<M3_HiddenObjects>()->AppearObject();
  Run(0.5f);  // risen, and at rest for at least another 0.2 s
  engine().Find("MiniGame")->Get<MiniGame3Manager>()->YouWon();
  Run(0.25f);
  ASSERT_TRUE(engine().Find("Field/A/Teddy"));
  EXPECT_LT(engine().Find("Field/A/Teddy")->local_position.y, -60);
  Run(0.2f);  // sooner than its own stay would have let it go
  EXPECT_FALSE(engine().Find("Field/A/Teddy"));
}

}  // namespace
}  // namespace sw
