// The clinic's screens: both settings buttons (what music off silences, the locked gear, the way
// home), the cleaning bar's glide, the lock that opens with a saved flag, the hopping title, and
// the clinic's tune giving way to the ward's when the player leaves.

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/audio_source.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/prefs.h"
#include "foot/foot_sound_controller.h"
#include "foot/settings_buttons.h"
#include "foot/small_ui.h"
#include "game_fixture.h"
#include "shell/back_key.h"
#include "shell/sound_controller.h"

namespace sw {
namespace {

using foot::SoundControllerScript;

// `variant` is the component's type name, so one scene serves both settings buttons. `bar_fields`
// is pasted after the last field inside the braces and must therefore be empty or start with a
// comma. The buttons without a position stand at 0, 0; the gear stands at -6, 40.
std::string SettingsScene(const std::string& variant, const std::string& bar_fields) {
  return R"(objects:
  - prefab: foot/sound_controller
  - name: UI
    components: [Canvas: {}]
    children:
      - name: Settings
        components:
          - )" +
         variant + R"(: {settingBtn: UI/Settings/Gear, homeBtn: UI/Settings/Home,
              musicBtn: UI/Settings/Music, rateBtn: UI/Settings/Rate,
              musicOnSprite: shared/ui/button_music_on, musicOffSprite: shared/ui/button_music_off)" +
         bar_fields + R"(}
        children:
          - {name: Bar, active: false}
          - {name: Home, size: [96, 96], components: [Image: {}]}
          - {name: Music, size: [96, 96], components: [Image: {}]}
          - {name: Rate, size: [96, 96], components: [Image: {}]}
          - {name: Gear, position: [-6, 40], size: [96, 96], components: [Image: {}, Button: {}]}
)";
}

struct SettingsCase {
  // Also the suffix of the test's name, so it may hold only letters and digits.
  const char* name;
  const char* variant;
  const char* bar_fields;
  // Whether music off also takes the master volume to 0, or stops the tune alone.
  bool mutes_all;
  // Whether going home sets Exit::stopAtLoading.
  bool holds_back_key;
};

class FootSettings : public testing::GameTest, public ::testing::WithParamInterface<SettingsCase> {
 protected:
  void SetUp() override {
    MakeGame();
    // The master volume is static and would outlast this game, so it is put back to 1 both before
    // and after each test; otherwise a test that ends muted would affect the next.
    AudioSource::set_master_volume(1);
    LoadScene(SettingsScene(GetParam().variant, GetParam().bar_fields));
    Run(0.05f);
    // Both variants are reached through their common base type. The pointer is good only while
    // this scene is loaded.
    settings_ = engine().Find("UI/Settings")->Get<foot::SettingButtons>();
  }
  void TearDown() override { AudioSource::set_master_volume(1); }
  bool TunePlays() {
    return SoundControllerScript::SoundController()->source("audio_BG")->is_playing();
  }
  // Gives the path of the sprite now on the music button; the tests search it for a part of the
  // name, so folder and extension do not matter.
  std::string Face() { return engine().Find("UI/Settings/Music")->Get<Image>()->sprite->path; }
  foot::SettingButtons* settings_ = nullptr;
};

TEST_P(FootSettings, MusicOffStopsTheTuneAndTheFanSilencesEverythingAndTheFaceTellsTheTruth) {
  const SettingsCase& c = GetParam();
  SoundControllerScript::Do(foot::FootSound::Play_Laser_Tool);
  EXPECT_NE(Face().find("button_music_on"), std::string::npos);
  settings_->MusicBtnClick();
  EXPECT_FALSE(TunePlays());
  EXPECT_EQ(engine().prefs().GetInt("BGSound_Key"), 0);
  // Here the two variants differ: the fan mutes everything, while the bar leaves the master volume
  // at 1 and only the tune falls silent.
  EXPECT_EQ(AudioSource::master_volume(), c.mutes_all ? 0 : 1);
  EXPECT_NE(Face().find("button_music_off"), std::string::npos);
  settings_->MusicBtnClick();
  EXPECT_TRUE(TunePlays());
  EXPECT_EQ(engine().prefs().GetInt("BGSound_Key"), 1);
  EXPECT_EQ(AudioSource::master_volume(), 1);
  EXPECT_NE(Face().find("button_music_on"), std::string::npos);
}

