// The heart course's sound controller: its two switches, its ungated operations, and one
// controller for the whole run.

#include "engine/prefs.h"
#include "game_fixture.h"
#include "levels/heart/portrait_sound_controller.h"

namespace sw {
namespace {

// Plays sounds through the static Do call and then asks the controller's audio sources whether
// they are playing. SetUp loads a scene with one controller and keeps a plain pointer to it. Tests
// set the two switches in the prefs before calling Do, since a change counts from the next call
// on.
class PortraitSoundTest : public testing::GameTest {
 protected:
  void SetUp() override {
    MakeGame();
    LoadScene("orientation: portrait\nobjects:\n  - prefab: heart/portrait_sound_controller\n");
    sc_ = SoundController_Portrait2D::_sc.get();
    ASSERT_NE(sc_, nullptr);
  }
  void Switches(int music, int effects) {
    engine().prefs().SetInt("keysound", music);
    engine().prefs().SetInt("SfxKeySound", effects);
  }
  bool Playing(const char* field) { return sc_->source(field)->is_playing(); }
  SoundController_Portrait2D* sc_ = nullptr;
};

// The check-up instruments follow the music switch, the operation's tools the effects switch.
TEST_F(PortraitSoundTest, EachSoundFollowsItsSwitch) {
  struct Case {
    int music, effects;
    bool instrument, tool;
  };
  // Just one switch is open in each case, so a sound tied to the wrong one fails in both.
  for (const Case& c : {Case{1, 0, true, false}, Case{0, 1, false, true}}) {
    Switches(c.music, c.effects);
    SoundController_Portrait2D::Do(PortraitSound::PlayTempSound);
    SoundController_Portrait2D::Do(PortraitSound::PlayNeedleInLvl2);
    SoundController_Portrait2D::Do(PortraitSound::PlayBandageSound);
    EXPECT_EQ(Playing("_tempSound"), c.instrument);
    EXPECT_EQ(Playing("_lvl2Injection"), c.instrument);
    EXPECT_EQ(Playing("_bandageSound"), c.tool);
    // Stopped at the source, not through Do: the thermometer sound of case {1, 0} would otherwise
    // still play in case {0, 1}, where silence is expected.
    sc_->source("_tempSound")->Stop();
    sc_->source("_lvl2Injection")->Stop();
    sc_->source("_bandageSound")->Stop();
  }
}

TEST_F(PortraitSoundTest, AClosedSwitchNeitherStartsNorStops) {
  Switches(1, 1);
  SoundController_Portrait2D::Do(PortraitSound::PlayClockTickTick, true);
  Switches(0, 0);
  // False asks for a stop, but the closed switch drops the request and the clock ticks on.
  SoundController_Portrait2D::Do(PortraitSound::PlayClockTickTick, false);
  EXPECT_TRUE(Playing("_clockTick"));
  // Opening music alone lets the same stop through, so the clock follows the music switch.
  Switches(1, 0);
  SoundController_Portrait2D::Do(PortraitSound::PlayClockTickTick, false);
  EXPECT_FALSE(Playing("_clockTick"));
}

TEST_F(PortraitSoundTest, SomeOperationsIgnoreTheSwitches) {
  Switches(1, 1);
  // Started with both switches open, so that the later stop has a playing sound to end.
  SoundController_Portrait2D::Do(PortraitSound::PlayOxygenMaskSound);
  Switches(0, 0);
  SoundController_Portrait2D::Do(PortraitSound::StopOxygenMaskSound);
  SoundController_Portrait2D::Do(PortraitSound::ClickBP);
  EXPECT_FALSE(Playing("_oxygenMask"));
  EXPECT_TRUE(Playing("bpClick"));
}

TEST_F(PortraitSoundTest, TheFirstControllerStaysAndALaterOneGivesWay) {
  LoadScene("orientation: portrait\nobjects:\n  - prefab: heart/portrait_sound_controller\n",
            "Next");
  // Same pointer as before the second load: the first controller outlives its scene.
  EXPECT_EQ(SoundController_Portrait2D::_sc.get(), sc_);
  EXPECT_EQ(engine().FindObjectsOfType<SoundController_Portrait2D>().size(), 1u);
}

}  // namespace
}  // namespace sw
