// The level list over the shipped screen: each card opens once the level before it in the chain
// is played, the next one to play is pointed at, and its popup starts its level.

#include "shell/level_list.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/input.h"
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

TEST_F(LevelListTest, EachCardOpensAfterTheLevelBeforeItAndStartsItsLevel) {
  struct Case {
    const char* card;
    int entry;
    std::vector<const char*> played;  // the flags set before the list opens
    bool open;
  } cases[] = {
      {"Ribcage", 1, {}, false},
      {"Ribcage", 1, {MyConstants::ASTHMA_PLAYED}, true},
      {"Eye", 2, {MyConstants::ASTHMA_PLAYED}, false},
      {"Eye", 2, {MyConstants::ASTHMA_PLAYED, MyConstants::RIB_PLAYED}, true},
      {"Throat", 3, {MyConstants::ASTHMA_PLAYED, MyConstants::RIB_PLAYED}, false},
      {"Throat",
       3,
       {MyConstants::ASTHMA_PLAYED, MyConstants::RIB_PLAYED, MyConstants::EYE_PLAYED},
       true},
      // The knee level follows the throat.
      {"Knee",
       4,
       {MyConstants::ASTHMA_PLAYED, MyConstants::RIB_PLAYED, MyConstants::EYE_PLAYED},
       false},
      {"Knee",
       4,
       {MyConstants::ASTHMA_PLAYED, MyConstants::RIB_PLAYED, MyConstants::EYE_PLAYED,
        MyConstants::throat_PLAYED},
       true},
      // The blood test follows the knee level.
      {"BloodCount",
       5,
       {MyConstants::ASTHMA_PLAYED, MyConstants::RIB_PLAYED, MyConstants::EYE_PLAYED,
        MyConstants::throat_PLAYED, MyConstants::KNEE_PLAYED},
       true},
      // The head level follows the blood test.
      {"Head",
       6,
       {MyConstants::ASTHMA_PLAYED, MyConstants::RIB_PLAYED, MyConstants::EYE_PLAYED},
       false},
      {"Head",
       6,
       {MyConstants::ASTHMA_PLAYED, MyConstants::RIB_PLAYED, MyConstants::EYE_PLAYED,
        MyConstants::throat_PLAYED, MyConstants::KNEE_PLAYED, MyConstants::BLOOD_PLAYED},
       true},
      // The stomach level follows the head level.
      {"Stomach",
       7,
       {MyConstants::ASTHMA_PLAYED, MyConstants::RIB_PLAYED, MyConstants::EYE_PLAYED,
        MyConstants::throat_PLAYED, MyConstants::KNEE_PLAYED, MyConstants::BLOOD_PLAYED},
       false},
      {"Stomach",
       7,
       {MyConstants::ASTHMA_PLAYED, MyConstants::RIB_PLAYED, MyConstants::EYE_PLAYED,
        MyConstants::throat_PLAYED, MyConstants::KNEE_PLAYED, MyConstants::BLOOD_PLAYED,
        MyConstants::HEAD_PLAYED},
       true},
      // The heart course: the angina level after the stomach level, each check-up after the
      // level that leads to it or behind its unlock key.
      {"Angina_Char1", 8, {MyConstants::ASTHMA_PLAYED}, false},
      {"Angina_Char1", 8, {MyConstants::ASTHMA_PLAYED, MyConstants::STOMACH_PLAYED}, true},
      {"KanchGameplay", 9, {MyConstants::STOMACH_PLAYED}, false},
      {"KanchGameplay", 9, {MyConstants::heart_angina_played}, true},
      {"SurgeryPreperation_5", 10, {MyConstants::kanch_foot}, true},
      // The broken foot bone after the operation on the blocked artery.
      {"FootBoneBreak", 11, {MyConstants::kanch_foot}, false},
      {"FootBoneBreak", 11, {MyConstants::heart_block_played}, true},
      {"SurgeryPreperation_4", 12, {MyConstants::footSurgery}, true},
      {"CheckUp_Repair", 13, {MyConstants::heart_angina_played}, false},
      {"CheckUp_Repair", 13, {MyConstants::LEVEL_4_UNLOCK}, true},
      {"CheckUp_Exchange", 14, {MyConstants::LEVEL_5_UNLOCK}, true},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.card) + " after " + std::to_string(c.played.size());
    MakeGame();
    for (const char* flag : c.played) MyUtils::SetInt(flag, 1);
    // So many levels played that the hand points at this card when it is open.
    const int played = static_cast<int>(c.played.size());
    MyUtils::SetInt(MyConstants::kLevelsPlayed, c.open ? c.entry : std::min(played, c.entry - 1));
    engine().LoadScene("SelectionScreen");
    Run(3.5f);
    ASSERT_NE(Card(c.card), nullptr) << what;
    EXPECT_EQ(Card(c.card, "Lock") == nullptr, c.open) << what;
    // The hand points at the next level to play.
    EXPECT_EQ(Card(c.card, "Hint") != nullptr, c.open) << what;
    if (!c.open) continue;
    Card(c.card)->Get<LevelSelect>()->selectLevel(c.entry);
    Run(0.6f);
    engine().FindObjectOfType<SelectManager>()->ChangeScene();
    Run(3);
    EXPECT_EQ(engine().scene_name(), c.card) << what;
  }
}