TEST_P(FootSettings, TheGearTakesNoTapWhileItsButtonsMoveAndHomeLeaves) {
  const SettingsCase& c = GetParam();
  Button& gear = *engine().Find("UI/Settings/Gear")->Get<Button>();
  // The variants name their handler differently, so the message is chosen by case. The name is
  // wrapped in a string to compare its text and not two pointers.
  engine()
      .Find("UI/Settings")
      ->SendMessage(c.name == std::string("Fan") ? "settingBtnClick" : "SettingClicked");
  // 0.1 s falls within the movement, when a second tap would start a new one; by 0.5 s the buttons
  // have arrived and the gear must take taps again.
  Run(0.1f);
  EXPECT_FALSE(gear.interactable());
  Run(0.4f);
  EXPECT_TRUE(gear.interactable());
  // A static flag, cleared first so that a true value below can only come from the home button,
  // and cleared again at the end for the tests that follow.
  Exit::stopAtLoading = false;
  settings_->HomeButtonClick("_Main");
  EXPECT_EQ(Exit::stopAtLoading, c.holds_back_key);
  // The scene changes during this run, so neither `gear` nor settings_ may be used after it.
  Run(0.05f);
  EXPECT_EQ(engine().scene_name(), "_Main");
  Exit::stopAtLoading = false;
}

// Runs both tests above once for each variant. Only the bar needs extra fields: the bar object and
// the two positions it moves between.
INSTANTIATE_TEST_SUITE_P(
    Settings, FootSettings,
    ::testing::Values(SettingsCase{"Fan", "SettingButtonsScript2", "", true, true},
                      SettingsCase{"Bar", "SettingButtonsScript_New",
                                   ", bar: UI/Settings/Bar, barMoveInPosition: [0, -130, 0], "
                                   "barMoveOutPosition: [300, -130, 0]",
                                   false, false}),
    [](const auto& info) { return std::string(info.param.name); });

class FootScreensTest : public testing::GameTest {
 protected:
  void SetUp() override { MakeGame(); }
};

// The fan's buttons move from where they stand: home down, music down and right, rate right;
// folded again, home goes to x -6 and the others onto the gear.
TEST_F(FootScreensTest, TheFanOpensFromWhereItsButtonsStandAndFoldsOntoTheGear) {
  LoadScene(SettingsScene("SettingButtonsScript2", ""));
  Run(0.05f);
  Object& settings = *engine().Find("UI/Settings");
  settings.SendMessage("settingBtnClick");
  Run(0.3f);
  // Looks the object up anew on each call and returns its position at that moment, so the same
  // helper serves the open and the folded fan.
  const auto at = [&](const char* b) { return engine().Find(b)->local_position; };
  EXPECT_NEAR(at("UI/Settings/Home").y, -125, 0.5f);
  EXPECT_NEAR(at("UI/Settings/Music").x, 90, 0.5f);
  EXPECT_NEAR(at("UI/Settings/Music").y, -92, 0.5f);
  EXPECT_NEAR(at("UI/Settings/Rate").x, 123, 0.5f);
  settings.SendMessage("settingBtnClick");
  Run(0.3f);
  // The values -6 and 40 are the gear's position in SettingsScene; moving the gear there means
  // changing them here.
  EXPECT_NEAR(at("UI/Settings/Home").x, -6, 0.5f);
  EXPECT_NEAR(at("UI/Settings/Home").y, 40, 0.5f);
  EXPECT_NEAR(at("UI/Settings/Rate").x, -6, 0.5f);
  EXPECT_NEAR(at("UI/Settings/Music").y, 40, 0.5f);
}

TEST_F(FootScreensTest, TheCleaningBarGlidesASixthOfTheWayEachFrameAndALongFrameSetsIt) {
  LoadScene(R"(objects:
  - name: UI
    components: [Canvas: {}]
    children:
      - name: Bar
        components: [ProgressBar_Foot: {progressBarFill: UI/Bar/Fill, useScale: false}]
        children: [{name: Fill, components: [Image: {type: filled, fillAmount: 0}]}]
      - name: Tall
        components: [ProgressBar_Foot: {progressBarFill: UI/Tall/Fill}]
        children: [{name: Fill, scale: [1, 0, 1], components: [Image: {}]}]
)");
  auto& bar = *engine().Find("UI/Bar")->Get<foot::ProgressBar_Foot>();
  auto& tall = *engine().Find("UI/Tall")->Get<foot::ProgressBar_Foot>();
  // Sets only the target. The fill itself moves in the frames that follow, which is why the test
  // runs some before it looks.
  bar.UpdateBarFill(1);
  tall.UpdateBarFill(1);
  Run(4.f / 60);
  // Each frame of 1/60 s leaves 5/6 of the remaining way, so after four frames 0.482 is left and
  // 0.518 is done.
  const float gone = 1 - std::pow(5.f / 6, 4);  // 0.518
  EXPECT_NEAR(engine().Find("UI/Bar/Fill")->Get<Image>()->fill_amount(), gone, 0.01f);
  // Without useScale: false the bar grows by its vertical scale instead of the image's fill
  // amount; the horizontal scale must stay 1.
  EXPECT_NEAR(engine().Find("UI/Tall/Fill")->local_scale.y, gone, 0.01f);
  EXPECT_NEAR(engine().Find("UI/Tall/Fill")->local_scale.x, 1, 1e-6f);
  bar.UpdateBarFill(0.25f);
  // One frame twelve times the usual length. A sixth taken twelve times over would be more than
  // the whole way, so the bar must land on 0.25 and not run past it.
  Run(0.2f, 0.2f);
  EXPECT_NEAR(engine().Find("UI/Bar/Fill")->Get<Image>()->fill_amount(), 0.25f, 1e-5f);
}

