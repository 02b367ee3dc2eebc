// The level list over the shipped screen: each card opens once the level before it in the chain
// is played, the next one to play is pointed at, and its popup starts its level.

#include "shell/level_list.h"

#include "engine/engine.h"
#include "game_fixture.h"
#include "shell/level_flow.h"

namespace sw {
namespace {

class LevelListTest : public testing::GameTest {
 protected:
  Object* Card(const std::string& level, const std::string& part = "") {
    return engine().Find("SelectionCanvas/Viewport/Content/" + level +
                         (part.empty() ? "" : "/" + part));
  }
};

TEST_F(LevelListTest, EyeOpensAfterAsthmaAndItsPopupStartsTheEyeLevel) {
  struct Case {
    bool asthma_played;
    bool eye_open;
  } cases[] = {{false, false}, {true, true}};
  for (const Case& c : cases) {
    MakeGame();
    MyUtils::SetInt(MyConstants::ASTHMA_PLAYED, c.asthma_played ? 1 : 0);
    MyUtils::SetInt(MyConstants::LEVELS_PLAYED, c.asthma_played ? 1 : 0);
    engine().LoadScene("SelectionScreen");
    Run(3.5f);
    ASSERT_NE(Card("Eye"), nullptr);
    EXPECT_EQ(Card("Eye", "Lock") == nullptr, c.eye_open);
    // The hand points at the next level to play: the eye card once asthma is done.
    EXPECT_EQ(Card("Eye", "Hint") != nullptr, c.eye_open);
    EXPECT_EQ(Card("Asthma", "Hint") != nullptr, !c.eye_open);
    if (!c.eye_open) continue;
    Card("Eye")->Get<LevelSelect>()->selectLevel(1);
    Run(0.6f);
    engine().FindObjectOfType<SelectManager>()->ChangeScene();
    Run(3);
    EXPECT_EQ(engine().scene_name(), "Eye");
  }
}

}  // namespace
}  // namespace sw
