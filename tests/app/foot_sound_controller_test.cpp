// The clinic's sound controller: its gates, one controller for the whole run, and one tune at a
// time between the clinic and the main game.

#include "foot/foot_sound_controller.h"

#include "engine/prefs.h"
#include "game_fixture.h"
#include "shell/sound_controller.h"

namespace sw {
namespace {

using foot::FootSound;
using foot::SoundControllerScript;

// Holds nothing but the controller's prefab; loading it a second time therefore brings in a second
// controller.
constexpr const char* kScene = "objects:\n  - prefab: foot/sound_controller\n";

class FootSoundControllerTest : public testing::GameTest {
 protected:
  void SetUp() override {
    MakeGame();
    LoadScene(kScene);
    // Read after the load, because the controller comes with the scene. The raw pointer is kept
    // across later scene loads, which works only while that same controller survives.
    sc_ = SoundControllerScript::_soundcontroller.get();
    // A fatal failure in SetUp keeps the test body from running, so the tests use sc_ without a
    // null check.
    ASSERT_NE(sc_, nullptr);
  }
  bool Playing(const char* field) { return sc_->source(field)->is_playing(); }
  SoundControllerScript* sc_ = nullptr;
};

TEST_F(FootSoundControllerTest, WithEffectsOffOnlyTheUngatedSoundsAndVoicesPlay) {
  engine().prefs().SetInt("SFXSound_Key", 0);
  const struct {
    FootSound op;
    const char* source;
    bool plays;
  } cases[] = {
      {FootSound::Buzzer, "audio_Buzzer", true},
      {FootSound::Play_Soap, "soapRub", true},
      {FootSound::PlayGermsVocalMale, "germsVocal", true},
      {FootSound::PlayLvlCompVocalFeMale, "lvlCompVocal", true},
      {FootSound::Play_Laser, "audio_Laser", false},
      {FootSound::Play_FinishParticle, "audio_FinishParticle", false},
      {FootSound::Play_ButtonTap, "audio_ButtonTap", false},
  };
  // Nothing is stopped between rows, so each row names its own source: a sound left playing by one
  // cannot decide another's result.
  for (const auto& c : cases) {
    SoundControllerScript::Do(c.op);
    EXPECT_EQ(Playing(c.source), c.plays) << c.source;
  }
  // A stop is never gated.
  engine().prefs().SetInt("SFXSound_Key", 1);
  // Started with effects on, so that the stop is the only request made while the preference is 0.
  SoundControllerScript::Do(FootSound::Play_Suck);
  engine().prefs().SetInt("SFXSound_Key", 0);
  SoundControllerScript::Do(FootSound::Stop_Suck);
  EXPECT_FALSE(Playing("audio_Suck"));
}

TEST_F(FootSoundControllerTest, OneControllerLivesForTheRunAndKeepsThePlayersMusicChoice) {
  // Nothing here has written either key yet, so both 1s are what start-up leaves.
  EXPECT_EQ(engine().prefs().GetInt("BGSound_Key"), 1);
  EXPECT_EQ(engine().prefs().GetInt("SFXSound_Key"), 1);
  sc_->Disable_BG();
  LoadScene(kScene, "Next");
  Run(0.1f);
  EXPECT_EQ(engine().FindObjectsOfType<SoundControllerScript>().size(), 1u);
  EXPECT_EQ(SoundControllerScript::SoundController(), sc_);
  // Still 0 after the second load: the starting value of 1 must not overwrite a stored choice.
  EXPECT_EQ(engine().prefs().GetInt("BGSound_Key"), 0);
  SoundControllerScript::Do(FootSound::Play_Laser_Tool);
  EXPECT_FALSE(Playing("audio_BG"));
}

TEST_F(FootSoundControllerTest, TheClinicTuneAndTheMainGameMusicNeverPlayTogether) {
  engine().prefs().SetInt("keysound", 1);
  engine().InstantiatePrefab("shell/sound_controller");
  ASSERT_NE(SoundController::_SC.get(), nullptr);
  // Asked for first, so the last check shows the clinic tune silencing it.
  SoundController::_SC->PlayMainMenuMusic();
  SoundControllerScript::Do(FootSound::Play_Laser_Tool);
  EXPECT_TRUE(Playing("audio_BG"));
  EXPECT_FALSE(SoundController::_SC->source("_MainMenuBG")->is_playing());
}

}  // namespace
}  // namespace sw
