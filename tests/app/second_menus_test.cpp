// The second designs of the menus, in the game built with the settings file that chooses them:
// the build list, the first main menu's timings, and the patient selection screen's rules.

#include <set>
#include <vector>

#include "engine/prefs.h"
#include "engine/tween_components.h"
#include "game_fixture.h"
#include "shell/fades.h"
#include "shell/first_menu.h"
#include "shell/level_flow.h"
#include "shell/patient_selection.h"
#include "shell/rate_popup.h"

namespace sw {
namespace {

// Builds the game from second.yaml and adds the services by hand, because these tests jump
// straight to the scene they need. The profile lies in the test's own folder, and a test writes
// the preferences that decide what the selection screen does before it opens that screen.
class SecondMenusTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameOptions options;
    options.assets = assets_;
    options.profile = (folder_ / "profile").string();
    options.settings = assets_ + "/settings/second.yaml";
    game_ = std::make_unique<Game>(options, textures_, audio_, text_);
    engine().InstantiatePrefab("shell/run_services");
  }
  Prefs& prefs() { return engine().prefs(); }
  /// Puts every patient's level on the build list, as if all had landed.
  void AllLevelsLanded() {
    // Changes a copy and hands it back whole. Names already listed keep their own file, and the
    // added ones all point to the asthma level's file, since the tests that call this look for the
    // name and don't play the level.
    BuildList list = engine().build_list();
    for (const char* name :
         {"Ribcage", "Throat", "Stomach", "BloodCount", "Eye", "Angina_Char1", "Head", "Knee"})
      if (list.IndexOf(name) < 0) list.scenes.push_back({name, "scenes/levels/tray/asthma.yaml"});
    engine().set_build_list(list);
  }
  // The single step lets the screen's first frame run, so its texts and side bar can be read at
  // once. The times in the tests are counted from here.
  void OpenScreen() {
    engine().LoadSceneNow("SelectionScreen");
    engine().Step(1.f / 60);
  }
  // Find passes over hidden objects, so this means present and active. A popup that is still
  // closed has to be reached through FindChild on its parent.
  bool Shown(const char* name) { return engine().Find(name) != nullptr; }
  SelectionManager& manager() { return *engine().FindObjectOfType<SelectionManager>(); }
  // The popup waits at -1000, out of view, and stands at 0 when open.
  float RatePopupY() { return engine().Find("SelectionCanvas/RatePopup")->local_position.y; }
};

TEST_F(SecondMenusTest, TheSettingsChooseTheSecondListWithTheMenuAtIndexTwo) {
  const BuildList& list = engine().build_list();
  ASSERT_GT(list.scenes.size(), 2u);
  EXPECT_EQ(list.scenes[2].name, "MainMenu");
  EXPECT_EQ(list.scenes[2].file, "scenes/shell/first_menu.yaml");
  EXPECT_EQ(list.scenes[list.IndexOf("SelectionScreen")].file,
            "scenes/shell/patient_selection.yaml");
  // Every patient whom the ambulance can bring has a level.
  for (const char* scene : {"Splash", "LoadingScene", "Asthma", "Ribcage", "Throat", "Stomach",
                            "BloodCount", "Eye", "Angina_Char1", "Head", "Knee"})
    EXPECT_GE(list.IndexOf(scene), 0) << scene;
}

// A plain TEST without the fixture, because here the constructor of Game is itself expected to
// throw.
TEST(SecondMenusSettings, ABuildListThatIsNotThereIsAFaultOfTheSettingsFile) {
  const auto assets = (std::filesystem::canonical("/proc/self/exe").parent_path() / "assets");
  const auto settings = std::filesystem::temp_directory_path() / "sw-missing-build-list.yaml";
  // The stream is a temporary, so the file is written out and closed at the end of this statement,
  // before Game reads it.
  std::ofstream(settings) << "Game: {build_list: scenes/no_such_list.yaml}\n";
  SizeOnlyTextures textures;
  SilentAudio audio;
  MeasuredText text(assets.string() + "/fonts/Quicksand-Bold.ttf");
  GameOptions options;
  options.assets = assets.string();
  options.settings = settings.string();
  EXPECT_THROW(Game(options, textures, audio, text), DataError);
  std::filesystem::remove(settings);
}