TEST_F(FootScreensTest, ALockOpensOnlyWhenItsFlagHoldsOne) {
  // Each row is the stored flag and whether the lock still shows. The empty optional stands for a
  // key that is absent; 2 is there to prove that the flag must equal 1, not merely differ from 0.
  for (const auto& [stored, shown] :
       {std::pair{std::optional<int>{1}, false}, std::pair{std::optional<int>{0}, true},
        std::pair{std::optional<int>{2}, true}, std::pair{std::optional<int>{}, true}}) {
    // Clears the value of the previous row, without which the last row would find a 2 instead of
    // no key.
    engine().prefs().DeleteKey("foot_germs_played");
    if (stored) engine().prefs().SetInt("foot_germs_played", *stored);
    LoadScene(R"(objects:
  - name: UI
    components: [Canvas: {}]
    children:
      - name: Card
        components: [KeyToCheck: {videoLockIcon: UI/Card/Lock, keyToCheck: foot_germs_played}]
        children: [{name: Lock}]
)");
    Run(0.05f);
    EXPECT_EQ(engine().Find("UI/Card/Lock") != nullptr, shown) << stored.value_or(-1);
  }
}

TEST_F(FootScreensTest, TheTitleLettersHopTwelveUpOneAfterAnotherAndLandOnTheLine) {
  LoadScene(R"(objects:
  - name: UI
    components: [Canvas: {}]
    children:
      - name: Title
        components: [LettersAnimation: {letters: [UI/Title/A, UI/Title/B]}]
        children: [{name: A, position: [0, 20]}, {name: B, position: [40, 0]}]
)");
  Object& a = *engine().Find("UI/Title/A");
  Object& b = *engine().Find("UI/Title/B");
  Run(1.1f);  // the first hop starts after 1 s, and 0.1 s later its first letter rises
  // The peaks are gathered frame by frame, since a letter is at the top only briefly. Twenty
  // frames, a third of a second, cover the rise and fall of both letters.
  float top_a = 0, top_b = 0;
  for (int frame = 0; frame < 20; ++frame) {
    Run(1.f / 60);
    top_a = std::max(top_a, a.local_position.y);
    top_b = std::max(top_b, b.local_position.y);
    if (frame < 5) {
      EXPECT_NEAR(b.local_position.y, 0, 1e-4f) << "B waits for A";
    }
  }
  // The hop is measured from where the letter stands: A goes from 20 to 32 and B from 0 to 12.
  EXPECT_NEAR(top_a, 32, 1e-3f);
  EXPECT_NEAR(top_b, 12, 1e-3f);
  // A began at 20 but comes down at 0, so landing means reaching the common line, not returning to
  // the start.
  EXPECT_NEAR(a.local_position.y, 0, 1e-4f);
  EXPECT_NEAR(b.local_position.y, 0, 1e-4f);
}

// The clinic's tune plays on its menus; a ward scene that starts its own music, on the way out,
// silences it.
TEST_F(FootScreensTest, LeavingTheClinicTheWardsMusicTakesOverFromTheClinicsTune) {
  engine().prefs().SetInt("keysound", 1);
  LoadScene(
      "objects:\n  - prefab: foot/sound_controller\n  - {name: Menu, components: [ClinicTune: "
      "{}]}\n");
  engine().InstantiatePrefab("shell/sound_controller");
  Run(0.05f);
  // Kept as a reference so that the same source is checked before and after the ward's music
  // starts.
  AudioSource& tune = *SoundControllerScript::SoundController()->source("audio_BG");
  EXPECT_TRUE(tune.is_playing());
  SoundController::_SC->PlayMainMenuMusic();
  // One frame passes between the start of the ward's music and the check, which is the time the
  // clinic's tune is given to stop.
  Run(1.f / 60);
  EXPECT_FALSE(tune.is_playing());
  EXPECT_TRUE(SoundController::_SC->source("_MainMenuBG")->is_playing());
}

}  // namespace
}  // namespace sw
