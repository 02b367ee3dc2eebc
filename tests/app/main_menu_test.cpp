// The main menu over the shipped scene: when its Play step opens the level list, and what the
// settings gear and its music button do.

#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "game_fixture.h"
#include "services/remote_config.h"
#include "shell/back_key.h"
#include "shell/menus.h"
#include "shell/sound_controller.h"

namespace sw {
namespace {

std::vector<std::string>& Lines() {
  static std::vector<std::string> lines;
  return lines;
}

class MainMenuTest : public testing::GameTest {
 protected:
  void SetUp() override {
    Lines().clear();
    log::SetSink([](log::Level, std::string_view line) { Lines().emplace_back(line); });
    MakeGame();
    engine().prefs().SetInt("keysound", 1);
    engine().InstantiatePrefab("shell/run_services");
    engine().LoadSceneNow("MainMenu");
    Run(0.1f);
  }
  void TearDown() override { log::SetSink(nullptr); }
  static int Count(std::string_view line) {
    return static_cast<int>(std::count(Lines().begin(), Lines().end(), line));
  }
  /// Seconds until the scene named `name` runs, at most `limit`.
  float SecondsUntil(const std::string& name, float limit) {
    float t = 0;
    for (; t < limit && engine().scene_name() != name; t += 1.f / 60) game_->Frame(1.f / 60);
    return t;
  }
  bool Playing(const char* field) { return SoundController::_SC->source(field)->is_playing(); }
};

TEST_F(MainMenuTest, PlayOpensTheLevelListOnceAfterASecondAndAHalf) {
  for (bool hidden_ads : {false, true}) {
    SetUp();
    InterBehaviour::Instance->HideInterUpdate = hidden_ads;
    auto* menu = engine().FindObjectOfType<ManagerScript>();
    menu->PlayClicked();
    Run(0.3f);
    menu->PlayClicked();  // a second press starts nothing more
    EXPECT_TRUE(Exit::stopAtLoading);
    EXPECT_NEAR(SecondsUntil("SelectionScreen", 3) + 0.3f, 1.5f, 0.05f) << hidden_ads;
    // With the interstitials held back the menu leaves without a word in the log.
    EXPECT_EQ(Count("Go to selection screen"), hidden_ads ? 0 : 1) << hidden_ads;
  }
}

TEST_F(MainMenuTest, TheGearRestsHalfASecondAfterEachTapAndTheMusicButtonPlaysTheScenesTune) {
  Object& gear = *engine().Find("MenuCanvas/Fan/Gear");
  auto* fan = engine().Find("MenuCanvas/Fan")->Get<SettingsButton>();
  fan->SettingButtonClick();
  EXPECT_FALSE(gear.Get<Button>()->interactable());
  Run(0.45f);
  EXPECT_FALSE(gear.Get<Button>()->interactable());
  Run(0.1f);
  EXPECT_TRUE(gear.Get<Button>()->interactable());
  Run(1);  // the music button has come out under the gear
  EXPECT_NEAR(engine().Find("MenuCanvas/Fan/Music")->local_position.y, -112, 0.5f);

  ASSERT_TRUE(Playing("_MainMenuBG"));
  fan->MusicBtnClick();
  EXPECT_EQ(engine().prefs().GetInt("keysound"), 0);
  EXPECT_FALSE(Playing("_MainMenuBG"));
  fan->MusicBtnClick();
  EXPECT_EQ(engine().prefs().GetInt("keysound"), 1);
  EXPECT_TRUE(Playing("_MainMenuBG"));
  EXPECT_FALSE(Playing("_bgMusic"));
}

TEST_F(MainMenuTest, TheShowEndsAtEighteenPointFourThenTheAmbulanceComesEveryEightPointSix) {
  // SetUp has run 0.1 s of the show.
  Object& ambulance = *engine().Find("AmbulanceRoute/Ambulance");
  engine().time().scale = 0;  // frozen, nothing moves and no step comes
  const Vec3 parked = ambulance.local_position;
  Run(3);
  EXPECT_EQ(ambulance.local_position, parked);
  engine().time().scale = 1;
  Run(4.f);  // 4.1 s: backing up to the door after the turn at 4 s
  EXPECT_NEAR(ambulance.local_position.x, -0.22f + (3.93f + 0.22f) * 0.1f / 2, 0.1f);
  Run(14.2f);  // 18.3 s: the helicopter has landed; the ambulance waits at the door
  EXPECT_NEAR(ambulance.local_position.x, 3.93f, 1e-3f);
  Run(0.15f);  // 18.45 s: the show is over and the ambulance waits at its start for the next round
  EXPECT_NEAR(ambulance.local_position.x, -4.69f, 1e-3f);
  Run(0.5f);
  EXPECT_GT(ambulance.local_position.x, -4.6f);
  Run(8.1f);  // 27.05 s: the next round has begun
  EXPECT_NEAR(ambulance.local_position.x, -4.69f, 1e-3f);
}

}  // namespace
}  // namespace sw