TEST_F(SecondMenusTest, FirstMenuPulsesFromThreePointTwoSecondsAndAnEarlyPlayStillLeadsOn) {
  engine().LoadSceneNow("MainMenu");
  Object& play = *engine().Find("PlayButton");
  Run(3.15f);
  EXPECT_FLOAT_EQ(play.local_scale.x, 1);  // the opening pop is over, no pulse yet
  EXPECT_EQ(play.Get<ScaleTween>(), nullptr);
  // 3.3 s after the load, 0.1 s into a pulse that began at 3.2 s. The next check, at 3.7 s, finds
  // the button back at its normal size.
  Run(0.15f);
  EXPECT_GT(play.local_scale.x, 1.01f);
  Run(0.4f);
  EXPECT_FLOAT_EQ(play.local_scale.x, 1);

  // Loading the scene again starts its timings afresh. The reference to the play button belongs to
  // the old scene and is not used after this.
  engine().LoadSceneNow("MainMenu");
  Run(1);
  auto* menu = engine().FindObjectOfType<MainMenuScript>();
  menu->PlayClicked();
  Run(5.5f);
  // A second press starts no second blackout, which would clear the screen before the change.
  menu->PlayClicked();
  // 7.4 s after the first press the menu is still there, and 0.2 s later the scene has changed. A
  // change timed from the second press would come 5.5 s later than that.
  Run(1.9f);
  EXPECT_EQ(engine().scene_name(), "MainMenu");
  // Looked up and read before the change, as the image goes with its scene.
  const Image* black = Fade::_Fade->object().Get<Image>();
  EXPECT_TRUE(black->enabled());
  EXPECT_GT(black->cross_fade_alpha(), 0.85f);  // nearly black at the change
  Run(0.2f);
  EXPECT_EQ(engine().scene_name(), "SelectionScreen");
}

TEST_F(SecondMenusTest, StoredPatientNumbersOutsideTheWardReadAsZero) {
  // Patients are numbered 0 to 8, so the table tries both ends and the first number beyond each: 8
  // is kept, while 9 and -1 read as 0.
  const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {5, 5}, {8, 8}, {9, 0}, {100, 0}};
  for (auto [stored, read] : cases) {
    prefs().SetInt("gameplay_no", stored);
    EXPECT_EQ(SelectionManager::StoredPatient(), read) << stored;
  }
}

TEST_F(SecondMenusTest, TheAmbulanceBringsThePatientWhoseLevelIsInTheGame) {
  // The knee level is taken out explicitly, so the test holds whether or not the shipped list has
  // it. AllLevelsLanded puts it back for the second half.
  BuildList without_knee = engine().build_list();
  std::erase_if(without_knee.scenes, [](const auto& scene) { return scene.name == "Knee"; });
  engine().set_build_list(without_knee);
  prefs().SetInt("gameplay_no", 8);  // the knee level has not landed
  OpenScreen();
  EXPECT_EQ(manager().ArrivingPatient(), 0);
  // is_played_once is unset, so there is no countdown and the patient is out within 2.5 s.
  Run(2.5f);
  EXPECT_TRUE(Shown("Stretcher/Patient0"));
  EXPECT_FALSE(Shown("Stretcher/Patient8"));

  AllLevelsLanded();
  for (int stored : {5, 8, 42}) {
    prefs().SetInt("gameplay_no", stored);
    OpenScreen();
    // 42 lies outside the ward and falls back to patient 0, even with each level on the list.
    const int expected = stored == 42 ? 0 : stored;
    EXPECT_EQ(manager().ArrivingPatient(), expected);
    Run(2.5f);
    EXPECT_TRUE(Shown(("Stretcher/Patient" + std::to_string(expected)).c_str())) << stored;
  }
}

TEST_F(SecondMenusTest, FreshInstallTheFirstPatientArrivesWithNoCountdownAndNoRatePrompt) {
  OpenScreen();
  EXPECT_EQ(engine().Find("SelectionCanvas/Timer/Text")->Get<Text>()->text(), "NEXT PATIENT");
  // Brackets the arrival: nobody at 2.3 s, the patient at 2.45 s, and the stretcher at full size
  // by 2.85 s.
  Run(2.3f);
  EXPECT_FALSE(Shown("Stretcher/Patient0"));
  Run(0.15f);
  EXPECT_TRUE(Shown("Stretcher/Patient0"));
  Run(0.4f);
  EXPECT_NEAR(engine().Find("Stretcher")->local_scale.x, 1, 1e-3);
  // Brings the total to 5.85 s. On a later visit the rate popup is open by 3.9 s, so it would have
  // shown by now.
  Run(3);
  for (int i = 0; i < 8; ++i)
    EXPECT_FALSE(Shown(("SelectionCanvas/SideBar/Patient" + std::to_string(i)).c_str()));
  EXPECT_EQ(RatePopupY(), -1000);
}

