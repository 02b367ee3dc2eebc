// The clinic's level selection and the next-patient panel: which buttons open, where the way
// leads after each level, and who the next patient is.

#include "engine/button.h"
#include "engine/prefs.h"
#include "foot/level_selection.h"
#include "foot/patient.h"
#include "game_fixture.h"

namespace sw {
namespace {

using foot::LoadSceneScript;

// The buttons are written closed, so one found open was opened by the manager. The marker starts
// directly under UI and the loading panel starts hidden, which gives the tests a known state to
// compare with.
std::string SelectionScene() {
  std::string yaml = R"(objects:
  - name: Manager
    components:
      - SelectionScreenManager:
          selectionParticles: UI/Marker
          GO_Loading: UI/Loading
          levelButtonArray: [UI/L0, UI/L1, UI/L2, UI/L3, UI/L4, UI/L5, UI/L6, UI/L7]
          particlePosition: [[0, 50, 0], [1, 50, 0], [2, 50, 0], [3, 50, 0], [4, 50, 0], [5, 50, 0],
                             [6, 50, 0], [7, 50, 0]]
  - name: UI
    components: [Canvas: {}]
    children:
      - name: Marker
      - name: Loading
        active: false
)";
  // These entries continue the children of UI, so UI must stay the last object in the text above
  // and the indent must match its children. The names L0 to L7 are the ones levelButtonArray
  // refers to.
  for (int i = 0; i < 8; ++i)
    yaml += "      - name: L" + std::to_string(i) +
            "\n        size: [100, 100]\n        components: [Image: {}, Button: {interactable: "
            "false}]\n";
  return yaml;
}

class FootLevelSelectionTest : public testing::GameTest {
 protected:
  void SetUp() override { MakeGame(); }
  int OpenButtons() {
    int open = 0;
    for (int i = 0; i < 8; ++i)
      open += engine().Find("UI/L" + std::to_string(i))->Get<Button>()->interactable();
    return open;
  }
  // The manager marks a button by making the marker its child, so the parent tells which one was
  // chosen. An empty result means that no button carries it.
  std::string MarkerParent() {
    for (int i = 0; i < 8; ++i)
      if (engine().Find("UI/L" + std::to_string(i))->FindChild("Marker"))
        return "L" + std::to_string(i);
    return "";
  }
};

TEST_F(FootLevelSelectionTest, ButtonsOpenUpToTheLevelReachedAndTheMarkerSitsOnTheNewest) {
  // A stored value n opens the buttons 0 to n: 3 opens four, with the marker on L3. Values past
  // the end, such as 8 and 40, stop at eight buttons and L7; -2 is treated like an absent key and
  // opens only the first.
  const struct {
    int stored;  // -99: absent
    int open;
    const char* marker;
  } cases[] = {{-99, 1, "L0"}, {3, 4, "L3"}, {8, 8, "L7"}, {40, 8, "L7"}, {-2, 1, "L0"}};
  for (const auto& c : cases) {
    // Preferences outlast a scene load, so the value of the previous row has to go before the row
    // for an absent key can mean anything.
    engine().prefs().DeleteKey("LevelSelection");
    if (c.stored != -99) engine().prefs().SetInt("LevelSelection", c.stored);
    LoadScene(SelectionScene());
    Run(0.05f);
    EXPECT_EQ(OpenButtons(), c.open) << c.stored;
    EXPECT_EQ(MarkerParent(), c.marker) << c.stored;
  }
}

TEST_F(FootLevelSelectionTest, ANamedSceneOpensAfterTheLoadingPanelAndAnUnknownOneIsDropped) {
  engine().prefs().SetString("SELECTED", "Nowhere");
  LoadScene(SelectionScene());
  Run(0.05f);
  // The unknown name is removed and the screen then works as usual: no loading panel, and the
  // first button open.
  EXPECT_FALSE(engine().prefs().HasKey("SELECTED"));
  EXPECT_FALSE(engine().Find("UI/Loading"));
  EXPECT_EQ(OpenButtons(), 1);

  engine().prefs().SetString("SELECTED", "Asthma");
  LoadScene(SelectionScene());
  Run(0.05f);
  EXPECT_FALSE(engine().prefs().HasKey("SELECTED"));
  EXPECT_TRUE(engine().Find("UI/Loading"));
  // With a known scene on its way the buttons stay closed, so no other level can be picked during
  // the wait.
  EXPECT_EQ(OpenButtons(), 0);
  // This reaches 4.95 s after the load and the next run 5.05 s, which brackets the 5 s wait from
  // both sides.
  Run(4.9f);
  EXPECT_EQ(engine().scene_name(), "Test");
  Run(0.1f);
  EXPECT_EQ(engine().scene_name(), "Asthma");
}

TEST_F(FootLevelSelectionTest, EachLevelLeadsToTheNextAndTheLastOrAnyOtherToTheMenu) {
  const std::pair<const char*, const char*> cases[] = {{"1-GermsGameplay", "2-FingerBreakGameplay"},
                                                       {"7-PinGameplay", "8-BoneBreakGameplay"},
                                                       {"8-BoneBreakGameplay", "_Main"},
                                                       {"KanchGameplay", "_Main"},
                                                       {"", "_Main"}};
  for (auto [from, to] : cases) EXPECT_EQ(LoadSceneScript::NextLevel(from), to) << from;
  // The pick is random, so a single draw could differ by luck; fifty make a repeat of the current
  // level very likely to show.
  for (int i = 0; i < 50; ++i)
    EXPECT_NE(LoadSceneScript::RandomSelection("4-KanchGameplay"), "4-KanchGameplay");
}

// The played flags the clinic's levels save (each level's walkthrough checks its own) take the
// padlocks off the cards of the levels after them.
TEST_F(FootLevelSelectionTest, TheFlagsTheLevelsSaveUnlockEveryCard) {
  for (const char* flag :
       {"foot_germs_played", "finger_break_played", "foot_phora_played", "foot_kanch_played",
        "thumb_break_played", "foot_pedicure_played", "pin_played"})
    engine().prefs().SetInt(flag, 1);
  // Loads the game's own menu scene, not one written here, so its lock objects and flag names are
  // tested together.
  engine().LoadSceneNow("_MainSelection");
  Run(0.05f);
  // Seven flags for seven cards, 2 to 8. An open lock is hidden and Find gives null; the path must
  // follow the scene if its objects are renamed.
  for (int card = 2; card <= 8; ++card)
    EXPECT_EQ(engine().Find("UI/Levels/Level" + std::to_string(card) + "/Lock"), nullptr) << card;
}

TEST_F(FootLevelSelectionTest, TheNextPatientIsNeverTheOneJustTreated) {
  for (int round = 0; round < 20; ++round) {
    // Set again in each round, because the round itself ends with the new choice stored under this
    // key. The twenty rounds are there because the choice is random.
    engine().prefs().SetInt("Character", 3);
    LoadScene(R"(objects:
  - name: Manager
    components: [GamePlayManager: {characters: [P0, P1, P2, P3]}]
  - {name: P0}
  - {name: P1}
  - {name: P2}
  - {name: P3}
  - name: UI
    components: [Canvas: {}]
    children:
      - name: Next
        components: [Image: {}, LoadSceneScript: {mainImage: UI/Next}]
)");
    Run(0.05f);
    const int next = engine().Find("UI/Next")->Get<LoadSceneScript>()->next_patient();
    EXPECT_NE(next, 3);
    EXPECT_EQ(engine().prefs().GetInt("Character"), next);
  }
}

}  // namespace
}  // namespace sw
