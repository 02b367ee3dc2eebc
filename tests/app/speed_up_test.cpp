// The speed-up power over a fake rewarded ad: its button only when the remote switch offers it,
// its length in real time, pauses, scene changes, and the queue of collected power-ups.

#include "shell/speed_up.h"

#include <algorithm>

#include "engine/engine.h"
#include "game_fixture.h"
#include "services/publisher/ads.h"
#include "services/remote_config.h"
#include "shell/level_flow.h"

namespace sw {
namespace {

/// A rewarded ad that is ready at once and reports the reward (or not) when shown.
class FakeRewarded : public IRAReviderirAd {
 public:
  const std::string& AdUnitId() const override { return id_; }
  OBAdType adType() const override { return OBAdType::Rewarded; }
  void Load() override {}
  // The callback runs inside this call, so the outcome of a press is already in place when Press
  // returns.
  void Show(const std::string& /*placement*/, AdCallback callback) override {
    ++shown;
    callback(reward);
  }
  bool IsReady() const override { return ready; }
  bool IsShowing() const override { return false; }

  // Tests change these two to play an ad that isn't loaded and an ad that is closed without a
  // reward.
  bool ready = true;
  bool reward = true;
  int shown = 0;

 private:
  std::string id_ = "fake-rewarded";
};

constexpr const char* kLevel = R"(
orientation: landscape
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {}]
  - prefab: shared/level_hud
  - prefab: shared/exit_popup
)";

class SpeedUpTest : public testing::GameTest {
 protected:
  void SetUp() override {
    MakeGame();
    engine().InstantiatePrefab("shell/run_services");
    RAReviderirManager& ads = *RAReviderirManager::Instance();
    // The manager gets a plain pointer to a member of this fixture, so TearDown has to take it out
    // before the fixture is destroyed.
    ads.AllAdUnits.push_back(&ad_);
    // What an ad module does with a show request: the unit that answers shows its ad.
    RAReviderir::Callbacks()._ShowRV = [](AdCallback done, const std::string& placement) {
      // With no ready unit the callback is dropped without being called, and the press has no
      // effect.
      if (IRAReviderirAd* unit = RAReviderirManager::Instance()->UnitFor(OBAdType::Rewarded, ""))
        unit->Show(placement, std::move(done));
    };
  }
  void TearDown() override {
    auto& units = RAReviderirManager::Instance()->AllAdUnits;
    // Removes just the fake unit and leaves any others in the list.
    units.erase(std::remove(units.begin(), units.end(), &ad_), units.end());
    RAReviderir::Callbacks()._ShowRV = nullptr;
  }
  void OpenLevel(bool offered) {
    // Set before the scene loads, because the level decides at its start whether to show the
    // button.
    ExampleRemoteConfigABtests::_instance->UseSpeed = offered;
    LoadScene(kLevel);
    Run(0.1f);
  }
  Object* button() { return engine().Find("SpeedButton"); }
  void Press() {
    ASSERT_NE(button(), nullptr);
    button()->Get<Button>()->OnPointerClick({});
  }
  SpeedUp& speed_up() { return *SpeedUp::Instance; }
  float scale() { return engine().time().scale; }

  FakeRewarded ad_;
};

TEST_F(SpeedUpTest, TheButtonShowsOnlyWhenTheRemoteSwitchOffersIt) {
  OpenLevel(false);
  EXPECT_EQ(button(), nullptr);
  OpenLevel(true);
  EXPECT_NE(button(), nullptr);
}

TEST_F(SpeedUpTest, DoubleSpeedForFifteenRealSecondsThenNormalWithTheButtonBack) {
  OpenLevel(true);
  Press();
  EXPECT_EQ(ad_.shown, 1);
  EXPECT_EQ(scale(), 2);
  EXPECT_EQ(button(), nullptr);
  // The power lasts 30 game seconds, which pass in 15 real ones at double speed. The checks at
  // 14.9 s and 15.1 s stand on either side of the end.
  Run(14.9f);
  EXPECT_EQ(scale(), 2);
  Run(0.2f);
  EXPECT_EQ(scale(), 1);
  EXPECT_FALSE(speed_up().Use);
  EXPECT_NE(button(), nullptr);
}

TEST_F(SpeedUpTest, NoReadyAdOrNoRewardChangesNothing) {
  OpenLevel(true);
  ad_.ready = false;
  // No unit answers this press, so no ad is shown. The second press does show one, but it reports
  // no reward.
  Press();
  EXPECT_EQ(ad_.shown, 0);
  ad_.ready = true;
  ad_.reward = false;
  Press();
  EXPECT_EQ(ad_.shown, 1);
  EXPECT_EQ(scale(), 1);
  EXPECT_FALSE(speed_up().Use);
  EXPECT_NE(button(), nullptr);
}