TEST_F(SecondMenusTest, LaterVisitsCountDownWithEarlierPatientsOnTheSideBar) {
  AllLevelsLanded();
  prefs().SetInt("is_played_once", 1);
  prefs().SetInt("gameplay_no", 5);
  OpenScreen();
  const Text& timer = *engine().Find("SelectionCanvas/Timer/Text")->Get<Text>();
  EXPECT_EQ(timer.text(), "1M ");
  // The bar holds the patients numbered below the stored one: with 5 stored, 0 to 4 show and 5 to
  // 7 don't.
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(Shown(("SelectionCanvas/SideBar/Patient" + std::to_string(i)).c_str()), i < 5) << i;
  Object& bar = *engine().Find("SelectionCanvas/SideBar");
  Run(0.9f);
  EXPECT_FLOAT_EQ(bar.local_position.x, -120);  // slides in 1 s after the start
  Run(0.7f);
  EXPECT_NEAR(bar.local_position.x, 116, 0.5f);
  EXPECT_EQ(timer.text(), "59S");
  // The clock's slice grows round with the wait, and is whole when the ambulance comes.
  const Image& slice = *engine().Find("SelectionCanvas/Timer/ClockFill")->Get<Image>();
  // 0.9 + 0.7 + 28.4 makes 30 s of the 60 s wait, hence half a slice.
  Run(28.4f);
  EXPECT_NEAR(slice.fill_amount(), 0.5f, 0.01f);
  // Now at 60.1 s: the countdown is over, but the ambulance still needs its 2.3 to 2.45 s, so the
  // patient is not out yet.
  Run(30.1f);
  EXPECT_FALSE(Shown("Stretcher/Patient5"));
  EXPECT_EQ(timer.text(), "NEXT PATIENT");
  EXPECT_EQ(slice.fill_amount(), 1);
  Run(2.5f);
  EXPECT_TRUE(Shown("Stretcher/Patient5"));
  EXPECT_NEAR(bar.local_position.x, -120, 0.5f);
}

TEST_F(SecondMenusTest, EveryPatientPlayedDrawsANewPatientBelowEight) {
  AllLevelsLanded();
  prefs().SetInt("is_played_once", 1);
  // With each level played, opening the screen draws a number and stores it in gameplay_no,
  // replacing whatever was there.
  prefs().SetInt("all_gp_played", 1);
  std::set<int> drawn;
  // A draw may repeat, so up to 24 visits are allowed. The loop ends early once four different
  // numbers have come up.
  for (int visit = 0; visit < 24; ++visit) {
    OpenScreen();
    const int number = prefs().GetInt("gameplay_no");
    ASSERT_GE(number, 0);
    ASSERT_LT(number, 8);
    drawn.insert(number);
    EXPECT_TRUE(Shown("SelectionCanvas/SideBar/Patient7"));
    // The tap opens the popup of the patient who arrives.
    Run(62.5f);
    // The 62.5 s cover the one-minute countdown and the ambulance's arrival of just under 2.5 s.
    EXPECT_TRUE(Shown(("Stretcher/Patient" + std::to_string(number)).c_str()));
    engine().FindObjectOfType<SelectionPopupClicked>()->OnMouseUpAsButton();
    Run(0.6f);
    EXPECT_TRUE(Shown(("SelectionCanvas/Popup" + std::to_string(number)).c_str()));
    if (drawn.size() > 3) break;
  }
  EXPECT_GT(drawn.size(), 3u);
}

