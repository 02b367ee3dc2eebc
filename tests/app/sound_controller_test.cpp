// The sound controller: each operation gated by the music or the effects switch.

#include "shell/sound_controller.h"

#include "engine/audio_source.h"
#include "engine/button.h"
#include "engine/prefs.h"
#include "game_fixture.h"

namespace sw {
namespace {

class SoundControllerTest : public testing::GameTest {
 protected:
  void SetUp() override {
    MakeGame();
    engine().prefs().SetInt("keysound", 1);
    LoadScene("objects:\n  - prefab: shell/sound_controller\n");
    sc_ = SoundController::_SC.get();
    ASSERT_NE(sc_, nullptr);
  }
  bool Playing(const char* field) { return sc_->source(field)->is_playing(); }
  SoundController* sc_ = nullptr;
};

TEST_F(SoundControllerTest, MusicSwitchStopsTheOtherTuneEvenWhenOff) {
  sc_->PlayMainMenuMusic();
  EXPECT_TRUE(Playing("_MainMenuBG"));
  engine().prefs().SetInt("keysound", 0);
  sc_->PlayBgMusic();
  EXPECT_FALSE(Playing("_MainMenuBG"));
  EXPECT_FALSE(Playing("_bgMusic"));
}

TEST_F(SoundControllerTest, CreatingAControllerTurnsEffectsOnAndADuplicateRemovesItself) {
  engine().prefs().SetInt("SfxKeySound", 0);
  engine().Instantiate(sc_->object());
  EXPECT_EQ(engine().prefs().GetInt("SfxKeySound"), 1);
  EXPECT_EQ(engine().FindObjectsOfType<SoundController>().size(), 1u);
}

TEST_F(SoundControllerTest, GatesFollowTheTable) {
  SoundController::Do(Sound::PlayDryerSound);
  EXPECT_TRUE(Playing("dryer"));
  engine().prefs().SetInt("SfxKeySound", 0);
  SoundController::Do(Sound::StopDryerSound);  // gated: the loop goes on
  EXPECT_TRUE(Playing("dryer"));
  SoundController::Do(Sound::PlayLaserSound);
  EXPECT_FALSE(Playing("_laser"));
  engine().prefs().SetInt("SfxKeySound", 1);
  SoundController::Do(Sound::PlayLaserSound);
  engine().prefs().SetInt("SfxKeySound", 0);
  SoundController::Do(Sound::StopLaserSound);  // not gated
  EXPECT_FALSE(Playing("_laser"));
}

// The controller outlives its scene; a tool's loop left running when a level is left (home from
// the pause popup) or restarted would otherwise sound on for ever.
TEST_F(SoundControllerTest, LoopingEffectsEndWithTheirSceneAndTheMusicPlaysOn) {
  sc_->PlayBgMusic();
  SoundController::Do(Sound::PlayDryerSound);
  SoundController::Do(Sound::PlayDrillSound);
  for (const char* scene : {"Next", "Next"}) {  // another scene, then the same one again
    Run(0.2f);
    LoadScene("objects: []\n", scene);
    Run(1.f / 60);
    EXPECT_FALSE(Playing("dryer")) << scene;
    EXPECT_FALSE(Playing("_drill")) << scene;
    EXPECT_TRUE(Playing("_bgMusic")) << scene;
    // A loop the new scene begins is its own.
    SoundController::Do(Sound::PlayDryerSound);
    Run(0.5f);
    EXPECT_TRUE(Playing("dryer")) << scene;
  }
}

TEST_F(SoundControllerTest, RubbingSoundPlaysThroughRatherThanRestarting) {
  AudioSource* cotton = sc_->source("_cottonBudRubbingSound");
  const float length = cotton->clip()->length;
  // Called every frame of a rub, it ends at its own end: had it restarted, it would play on.
  for (float t = 0; t < length * 0.8f; t += 1.f / 60) {
    SoundController::Do(Sound::PlayCottonBudrubbingSound);
    engine().Step(1.f / 60);
  }
  EXPECT_TRUE(cotton->is_playing());
  Run(length * 0.3f);
  EXPECT_FALSE(cotton->is_playing());
}

// A button of the scene data plays its sound through the manager, only with the effects on.
TEST_F(SoundControllerTest, TheSoundManagerPlaysTheSourceABindingNamesWhenEffectsAreOn) {
  LoadScene(R"(
objects:
  - name: Canvas
    components: [Canvas: {}]
    children:
      - name: Bell
        size: [100, 100]
        components:
          - AudioSource: {clip: effects/sparkle}
          - SoundManager: {}
          - Button: {onClick: [{target: Canvas/Bell, call: SoundManager.PlaySFXSound, arg: Canvas/Bell}]}
)");
  Object& bell = *engine().Find("Canvas/Bell");
  for (int effects : {0, 1}) {
    engine().prefs().SetInt("SfxKeySound", effects);
    bell.Get<Button>()->on_click.Invoke();
    EXPECT_EQ(bell.Get<AudioSource>()->is_playing(), effects == 1) << effects;
  }
}

}  // namespace
}  // namespace sw