TEST_F(SpeedUpTest, APauseHoldsTheCountAndTheRestRunsAtNormalSpeed) {
  OpenLevel(true);
  Press();
  Run(5);                     // 10 of the 30 game seconds
  engine().time().scale = 0;  // the pause popup
  Run(10);
  EXPECT_NEAR(speed_up().Count, 20, 0.05f);
  engine().time().scale = 1;  // resume
  // After the pause the game runs at scale 1, so the remaining 20 game seconds take 20 real ones:
  // still on at 19.8 s, over at 20.2 s.
  Run(19.8f);
  EXPECT_TRUE(speed_up().Use);
  Run(0.4f);
  EXPECT_FALSE(speed_up().Use);
  EXPECT_EQ(scale(), 1);
}

TEST_F(SpeedUpTest, AnEndWhileAPopupFreezesTheGameLeavesItFrozen) {
  OpenLevel(true);
  // A length of zero lets the speed-up run out on the next frame, while the popup holds the scale
  // at 0. The usual 30 is put back at the end.
  speed_up().SpeedTime = 0;
  Press();
  engine().time().scale = 0;
  Run(0.1f);
  EXPECT_FALSE(speed_up().Use);
  // The end of a speed-up must not set the scale to 1 here, or the game would run on behind the
  // open popup.
  EXPECT_EQ(scale(), 0);
  speed_up().SpeedTime = 30;
}

TEST_F(SpeedUpTest, ALevelEndDuringASpeedUpGoesOnAtNormalSpeedInTheNextLevel) {
  OpenLevel(true);
  Press();
  Run(2);
  // The loading scene reads this to know where to go. It is static, so it is cleared at the end
  // for the tests that follow.
  StaticVariables::NextLevel = "Asthma";
  engine().LoadSceneNow("LoadingScene");
  Run(2.2f);
  ASSERT_EQ(engine().scene_name(), "Asthma");
  EXPECT_EQ(scale(), 1);
  EXPECT_TRUE(speed_up().Use);
  EXPECT_EQ(button(), nullptr);  // hidden while the speed-up still counts
  // The 2 s before the change used 4 of the 30 game seconds, so at most 26 are left and 30 s at
  // normal speed outlast them.
  Run(30);
  EXPECT_FALSE(speed_up().Use);
  EXPECT_EQ(scale(), 1);
  EXPECT_NE(button(), nullptr);
  StaticVariables::NextLevel.clear();
}

// Scenes of the heart course and the clinic lead on without the loading scene.
TEST_F(SpeedUpTest, ASpeedUpGoesOnInTheNextSceneWhenNoLoadingSceneComesBetween) {
  OpenLevel(true);
  Press();
  Run(2);
  LoadScene(kLevel);
  Run(0.1f);
  EXPECT_EQ(scale(), 2);
  EXPECT_EQ(button(), nullptr);
  // 2 + 0.1 + 13 makes 15.1 real seconds since the press, just past the end, so the count ran on
  // through the scene change without starting over.
  Run(13);
  EXPECT_EQ(scale(), 1);
  EXPECT_NE(button(), nullptr);
}

TEST_F(SpeedUpTest, ASecondHolderRemovesItselfAndTheFirstKeepsItsState) {
  OpenLevel(true);
  Press();
  SpeedUp* first = SpeedUp::Instance.get();
  Object& other = engine().Create("AnotherSpeedUp");
  other.Add<SpeedUp>();
  // The newcomer removes its whole object during this run, so the reference to it must not be used
  // afterwards.
  Run(0.1f);
  EXPECT_EQ(SpeedUp::Instance.get(), first);
  EXPECT_TRUE(first->Use);
  EXPECT_EQ(engine().Find("AnotherSpeedUp"), nullptr);
}

TEST_F(SpeedUpTest, ThePowerUpLogKeepsTheLastThree) {
  PowerUpManager manager;
  std::vector<Object*> picked;
  for (int i = 0; i < 4; ++i) {
    picked.push_back(&engine().Create("PowerUp" + std::to_string(i)));
    manager.Add(Ref<Object>(picked.back()));
  }
  ASSERT_EQ(manager.powerUps.size(), 4u);
  ASSERT_EQ(manager.powerUpsLogs.size(), 3u);
  // The full list keeps the four objects, while the log has dropped the oldest: entry 0 is
  // PowerUp1 and entry 2 is PowerUp3.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(manager.powerUpsLogs[i].get(), picked[i + 1]);
}

}  // namespace
}  // namespace sw