TEST_F(SecondMenusTest, SecondPatientTapIsIgnoredUntilClosedAndTheSideBarOpensAnyPopup) {
  prefs().SetInt("gameplay_no", 0);
  OpenScreen();
  // Past the arrival at about 2.4 s, so the patient is there to be tapped.
  Run(3);
  auto& tap = *engine().FindObjectOfType<SelectionPopupClicked>();
  Object& popup0 = *engine().Find("SelectionCanvas")->FindChild("Popup0");  // hidden until opened
  tap.OnMouseUpAsButton();
  Run(0.6f);
  EXPECT_NEAR(popup0.local_scale.x, 0.83f, 1e-3);
  // Popups open to 0.83. Setting another size by hand makes a renewed opening visible, because it
  // would bring the scale back to 0.83.
  popup0.local_scale = {0.5f, 0.5f, 0.5f};  // a second tap would pop it again
  tap.OnMouseUpAsButton();
  Run(0.6f);
  EXPECT_FLOAT_EQ(popup0.local_scale.x, 0.5f);
  // Closing is what makes the patient answer to taps again, as the next tap shows.
  manager().ClosePopup(0);
  Run(0.6f);
  EXPECT_NEAR(popup0.local_scale.x, 0, 1e-3);
  tap.OnMouseUpAsButton();
  Run(0.6f);
  EXPECT_NEAR(popup0.local_scale.x, 0.83f, 1e-3);
  manager().LoadSpecificGP(0);  // also while it is open
  popup0.local_scale = {0.5f, 0.5f, 0.5f};
  // Unlike the tap, the side bar's call isn't blocked by an open popup: the scale goes from 0.5
  // back to 0.83.
  manager().LoadSpecificGP(0);
  Run(0.6f);
  EXPECT_NEAR(popup0.local_scale.x, 0.83f, 1e-3);
}

TEST_F(SecondMenusTest, PlayLoadsThePatientsLevelSevenSecondsLaterOnceAndKeepsTheLevelNumber) {
  OpenScreen();
  Run(3);
  // An arbitrary number other than 1, to show that loading the level leaves it alone. It is static
  // and outlives the game, so the test sets it back to 1 at the end.
  StaticVariables::LevelNumber = 4;
  manager().PlayClicked(0);
  Run(0.3f);
  manager().PlayClicked(0);  // a second press starts nothing more
  // 6.9 s after the first press. The change comes before 7.1 s, so the second press did not
  // restart the wait, which would then have ended at 7.3 s.
  Run(6.6f);
  EXPECT_EQ(engine().scene_name(), "SelectionScreen");
  Run(0.2f);
  EXPECT_EQ(engine().scene_name(), "Asthma");
  EXPECT_EQ(StaticVariables::LevelNumber, 4);
  StaticVariables::LevelNumber = 1;
}

TEST_F(SecondMenusTest, RatePopupAsksAgainAfterLaterAndNeverAfterRating) {
  prefs().SetInt("is_played_once", 1);
  // A stored value of -1 is also what GetInt returns below for an absent key, so putting the
  // rating off leaves no answer behind.
  struct Case {
    void (RatePopup::*choice)();
    int stored;
    bool asks_again;
  } cases[] = {{&RatePopup::RateLater, -1, true}, {&RatePopup::RateNow, 1, false}};
  for (const Case& c : cases) {
    // Clears the answer of the case before, or the popup might not come up for this one.
    prefs().DeleteKey("RATE_CLICKED");
    OpenScreen();
    Run(2.9f);
    EXPECT_EQ(RatePopupY(), -1000);
    Run(1);
    EXPECT_NEAR(RatePopupY(), 0, 1e-3);
    (RatePopup::_instance.get()->*c.choice)();
    Run(0.8f);
    EXPECT_NEAR(RatePopupY(), -1000, 1e-3);
    EXPECT_EQ(prefs().GetInt("RATE_CLICKED", -1), c.stored);
    OpenScreen();
    Run(4);
    // The popup is either near 0 or still at -1000, so any bound between the two tells them apart.
    EXPECT_EQ(RatePopupY() > -1, c.asks_again);
  }
}

TEST_F(SecondMenusTest, CountdownText) {
  // At most the two largest units are shown, and the rest is dropped: 3661 s is 1 h, 1 min and 1 s
  // but reads "1H 1M". When the second unit is zero its place stays empty, which leaves the
  // trailing space in "1M ".
  const std::pair<int, const char*> cases[] = {{60, "1M "},    {59, "59S"},      {90, "1M 30S"},
                                               {3600, "1H "},  {3661, "1H 1M"},  {3599, "59M 59S"},
                                               {86400, "1D "}, {90000, "1D 1H"}, {1, "1S"}};
  for (auto [sec, text] : cases) EXPECT_EQ(SelectionAnimation::SecToString(sec), text) << sec;
}

}  // namespace
}  // namespace sw