TEST_F(LevelListTest, ASecondPopupBecomesTheCurrentOneAndPlayStartsItsLevelLater) {
  MakeGame();
  engine().LoadSceneNow("SelectionScreen");
  Run(0.1f);
  auto* list = engine().FindObjectOfType<SelectManager>();
  Object* asthma = engine().Find("SelectionCanvas/AsthmaPopup");
  Object* knee = engine().Find("SelectionCanvas/KneePopup");
  list->OpenPopup(0);
  Run(0.6f);
  list->OpenPopup(4);
  Run(0.6f);
  list->ClosePopup();  // closes the knee popup only
  Run(0.6f);
  EXPECT_NEAR(asthma->local_scale.x, 0.6f, 1e-3f);
  EXPECT_NEAR(knee->local_scale.x, 0, 1e-3f);

  list->OpenPopup(4);
  Run(0.6f);
  StaticVariables::LevelNumber = 1;
  list->ChangeScene();
  float t = 0;
  for (; t < 4 && engine().scene_name() != "Knee"; t += 1.f / 60) game_->Frame(1.f / 60);
  EXPECT_NEAR(t, 2.1f, 0.05f);
  EXPECT_EQ(StaticVariables::LevelNumber, 5);
}

// Frozen by the exit popup half way, the change would stop on a black screen over the popup.
TEST_F(LevelListTest, TheBackKeyRestsWhileTheListOpensALevel) {
  MakeGame();
  engine().LoadSceneNow("SelectionScreen");
  Run(3.5f);  // the back key is awake
  auto* list = engine().FindObjectOfType<SelectManager>();
  list->OpenPopup(0);
  Run(0.6f);
  list->ChangeScene();
  Run(1);
  engine().input().KeyDown(Key::kBack);
  Run(1.f / 60);
  engine().input().KeyUp(Key::kBack);
  EXPECT_EQ(engine().Find("ExitPopup"), nullptr);
  Run(1.2f);
  EXPECT_EQ(engine().scene_name(), "Asthma");
}

TEST_F(LevelListTest, TheMarkingCircleGrowsAndFadesTogetherAndRestsWhileHidden) {
  MakeGame();
  LoadScene(R"(
objects:
  - name: Canvas
    components: [Canvas: {}]
    children:
      - name: Ring
        size: [50, 50]
        components:
          - Image: {}
          - LevelIndicateVorla: {circle: Canvas/Ring, startDelay: 1, duration: 1, repeatRate: 3}
)");
  Object& ring = *engine().Find("Canvas/Ring");
  auto* image = ring.Get<Image>();
  Run(1.55f);
  EXPECT_FLOAT_EQ(ring.local_scale.x, 1);  // the first pulse begins at 1.6 s
  Run(0.55f);                              // 2.1 s: half grown, and fading since 1.7 s
  EXPECT_NEAR(ring.local_scale.x, 1.1f, 0.05f);
  EXPECT_NEAR(image->color().a, 1 - 0.4f / 0.9f, 0.03f);
  Run(0.55f);  // 2.65 s: both ended at 2.6 s
  EXPECT_FLOAT_EQ(ring.local_scale.x, 2.2f);
  EXPECT_FLOAT_EQ(image->color().a, 0);
  ring.Get<LevelIndicateVorla>()->set_enabled(false);
  Run(3);  // no pulse at 4.6 s
  EXPECT_FLOAT_EQ(ring.local_scale.x, 2.2f);
}

}  // namespace
}  // namespace sw
