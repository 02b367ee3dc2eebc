// The clinic's patient on the table: who is chosen, one face at a time, and who speaks.

#include "engine/prefs.h"
#include "foot/foot_sound_controller.h"
#include "foot/patient.h"
#include "game_fixture.h"
#include "shell/sound_controller.h"

namespace sw {
namespace {

using foot::GamePlayManager;

// `count` patients, each with its three faces, under one manager.
std::string Scene(int count) {
  std::string yaml =
      "objects:\n  - prefab: foot/sound_controller\n  - name: Manager\n"
      "    components: [GamePlayManager: {characters: [";
  // The separator goes before every name but the first: three patients give P0, P1, P2.
  for (int i = 0; i < count; ++i) yaml += (i ? ", P" : "P") + std::to_string(i);
  yaml += "]}]\n";
  for (int i = 0; i < count; ++i) {
    const std::string p = "P" + std::to_string(i);
    // Only the normal face starts active, so a test that sees another face knows the manager
    // switched it on.
    yaml += "  - name: " + p +
            "\n    components: [CharacterControllerScript: {characterExpressions: [" + p +
            "/Normal, " + p + "/Happy, " + p + "/Pain]}]\n" +
            "    children: [{name: Normal}, {name: Happy, active: false}, {name: Pain, active: "
            "false}]\n";
  }
  return yaml;
}

class FootPatientTest : public testing::GameTest {
 protected:
  void SetUp() override { MakeGame(); }
  // The patient is chosen while the scene starts, so a test must store Character before calling
  // this. The short run lets that choice happen before the manager is returned.
  GamePlayManager& Load(int count) {
    LoadScene(Scene(count));
    Run(0.05f);
    return *engine().Find("Manager")->Get<GamePlayManager>();
  }
  // Returns the indices of all visible patients, not just the first, so that two on the table at
  // once would be noticed.
  std::vector<int> Shown(int count) {
    std::vector<int> shown;
    for (int i = 0; i < count; ++i)
      if (engine().Find("P" + std::to_string(i))) shown.push_back(i);
    return shown;
  }
};

TEST_F(FootPatientTest, TheStoredPatientLiesOnTheTableOnceAndOneOutOfRangeGivesSomebody) {
  const struct {
    int stored;
    int expected;  // -1: any one of the four
  } cases[] = {{2, 2}, {0, 0}, {4, -1}, {9, -1}, {-1, -1}};
  // 4 is the first index past the four patients. It, 9 and -1 must still put exactly one patient
  // on the table, whichever it is.
  for (const auto& c : cases) {
    engine().prefs().SetInt("Character", c.stored);
    GamePlayManager& manager = Load(4);
    const std::vector<int> shown = Shown(4);
    // Must be an assertion that ends the test: the lines below read shown[0], which does not exist
    // if nobody is shown.
    ASSERT_EQ(shown.size(), 1u) << c.stored;
    EXPECT_EQ(manager.ch_no, shown[0]);
    if (c.expected >= 0) {
      EXPECT_EQ(shown[0], c.expected);
    }
    // The choice is used up by the load, so it does not carry over to a later level by itself.
    EXPECT_FALSE(engine().prefs().HasKey("Character"));
  }
}

TEST_F(FootPatientTest, PainThenNormalLeavesOnlyTheCalmFace) {
  engine().prefs().SetInt("Character", 1);
  GamePlayManager& manager = Load(4);
  manager.CharacterIsInPain();
  EXPECT_TRUE(engine().Find("P1/Pain"));
  EXPECT_FALSE(engine().Find("P1/Normal"));
  manager.CharacterIsNormal();
  EXPECT_TRUE(engine().Find("P1/Normal"));
  EXPECT_FALSE(engine().Find("P1/Happy"));
  EXPECT_FALSE(engine().Find("P1/Pain"));
}

TEST_F(FootPatientTest, OnlyTheFirstFourPatientsSpeak) {
  // 3 and 4 lie on either side of the limit. Five patients are loaded so that 4 is a real index
  // and is not replaced by a random one.
  for (int patient : {0, 3, 4}) {
    engine().prefs().SetInt("Character", patient);
    GamePlayManager& manager = Load(5);
    manager.PlayLevelComplete();
    auto* voice = foot::SoundControllerScript::SoundController()->source("lvlCompVocal");
    EXPECT_EQ(voice->is_playing(), patient < 4) << patient;
    // Silenced so that a line still playing for patient 3 cannot be taken for one spoken by
    // patient 4 in the next round.
    voice->Stop();
  }
}

TEST_F(FootPatientTest, TheLevelMusicTakesOverFromTheClinicTune) {
  engine().prefs().SetInt("keysound", 1);
  engine().InstantiatePrefab("shell/sound_controller");
  foot::SoundControllerScript::Do(foot::FootSound::Play_Laser_Tool);
  // The load comes last, so the checks see what a starting level does to sounds asked for before
  // it. The two sources belong to different controllers, the clinic's and the shell's.
  Load(4);
  EXPECT_FALSE(foot::SoundControllerScript::SoundController()->source("audio_BG")->is_playing());
  EXPECT_TRUE(SoundController::_SC->source("_bgMusic")->is_playing());
}

}  // namespace
}  // namespace sw
